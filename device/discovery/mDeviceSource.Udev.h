#pragma once

#include "device/discovery/mDeviceSource.h"

#include <memory>

class QSocketNotifier;
struct udev;
struct udev_monitor;

// Present serial ports and USB devices from udev, and hot-plug from a udev monitor whose socket
// sits on a QSocketNotifier, so events arrive on the thread that called Watch.
class TUdevDeviceSource : public IDeviceSource {
public:
    TUdevDeviceSource();
    ~TUdevDeviceSource() override;

    std::vector<TLinuxDevice> Present() override;
    bool Watch(TDeviceEventHandler handler) override;
    void Unwatch() override;

private:
    void Receive();

    udev* FUdev = nullptr;
    udev_monitor* FMonitor = nullptr;
    std::unique_ptr<QSocketNotifier> FNotifier;
    TDeviceEventHandler FHandler;
    bool FReceiving = false;
};
