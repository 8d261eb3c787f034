/*
 * Keeps the log, the message router and the two registries in one function-local static, filling
 * them in Load and emptying them in Unload. The accessors throw outside that window, but Log makes
 * a fallback sink on first use. Loaded checks the router alone.
 */
#include "core/base/mProgram.h"

#include "core/base/mLog.File.h"

namespace {

struct TProgramObjects {
    std::shared_ptr<ILog> Log;
    std::unique_ptr<TMsgRouterStr> Router;
    std::unique_ptr<TGenericClassList> Vms;
    std::unique_ptr<TGenericClassList> Models;
};

TProgramObjects& Objects() {
    static TProgramObjects objects;
    return objects;
}

// Turns a missing object into an EDmsError that names it, instead of dereferencing null.
template <class T> T& Require(const std::unique_ptr<T>& p, const char* what) {
    if (!p)
        throw EDmsError(QStringLiteral("%1 used before the program was loaded").arg(QLatin1String(what)));
    return *p;
}

} // namespace

void TProgram::Load(const TLoadOrder& order, std::shared_ptr<ILog> log) {
    if (Loaded())
        throw EDmsError(QStringLiteral("The program is already loaded"));
    auto& o = Objects();
    o.Log = log ? std::move(log) : TLogFile::FromEnvironment();
    o.Router = std::make_unique<TMsgRouterStr>();
    o.Vms = std::make_unique<TGenericClassList>();
    o.Models = std::make_unique<TGenericClassList>();
    // If either builder throws, everything made so far is unloaded and the exception is rethrown,
    // so a later Load can start from scratch.
    try {
        if (order.Models)
            order.Models(*o.Models);
        if (order.ViewModels)
            order.ViewModels(*o.Vms);
    } catch (...) {
        Unload();
        throw;
    }
}

void TProgram::Unload() {
    auto& o = Objects();
    // Both registries are cleared before they are destroyed, view-models first and then models;
    // the router and log go last, so clearing can still reach them.
    if (o.Vms)
        o.Vms->Clear();
    if (o.Models)
        o.Models->Clear();
    o.Vms.reset();
    o.Models.reset();
    o.Router.reset();
    o.Log.reset();
}

bool TProgram::Loaded() {
    return Objects().Router != nullptr;
}

TMsgRouterStr& MsgRouter() {
    return Require(Objects().Router, "The message router");
}
TGenericClassList& VmList() {
    return Require(Objects().Vms, "The view-model registry");
}
TGenericClassList& ModelList() {
    return Require(Objects().Models, "The model registry");
}

ILog& Log() {
    auto& log = Objects().Log;
    if (!log)
        log = std::make_shared<TLogFile>(); // silent until the program loads
    return *log;
}
