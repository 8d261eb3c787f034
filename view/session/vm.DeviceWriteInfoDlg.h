#pragma once

#include "core/session/vm.Common.h"

#include <functional>
#include <vector>

// The write-identity dialog: opened after a meter without identity was read
// ("enDeviceWriteIDDlgOpen"); shows the identity and then the clock written into it. Closing it
// lets the session start over ("enDeviceWriteIDDlgClose").
class TvmDeviceWriteInfoDlg : public Tvm {
public:
    TvmDeviceWriteInfoDlg();
    ~TvmDeviceWriteInfoDlg() override;

    // Shows the dialog, not modal. The widget layer sets it.
    std::function<void()> OnDlgOpen;
    // Set by the open dialog.
    TProc OnIDWrited;
    TProc OnDateWrited;

    // The dialog closed, however it was closed.
    void Closed();

private:
    std::vector<std::pair<const char*, TNotifyProc>> FHandlers;
};
