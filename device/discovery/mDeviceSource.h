#pragma once

#include "core/base/mException.h"
#include "device/discovery/mDevice.Linux.h"

#include <functional>
#include <memory>
#include <vector>

// The system (or the registry of virtual devices) could not be asked for its devices.
class EDeviceSearch : public EDmsError {
public:
    explicit EDeviceSearch(const QString& reason)
        : EDmsError(QStringLiteral("Device search failed: %1").arg(reason)) {}
};

enum class TDeviceAction { daArrived, daRemoved };

using TDeviceEventHandler = std::function<void(TDeviceAction action, const TLinuxDevice& device)>;

// Where devices come from: the bus (udev), the virtual device registry, or a test's own list.
// Everything runs on the thread with the event loop that owns the source.
class IDeviceSource {
public:
    virtual ~IDeviceSource() = default;

    // The devices present now, serial ports and USB devices; raises EDeviceSearch when the
    // source cannot be asked. Records the source cannot make sense of are left out.
    virtual std::vector<TLinuxDevice> Present() = 0;
    // Starts reporting arrivals and removals to handler (one watcher at a time; a new call
    // replaces the handler). False when this source cannot report hot-plug.
    virtual bool Watch(TDeviceEventHandler handler) = 0;
    virtual void Unwatch() = 0;
};

using TDeviceSources = std::vector<std::shared_ptr<IDeviceSource>>;
