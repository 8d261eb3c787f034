#include "view/widgets/v.DeviceDownloadMgrDlg.h"

#include "ui_v.DeviceDownloadMgrDlg.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <limits>

QPointer<QWidget> TvDeviceDownloadMgrDlg::FHost;
QPointer<TvDeviceDownloadMgrDlg> TvDeviceDownloadMgrDlg::FCurrent;

namespace {
// The bar counts in int: a longer count is scaled down to it.
int BarValue(qint64 value) {
    return int(std::min<qint64>(value, std::numeric_limits<int>::max()));
}
} // namespace

TvDeviceDownloadMgrDlg::TvDeviceDownloadMgrDlg(QWidget* parent)
    : TvDlg<TvmDeviceDownloadMgrDlg>(parent), ui(std::make_unique<Ui::TvDeviceDownloadMgrDlg>()) {
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // it only shows how far the download is: whatever the user works in keeps the focus
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(size());
    ui->Image1->setPixmap(
        QIcon(QStringLiteral(":/icons/meter-download.svg")).pixmap(QSize(48, 48), devicePixelRatioF()));
    TimerClose = new QTimer(this);
    TimerClose->setObjectName(QStringLiteral("TimerClose"));
    TimerClose->setSingleShot(true);
    TimerClose->setInterval(CloseDelayMs);
    connect(TimerClose, &QTimer::timeout, this, &QDialog::close);
    connect(ui->ButtonClose, &QPushButton::clicked, this, &QDialog::close);
    FVm = &vm();
    FVm->OnDeviceDownloadMeasure = [this] {
        DownloadStep();
    };
    FVm->OnDeviceDataConvert = [this] {
        ConvertStep();
    };
    FVm->OnDownloadCut = [this] {
        Cut();
    };
}

TvDeviceDownloadMgrDlg::~TvDeviceDownloadMgrDlg() {
    // a view-model of a later program load is not this dialog's to touch
    if (TProgram::Loaded() && VmList().Contains<TvmDeviceDownloadMgrDlg>() && &vm() == FVm) {
        FVm->OnDeviceDownloadMeasure = nullptr;
        FVm->OnDeviceDataConvert = nullptr;
        FVm->OnDownloadCut = nullptr;
    }
}

void TvDeviceDownloadMgrDlg::Install(QWidget* host) {
    FHost = host;
    vmOf<TvmDeviceDownloadMgrDlg>().OnDlgOpen = &TvDeviceDownloadMgrDlg::Open;
}

void TvDeviceDownloadMgrDlg::Open() {
    if (!FCurrent) {
        QWidget* window = FHost ? FHost->window() : nullptr;
        if (!window || !window->isVisible())
            window = QApplication::activeWindow();
        FCurrent = new TvDeviceDownloadMgrDlg(window);
        FCurrent->setAttribute(Qt::WA_DeleteOnClose);
        // a closed dialog is gone for the next download, though it is freed a moment later
        connect(FCurrent, &QDialog::finished, FCurrent, [dialog = FCurrent.data()] {
            if (FCurrent == dialog)
                FCurrent = nullptr;
        });
    }
    FCurrent->Start();
    if (!FCurrent->isVisible()) {
        FCurrent->show();
        FCurrent->raise();
    }
}

void TvDeviceDownloadMgrDlg::Start() {
    TimerClose->stop();
    FPhase = phDownload;
    FMaximum = std::max<qint64>(vm().Value(), 0);
    FPosition = 0;
    ui->ProgressBar->setRange(0, BarValue(FMaximum));
    ui->ProgressBar->setValue(0);
    ui->ButtonClose->setEnabled(true);
    ShowStatus();
}

// The first report announces the count and opened the dialog; each later one is a reading.
void TvDeviceDownloadMgrDlg::DownloadStep() {
    if (vm().Total() || FPhase != phDownload)
        return;
    Advance();
}

void TvDeviceDownloadMgrDlg::ConvertStep() {
    if (vm().Total()) {
        FPhase = phConvert;
        FMaximum = std::max<qint64>(vm().Value(), 0);
        FPosition = 0;
        ui->ProgressBar->setRange(0, BarValue(FMaximum));
        ui->ProgressBar->setValue(0);
        ShowStatus();
        // nothing to take over: there will be no further step
        if (FMaximum > 0)
            return;
    } else if (FPhase == phConvert) {
        Advance();
    }
    if (FPhase != phConvert || FPosition < FMaximum)
        return;
    FPhase = phFinished;
    ShowStatus();
    ui->ButtonClose->setEnabled(false);
    TimerClose->start(CloseDelayMs);
}

void TvDeviceDownloadMgrDlg::Cut() {
    if (FPhase != phDownload)
        return;
    FPhase = phCut;
    ShowStatus();
    TimerClose->start(CutCloseDelayMs);
}

// The records are decoded in one go on this thread: the bar paints itself as it moves (a
// progress bar repaints at once), the event loop is not entered from inside the link.
void TvDeviceDownloadMgrDlg::Advance() {
    ++FPosition;
    ui->ProgressBar->setValue(BarValue(std::min(FPosition, FMaximum)));
}

void TvDeviceDownloadMgrDlg::ShowStatus() {
    switch (FPhase) {
    case phDownload:
        ui->LabelStatus->setText(tr("Downloading data from connected device..."));
        break;
    case phConvert:
        ui->LabelStatus->setText(tr("Download data synchronization to database..."));
        break;
    case phFinished:
        ui->LabelStatus->setText(tr("Synchronization finished."));
        break;
    case phCut:
        ui->LabelStatus->setText(
            tr("Download failed: it ended before the meter had sent everything (cable pulled or meter "
               "switched off). Nothing was stored from this download. Plug the meter in again to download "
               "its readings."));
        break;
    }
    // a failure stands out from the steps of a download that goes well
    ui->LabelStatus->setStyleSheet(FPhase == phCut ? QStringLiteral("color: #a00000; font-weight: bold;")
                                                   : QString());
    if (isVisible())
        ui->LabelStatus->repaint();
}

void TvDeviceDownloadMgrDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        ShowStatus();
    }
    TvDlg<TvmDeviceDownloadMgrDlg>::changeEvent(event);
}
