/*
 * Provides a scripted IDeviceSource and record builders for the discovery tests. A test fills
 * Devices, sets Fails to make Present throw, and clears CanWatch to make Watch refuse. Once Watch
 * has stored a handler, Emit feeds it arrivals and removals the way a real bus would, and Unwatch
 * drops the handler so later Emit calls do nothing. Port and Usb build well-formed records that
 * tests then blank field by field to make bad ones, and KeyOnly reduces a record to the key a
 * removal carries.
 */
#pragma once

#include "device/discovery/mDeviceSource.h"

// A bus whose devices and hot-plug events the test decides.
class TFakeDeviceSource : public IDeviceSource {
public:
    std::vector<TLinuxDevice> Devices;
    bool CanWatch = true;
    bool Fails = false;

    std::vector<TLinuxDevice> Present() override {
        if (Fails)
            throw EDeviceSearch(QStringLiteral("the fake bus is down"));
        // Returns by value, so a later change to Devices affects only later searches.
        return Devices;
    }
    bool Watch(TDeviceEventHandler handler) override {
        if (!CanWatch)
            return false;
        FHandler = std::move(handler);
        return true;
    }
    void Unwatch() override { FHandler = nullptr; }

    bool Watching() const { return bool(FHandler); }
    void Emit(TDeviceAction action, const TLinuxDevice& device) {
        if (FHandler)
            FHandler(action, device);
    }

private:
    TDeviceEventHandler FHandler;
};

inline TLinuxDevice Port(const QString& name, const QString& driver, const QString& vendor = {},
                         const QString& product = {}) {
    TLinuxDevice d;
    d.Key = QStringLiteral("/sys/devices/pci0000:00/usb1/1-1/1-1:1.0/%1/tty/%1").arg(name);
    d.Kind = dkPorts;
    d.DevNode = QStringLiteral("/dev/") + name;
    d.Driver = driver;
    d.VendorId = vendor;
    d.Product = product;
    // Without a product the node name becomes the description, and the friendly name is always
    // "description (node)". For example, Port("ttyUSB0", "cp210x") gives "ttyUSB0 (/dev/ttyUSB0)".
    d.Description = product.isEmpty() ? name : product;
    d.FriendlyName = QStringLiteral("%1 (%2)").arg(d.Description, d.DevNode);
    return d;
}

inline TLinuxDevice Usb(const QString& bus, const QString& product,
                        const QString& vendor = QStringLiteral("1234")) {
    TLinuxDevice d;
    d.Key = QStringLiteral("/sys/devices/pci0000:00/usb1/") + bus;
    d.Kind = dkUSB;
    // right(3) keeps the last three characters of bus, so "1-2" gives "/dev/bus/usb/001/1-2".
    // FriendlyName is left empty for USB records.
    d.DevNode = QStringLiteral("/dev/bus/usb/001/") + bus.right(3);
    d.Driver = QStringLiteral("usb");
    d.VendorId = vendor;
    d.Product = product;
    d.Description = product;
    return d;
}

// Only the key: what a removal may carry once the device has gone.
inline TLinuxDevice KeyOnly(const TLinuxDevice& d) {
    TLinuxDevice k;
    k.Key = d.Key;
    return k;
}
