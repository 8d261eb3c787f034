/*
 * Lets the user pick a destination (file or e-mail), a period (graph, complete or custom) and a
 * format (spreadsheet or CSV), then runs the export in the view-model. The constructor limits the
 * date pickers to the complete period. It connects the controls and then sets the radios and path
 * from the model, which fires their handlers. UpdateOkState is the central step: for a custom
 * period it puts the dates in order, sends the range to the model and rewrites that radio's
 * caption with the new count, and it enables OK. OkClick exports under a wait cursor and accepts
 * only on success. The FUpdating flag stops dates set by the code from running the handlers again.
 */
#include "report/widgets/v.Glucose.ExportDlg.h"

#include "core/base/mProgram.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "i18n/svc.i18n.h"
#include "report/session/mMailHandOff.h"

#include "ui_v.Glucose.ExportDlg.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>

TvGlucoseExportDlg::TvGlucoseExportDlg(QWidget* parent)
    : TvDlg<TvmGlucoseExportDlg>(parent), ui(std::make_unique<Ui::TvGlucoseExportDlg>()) {
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    TvmGlucoseExportDlg& model = vm();
    // counting a long custom range keeps the window painted
    model.OnCustomCnt = [](bool total, int index) {
        if (total || index % 1024 == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // The e-mail choice stays disabled unless the model reports that the mail client exists.
    ui->RadioSendEmail->setEnabled(model.OutlookExists());
    // This must run before CaptionPeriods: it saves the radios' plain captions before they are
    // replaced by captions that carry counts and dates.
    Retranslate();

    const QString pattern = model.DateFmt();
    const TPeriod complete = model.CompletePeriod();
    // Without the guard, setting each date would emit dateChanged into DateChange and switch the
    // period to custom.
    FUpdating = true;
    for (QDateEdit* picker : {ui->DatePickerBegin, ui->DatePickerEnd}) {
        // With an empty pattern, the pickers keep their default display format.
        if (!pattern.isEmpty())
            picker->setDisplayFormat(Ti18n::QtPattern(pattern));
        // Both pickers accept only dates inside the complete period.
        picker->setDateRange(complete.Min.date(), complete.Max.date());
    }
    ui->DatePickerBegin->setDate(complete.Min.date());
    ui->DatePickerEnd->setDate(complete.Max.date());
    FUpdating = false;

    // Both destination radios emit toggled on a change, so DestinationClick runs for the one
    // turning off and for the one turning on. Its result depends only on RadioSaveToFile's state.
    connect(ui->RadioSaveToFile, &QRadioButton::toggled, this, &TvGlucoseExportDlg::DestinationClick);
    connect(ui->RadioSendEmail, &QRadioButton::toggled, this, &TvGlucoseExportDlg::DestinationClick);
    for (QRadioButton* radio : {ui->RadioGraphPeriod, ui->RadioCompletePeriod, ui->RadioCustomPeriod})
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                UpdateOkState();
        });
    connect(ui->RadioExcel, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FormatClick(ofExcel);
    });
    connect(ui->RadioCsv, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FormatClick(ofCsv);
    });
    connect(ui->DatePickerBegin, &QDateEdit::dateChanged, this, &TvGlucoseExportDlg::DateChange);
    connect(ui->DatePickerEnd, &QDateEdit::dateChanged, this, &TvGlucoseExportDlg::DateChange);
    connect(ui->EditOutput, &QLineEdit::textChanged, this, &TvGlucoseExportDlg::UpdateOkState);
    connect(ui->ButtonBrowse, &QPushButton::clicked, this, &TvGlucoseExportDlg::BrowseClick);
    connect(ui->ButtonOk, &QPushButton::clicked, this, &TvGlucoseExportDlg::OkClick);
    connect(ui->ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    CaptionPeriods();
    // Checking the saved format fires FormatClick while the path is still empty, so only
    // FFilterIndex is set. Checking the period runs UpdateOkState; for a custom period, that sends
    // the pickers' complete range to the model.
    FormatRadio(model.OutputFmt())->setChecked(true);
    PeriodRadio(model.ExportKind())->setChecked(true);
    // Setting the text fires textChanged, which also runs UpdateOkState.
    ui->EditOutput->setText(model.ExportFileName());
    UpdateOkState();
    // the longest caption decides; never smaller than the form
    setFixedSize(sizeHint().expandedTo(QSize(612, 404)));
}

