/*
 * Builds the report dialog, which previews, prints and exports the glucose report, and the small
 * dialogs it uses. A TReportPage made from the dialog's view-model prepares the pages. The preview
 * repaints them through its paintRequested signal, and printing, PDF export and JPEG export all
 * draw from that same page. Printer choices are stored per printer name as a map:
 * TPrinterDlg::Settings reads the map from a QPrinter and Apply writes it back. UsePrinter applies
 * a printer's stored map once, when that printer becomes current. After a successful print or
 * export, Reset clears the note, rebuilds the printer menu and prepares the page again; Install
 * and Uninstall attach and detach the model's callbacks that open this dialog.
 */
#include "report/widgets/v.Glucose.ReportDlg.h"

#include "core/base/mException.h"
#include "core/base/mProgram.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "report/session/m.ReportPage.h"

#include "ui_v.Glucose.ReportDlg.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Proposed file names for exports; UniqueFileName and EmailFileName build the real path from them.
const QString PdfName = QStringLiteral("Veltra DMS.pdf");
const QString JpgName = QStringLiteral("Veltra DMS.jpg");

// Strips the mnemonic marks from a menu item's text so that it can be shown as a button caption.
QString WithoutAmpersands(QString text) {
    return text.remove(QLatin1Char('&'));
}

// The spooler's job options of a printer that prints through CUPS, as name and value in turn (pages
// per sheet, banners, the driver's options such as the paper tray): what the print dialog's
// properties set beside the printer object's own settings. The CUPS print engine's key for them.
const auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// A kept number back as the setting it stands for; outside first..last it is left out.
template <class T> std::optional<T> Kept(const QVariantMap& settings, const char* name, int first, int last) {
    // A missing key, a value that is not a number, or a number outside the range all give nullopt,
    // so the printer keeps its current setting. For example, a stored Copies of 0 against the
    // range 1..99 is skipped.
    bool ok = false;
    const int value = settings.value(QLatin1String(name)).toInt(&ok);
    if (!ok || value < first || value > last)
        return std::nullopt;
    return T(value);
}

} // namespace

// ---------------------------------------------------------------- printer properties

