// The load order of the shared models and view-models: one line each, in the order they are
// created and their router handlers registered.
#include "core/mProgram.h"
#include "core/vm.Main.h"
#include "device/m.DeviceSocket.h"
#include "glucose/m.Preference.h"

void TProgram::LoadModels(TGenericClassList& models) {
    models.Add(std::make_shared<TPreferencePDF>());
    models.Add(std::make_shared<TPreferenceChart>());
    models.Add(std::make_shared<TDeviceSocket>());
}

void TProgram::LoadViewModels(TGenericClassList& vms) {
    vms.Add(std::make_shared<TvmMain>());
}
