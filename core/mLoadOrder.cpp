// The load order of the shared models and view-models: one line each.
#include "core/mLoadOrder.h"

#include "core/vm.Main.h"
#include "device/m.DeviceSocket.h"
#include "glucose/m.Preference.h"

TLoadOrder ProgramLoadOrder() {
    return {[](TGenericClassList& models) {
                models.Add(std::make_shared<TPreferencePDF>());
                models.Add(std::make_shared<TPreferenceChart>());
                models.Add(std::make_shared<TDeviceSocket>());
            },
            [](TGenericClassList& vms) {
                vms.Add(std::make_shared<TvmMain>());
            }};
}
