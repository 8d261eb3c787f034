// What assistive technology reads from every window and dialog, through Qt's accessibility
// interfaces (what the AT-SPI bridge sends a screen reader): each actionable control has a name,
// the chart and the insight tell their figures in words. The large-text run shows the main window
// at twice the density with a larger font, with every button's text whole.
#include "core/session/vm.Main.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "data/m.DB.Common.h"
#include "report/widgets/v.ExcelExport.h"
#include "report/widgets/v.FileWorkCompleteDlg.h"
#include "report/widgets/v.Glucose.ExportDlg.h"
#include "report/widgets/v.Glucose.ReportDlg.h"
#include "support/MainWindowTest.h"
#include "support/ModalAnswer.h"
#include "view/widgets/fmDateTalvexPeriodDlg.h"
#include "view/widgets/v.AboutDlg.h"
#include "view/widgets/v.BackupsDlg.h"
#include "view/widgets/v.DeviceDownloadMgrDlg.h"
#include "view/widgets/v.DeviceWriteDateDlg.h"
#include "view/widgets/v.DeviceWriteIDDlg.h"
#include "view/widgets/v.Glucose.Chart.h"
#include "view/widgets/v.Glucose.Insight.h"
#include "view/widgets/v.PreferencesDlg.h"
#include "view/widgets/v.User.EditDlg.h"
#include "view/widgets/v.User.Glucose.h"
#include "view/widgets/v.User.SimpleEditDlg.h"
#include "view/widgets/v.UserList.Form.h"
#include "view/widgets/v.UserList.SelectDlg.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Controls a user acts on; the cells of tables and lists are their data, read through the table.
bool Actionable(QAccessible::Role role) {
    // Decides which nodes must carry a name. Table, List and Tree count as controls here, so the
    // grid itself needs a name. Anything not listed (labels, panes, group boxes, the window) may
    // stay nameless without failing the check.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Table:
    case QAccessible::List:
    case QAccessible::Tree:
        return true;
    default:
        return false;
    }
}

// Roles whose children are data cells. Nameless counts the node itself but does not walk into it,
// so each cell of a patient table is not reported as a nameless control.
bool HoldsData(QAccessible::Role role) {
    return role == QAccessible::Table || role == QAccessible::List || role == QAccessible::Tree;
}

// One line per finding: the numeric role, the object's name and its class. A node with no QObject
// behind it gets an empty name and "-" as its class.
QString Describe(QAccessibleInterface* node) {
    QObject* object = node->object();
    return QStringLiteral("role %1, object '%2' (%3)")
        .arg(int(node->role()))
        .arg(object ? object->objectName() : QString(),
             object ? QLatin1String(object->metaObject()->className()) : QLatin1String("-"));
}

// The visible actionable controls under the widget without a name, and how many were read.
void Nameless(QAccessibleInterface* node, QStringList& missing, int& read) {
    // A null child, an invalid interface or an invisible node ends the walk there, and its
    // children are skipped too. Hidden tabs and pages therefore add nothing to read or missing.
    if (!node || !node->isValid() || node->state().invisible)
        return;
    // read counts every visible actionable node, named or not. This lets a caller tell "nothing
    // was found" from "everything was named".
    if (Actionable(node->role())) {
        ++read;
        // The name is trimmed first, so a name of only blanks counts as missing.
        if (node->text(QAccessible::Name).trimmed().isEmpty())
            missing << Describe(node);
    }
    // The table or list was already counted above; its cells are not walked.
    if (HoldsData(node->role()))
        return;
    // The recursion follows accessible children, not QObject children, so it walks the tree a
    // screen reader gets.
    for (int i = 0; i < node->childCount(); ++i)
        Nameless(node->child(i), missing, read);
}

// read is zeroed here, so one counter can be passed to several calls (as the check test does).
QStringList NamelessIn(QWidget* window, int& read) {
    QStringList missing;
    read = 0;
    // The window's own interface is the root. The window's role is not in Actionable, so only what
    // lies under it is counted.
    Nameless(QAccessible::queryAccessibleInterface(window), missing, read);
    return missing;
}

