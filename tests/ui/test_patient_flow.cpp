// A meter no patient owns, end to end in the main window: its download is shown on the reading
// page and filed under a new or an existing patient through the patient dialogs, or discarded.
#include "core/base/mEvents.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "data/mSqlite.h"
#include "i18n/svc.i18n.h"
#include "report/widgets/v.ExcelExport.h"
#include "support/MainWindowTest.h"
#include "support/ModalAnswer.h"
#include "support/PluggedMeter.h"
#include "tools/vmeter/mMeterFixture.h"
#include "view/session/m.Glucose.LogbookModel.h"
#include "view/session/vm.Glucose.h"
#include "view/widgets/v.DeviceDownloadMgrDlg.h"
#include "view/widgets/v.Glucose.Analyser.h"
#include "view/widgets/v.Glucose.Chart.h"
#include "view/widgets/v.Glucose.Logbook.h"
#include "view/widgets/v.Glucose.SingleView.h"
#include "view/widgets/v.Glucose.TabView.h"
#include "view/widgets/v.User.Glucose.h"
#include "view/widgets/v.UserList.Form.h"
#include "view/widgets/v.UserList.SelectDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QtTest/QTest>
#include <optional>

namespace {

// Readings per simulated download. The stored, shown and listed counts are all compared against
// it.
constexpr int Readings = 40;

// Builds on the MainWindowTest support fixture, which provides FWindow, FViews and FDB.
class PatientFlowTest : public MainWindowTest {
protected:
    // The meter goes first, so it ends while the window and database of the base fixture still
    // exist.
    void TearDown() override {
        FMeter.reset();
        MainWindowTest::TearDown();
    }

