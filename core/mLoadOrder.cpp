// The load order of the shared models and view-models: one line each, in the order they are
// created and their router handlers registered.
#include "core/mProgram.h"
#include "core/vm.Main.h"

void TProgram::LoadModels(TGenericClassList& models) {
    (void)models;
}

void TProgram::LoadViewModels(TGenericClassList& vms) {
    vms.Add(std::make_shared<TvmMain>());
}
