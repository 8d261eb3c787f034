/*
 * Builds the patient's glucose page in code: a control strip, a hidden loading strip, and two
 * tabs, the first splitting the logbook from the chart. The constructor must build every widget
 * before ConnectButtons, BindModel, Retranslate and Refresh, which all use the member pointers.
 * Buttons and the name label forward to the view-model, the storing steps inside TStoreGuard::Run.
 * The view-model calls back through the four callbacks set in BindModel, which the destructor
 * clears. PlaceViews puts the other forms into the panels, and FitLogBook sizes the split until
 * the user drags it.
 */
#include "view/widgets/v.User.Glucose.h"

#include "core/widgets/mvw.MessageDlg.h"
#include "core/widgets/mvw.StoreGuard.h"
#include "view/widgets/v.Glucose.Insight.h"
#include "view/widgets/v.Glucose.Logbook.h"
#include "view/widgets/v.Glucose.SingleView.h"
#include "view/widgets/v.Glucose.TabView.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Adds a flat, auto-raised tool button with a 28 by 28 icon from the resources, and returns it for
// wiring.
QToolButton* AddButton(QToolBar* bar, const char* name, const char* icon) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(28, 28));
    button->setAutoRaise(true);
    bar->addWidget(button);
    return button;
}

// A tool tip that also names the button's shortcut, for those who look for it there.
QString WithShortcut(const QString& tip, const QToolButton* button) {
    // Example: the report tip with Ctrl+P becomes the tip followed by the keys in parentheses,
    // written in the platform's own notation; a button without a shortcut keeps the plain tip.
    const QKeySequence keys = button->shortcut();
    return keys.isEmpty() ? tip : tip + QStringLiteral(" (%1)").arg(keys.toString(QKeySequence::NativeText));
}

// Tool bars are fixed in place and use the same icon size as their buttons.
QToolBar* MakeToolBar(QWidget* parent, const char* name) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setIconSize(QSize(28, 28));
    bar->setMovable(false);
    return bar;
}

} // namespace

TvUserGlucose::TvUserGlucose(QWidget* parent) : Tv<TvmUserGlucose>(parent) {
    setObjectName(QStringLiteral("vUserGlucose"));
    BuildControlPanel();
    BuildTabs();
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(PanelControl);
    page->addWidget(BuildLoadingStrip());
    // Only the tabs get the stretch: the strips keep their height and the pages take the rest.
    page->addWidget(TabPages, 1);
    ConnectButtons();
    BindModel();
    Retranslate();
    Refresh();
}

// The strip above the tabs: the filing buttons of a download no patient owns, or the patient's
// name and facts, then the export, delete and back tool bars.
void TvUserGlucose::BuildControlPanel() {
    PanelControl = new QFrame(this);
    PanelControl->setObjectName(QStringLiteral("PanelControl"));
    // The fixed height keeps the tabs from moving when Refresh swaps the filing buttons for the
    // patient labels.
    PanelControl->setFixedHeight(39);
    auto* top = new QHBoxLayout(PanelControl);
    top->setContentsMargins(4, 2, 4, 2);
    top->setSpacing(6);
    // The filing buttons and the patient labels both stay in the layout, and Refresh shows one or
    // the other.
    top->addWidget(BuildNewDeviceButtons());
    top->addWidget(BuildUserLabels(), 1);
    top->addStretch();
    BuildToolBars(top);
}

// A busy bar and its text under the patient's name while a long record is read: the page is there
// at once, the readings follow. Not focusable: the keyboard stays where it was.
QWidget* TvUserGlucose::BuildLoadingStrip() {
    PanelLoading = new QFrame(this);
    PanelLoading->setObjectName(QStringLiteral("PanelLoading"));
    auto* strip = new QHBoxLayout(PanelLoading);
    strip->setContentsMargins(8, 2, 8, 2);
    ProgressReadings = new QProgressBar(PanelLoading);
    ProgressReadings->setObjectName(QStringLiteral("ProgressReadings"));
    ProgressReadings->setRange(0, 0); // busy: the read gives no count of its progress
    ProgressReadings->setTextVisible(false);
    ProgressReadings->setMaximumWidth(240);
    LabelReadingsLoading = new QLabel(PanelLoading);
    LabelReadingsLoading->setObjectName(QStringLiteral("LabelReadingsLoading"));
    strip->addWidget(ProgressReadings);
    strip->addWidget(LabelReadingsLoading, 1);
    // The strip stays hidden until RefreshLoading finds a read in progress.
    PanelLoading->hide();
    return PanelLoading;
}

