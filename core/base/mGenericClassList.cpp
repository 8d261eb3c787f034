/*
 * Supplies the registry's readable class names and its ordered teardown.
 */
#include "core/base/mGenericClassList.h"

#include <cstdlib>
#include <cxxabi.h>
#include <vector>

QString ClassNameOf(const std::type_info& type) {
    int status = 0;
    // Demangles through the Itanium C++ ABI. If that fails, the raw type name is kept, and freeing
    // the null result does nothing.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString result = status == 0 && name ? QString::fromLatin1(name) : QString::fromLatin1(type.name());
    std::free(name);
    return result;
}

void TGenericClassList::Clear() {
    std::vector<std::pair<int, QString>> order;
    for (const auto& [key, entry] : FList)
        order.emplace_back(entry.Order, key);
    std::sort(order.rbegin(), order.rend());
    for (const auto& item : order)
        FList.erase(item.second);
}
