// The patient list and the "Add to existing user" dialog, driven through their widgets over a
// scratch database.
#include "app/session/mLoadOrder.h"
#include "app/session/mPreferenceStore.h"
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "data/mSqlite.h"
#include "i18n/svc.i18n.h"
#include "support/ModalAnswer.h"
#include "support/TestSupport.h"
#include "view/session/vm.User.EditDlg.h"
#include "view/session/vm.UserList.Form.h"
#include "view/session/vm.UserList.SelectDlg.h"
#include "view/widgets/v.UserList.Form.h"
#include "view/widgets/v.UserList.SelectDlg.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QtTest/QTest>

namespace {

// One patient to store through Add. Each entry of SyncDates becomes a meter of its own, and
// Readings is how many glucose readings Add creates for the patient.
struct TPatient {
    QString First;
    QString Last;
    QStringList SyncDates; // one meter each; empty text: a meter never synchronised
    // Add turns this count into readings an hour apart from 08:00 on the first day, with values
    // counting up from 90. For example, 3 gives 90, 91 and 92 at 08:00, 09:00 and 10:00.
    int Readings = 0;
};

// Fixture for the list form over a scratch database from DatabaseTest. FView is created lazily by
// View() and then reused, and FTester watches that view's model, so the tester must go before the
// view whenever both are dropped.
class UserListTest : public DatabaseTest {
protected:
    // Prepare reads FDB, so it can only run after the base SetUp has opened the database.
    void SetUp() override {
        DatabaseTest::SetUp();
        Prepare();
    }
    // The view is destroyed before the translator and before the base class closes the database it
    // reads from.
    void TearDown() override {
        TMessageDlg::StopAnswering();
        FView.reset();
        FI18n.reset();
        DatabaseTest::TearDown();
    }

    // Language 1 and date format 0 are set before Ti18n is built, so the translator starts from
    // them. The tests below then expect English captions and dates written year/month/day.
    void Prepare() {
        TOption& o = FDB->Option();
        o.Language = 1;
        o.DateFormat = 0;
        FI18n = std::make_unique<Ti18n>();
    }

    // Stores one patient and returns the key that UserUpdate gives it; user.ID is read only after
    // that call. The birth date is the same for every patient.
    int Add(const TPatient& p) {
        TUser user;
        user.FirstName = p.First;
        user.LastName = p.Last;
        user.Birthdate = QStringLiteral("1971-04-09 00:00:00.000");
        for (const QString& sync : p.SyncDates) {
            TDevice& meter = user.Devices.emplace_back();
            // FMeters counts across the whole test, so every meter gets a distinct code. With
            // AddFour, Joanna gets M1 and M2, Hannah M3 and Bob M4.
            meter.DeviceIDCode = QStringLiteral("M%1").arg(++FMeters);
            meter.SyncDate = sync;
        }
        for (int i = 0; i < p.Readings; ++i) {
            TGlucose& reading = user.Glucoses.emplace_back();
            reading.Value = 90 + i;
            // Reading i is placed i hours after the first one; i = 2 gives 10:00. The qint64 cast
            // matches the type addSecs takes.
            reading.Date =
                StoredTime::Text(QDateTime(QDate(2024, 1, 1), QTime(8, 0)).addSecs(qint64(i) * 3600));
        }
        FDB->UserUpdate(user);
        return user.ID;
    }

    // Four patients in storage order: Joanna (2 meters), Anna (none), Hannah (never synchronised),
    // Bob (one meter).
    std::vector<int> AddFour() {
        // The keys come back in storage order: ids[0] Joanna, ids[1] Anna, ids[2] Hannah, ids[3]
        // Bob. Their readings, 12 + 3 + 0 + 7, add up to the 22 that the backup check expects.
        return {Add({QStringLiteral("Joanna"),
                     QStringLiteral("Kim"),
                     {QStringLiteral("2024-03-01 10:00:00.000"), QStringLiteral("2024-05-02 09:30:00.000")},
                     12}),
                Add({QStringLiteral("Anna"), QStringLiteral("Berg"), {}, 3}),
                Add({QStringLiteral("Hannah"), QStringLiteral("Lee"), {QString()}, 0}),
                Add({QStringLiteral("Bob"),
                     QStringLiteral("Nilsson"),
                     {QStringLiteral("2023-12-24 18:00:00.000")},
                     7})};
    }

