/*
 * Starts a virtual meter and registers its port as a meter cable; unplugging reverses that order.
 */
#include "support/PluggedMeter.h"

TPluggedMeter::TPluggedMeter(TMeterOptions options, const QString& name)
    : FMeter(std::make_unique<TVirtualMeter>(std::move(options))) {
    // Started before registering, as the registration reads its port name.
    FMeter->Start();
    FRegistration = std::make_unique<TVirtualDeviceRegistration>(
        name, TVirtualDeviceKind::vdCP210x, FMeter->PortName(), QStringLiteral("Virtual meter"));
}

TPluggedMeter::~TPluggedMeter() {
    Unplug();
}

void TPluggedMeter::Unplug() {
    FRegistration.reset();
    if (FMeter)
        FMeter->Stop();
}
