// Two workstations on one clinic's server: what the other one (a process of its own, store_peer)
// stores shows in this window's patient list and open patient, where the user is (how soon: the
// benchmark bench_live_views); a rolled back write and this window's own writes announce nothing;
// an open dialog holds them back; a lost listener comes back and reads again.
#include "app/session/mPreferenceStore.h"
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "core/session/vm.Main.h"
#include "data/mPostgres.Listen.h"
#include "data/mSqlite.h"
#include "i18n/svc.i18n.h"
#include "support/PgServer.h"
#include "support/TestSupport.h"
#include "view/session/m.Glucose.LogbookModel.h"
#include "view/widgets/frDateNavigator.h"
#include "view/widgets/v.Glucose.Chart.h"
#include "view/widgets/v.Glucose.Logbook.h"
#include "view/widgets/v.User.Glucose.h"
#include "view/widgets/v.UserList.Form.h"

#include "app/widgets/v.Main.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QtTest/QTest>
#include <functional>
#include <map>
#include <optional>

namespace {

struct TPeer {
    int Code = -1;
    qint64 Value = 0;
    qint64 CommitMs = 0; // when the other workstation's transaction committed
    QString Out;
};

class LiveViews : public ProgramTest {
protected:
    void SetUp() override {
        if (TestServerAddress().isEmpty())
            GTEST_SKIP() << "no test server (VELTRA_DMS_TEST_PG): run through ctest";
        ProgramTest::SetUp();
        FServer.emplace();
        TDBSettings settings = ScratchDatabaseSettings(FWorkDir);
        settings.FileName = FServer->Address();
        settings.BusyTimeoutMs = 5000;
        FDB = std::make_unique<TDB>(settings);
        BindPreferences(*FDB);
        // patients of this workstation, before the window opens
        for (const char* name : {"Aino", "Bertil", "Dario"})
            Seed(QString::fromLatin1(name));
        FArrivals = MsgRouter().On(ev::enStoreChangedElsewhere, [this] {
            FArrived.push_back(QDateTime::currentMSecsSinceEpoch());
            FLast = MsgRouter().Value<Postgres::TStoreChanges>();
            FHeardEverything = FHeardEverything || FLast.Everything;
        });
        FI18n = std::make_unique<Ti18n>();
        FWindow = std::make_unique<TvMain>();
        FViews = std::make_unique<TResidentViews>();
        FWindow->resize(1100, 700);
        FWindow->show();
        ASSERT_TRUE(QTest::qWaitFor([] { return vmOf<TvmMain>().WatchingStore(); }, 10000))
            << "the window never listened to the server";
    }
    void TearDown() override {
        if (!FServer)
            return;
        MsgRouter().RemoveHandler(ev::enStoreChangedElsewhere, FArrivals);
        FViews.reset();
        FWindow.reset();
        FI18n.reset();
        FDB.reset();
        ProgramTest::TearDown(); // the listener goes with the main view-model
        FServer.reset();
    }

    // A patient with a meter "M-<name>" and 60 readings over ten days, stored here.
    void Seed(const QString& name) {
        TUser user;
        user.FirstName = name;
        user.LastName = QStringLiteral("Test");
        user.Hypo = 70;
        user.Hyper = 180;
        TDevice meter;
        meter.DeviceIDCode = QStringLiteral("M-") + name;
        meter.ObjStatus = osDirty;
        user.Devices.push_back(meter);
        FDB->UserUpdate(user);
        TPacketRecords download;
        const QDateTime first(QDate(2025, 3, 1), QTime(6, 0), Qt::UTC);
        for (int i = 0; i < 60; ++i)
            download.Records.push_back({StoredTime::Text(first.addSecs(qint64(i) * 4 * 3600)),
                                        QString::number(80 + i), QStringLiteral("0")});
        ASSERT_TRUE(FDB->DevicePacketSync(user.Devices.front(), download));
        FIDs[name] = user.ID;
    }