    // The first call builds the form, attaches a model tester in Fatal mode so any inconsistent
    // model signal aborts the test, and shows the form at a fixed size. Every call reloads with
    // Load(true) and processes events, so the rows and geometry are current before cells are read
    // or clicked.
    TvUserListForm& View() {
        if (!FView) {
            FView = std::make_unique<TvUserListForm>();
            FTester = std::make_unique<QAbstractItemModelTester>(
                FView->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
            FView->resize(1106, 581);
            FView->show();
        }
        FView->Load(true);
        QApplication::processEvents();
        return *FView;
    }
    QTableView* Grid() { return FView->findChild<QTableView*>(QStringLiteral("Grid_UserList")); }
    // Reads the model in display order. The row must exist, because QStandardItemModel::item
    // returns null for a missing item.
    QString Cell(int row, int column) { return FView->Model()->item(row, column)->text(); }
    QStringList Names() {
        QStringList names;
        for (int row = 0; row < FView->Model()->rowCount(); ++row)
            names << Cell(row, TvUserListForm::colName);
        return names;
    }
    // Clicks the centre of the cell's visual rectangle in viewport coordinates, so the cell has to
    // be on screen for the click to land on it.
    void ClickCell(int row, int column) {
        QTableView* grid = Grid();
        const QRect cell = grid->visualRect(FView->Model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Triggers every action of the sort menu whose data equals tag. The tests use 1 for by name
    // and 2 for by data count; 0 is the starting order, last update ascending. The ASSERT only
    // returns from this helper.
    void ChooseSort(int tag) {
        auto* menu = FView->findChild<QMenu*>(QStringLiteral("SortMenu"));
        ASSERT_NE(menu, nullptr);
        for (QAction* item : menu->actions())
            if (item->data().toInt() == tag)
                item->trigger();
    }
    // Simulates a program restart. Everything is released in dependency order (model tester, view,
    // translator, database), the program is unloaded and loaded again in ProgramLoadOrder, and
    // then the database and translator are reopened. Only what was stored survives.
    void Restart() {
        FTester.reset();
        FView.reset();
        FI18n.reset();
        CloseDatabase();
        TProgram::Unload();
        TProgram::Load(ProgramLoadOrder());
        OpenDatabase();
        FI18n = std::make_unique<Ti18n>();
    }

    std::unique_ptr<Ti18n> FI18n;
    std::unique_ptr<TvUserListForm> FView;
    std::unique_ptr<QAbstractItemModelTester> FTester;
    // Running count behind the meter identity codes that Add hands out.
    int FMeters = 0;
};

// The database's counts give the figures that loading every patient with its meters and
// readings gives, including meters without a sync date, an unreadable sync date (the current
// time) and readings whose patient is gone.
TEST_F(UserListTest, FiguresAreThoseOfThePatientsLoadedWithRelations) {
    // Patients 0–3 come from AddFour, patient 4 is Eve and patient 5 is Feb. Eve has one readable,
    // one textual and one impossible sync date. Feb has only an impossible one.
    AddFour();
    Add({QStringLiteral("Eve"),
         QStringLiteral("Odd"),
         {QStringLiteral("2022-01-01 00:00:00.000"), QStringLiteral("not a date"),
          QStringLiteral("2022-02-30 10:00:00.000")},
         2});
    Add({QStringLiteral("Feb"), QStringLiteral("Bad"), {QStringLiteral("2021-02-30 10:00:00.000")}, 1});
    // This reading points at a key no patient has, so no loaded patient should count it.
    TGlucose orphan;
    orphan.UserID = 999;
    orphan.Date = QStringLiteral("2024-01-01 00:00:00.000");
    FDB->Update(orphan);

    // Before and after bracket the load, so a latest sync that came out as the current moment can
    // be checked by range.
    const QDateTime before = QDateTime::currentDateTime();
    TvmUserListForm& list = vmOf<TvmUserListForm>();
    list.LoadList();
    // The results are compared index by index, so LoadList has to keep the same patient order as
    // Users(true).
    const std::vector<TUser> loaded = FDB->Users(true);
    const QDateTime after = QDateTime::currentDateTime();
    ASSERT_EQ(list.Count(), int(loaded.size()));
    for (int i = 0; i < list.Count(); ++i) {
        const TUser& user = loaded[size_t(i)];
        SCOPED_TRACE(user.FirstName.toStdString());
        EXPECT_EQ(list.GetID(i), user.ID);
        EXPECT_EQ(list.GetGlucoseCnt(i), int(user.Glucoses.size()));
        const std::optional<QDateTime> latest = user.LatestSyncTime();
        EXPECT_EQ(list.GetLastUpdateStr(i).isEmpty(), !latest.has_value());
        // A patient without any readable-or-not sync date has an empty text and a time earlier
        // than 1900.
        if (!latest)
            EXPECT_LT(list.GetLastUpdate(i), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
        else if (*latest >= before) // an unreadable date is the moment it was read
            EXPECT_TRUE(list.GetLastUpdate(i) >= before && list.GetLastUpdate(i) <= after);
        else
            EXPECT_EQ(list.GetLastUpdate(i), *latest);
    }
    // Index 0 is Joanna, whose latest is the later of her two meters' dates.
    EXPECT_EQ(list.GetLastUpdate(0), QDateTime(QDate(2024, 5, 2), QTime(9, 30)));
    EXPECT_GE(list.GetLastUpdate(4), before) << "one unreadable sync date makes the patient's latest now";
    EXPECT_GE(list.GetLastUpdate(5), before) << "an impossible day is unreadable";
}

TEST_F(UserListTest, StartCreatesThePatientIndexOnce) {
    // Closing and reopening runs the start-up a second time on the same file.
    CloseDatabase();
    OpenDatabase(); // a second start finds the index and keeps it
    // A separate connection reads sqlite_master directly. A count of exactly 1 means the index
    // named glucosesByUser exists on the glucoses table after two starts.
    TSqlConnection db(DbFile(), TSqlConnection::TOpenMode::ReadWrite, 100);
    TSqlStatement q = db.Prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                                                "name = 'glucosesByUser' AND tbl_name = 'glucoses'"));
    ASSERT_TRUE(q.Step());
    EXPECT_EQ(q.Int(0), 1);
}

// Default order is by last update, ascending. Rows 0–3 are Anna, Hannah, Bob and Joanna, which is
// why Joanna's figures are read from row 3.
TEST_F(UserListTest, ListShowsPatientsWithCountsAndLastSync) {
    const std::vector<int> ids = AddFour();
    View();
    // last update ascending: the two without one first, in storage order
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Anna Berg"), QStringLiteral("Hannah Lee"),
                                    QStringLiteral("Bob Nilsson"), QStringLiteral("Joanna Kim")}));
    EXPECT_EQ(Cell(3, TvUserListForm::colCount), QStringLiteral("12"));
    EXPECT_EQ(Cell(3, TvUserListForm::colLastUpdate), QStringLiteral("2024/05/02"));
    // The hidden ID column carries the patient's key, which here is Joanna's stored key.
    EXPECT_EQ(Cell(3, TvUserListForm::colID), QString::number(ids[0]));
    EXPECT_EQ(Cell(2, TvUserListForm::colLastUpdate), QStringLiteral("2023/12/24"));
    EXPECT_EQ(Cell(0, TvUserListForm::colCount), QStringLiteral("3"));
    EXPECT_EQ(Cell(0, TvUserListForm::colLastUpdate), QString());
    EXPECT_EQ(Cell(1, TvUserListForm::colLastUpdate), QString());
    // colIdx and colID stay in the model but are not shown. The icon columns are 21 pixels wide
    // and the count column 150.
    EXPECT_TRUE(Grid()->isColumnHidden(TvUserListForm::colIdx));
    EXPECT_TRUE(Grid()->isColumnHidden(TvUserListForm::colID));
    for (int column : {TvUserListForm::colOpen, TvUserListForm::colDelete})
        EXPECT_EQ(Grid()->columnWidth(column), 21);
    EXPECT_EQ(Grid()->columnWidth(TvUserListForm::colCount), 150);

