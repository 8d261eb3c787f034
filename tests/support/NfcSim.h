#pragma once

#include "device/mTypes.h"

#include <QString>

// The simulated reader library of the build (tools/nfcsim), loaded in the test process, and its
// scene commands (docs/nfcsim.md). The control file of this process is one of its own, so a demo
// running on the same machine does not reach in.
class TNfcSim {
public:
    static QString LibraryPath();
    // The control file the library reads in this process (absent unless a test writes it).
    static QString ControlFile();
    // Applies command lines; fails the current test for a line the simulator does not know.
    static void Command(const QString& lines);
    // The scene as name=value lines ("tag", "model", "id", "idcode", "clock", "alarm", ...).
    static TNameValueList State();
    // One number of the scene ("inforeads", "datewrites", ...).
    static int Count(const char* key);
};
