// Clicks in the patient list while another program holds the database longer than the lock wait:
// each shows the store failure box and changes nothing, and the same click works once the other
// program lets go.
#include "core/base/mEvents.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "core/widgets/mvw.StoreGuard.h"
#include "data/mSqlite.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "i18n/svc.i18n.h"
#include "support/MainWindowTest.h"
#include "support/ModalAnswer.h"
#include "view/widgets/v.User.Glucose.h"
#include "view/widgets/v.UserList.Form.h"

#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <sqlite3.h>

namespace {

class StoreGuardTest : public MainWindowTest {
protected:
    // Two patients with readings, stored before the window shows its list.
    void StartOptions(TOption& o) override {
        o.Language = 1;
        FAnna = Add(QStringLiteral("Anna"), 5);
        FBo = Add(QStringLiteral("Bo"), 3);
    }
    void TearDown() override {
        TMessageDlg::StopAnswering();
        FOther.reset();
        MainWindowTest::TearDown();
    }

    int Add(const QString& first, int readings) {
        TUser user;
        user.FirstName = first;
        user.LastName = QStringLiteral("Berg");
        for (int i = 0; i < readings; ++i) {
            TGlucose& reading = user.Glucoses.emplace_back();
            reading.Value = 100 + i;
            reading.Date =
                StoredTime::Text(QDateTime(QDate(2024, 3, 1), QTime(8, 0)).addSecs(qint64(i) * 3600));
        }
        FDB->UserUpdate(user);
        return user.ID;
    }