    // The other workstation does one thing; the event loop runs meanwhile, as the window's would.
    TPeer Peer(const QStringList& arguments) {
        QProcess p;
        p.start(QStringLiteral(DMS_STORE_PEER),
                QStringList{FServer->Address(), FWorkDir.filePath(QStringLiteral("peer-logs"))} + arguments);
        EXPECT_TRUE(p.waitForStarted());
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 60000));
        TPeer result;
        result.Code = p.exitCode();
        result.Out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        const QStringList parts = result.Out.split(QLatin1Char(' '));
        if (parts.size() == 2) {
            result.Value = parts[0].toLongLong();
            result.CommitMs = parts[1].toLongLong();
        }
        EXPECT_EQ(result.Code, 0) << qPrintable(result.Out) << qPrintable(p.readAllStandardError());
        return result;
    }

    // Waits for the announcement of the other workstation's commit and says how late it was shown
    // (kept with the test's results; bench_live_views measures it, no test fails on time).
    qint64 ShownAfter(const TPeer& peer, size_t arrivals) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return FArrived.size() >= arrivals; }, 10000));
        if (FArrived.size() < arrivals)
            return -1;
        const qint64 late = FArrived[arrivals - 1] - peer.CommitMs;
        std::printf("shown %lld ms after the other workstation's commit\n", static_cast<long long>(late));
        ::testing::Test::RecordProperty("shown_after_commit_ms", std::to_string(late));
        EXPECT_GE(late, 0) << "shown before the commit";
        return late;
    }

    QTableView* ListGrid() const {
        return FViews->UserListForm->findChild<QTableView*>(QStringLiteral("Grid_UserList"));
    }
    QStandardItemModel* ListModel() const { return FViews->UserListForm->Model(); }
    // The name and the readings of the patient in a row of the list.
    QString NameAt(int row) const { return ListModel()->item(row, TvUserListForm::colName)->text(); }
    int RowOf(const QString& firstName) const {
        for (int row = 0; row < ListModel()->rowCount(); ++row)
            if (NameAt(row).startsWith(firstName + QLatin1Char(' ')))
                return row;
        return -1;
    }
    QString CountOf(const QString& firstName) const {
        const int row = RowOf(firstName);
        return row < 0 ? QString() : ListModel()->item(row, TvUserListForm::colCount)->text();
    }
    QString SelectedName() const {
        const QModelIndex current = ListGrid()->currentIndex();
        return current.isValid() ? NameAt(current.row()) : QString();
    }

    // Opens the patient as the keyboard does: its row current, then Enter.
    void OpenPatient(const QString& firstName) {
        const int row = RowOf(firstName);
        ASSERT_GE(row, 0);
        QTableView* grid = ListGrid();
        grid->setCurrentIndex(ListModel()->index(row, TvUserListForm::colName));
        QTest::keyClick(grid, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([this] { return FViews->UserGlucose->isVisible(); }, 5000));
    }
    QTableView* Logbook() const {
        return FViews->Logbook->findChild<QTableView*>(QStringLiteral("printgrid"));
    }
    // The date, time and value of the logbook's current row.
    QString CurrentReading() const {
        const QModelIndex current = Logbook()->currentIndex();
        if (!current.isValid())
            return {};
        QStringList texts;
        for (int column :
             {TGlucoseLogbookModel::colDate, TGlucoseLogbookModel::colTime, TGlucoseLogbookModel::colValue})
            texts << Logbook()->model()->index(current.row(), column).data().toString();
        return texts.join(QLatin1Char(' '));
    }
    QString ChartPeriod() const {
        return FViews->Chart->findChild<QLabel*>(QStringLiteral("LabelPeriod"))->text();
    }

    std::optional<TScratchServerDatabase> FServer;
    std::unique_ptr<TDB> FDB;
    std::unique_ptr<Ti18n> FI18n;
    std::unique_ptr<TvMain> FWindow;
    std::unique_ptr<TResidentViews> FViews;
    std::map<QString, int> FIDs;
    TNotifyProc FArrivals;
    std::vector<qint64> FArrived;
    Postgres::TStoreChanges FLast;
    bool FHeardEverything = false;
};

TEST_F(LiveViews, ListFollowsAnotherWorkstationKeepingTheSelectedPatient) {
    ASSERT_EQ(ListModel()->rowCount(), 3);
    QTableView* grid = ListGrid();
    grid->setCurrentIndex(ListModel()->index(RowOf(QStringLiteral("Bertil")), TvUserListForm::colName));
    ASSERT_EQ(SelectedName(), QStringLiteral("Bertil Test"));

    struct TCase {
        const char* what;
        QStringList arguments;
        std::function<bool()> shown;
    };
    const TCase cases[] = {
        {"a patient added",
         {QStringLiteral("add"), QStringLiteral("Cecilia"), QStringLiteral("Rossi"), QStringLiteral("M-C")},
         [this] {
             return RowOf(QStringLiteral("Cecilia")) >= 0 && ListModel()->rowCount() == 4;
         }},
        {"the selected patient renamed",
         {QStringLiteral("rename"), QString::number(FIDs[QStringLiteral("Bertil")]), QStringLiteral("Bert")},
         [this] {
             return RowOf(QStringLiteral("Bert")) >= 0 && RowOf(QStringLiteral("Bertil")) < 0;
         }},
        {"a download of another patient",
         {QStringLiteral("download"), QStringLiteral("M-Aino"), QStringLiteral("5"),
          QStringLiteral("2025-03-12T06:00:00Z")},
         [this] {
             return CountOf(QStringLiteral("Aino")) == QStringLiteral("65");
         }},
        {"another patient deleted",
         {QStringLiteral("delete"), QString::number(FIDs[QStringLiteral("Dario")])},
         [this] {
             return RowOf(QStringLiteral("Dario")) < 0 && ListModel()->rowCount() == 3;
         }},
    };
    for (const TCase& c : cases) {
        const size_t before = FArrived.size();
        const TPeer peer = Peer(c.arguments);
        ShownAfter(peer, before + 1);
        EXPECT_TRUE(c.shown()) << c.what;
        // the user's place: the same patient selected, the list in front
        EXPECT_TRUE(SelectedName().endsWith(QStringLiteral(" Test")) &&
                    SelectedName().startsWith(QStringLiteral("Bert")))
            << c.what << ": " << qPrintable(SelectedName());
        EXPECT_TRUE(FViews->UserListForm->isVisible()) << c.what;
    }
    SaveScreenshot(FWindow.get(), QStringLiteral("live_views_list_en"));
}