    TvUserGlucose& Page() const { return *FViews->UserGlucose; }
    TvUserListForm& List() const { return *FViews->UserListForm; }
    // Looks a child up by object name and returns null when there is none.
    template <class T> T* Child(QWidget* parent, const char* name) const {
        return parent->findChild<T*>(QLatin1String(name));
    }
    // Returns the last visible direct child, which is the page in front, or null if none is
    // visible.
    static QWidget* TopOf(QWidget* area) {
        QWidget* top = nullptr;
        for (QWidget* w : area->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                top = w; // children are kept in stacking order, the top one last
        return top;
    }

    // Plugs the virtual meter (unknown identity) and waits for its download on the reading page;
    // the cable is pulled again, so filing works on what the download brought.
    void DownloadUnknownMeter() {
        TMeterOptions options;
        options.Readings = GenerateMeterReadings(Readings);
        FMeter.emplace(options);
        // Waits up to 20 s for the reading page to report the download, then up to 5 s for the
        // download manager to close.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Page().vm().DownloadShown(); }, 20000));
        // the user goes on once the download manager has closed by itself
        ASSERT_TRUE(QTest::qWaitFor([] { return !TvDeviceDownloadMgrDlg::Current(); }, 5000));
        // Applies the pending page switch before the front page is checked.
        QApplication::processEvents();
        FMeter.reset();
        // An unknown meter brings the reading page to the front with the new-device buttons shown
        // and the patient labels hidden.
        ASSERT_EQ(TopOf(FWindow->ClientArea()), &Page());
        EXPECT_TRUE(Child<QWidget>(&Page(), "ButtonGroupNewDevice")->isVisible());
        EXPECT_FALSE(Child<QWidget>(&Page(), "PanelUserLabels")->isVisible());
    }

    // Opens its own connection to the file, so it sees only rows written to the file, independent
    // of FDB.
    int Count(const char* table) const {
        TSqlConnection db(DbFile(), TSqlConnection::TOpenMode::ReadWrite, 2000);
        TSqlStatement q = db.Prepare(QStringLiteral("SELECT count(*) FROM [%1]").arg(QLatin1String(table)));
        q.Step();
        return q.Int(0);
    }

    // Stores a patient with limits 70 and 180 and returns the ID that UserUpdate assigned.
    int StorePatient(const QString& first, const QString& last) {
        TUser user;
        user.FirstName = first;
        user.LastName = last;
        user.Hypo = 70;
        user.Hyper = 180;
        FDB->UserUpdate(user);
        return user.ID;
    }

    // Optional, so DownloadUnknownMeter can plug with emplace and pull with reset.
    std::optional<TPluggedMeter> FMeter;
};

TEST_F(PatientFlowTest, UnknownMeterFiledUnderANewPatientAppearsInTheList) {
    EXPECT_EQ(TopOf(FWindow->ClientArea()), &List()) << "the list is the home page";
    DownloadUnknownMeter();
    EXPECT_EQ(FViews->Logbook->Model()->rowCount(), Readings);
    SaveScreenshot(FWindow.get(), QStringLiteral("reading_page_download_en"));

    bool okDisabledFirst = false;
    // Typing happens through keyClicks, so Ok's state follows real edits. Ok is disabled while
    // empty, still disabled after only the first name, and is clicked once both names are typed.
    TModalAnswer dialog([&](QWidget* modal) {
        auto* ok = Child<QPushButton>(modal, "ButtonOk");
        okDisabledFirst = !ok->isEnabled();
        QTest::keyClicks(Child<QLineEdit>(modal, "EditFirstName"), QStringLiteral("Mirja"));
        const bool oneName = ok->isEnabled();
        QTest::keyClicks(Child<QLineEdit>(modal, "EditLastName"), QStringLiteral("Lahti"));
        EXPECT_FALSE(oneName) << "Ok waits for both names";
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(Child<QPushButton>(&Page(), "ButtonNewUser"), Qt::LeftButton);
    ASSERT_TRUE(dialog.Seen());
    EXPECT_TRUE(okDisabledFirst);

    // One user, one device and every reading once.
    EXPECT_EQ(Count("users"), 1);
    EXPECT_EQ(Count("devices"), 1);
    EXPECT_EQ(Count("glucoses"), Readings) << "every reading stored once";
    QApplication::processEvents();
    EXPECT_FALSE(Page().vm().DownloadShown());
    EXPECT_TRUE(Child<QWidget>(&Page(), "PanelUserLabels")->isVisible());
    EXPECT_FALSE(Child<QWidget>(&Page(), "ButtonGroupNewDevice")->isVisible());
    EXPECT_EQ(Child<QLabel>(&Page(), "LabelUserName")->text(), QStringLiteral("Mirja Lahti"));
    EXPECT_EQ(vmOf<TvmGlucose>().UserName(), QStringLiteral("Mirja Lahti"));
    EXPECT_EQ(FViews->Logbook->Model()->rowCount(), Readings) << "the stored readings are shown";
    SaveScreenshot(FWindow.get(), QStringLiteral("reading_page_patient_en"));

    // the same meter again: it is known now, and nothing is stored twice
    int shown = 0;
    // The handler is removed through its returned handle, so later events cannot touch the local
    // counter.
    const TNotifyProc counter = MsgRouter().On(ev::enGlucoseFromUser, [&] { ++shown; });
    TMeterOptions again;
    again.Readings = GenerateMeterReadings(Readings);
    // A second plug of the same identity. It is shown as known and stores nothing more, so
    // glucoses stay at Readings.
    TPluggedMeter cable(again, QStringLiteral("again"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown > 0; }, 20000));
    MsgRouter().RemoveHandler(ev::enGlucoseFromUser, counter);
    EXPECT_EQ(Count("glucoses"), Readings);
    cable.Unplug();

    // Back on the list, the single row shows the new name and the reading count.
    QTest::mouseClick(Child<QToolButton>(&Page(), "ButtonPrevious"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(TopOf(FWindow->ClientArea()), &List());
    QStandardItemModel* rows = List().Model();
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(rows->index(0, TvUserListForm::colName).data().toString(), QStringLiteral("Mirja Lahti"));
    EXPECT_EQ(rows->index(0, TvUserListForm::colCount).data().toString(), QString::number(Readings));
    SaveScreenshot(FWindow.get(), QStringLiteral("patient_list_after_filing_en"));
}

TEST_F(PatientFlowTest, CancelledNewPatientStoresNothingAndKeepsTheDownload) {
    DownloadUnknownMeter();
    // Rejecting the new patient dialog must leave all three tables empty and keep the download on
    // the page.
    TModalAnswer dialog([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    QTest::mouseClick(Child<QPushButton>(&Page(), "ButtonNewUser"), Qt::LeftButton);
    ASSERT_TRUE(dialog.Seen());
    EXPECT_EQ(Count("users") + Count("devices") + Count("glucoses"), 0);
    EXPECT_TRUE(Page().vm().DownloadShown());
    EXPECT_TRUE(Child<QWidget>(&Page(), "ButtonGroupNewDevice")->isVisible());
    EXPECT_EQ(vmOf<TvmGlucose>().UserName(), QStringLiteral("Unknown"));
    EXPECT_EQ(FViews->Logbook->Model()->rowCount(), Readings);
}

TEST_F(PatientFlowTest, AddToExistingPatientStoresOnlyWhenBothDialogsAreConfirmed) {
    const int anna = StorePatient(QStringLiteral("Anna"), QStringLiteral("Berg"));
    StorePatient(QStringLiteral("Olli"), QStringLiteral("Vainio"));
    DownloadUnknownMeter();

    // picks Anna in the list, then answers the patient dialog with `confirm`
    auto addTo = [&](bool confirm) {
        // Optional, so the second answer is created inside the first callback, right before the
        // dialog it targets.
        std::optional<TModalAnswer> patientDialog;
        bool patientDialogSeen = false;
        TModalAnswer select([&](QWidget* modal) {
            ASSERT_TRUE(qobject_cast<TvUserListSelectDlg*>(modal));
            auto* grid = Child<QTableView>(modal, "Grid_User");
            for (int row = 0; row < grid->model()->rowCount(); ++row)
                if (grid->model()
                        ->index(row, TvUserListSelectDlg::colName)
                        .data()
                        .toString()
                        .startsWith(u"Anna"))
                    grid->setCurrentIndex(grid->model()->index(row, TvUserListSelectDlg::colName));
            patientDialog.emplace([&, confirm](QWidget* edit) {
                patientDialogSeen = !qobject_cast<TvUserListSelectDlg*>(edit);
                if (confirm)
                    QTest::mouseClick(Child<QPushButton>(edit, "ButtonOk"), Qt::LeftButton);
                else
                    static_cast<QDialog*>(edit)->reject();
            });
            Child<QPushButton>(modal, "ButtonOk")->click();
        });
        QTest::mouseClick(Child<QPushButton>(&Page(), "ButtonExistsUser"), Qt::LeftButton);
        EXPECT_TRUE(select.Seen());
        EXPECT_TRUE(patientDialogSeen);
    };

    // Cancelling in the patient dialog stores nothing. Confirming files the device and every
    // reading under Anna without adding a patient.
    addTo(false);
    EXPECT_EQ(Count("devices") + Count("glucoses"), 0) << "cancelled in the patient dialog";
    EXPECT_TRUE(Page().vm().DownloadShown());

    addTo(true);
    EXPECT_EQ(Count("users"), 2);
    EXPECT_EQ(FDB->UserDevices(anna).size(), 1u);
    EXPECT_EQ(FDB->UserGlucoses(anna).size(), size_t(Readings));
    QApplication::processEvents();
    EXPECT_EQ(Child<QLabel>(&Page(), "LabelUserName")->text(), QStringLiteral("Anna Berg"));
}

TEST_F(PatientFlowTest, DiscardingTheDownloadAsksFirst) {
    DownloadUnknownMeter();
    // With No, one question appears with the fixed text, default No and the window title as
    // caption, and the page stays.
    TMessageDlg::AnswerWith({QMessageBox::No});
    QTest::mouseClick(Child<QToolButton>(&Page(), "ButtonDeleteData"), Qt::LeftButton);
    ASSERT_EQ(TMessageDlg::Shown().size(), 1);
    EXPECT_EQ(TMessageDlg::Shown().front().Text, TvUserGlucose::DeleteDataQuestion());
    EXPECT_EQ(TMessageDlg::Shown().front().Default, QMessageBox::No);
    EXPECT_EQ(TMessageDlg::Shown().front().Caption, FWindow->windowTitle());
    EXPECT_EQ(TopOf(FWindow->ClientArea()), &Page()) << "No keeps the download";

    // With Yes, the list returns and all tables stay empty. Recording stops before processEvents.
    TMessageDlg::AnswerWith({QMessageBox::Yes});
    QTest::mouseClick(Child<QToolButton>(&Page(), "ButtonDeleteData"), Qt::LeftButton);
    TMessageDlg::StopAnswering();
    QApplication::processEvents();
    EXPECT_EQ(TopOf(FWindow->ClientArea()), &List());
    EXPECT_EQ(Count("users") + Count("devices") + Count("glucoses"), 0);
}

TEST_F(PatientFlowTest, LayoutSwitchMovesChartAndStatisticsWithoutReloadingAndKoreanShows) {
    DownloadUnknownMeter();
    // The adapter is kept so the test can show that switching layout reuses the same readings.
    const std::shared_ptr<IGlucoseAdater> source = vmOf<TvmGlucose>().Glucose();
    QWidget* chart = FViews->Chart.get();
    ASSERT_TRUE(FViews->SingleView->isAncestorOf(chart));
    // The first click moves chart and analyser into the tab host; the second click moves the chart
    // back.
    Child<QToolButton>(chart, "ButtonTabView")->click();
    QApplication::processEvents();
    EXPECT_TRUE(FViews->TabView->isAncestorOf(chart));
    EXPECT_TRUE(FViews->TabView->isAncestorOf(FViews->Analyser.get()));
    EXPECT_TRUE(Page().isAncestorOf(FViews->TabView.get())) << "the tab host took the page's right side";
    EXPECT_EQ(vmOf<TvmGlucose>().Glucose(), source) << "the same readings, not loaded again";
    EXPECT_EQ(FViews->Logbook->Model()->rowCount(), Readings);
    Child<QToolButton>(chart, "ButtonTabView")->click();
    QApplication::processEvents();
    EXPECT_TRUE(FViews->SingleView->isAncestorOf(chart));

    // Culture 0 is applied and LocalInfosAssign refreshes the texts, so the button must show the
    // expected translated text.
    FDB->Option().Language = 0;
    FI18n->SetCulture(0);
    FI18n->LocalInfosAssign();
    QApplication::processEvents();
    EXPECT_EQ(Child<QPushButton>(&Page(), "ButtonNewUser")->text(), QStringLiteral("새 환자 만들기"));
    SaveScreenshot(FWindow.get(), QStringLiteral("reading_page_download_ko"));
}

// The all-patients spreadsheet window is where a user looks for it: the patient list's tool bar
// and a key of the window, which belongs to the list only while the list is in front.
TEST_F(PatientFlowTest, AllPatientsWindowOpensFromTheListsButtonAndKey) {
    const int anna = StorePatient(QStringLiteral("Anna"), QStringLiteral("Berg"));
    StorePatient(QStringLiteral("Olli"), QStringLiteral("Vainio"));
    std::unique_ptr<TUser> user = FDB->User(anna, false);
    // Three readings for Anna only, values 100 to 102, an hour apart; Olli has none.
    for (int i = 0; i < 3; ++i) {
        TGlucose& reading = user->Glucoses.emplace_back();
        reading.Value = 100 + i;
        reading.Date = StoredTime::Text(QDateTime(QDate(2026, 2, 1), QTime(8 + i, 0)));
    }
    FDB->UserUpdate(*user);
    // Reloads the list so it shows the patients just stored.
    List().Load(true);
    ASSERT_EQ(TopOf(FWindow->ClientArea()), &List());

    // Collects the visible top-level spreadsheet windows.
    const auto openWindows = [] {
        QList<TvExcelExport*> open;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<TvExcelExport*>(top); window && window->isVisible())
                open << window;
        return open;
    };
    // closes the one window open, after checking it shows every patient's readings over the main window
    const auto closeTheWindow = [&](const char* how) {
        SCOPED_TRACE(how);
        const QList<TvExcelExport*> open = openWindows();
        ASSERT_EQ(open.size(), 1);
        QPointer<TvExcelExport> window = open.front();
        EXPECT_EQ(window->parentWidget(), FWindow.get()) << "owned by the main window";
        EXPECT_EQ(window->Model()->rowCount(), 3);
        EXPECT_EQ(window->Model()->index(0, 1).data().toString(), QStringLiteral("Anna Berg"));
        SaveScreenshot(window, QStringLiteral("all_patients_from_list_") + QLatin1String(how));
        window->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000)) << "freed when closed";
    };

    auto* button = Child<QToolButton>(&List(), "ButtonExcelExport");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_EQ(button->accessibleName(), button->text());
    // The native text must read Ctrl+Shift+E, and the tooltip must contain it.
    const QString key = TvUserListForm::ExcelExportShortcut().toString(QKeySequence::NativeText);
    EXPECT_EQ(key, QStringLiteral("Ctrl+Shift+E"));
    EXPECT_TRUE(button->toolTip().contains(key)) << button->toolTip().toStdString();
    SaveScreenshot(FWindow.get(), QStringLiteral("patient_list_toolbar_en"));

    QTest::mouseClick(button, Qt::LeftButton);
    closeTheWindow("button");

    // keys go to the active window
    const auto pressKey = [&] {
        FWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == FWindow.get(); }, 5000));
        QTest::keyClick(FWindow.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    };
    pressKey();
    closeTheWindow("key");

    // over a patient's readings the key opens nothing
    List().vm().OpenUserLogbook(List().vm().IndexOfID(anna));
    QApplication::processEvents();
    ASSERT_EQ(TopOf(FWindow->ClientArea()), &Page());
    pressKey();
    EXPECT_TRUE(openWindows().isEmpty()) << "the list is covered by the reading page";
    // back on the list it does again
    QTest::mouseClick(Child<QToolButton>(&Page(), "ButtonPrevious"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(TopOf(FWindow->ClientArea()), &List());
    pressKey();
    closeTheWindow("key_after_readings");
}

} // namespace
