#pragma once

#include "core/base/mException.h"

#include <QString>
#include <map>
#include <memory>
#include <typeinfo>

class EGenericAlreadyRegistered : public EDmsError {
public:
    using EDmsError::EDmsError;
};
class EGenricItemNotRegistered : public EDmsError {
public:
    using EDmsError::EDmsError;
};

// The readable class name of a type, e.g. "TvmMain"; the registry key.
QString ClassNameOf(const std::type_info& type);
template <class T> QString ClassNameOf() {
    return ClassNameOf(typeid(T));
}

// A keyed list of single instances, one per class. It owns its entries; an instance that
// others also hold through a shared pointer lives on until they let it go.
class TGenericClassList {
public:
    TGenericClassList() = default;
    TGenericClassList(const TGenericClassList&) = delete;
    TGenericClassList& operator=(const TGenericClassList&) = delete;
    ~TGenericClassList() { Clear(); }

    template <class T> T& Add(std::shared_ptr<T> instance) {
        if (!instance)
            throw EArgumentNil(QStringLiteral("Cannot add a nil instance"));
        const QString key = ClassNameOf(typeid(*instance));
        if (key != ClassNameOf<T>())
            throw EDmsError(
                QStringLiteral("%1 must be added as itself, not as %2").arg(key, ClassNameOf<T>()));
        if (FList.contains(key))
            throw EGenericAlreadyRegistered(QStringLiteral("Genric Item already registered"));
        T& ref = *instance;
        FList.emplace(key, Entry{std::move(instance), FNextOrder++});
        return ref;
    }
    template <class T> T& Add(std::unique_ptr<T> instance) {
        return Add(std::shared_ptr<T>(std::move(instance)));
    }

    template <class T> T& Get() const { return *GetShared<T>(); }
    template <class T> std::shared_ptr<T> GetShared() const {
        auto it = FList.find(ClassNameOf<T>());
        if (it == FList.end())
            throw EGenricItemNotRegistered(
                QStringLiteral("Genric Item %1 not registered").arg(ClassNameOf<T>()));
        return std::static_pointer_cast<T>(it->second.Instance);
    }
    template <class T> bool Contains() const { return FList.contains(ClassNameOf<T>()); }
    template <class T> void Remove() { FList.erase(ClassNameOf<T>()); }

    int Count() const { return int(FList.size()); }

    // Destroys the entries newest first, so a later instance never outlives one it hooked.
    void Clear();

private:
    struct Entry {
        std::shared_ptr<void> Instance;
        int Order;
    };
    std::map<QString, Entry> FList;
    int FNextOrder = 0;
};
