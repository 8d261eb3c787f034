#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.DeviceWriteInfoDlg.h"

#include <QPointer>
#include <memory>

namespace Ui {
class TvDeviceWriteIDDlg;
}

// Shown after a meter without identity was read: asks for the power button so the meter can
// take its identity, then offers to set its clock the same way. Not modal, above the main window;
// freed when it closes.
class TvDeviceWriteIDDlg : public TvDlg<TvmDeviceWriteInfoDlg> {
    Q_OBJECT
public:
    explicit TvDeviceWriteIDDlg(QWidget* parent = nullptr);
    ~TvDeviceWriteIDDlg() override;

    // Lets the view-model open the dialog over the window that holds the host (once, after the
    // program load).
    static void Install(QWidget* host);
    // The open dialog, if any.
    static TvDeviceWriteIDDlg* Current() { return FCurrent; }

protected:
    void changeEvent(QEvent* event) override;

private:
    static void Open();
    void IDWrited();
    void DateWrited();

    std::unique_ptr<Ui::TvDeviceWriteIDDlg> ui;
    TvmDeviceWriteInfoDlg* FVm = nullptr;

    static QPointer<QWidget> FHost;
    static QPointer<TvDeviceWriteIDDlg> FCurrent;
};
