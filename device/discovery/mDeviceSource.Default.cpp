/*
 * Builds the sources a running program asks: udev always, and the virtual device registry only
 * when that environment variable is exactly "1".
 */
#include "device/discovery/mDeviceSource.Default.h"

#include "device/discovery/mDeviceSource.Udev.h"
#include "device/discovery/mDeviceSource.Virtual.h"

bool VirtualDevicesHonoured() {
    return qEnvironmentVariable("VELTRA_DMS_VIRTUAL_DEVICES") == QLatin1String("1");
}

TDeviceSources DefaultDeviceSources() {
    TDeviceSources sources{std::make_shared<TUdevDeviceSource>()};
    if (VirtualDevicesHonoured())
        sources.push_back(std::make_shared<TVirtualDeviceSource>());
    return sources;
}
