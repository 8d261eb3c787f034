#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.DeviceWriteDateDlg.h"

#include <QPointer>
#include <memory>

class QTimer;
namespace Ui {
class TvDeviceWriteDateDlg;
}

// Waits, modally, for the meter to take this computer's date and time (the user presses its power
// button), then closes by itself with OK.
class TvDeviceWriteDateDlg : public TvDlg<TvmDeviceWriteDateDlg> {
    Q_OBJECT
public:
    static constexpr int CloseDelayMs = 1500;

    explicit TvDeviceWriteDateDlg(QWidget* parent = nullptr);
    ~TvDeviceWriteDateDlg() override;

    // Lets the view-model open the dialog over the window that holds the host (once, after the
    // program load).
    static void Install(QWidget* host);

protected:
    void changeEvent(QEvent* event) override;

private:
    static bool Open();
    void DateWrited();
    void CloseTimer();

    std::unique_ptr<Ui::TvDeviceWriteDateDlg> ui;
    QTimer* TimerClose = nullptr;
    TvmDeviceWriteDateDlg* FVm = nullptr;

    static QPointer<QWidget> FHost;
};
