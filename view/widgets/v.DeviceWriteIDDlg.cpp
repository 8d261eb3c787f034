#include "view/widgets/v.DeviceWriteIDDlg.h"

#include "ui_v.DeviceWriteIDDlg.h"

#include <QApplication>
#include <QIcon>

QPointer<QWidget> TvDeviceWriteIDDlg::FHost;
QPointer<TvDeviceWriteIDDlg> TvDeviceWriteIDDlg::FCurrent;

namespace {
void UseStepPictures(TgImgEnable* image) {
    const qreal ratio = image->devicePixelRatioF();
    const auto picture = [ratio](const char* name) {
        QPixmap pixmap = QIcon(QString::fromLatin1(name)).pixmap(QSize(16, 16), ratio);
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    };
    image->SetImgFalse(picture(":/icons/step-pending.svg"));
    image->SetImgTrue(picture(":/icons/entry-valid.svg"));
}
} // namespace

TvDeviceWriteIDDlg::TvDeviceWriteIDDlg(QWidget* parent)
    : TvDlg<TvmDeviceWriteInfoDlg>(parent), ui(std::make_unique<Ui::TvDeviceWriteIDDlg>()) {
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFixedSize(size());
    UseStepPictures(ui->EnableWriteDeviceID);
    UseStepPictures(ui->EnableWriteDateTime);
    connect(ui->ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    FVm = &vm();
    // Ok, Cancel, Esc or the window's close button: the session starts over in every case
    connect(this, &QDialog::finished, this, [vm = FVm] { vm->Closed(); });
    FVm->OnIDWrited = [this] {
        IDWrited();
    };
    FVm->OnDateWrited = [this] {
        DateWrited();
    };
}

TvDeviceWriteIDDlg::~TvDeviceWriteIDDlg() {
    if (TProgram::Loaded() && VmList().Contains<TvmDeviceWriteInfoDlg>() && &vm() == FVm) {
        FVm->OnIDWrited = nullptr;
        FVm->OnDateWrited = nullptr;
    }
}

void TvDeviceWriteIDDlg::Install(QWidget* host) {
    FHost = host;
    vmOf<TvmDeviceWriteInfoDlg>().OnDlgOpen = &TvDeviceWriteIDDlg::Open;
}

// A meter read again before the identity went in (a failed write) finds the dialog still up: the
// same one is brought forward, rather than a second one on top of it.
void TvDeviceWriteIDDlg::Open() {
    if (!FCurrent) {
        QWidget* window = FHost ? FHost->window() : nullptr;
        if (!window || !window->isVisible())
            window = QApplication::activeWindow();
        FCurrent = new TvDeviceWriteIDDlg(window);
        FCurrent->setAttribute(Qt::WA_DeleteOnClose);
        // a closed dialog is gone for the next download, though it is freed a moment later
        connect(FCurrent, &QDialog::finished, FCurrent, [dialog = FCurrent.data()] {
            if (FCurrent == dialog)
                FCurrent = nullptr;
        });
    }
    if (!FCurrent->isVisible()) {
        FCurrent->show();
        FCurrent->raise();
    }
}

void TvDeviceWriteIDDlg::IDWrited() {
    ui->EnableWriteDeviceID->SetValue(true);
    ui->LabelWritedDateTime->setEnabled(true);
    ui->ButtonOk->setEnabled(true);
    ui->ButtonCancel->setEnabled(false);
    ui->ButtonOk->setFocus();
}

void TvDeviceWriteIDDlg::DateWrited() {
    ui->EnableWriteDateTime->SetValue(true);
    ui->ButtonCancel->setEnabled(false);
}

void TvDeviceWriteIDDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    TvDlg<TvmDeviceWriteInfoDlg>::changeEvent(event);
}