    // Another program takes the database for itself: no connection may read or write until it ends.
    void HoldDatabase() {
        FOther = std::make_unique<TSqlConnection>(DbFile(), TSqlConnection::TOpenMode::ReadWrite, 100);
        FOther->Exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    void ReleaseDatabase() { FOther.reset(); }

    TvUserListForm& List() const { return *FViews->UserListForm; }
    QStandardItemModel* Model() const { return List().Model(); }
    int RowOf(int id) const {
        for (int row = 0; row < Model()->rowCount(); ++row)
            if (Model()->item(row, TvUserListForm::colID)->text().toInt() == id)
                return row;
        return -1;
    }
    QStringList Names() const {
        QStringList names;
        for (int row = 0; row < Model()->rowCount(); ++row)
            names << Model()->item(row, TvUserListForm::colName)->text();
        names.sort();
        return names;
    }
    void ClickCell(int id, int column) {
        auto* grid = List().findChild<QTableView*>(QStringLiteral("Grid_UserList"));
        const int row = RowOf(id);
        ASSERT_GE(row, 0) << "patient " << id << " is not listed";
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(Model()->index(row, column)).center());
    }
    // The page on top in the main window's client area.
    QWidget* Shown() const {
        QWidget* top = nullptr;
        for (QWidget* w :
             FWindow->ClientArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                top = w;
        return top;
    }
    // What the database holds: patient, number of readings.
    std::vector<std::pair<int, int>> Stored() const {
        std::vector<std::pair<int, int>> stored;
        for (const TUserSummary& s : FDB->UserSummaries())
            stored.emplace_back(s.User.ID, s.GlucoseCnt);
        return stored;
    }

    int FAnna = 0;
    int FBo = 0;
    std::unique_ptr<TSqlConnection> FOther;
};

// Each click, with the database held: the box names the action and says why, what is safe and
// what to do; nothing changes on screen or in the file. Then, the database free, the same click
// does what it should: the window went on working.
TEST_F(StoreGuardTest, ClicksWhileAnotherProgramHoldsTheDatabaseShowTheBoxAndTheWindowGoesOn) {
    struct TCase {
        const char* Name;
        TStoreGuard::TAction Action;
        QList<QMessageBox::StandardButton> Answers; // the delete question comes first
        std::function<void()> Click;
        std::function<void()> Done; // what the click does once the database is free
    };
    const TCase cases[] = {
        {"reload the list",
         TStoreGuard::saListLoad,
         {},
         [this] { MsgRouter().Notify(ev::enUserListFormOpen); },
         [this] {
             EXPECT_EQ(Model()->rowCount(), 3) << "the patient added meanwhile is listed";
         }},
        {"open a patient",
         TStoreGuard::saPatientOpen,
         {},
         [this] { ClickCell(FAnna, TvUserListForm::colOpen); },
         [this] {
             EXPECT_EQ(Shown(), FViews->UserGlucose.get()) << "the reading page is shown";
             EXPECT_EQ(vmOf<TvmMain>().Glucoses()->Count(), 5);
             MsgRouter().Notify(ev::enUserListFormOpen); // back to the list
         }},
        {"delete a patient",
         TStoreGuard::saPatientDelete,
         {QMessageBox::Yes},
         [this] { ClickCell(FBo, TvUserListForm::colDelete); },
         [this] {
             EXPECT_EQ(RowOf(FBo), -1) << "deleted and gone from the list";
             EXPECT_FALSE(FDB->User(FBo, false));
         }},
    };
    ASSERT_EQ(Shown(), &List());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<std::pair<int, int>> before = Stored();
        const QStringList listed = Names();
        HoldDatabase();
        TMessageDlg::AnswerWith(c.Answers);
        c.Click();
        QApplication::processEvents();
        const QList<TMessageDlg::TShown> shown = TMessageDlg::Shown();
        ASSERT_EQ(shown.size(), c.Answers.size() + 1);
        const TMessageDlg::TShown& box = shown.last();
        EXPECT_EQ(box.Icon, QMessageBox::Warning);
        EXPECT_EQ(box.Caption, TStoreGuard::Caption(c.Action));
        EXPECT_TRUE(box.Text.startsWith(TStoreGuard::tr("Another program is using the database")))
            << box.Text.toStdString();
        EXPECT_TRUE(box.Text.contains(TStoreGuard::tr("Close the other program"))) << box.Text.toStdString();
        EXPECT_TRUE(box.Text.contains(QLatin1String("locked"))) << "the engine's own words follow";
        EXPECT_EQ(Shown(), &List()) << "the list stays";
        EXPECT_EQ(Names(), listed) << "the list shows what it showed";
        TMessageDlg::StopAnswering();
        ReleaseDatabase();
        EXPECT_EQ(Stored(), before) << "the file holds what it held";

        if (c.Action == TStoreGuard::saListLoad)
            Add(QStringLiteral("Cleo"), 1);
        TMessageDlg::AnswerWith(c.Answers);
        c.Click();
        QApplication::processEvents();
        EXPECT_EQ(TMessageDlg::Shown().size(), c.Answers.size()) << "no failure without the lock";
        TMessageDlg::StopAnswering();
        c.Done();
    }
}

// The patient's name on the reading page opens the patient dialog: with the database held, the box
// says so and the page stays; once it is free, the dialog opens.
TEST_F(StoreGuardTest, EditingFromTheReadingPageWhileTheDatabaseIsHeld) {
    ClickCell(FAnna, TvUserListForm::colOpen);
    ASSERT_EQ(Shown(), FViews->UserGlucose.get());
    auto* name = FViews->UserGlucose->findChild<QLabel*>(QStringLiteral("LabelUserName"));
    ASSERT_TRUE(name);
    HoldDatabase();
    TMessageDlg::AnswerWith();
    QTest::mouseClick(name, Qt::LeftButton);
    ASSERT_EQ(TMessageDlg::Shown().size(), 1);
    EXPECT_EQ(TMessageDlg::Shown().first().Caption, TStoreGuard::Caption(TStoreGuard::saPatientEdit));
    EXPECT_EQ(Shown(), FViews->UserGlucose.get()) << "the page stays";
    EXPECT_EQ(name->text(), QStringLiteral("Anna Berg"));
    TMessageDlg::StopAnswering();
    ReleaseDatabase();

    TModalAnswer cancel([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_TRUE(cancel.Seen()) << "the patient dialog opened";
}

// The box as the user reads it, in English and Korean.
TEST_F(StoreGuardTest, Screenshots) {
    const ESqlError locked(SQLITE_BUSY, QStringLiteral("The database db.s3db is locked by another program "
                                                       "(database is locked) during reading the patients"));
    for (const auto& [language, suffix] : {std::pair{1, "en"}, std::pair{0, "ko"}}) {
        FI18n->SetCulture(language);
        // the real box: photographed once it is up, then answered
        bool seen = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&, suffix = suffix] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || seen)
                return;
            seen = true;
            SaveScreenshot(box, QStringLiteral("store_failure_%1").arg(QLatin1String(suffix)));
            box->accept();
        });
        poll.start(20);
        TStoreGuard::Show(FWindow.get(), TStoreGuard::saPatientDelete, locked);
        EXPECT_TRUE(seen) << suffix;
    }
    FI18n->SetCulture(1);
}

} // namespace
