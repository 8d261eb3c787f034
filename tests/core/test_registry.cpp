/*
 * Covers the type-keyed registry and program start-up. TGenericClassList keeps shared instances
 * keyed by their class name and hands them back by type. It raises its own exceptions on a null, a
 * duplicate or a missing entry. The destructor trace in g_destroyed shows when the list really
 * lets go of an instance. The last test loads the program once, reaches the router and a view
 * model through it, then unloads it.
 */
#include "app/session/mLoadOrder.h"
#include "core/base/mGenericClassList.h"
#include "core/base/mProgram.h"
#include "core/session/vm.Main.h"
#include "support/TestSupport.h"

#include <vector>

namespace {

// The destructors below append to this trace, so a test can see which instances died and in what
// order; each test clears it first.
std::vector<std::string> g_destroyed;

struct TFirst {
    ~TFirst() { g_destroyed.push_back("TFirst"); }
};
struct TSecond {
    ~TSecond() { g_destroyed.push_back("TSecond"); }
};

TEST(GenericClassList, KeyIsTheClassName) {
    EXPECT_EQ(ClassNameOf<TvmMain>(), QStringLiteral("TvmMain"));
    // The key is the qualified name, anonymous namespace included.
    EXPECT_EQ(ClassNameOf<TFirst>(), QStringLiteral("(anonymous namespace)::TFirst"));
}

TEST(GenericClassList, ErrorsCarryTheirTexts) {
    TGenericClassList list;
    try {
        list.Add(std::shared_ptr<TFirst>());
        FAIL();
    } catch (const EArgumentNil& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot add a nil instance"));
    }
    list.Add(std::make_shared<TFirst>());
    try {
        // A second instance of a type already present is refused even though it is a different
        // object.
        list.Add(std::make_shared<TFirst>());
        FAIL();
    } catch (const EGenericAlreadyRegistered& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Genric Item already registered"));
    }
    try {
        list.Get<TvmMain>();
        FAIL();
    } catch (const EGenricItemNotRegistered& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Genric Item TvmMain not registered"));
    }
}

TEST(GenericClassList, OwnsItsEntriesButSharedOnesLiveOn) {
    g_destroyed.clear();
    auto shared = std::make_shared<TSecond>();
    {
        TGenericClassList list;
        list.Add(std::make_shared<TFirst>());
        list.Add(shared);
        EXPECT_EQ(&list.Get<TSecond>(), shared.get());
        // The list held the only reference to this TFirst, so removing it destroys it at once.
        list.Remove<TFirst>();
        EXPECT_EQ(g_destroyed, std::vector<std::string>{"TFirst"});
        EXPECT_FALSE(list.Contains<TFirst>());
        list.Remove<TFirst>(); // absent: nothing happens
    }
    // Leaving the scope destroys the list, but the local pointer still holds TSecond, so the trace
    // is unchanged.
    EXPECT_EQ(g_destroyed, std::vector<std::string>{"TFirst"}) << "the shared instance is still held here";
    shared.reset();
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"TFirst", "TSecond"}));
}

TEST(GenericClassList, ClearDestroysNewestFirst) {
    g_destroyed.clear();
    TGenericClassList list;
    list.Add(std::make_shared<TSecond>());
    list.Add(std::make_shared<TFirst>());
    list.Clear();
    // TSecond was added first and TFirst second, so the reversed destruction logs TFirst before
    // TSecond.
    EXPECT_EQ(g_destroyed, (std::vector<std::string>{"TFirst", "TSecond"}));
    EXPECT_EQ(list.Count(), 0);
}

TEST(Program, LoadCreatesRouterRegistriesAndViewModelsOnce) {
    // The test needs a process where nothing is loaded yet; until Load, asking for the router
    // raises.
    ASSERT_FALSE(TProgram::Loaded());
    EXPECT_THROW(MsgRouter(), EDmsError);
    TProgram::Load(ProgramLoadOrder());
    EXPECT_NO_THROW(vmOf<TvmMain>());
    // Load works only from the not-loaded state; a second call raises.
    EXPECT_THROW(TProgram::Load(ProgramLoadOrder()), EDmsError);
    // TvmMain follows the interface language from its constructor on
    int raised = 0;
    vmOf<TvmMain>().OnLangChange = [&] {
        ++raised;
    };
    // The language event reaches the handler the view model subscribed in its constructor, and
    // that handler calls OnLangChange.
    MsgRouter().Notify("enLanguageChanged");
    EXPECT_EQ(raised, 1);
    // Unload clears the loaded state that Load set.
    TProgram::Unload();
    EXPECT_FALSE(TProgram::Loaded());
}

} // namespace
