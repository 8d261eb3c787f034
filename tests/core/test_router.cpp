/*
 * Checks TMsgRouterStr, which maps event names to handler lists and request names to single
 * boolean handlers. Notify runs a name's before-handlers, then its ordinary handlers in
 * registration order. Excute runs an optional pre-request and then the request, and returns true
 * only if both do. A value slot shared by sender and handlers carries a payload. Clear drops
 * ordinary handlers and requests but keeps the before tables.
 */
#include "core/base/mEvents.h"
#include "core/base/mMsgRouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MsgRouter, HandlersRunInRegistrationOrderAndBeforeHandlersFirst) {
    TMsgRouterStr router;
    std::vector<std::string> trace;
    router.On("e", [&] { trace.push_back("a"); });
    router.On("e", [&] { trace.push_back("b"); });
    router.OnBefore("e", [&] { trace.push_back("before"); });
    router.Notify("e");
    // The before-handler was registered last but runs first.
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "a", "b"}));
}

TEST(MsgRouter, SameHandlerTwiceRunsOnceAndCanBeRemoved) {
    TMsgRouterStr router;
    int runs = 0;
    // Wrapping the lambda once gives one handler object that the router recognises again, both for
    // duplicate checks and for removal.
    TNotifyProc proc = MakeNotifyProc([&] { ++runs; });
    router.On("e", proc);
    router.On("e", proc);
    // Registering under a list of names adds the handler to each name; e already has it, so only f
    // gains it.
    router.On(std::vector<std::string>{"e", "f"}, proc);
    router.Notify("e");
    EXPECT_EQ(runs, 1);
    // Removal is per name, so the handler stays registered for f.
    router.RemoveHandler("e", proc);
    router.Notify("e");
    EXPECT_EQ(runs, 1);
    router.Notify("f");
    EXPECT_EQ(runs, 2);
}

TEST(MsgRouter, RemoveHandlerLeavesBeforeListAlone) {
    TMsgRouterStr router;
    int runs = 0;
    TNotifyProc proc = MakeNotifyProc([&] { ++runs; });
    router.OnBefore("e", proc);
    // RemoveHandler searches only the ordinary list, so the before registration survives and still
    // runs.
    router.RemoveHandler("e", proc);
    router.Notify("e");
    EXPECT_EQ(runs, 1);
}

TEST(MsgRouter, NotifyingUnknownNameIsNotAnError) {
    TMsgRouterStr router;
    EXPECT_NO_THROW(router.Notify("nobody"));
    // Excute on a name with no request handler returns false rather than raising.
    EXPECT_FALSE(router.Excute("nobody"));
}

TEST(MsgRouter, SecondRequestHandlerRaisesWithName) {
    TMsgRouterStr router;
    // Each name takes only one request handler; the second registration raises with the event name
    // in brackets at the start of the message.
    router.OnRequest(ev::enUserEditDlgOpen, [] { return true; });
    try {
        router.OnRequest(ev::enUserEditDlgOpen, [] { return true; });
        FAIL() << "no exception";
    } catch (const ERouterMethodIDAlreadyExists& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("[enUserEditDlgOpen]Method ID is already exists"));
    }
    router.OnRequestBefore("r", [] { return true; });
    EXPECT_THROW(router.OnRequestBefore("r", [] { return true; }), ERouterMethodIDAlreadyExists);
}

TEST(MsgRouter, ExcuteCombinesPreRequestAndRequest) {
    struct Case {
        bool hasBefore, before, request, expected;
    };
    // Without a pre-request the result is the request's. With one, the result is true only when
    // both return true; for example, a false pre-request and a true request give false.
    for (const Case c :
         {Case{false, false, true, true}, Case{false, false, false, false}, Case{true, true, true, true},
          Case{true, false, true, false}, Case{true, true, false, false}}) {
        TMsgRouterStr router;
        bool requestRan = false;
        if (c.hasBefore)
            router.OnRequestBefore("r", [&] { return c.before; });
        router.OnRequest("r", [&] {
            requestRan = true;
            return c.request;
        });
        EXPECT_EQ(router.Excute("r"), c.expected);
        EXPECT_TRUE(requestRan) << "the request runs whatever the pre-request said";
    }
}

TEST(MsgRouter, ClearKeepsBeforeTables) {
    TMsgRouterStr router;
    int before = 0, ordinary = 0;
    router.OnBefore("e", [&] { ++before; });
    router.On("e", [&] { ++ordinary; });
    router.OnRequest("r", [] { return true; });
    router.OnRequestBefore("r", [] { return true; });
    // Clear removes ordinary handlers and request handlers but keeps before-handlers and
    // pre-requests.
    router.Clear();
    router.Notify("e");
    EXPECT_EQ(before, 1);
    EXPECT_EQ(ordinary, 0);
    EXPECT_FALSE(router.Excute("r")) << "the request handler is gone";
    // With the request gone a new one can be registered, but the kept pre-request still blocks a
    // second pre-request.
    EXPECT_NO_THROW(router.OnRequest("r", [] { return true; }));
    EXPECT_THROW(router.OnRequestBefore("r", [] { return true; }), ERouterMethodIDAlreadyExists);
}

TEST(MsgRouter, PayloadTravelsAndWrongReadIsInvalidCast) {
    TMsgRouterStr router;
    int seen = -1;
    // The handler reads the payload from the router's slot while Notify runs.
    router.On(ev::enUserSelect, [&] { seen = router.Value<int>(); });
    router.Notify(ev::enUserSelect, 42);
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(router.Value<int>(), 42) << "the slot keeps its content until the next write";
    // Reading the slot as a type other than the int it holds raises EInvalidCast.
    EXPECT_THROW(router.Value<QString>(), EInvalidCast);

    router.OnRequest(ev::enUserListSelectDlgOpen, [&] {
        // A request handler can write the slot to hand a result back to the caller, replacing the
        // -1 passed in.
        router.SetValue(7);
        return true;
    });
    ASSERT_TRUE(router.Excute(ev::enUserListSelectDlgOpen, -1));
    EXPECT_EQ(router.Value<int>(), 7);
}

TEST(MsgRouter, HandlerExceptionStopsLaterHandlers) {
    TMsgRouterStr router;
    bool later = false;
    router.On("e", [] { throw EDmsError(QStringLiteral("boom")); });
    router.On("e", [&] { later = true; });
    // The exception leaves Notify, so handlers after the throwing one do not run.
    EXPECT_THROW(router.Notify("e"), EDmsError);
    EXPECT_FALSE(later);
}

TEST(MsgRouter, HandlerMayRegisterDuringNotify) {
    TMsgRouterStr router;
    int added = 0;
    // This first handler adds another handler to the same name while Notify is running.
    router.On("e", [&] { router.On("e", [&] { ++added; }); });
    router.Notify("e");
    EXPECT_EQ(added, 0) << "a handler added while the event runs waits for the next one";
    router.Notify("e");
    EXPECT_EQ(added, 1);
}

} // namespace