bool TPrinterDlg::DocumentPropertiesOpen(QPrinter& printer, const QString& printerName, QWidget* parent) {
    // The name is set only when it differs, which leaves a printer that is already selected as it
    // stands.
    if (printer.printerName() != printerName)
        printer.setPrinterName(printerName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("TvGlucosePrintDlg", "Printer Properties"));
    // Every range, selection and file option is switched off, so the print dialog serves only to
    // edit the printer's properties.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

QVariantMap TPrinterDlg::Settings(QPrinter& printer) {
    // Each enum is stored as an int, so that Apply can range-check it with Kept when it is read
    // back.
    QVariantMap settings{{QStringLiteral("Duplex"), int(printer.duplex())},
                         {QStringLiteral("ColorMode"), int(printer.colorMode())},
                         {QStringLiteral("Copies"), printer.copyCount()},
                         {QStringLiteral("Collate"), int(printer.collateCopies())},
                         {QStringLiteral("PageOrder"), int(printer.pageOrder())}};
    const QStringList cups = printer.printEngine()->property(CupsOptions).toStringList();
    // Only a non-empty list with an even count is kept, because the entries are name and value
    // pairs.
    if (!cups.isEmpty() && cups.size() % 2 == 0)
        settings.insert(QStringLiteral("CupsOptions"), cups);
    return settings;
}

void TPrinterDlg::Apply(QPrinter& printer, const QVariantMap& settings) {
    // Each setting is applied only if Kept finds it stored and within the enum's range. Copies
    // must be 1..99, and Collate must be 0 or 1, where 1 means collate.
    if (const auto duplex =
            Kept<QPrinter::DuplexMode>(settings, "Duplex", QPrinter::DuplexNone, QPrinter::DuplexShortSide))
        printer.setDuplex(*duplex);
    if (const auto color =
            Kept<QPrinter::ColorMode>(settings, "ColorMode", QPrinter::GrayScale, QPrinter::Color))
        printer.setColorMode(*color);
    if (const auto copies = Kept<int>(settings, "Copies", 1, 99))
        printer.setCopyCount(*copies);
    if (const auto collate = Kept<int>(settings, "Collate", 0, 1))
        printer.setCollateCopies(*collate == 1);
    if (const auto order = Kept<QPrinter::PageOrder>(settings, "PageOrder", QPrinter::FirstPageFirst,
                                                     QPrinter::LastPageFirst))
        printer.setPageOrder(*order);
    const QStringList cups = settings.value(QStringLiteral("CupsOptions")).toStringList();
    // The same pair rule as in Settings holds here, so an odd or empty list never reaches the
    // print engine.
    if (!cups.isEmpty() && cups.size() % 2 == 0)
        printer.printEngine()->setProperty(CupsOptions, cups);
}

// ---------------------------------------------------------------- note

TvGlucoseReportNoteDlg::TvGlucoseReportNoteDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TvGlucoseReportNoteDlg"));
    setWindowTitle(tr("<Note>"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    MemoRemark = new QPlainTextEdit(this);
    MemoRemark->setObjectName(QStringLiteral("MemoRemark"));
    // The note is typed in a 15-pixel font.
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(15);
    MemoRemark->setFont(font);
    MemoRemark->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(MemoRemark, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    // Neither button is the default, so Enter inside the memo makes a new line instead of closing
    // the dialog.
    ok->setDefault(false);
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(658, 167);
}

bool TvGlucoseReportNoteDlg::Open(QString& text, QWidget* parent) {
    TvGlucoseReportNoteDlg dialog(parent);
    // The text is edited in place: it is overwritten only when the dialog is accepted, and a
    // cancel returns false with the text unchanged.
    dialog.MemoRemark->setPlainText(text);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.MemoRemark->toPlainText();
    return true;
}

// ---------------------------------------------------------------- report dialog

TvGlucosePrintDlg::TvGlucosePrintDlg(QWidget* parent)
    : TvDlg<TvmGlucoseReportDlg>(parent), FPage(std::make_unique<TReportPage>(vm())),
      ui(std::make_unique<Ui::TvGlucosePrintDlg>()) {
    // Tahoma at 13 pixels, which a form can give in points only; the form's style sheets name it again
    // for the headings and links, since a style-sheet widget keeps the font it was made with
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(13);
    setFont(tahoma);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // The form has to exist before every step below, since each of them works on ui widgets.
    ui->setupUi(this);
    FitNumberLabels();
    // The preview is built before ConnectOptions connects to its paintRequested signal and before
    // ShowOptions reads its zoom factor.
    BuildPreview();
    // The export items are filled in here, before ShowOptions, because ExportKindChoose indexes
    // FExportItems.
    BuildMenus();
    ConnectButtons();
    ConnectOptions();
    ShowOptions();
    // Reset comes last: it builds the printer menu, picks page-width zoom and prepares the page
    // with the insight setting that ShowOptions has already given FPage.
    Reset();
}

TvGlucosePrintDlg::~TvGlucosePrintDlg() = default;

void TvGlucosePrintDlg::FitNumberLabels() {
    // wide enough for the widest number they show, so the sliders beside them keep their length
    ui->LabelJpegQuality->setMinimumWidth(
        ui->LabelJpegQuality->fontMetrics().horizontalAdvance(QStringLiteral("100")));
    ui->LabelPageZoom->setMinimumWidth(
        ui->LabelPageZoom->fontMetrics().horizontalAdvance(QStringLiteral("x 0.00")));
}

void TvGlucosePrintDlg::BuildPreview() {
    Preview = new QPrintPreviewWidget(&FPreviewPrinter, this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    Preview->setAccessibleName(tr("Report preview"));
    // the preview's page view takes the clicks
    if (auto* view = Preview->findChild<QGraphicsView*>())
        view->viewport()->installEventFilter(this);
    // The preview is added to the form's layout after its viewport filter is installed, so
    // eventFilter sees clicks on the page from the start.
    ui->LayoutPreview->addWidget(Preview);
}

void TvGlucosePrintDlg::BuildMenus() {
    PopupMenuPrinter = new QMenu(this);
    PopupMenuPrinter->setObjectName(QStringLiteral("PopupMenuPrinter"));
    FPrinterGroup = new QActionGroup(this);
    FPrinterGroup->setExclusive(true);
    PopupMenuExportKind = new QMenu(this);
    PopupMenuExportKind->setObjectName(QStringLiteral("PopupMenuExportKind"));
    auto* exportGroup = new QActionGroup(this);
    FExportItems = {ui->MenuItemSaveAsPDF, ui->MenuItemSaveAsJPG, ui->MenuItemSendToEmailPDF,
                    ui->MenuItemSendToEmailJPG};
    // The loop position is the export kind: it is stored as the item's data and passed to
    // ExportKindChoose, so FExportItems must keep the order of the ek constants.
    for (int kind = 0; kind < int(FExportItems.size()); ++kind) {
        QAction* item = FExportItems[size_t(kind)];
        // A separator goes before the first e-mail kind, which splits the save items from the send
        // items.
        if (kind == TvmGlucoseReportDlg::ekSendEmailPDF)
            PopupMenuExportKind->addSeparator();
        PopupMenuExportKind->addAction(item);
        item->setData(kind);
        exportGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, kind] { ExportKindChoose(kind); });
    }
}

void TvGlucosePrintDlg::ConnectButtons() {
    const auto popupBelow = [](QMenu* menu, QWidget* button) {
        // The menu pops up at the button's lower-left corner, one pixel up, so it lines up just
        // under the button.
        menu->popup(button->mapToGlobal(QPoint(0, button->height() - 1)));
    };
    connect(ui->ButtonPrintPopup, &QToolButton::clicked, this,
            [this, popupBelow] { popupBelow(PopupMenuPrinter, ui->ButtonPrint); });
    connect(ui->ButtonExportPopup, &QToolButton::clicked, this,
            [this, popupBelow] { popupBelow(PopupMenuExportKind, ui->ButtonExport); });
    connect(ui->ButtonPrint, &QPushButton::clicked, this, &TvGlucosePrintDlg::PrintClick);
    connect(ui->ButtonExport, &QPushButton::clicked, this, &TvGlucosePrintDlg::ExportClick);
    connect(ui->Button2, &QPushButton::clicked, this, &TvGlucosePrintDlg::EditNote);
    connect(ui->LabelHeadFootSetting, &QPushButton::clicked, this, &TvGlucosePrintDlg::HeadFootSettingClick);
    connect(ui->LabelPrinterProperties, &QPushButton::clicked, this,
            &TvGlucosePrintDlg::PrinterPropertiesClick);
    connect(ui->ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    // printing and saving from the keyboard; the buttons' texts change, so the keys are not theirs
    for (auto [keys, button] : {std::pair{QKeySequence(QKeySequence::Print), ui->ButtonPrint},
                                std::pair{QKeySequence(QKeySequence::Save), ui->ButtonExport}}) {
        auto* key = new QShortcut(keys, this);
        connect(key, &QShortcut::activated, button, [button] {
            // A disabled button ignores its key, so Ctrl+P pressed during a running print or
            // export does nothing.
            if (button->isEnabled())
                button->animateClick();
        });
    }
}

void TvGlucosePrintDlg::ConnectOptions() {
    connect(ui->CheckBoxInsightPage, &QCheckBox::toggled, this, [this](bool on) {
        // The choice is kept in two places, the model's static setting for later dialogs and the
        // page in use, and then the page is prepared again.
        TvmGlucoseReportDlg::SetInsightPage(on);
        FPage->SetInsightPage(on);
        PreparePage();
    });
    connect(ui->TrackBarJpegQuality, &QSlider::valueChanged, this, [this](int value) {
        ui->LabelJpegQuality->setText(QString::number(value));
        vm().SetExportJpegQuality(value);
    });
    for (QRadioButton* radio : {ui->RadioButtonZoom, ui->RadioButtonPageWidth, ui->RadioButtonWholePage})
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool on) {
            // Only the radio that turns on acts, because the ones being unchecked also emit
            // toggled with false.
            if (on)
                ZoomChoose(radio);
        });
    // Moving the zoom slider switches to custom zoom. If that radio is already on, the zoom is
    // applied directly, since checking it again would emit nothing.
    connect(ui->TrackBar, &QSlider::valueChanged, this, [this] {
        if (ui->RadioButtonZoom->isChecked())
            ZoomChoose(ui->RadioButtonZoom);
        else
            ui->RadioButtonZoom->setChecked(true); // zooms through its toggle
    });
    // the pages, painted afresh at every request: nothing prepared earlier piles up
    connect(Preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        // A page that is not yet prepared paints nothing, which leaves a blank preview rather than
        // a fault.
        if (FPage->Prepared())
            FPage->Print(*printer);
    });
}

