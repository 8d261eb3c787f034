/*
 * Bridges the router's download events to the dialog's callbacks. Each measure or convert report
 * is copied into FInfo before its callback fires, so Total and Value always read the latest
 * report. A report that carries a total opens the dialog first.
 */
#include "view/session/vm.DeviceDownloadMgrDlg.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"

TvmDeviceDownloadMgrDlg::TvmDeviceDownloadMgrDlg() {
    FMeasure = MsgRouter().On(ev::enDeviceDownloadMeasure, [this] {
        FInfo = MsgRouter().Value<TProgressInfo>();
        // Only a total report opens the dialog; step reports go straight to the callback.
        if (FInfo.Total) {
            if (OnDlgOpen)
                OnDlgOpen();
            else
                Log().Error(QStringLiteral("No download manager to open"));
        }
        if (OnDeviceDownloadMeasure)
            OnDeviceDownloadMeasure();
    });
    FConvert = MsgRouter().On(ev::enDeviceDataConvert, [this] {
        FInfo = MsgRouter().Value<TProgressInfo>();
        if (OnDeviceDataConvert)
            OnDeviceDataConvert();
    });
    FCut = MsgRouter().On(ev::enDeviceDownloadCut, [this] {
        if (OnDownloadCut)
            OnDownloadCut();
    });
}

TvmDeviceDownloadMgrDlg::~TvmDeviceDownloadMgrDlg() {
    if (!TProgram::Loaded())
        return;
    MsgRouter().RemoveHandler(ev::enDeviceDownloadMeasure, FMeasure);
    MsgRouter().RemoveHandler(ev::enDeviceDataConvert, FConvert);
    MsgRouter().RemoveHandler(ev::enDeviceDownloadCut, FCut);
}
