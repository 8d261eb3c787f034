#pragma once

#include "core/base/mProgram.h"

// Whether the program looks for meters; a run that never opens one (a command line's report)
// leaves the buses alone.
enum class TMeterSearch { msOn, msOff };

// The program's shared models and view-models, in the order they are created and their router
// handlers registered.
TLoadOrder ProgramLoadOrder(TMeterSearch search = TMeterSearch::msOn);
// Work on the store alone, with no view and no meter: the preferences bound to the options row
// and the main view-model, which holds the password lock.
TLoadOrder StoreLoadOrder();
