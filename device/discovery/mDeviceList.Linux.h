#pragma once

#include "device/discovery/mDeviceSource.h"

#include <functional>
#include <memory>
#include <vector>

// Called for each listed device with its index in the list; true stops the walk.
using TDeviceFunc = std::function<bool(const TLinuxDevice& device, int index)>;

// A snapshot of the present devices of some classes. Between searches it may name devices that
// have gone.
class IDeviceList {
public:
    virtual ~IDeviceList() = default;

    // The device at index, or nullptr outside the list; valid until the next search or Clear.
    virtual const TLinuxDevice* Devices(int index) const = 0;
    // What the list shows for the device at index: friendly name, else description.
    virtual QString Texts(int index) const = 0;
    virtual int Count() const = 0;
    virtual bool Exists(const TDeviceFunc& func) const = 0;
    // The same over the devices of one class only; indices stay those of the whole list.
    virtual bool Exists(TDeviceClassKind kind, const TDeviceFunc& func) const = 0;
    // The first listed device of that role, or nullptr.
    virtual const TLinuxDevice* FirstOf(TDeviceRole role) const = 0;
    // Lists the present devices of the classes, class by class in the order given, each class
    // in the order of the sources. A source that fails is skipped and its EDeviceSearch raised
    // once the others are listed, so the caller can still use what was found.
    virtual void ClearAndSearch(const std::vector<TDeviceClassKind>& kinds) = 0;
    virtual void Clear() = 0;
};

class TLinuxDeviceList : public IDeviceList {
public:
    explicit TLinuxDeviceList(TDeviceSources sources);

    const TLinuxDevice* Devices(int index) const override;
    QString Texts(int index) const override;
    int Count() const override { return int(FList.size()); }
    bool Exists(const TDeviceFunc& func) const override;
    bool Exists(TDeviceClassKind kind, const TDeviceFunc& func) const override;
    const TLinuxDevice* FirstOf(TDeviceRole role) const override;
    void ClearAndSearch(const std::vector<TDeviceClassKind>& kinds) override;
    void Clear() override;

    const std::vector<TDeviceClassKind>& Kinds() const { return FKinds; }

private:
    TDeviceSources FSources;
    std::vector<TDeviceClassKind> FKinds; // classes of the last search
    std::vector<TLinuxDevice> FList;
};