void TvGlucosePrintDlg::ShowOptions() {
    TvmGlucoseReportDlg& model = vm();
    ShowZoom(Preview->zoomFactor());
    // The two e-mail kinds are enabled only when the model's OutlookExists returns true.
    for (int kind : {TvmGlucoseReportDlg::ekSendEmailPDF, TvmGlucoseReportDlg::ekSendEmailJPG})
        FExportItems[size_t(kind)]->setEnabled(model.OutlookExists());
    // a PDF always carries its fonts (Qt's PDF writer embeds the glyphs it uses, and a Korean or
    // Chinese report would not show on a computer without the font otherwise): shown as always on
    ui->CheckBoxPDFEmbeddeFont->setChecked(true);
    ui->CheckBoxPDFEmbeddeFont->setEnabled(false);
    ui->CheckBoxPDFEmbeddeFont->setToolTip(tr("The fonts are always embedded in the PDF file."));
    ShowKeptCopies();
    {
        const bool insight = TvmGlucoseReportDlg::InsightPage();
        // Signals are blocked so that setting the box does not run its toggled handler, which
        // would store the value again and prepare the page; Reset prepares it later.
        const QSignalBlocker quiet(ui->CheckBoxInsightPage);
        ui->CheckBoxInsightPage->setChecked(insight);
        FPage->SetInsightPage(insight);
    }
    // ExportKindChoose writes the kind back to the model and sets the panel, the check marks and
    // the export button text from it.
    ExportKindChoose(model.ExportKind());
    ui->TrackBarJpegQuality->setValue(model.ExportJpegQuality());
    // The label is set directly, because setValue emits valueChanged only when the value changes;
    // a slider that already holds the stored quality would leave the label empty.
    ui->LabelJpegQuality->setText(QString::number(ui->TrackBarJpegQuality->value()));
}

