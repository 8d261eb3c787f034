#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.DeviceDownloadMgrDlg.h"

#include <QPointer>
#include <memory>

class QTimer;
namespace Ui {
class TvDeviceDownloadMgrDlg;
}

// Progress of a download from the meter and of its way into the database; closes by itself
// shortly after the last record was taken over. A download cut before its end is told as failed
// (nothing stored, plug the meter in again) and closes by itself too, after time to read it. Not
// modal, above the main window.
class TvDeviceDownloadMgrDlg : public TvDlg<TvmDeviceDownloadMgrDlg> {
    Q_OBJECT
public:
    static constexpr int CloseDelayMs = 1500;
    // A failure is read before it goes; Close ends it sooner.
    static constexpr int CutCloseDelayMs = 10000;

    explicit TvDeviceDownloadMgrDlg(QWidget* parent = nullptr);
    ~TvDeviceDownloadMgrDlg() override;

    // Lets the view-model open the dialog over the window that holds the host (once, after the
    // program load).
    static void Install(QWidget* host);
    // The dialog of the download under way, if one is open.
    static TvDeviceDownloadMgrDlg* Current() { return FCurrent; }

protected:
    void changeEvent(QEvent* event) override;

private:
    enum TPhase { phDownload, phConvert, phFinished, phCut };

    static void Open();
    // A new download: the count announced, nothing received yet.
    void Start();
    void DownloadStep();
    void ConvertStep();
    void Cut();
    void Advance();
    void ShowStatus();

    std::unique_ptr<Ui::TvDeviceDownloadMgrDlg> ui;
    QTimer* TimerClose = nullptr;
    TvmDeviceDownloadMgrDlg* FVm = nullptr;
    TPhase FPhase = phDownload;
    qint64 FPosition = 0;
    qint64 FMaximum = 0;

    static QPointer<QWidget> FHost;
    static QPointer<TvDeviceDownloadMgrDlg> FCurrent;
};