    // the details toggle shows the host panel of the patient details
    auto* toggle = FView->findChild<QToolButton*>(QStringLiteral("ButtonUserInfo"));
    // The details panel starts hidden. Each click of the toggle flips it, and when shown it is 300
    // pixels wide.
    EXPECT_FALSE(FView->PanelUserInfo()->isVisible());
    toggle->click();
    EXPECT_TRUE(FView->PanelUserInfo()->isVisible());
    EXPECT_EQ(FView->PanelUserInfo()->width(), 300);
    toggle->click();
    EXPECT_FALSE(FView->PanelUserInfo()->isVisible());

    // sorted by data count, numerically
    ChooseSort(2);
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Hannah Lee"), QStringLiteral("Anna Berg"),
                                    QStringLiteral("Bob Nilsson"), QStringLiteral("Joanna Kim")}));
}

TEST_F(UserListTest, NoPatientsShowOnlyTheHeader) {
    // With an empty database the model has no rows, but its header is still filled and translated.
    View();
    EXPECT_EQ(FView->Model()->rowCount(), 0);
    EXPECT_EQ(FView->Model()->headerData(TvUserListForm::colName, Qt::Horizontal).toString(),
              QStringLiteral("Name"));
}

// Matching ignores case and looks inside the name. "NNA" fits Anna, Hannah and Joanna, and the
// first in the name order, Anna, is selected. "zzz" fits nobody and leaves Hannah selected.
TEST_F(UserListTest, SearchSelectsTheFirstMatchShownAndEscapeEmptiesTheBox) {
    AddFour();
    View();
    ChooseSort(1); // by name: Anna, Bob, Hannah, Joanna
    auto* search = FView->findChild<QLineEdit*>(QStringLiteral("EditSearch"));
    struct TCase {
        const char* Text;
        const char* Selected; // empty: the selection stays
    } cases[] = {{"NNA", "Anna Berg"}, {"lee", "Hannah Lee"}, {"zzz", "Hannah Lee"}, {"kim", "Joanna Kim"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        search->setText(QLatin1String(c.Text));
        // The search runs on Return, not on each keystroke.
        QTest::keyClick(search, Qt::Key_Return);
        // Exactly one row must be selected after each search.
        const QModelIndexList rows = Grid()->selectionModel()->selectedRows(TvUserListForm::colName);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.front().data().toString(), QLatin1String(c.Selected));
    }
    // Escape in the box empties it.
    QTest::keyClick(search, Qt::Key_Escape);
    EXPECT_TRUE(search->text().isEmpty());
}