TEST_F(LiveViews, ListKeepsTheRowsOnScreenWhenAPatientComesAboveThem) {
    for (int i = 0; i < 30; ++i) {
        TUser extra;
        extra.FirstName = QStringLiteral("Extra");
        extra.LastName = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        FDB->UserUpdate(extra);
    }
    TvUserListForm& list = *FViews->UserListForm;
    ASSERT_TRUE(list.vm().SetUserSortBy(1)); // by name
    list.Load(true);
    ASSERT_EQ(ListModel()->rowCount(), 33);
    QTableView* grid = ListGrid();
    ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->verticalScrollBar()->maximum() > 0; }, 5000))
        << "33 rows are more than the window shows";
    grid->scrollTo(ListModel()->index(12, TvUserListForm::colName), QAbstractItemView::PositionAtTop);
    const int top = grid->rowAt(0);
    ASSERT_GT(top, 0) << "the list scrolls";
    const QString topName = NameAt(top);
    grid->setCurrentIndex(ListModel()->index(top + 2, TvUserListForm::colCount));
    const QString selected = SelectedName();

    // first by name: every row moves down by one
    const TPeer peer = Peer(
        {QStringLiteral("add"), QStringLiteral("Aaron"), QStringLiteral("Rossi"), QStringLiteral("M-R")});
    ASSERT_TRUE(QTest::qWaitFor([this] { return ListModel()->rowCount() == 34; }, 5000));
    ShownAfter(peer, 1);
    EXPECT_EQ(NameAt(0), QStringLiteral("Aaron Rossi"));
    EXPECT_EQ(grid->rowAt(0), top + 1);
    EXPECT_EQ(NameAt(grid->rowAt(0)), topName) << "the rows on screen";
    EXPECT_EQ(SelectedName(), selected);
    EXPECT_EQ(grid->currentIndex().column(), int(TvUserListForm::colCount)) << "the selected cell";
    SaveScreenshot(FWindow.get(), QStringLiteral("live_views_list_scrolled_en"));
}

TEST_F(LiveViews, ChangesWaitWhileADialogIsOpen) {
    QDialog dialog(FWindow.get());
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &dialog; }, 5000));
    Peer({QStringLiteral("add"), QStringLiteral("Cecilia"), QStringLiteral("Rossi"), QStringLiteral("M-C")});
    StayQuiet(800,
              "an announcement is handed over 150 ms after it arrives; held changes are tried every 300 ms");
    EXPECT_EQ(RowOf(QStringLiteral("Cecilia")), -1) << "nothing moves under an open dialog";
    EXPECT_TRUE(FArrived.empty());
    dialog.close();
    EXPECT_TRUE(QTest::qWaitFor([this] { return RowOf(QStringLiteral("Cecilia")) >= 0; }, 2000));
    EXPECT_EQ(FArrived.size(), 1u);
}