void TvGlucosePrintDlg::Install(QWidget* host) {
    // The QPointer turns null if the host is destroyed, so the callbacks then fall back to a
    // dialog with no parent.
    QPointer<QWidget> window = host;
    TvmGlucoseReportDlg& model = vmOf<TvmGlucoseReportDlg>();
    model.OnShowModal = [window] {
        QWidget* parent = window ? window->window() : nullptr;
        // Each request builds a fresh modal dialog on the stack, which is destroyed when exec
        // returns.
        TvGlucosePrintDlg dialog(parent);
        // The dialog takes the parent window's size less 20 pixels each way, or 904 by 800 pixels
        // when there is no parent.
        if (parent)
            dialog.resize(parent->size() - QSize(20, 20));
        else
            dialog.resize(904, 800);
        dialog.exec();
    };
    model.OnOpenFailed = [window](const QString& reason) {
        TMessageDlg::Show(window ? window->window() : nullptr, QMessageBox::Critical,
                          QCoreApplication::translate("TvGlucosePrintDlg", "Print"), reason, QMessageBox::Ok,
                          QMessageBox::Ok);
    };
    model.OnPrinterNames = [] {
        return QPrinterInfo::availablePrinterNames();
    };
    model.OnDefaultPrinter = [] {
        return QPrinterInfo::defaultPrinterName();
    };
}

