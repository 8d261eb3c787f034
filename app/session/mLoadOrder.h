#pragma once

#include "core/base/mProgram.h"

// The program's shared models and view-models, in the order they are created and their router
// handlers registered.
TLoadOrder ProgramLoadOrder();
