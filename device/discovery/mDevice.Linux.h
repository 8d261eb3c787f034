#pragma once

#include <QString>

// Device classes the program looks at: serial ports (the meter cable) and USB devices (the NFC
// reader). The values are the class kinds the facade compares against.
enum TDeviceClassKind : int { dkNone = 0, dkPorts = 1, dkUSB = 2 };

// Which of our two kinds of hardware a device is.
enum class TDeviceRole { drNone, drCP210x, drKestrel };

// One present (or just removed) device, as a device source saw it. Plain data: the snapshot
// keeps whole records, so an element never has to be fetched again from the system.
struct TLinuxDevice {
    QString Key; // stays the same from arrival to removal: the sysfs path, or "virtual:<name>"
    TDeviceClassKind Kind = dkNone;
    QString DevNode;  // /dev/ttyUSB0, /dev/pts/3, /dev/bus/usb/001/004; may be empty for a USB device
    QString Driver;   // driver of the USB interface behind a serial port, or of the USB device
    QString VendorId; // four hex digits as the bus reports them, e.g. "10c4"
    QString ProductId;
    QString Product; // the device's own product text
    QString Manufacturer;
    QString Description; // what the device is, without where it is
    QString
        FriendlyName; // description with the port, e.g. "CP2102 USB to UART Bridge Controller (/dev/ttyUSB0)"
    QString LibraryPath;  // a simulated NFC reader: the reader library to load instead of the default one
    bool Virtual = false; // registered by a virtual meter or reader rather than found on the bus

    bool operator==(const TLinuxDevice&) const = default;
};

// The texts a device list shows: the friendly name, or the description when that is empty.
QString DisplayTextOf(const TLinuxDevice& device);

// A record is usable when it has a key and is a serial port with a device node or a USB device.
// Everything below gives empty text, 0 or drNone for a record that is not usable.
TDeviceClassKind DeviceClassKindOf(const TLinuxDevice& device);
QString DeviceKeyOf(const TLinuxDevice& device);
QString DeviceDescOf(const TLinuxDevice& device);
QString FriendlyNameOf(const TLinuxDevice& device);

// Serial port whose USB interface runs the cp210x driver or whose USB vendor is 10C4: the meter
// cable. USB device whose product text contains "Kestrel": the NFC reader.
TDeviceRole DeviceRoleOf(const TLinuxDevice& device);
// "CP210x", "Kestrel" or empty: the names the facade keeps for attached hardware.
QString DeviceRoleName(TDeviceRole role);

// The port named in a text: the first /dev/... path, else the first COM name ("COM7", "Com12");
// empty when there is neither.
QString ComPortOf(const QString& text);
// The port to open for a cable: the device node the system reports for it, never a text that the
// device's own descriptors (its product name) could fill in. Empty for anything but a port.
QString PortOf(const TLinuxDevice& device);