TEST_F(UserListTest, SortOrderSurvivesARestart) {
    AddFour();
    View();
    // Before any choice, the view-model reports the starting sort, 0.
    EXPECT_EQ(vmOf<TvmUserListForm>().UserSortBy(), 0);
    ChooseSort(1);
    // The choice reaches the stored options at once, not only when the program closes.
    EXPECT_EQ(FDB->Option().UsersSortBy, 1);

    // After the restart, the order, the option and the menu's check marks all come back from
    // storage. Only the action tagged 1 is checked.
    Restart();
    EXPECT_EQ(FDB->Option().UsersSortBy, 1);
    View();
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Anna Berg"), QStringLiteral("Bob Nilsson"),
                                    QStringLiteral("Hannah Lee"), QStringLiteral("Joanna Kim")}));
    auto* menu = FView->findChild<QMenu*>(QStringLiteral("SortMenu"));
    for (QAction* item : menu->actions())
        EXPECT_EQ(item->isChecked(), item->data().toInt() == 1) << item->text().toStdString();
}

// Sorted by last update the third row is Bob, the fourth patient stored: the patient shown in the
// row is the one deleted, not the third in storage order.
TEST_F(UserListTest, DeleteAsksAndNoKeepsEverythingYesRemovesPatientMetersAndReadings) {
    const std::vector<int> ids = AddFour();
    View();
    ASSERT_EQ(Cell(2, TvUserListForm::colName), QStringLiteral("Bob Nilsson"));
    const int bob = ids[3];

    // The queued No is taken by the next message dialog, so the deletion is asked about but not
    // carried out.
    TMessageDlg::AnswerWith({QMessageBox::No});
    ClickCell(2, TvUserListForm::colDelete);
    // One question was shown. It counts 1 meter and 7 readings in singular and plural, defaults to
    // No, and offers only Yes and No. After No, the row, the patient, its readings and its meters
    // are all still there.
    ASSERT_EQ(TMessageDlg::Shown().size(), 1);
    EXPECT_EQ(TMessageDlg::Shown()[0].Text,
              QStringLiteral(
                  "Delete the patient Bob Nilsson with 1 meter and 7 readings?\n\nA backup of the database "
                  "is made first and kept in the folder \"backups\" beside it; Preferences > Backups "
                  "restores it."));
    EXPECT_EQ(TMessageDlg::Shown()[0].Default, QMessageBox::No);
    EXPECT_EQ(TMessageDlg::Shown()[0].Buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(FView->Model()->rowCount(), 4);
    EXPECT_NE(FDB->User(bob, false), nullptr);
    EXPECT_EQ(FDB->UserGlucoses(bob).size(), 7u);
    EXPECT_EQ(FDB->UserDevices(bob).size(), 1u);

    int deleted = 0;
    // Counts the deletion notices, which must fire once and only for the confirmed deletion.
    MsgRouter().On(ev::enUserDelted, [&] { ++deleted; });
    TMessageDlg::AnswerWith({QMessageBox::Yes});
    ClickCell(2, TvUserListForm::colDelete);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(FDB->User(bob, false), nullptr);
    EXPECT_TRUE(FDB->UserGlucoses(bob).empty());
    EXPECT_TRUE(FDB->UserDevices(bob).empty());
    EXPECT_EQ(Names(), QStringList({QStringLiteral("Anna Berg"), QStringLiteral("Hannah Lee"),
                                    QStringLiteral("Joanna Kim")}));
    EXPECT_EQ(FDB->UserGlucoses(ids[0]).size(), 12u) << "the others keep their readings";
    // Exactly one backup is made, of kind bkDelete. It holds 4 patients and 22 readings, so it was
    // taken before Bob was removed.
    const std::vector<TBackupInfo> backups = FDB->Backups().List();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].Kind, TBackupKind::bkDelete);
    EXPECT_EQ(std::pair(backups[0].Patients, backups[0].Readings), std::pair(4, 22))
        << "Bob is in the backup";

    // each count in its own plural
    ASSERT_EQ(Cell(2, TvUserListForm::colName), QStringLiteral("Joanna Kim"));
    TMessageDlg::AnswerWith({QMessageBox::No});
    ClickCell(2, TvUserListForm::colDelete);
    EXPECT_TRUE(TMessageDlg::Shown().back().Text.startsWith(
        QStringLiteral("Delete the patient Joanna Kim with 2 meters and 12 readings?")))
        << TMessageDlg::Shown().back().Text.toStdString();
}