void TvGlucosePrintDlg::Uninstall() {
    // When TProgram::Loaded is false the model is left untouched and the callbacks stay set.
    if (!TProgram::Loaded())
        return;
    TvmGlucoseReportDlg& model = vmOf<TvmGlucoseReportDlg>();
    model.OnShowModal = nullptr;
    model.OnOpenFailed = nullptr;
    model.OnPrinterNames = nullptr;
    model.OnDefaultPrinter = nullptr;
}

void TvGlucosePrintDlg::Reset() {
    // With the cached note cleared, the next edit starts again from the page's own remark; see
    // AskNote.
    FRemark.clear();
    RebuildPrinterMenu();
    // setChecked(true) on a radio that is already checked emits nothing, so in that case the
    // page-width zoom is applied directly.
    if (ui->RadioButtonPageWidth->isChecked())
        ZoomChoose(ui->RadioButtonPageWidth);
    else
        ui->RadioButtonPageWidth->setChecked(true);
    PreparePage();
}

void TvGlucosePrintDlg::RebuildPrinterMenu() {
    // The vector owns the actions, and deleting a QAction removes it from the menu and the action
    // group, so no old printer entries remain.
    FPrinterItems.clear(); // removing an item frees it
    TvmGlucoseReportDlg& model = vm();
    const int current = model.PrinterIdxLastUsed();
    for (int index = 0; index < model.PrinterCnt(); ++index) {
        auto item = std::make_unique<QAction>(model.GetPrinters(index), this);
        item->setObjectName(QStringLiteral("MenuItemPrinter%1").arg(index));
        item->setData(index);
        item->setCheckable(true);
        // The check mark goes on the printer at the model's last-used index.
        item->setChecked(index == current);
        FPrinterGroup->addAction(item.get());
        PopupMenuPrinter->addAction(item.get());
        QAction* raw = item.get();
        connect(raw, &QAction::triggered, this, [this, raw] {
            // The item is kept checked even if the click would toggle it off, and the printer's
            // stored copy count is then shown.
            raw->setChecked(true);
            vm().SetPrinterLastUsed(raw->text());
            ShowKeptCopies();
        });
        FPrinterItems.push_back(std::move(item));
    }
}

void TvGlucosePrintDlg::PreparePage() {
    // The wait cursor covers only Prepare. updatePreview then emits paintRequested, which draws
    // the prepared pages through FPage->Print.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FPage->Prepare();
    QApplication::restoreOverrideCursor();
    Preview->updatePreview();
}

void TvGlucosePrintDlg::ExportKindChoose(int kind) {
    vm().SetExportKind(kind);
    // The rest of this method follows the kind read back from the model, not the argument.
    // Indexing FExportItems assumes the kind lies between 0 and 3.
    kind = vm().ExportKind();
    const bool pdf = kind == TvmGlucoseReportDlg::ekSaveAsPDF || kind == TvmGlucoseReportDlg::ekSendEmailPDF;
    // PDF kinds show the PDF panel, and the JPEG quality controls are disabled for them.
    ui->PanelExportOptions->setCurrentWidget(pdf ? ui->PanelExportPDF : ui->PanelExportJPEG);
    for (QAction* item : FExportItems)
        item->setChecked(item->data().toInt() == kind);
    ui->ButtonExport->setText(WithoutAmpersands(FExportItems[size_t(kind)]->text()));
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->LabelJpegQualityCaption), static_cast<QWidget*>(ui->TrackBarJpegQuality),
          static_cast<QWidget*>(ui->LabelJpegQuality)})
        widget->setEnabled(!pdf);
}

void TvGlucosePrintDlg::ZoomChoose(QRadioButton* radio) {
    // The three radios are unchecked here by hand, so only the one chosen stays checked.
    for (QRadioButton* other : {ui->RadioButtonZoom, ui->RadioButtonPageWidth, ui->RadioButtonWholePage})
        if (other != radio)
            other->setChecked(false);
    if (radio == ui->RadioButtonPageWidth) {
        Preview->fitToWidth();
    } else if (radio == ui->RadioButtonWholePage) {
        Preview->fitInView();
    } else {
        // position 0 would be no page at all: the smallest step shows it at a tenth
        const double zoom = std::max(0.1, ui->TrackBar->value() * 2 / 10.0);
        Preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        Preview->setZoomFactor(zoom);
        ShowZoom(zoom);
    }
}