TEST_F(LiveViews, OpenPatientTakesAnotherWorkstationsDownloadWhereTheUserIs) {
    OpenPatient(QStringLiteral("Aino"));
    ASSERT_EQ(Logbook()->model()->rowCount(), 60);
    // a reading of the first days selected in the logbook: the chart goes to its page, an older one
    Logbook()->setCurrentIndex(Logbook()->model()->index(50, TGlucoseLogbookModel::colDate));
    Logbook()->scrollTo(Logbook()->currentIndex(), QAbstractItemView::PositionAtTop);
    const QString reading = CurrentReading();
    const int top = Logbook()->rowAt(0);
    const int index = static_cast<TGlucoseLogbookModel*>(Logbook()->model())->ReadingOfRow(50);
    ASSERT_FALSE(reading.isEmpty());
    const TfrDateNavigator* pages = FViews->Chart->Navigator();
    ASSERT_TRUE(pages->InRangeOf(index));
    ASSERT_LT(pages->List().Index(), pages->List().Count() - 1) << "not the newest page";

    const TPeer peer = Peer({QStringLiteral("download"), QStringLiteral("M-Aino"), QStringLiteral("3"),
                             QStringLiteral("2025-03-12T06:00:00Z")});
    ASSERT_EQ(peer.Value, 3);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Logbook()->model()->rowCount() == 63; }, 5000));
    ShownAfter(peer, 1);
    EXPECT_EQ(CurrentReading(), reading) << "the selected reading";
    // the new readings are the newest, at the top of the date order: the rows on screen moved down
    // by three, and the grid with them
    EXPECT_EQ(Logbook()->rowAt(0), top + 3);
    // the chart's pages are cut back from the newest reading, so the page of the selected reading
    // is told by that reading, not by its dates
    EXPECT_TRUE(pages->InRangeOf(index)) << "the chart's page: " << qPrintable(ChartPeriod());
    EXPECT_LT(pages->List().Index(), pages->List().Count() - 1);
    EXPECT_TRUE(FViews->UserGlucose->isVisible());
    EXPECT_EQ(CountOf(QStringLiteral("Aino")), QStringLiteral("63"));
    SaveScreenshot(FWindow.get(), QStringLiteral("live_views_open_patient_en"));

    // the patient's data edited elsewhere: the page's header follows
    Peer({QStringLiteral("rename"), QString::number(FIDs[QStringLiteral("Aino")]), QStringLiteral("Aina")});
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            const auto* name = FViews->UserGlucose->findChild<QLabel*>(QStringLiteral("LabelUserName"));
            return name && name->text().contains(QStringLiteral("Aina"));
        },
        5000));
    EXPECT_EQ(CurrentReading(), reading);

    // deleted elsewhere: the patient closes and the list shows without it
    Peer({QStringLiteral("delete"), QString::number(FIDs[QStringLiteral("Aino")])});
    EXPECT_TRUE(QTest::qWaitFor([this] { return FViews->UserListForm->isVisible(); }, 5000));
    EXPECT_FALSE(FViews->UserGlucose->isVisible());
    EXPECT_EQ(RowOf(QStringLiteral("Aina")), -1);
    EXPECT_EQ(ListModel()->rowCount(), 2);
    EXPECT_EQ(Logbook()->model()->rowCount(), 0);
    SaveScreenshot(FWindow.get(), QStringLiteral("live_views_open_patient_deleted_en"));
}

TEST_F(LiveViews, RolledBackAndOwnWritesAnnounceNothing) {
    const TPeer refused = Peer({QStringLiteral("rollback"), QStringLiteral("Ghost"), QStringLiteral("Test")});
    ASSERT_EQ(refused.Code, 0);
    // this workstation's own write
    std::unique_ptr<TUser> own = FDB->User(FIDs[QStringLiteral("Bertil")], false);
    own->LastName = QStringLiteral("Own");
    FDB->Update(*own);
    StayQuiet(1000, "an announcement is handed over 150 ms after it arrives, and one arrives at the commit");
    EXPECT_TRUE(FArrived.empty());
    EXPECT_EQ(RowOf(QStringLiteral("Ghost")), -1);

    // the listener was there all along: the next commit of the other workstation comes
    const TPeer added = Peer(
        {QStringLiteral("add"), QStringLiteral("Cecilia"), QStringLiteral("Rossi"), QStringLiteral("M-C")});
    ShownAfter(added, 1);
    EXPECT_EQ(FLast.Patients, std::set<int>{int(added.Value)});
    EXPECT_FALSE(FLast.Everything);
}

TEST_F(LiveViews, LostListenerComesBackAndReadsAgain) {
    {
        TSqlConnection admin(FServer->Address(), TSqlConnection::TOpenMode::ReadWrite, 5000);
        TSqlStatement q = admin.Prepare(QStringLiteral(
            "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE application_name = "
            "'veltra-dms listener' AND datname = current_database()"));
        ASSERT_TRUE(q.Step());
        ASSERT_EQ(q.Int(0), 1);
    }
    // stored while nobody listens: nothing announces it to this window
    ASSERT_TRUE(QTest::qWaitFor([] { return !vmOf<TvmMain>().WatchingStore(); }, 5000));
    Peer({QStringLiteral("add"), QStringLiteral("Cecilia"), QStringLiteral("Rossi"), QStringLiteral("M-C")});
    ASSERT_TRUE(QTest::qWaitFor([this] { return RowOf(QStringLiteral("Cecilia")) >= 0; }, 15000));
    EXPECT_TRUE(vmOf<TvmMain>().WatchingStore());
    EXPECT_TRUE(FHeardEverything) << "everything read again after the connection came back";
}

} // namespace
