#pragma once

#include "device/discovery/mDeviceSource.h"

#include <QObject>
#include <functional>
#include <map>
#include <set>

// Reports serial ports and USB devices that arrive or are removed, on the thread that owns it.
// A removal carries the record as it was while the device was present (description, driver,
// vendor), since the system can no longer be asked about a device that has gone.
class TLinuxDeviceObserver : public QObject {
    Q_OBJECT

public:
    using TNotifyDevice = std::function<void(TLinuxDeviceObserver* sender, const TLinuxDevice& device)>;
    using TDeviceProc = std::function<void(const TLinuxDevice& device)>;

    explicit TLinuxDeviceObserver(TDeviceSources sources, QObject* parent = nullptr);
    ~TLinuxDeviceObserver() override;

    // Starts reporting devices of that class. False when the class is not one of ours or no
    // source can report hot-plug; nothing of that class is reported then.
    bool AddNotifycation(TDeviceClassKind kind);
    void RemoveNotification(TDeviceClassKind kind);

    // Arrival: OnArrived, then OnArrivedProc. Removal: OnRemoved, then OnRemovedProc.
    TNotifyDevice OnArrived;
    TNotifyDevice OnRemoved;
    TDeviceProc OnArrivedProc;
    TDeviceProc OnRemovedProc;

private:
    bool StartWatching();
    void StopWatching();
    void Dispatch(TDeviceAction action, const TLinuxDevice& device);

    TDeviceSources FSources;
    std::set<TDeviceClassKind> FKinds;
    bool FWatching = false;
    std::map<QString, TLinuxDevice> FSeen; // present devices by key, to resolve removals
};
