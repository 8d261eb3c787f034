#pragma once

#include "core/session/vm.Common.h"

#include <functional>

// The date and time synchronisation dialog: answers the request "enDeviceWriteDateDlgOpen" by
// showing it modally until the meter's clock was written (or the user cancels); closing it lets
// the session start over ("enDeviceWriteIDDlgClose").
class TvmDeviceWriteDateDlg : public Tvm {
public:
    TvmDeviceWriteDateDlg();
    ~TvmDeviceWriteDateDlg() override;

    // Shows the dialog modally; true when it closed with OK. The widget layer sets it.
    std::function<bool()> OnDlgOpen;
    // Set by the open dialog.
    TProc OnDateWrited;

    // The dialog closed, however it was closed.
    void Closed();

private:
    bool Open();

    TNotifyProc FDateWrited;
    bool FOpen = false;
};