// Makes a dialog over the given parent, its other arguments first.
template <class D, class... A> std::function<QWidget*(QWidget*)> Make(A... args) {
    // The arguments are captured by value and put before the parent. For example,
    // Make<TvUserEdigDlg>(false) yields new TvUserEdigDlg(false, parent). The caller owns the
    // widget returned.
    return [=](QWidget* parent) {
        return new D(args..., parent);
    };
}

class AccessibleNamesTest : public MainWindowTest {
protected:
    // A patient with a week of readings, its reading page in front.
    void OpenPatient() {
        // Seven days of four readings at 07:00, 11:00, 15:00 and 19:00; i / 4 picks the day and i
        // % 4 picks the hour.
        TUser user;
        user.FirstName = QStringLiteral("Anna");
        user.LastName = QStringLiteral("Berg");
        user.Hypo = 70;
        user.Hyper = 180;
        for (int i = 0; i < 28; ++i) {
            TGlucose& reading = user.Glucoses.emplace_back();
            // Over i = 0..27, (i * 37) % 230 runs from 0 (i = 0) to 222 (i = 6), so the values
            // span 60 to 282. The chart test expects "highest 282".
            reading.Value = 60 + (i * 37) % 230;
            reading.Date =
                StoredTime::Text(QDateTime(QDate(2026, 2, 1).addDays(i / 4), QTime(7 + 4 * (i % 4), 0)));
        }
        // The list is then looked up by user.ID, read after this store.
        FDB->UserUpdate(user);
        // The list is reloaded so that the patient just stored has a row to open.
        FViews->UserListForm->Load(true);
        FViews->UserListForm->vm().OpenUserLogbook(FViews->UserListForm->vm().IndexOfID(user.ID));
        // Lets the page switch take effect before its visibility is checked.
        QApplication::processEvents();
        ASSERT_TRUE(FViews->UserGlucose->isVisible());
    }

    // The read > 0 check keeps a window whose tree came back empty or hidden from passing with
    // nothing checked.
    void ExpectAllNamed(QWidget* window, const QString& where) {
        int read = 0;
        const QStringList missing = NamelessIn(window, read);
        EXPECT_GT(read, 0) << where.toStdString() << ": nothing read";
        EXPECT_TRUE(missing.isEmpty()) << where.toStdString() << ": without a name:\n  "
                                       << missing.join(QStringLiteral("\n  ")).toStdString();
    }
};

// The check itself: controls a screen reader could only call "button" and "edit" are found.
TEST(AccessibleNamesCheck, FindsControlsWithoutAName) {
    // A form built to hold one control of each kind: nameless, unlabelled and named.
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    // A tool button with only an icon has no text, so its accessible name is empty.
    auto* icon = new QToolButton(&form);
    icon->setObjectName(QStringLiteral("ButtonIconOnly"));
    icon->setIcon(QIcon(QStringLiteral(":/icons/page-report.svg")));
    auto* field = new QLineEdit(&form);
    field->setObjectName(QStringLiteral("EditUnlabelled"));
    // A push button's text is its name, so it is read but not reported.
    auto* named = new QPushButton(QStringLiteral("Save"), &form);
    for (QWidget* w :
         {static_cast<QWidget*>(icon), static_cast<QWidget*>(field), static_cast<QWidget*>(named)})
        layout->addWidget(w);
    form.show();
    QApplication::processEvents();
    int read = 0;
    const QStringList missing = NamelessIn(&form, read);
    // The three controls are read; the form and the layout are not actionable.
    EXPECT_EQ(read, 3);
    ASSERT_EQ(missing.size(), 2) << missing.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(missing.join(QLatin1Char(' ')).contains(QStringLiteral("ButtonIconOnly")));
    EXPECT_TRUE(missing.join(QLatin1Char(' ')).contains(QStringLiteral("EditUnlabelled")));
    // Two ways to name a control: an explicit accessible name, and a label whose buddy is the
    // field. The same counter is passed again because NamelessIn zeroes it.
    icon->setAccessibleName(QStringLiteral("Report"));
    auto* label = new QLabel(QStringLiteral("First name"), &form);
    label->setBuddy(field);
    layout->addWidget(label);
    QApplication::processEvents();
    EXPECT_TRUE(NamelessIn(&form, read).isEmpty()) << "a name, or a label's buddy, is enough";
}