// Each icon of a row publishes for the patient of that row (sorted, not in storage order).
TEST_F(UserListTest, RowIconsPublishForThePatientOfTheirRow) {
    // Under name order, row 1 is Bob (ids[3]) and row 2 is Hannah (ids[2]), which differs from
    // their storage positions.
    const std::vector<int> ids = AddFour();
    View();
    ChooseSort(1); // Anna, Bob, Hannah, Joanna
    QStringList heard;
    // Records every event in the order it is published. A payload is appended as "=key" only when
    // the router holds a value and the name has no "Dlg" in it; for the dialog events only the
    // name is kept.
    for (const char* name : {ev::enUserAssigned, ev::enUserSelect, ev::enGlucoseReportDlgBegin,
                             ev::enGlucoseReportDlgOpen, ev::enUserUpdated}) {
        // before the main view-model's handler, which publishes with payloads of its own
        MsgRouter().OnBefore(name, [&heard, name] {
            heard << QLatin1String(name) +
                         (MsgRouter().HasValue() && std::string(name).find("Dlg") == std::string::npos
                              ? QStringLiteral("=%1").arg(MsgRouter().Value<int>())
                              : QString());
        });
    }
    const QString bob = QString::number(ids[3]);
    const QString hannah = QString::number(ids[2]);
    // The open icon selects the patient, and the main view-model follows with one assignment.
    ClickCell(1, TvUserListForm::colOpen);
    // the main view-model answers "enUserSelect" with the one "enUserAssigned" of the open
    EXPECT_EQ(heard, QStringList({"enUserSelect=" + bob, "enUserAssigned=" + bob}));
    heard.clear();
    // The report icon first selects and assigns the patient, then starts and opens the report
    // dialog.
    ClickCell(2, TvUserListForm::colReport);
    EXPECT_EQ(heard, QStringList({"enUserSelect=" + hannah, "enUserAssigned=" + hannah,
                                  "enGlucoseReportDlgBegin", "enGlucoseReportDlgOpen"}));
    heard.clear();
    // A plain click on the name only assigns the patient.
    ClickCell(2, TvUserListForm::colName);
    EXPECT_EQ(heard, QStringList({"enUserAssigned=" + hannah}));
    heard.clear();

    // editing: a cancelled dialog changes nothing, a saved one refills the row
    bool confirm = false;
    // in place of the dialog the user would see
    vmOf<TvmUserEditDlg>().OnDlgOpen = [&](TUserEditDlgKind kind) {
        // The edit icon asks for the full dialog and hands over the row's patient as the router
        // payload.
        EXPECT_EQ(kind, uedFull);
        TUser* user = MsgRouter().Value<TUser*>();
        EXPECT_EQ(user->ID, ids[2]);
        EXPECT_TRUE(user->Glucoses.empty()) << "the dialog gets the patient without relations";
        // Returning false reports a cancelled dialog, so the list must publish nothing and keep
        // its row.
        if (!confirm)
            return false;
        // The change is stored here, so the refilled row can only show it if the list reloads from
        // the database.
        user->FirstName = QStringLiteral("Hanna");
        FDB->Update(*user);
        return true;
    };
    // With confirm false nothing is published and the row keeps its old name.
    ClickCell(2, TvUserListForm::colEdit);
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(Cell(2, TvUserListForm::colName), QStringLiteral("Hannah Lee"));
    confirm = true;
    ClickCell(2, TvUserListForm::colEdit);
    // A saved dialog publishes enUserUpdated with the patient's key and refills that same row. The
    // count stays 0 because Hannah has no readings.
    EXPECT_EQ(heard, QStringList({"enUserUpdated=" + hannah}));
    EXPECT_EQ(Cell(2, TvUserListForm::colName), QStringLiteral("Hanna Lee"));
    EXPECT_EQ(Cell(2, TvUserListForm::colCount), QStringLiteral("0"));
    // Cleared because the handler captures this test's locals by reference, and they end with the
    // test.
    vmOf<TvmUserEditDlg>().OnDlgOpen = nullptr;
}