void TvGlucosePrintDlg::ShowZoom(double zoom) {
    ui->LabelPageZoom->setText(QStringLiteral("x %1").arg(zoom, 0, 'f', 2));
    if (!ui->RadioButtonZoom->isChecked()) {
        // The slider follows the zoom only while custom zoom is off, with its signals blocked so
        // that it does not switch to custom zoom. For example, a zoom of 0.73 puts it at
        // lround(3.65) = 4.
        const QSignalBlocker quiet(ui->TrackBar);
        ui->TrackBar->setValue(int(std::lround(zoom * 10 / 2)));
    }
}

void TvGlucosePrintDlg::Fail(const QString& text) {
    TMessageDlg::Show(this, QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
}

void TvGlucosePrintDlg::PrintClick() {
    // The button stays disabled while the report prints, so a second click or Ctrl+P cannot start
    // another job.
    ui->ButtonPrint->setEnabled(false);
    const int copies = std::max(1, ui->EditCopy->value());
    const QString printer = vm().PrinterLastUsed();
    bool printed = false;
    if (printer.isEmpty()) {
        Fail(tr("No printer is installed."));
    } else {
        // The printer's stored settings are applied first, and the copy count from the spin box
        // then overrides their copies.
        UsePrinter(printer);
        FPrinter.setCopyCount(copies);
        FPrinter.setDocName(QStringLiteral("Veltra DMS Report"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        printed = FPage->Print(FPrinter);
        QApplication::restoreOverrideCursor();
        if (!printed)
            Fail(tr("The report could not be printed on %1.").arg(printer));
        else // the copies too stay with the printer
            TvmGlucoseReportDlg::SetPrinterSettings(printer, TPrinterDlg::Settings(FPrinter));
    }
    ui->ButtonPrint->setEnabled(true);
    if (printed)
        Reset();
}

QString TvGlucosePrintDlg::AskFileName(const QString& proposed, const QString& suffix,
                                       const QString& filter) {
    const QString folder = TvmGlucoseReportDlg::CommonDocumentPath();
    // The folder is created first so that the save dialog can open in it.
    QDir().mkpath(folder); // the documents folder may not exist yet
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(folder);
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilter(filter);
    dialog.selectFile(QFileInfo(proposed).fileName());
    // A cancelled dialog, or one with no file selected, gives an empty name, and callers treat
    // that as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool TvGlucosePrintDlg::PdfPath(bool ask, QStringList& files) {
    // A save proposes a unique name in the documents folder and asks the user. An e-mail uses
    // EmailFileName with no dialog.
    QString file =
        ask ? TvmGlucoseReportDlg::UniqueFileName(TvmGlucoseReportDlg::CommonDocumentPath(), PdfName)
            : TvmGlucoseReportDlg::EmailFileName(PdfName);
    if (ask) {
        file = AskFileName(file, QStringLiteral("pdf"), tr("PDF Docoument Format (*.pdf)"));
        if (file.isEmpty())
            return false;
    }
    // The file is listed before it is written, so ExportClick can delete it if writing or sending
    // fails.
    files = QStringList{file};
    if (!FPage->SavePdf(file))
        throw EDmsError(tr("The report could not be written to %1.").arg(QDir::toNativeSeparators(file)));
    if (ask)
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    return true;
}

bool TvGlucosePrintDlg::JpegPath(bool ask, QStringList& files) {
    // The quality slider's value is raised to at least 10 before the pages are written.
    const int quality = std::max(10, ui->TrackBarJpegQuality->value());
    const int pages = FPage->PageCount();
    // a picture per page: the second beside the first as "name-2.jpg"
    QString file =
        ask ? TvmGlucoseReportDlg::UniqueFileName(TvmGlucoseReportDlg::CommonDocumentPath(), JpgName, pages)
            : TvmGlucoseReportDlg::EmailFileName(JpgName);
    if (ask) {
        file = AskFileName(file, QStringLiteral("jpg"), tr("JPEG Image Format (*.jpg *.jpeg)"));
        if (file.isEmpty())
            return false;
    }
    files.clear();
    for (int page = 0; page < pages; ++page) {
        // PageFileName derives each page's file name from the chosen name and the page index.
        QString path = TvmGlucoseReportDlg::PageFileName(file, page);
        // the save dialog asked about the first file only: another page never overwrites a file
        if (page > 0 && ask && QFileInfo::exists(path)) {
            const QFileInfo info(path);
            path = TvmGlucoseReportDlg::UniqueFileName(info.absolutePath(), info.fileName());
        }
        files << path;
        if (!FPage->SaveJpeg(path, quality, page)) {
            // When a page fails, the pages already written are removed, which excludes the failing
            // path, the last one in the list.
            for (const QString& written : files.mid(0, files.size() - 1))
                QFile::remove(written);
            throw EDmsError(tr("The report could not be written to %1.").arg(QDir::toNativeSeparators(path)));
        }
    }
    return true;
}

void TvGlucosePrintDlg::ExportClick() {
    ui->ButtonExport->setEnabled(false);
    const int kind = vm().ExportKind();
    const bool email =
        kind == TvmGlucoseReportDlg::ekSendEmailPDF || kind == TvmGlucoseReportDlg::ekSendEmailJPG;
    const bool pdf = kind == TvmGlucoseReportDlg::ekSaveAsPDF || kind == TvmGlucoseReportDlg::ekSendEmailPDF;
    QStringList files;
    QString error;
    bool done = false;
    try {
        // Saving asks for a file name and e-mailing does not, so ask is the opposite of email.
        done = pdf ? PdfPath(!email, files) : JpegPath(!email, files);
        if (done && email)
            TvmGlucoseReportDlg::SendEmail(files);
    } catch (const EDmsError& e) {
        // a file that cannot be written, or a mail program that cannot be started: told, not hidden
        error = e.Message();
        done = false;
        // Only e-mail attachments are deleted after a failure. A saved PDF is deleted neither here
        // nor by PdfPath, and JpegPath has already removed the pages it wrote.
        if (email)
            for (const QString& file : files)
                QFile::remove(file);
    }
    ui->ButtonExport->setEnabled(true);
    if (!error.isEmpty()) {
        Fail(error);
        return;
    }
    if (!done)
        return; // the save dialog was cancelled
    TMessageDlg::Show(this, QMessageBox::Information, QStringLiteral("Talvex DMS"), tr("Done"),
                      QMessageBox::Ok, QMessageBox::Ok);
    // A finished export resets the dialog as a print does, which clears the note and prepares the
    // page again.
    Reset();
}

bool TvGlucosePrintDlg::AskNote() {
    // The first edit starts from the page's remark, and later edits reuse the text kept in
    // FRemark.
    if (FRemark.isEmpty())
        FRemark = FPage->Remark();
    // On cancel the page keeps its remark and FRemark is not written back to it.
    if (!TvGlucoseReportNoteDlg::Open(FRemark, this))
        return false;
    FPage->SetRemark(FRemark);
    return true;
}

void TvGlucosePrintDlg::EditNote() {
    if (AskNote())
        PreparePage();
}

bool TvGlucosePrintDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return TvDlg<TvmGlucoseReportDlg>::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    auto* view = qobject_cast<QGraphicsView*>(watched->parent());
    // The filter returns false on every path after this point, so the preview still handles the
    // click itself.
    if (mouse->button() != Qt::LeftButton || !view)
        return false;
    const QPointF scene = view->mapToScene(mouse->position().toPoint());
    // Only the topmost item under the click is checked, because each path through the loop ends in
    // a break.
    for (QGraphicsItem* item : view->scene()->items(scene)) {
        // the page: its own coordinates run over the paper in the preview printer's pixels
        const QSizeF paper = FPreviewPrinter.pageLayout().fullRectPixels(FPreviewPrinter.resolution()).size();
        if (paper.isEmpty())
            break;
        // the note is on the first page: the top one of the preview's column of pages
        const QList<QGraphicsItem*> pages = view->scene()->items();
        // The item counts as the first page when no top-level item lies higher in the scene.
        const bool first = std::none_of(pages.begin(), pages.end(), [item](const QGraphicsItem* other) {
            return !other->parentItem() && other->scenePos().y() < item->scenePos().y();
        });
        if (!first)
            break;
        const QPointF onPaper = item->mapFromScene(scene);
        const QSizeF page = TReportPage::PageSize();
        // Paper pixels are scaled to report units. For example, x = 400 on paper 800 pixels wide
        // with a page 1000 units wide gives 500.
        const QPointF units(onPaper.x() * page.width() / paper.width(),
                            onPaper.y() * page.height() / paper.height());
        // the note box of the template (its text object MemoRemark), in report units
        static const QRectF note(78.00, 938.00, 647.62, 98.46);
        if (note.contains(units)) {
            // after the click is done with: preparing replaces the preview's page items
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (AskNote())
                        PreparePage();
                },
                Qt::QueuedConnection);
        }
        break;
    }
    return false;
}