TvGlucoseExportDlg::~TvGlucoseExportDlg() {
    // The model's progress callback is removed only while the program is still loaded.
    if (TProgram::Loaded())
        vm().OnCustomCnt = nullptr;
}

void TvGlucoseExportDlg::Install(QWidget* host) {
    QPointer<QWidget> window = host;
    vmOf<TvmGlucoseExportDlg>().OnShowModal = [window] {
        return OpenModal<TvGlucoseExportDlg>(window ? window->window() : nullptr);
    };
}

void TvGlucoseExportDlg::Uninstall() {
    if (TProgram::Loaded())
        vmOf<TvmGlucoseExportDlg>().OnShowModal = nullptr;
}

void TvGlucoseExportDlg::Retranslate() {
    // CaptionPeriod looks these up by int(APeriod); value() gives an empty string for an index
    // that is out of range.
    DataSelectionBtnCaptions = {ui->RadioGraphPeriod->text(), ui->RadioCompletePeriod->text(),
                                ui->RadioCustomPeriod->text()};
}

QRadioButton* TvGlucoseExportDlg::PeriodRadio(TExportPeriod APeriod) const {
    switch (APeriod) {
    case epGraph:
        return ui->RadioGraphPeriod;
    case epCustom:
        return ui->RadioCustomPeriod;
    case epComplete:
        break;
    }
    // epComplete, and any value not listed above, selects the complete-period radio.
    return ui->RadioCompletePeriod;
}

QRadioButton* TvGlucoseExportDlg::FormatRadio(TOutputFmt AFmt) const {
    // Every format other than ofCsv maps to the spreadsheet radio.
    return AFmt == ofCsv ? ui->RadioCsv : ui->RadioExcel;
}

TOutputFmt TvGlucoseExportDlg::CheckedFormat() const {
    return ui->RadioCsv->isChecked() ? ofCsv : ofExcel;
}

QString TvGlucoseExportDlg::DateText(const QDateTime& AValue) const {
    const QString pattern = vm().DateFmt();
    // Without a pattern from the model, the current locale's short date-time format is used.
    if (pattern.isEmpty())
        return QLocale().toString(AValue, QLocale::ShortFormat);
    return AValue.toString(Ti18n::QtPattern(pattern));
}

void TvGlucoseExportDlg::CaptionPeriod(TExportPeriod APeriod, int ACount, const TPeriod& APeriodValue) {
    // With caption "Complete", count 120 and the two ends of the period, the radio reads "Complete
    // (120, begin ~ end)". Each end is formatted by DateText.
    PeriodRadio(APeriod)->setText(QStringLiteral("%1 (%2, %3 ~ %4)")
                                      .arg(DataSelectionBtnCaptions.value(int(APeriod)))
                                      .arg(ACount)
                                      .arg(DateText(APeriodValue.Min), DateText(APeriodValue.Max)));
}

void TvGlucoseExportDlg::CaptionPeriods() {
    const TvmGlucoseExportDlg& model = vm();
    CaptionPeriod(epGraph, model.GraphCnt(), model.GraphPeriod());
    CaptionPeriod(epComplete, model.CompleteCnt(), model.CompletePeriod());
    CaptionPeriod(epCustom, model.CustomCnt(), model.CustomPeriod());
}

void TvGlucoseExportDlg::UpdateOkState() {
    if (FUpdating)
        return;
    // The swap runs under FUpdating so the two setDate calls do not send dateChanged back into
    // DateChange.
    if (ui->RadioCustomPeriod->isChecked()) {
        if (ui->DatePickerBegin->date() > ui->DatePickerEnd->date()) {
            const QDate begin = ui->DatePickerBegin->date();
            FUpdating = true;
            ui->DatePickerBegin->setDate(ui->DatePickerEnd->date());
            ui->DatePickerEnd->setDate(begin);
            FUpdating = false;
        }
        // Both ends are sent at midnight of their day, and the new count and range are then read
        // back from the model for the caption.
        vm().SetCustomPeriod({QDateTime(ui->DatePickerBegin->date(), QTime(0, 0)),
                              QDateTime(ui->DatePickerEnd->date(), QTime(0, 0))});
        CaptionPeriod(epCustom, vm().CustomCnt(), vm().CustomPeriod());
    }
    // These checks keep OK disabled while no period radio or no format radio is checked.
    const bool period = ui->RadioGraphPeriod->isChecked() || ui->RadioCompletePeriod->isChecked() ||
                        ui->RadioCustomPeriod->isChecked();
    const bool format = ui->RadioExcel->isChecked() || ui->RadioCsv->isChecked();
    // the path counts even when the file goes by e-mail
    ui->ButtonOk->setEnabled(!ui->EditOutput->text().isEmpty() && period && format);
}