QWidget* TvUserGlucose::BuildNewDeviceButtons() {
    ButtonGroupNewDevice = new QWidget(PanelControl);
    ButtonGroupNewDevice->setObjectName(QStringLiteral("ButtonGroupNewDevice"));
    auto* group = new QHBoxLayout(ButtonGroupNewDevice);
    group->setContentsMargins(0, 0, 0, 0);
    ButtonNewUser = new QPushButton(ButtonGroupNewDevice);
    ButtonNewUser->setObjectName(QStringLiteral("ButtonNewUser"));
    ButtonExistsUser = new QPushButton(ButtonGroupNewDevice);
    ButtonExistsUser->setObjectName(QStringLiteral("ButtonExistsUser"));
    for (QPushButton* button : {ButtonNewUser, ButtonExistsUser}) {
        button->setMinimumSize(160, 32);
        group->addWidget(button);
    }
    return ButtonGroupNewDevice;
}

QWidget* TvUserGlucose::BuildUserLabels() {
    PanelUserLabels = new QWidget(PanelControl);
    PanelUserLabels->setObjectName(QStringLiteral("PanelUserLabels"));
    auto* labels = new QHBoxLayout(PanelUserLabels);
    labels->setContentsMargins(4, 0, 0, 0);
    labels->setSpacing(12);
    LabelUserName = new QLabel(PanelUserLabels);
    LabelUserName->setObjectName(QStringLiteral("LabelUserName"));
    QFont bold = LabelUserName->font();
    bold.setBold(true);
    // Example: a 9-point font becomes 12.6 points, in bold.
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    LabelUserName->setFont(bold);
    LabelUserName->setCursor(Qt::PointingHandCursor);
    // Tab focus lets the keyboard reach the name, the style sheet draws a dotted frame while it
    // has the focus, and the event filter turns a click or a key on it into editing the patient.
    LabelUserName->setFocusPolicy(Qt::TabFocus);
    LabelUserName->setStyleSheet(QStringLiteral("QLabel:focus { border: 1px dotted #336699; }"));
    LabelUserName->installEventFilter(this);
    LabelUserInfos = new QLabel(PanelUserLabels);
    LabelUserInfos->setObjectName(QStringLiteral("LabelUserInfos"));
    labels->addWidget(LabelUserName);
    labels->addWidget(LabelUserInfos, 1);
    return PanelUserLabels;
}

void TvUserGlucose::BuildToolBars(QHBoxLayout* top) {
    ToolBarExport = MakeToolBar(PanelControl, "ToolBarExport");
    ButtonExportReport = AddButton(ToolBarExport, "ButtonExportReport", ":/icons/page-report.svg");
    ButtonExportExcel = AddButton(ToolBarExport, "ButtonExportExcel", ":/icons/page-spreadsheet.svg");
    ButtonExportCSV = AddButton(ToolBarExport, "ButtonExportCSV", ":/icons/page-csv.svg");
    ToolBarDeleteData = MakeToolBar(PanelControl, "ToolBarDeleteData");
    ButtonDeleteData = AddButton(ToolBarDeleteData, "ButtonDeleteData", ":/icons/page-delete.svg");
    ToolBarUserList = MakeToolBar(PanelControl, "ToolBarUserList");
    ButtonPrevious = AddButton(ToolBarUserList, "ButtonPrevious", ":/icons/page-back.svg");
    // the page's commands from the keyboard; the discard button has none, it throws readings away
    ButtonExportReport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ButtonExportExcel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    ButtonPrevious->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    for (QToolBar* bar : {ToolBarExport, ToolBarDeleteData, ToolBarUserList})
        top->addWidget(bar);
}

// The logbook beside the chart on the first tab, the insight on the second.
void TvUserGlucose::BuildTabs() {
    TabPages = new QTabWidget(this);
    TabPages->setObjectName(QStringLiteral("TabPages"));
    TabPages->setDocumentMode(true);
    // The splitter and PanelInsight are made without a parent; addTab below makes the tab widget
    // their parent.
    Splitter = new QSplitter(Qt::Horizontal);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    Splitter->setChildrenCollapsible(false);
    PanelLogBook = new QWidget(Splitter);
    PanelLogBook->setObjectName(QStringLiteral("PanelLogBook"));
    PanelLogBook->setMinimumWidth(200); // narrow screens give the chart its room first
    PanelView = new QWidget(Splitter);
    PanelView->setObjectName(QStringLiteral("PanelView"));
    // Extra width goes to the chart side at index 1, while the logbook keeps its size.
    Splitter->setStretchFactor(1, 1);
    // Once the user drags the handle, FitLogBook stops changing the split.
    connect(Splitter, &QSplitter::splitterMoved, this, [this] { FSplitMoved = true; });
    // the split is fitted once the tab has given the splitter its width
    Splitter->installEventFilter(this);
    PanelInsight = new QWidget;
    PanelInsight->setObjectName(QStringLiteral("PanelInsight"));
    TabPages->addTab(Splitter, QString());
    TabPages->addTab(PanelInsight, QString());
}