void TvGlucosePrintDlg::HeadFootSettingClick() {
    try {
        // A failure to open the header and footer settings is shown as a warning rather than
        // passed on.
        vm().HeadFootSettingDlgOpen();
    } catch (const EDmsError& e) {
        Fail(e.Message());
    }
    // confirmed or not, the page shows the bands as they are stored now
    PreparePage();
}

void TvGlucosePrintDlg::PrinterPropertiesClick() {
    const QString printer = vm().PrinterLastUsed();
    if (printer.isEmpty()) {
        Fail(tr("No printer is installed."));
        return;
    }
    // The printer's stored settings are applied before the dialog opens, so the dialog starts from
    // them and from the current copy count.
    UsePrinter(printer);
    FPrinter.setCopyCount(std::max(1, ui->EditCopy->value()));
    if (!TPrinterDlg::DocumentPropertiesOpen(FPrinter, printer, this))
        return;
    // the printer picked in the dialog is the one Print prints on, with what was set for it
    const QString chosen = FPrinter.printerName();
    // The printer's settings are now marked as applied, so UsePrinter will not write the stored
    // map over what the dialog just set.
    FPrinterSettingsOf = chosen;
    TvmGlucoseReportDlg::SetPrinterSettings(chosen, TPrinterDlg::Settings(FPrinter));
    // The copy count from the dialog is clamped to the spin box's range, 1 to its maximum.
    ui->EditCopy->setValue(std::clamp(FPrinter.copyCount(), 1, ui->EditCopy->maximum()));
    if (chosen != printer) {
        vm().SetPrinterLastUsed(chosen);
        // The check mark in the printer menu moves to the printer picked in the dialog.
        RebuildPrinterMenu();
    }
}

// The copies last kept with the printer chosen.
void TvGlucosePrintDlg::ShowKeptCopies() {
    // A printer with no stored copy count, or one outside the spin box's range, leaves the spin
    // box as it is.
    if (const auto copies = Kept<int>(TvmGlucoseReportDlg::PrinterSettings(vm().PrinterLastUsed()), "Copies",
                                      1, ui->EditCopy->maximum()))
        ui->EditCopy->setValue(*copies);
}

void TvGlucosePrintDlg::UsePrinter(const QString& name) {
    if (FPrinter.printerName() != name)
        FPrinter.setPrinterName(name);
    // The stored map is applied only when the printer changes. Repeated prints on the same printer
    // keep what the properties dialog set on FPrinter.
    if (FPrinterSettingsOf == name)
        return;
    // a printer's defaults first, then what was kept for it
    FPrinterSettingsOf = name;
    TPrinterDlg::Apply(FPrinter, TvmGlucoseReportDlg::PrinterSettings(name));
}
