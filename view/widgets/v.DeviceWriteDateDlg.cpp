/*
 * Waits modally for the meter to take the date. The view-model's OnDateWrited hook marks the step
 * as done, enables OK, disables Cancel and starts a single-shot timer that presses OK after
 * CloseDelayMs. However the dialog finishes, the view-model's Closed is called. Open parents the
 * dialog to the host's window, or to the active window when the host is gone or hidden.
 */
#include "view/widgets/v.DeviceWriteDateDlg.h"

#include "ui_v.DeviceWriteDateDlg.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

QPointer<QWidget> TvDeviceWriteDateDlg::FHost;

TvDeviceWriteDateDlg::TvDeviceWriteDateDlg(QWidget* parent)
    : TvDlg<TvmDeviceWriteDateDlg>(parent), ui(std::make_unique<Ui::TvDeviceWriteDateDlg>()) {
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(size());
    const qreal ratio = devicePixelRatioF();
    // Each pair binds a TgImgEnable setter to its resource. The pixmap is rendered at 16 logical
    // pixels times the ratio and tagged with that ratio, so it draws at 16x16.
    for (auto [set, name] : {std::pair{&TgImgEnable::SetImgFalse, ":/icons/step-pending.svg"},
                             std::pair{&TgImgEnable::SetImgTrue, ":/icons/entry-valid.svg"}}) {
        QPixmap pixmap = QIcon(QString::fromLatin1(name)).pixmap(QSize(16, 16), ratio);
        pixmap.setDevicePixelRatio(ratio);
        (ui->EnableWriteDate->*set)(pixmap);
    }
    TimerClose = new QTimer(this);
    TimerClose->setObjectName(QStringLiteral("TimerClose"));
    TimerClose->setSingleShot(true);
    TimerClose->setInterval(CloseDelayMs);
    connect(TimerClose, &QTimer::timeout, this, &TvDeviceWriteDateDlg::CloseTimer);
    connect(ui->ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    FVm = &vm();
    // The lambda captures the view-model pointer, and finished fires for accept and reject alike.
    connect(this, &QDialog::finished, this, [vm = FVm] { vm->Closed(); });
    FVm->OnDateWrited = [this] {
        DateWrited();
    };
}

TvDeviceWriteDateDlg::~TvDeviceWriteDateDlg() {
    // The hook is cleared only while the program is loaded and the list still holds this same
    // view-model; a later load's view-model keeps its own hook.
    if (TProgram::Loaded() && VmList().Contains<TvmDeviceWriteDateDlg>() && &vm() == FVm)
        FVm->OnDateWrited = nullptr;
}

void TvDeviceWriteDateDlg::Install(QWidget* host) {
    FHost = host;
    vmOf<TvmDeviceWriteDateDlg>().OnDlgOpen = &TvDeviceWriteDateDlg::Open;
}

bool TvDeviceWriteDateDlg::Open() {
    // FHost is a QPointer, so a destroyed host reads as null here.
    QWidget* window = FHost ? FHost->window() : nullptr;
    if (!window || !window->isVisible())
        window = QApplication::activeWindow();
    return OpenModal<TvDeviceWriteDateDlg>(window);
}

void TvDeviceWriteDateDlg::DateWrited() {
    ui->ButtonOk->setEnabled(true);
    ui->ButtonCancel->setEnabled(false);
    ui->EnableWriteDate->SetValue(true);
    ui->ButtonOk->setFocus();
    // The interval, CloseDelayMs or 1500 ms, was set in the constructor.
    TimerClose->start();
}

void TvDeviceWriteDateDlg::CloseTimer() {
    TimerClose->stop();
    // Clicking only an enabled, visible OK means a dialog already closed by the user is not
    // accepted a second time.
    if (ui->ButtonOk->isEnabled() && ui->ButtonOk->isVisible())
        ui->ButtonOk->click();
}

void TvDeviceWriteDateDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    TvDlg<TvmDeviceWriteDateDlg>::changeEvent(event);
}