TEST_F(AccessibleNamesTest, EveryControlOfTheMainWindowAndTheDialogsHasAName) {
    // The main window is checked in three states: the list, the reading page and the insight tab.
    // Each state shows other controls.
    ExpectAllNamed(FWindow.get(), QStringLiteral("patient list"));
    OpenPatient();
    ExpectAllNamed(FWindow.get(), QStringLiteral("reading page"));
    FViews->UserGlucose->Tabs()->setCurrentIndex(TvUserGlucose::tbInsight);
    QApplication::processEvents();
    ExpectAllNamed(FWindow.get(), QStringLiteral("insight tab"));

    struct TCase {
        const char* Name;
        std::function<QWidget*(QWidget*)> Make;
    };
    // Each dialog is made over the main window with its constructor arguments, such as false or 7,
    // placed before the parent.
    const TCase cases[] = {
        {"report", Make<TvGlucosePrintDlg>()},
        {"export", Make<TvGlucoseExportDlg>()},
        {"new patient", Make<TvSimpleUserEditDlg>()},
        {"patient details", Make<TvUserEdigDlg>(false)},
        {"pick a patient", Make<TvUserListSelectDlg>()},
        {"preferences", Make<TvPreferencesDlg>(false)},
        {"about", Make<TvAboutDlg>()},
        {"backups", Make<TvBackupsDlg>()},
        {"chart period", Make<TfmDateTalvexPeriodDlg>(7)},
        {"download", Make<TvDeviceDownloadMgrDlg>()},
        {"meter ID", Make<TvDeviceWriteIDDlg>()},
        {"meter clock", Make<TvDeviceWriteDateDlg>()},
        {"all patients", Make<TvExcelExport>()},
        {"file written", Make<TvFileWorkCompleteDlg>()},
    };
    for (const TCase& c : cases) {
        // The unique_ptr frees each dialog at the end of its turn.
        std::unique_ptr<QWidget> dialog(c.Make(FWindow.get()));
        // With the attribute cleared, Qt does not free the dialog on close as well while the
        // unique_ptr holds it.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->show();
        QApplication::processEvents();
        ExpectAllNamed(dialog.get(), QLatin1String(c.Name));
        // Hidden before it is freed, so the next dialog opens over the window alone.
        dialog->hide();
    }
}