// The filing buttons and the name label run their view-model steps through TStoreGuard::Run with
// the kind of store step; the navigation and export buttons call the view-model directly.
void TvUserGlucose::ConnectButtons() {
    connect(ButtonNewUser, &QPushButton::clicked, this, [this] {
        TStoreGuard::Run(this, TStoreGuard::saPatientCreate, [this] { vm().CreateNewUser(); });
    });
    connect(ButtonExistsUser, &QPushButton::clicked, this,
            [this] { TStoreGuard::Run(this, TStoreGuard::saListLoad, [this] { vm().AddToExistsUser(); }); });
    connect(ButtonPrevious, &QToolButton::clicked, this, [this] { vm().LoadUserListForm(); });
    connect(ButtonDeleteData, &QToolButton::clicked, this, [this] { DeleteData(); });
    connect(ButtonExportReport, &QToolButton::clicked, this, [this] { vm().LoadReportDlgForm(); });
    connect(ButtonExportExcel, &QToolButton::clicked, this, [this] { vm().LoadExportDlgForm(0); });
    connect(ButtonExportCSV, &QToolButton::clicked, this, [this] { vm().LoadExportDlgForm(1); });
}

void TvUserGlucose::BindModel() {
    // Each callback set here is cleared in the destructor, so the view-model does not call into a
    // destroyed page.
    vm().OnUserChange = [this] {
        Refresh();
    };
    vm().OnChartLayoutChanged = [this](TChartLayout layout) {
        PlaceLayout(layout);
    };
    vm().OnLoadingChange = [this] {
        RefreshLoading();
    };
    vm().OnReadFailed = [this](const std::exception& error) {
        ReadFailed(error);
    };
    // Used once the other forms exist: they are placed, and the labels follow the current patient.
    FOnPlaceOn = [this] {
        PlaceViews();
        Refresh();
    };
}

TvUserGlucose::~TvUserGlucose() {
    vm().OnUserChange = nullptr;
    vm().OnChartLayoutChanged = nullptr;
    vm().OnLoadingChange = nullptr;
    vm().OnReadFailed = nullptr;
}

void TvUserGlucose::RefreshLoading() {
    PanelLoading->setVisible(vm().ReadingsLoading());
    // a report or an export of a record still being read would hold none of its readings
    ToolBarExport->setEnabled(!vm().ReadingsLoading());
}

// The patient was not opened: the store failure box says why, and the user is back at the patient
// list, where the patient can be opened again.
void TvUserGlucose::ReadFailed(const std::exception& error) {
    TStoreGuard::Show(this, TStoreGuard::saPatientOpen, error);
    // Going back to the list leaves no half-opened patient on this page.
    vm().LoadUserListForm();
}

QString TvUserGlucose::DeleteDataQuestion() {
    return tr("There are unsaved changes on this logbook. Continue?");
}

// Places the logbook, the chart host for the current layout and the insight, each only if its form
// exists. It then fits the split, now that the chart's minimum width can be read.
void TvUserGlucose::PlaceViews() {
    if (auto* logbook = TvForm::GetFormsFromClass<TvGlucoseLogbook>())
        TvForm::PlaceOn(logbook, PanelLogBook);
    PlaceLayout(vm().Layout());
    if (auto* insight = TvForm::GetFormsFromClass<TvGlucoseInsight>())
        TvForm::PlaceOn(insight, PanelInsight);
    FitLogBook();
}

void TvUserGlucose::PlaceLayout(TChartLayout layout) {
    // A tab layout places the tab view; any other layout places the single view.
    TvForm* host = layout == clTab ? static_cast<TvForm*>(TvForm::GetFormsFromClass<TvGlucoseTabView>())
                                   : static_cast<TvForm*>(TvForm::GetFormsFromClass<TvGlucoseSingleView>());
    if (host)
        TvForm::PlaceOn(host, PanelView);
}

