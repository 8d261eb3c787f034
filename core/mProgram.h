#pragma once

#include "core/mGenericClassList.h"
#include "core/mLog.h"
#include "core/mMsgRouter.h"

#include <memory>

// The program-wide objects that exist before the main routine: the router, the two registries
// and the log, then the shared models and one instance of every view-model, in load order.
class TProgram {
public:
    // Creates everything in load order. The log defaults to the environment's file sink.
    static void Load(std::shared_ptr<ILog> log = {});
    // Destroys view-models, models, registries, router and log, newest first.
    static void Unload();
    static bool Loaded();

private:
    static void LoadModels(TGenericClassList& models);
    static void LoadViewModels(TGenericClassList& vms);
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