// The icon under the mouse lights up; moving off it puts it back.
TEST_F(UserListTest, IconUnderTheMouseIsHighlighted) {
    AddFour();
    View();
    QTableView* grid = Grid();
    const QModelIndex edit = FView->Model()->index(1, TvUserListForm::colEdit);
    QTest::mouseMove(grid->viewport(), grid->visualRect(edit).center());
    // Hovering is tracked through events, so the test waits up to five seconds for the form to
    // report the edit cell.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QModelIndex(FView->Hovered()) == edit; }, 5000));
    // Pixels of the edit cell while lit. They are compared with the same cell after the mouse
    // moves to the name cell of that row, which is not an icon.
    const QImage lit = grid->viewport()->grab(grid->visualRect(edit)).toImage();
    QTest::mouseMove(grid->viewport(),
                     grid->visualRect(FView->Model()->index(1, TvUserListForm::colName)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FView->Hovered().isValid(); }, 5000));
    const QImage normal = grid->viewport()->grab(grid->visualRect(edit)).toImage();
    EXPECT_NE(lit, normal);
}

// Opens the "Add to existing user" dialog through its event and lets a callback act as the user.
// GridOf and OkOf find the dialog's grid and Ok button by object name.
class SelectDlgTest : public UserListTest {
protected:
    // Runs the request with a user who works the dialog; the dialog's answer.
    bool Request(const std::function<void(QWidget*)>& user) {
        View(); // the list form lets the dialog be shown
        // The answer runs the callback once the modal dialog appears. Excute blocks until the
        // dialog closes, and Seen confirms that it appeared at all.
        TModalAnswer answer(user);
        const bool ok = MsgRouter().Excute(ev::enUserListSelectDlgOpen);
        EXPECT_TRUE(answer.Seen());
        return ok;
    }
    static QTableView* GridOf(QWidget* dialog) {
        return dialog->findChild<QTableView*>(QStringLiteral("Grid_User"));
    }
    static QPushButton* OkOf(QWidget* dialog) {
        return dialog->findChild<QPushButton*>(QStringLiteral("ButtonOk"));
    }
};