void TvUserGlucose::FitLogBook() {
    // Nothing is fitted while the page has no width yet.
    if (FSplitMoved || width() <= 0)
        return;
    // the logbook at its 373 pixels unless the chart would get less than it needs
    const int total = Splitter->width() - Splitter->handleWidth();
    int need = 0;
    for (const QWidget* host : PanelView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!host->isHidden())
            need = std::max(need, host->minimumSizeHint().width());
    // Example: with a total of 1195 pixels, a logbook width of 373 and a chart needing 600, the
    // chart gets 822 and the logbook 373. With a total of 900, the chart gets its 600 and the
    // logbook 300.
    const int view = std::max(need, total - LogBookWidth);
    Splitter->setSizes({total - view, view});
}

void TvUserGlucose::Refresh() {
    // One of each pair is shown: the patient labels and back bar when there is a patient, and the
    // filing buttons and discard bar for a download no patient owns.
    const bool patient = vm().UserAssgiend();
    PanelUserLabels->setVisible(patient);
    ToolBarUserList->setVisible(patient);
    ButtonGroupNewDevice->setVisible(!patient);
    ToolBarDeleteData->setVisible(!patient);
    if (patient) {
        LabelUserName->setText(vm().FullName());
        LabelUserInfos->setText(vm().UserInfoStr());
    } else if (isVisible()) {
        // a download no patient owns: the keyboard starts where it is filed
        ButtonNewUser->setFocus(Qt::OtherFocusReason);
    }
}

void TvUserGlucose::DeleteData() {
    // The confirmation takes its title from the active window, or from this page's own window when
    // none is active. A yes returns to the patient list.
    const QWidget* window = QApplication::activeWindow() ? QApplication::activeWindow() : this->window();
    if (TMessageDlg::Confirm(this, window->windowTitle(), DeleteDataQuestion()))
        vm().LoadUserListForm();
}

void TvUserGlucose::resizeEvent(QResizeEvent* event) {
    Tv<TvmUserGlucose>::resizeEvent(event);
    // Fitted after the base has handled the resize, so the new width is used.
    FitLogBook();
}

// Splitter resizes refit the split and are passed on. A released left click on the name, or
// Return, Enter or Space while it has focus, opens the patient's edit and is consumed.
bool TvUserGlucose::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Splitter && event->type() == QEvent::Resize)
        FitLogBook();
    if (watched == LabelUserName && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        TStoreGuard::Run(this, TStoreGuard::saPatientEdit, [this] { vm().EditUser(); });
        return true;
    }
    if (watched == LabelUserName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            TStoreGuard::Run(this, TStoreGuard::saPatientEdit, [this] { vm().EditUser(); });
            return true;
        }
    }
    return Tv<TvmUserGlucose>::eventFilter(watched, event);
}

void TvUserGlucose::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    Tv<TvmUserGlucose>::changeEvent(event);
}

// Tool tips are built after BuildToolBars has set the shortcuts, so WithShortcut can append them.
// The patient facts are rebuilt only when a patient is shown.
void TvUserGlucose::Retranslate() {
    ButtonNewUser->setText(tr("Create New User"));
    ButtonNewUser->setToolTip(tr("Create new user to add the data."));
    ButtonExistsUser->setText(tr("Add to existing user"));
    ButtonExistsUser->setToolTip(tr("Add data to an existing user."));
    ButtonExportReport->setToolTip(
        WithShortcut(tr("Print current data set as a Report."), ButtonExportReport));
    ButtonExportExcel->setToolTip(
        WithShortcut(tr("Export Logbook as a Excel file format."), ButtonExportExcel));
    ButtonExportCSV->setToolTip(WithShortcut(tr("Export Logbook as a CSV file format."), ButtonExportCSV));
    ButtonDeleteData->setToolTip(tr("Delete current data."));
    ButtonPrevious->setToolTip(WithShortcut(tr("Returned to User List"), ButtonPrevious));
    // icon-only buttons: the name a screen reader says; the tool tip is their description
    ButtonExportReport->setAccessibleName(tr("Report"));
    ButtonExportExcel->setAccessibleName(tr("Export to Excel"));
    ButtonExportCSV->setAccessibleName(tr("Export to CSV"));
    ButtonDeleteData->setAccessibleName(tr("Discard these readings"));
    ButtonPrevious->setAccessibleName(tr("Returned to User List"));
    LabelUserName->setAccessibleDescription(tr("Enter edits the patient's details."));
    LabelReadingsLoading->setText(tr("Reading the patient's readings…"));
    // The busy bar shows no text, so its accessible name is taken from the label beside it.
    ProgressReadings->setAccessibleName(LabelReadingsLoading->text());
    TabPages->setTabText(tbLogbook, tr("Logbook and chart"));
    TabPages->setTabText(tbInsight, tr("Ranges and profile"));
    if (vm().UserAssgiend())
        LabelUserInfos->setText(vm().UserInfoStr());
}
