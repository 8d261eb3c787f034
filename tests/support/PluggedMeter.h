#pragma once

#include "device/discovery/mVirtualDevice.h"
#include "tools/vmeter/mVirtualMeter.h"

#include <memory>

// A virtual cable meter plugged in the way the program sees a real one: a meter on a
// pseudo-terminal whose port is registered as a meter cable, so discovery reports its arrival.
class TPluggedMeter {
public:
    explicit TPluggedMeter(TMeterOptions options, const QString& name = QStringLiteral("test-meter"));
    ~TPluggedMeter();

    TVirtualMeter& Meter() { return *FMeter; }
    // Pulls the cable: the registration goes, the meter stops.
    void Unplug();

private:
    std::unique_ptr<TVirtualMeter> FMeter;
    std::unique_ptr<TVirtualDeviceRegistration> FRegistration;
};