TEST_F(SelectDlgTest, OkReturnsTheChosenPatient) {
    const std::vector<int> ids = AddFour();
    // The dialog's grid keeps storage order: row 0 is Joanna and row 3 is Bob, so the chosen key
    // is ids[3].
    const bool ok = Request([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Add to existing user"));
        QTableView* grid = GridOf(dialog);
        ASSERT_EQ(grid->model()->rowCount(), 4);
        EXPECT_EQ(grid->model()->index(0, TvUserListSelectDlg::colName).data().toString(),
                  QStringLiteral("Joanna Kim"));
        EXPECT_EQ(grid->model()->index(0, TvUserListSelectDlg::colBirthdate).data().toString(),
                  QStringLiteral("1971/04/09"));
        EXPECT_EQ(grid->model()->index(0, TvUserListSelectDlg::colCount).data().toString(),
                  QStringLiteral("12"));
        // Ok stays disabled until a row is clicked.
        EXPECT_FALSE(OkOf(dialog)->isEnabled());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(3, TvUserListSelectDlg::colName)).center());
        EXPECT_TRUE(OkOf(dialog)->isEnabled());
        SaveScreenshot(dialog, QStringLiteral("user_select_dialog_en"));
        OkOf(dialog)->click();
    });
    // The chosen key is both the router payload and the view-model's UserID.
    EXPECT_TRUE(ok);
    EXPECT_EQ(MsgRouter().Value<int>(), ids[3]);
    EXPECT_EQ(vmOf<TvmUserListSelectDlg>().UserID(), ids[3]);
}

