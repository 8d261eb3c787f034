/*
 * Turns the hot-plug events of all sources into arrival and removal callbacks for the classes
 * asked for. The sources are watched only while a class is registered: the first AddNotifycation
 * starts them, and removing the last class stops them. While watching, FSeen maps each present
 * device key to its record. It is seeded from Present and kept up by every event, so a removal is
 * reported with the data captured at arrival.
 */
#include "device/discovery/mDeviceObserver.Linux.h"

#include "core/base/mProgram.h"

TLinuxDeviceObserver::TLinuxDeviceObserver(TDeviceSources sources, QObject* parent)
    : QObject(parent), FSources(std::move(sources)) {}

TLinuxDeviceObserver::~TLinuxDeviceObserver() {
    // Unwatching clears the handlers the sources hold, which capture this object.
    StopWatching();
}

bool TLinuxDeviceObserver::AddNotifycation(TDeviceClassKind kind) {
    if (kind != dkPorts && kind != dkUSB)
        return false;
    if (!FWatching && !StartWatching())
        return false;
    FKinds.insert(kind);
    return true;
}

void TLinuxDeviceObserver::RemoveNotification(TDeviceClassKind kind) {
    FKinds.erase(kind);
    if (FKinds.empty())
        StopWatching();
}

bool TLinuxDeviceObserver::StartWatching() {
    bool any = false;
    for (const auto& source : FSources)
        any = source->Watch([this](TDeviceAction action, const TLinuxDevice& d) { Dispatch(action, d); }) ||
              any;
    if (!any) {
        StopWatching();
        return false;
    }
    FWatching = true;
    // Devices already present must resolve on removal too.
    for (const auto& source : FSources) {
        try {
            for (auto& d : source->Present())
                FSeen.emplace(d.Key, d);
        } catch (const EDeviceSearch& e) {
            Log().Error(this, e.Message());
        }
    }
    return true;
}

void TLinuxDeviceObserver::StopWatching() {
    for (const auto& source : FSources)
        source->Unwatch();
    FWatching = false;
    FSeen.clear();
}

void TLinuxDeviceObserver::Dispatch(TDeviceAction action, const TLinuxDevice& device) {
    TLinuxDevice d = device;
    if (action == TDeviceAction::daArrived) {
        if (DeviceClassKindOf(d) == dkNone)
            return;
        // FSeen is updated before the class filter, so devices of classes not asked for are
        // tracked too.
        FSeen[d.Key] = d;
    } else if (auto it = FSeen.find(d.Key); it != FSeen.end()) {
        d = it->second;
        FSeen.erase(it);
    }
    if (!FKinds.contains(DeviceClassKindOf(d)))
        return;
    // Handlers may change the handlers; call copies.
    const auto notify = action == TDeviceAction::daArrived ? OnArrived : OnRemoved;
    const auto proc = action == TDeviceAction::daArrived ? OnArrivedProc : OnRemovedProc;
    if (notify)
        notify(this, d);
    if (proc)
        proc(d);
}
