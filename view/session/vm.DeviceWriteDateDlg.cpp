/*
 * Answers the open-date-dialog request by running the modal dialog through Open, and relays
 * clock-written events to the dialog that is open.
 */
#include "view/session/vm.DeviceWriteDateDlg.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"

TvmDeviceWriteDateDlg::TvmDeviceWriteDateDlg() {
    MsgRouter().OnRequest(ev::enDeviceWriteDateDlgOpen, [this] { return Open(); });
    FDateWrited = MsgRouter().On(ev::enDeviceWriteDate, [this] {
        if (OnDateWrited)
            OnDateWrited();
    });
}

TvmDeviceWriteDateDlg::~TvmDeviceWriteDateDlg() {
    if (!TProgram::Loaded())
        return;
    MsgRouter().RemoveHandler(ev::enDeviceWriteDateDlgOpen);
    MsgRouter().RemoveHandler(ev::enDeviceWriteDate, FDateWrited);
}

bool TvmDeviceWriteDateDlg::Open() {
    if (!OnDlgOpen) {
        Log().Error(QStringLiteral("No date and time dialog to open"));
        return false;
    }
    // one is up already (a second question about the clock came meanwhile): that one waits
    if (FOpen)
        return false;
    FOpen = true;
    bool ok = false;
    // FOpen is reset on both the normal and the exception path, so a throwing dialog does not
    // leave later requests refused.
    try {
        ok = OnDlgOpen();
    } catch (...) {
        FOpen = false;
        throw;
    }
    FOpen = false;
    return ok;
}

void TvmDeviceWriteDateDlg::Closed() {
    // Every close, with OK or with cancel, sends the identity dialog's close event.
    MsgRouter().Notify(ev::enDeviceWriteIDDlgClose);
}
