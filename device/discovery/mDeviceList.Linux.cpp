/*
 * Keeps the devices of the last search, gathered from every source and filtered to the requested
 * classes, and answers lookups by index, class and role over that one vector. ClearAndSearch
 * refills the vector, while Devices, Texts, Exists and FirstOf only read it. Pointers they hand
 * out last until the next ClearAndSearch or Clear.
 */
#include "device/discovery/mDeviceList.Linux.h"

#include <optional>

TLinuxDeviceList::TLinuxDeviceList(TDeviceSources sources) : FSources(std::move(sources)) {}

const TLinuxDevice* TLinuxDeviceList::Devices(int index) const {
    // Negative or past-the-end indices give nullptr instead of touching the vector.
    return index >= 0 && index < Count() ? &FList[size_t(index)] : nullptr;
}

QString TLinuxDeviceList::Texts(int index) const {
    const TLinuxDevice* d = Devices(index);
    return d ? DisplayTextOf(*d) : QString();
}

bool TLinuxDeviceList::Exists(const TDeviceFunc& func) const {
    for (int i = 0; i < Count(); ++i)
        if (func(FList[size_t(i)], i))
            return true;
    return false;
}

bool TLinuxDeviceList::Exists(TDeviceClassKind kind, const TDeviceFunc& func) const {
    return Exists([&](const TLinuxDevice& d, int i) { return DeviceClassKindOf(d) == kind && func(d, i); });
}

const TLinuxDevice* TLinuxDeviceList::FirstOf(TDeviceRole role) const {
    const TLinuxDevice* found = nullptr;
    // Returning true ends the walk, so the first device of that role wins.
    Exists([&](const TLinuxDevice& d, int) {
        if (DeviceRoleOf(d) == role)
            found = &d;
        return found != nullptr;
    });
    return found;
}

void TLinuxDeviceList::ClearAndSearch(const std::vector<TDeviceClassKind>& kinds) {
    // The list is emptied before asking, so after a failure it holds what the other sources gave.
    Clear();
    FKinds = kinds;
    std::vector<TLinuxDevice> present;
    std::optional<EDeviceSearch> failure;
    for (const auto& source : FSources) {
        try {
            auto devices = source->Present();
            present.insert(present.end(), devices.begin(), devices.end());
        } catch (const EDeviceSearch& e) {
            if (!failure)
                failure = e;
        }
    }
    // Example: kinds {dkUSB, dkPorts} lists the USB devices of all sources first, then the ports;
    // dkNone entries add nothing.
    for (TDeviceClassKind kind : kinds) {
        if (kind == dkNone)
            continue;
        for (const auto& d : present)
            if (DeviceClassKindOf(d) == kind)
                FList.push_back(d);
    }
    if (failure)
        throw *failure;
}

void TLinuxDeviceList::Clear() {
    FList.clear();
    FKinds.clear();
}
