/*
 * Reads serial ports and USB devices from udev and turns each into a TLinuxDevice through
 * RecordOf, for a scan in Present and for monitor events in Receive. Watch opens a netlink monitor
 * filtered to the same classes and puts its socket on a QSocketNotifier, whose activation drains
 * the queue into the handler. Unwatch may run inside that handler, so the notifier is then deleted
 * later, and Receive rechecks the monitor on every pass.
 */
#include "device/discovery/mDeviceSource.Udev.h"

#include "core/base/mProgram.h"

#include <QSocketNotifier>

#include <libudev.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// A null from libudev becomes an empty text, so FirstOf falls through to the next candidate.
QString Text(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

QString Prop(udev_device* dev, const char* name) {
    return Text(udev_device_get_property_value(dev, name));
}

// dev may be null, for a tty without a USB parent, and then yields an empty text.
QString Attr(udev_device* dev, const char* name) {
    return dev ? Text(udev_device_get_sysattr_value(dev, name)).trimmed() : QString();
}

// The first of the texts that is not empty.
QString FirstOf(std::initializer_list<QString> texts) {
    for (const auto& t : texts)
        if (!t.isEmpty())
            return t;
    return {};
}

QString SystemError(int err) {
    return QString::fromLocal8Bit(std::strerror(err));
}

// A record from a udev device. The udev database properties come first because they are still
// there in a removal event, when the sysfs parents are already gone; the sysfs attributes of the
// parents serve a system without a udev database.
std::optional<TLinuxDevice> RecordOf(udev_device* dev) {
    const QString subsystem = Text(udev_device_get_subsystem(dev));
    const QString devtype = Text(udev_device_get_devtype(dev));
    TLinuxDevice d;
    d.Key = Text(udev_device_get_syspath(dev));
    d.DevNode = FirstOf({Text(udev_device_get_devnode(dev)), Prop(dev, "DEVNAME")});
    // A relative DEVNAME such as "ttyUSB0" becomes "/dev/ttyUSB0".
    if (!d.DevNode.isEmpty() && !d.DevNode.startsWith(QLatin1Char('/')))
        d.DevNode.prepend(QStringLiteral("/dev/"));

    udev_device* usbDevice = nullptr;
    if (subsystem == QLatin1String("tty")) {
        // Virtual consoles and pseudo-terminals are no serial ports of any hardware.
        if (d.Key.contains(QLatin1String("/devices/virtual/")))
            return std::nullopt;
        d.Kind = dkPorts;
        udev_device* usbInterface =
            udev_device_get_parent_with_subsystem_devtype(dev, "usb", "usb_interface");
        // Both parents are null for a tty not on USB, so vendor and product then come only from
        // properties.
        usbDevice = udev_device_get_parent_with_subsystem_devtype(dev, "usb", "usb_device");
        d.Driver = FirstOf({Prop(dev, "ID_USB_DRIVER"),
                            usbInterface ? Text(udev_device_get_driver(usbInterface)) : QString()});
    } else if (subsystem == QLatin1String("usb") && devtype == QLatin1String("usb_device")) {
        d.Kind = dkUSB;
        usbDevice = dev;
        d.Driver = FirstOf({Text(udev_device_get_driver(dev)), Prop(dev, "DRIVER")});
    } else {
        return std::nullopt;
    }

    // Lowercased so ids compare equal whether they came from the database or sysfs.
    d.VendorId = FirstOf({Prop(dev, "ID_VENDOR_ID"), Attr(usbDevice, "idVendor")}).toLower();
    d.ProductId = FirstOf({Prop(dev, "ID_MODEL_ID"), Attr(usbDevice, "idProduct")}).toLower();
    d.Product = FirstOf({Attr(usbDevice, "product"), Prop(dev, "ID_MODEL_FROM_DATABASE"),
                         Prop(dev, "ID_MODEL").replace(QLatin1Char('_'), QLatin1Char(' '))});
    d.Manufacturer = FirstOf({Attr(usbDevice, "manufacturer"), Prop(dev, "ID_VENDOR_FROM_DATABASE"),
                              Prop(dev, "ID_VENDOR").replace(QLatin1Char('_'), QLatin1Char(' '))});
    if (d.Kind == dkPorts) {
        d.Description = FirstOf({d.Product, Text(udev_device_get_sysname(dev))});
        if (!d.DevNode.isEmpty())
            d.FriendlyName = QStringLiteral("%1 (%2)").arg(d.Description, d.DevNode);
    } else {
        // Example: with no product text, vendor 12ab and product 34cd give "USB device 12ab:34cd".
        // Without a vendor id, the sysfs name is used.
        d.Description =
            FirstOf({d.Product,
                     d.VendorId.isEmpty() ? QString()
                                          : QStringLiteral("USB device %1:%2").arg(d.VendorId, d.ProductId),
                     Text(udev_device_get_sysname(dev))});
    }
    return d;
}

// Releases the enumeration on every return and throw of Present.
struct TUdevEnumerate {
    udev_enumerate* P;
    ~TUdevEnumerate() { udev_enumerate_unref(P); }
};

} // namespace

