#pragma once

#include "device/discovery/mDeviceSource.h"

// Virtual meters and the simulated reader are for the demo and the tests: a copy of the program
// honours them only when started with VELTRA_DMS_VIRTUAL_DEVICES=1, so a meter announced for one
// copy is not picked up by any other copy of the same user.
bool VirtualDevicesHonoured();

// The sources a running program asks: the bus through udev, then, when honoured, the virtual
// device registry in the user's runtime folder. Apart from the interface, so the interface knows
// no source.
TDeviceSources DefaultDeviceSources();
