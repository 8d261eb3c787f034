#pragma once

#include "core/base/mGenericClassList.h"
#include "core/base/mLog.h"
#include "core/base/mMsgRouter.h"

#include <functional>
#include <memory>

// What a program load creates after the router and the registries: the shared models, then the
// view-models. The layer that knows them supplies it.
struct TLoadOrder {
    std::function<void(TGenericClassList& models)> Models;
    std::function<void(TGenericClassList& vms)> ViewModels;
};

// The program-wide objects that exist before the main routine: the router, the two registries
// and the log, then the shared models and one instance of every view-model, in load order.
class TProgram {
public:
    // Creates the router, the registries and then what the order names. The log defaults to the
    // environment's file sink.
    static void Load(const TLoadOrder& order = {}, std::shared_ptr<ILog> log = {});
    // Destroys view-models, models, registries, router and log, newest first.
    static void Unload();
    static bool Loaded();
};

TMsgRouterStr& MsgRouter();
TGenericClassList& VmList();
TGenericClassList& ModelList();
ILog& Log();

template <class T> T& vmOf() {
    return VmList().Get<T>();
}
template <class T> T& modelOf() {
    return ModelList().Get<T>();
}