TEST_F(SelectDlgTest, EnterInTheSearchBoxSelectsAndEnterInTheGridChooses) {
    const std::vector<int> ids = AddFour();
    const bool ok = Request([&](QWidget* dialog) {
        auto* search = dialog->findChild<QLineEdit*>(QStringLiteral("EditSearch"));
        // "han" fits only Hannah. Return in the box selects her, which enables Ok but leaves the
        // dialog open. Return in the grid then accepts.
        search->setText(QStringLiteral("han"));
        QTest::keyClick(search, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible()) << "Enter in the search box searches only";
        EXPECT_TRUE(OkOf(dialog)->isEnabled());
        QTest::keyClick(GridOf(dialog), Qt::Key_Return);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(MsgRouter().Value<int>(), ids[2]);
}

TEST_F(SelectDlgTest, CancelReturnsNothing) {
    AddFour();
    // A known payload set beforehand shows that Cancel writes nothing to the router. Cancel also
    // ignores the current row and leaves UserID at -1.
    MsgRouter().SetValue(12345);
    const bool ok = Request([&](QWidget* dialog) {
        QTableView* grid = GridOf(dialog);
        grid->setCurrentIndex(grid->model()->index(1, TvUserListSelectDlg::colName));
        dialog->findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click();
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(vmOf<TvmUserListSelectDlg>().UserID(), -1);
    EXPECT_EQ(MsgRouter().Value<int>(), 12345) << "the payload is not touched";
}

TEST_F(SelectDlgTest, NoPatientsKeepOkDisabled) {
    // With no patients, Return in the grid does not accept and Ok stays disabled. The dialog is
    // rejected by hand so that Excute returns.
    const bool ok = Request([&](QWidget* dialog) {
        EXPECT_EQ(GridOf(dialog)->model()->rowCount(), 0);
        QTest::keyClick(GridOf(dialog), Qt::Key_Return);
        EXPECT_FALSE(OkOf(dialog)->isEnabled());
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_FALSE(ok);
}

// The list's column headers are words of the user's language, never the columns' identifiers.
TEST_F(SelectDlgTest, ScreenshotsWithTheHeadersInTheUsersLanguage) {
    AddFour();
    // A sixth patient with a Hangul name and 140 readings adds wider text to the screenshots.
    Add({QStringLiteral("민준"), QStringLiteral("박"), {QStringLiteral("2024-06-30 07:15:00.000")}, 140});
    struct Case {
        int language;
        const char *code, *name, *readings, *lastUpdate;
    } cases[] = {{1, "en", "Name", "Data Count", "Last Update"},
                 {0, "ko", "이름", "측정값 개수", "최종 업데이트"},
                 {3, "fi", "Nimi", "Mittausten määrä", "Viimeksi päivitetty"},
                 {4, "sv", "Namn", "Antal mätvärden", "Senast uppdaterad"},
                 {2, "zh_CN", "姓名", "测量值数量", "上次更新"}};
    // Each case maps the stored language number to its code and the captions expected for it.
    for (const Case& c : cases) {
        const int language = c.language;
        // The option is set first, then the locale data is reassigned, then both notices are sent,
        // so the view picks up the new language. View() then reloads the same form.
        FDB->Option().Language = language;
        FI18n->LocalInfosAssign();
        MsgRouter().Notify(ev::enLanguageChanged);
        MsgRouter().Notify(ev::enPreferencesChanged);
        const QString suffix = QLatin1String(c.code);
        TvUserListForm& view = View();
        const auto header = [&](int column) {
            return view.Model()->headerData(column, Qt::Horizontal).toString();
        };
        EXPECT_EQ(header(TvUserListForm::colName), QString::fromUtf8(c.name)) << c.code;
        EXPECT_EQ(header(TvUserListForm::colCount), QString::fromUtf8(c.readings)) << c.code;
        EXPECT_EQ(header(TvUserListForm::colLastUpdate), QString::fromUtf8(c.lastUpdate)) << c.code;
        // The details panel, a selected row and a lit edit icon in row 1 are set up so the
        // screenshot shows them. The mouse passes over row 2 first, so a hover change is certain.
        view.findChild<QToolButton*>(QStringLiteral("ButtonUserInfo"))->setChecked(true);
        ClickCell(1, TvUserListForm::colName);
        QTest::mouseMove(Grid()->viewport(),
                         Grid()->visualRect(view.Model()->index(2, TvUserListForm::colName)).center());
        QTest::mouseMove(Grid()->viewport(),
                         Grid()->visualRect(view.Model()->index(1, TvUserListForm::colEdit)).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.Hovered().isValid(); }, 5000));
        SaveScreenshot(&view, QStringLiteral("user_list_") + suffix);
        Request([&](QWidget* dialog) {
            QTableView* grid = GridOf(dialog);
            grid->setCurrentIndex(grid->model()->index(1, TvUserListSelectDlg::colName));
            QApplication::processEvents();
            QHeaderView* head = grid->horizontalHeader();
            // Walks the columns from colName to colLastUpdate. Each header section must be at
            // least as wide as its caption in the header font, and all sections together must fit
            // the viewport.
            for (int column = TvUserListSelectDlg::colName; column <= TvUserListSelectDlg::colLastUpdate;
                 ++column) {
                const QString caption = grid->model()->headerData(column, Qt::Horizontal).toString();
                EXPECT_GE(head->sectionSize(column), head->fontMetrics().horizontalAdvance(caption))
                    << c.code << ": " << caption.toStdString() << " is cut";
            }
            EXPECT_LE(head->length(), grid->viewport()->width()) << c.code << ": the list scrolls sideways";
            SaveScreenshot(dialog, QStringLiteral("user_select_dialog_") + suffix);
            static_cast<QDialog*>(dialog)->reject();
        });
    }
}

} // namespace
