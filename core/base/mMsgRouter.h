#pragma once

#include "core/base/mException.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ERouterMethodIDAlreadyExists : public EDmsError {
public:
    using EDmsError::EDmsError;
};

// A registered notification handler. Its identity is the pointer, so the same handler
// registered twice under one name runs once, and it can be removed again.
using TNotifyProc = std::shared_ptr<const std::function<void()>>;
using TExcuteFunc = std::function<bool()>;

inline TNotifyProc MakeNotifyProc(std::function<void()> f) {
    return std::make_shared<const std::function<void()>>(std::move(f));
}

// Publish/subscribe between view-models: notifications by name (any number of handlers,
// run in registration order) and requests (one handler, returning whether the user confirmed).
// A value travels with an event in the single payload slot.
template <class K> class TMsgRouter {
public:
    TMsgRouter() = default;
    TMsgRouter(const TMsgRouter&) = delete;
    TMsgRouter& operator=(const TMsgRouter&) = delete;

    TNotifyProc On(const K& name, std::function<void()> handler) {
        auto proc = MakeNotifyProc(std::move(handler));
        On(name, proc);
        return proc;
    }
    void On(const K& name, const TNotifyProc& handler) { AddUnique(FNotifyList[name], handler); }
    void On(const std::vector<K>& names, const TNotifyProc& handler) {
        for (const K& name : names)
            On(name, handler);
    }
    TNotifyProc OnBefore(const K& name, std::function<void()> handler) {
        auto proc = MakeNotifyProc(std::move(handler));
        OnBefore(name, proc);
        return proc;
    }
    void OnBefore(const K& name, const TNotifyProc& handler) { AddUnique(FNotifyBeforeList[name], handler); }

    void RemoveHandler(const K& name, const TNotifyProc& handler) {
        auto it = FNotifyList.find(name);
        if (it == FNotifyList.end())
            return;
        std::erase(it->second, handler);
    }

    void Notify(const K& name) {
        // Copies: a handler may register or remove handlers while the event runs.
        RunAll(Handlers(FNotifyBeforeList, name));
        RunAll(Handlers(FNotifyList, name));
    }

    void OnRequest(const K& name, TExcuteFunc handler) { AddRequest(FExcuteList, name, std::move(handler)); }
    void OnRequestBefore(const K& name, TExcuteFunc handler) {
        AddRequest(FExcuteBeforeList, name, std::move(handler));
    }
    void RemoveHandler(const K& name) { FExcuteList.erase(name); }

    // Runs the pre-request (if any) and then the request handler whatever the pre-request said.
    // A request nobody answers is not confirmed.
    bool Excute(const K& name) {
        bool kept = true;
        if (auto it = FExcuteBeforeList.find(name); it != FExcuteBeforeList.end()) {
            TExcuteFunc before = it->second;
            kept = before();
        }
        auto it = FExcuteList.find(name);
        if (it == FExcuteList.end())
            return false;
        TExcuteFunc handler = it->second;
        const bool result = handler();
        return kept && result;
    }

    // Empties the ordinary notification table and the request table; the before-tables stay.
    void Clear() {
        FNotifyList.clear();
        FExcuteList.clear();
    }

    template <class T> void Notify(const K& name, T value) {
        SetValue(std::move(value));
        Notify(name);
    }
    template <class T> bool Excute(const K& name, T value) {
        SetValue(std::move(value));
        return Excute(name);
    }
    template <class T> void SetValue(T value) { FValue = std::move(value); }
    template <class T> T Value() const {
        if (const T* p = std::any_cast<T>(&FValue))
            return *p;
        throw EInvalidCast();
    }
    bool HasValue() const { return FValue.has_value(); }

private:
    using TProcList = std::vector<TNotifyProc>;

    static void AddUnique(TProcList& list, const TNotifyProc& handler) {
        if (std::find(list.begin(), list.end(), handler) == list.end())
            list.push_back(handler);
    }
    static TProcList Handlers(const std::map<K, TProcList>& table, const K& name) {
        auto it = table.find(name);
        return it == table.end() ? TProcList{} : it->second;
    }
    static void RunAll(const TProcList& list) {
        for (const TNotifyProc& proc : list)
            if (proc && *proc)
                (*proc)();
    }
    static void AddRequest(std::map<K, TExcuteFunc>& table, const K& name, TExcuteFunc handler) {
        if (table.contains(name))
            throw ERouterMethodIDAlreadyExists(
                QStringLiteral("[%1]Method ID is already exists").arg(KeyText(name)));
        table.emplace(name, std::move(handler));
    }
    static QString KeyText(const K& name) {
        if constexpr (std::is_same_v<K, std::string>)
            return QString::fromStdString(name);
        else
            return QString(name);
    }

    std::any FValue;
    std::map<K, TProcList> FNotifyList;
    std::map<K, TProcList> FNotifyBeforeList;
    std::map<K, TExcuteFunc> FExcuteList;
    std::map<K, TExcuteFunc> FExcuteBeforeList;
};

using TMsgRouterStr = TMsgRouter<std::string>;
