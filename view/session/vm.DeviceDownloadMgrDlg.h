#pragma once

#include "core/session/vm.Common.h"
#include "device/mTypes.h"

#include <functional>

// The download manager: follows a download from the meter ("enDeviceDownloadMeasure") and the
// decoding of its records ("enDeviceDataConvert"); the first report of a download opens it. A
// download cut before its end ("enDeviceDownloadCut") ends it as failed.
class TvmDeviceDownloadMgrDlg : public Tvm {
public:
    TvmDeviceDownloadMgrDlg();
    ~TvmDeviceDownloadMgrDlg() override;

    // The last progress report: a total (the count to come) or one more step.
    bool Total() const { return FInfo.Total; }
    qint64 Value() const { return FInfo.Value; }

    // Shows the download manager, creating it when there is none. The widget layer sets it.
    std::function<void()> OnDlgOpen;
    // Set by the open dialog: one more reading came, or one more record was decoded.
    TProc OnDeviceDownloadMeasure;
    TProc OnDeviceDataConvert;
    // Set by the open dialog: the download ended without its end frame, nothing of it was stored.
    TProc OnDownloadCut;

private:
    TProgressInfo FInfo;
    TNotifyProc FMeasure;
    TNotifyProc FConvert;
    TNotifyProc FCut;
};
