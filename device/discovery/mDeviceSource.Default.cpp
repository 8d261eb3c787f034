#include "device/discovery/mDeviceSource.Default.h"

#include "device/discovery/mDeviceSource.Udev.h"
#include "device/discovery/mDeviceSource.Virtual.h"

TDeviceSources DefaultDeviceSources() {
    return {std::make_shared<TUdevDeviceSource>(), std::make_shared<TVirtualDeviceSource>()};
}