void TvGlucoseExportDlg::DestinationClick() {
    const bool file = ui->RadioSaveToFile->isChecked();
    // For e-mail, the path is greyed out but still kept, because the OK check reads it.
    ui->EditOutput->setEnabled(file);
    ui->ButtonBrowse->setEnabled(file);
}

void TvGlucoseExportDlg::FormatClick(TOutputFmt AFmt) {
    // FFilterIndex picks the preselected filter in BrowseClick, whose list holds the spreadsheet
    // filter first and the CSV filter second.
    FFilterIndex = int(AFmt);
    const QString path = ui->EditOutput->text();
    const QFileInfo info(path);
    // Only a path that has a suffix is changed. For "data.xls", the suffix "xls" is 3 characters,
    // so left(8 − 3 − 1) = "data" is the base given to FileName with the new format. A path with
    // no suffix stays as typed.
    if (!info.suffix().isEmpty()) {
        const QString base = path.left(path.size() - info.suffix().size() - 1);
        ui->EditOutput->setText(TOutputFmtHelper::FileName(base, AFmt));
    }
    UpdateOkState();
}

void TvGlucoseExportDlg::BrowseClick() {
    const QFileInfo current(ui->EditOutput->text());
    const QStringList filters{tr("Excel File Format(*.xls)"), tr("CSV File Format(*.csv)")};
    QDir().mkpath(current.absolutePath()); // the documents folder may not exist yet
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // value() gives an empty filter name if FFilterIndex is out of range.
    dialog.selectNameFilter(filters.value(FFilterIndex));
    dialog.setDirectory(current.absolutePath());
    // Only the name without its extension is proposed, so the chosen filter's extension can apply.
    dialog.selectFile(current.completeBaseName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().constFirst();
    // A name typed without an extension gets the extension of the checked format radio, whichever
    // filter was shown.
    if (QFileInfo(path).suffix().isEmpty())
        path += TOutputFmtHelper::Extension(CheckedFormat());
    ui->EditOutput->setText(path);
    UpdateOkState();
}

void TvGlucoseExportDlg::DateChange() {
    if (FUpdating)
        return;
    if (!ui->RadioCustomPeriod->isChecked())
        ui->RadioCustomPeriod->setChecked(true); // updates through its toggle
    else
        UpdateOkState();
}

// A failed write keeps the dialog open with what the user chose, so another folder can be tried;
// nothing stands under the chosen name then.
void TvGlucoseExportDlg::OkClick() {
    // The whole dialog stays disabled while the export runs, so nothing can be changed or clicked
    // twice.
    setEnabled(false);
    // If neither the graph radio nor the custom radio is checked, the period is the complete one.
    const TExportPeriod period = ui->RadioGraphPeriod->isChecked()    ? epGraph
                                 : ui->RadioCustomPeriod->isChecked() ? epCustom
                                                                      : epComplete;
    const TExportKind kind = ui->RadioSendEmail->isChecked() ? ekEmail : ekFile;
    // The model is given the path only when the file is saved to disk.
    if (kind == ekFile)
        vm().SetFileName(ui->EditOutput->text());
    QString error;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        vm().Export(kind, period, CheckedFormat());
    } catch (const EDmsError& e) {
        error = e.Message();
    }
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    if (error.isEmpty()) {
        accept();
        return;
    }
    const QString advice = kind == ekFile
                               ? tr("Nothing was saved. Choose another folder or check that the "
                                    "disk or memory stick is present and has room, then try again.")
                               : tr("The e-mail was not prepared.");
    TMessageDlg::Show(this, QMessageBox::Critical, windowTitle(), error + QStringLiteral("\n\n") + advice,
                      QMessageBox::Ok, QMessageBox::Ok);
}

void TvGlucoseExportDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The order matters: retranslateUi restores the form's plain captions, Retranslate saves
        // them again, and CaptionPeriods adds the counts and dates back.
        ui->retranslateUi(this);
        Retranslate();
        CaptionPeriods();
    }
    TvDlg<TvmGlucoseExportDlg>::changeEvent(event);
}
