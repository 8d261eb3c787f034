/*
 * Relays three router events to the non-modal dialog's callbacks: opening it, identity written and
 * clock written. Each registration is stored with its event name in FHandlers, so the destructor
 * removes exactly those handlers, and only while the program is still loaded.
 */
#include "view/session/vm.DeviceWriteInfoDlg.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"

TvmDeviceWriteInfoDlg::TvmDeviceWriteInfoDlg() {
    auto& router = MsgRouter();
    FHandlers = {
        {ev::enDeviceWriteIDDlgOpen,
         router.On(ev::enDeviceWriteIDDlgOpen,
                   [this] {
                       if (OnDlgOpen)
                           OnDlgOpen();
                       else
                           Log().Error(QStringLiteral("No write-identity dialog to open"));
                   })},
        {ev::enDeviceWriteID, router.On(ev::enDeviceWriteID,
                                        [this] {
                                            if (OnIDWrited)
                                                OnIDWrited();
                                        })},
        {ev::enDeviceWriteDate, router.On(ev::enDeviceWriteDate,
                                          [this] {
                                              if (OnDateWrited)
                                                  OnDateWrited();
                                          })},
    };
}

TvmDeviceWriteInfoDlg::~TvmDeviceWriteInfoDlg() {
    if (!TProgram::Loaded())
        return;
    // Because each handler is kept paired with its name, a handler added in the constructor's list
    // is removed here with no further change.
    for (const auto& [name, handler] : FHandlers)
        MsgRouter().RemoveHandler(name, handler);
}

void TvmDeviceWriteInfoDlg::Closed() {
    MsgRouter().Notify(ev::enDeviceWriteIDDlgClose);
}