TUdevDeviceSource::TUdevDeviceSource() : FUdev(udev_new()) {}

TUdevDeviceSource::~TUdevDeviceSource() {
    Unwatch();
    if (FUdev)
        udev_unref(FUdev);
}

std::vector<TLinuxDevice> TUdevDeviceSource::Present() {
    if (!FUdev)
        throw EDeviceSearch(QStringLiteral("udev is not available"));
    TUdevEnumerate e{udev_enumerate_new(FUdev)};
    if (!e.P)
        throw EDeviceSearch(SystemError(errno));
    // One scan for both classes; the match on subsystems is an "or".
    udev_enumerate_add_match_subsystem(e.P, "tty");
    udev_enumerate_add_match_subsystem(e.P, "usb");
    // The scan returns a negative errno, hence the negation.
    if (int rc = udev_enumerate_scan_devices(e.P); rc < 0)
        throw EDeviceSearch(SystemError(-rc));

    std::vector<TLinuxDevice> result;
    udev_list_entry* entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(e.P)) {
        udev_device* dev = udev_device_new_from_syspath(FUdev, udev_list_entry_get_name(entry));
        if (!dev)
            continue; // gone between the scan and now
        if (auto d = RecordOf(dev))
            result.push_back(std::move(*d));
        // Released right after RecordOf has copied the texts it needs.
        udev_device_unref(dev);
    }
    return result;
}

bool TUdevDeviceSource::Watch(TDeviceEventHandler handler) {
    // The handler is replaced even when a monitor already runs, so a second Watch only redirects
    // events.
    FHandler = std::move(handler);
    if (FMonitor)
        return true;
    if (!FUdev)
        return false;
    FMonitor = udev_monitor_new_from_netlink(FUdev, "udev");
    if (!FMonitor)
        return false;
    // tty events of any devtype pass, but usb events only for whole devices, matching what
    // RecordOf accepts.
    bool ok = udev_monitor_filter_add_match_subsystem_devtype(FMonitor, "tty", nullptr) >= 0 &&
              udev_monitor_filter_add_match_subsystem_devtype(FMonitor, "usb", "usb_device") >= 0 &&
              udev_monitor_enable_receiving(FMonitor) >= 0;
    // Any failed step leaves fd at -1, which leads to the cleanup below.
    int fd = ok ? udev_monitor_get_fd(FMonitor) : -1;
    if (fd < 0) {
        Log().Error(QStringLiteral("udev monitor: %1").arg(SystemError(errno)));
        udev_monitor_unref(FMonitor);
        FMonitor = nullptr;
        return false;
    }
    FNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    // The notifier is the context object, so the connection ends when it is destroyed.
    QObject::connect(FNotifier.get(), &QSocketNotifier::activated, FNotifier.get(), [this] { Receive(); });
    return true;
}

void TUdevDeviceSource::Unwatch() {
    if (FNotifier && FReceiving)
        FNotifier.release()->deleteLater(); // we are inside its signal
    // After the release above this resets nothing; otherwise it deletes the notifier at once.
    FNotifier.reset();
    if (FMonitor)
        udev_monitor_unref(FMonitor);
    // A null monitor also ends the loop in Receive when a handler stops watching.
    FMonitor = nullptr;
    FHandler = nullptr;
}

void TUdevDeviceSource::Receive() {
    // Marks that the notifier's signal is running, which Unwatch checks before deleting it.
    FReceiving = true;
    // The socket is non-blocking: take every queued event.
    while (udev_device* dev = FMonitor ? udev_monitor_receive_device(FMonitor) : nullptr) {
        // Actions other than add and remove are dropped below.
        const QString action = Text(udev_device_get_action(dev));
        std::optional<TLinuxDevice> d = RecordOf(dev);
        udev_device_unref(dev);
        if (!d || !FHandler)
            continue;
        if (action == QLatin1String("add"))
            FHandler(TDeviceAction::daArrived, *d);
        else if (action == QLatin1String("remove"))
            FHandler(TDeviceAction::daRemoved, *d);
    }
    FReceiving = false;
}
