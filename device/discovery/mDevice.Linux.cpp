/*
 * Classifies a device record: whether it is usable, which of the two hardware roles it plays,
 * which texts to show and which port to open, and pulls a port name out of free text. Every
 * accessor goes through DeviceClassKindOf, so an unusable record yields empty text or drNone.
 */
#include "device/discovery/mDevice.Linux.h"

#include <QRegularExpression>

QString DisplayTextOf(const TLinuxDevice& device) {
    return device.FriendlyName.isEmpty() ? device.Description : device.FriendlyName;
}

TDeviceClassKind DeviceClassKindOf(const TLinuxDevice& device) {
    // A record without a key, a serial port without a device node, and any other class all count
    // as unusable.
    if (device.Key.isEmpty())
        return dkNone;
    switch (device.Kind) {
    case dkPorts:
        return device.DevNode.isEmpty() ? dkNone : dkPorts;
    case dkUSB:
        return dkUSB;
    default:
        return dkNone;
    }
}

QString DeviceKeyOf(const TLinuxDevice& device) {
    // dkNone is 0, so it tests false and an unusable record gives an empty key.
    return DeviceClassKindOf(device) ? device.Key : QString();
}

QString DeviceDescOf(const TLinuxDevice& device) {
    return DeviceClassKindOf(device) ? device.Description : QString();
}

QString FriendlyNameOf(const TLinuxDevice& device) {
    return DeviceClassKindOf(device) ? device.FriendlyName : QString();
}

TDeviceRole DeviceRoleOf(const TLinuxDevice& device) {
    switch (DeviceClassKindOf(device)) {
    case dkPorts:
        // The driver name must match exactly but the vendor ID in any case, so 10C4 and 10c4 both
        // count; the Kestrel test on the product text is case-sensitive.
        if (device.Driver == QLatin1String("cp210x") ||
            device.VendorId.compare(QLatin1String("10c4"), Qt::CaseInsensitive) == 0)
            return TDeviceRole::drCP210x;
        return TDeviceRole::drNone;
    case dkUSB:
        return device.Product.contains(QLatin1String("Kestrel")) ? TDeviceRole::drKestrel
                                                                 : TDeviceRole::drNone;
    default:
        return TDeviceRole::drNone;
    }
}

QString DeviceRoleName(TDeviceRole role) {
    switch (role) {
    case TDeviceRole::drCP210x:
        return QStringLiteral("CP210x");
    case TDeviceRole::drKestrel:
        return QStringLiteral("Kestrel");
    default:
        return {};
    }
}

QString PortOf(const TLinuxDevice& device) {
    return DeviceClassKindOf(device) == dkPorts ? device.DevNode : QString();
}

QString ComPortOf(const QString& text) {
    static const QRegularExpression devPath(QStringLiteral("/dev/[^\\s()]+"));
    static const QRegularExpression comName(QStringLiteral("((COM|com|Com)(\\d)*)"));
    // The /dev path is tried first and stops at whitespace or a parenthesis, so a friendly name
    // ending in (/dev/ttyUSB0) gives /dev/ttyUSB0.
    if (auto m = devPath.match(text); m.hasMatch())
        return m.captured(0);
    if (auto m = comName.match(text); m.hasMatch())
        return m.captured(0);
    return {};
}
