#include "report/widgets/v.Glucose.ReportDlg.h"

#include "core/base/mException.h"
#include "core/base/mProgram.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "report/widgets/mvw.ReportPage.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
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
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

const QString PdfName = QStringLiteral("Veltra DMS.pdf");
const QString JpgName = QStringLiteral("Veltra DMS.jpg");

QLabel* Heading(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setPixelSize(21);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #919191;"));
    return label;
}

// A link-like button: underlined blue text that takes a click.
QPushButton* Link(QWidget* parent, const char* name, const QString& text) {
    auto* link = new QPushButton(text, parent);
    link->setObjectName(QLatin1String(name));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0px; color: #336699; "
                                       "text-decoration: underline; background: transparent; }"));
    return link;
}

QToolButton* PopupButton(QWidget* parent, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(Qt::DownArrow);
    button->setFixedSize(25, 25);
    return button;
}

QString WithoutAmpersands(QString text) {
    return text.remove(QLatin1Char('&'));
}

} // namespace

// ---------------------------------------------------------------- printer properties

bool TPrinterDlg::DocumentPropertiesOpen(QPrinter& printer, const QString& printerName, QWidget* parent) {
    if (printer.printerName() != printerName)
        printer.setPrinterName(printerName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("TvGlucosePrintDlg", "Printer Properties"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

// ---------------------------------------------------------------- note

TvGlucoseReportNoteDlg::TvGlucoseReportNoteDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TvGlucoseReportNoteDlg"));
    setWindowTitle(tr("<Note>"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    MemoRemark = new QPlainTextEdit(this);
    MemoRemark->setObjectName(QStringLiteral("MemoRemark"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(15);
    MemoRemark->setFont(font);
    MemoRemark->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(MemoRemark, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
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
    dialog.MemoRemark->setPlainText(text);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.MemoRemark->toPlainText();
    return true;
}

// ---------------------------------------------------------------- report dialog

TvGlucosePrintDlg::TvGlucosePrintDlg(QWidget* parent)
    : TvDlg<TvmGlucoseReportDlg>(parent), FPage(std::make_unique<TReportPage>(vm())) {
    setObjectName(QStringLiteral("TvGlucosePrintDlg"));
    setWindowTitle(tr("Print"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(13);
    setFont(tahoma);
    BuildControls();

    TvmGlucoseReportDlg& model = vm();
    ShowZoom(Preview->zoomFactor());
    for (int kind : {TvmGlucoseReportDlg::ekSendEmailPDF, TvmGlucoseReportDlg::ekSendEmailJPG})
        FExportItems[size_t(kind)]->setEnabled(model.OutlookExists());
    CheckBoxPDFEmbeddeFont->setChecked(model.PDFEmbeddedFont());
    {
        const bool insight = TvmGlucoseReportDlg::InsightPage();
        const QSignalBlocker quiet(CheckBoxInsightPage);
        CheckBoxInsightPage->setChecked(insight);
        FPage->SetInsightPage(insight);
    }
    ExportKindChoose(model.ExportKind());
    TrackBarJpegQuality->setValue(model.ExportJpegQuality());
    LabelJpegQuality->setText(QString::number(TrackBarJpegQuality->value()));
    Reset();
}

TvGlucosePrintDlg::~TvGlucosePrintDlg() = default;

void TvGlucosePrintDlg::BuildControls() {
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 10, 10);
    root->setSpacing(10);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("PanelLeft"));
    panel->setFixedWidth(273);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 10);
    panelLayout->setSpacing(10);

    auto* scroll = new QScrollArea(panel);
    scroll->setObjectName(QStringLiteral("ScrollBox"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* box = new QWidget(scroll);
    box->setObjectName(QStringLiteral("ScrollBoxContent"));
    box->setAutoFillBackground(true);
    box->setPalette(white);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(17, 10, 20, 10);
    column->setSpacing(6);
    // controls stand 7 units right of the headings
    const auto indented = [&](QLayout* row) {
        auto* wrap = new QHBoxLayout;
        wrap->setContentsMargins(7, 0, 0, 0);
        wrap->addLayout(row);
        column->addLayout(wrap);
    };
    const auto rightAligned = [&](QWidget* widget) {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(widget);
        indented(row);
    };

    LabelReport = Heading(box, "LabelReport", tr("Report"));
    column->addWidget(LabelReport);

    auto* printRow = new QHBoxLayout;
    printRow->setSpacing(1);
    ButtonPrint = new QPushButton(tr("Print"), box);
    ButtonPrint->setObjectName(QStringLiteral("ButtonPrint"));
    ButtonPrint->setMinimumHeight(25);
    ButtonPrintPopup = PopupButton(box, "ButtonPrintPopup");
    printRow->addWidget(ButtonPrint, 1);
    printRow->addWidget(ButtonPrintPopup);
    indented(printRow);

    auto* copyRow = new QHBoxLayout;
    copyRow->addStretch(1);
    auto* copyLabel = new QLabel(tr("Copy:"), box);
    copyLabel->setObjectName(QStringLiteral("Label3"));
    EditCopy = new QSpinBox(box);
    EditCopy->setObjectName(QStringLiteral("EditCopy"));
    EditCopy->setRange(1, 99);
    EditCopy->setValue(1);
    EditCopy->setMinimumWidth(52);
    copyLabel->setBuddy(EditCopy);
    copyRow->addWidget(copyLabel);
    copyRow->addWidget(EditCopy);
    indented(copyRow);

    LabelPrinterProperties = Link(box, "LabelPrinterProperties", tr("Printer Properties"));
    rightAligned(LabelPrinterProperties);
    column->addSpacing(10);

    auto* exportRow = new QHBoxLayout;
    exportRow->setSpacing(1);
    ButtonExport = new QPushButton(box);
    ButtonExport->setObjectName(QStringLiteral("ButtonExport"));
    ButtonExport->setMinimumHeight(25);
    ButtonExportPopup = PopupButton(box, "ButtonExportPopup");
    exportRow->addWidget(ButtonExport, 1);
    exportRow->addWidget(ButtonExportPopup);
    indented(exportRow);

    auto* options = new QStackedWidget(box);
    options->setObjectName(QStringLiteral("PanelExportOptions"));
    PanelExportJPEG = new QWidget(options);
    PanelExportJPEG->setObjectName(QStringLiteral("PanelExportJPEG"));
    auto* jpeg = new QHBoxLayout(PanelExportJPEG);
    jpeg->setContentsMargins(0, 0, 0, 0);
    LabelJpegQualityCaption = new QLabel(tr("Quality:"), PanelExportJPEG);
    LabelJpegQualityCaption->setObjectName(QStringLiteral("LabelJpegQualityCaption"));
    TrackBarJpegQuality = new QSlider(Qt::Horizontal, PanelExportJPEG);
    TrackBarJpegQuality->setObjectName(QStringLiteral("TrackBarJpegQuality"));
    TrackBarJpegQuality->setRange(10, 100);
    TrackBarJpegQuality->setSingleStep(10);
    TrackBarJpegQuality->setPageStep(10);
    TrackBarJpegQuality->setTickInterval(10);
    LabelJpegQuality = new QLabel(QStringLiteral("90"), PanelExportJPEG);
    LabelJpegQuality->setObjectName(QStringLiteral("LabelJpegQuality"));
    LabelJpegQuality->setMinimumWidth(
        LabelJpegQuality->fontMetrics().horizontalAdvance(QStringLiteral("100")));
    jpeg->addWidget(LabelJpegQualityCaption);
    jpeg->addWidget(TrackBarJpegQuality, 1);
    jpeg->addWidget(LabelJpegQuality);
    PanelExportPDF = new QWidget(options);
    PanelExportPDF->setObjectName(QStringLiteral("PanelExportPDF"));
    auto* pdf = new QHBoxLayout(PanelExportPDF);
    pdf->setContentsMargins(0, 0, 0, 0);
    CheckBoxPDFEmbeddeFont = new QCheckBox(tr("Embedded Font"), PanelExportPDF);
    CheckBoxPDFEmbeddeFont->setObjectName(QStringLiteral("CheckBoxPDFEmbeddeFont"));
    pdf->addWidget(CheckBoxPDFEmbeddeFont);
    pdf->addStretch(1);
    options->addWidget(PanelExportPDF);
    options->addWidget(PanelExportJPEG);
    auto* optionsRow = new QHBoxLayout;
    optionsRow->setContentsMargins(30, 0, 0, 0);
    optionsRow->addWidget(options);
    indented(optionsRow);
    column->addSpacing(30);

    column->addWidget(Heading(box, "LabelReportSetting", tr("Report Settings")));
    auto* noteRow = new QHBoxLayout;
    Button2 = new QPushButton(tr("Edit Note"), box);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setMinimumHeight(25);
    noteRow->addWidget(Button2);
    indented(noteRow);
    LabelHeadFootSetting = Link(box, "LabelHeadFootSetting", tr("Header / Footer Settings"));
    rightAligned(LabelHeadFootSetting);
    auto* insightRow = new QHBoxLayout;
    CheckBoxInsightPage = new QCheckBox(tr("Page 2: ranges and daily profile"), box);
    CheckBoxInsightPage->setObjectName(QStringLiteral("CheckBoxInsightPage"));
    CheckBoxInsightPage->setToolTip(
        tr("Adds a page with the readings in the glucose ranges, mean, SD and CV, and the daily profile."));
    insightRow->addWidget(CheckBoxInsightPage);
    insightRow->addStretch(1);
    indented(insightRow);
    column->addSpacing(30);

    column->addWidget(Heading(box, "LabelPrevieSetting", tr("Preview Settings")));
    auto* zoomRow = new QHBoxLayout;
    RadioButtonZoom = new QRadioButton(box);
    RadioButtonZoom->setObjectName(QStringLiteral("RadioButtonZoom"));
    TrackBar = new QSlider(Qt::Horizontal, box);
    TrackBar->setObjectName(QStringLiteral("TrackBar"));
    TrackBar->setRange(0, 8);
    TrackBar->setPageStep(1);
    LabelPageZoom = new QLabel(box);
    LabelPageZoom->setObjectName(QStringLiteral("LabelPageZoom"));
    LabelPageZoom->setMinimumWidth(LabelPageZoom->fontMetrics().horizontalAdvance(QStringLiteral("x 0.00")));
    LabelPageZoom->setEnabled(false);
    zoomRow->addWidget(RadioButtonZoom);
    zoomRow->addWidget(TrackBar, 1);
    zoomRow->addWidget(LabelPageZoom);
    indented(zoomRow);
    RadioButtonPageWidth = new QRadioButton(tr("Page width"), box);
    RadioButtonPageWidth->setObjectName(QStringLiteral("RadioButtonPageWidth"));
    RadioButtonWholePage = new QRadioButton(tr("Whole page"), box);
    RadioButtonWholePage->setObjectName(QStringLiteral("RadioButtonWholePage"));
    for (QRadioButton* radio : {RadioButtonPageWidth, RadioButtonWholePage}) {
        auto* row = new QHBoxLayout;
        row->addWidget(radio);
        indented(row);
    }
    column->addStretch(1);
    scroll->setWidget(box);
    panelLayout->addWidget(scroll, 1);

    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    ButtonClose = new QPushButton(tr("Close"), panel);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setMinimumSize(103, 25);
    ButtonClose->setAutoDefault(false);
    closeRow->addWidget(ButtonClose);
    closeRow->addSpacing(32);
    panelLayout->addLayout(closeRow);
    root->addWidget(panel);

    Preview = new QPrintPreviewWidget(&FPreviewPrinter, this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    // the preview's page view takes the clicks
    if (auto* view = Preview->findChild<QGraphicsView*>())
        view->viewport()->installEventFilter(this);
    auto* previewColumn = new QVBoxLayout;
    previewColumn->setContentsMargins(0, 10, 0, 0);
    previewColumn->addWidget(Preview);
    root->addLayout(previewColumn, 1);

    for (QPushButton* button :
         {ButtonPrint, ButtonExport, Button2, LabelPrinterProperties, LabelHeadFootSetting})
        button->setAutoDefault(false);

    // menus
    PopupMenuPrinter = new QMenu(this);
    PopupMenuPrinter->setObjectName(QStringLiteral("PopupMenuPrinter"));
    FPrinterGroup = new QActionGroup(this);
    FPrinterGroup->setExclusive(true);
    PopupMenuExportKind = new QMenu(this);
    PopupMenuExportKind->setObjectName(QStringLiteral("PopupMenuExportKind"));
    auto* exportGroup = new QActionGroup(this);
    const std::pair<const char*, QString> items[] = {
        {"MenuItemSaveAsPDF", tr("Save as PDF")},
        {"MenuItemSaveAsJPG", tr("Save as JPG")},
        {"MenuItemSendToEmailPDF", tr("Send e-mail (PDF)")},
        {"MenuItemSendToEmailJPG", tr("Send e-mail (JPG)")},
    };
    for (int kind = 0; kind < 4; ++kind) {
        if (kind == TvmGlucoseReportDlg::ekSendEmailPDF)
            PopupMenuExportKind->addSeparator();
        QAction* item = PopupMenuExportKind->addAction(items[kind].second);
        item->setObjectName(QLatin1String(items[kind].first));
        item->setData(kind);
        item->setCheckable(true);
        exportGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, kind] { ExportKindChoose(kind); });
        FExportItems.push_back(item);
    }

    const auto popupBelow = [](QMenu* menu, QWidget* button) {
        menu->popup(button->mapToGlobal(QPoint(0, button->height() - 1)));
    };
    connect(ButtonPrintPopup, &QToolButton::clicked, this,
            [this, popupBelow] { popupBelow(PopupMenuPrinter, ButtonPrint); });
    connect(ButtonExportPopup, &QToolButton::clicked, this,
            [this, popupBelow] { popupBelow(PopupMenuExportKind, ButtonExport); });
    connect(ButtonPrint, &QPushButton::clicked, this, &TvGlucosePrintDlg::PrintClick);
    connect(ButtonExport, &QPushButton::clicked, this, &TvGlucosePrintDlg::ExportClick);
    connect(Button2, &QPushButton::clicked, this, &TvGlucosePrintDlg::EditNote);
    connect(LabelHeadFootSetting, &QPushButton::clicked, this, &TvGlucosePrintDlg::HeadFootSettingClick);
    connect(LabelPrinterProperties, &QPushButton::clicked, this, &TvGlucosePrintDlg::PrinterPropertiesClick);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(CheckBoxPDFEmbeddeFont, &QCheckBox::toggled, this,
            [this](bool on) { vm().SetPDFEmbeddedFont(on); });
    connect(CheckBoxInsightPage, &QCheckBox::toggled, this, [this](bool on) {
        TvmGlucoseReportDlg::SetInsightPage(on);
        FPage->SetInsightPage(on);
        PreparePage();
    });
    connect(TrackBarJpegQuality, &QSlider::valueChanged, this, [this](int value) {
        LabelJpegQuality->setText(QString::number(value));
        vm().SetExportJpegQuality(value);
    });
    for (QRadioButton* radio : {RadioButtonZoom, RadioButtonPageWidth, RadioButtonWholePage})
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool on) {
            if (on)
                ZoomChoose(radio);
        });
    connect(TrackBar, &QSlider::valueChanged, this, [this] {
        if (RadioButtonZoom->isChecked())
            ZoomChoose(RadioButtonZoom);
        else
            RadioButtonZoom->setChecked(true); // zooms through its toggle
    });
    // the pages, painted afresh at every request: nothing prepared earlier piles up
    connect(Preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        if (FPage->Prepared())
            FPage->Print(*printer);
    });
}

void TvGlucosePrintDlg::Install(QWidget* host) {
    QPointer<QWidget> window = host;
    TvmGlucoseReportDlg& model = vmOf<TvmGlucoseReportDlg>();
    model.OnShowModal = [window] {
        QWidget* parent = window ? window->window() : nullptr;
        TvGlucosePrintDlg dialog(parent);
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
    if (!TProgram::Loaded())
        return;
    TvmGlucoseReportDlg& model = vmOf<TvmGlucoseReportDlg>();
    model.OnShowModal = nullptr;
    model.OnOpenFailed = nullptr;
    model.OnPrinterNames = nullptr;
    model.OnDefaultPrinter = nullptr;
}

void TvGlucosePrintDlg::Reset() {
    FRemark.clear();
    RebuildPrinterMenu();
    if (RadioButtonPageWidth->isChecked())
        ZoomChoose(RadioButtonPageWidth);
    else
        RadioButtonPageWidth->setChecked(true);
    PreparePage();
}

void TvGlucosePrintDlg::RebuildPrinterMenu() {
    FPrinterItems.clear(); // removing an item frees it
    TvmGlucoseReportDlg& model = vm();
    const int current = model.PrinterIdxLastUsed();
    for (int index = 0; index < model.PrinterCnt(); ++index) {
        auto item = std::make_unique<QAction>(model.GetPrinters(index), this);
        item->setObjectName(QStringLiteral("MenuItemPrinter%1").arg(index));
        item->setData(index);
        item->setCheckable(true);
        item->setChecked(index == current);
        FPrinterGroup->addAction(item.get());
        PopupMenuPrinter->addAction(item.get());
        QAction* raw = item.get();
        connect(raw, &QAction::triggered, this, [this, raw] {
            raw->setChecked(true);
            vm().SetPrinterLastUsed(raw->text());
        });
        FPrinterItems.push_back(std::move(item));
    }
}

void TvGlucosePrintDlg::PreparePage() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FPage->Prepare();
    QApplication::restoreOverrideCursor();
    Preview->updatePreview();
}

void TvGlucosePrintDlg::ExportKindChoose(int kind) {
    vm().SetExportKind(kind);
    kind = vm().ExportKind();
    const bool pdf = kind == TvmGlucoseReportDlg::ekSaveAsPDF || kind == TvmGlucoseReportDlg::ekSendEmailPDF;
    PanelExportPDF->setVisible(pdf);
    PanelExportJPEG->setVisible(!pdf);
    qobject_cast<QStackedWidget*>(PanelExportPDF->parentWidget())
        ->setCurrentWidget(pdf ? PanelExportPDF : PanelExportJPEG);
    for (QAction* item : FExportItems)
        item->setChecked(item->data().toInt() == kind);
    ButtonExport->setText(WithoutAmpersands(FExportItems[size_t(kind)]->text()));
    for (QWidget* widget :
         {static_cast<QWidget*>(LabelJpegQualityCaption), static_cast<QWidget*>(TrackBarJpegQuality),
          static_cast<QWidget*>(LabelJpegQuality)})
        widget->setEnabled(!pdf);
}

void TvGlucosePrintDlg::ZoomChoose(QRadioButton* radio) {
    for (QRadioButton* other : {RadioButtonZoom, RadioButtonPageWidth, RadioButtonWholePage})
        if (other != radio)
            other->setChecked(false);
    if (radio == RadioButtonPageWidth) {
        Preview->fitToWidth();
    } else if (radio == RadioButtonWholePage) {
        Preview->fitInView();
    } else {
        // position 0 would be no page at all: the smallest step shows it at a tenth
        const double zoom = std::max(0.1, TrackBar->value() * 2 / 10.0);
        Preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        Preview->setZoomFactor(zoom);
        ShowZoom(zoom);
    }
}

void TvGlucosePrintDlg::ShowZoom(double zoom) {
    LabelPageZoom->setText(QStringLiteral("x %1").arg(zoom, 0, 'f', 2));
    if (!RadioButtonZoom->isChecked()) {
        const QSignalBlocker quiet(TrackBar);
        TrackBar->setValue(int(std::lround(zoom * 10 / 2)));
    }
}

void TvGlucosePrintDlg::Fail(const QString& text) {
    TMessageDlg::Show(this, QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
}

void TvGlucosePrintDlg::PrintClick() {
    ButtonPrint->setEnabled(false);
    const int copies = std::max(1, EditCopy->value());
    const QString printer = vm().PrinterLastUsed();
    bool printed = false;
    if (printer.isEmpty()) {
        Fail(tr("No printer is installed."));
    } else {
        if (FPrinter.printerName() != printer)
            FPrinter.setPrinterName(printer);
        FPrinter.setCopyCount(copies);
        FPrinter.setDocName(QStringLiteral("Veltra DMS Report"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        printed = FPage->Print(FPrinter);
        QApplication::restoreOverrideCursor();
        if (!printed)
            Fail(tr("The report could not be printed on %1.").arg(printer));
    }
    ButtonPrint->setEnabled(true);
    if (printed)
        Reset();
}

QString TvGlucosePrintDlg::AskFileName(const QString& proposed, const QString& suffix,
                                       const QString& filter) {
    const QString folder = TvmGlucoseReportDlg::CommonDocumentPath();
    QDir().mkpath(folder); // the documents folder may not exist yet
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(folder);
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilter(filter);
    dialog.selectFile(QFileInfo(proposed).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool TvGlucosePrintDlg::PdfPath(bool ask, QStringList& files) {
    QString file =
        ask ? TvmGlucoseReportDlg::UniqueFileName(TvmGlucoseReportDlg::CommonDocumentPath(), PdfName)
            : TvmGlucoseReportDlg::EmailFileName(PdfName);
    if (ask) {
        file = AskFileName(file, QStringLiteral("pdf"), tr("PDF Docoument Format (*.pdf)"));
        if (file.isEmpty())
            return false;
    }
    files = QStringList{file};
    if (!FPage->SavePdf(file))
        throw EDmsError(tr("The report could not be written to %1.").arg(QDir::toNativeSeparators(file)));
    if (ask)
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    return true;
}

bool TvGlucosePrintDlg::JpegPath(bool ask, QStringList& files) {
    const int quality = std::max(10, TrackBarJpegQuality->value());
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
        QString path = TvmGlucoseReportDlg::PageFileName(file, page);
        // the save dialog asked about the first file only: another page never overwrites a file
        if (page > 0 && ask && QFileInfo::exists(path)) {
            const QFileInfo info(path);
            path = TvmGlucoseReportDlg::UniqueFileName(info.absolutePath(), info.fileName());
        }
        files << path;
        if (!FPage->SaveJpeg(path, quality, page)) {
            for (const QString& written : files.mid(0, files.size() - 1))
                QFile::remove(written);
            throw EDmsError(tr("The report could not be written to %1.").arg(QDir::toNativeSeparators(path)));
        }
    }
    return true;
}

void TvGlucosePrintDlg::ExportClick() {
    ButtonExport->setEnabled(false);
    const int kind = vm().ExportKind();
    const bool email =
        kind == TvmGlucoseReportDlg::ekSendEmailPDF || kind == TvmGlucoseReportDlg::ekSendEmailJPG;
    const bool pdf = kind == TvmGlucoseReportDlg::ekSaveAsPDF || kind == TvmGlucoseReportDlg::ekSendEmailPDF;
    QStringList files;
    QString error;
    bool done = false;
    try {
        done = pdf ? PdfPath(!email, files) : JpegPath(!email, files);
        if (done && email)
            TvmGlucoseReportDlg::SendEmail(files);
    } catch (const EDmsError& e) {
        // a file that cannot be written, or a mail program that cannot be started: told, not hidden
        error = e.Message();
        done = false;
        if (email)
            for (const QString& file : files)
                QFile::remove(file);
    }
    ButtonExport->setEnabled(true);
    if (!error.isEmpty()) {
        Fail(error);
        return;
    }
    if (!done)
        return; // the save dialog was cancelled
    TMessageDlg::Show(this, QMessageBox::Information, QStringLiteral("Talvex DMS"), tr("Done"),
                      QMessageBox::Ok, QMessageBox::Ok);
    Reset();
}

bool TvGlucosePrintDlg::AskNote() {
    if (FRemark.isEmpty())
        FRemark = FPage->Remark();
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
    if (mouse->button() != Qt::LeftButton || !view)
        return false;
    const QPointF scene = view->mapToScene(mouse->position().toPoint());
    for (QGraphicsItem* item : view->scene()->items(scene)) {
        // the page: its own coordinates run over the paper in the preview printer's pixels
        const QSizeF paper = FPreviewPrinter.pageLayout().fullRectPixels(FPreviewPrinter.resolution()).size();
        if (paper.isEmpty())
            break;
        // the note is on the first page: the top one of the preview's column of pages
        const QList<QGraphicsItem*> pages = view->scene()->items();
        const bool first = std::none_of(pages.begin(), pages.end(), [item](const QGraphicsItem* other) {
            return !other->parentItem() && other->scenePos().y() < item->scenePos().y();
        });
        if (!first)
            break;
        const QPointF onPaper = item->mapFromScene(scene);
        const QSizeF page = TReportPage::PageSize();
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
    TPrinterDlg::DocumentPropertiesOpen(FPrinter, printer, this);
}
