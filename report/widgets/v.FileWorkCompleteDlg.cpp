/*
 * Reports a finished file operation by showing the written file's path. Open and Open Folder call
 * the view-model and then accept the dialog; Close rejects it. Install registers the opener and
 * uses TFileManager::ShowItem as the view-model's way to reveal an item; Uninstall clears both.
 * The path label is elided again whenever its width or language changes.
 */
#include "report/widgets/v.FileWorkCompleteDlg.h"

#include "core/widgets/mvw.FileManager.h"

#include "ui_v.FileWorkCompleteDlg.h"

#include <QDir>
#include <QPointer>

TvFileWorkCompleteDlg::TvFileWorkCompleteDlg(QWidget* parent)
    : TvDlg<TvmFileWorkCompleteDlg>(parent), ui(std::make_unique<Ui::TvFileWorkCompleteDlg>()) {
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->ButtonOpen, &QPushButton::clicked, this, [this] {
        vm().Open();
        accept();
    });
    connect(ui->ButtonOpenFolder, &QPushButton::clicked, this, [this] {
        vm().OpenFolder();
        accept();
    });
    connect(ui->ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    // The tooltip carries the full path, because the label may show it shortened.
    ui->LabelPath->setToolTip(QDir::toNativeSeparators(vm().FileName()));
    setFixedSize(sizeHint().expandedTo(QSize(532, 111)));
    // ShowPath runs again from resizeEvent once the layout gives the label its final width.
    ShowPath();
    // Close gets the focus, so the keyboard starts on the button that does nothing to the file.
    ui->ButtonClose->setFocus();
}

TvFileWorkCompleteDlg::~TvFileWorkCompleteDlg() = default;

void TvFileWorkCompleteDlg::Install(QWidget* host) {
    QPointer<QWidget> window = host;
    TvmFileWorkCompleteDlg& model = vmOf<TvmFileWorkCompleteDlg>();
    model.OnDlgOpen = [window] {
        OpenModal<TvFileWorkCompleteDlg>(window ? window->window() : nullptr);
    };
    model.OnShowItem = &TFileManager::ShowItem;
}

void TvFileWorkCompleteDlg::Uninstall() {
    if (!TProgram::Loaded())
        return;
    vmOf<TvmFileWorkCompleteDlg>().OnDlgOpen = nullptr;
    vmOf<TvmFileWorkCompleteDlg>().OnShowItem = nullptr;
}

// A long path loses its middle, so the folder's start and the file name both stay in view.
void TvFileWorkCompleteDlg::ShowPath() {
    const QString path = QDir::toNativeSeparators(vm().FileName());
    ui->LabelPath->setText(
        ui->LabelPath->fontMetrics().elidedText(path, Qt::ElideMiddle, ui->LabelPath->width()));
}

void TvFileWorkCompleteDlg::resizeEvent(QResizeEvent* event) {
    TvDlg<TvmFileWorkCompleteDlg>::resizeEvent(event);
    ShowPath();
}

void TvFileWorkCompleteDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The path is elided again after the texts are reloaded for the new language.
        ui->retranslateUi(this);
        ShowPath();
    }
    TvDlg<TvmFileWorkCompleteDlg>::changeEvent(event);
}