TEST_F(AccessibleNamesTest, ChartAndInsightTellTheirFiguresInWords) {
    OpenPatient();
    // The chart's name is fixed text; its description is built from the page it shows.
    QChartView* chart = FViews->Chart->ChartView();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(chart);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Glucose chart"));
    const QString said = node->text(QAccessible::Description);
    // the page shown: its readings, the lowest and highest of them, and how many are out of range
    EXPECT_TRUE(said.contains(QStringLiteral(" readings, lowest "))) << said.toStdString();
    // 282 is the largest value OpenPatient stores: 60 + 222 at i = 6.
    EXPECT_TRUE(said.contains(QStringLiteral("highest 282"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("mg/dL"))) << said.toStdString();

    QWidget* canvas = FViews->Insight->Canvas();
    node = QAccessible::queryAccessibleInterface(canvas);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Glucose ranges and figures"));
    const QString figures = node->text(QAccessible::Description);
    const QStringList lines = figures.split(QLatin1Char('\n'));
    // Ten lines of figures: the first is a range with its share in percent, the last is the
    // reading count (28 from OpenPatient).
    ASSERT_EQ(lines.size(), 10) << figures.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Very high (")) && lines[0].endsWith(QLatin1Char('%')))
        << lines[0].toStdString();
    EXPECT_EQ(lines[9], QStringLiteral("Readings: 28"));
    // The description must match FiguresText exactly, so a change to the drawn figures shows up
    // here too.
    EXPECT_EQ(figures, FViews->Insight->FiguresText()) << "the description follows the figures";
}

// What the mouse clicks on the patient list and the patient's name, the keyboard reaches too.
TEST_F(AccessibleNamesTest, ListRowsAndThePatientsNameWorkFromTheKeyboard) {
    OpenPatient();
    // ButtonPrevious goes back from the reading page to the patient list.
    QTest::mouseClick(FViews->UserGlucose->findChild<QAbstractButton*>(QStringLiteral("ButtonPrevious")),
                      Qt::LeftButton);
    QApplication::processEvents();
    auto* grid = FViews->UserListForm->findChild<QTableView*>(QStringLiteral("Grid_UserList"));
    ASSERT_TRUE(grid && grid->isVisible());
    // Row 0 is the only patient, Anna Berg; its name column is made current so the keys act on it.
    grid->setCurrentIndex(grid->model()->index(0, TvUserListForm::colName));

    // Delete asks before anything goes; No keeps the patient
    TMessageDlg::AnswerWith({QMessageBox::No});
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(TMessageDlg::Shown().size(), 1);
    EXPECT_TRUE(TMessageDlg::Shown().front().Text.contains(QStringLiteral("Anna Berg")))
        << TMessageDlg::Shown().front().Text.toStdString();
    // Answering stops here, so later message boxes are not answered with No.
    TMessageDlg::StopAnswering();
    EXPECT_EQ(grid->model()->rowCount(), 1);

    // F2 opens the patient's details
    TModalAnswer edit([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    QTest::keyClick(grid, Qt::Key_F2);
    EXPECT_TRUE(edit.Seen());

    // Enter opens the readings; there Enter on the name opens the details again
    QTest::keyClick(grid, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(FViews->UserGlucose->isVisible());
    EXPECT_FALSE(FViews->UserListForm->isVisible()) << "the list under the page is hidden";
    auto* name = FViews->UserGlucose->findChild<QLabel*>(QStringLiteral("LabelUserName"));
    ASSERT_TRUE(name);
    // Reaching the label by Tab is what makes Enter on it possible from the keyboard.
    EXPECT_TRUE(name->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(name->accessibleDescription().isEmpty());
    TModalAnswer details([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(details.Seen());

    // the chart's target range and the navigator's days per page, which the mouse clicks
    for (const char* control : {"PanelTarget", "LabelPagePeriod"}) {
        auto* widget = FViews->Chart->findChild<QWidget*>(QLatin1String(control));
        ASSERT_TRUE(widget) << control;
        EXPECT_TRUE(widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)) << control;
        TModalAnswer dialog([](QWidget* opened) { static_cast<QDialog*>(opened)->reject(); });
        QTest::keyClick(widget, Qt::Key_Return);
        EXPECT_TRUE(dialog.Seen()) << control;
    }
}

// The patient dialog's empty names: the picture beside them says "missing" to the eye, the
// description says it to a screen reader, until the name is typed.
TEST_F(AccessibleNamesTest, AnEmptyNameIsToldAsRequired) {
    TvSimpleUserEditDlg dialog(FWindow.get());
    dialog.show();
    QApplication::processEvents();
    auto* first = dialog.findChild<QLineEdit*>(QStringLiteral("EditFirstName"));
    auto* last = dialog.findChild<QLineEdit*>(QStringLiteral("EditLastName"));
    ASSERT_TRUE(first && last);
    // The description starts with "Required" while the field is empty. Typing clears it for that
    // field only.
    EXPECT_TRUE(first->accessibleDescription().startsWith(QStringLiteral("Required")));
    QTest::keyClicks(first, QStringLiteral("Mirja"));
    EXPECT_TRUE(first->accessibleDescription().isEmpty());
    EXPECT_FALSE(last->accessibleDescription().isEmpty()) << "the last name is still missing";
    // Two blanks are typed: a name of only spaces still counts as missing.
    QTest::keyClicks(last, QStringLiteral("  "));
    EXPECT_FALSE(last->accessibleDescription().isEmpty()) << "blanks are no name";
}

// Names are in the interface language and change with it, drawn figures included.
TEST_F(AccessibleNamesTest, NamesFollowTheInterfaceLanguage) {
    OpenPatient();
    struct TCase {
        int Language;
        const char *Report, *Chart;
    };
    // Each language number is paired with the report button's name and the chart's name in that
    // language. The list ends on 1, whose strings are English.
    const TCase cases[] = {
        {0, "보고서", "혈당 차트"},
        {2, "报告", "血糖图表"},
        {3, "Raportti", "Verensokerikaavio"},
        {4, "Rapport", "Blodsockerdiagram"},
        {5, "Referto", "Grafico della glicemia"},
        {1, "Report", "Glucose chart"},
    };
    auto* report = FViews->UserGlucose->findChild<QAbstractButton*>(QStringLiteral("ButtonExportReport"));
    ASSERT_TRUE(report);
    for (const TCase& c : cases) {
        // The stored option, the culture and the local infos are all set. The events are then
        // processed so that retranslation reaches the widgets before they are read.
        FDB->Option().Language = c.Language;
        FI18n->SetCulture(c.Language);
        FI18n->LocalInfosAssign();
        QApplication::processEvents();
        EXPECT_EQ(report->accessibleName(), QString::fromUtf8(c.Report)) << c.Language;
        // A tooltip must stay set in every language, not only the name.
        EXPECT_FALSE(report->toolTip().isEmpty()) << c.Language;
        EXPECT_EQ(FViews->Chart->ChartView()->accessibleName(), QString::fromUtf8(c.Chart)) << c.Language;
    }
}

// The visible buttons under the window whose text does not fit: they show a cut word.
QStringList CutButtons(QWidget* window) {
    QStringList cut;
    // Checks every button under the window, including those inside child widgets.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        auto* tool = qobject_cast<QToolButton*>(button);
        // A button that is not a tool button is treated as text beside its icon.
        const Qt::ToolButtonStyle style = tool ? tool->toolButtonStyle() : Qt::ToolButtonTextBesideIcon;
        // Hidden buttons, buttons without text and icon-only tool buttons cannot show a cut word.
        if (!button->isVisible() || button->text().isEmpty() || style == Qt::ToolButtonIconOnly)
            continue;
        const QFontMetrics metrics(button->font());
        const bool icon = !button->icon().isNull() && style != Qt::ToolButtonTextOnly;
        // The width is that of the text without the '&' mnemonic markers; the height is one line
        // of the font.
        QSize need(metrics.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))),
                   metrics.height());
        // With an icon, the text and the icon combine. Under the icon, widths take the maximum and
        // heights add; beside it, widths add and heights take the maximum. For example, 80x20 text
        // with a 24x24 icon needs 80x44 under it and 104x24 beside it. Margins are left out, so
        // only buttons smaller than their bare content are reported.
        if (icon && style == Qt::ToolButtonTextUnderIcon)
            need = QSize(std::max(need.width(), button->iconSize().width()),
                         need.height() + button->iconSize().height());
        else if (icon)
            need = QSize(need.width() + button->iconSize().width(),
                         std::max(need.height(), button->iconSize().height()));
        if (need.width() > button->width() || need.height() > button->height())
            cut << QStringLiteral("%1 '%2': needs %3x%4, has %5x%6")
                       .arg(button->objectName(), button->text())
                       .arg(need.width())
                       .arg(need.height())
                       .arg(button->width())
                       .arg(button->height());
    }
    return cut;
}

// Run with QT_SCALE_FACTOR=2 and a larger font (its ctest entry sets both).
TEST_F(AccessibleNamesTest, LargeTextMainWindow) {
    OpenPatient();
    // The window is set to its default client size, so the large font has no extra room.
    FWindow->resize(TvMain::ClientWidth, TvMain::ClientHeight);
    QApplication::processEvents();
    SaveScreenshot(FWindow.get(), QStringLiteral("main_window_large_text_readings"));
    EXPECT_TRUE(CutButtons(FWindow.get()).isEmpty())
        << CutButtons(FWindow.get()).join(QLatin1Char('\n')).toStdString();

    // the report dialog as it opens over the window
    {
        // The report dialog lives in its own scope, so it is freed before the list is shown.
        TvGlucosePrintDlg report(FWindow.get());
        // The dialog is kept 20 pixels smaller than the window in each direction, as it would open
        // over it.
        report.resize(FWindow->size() - QSize(20, 20));
        report.show();
        QApplication::processEvents();
        SaveScreenshot(&report, QStringLiteral("report_dialog_large_text"));
        EXPECT_TRUE(CutButtons(&report).isEmpty())
            << CutButtons(&report).join(QLatin1Char('\n')).toStdString();
    }

    QTest::mouseClick(FViews->UserGlucose->findChild<QAbstractButton*>(QStringLiteral("ButtonPrevious")),
                      Qt::LeftButton);
    QApplication::processEvents();
    SaveScreenshot(FWindow.get(), QStringLiteral("main_window_large_text_list"));
}

} // namespace
