#pragma once

#include "device/discovery/mDeviceSource.h"

// The sources a running program asks: the bus through udev, then the virtual device registry in
// the user's runtime folder. Apart from the interface, so the interface knows no source.
TDeviceSources DefaultDeviceSources();
