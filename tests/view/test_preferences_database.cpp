// The preferences' database page against the throwaway clinic server: an address is tested before it
// is kept for the next start, one that cannot be used saves nothing, this computer's file is copied
// into an empty server database only, and on a server the program's own lock cannot be set.
#include "app/widgets/v.StoreStart.h"
#include "core/base/mProgram.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "data/DataTestHelpers.h"
#include "data/m.DB.Migrate.h"
#include "data/m.DB.Place.h"
#include "data/svc.DB.h"
#include "i18n/svc.i18n.h"
#include "support/PgServer.h"
#include "support/TestSupport.h"
#include "view/session/vm.PreferencesDlg.h"
#include "view/widgets/v.PreferencesDlg.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTcpServer>
#include <QTimer>
#include <QtTest/QTest>
#include <optional>

namespace {

class DatabasePageTest : public DatabaseTest {
protected:
    void SetUp() override {
        if (TestServerAddress().isEmpty())
            GTEST_SKIP() << "no test server (run through ctest, which starts it)";
        DatabaseTest::SetUp();
        // the workstation's settings file is the test's own
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, FWorkDir.filePath(QStringLiteral("config")));
        FDB->Option().Language = 1;
        FDB->Option().Hypo = 70;
        FDB->OptionUpdate();
        FI18n = std::make_unique<Ti18n>();
        FServer.emplace();
    }
    void TearDown() override {
        TMessageDlg::StopAnswering();
        FDialog.reset();
        FI18n.reset();
        DatabaseTest::TearDown();
        FServer.reset();
    }

    TvPreferencesDlg& OpenDialog() {
        FDialog = std::make_unique<TvPreferencesDlg>();
        FDialog->show();
        QApplication::processEvents();
        W<QTabWidget>("PageControl")->setCurrentWidget(W<QWidget>("TabSheetDatabase"));
        return *FDialog;
    }
    template <class T> T* W(const char* name) {
        T* child = FDialog->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(child) << name;
        return child;
    }
    void PickServer(const QString& address) {
        W<QRadioButton>("RadioButtonClinicServer")->click();
        QLineEdit* edit = W<QLineEdit>("EditServerAddress");
        edit->clear();
        QTest::keyClicks(edit, address);
    }
    QString Status() { return W<QLabel>("LabelServerStatus")->text(); }
    // The message boxes shown since the last call.
    QStringList Boxes() {
        QStringList texts;
        for (const TMessageDlg::TShown& shown : TMessageDlg::Shown())
            texts << shown.Text;
        TMessageDlg::StopAnswering();
        TMessageDlg::AnswerWith();
        return texts;
    }
    // A file with two patients, one meter and its six readings.
    void FillFile() {
        TUser anna;
        anna.FirstName = QStringLiteral("Anna");
        FDB->Update(anna);
        TUser bo;
        bo.FirstName = QStringLiteral("Bo");
        FDB->Update(bo);
        TDevice meter;
        meter.UserID = anna.ID;
        meter.DeviceIDCode = QStringLiteral("A10042");
        FDB->Update(meter);
        ASSERT_TRUE(FDB->DevicePacketSync(meter, Stored));
    }

    std::unique_ptr<Ti18n> FI18n;
    std::unique_ptr<TvPreferencesDlg> FDialog;
    std::optional<TScratchServerDatabase> FServer;
};

TEST_F(DatabasePageTest, AGoodAddressIsTestedKeptAndOpenedAtTheNextStartWhereTheLockIsTheServers) {
    OpenDialog();
    EXPECT_TRUE(W<QRadioButton>("RadioButtonThisComputer")->isChecked()) << "this computer without a choice";
    EXPECT_FALSE(W<QLineEdit>("EditServerAddress")->isEnabled());
    PickServer(FServer->Address());
    W<QPushButton>("ButtonTestConnection")->click();
    EXPECT_EQ(Status(), QStringLiteral("The clinic server answers: the connection works."));
    SaveScreenshot(FDialog.get(), QStringLiteral("preferences_database_en_tested"));

    TMessageDlg::AnswerWith();
    W<QPushButton>("ButtonOk")->click();
    EXPECT_EQ(FDialog->result(), QDialog::Accepted);
    EXPECT_EQ(Boxes().join(u'|').toStdString(), "The clinic server is opened from the next start.");
    EXPECT_EQ(TDatabasePlace::ChosenServer(), FServer->Address());
    FDialog.reset();

    // the next start without --database opens the server; a name given wins
    const TDatabasePlace next = TDatabasePlace::Resolve({}, QDir::currentPath());
    EXPECT_EQ(std::pair(next.File, next.Chosen), std::pair(FServer->Address(), true));
    EXPECT_EQ(TDatabasePlace::Resolve(QStringLiteral("mine.s3db"), QDir::currentPath()).File,
              QDir::current().absoluteFilePath(QStringLiteral("mine.s3db")));
    FI18n.reset();
    CloseDatabase();
    TDBSettings settings = ScratchDatabaseSettings(FWorkDir);
    FDB = StartDataStore(TStoreStart::Choose(next, settings));
    ASSERT_TRUE(FDB);
    EXPECT_EQ(FDB->FileName(), FServer->Address());
    FI18n = std::make_unique<Ti18n>();

    OpenDialog();
    EXPECT_TRUE(W<QRadioButton>("RadioButtonClinicServer")->isChecked());
    EXPECT_EQ(W<QLineEdit>("EditServerAddress")->text(), FServer->Address());
    EXPECT_FALSE(W<QPushButton>("ButtonMoveToServer")->isEnabled()) << "no file open to copy";
    // the lock page is shown off with the reason
    W<QTabWidget>("PageControl")->setCurrentWidget(W<QWidget>("TabSheetAccount"));
    for (const char* name : {"CheckBoxPass", "EditPw", "EditPwRe"})
        EXPECT_FALSE(W<QWidget>(name)->isEnabled()) << name;
    EXPECT_FALSE(W<QCheckBox>("CheckBoxPass")->isChecked());
    EXPECT_TRUE(W<QLabel>("LabelLockServer")->isVisible());
    EXPECT_FALSE(W<QLabel>("LabelLockNote")->isVisible());
    SaveScreenshot(FDialog.get(), QStringLiteral("preferences_account_en_server"));
    // and Ok keeps it off: the server's row holds no lock
    W<QPushButton>("ButtonOk")->click();
    EXPECT_EQ(FDialog->result(), QDialog::Accepted);
    EXPECT_EQ(FDB->OptionByID(1)->PasswordUse, 0);
    EXPECT_TRUE(Boxes().isEmpty()) << "no database change, nothing told";

    // back to this computer: no test needed, and the key is gone
    OpenDialog();
    W<QRadioButton>("RadioButtonThisComputer")->click();
    W<QPushButton>("ButtonOk")->click();
    EXPECT_EQ(Boxes(),
              QStringList{QStringLiteral("This computer's database is opened from the next start.")});
    EXPECT_TRUE(TDatabasePlace::ChosenServer().isEmpty());
    EXPECT_FALSE(TDatabasePlace::Resolve({}, QDir::currentPath()).Chosen);
}

// Started without --database, the window can open the new choice at once, as after a restore.
TEST_F(DatabasePageTest, TheNewChoiceOpensAtOnceWhenTheUserSaysSo) {
    int reopened = 0;
    vmOf<TvmPreferencesDlg>().OnReopen = [&reopened] {
        ++reopened;
    };
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        TDatabasePlace::ChooseServer({});
        OpenDialog();
        PickServer(FServer->Address());
        TMessageDlg::AnswerWith({answer});
        W<QPushButton>("ButtonOk")->click();
        EXPECT_EQ(FDialog->result(), QDialog::Accepted) << answer;
        EXPECT_EQ(Boxes().join(u'|').toStdString(),
                  "Open the clinic server now? The window closes and opens again on it.");
        EXPECT_EQ(TDatabasePlace::ChosenServer(), FServer->Address()) << "kept either way";
        EXPECT_EQ(reopened, answer == QMessageBox::Yes ? 1 : 0) << answer;
    }
    vmOf<TvmPreferencesDlg>().OnReopen = nullptr;
}

TEST_F(DatabasePageTest, AnAddressThatCannotBeUsedIsRefusedWithItsReasonAndNothingIsSaved) {
    struct TCase {
        const char* Name;
        QString Address;
        QString Reason;
    } cases[] = {
        {"an unused port", QStringLiteral("postgresql://127.0.0.1:1/veltra?connect_timeout=5"),
         QStringLiteral("cannot be reached")},
        {"a password in the address", QStringLiteral("postgresql://dms:s3cret-word@127.0.0.1/veltra"),
         QStringLiteral("~/.pgpass")},
        {"a password as an option", FServer->Address() + QStringLiteral("&password=s3cret-word"),
         QStringLiteral("~/.pgpass")},
        {"not an address", QStringLiteral("db.clinic.example/veltra"), QStringLiteral("postgresql://")},
    };
    for (const TCase& c : cases) {
        OpenDialog();
        W<QLineEdit>("EditHypo")->setText(QStringLiteral("65"));
        PickServer(c.Address);
        TMessageDlg::AnswerWith();
        W<QPushButton>("ButtonOk")->click();
        EXPECT_NE(FDialog->result(), QDialog::Accepted) << c.Name;
        EXPECT_EQ(W<QTabWidget>("PageControl")->currentWidget(), W<QWidget>("TabSheetDatabase")) << c.Name;
        const QStringList boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1) << c.Name;
        EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Nothing was saved."))) << c.Name;
        EXPECT_TRUE(boxes[0].contains(c.Reason)) << c.Name << ": " << boxes[0].toStdString();
        EXPECT_TRUE(Status().contains(c.Reason)) << c.Name;
        EXPECT_FALSE(boxes[0].contains(QStringLiteral("s3cret")) ||
                     Status().contains(QStringLiteral("s3cret")))
            << c.Name << ": the password is shown";
        if (QLatin1String(c.Name) == QLatin1String("an unused port"))
            SaveScreenshot(FDialog.get(), QStringLiteral("preferences_database_en_refused"));
        EXPECT_TRUE(TDatabasePlace::ChosenServer().isEmpty()) << c.Name;
        EXPECT_FALSE(QSettings().contains(QStringLiteral("Database/Server"))) << c.Name;
        EXPECT_EQ(FDB->OptionByID(1)->Hypo, 70) << c.Name << ": the other pages were not saved either";
        FDialog.reset();
    }
}

TEST_F(DatabasePageTest, ThisComputersFileIsCopiedIntoAnEmptyServerDatabaseOnlyAndVerified) {
    FillFile();
    OpenDialog();
    EXPECT_FALSE(W<QPushButton>("ButtonMoveToServer")->isEnabled()) << "no server picked";
    PickServer(FServer->Address());
    ASSERT_TRUE(W<QPushButton>("ButtonMoveToServer")->isEnabled());
    TMessageDlg::AnswerWith();
    W<QPushButton>("ButtonMoveToServer")->click();
    QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(
        QStringLiteral(u"Copied to the clinic server – patients: 2, blood glucose meters: 1, readings: 6.")))
        << boxes[0].toStdString();
    EXPECT_EQ(Status(), QStringLiteral("Copied to the clinic server."));
    const TDatabaseTally onServer = TDBMigration::Tally(FServer->Address());
    EXPECT_EQ(onServer, TDBMigration::Tally(DbFile()));
    EXPECT_EQ(onServer.Readings, 6);
    EXPECT_TRUE(TDatabasePlace::ChosenServer().isEmpty()) << "copying chooses nothing by itself";

    // a second copy finds the server's database holding data: refused, the server as it was
    TUser cai;
    cai.FirstName = QStringLiteral("Cai");
    FDB->Update(cai);
    W<QPushButton>("ButtonMoveToServer")->click();
    boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("already holds data, so nothing was copied")))
        << boxes[0].toStdString();
    EXPECT_EQ(Status(), QStringLiteral("Not copied."));
    EXPECT_EQ(TDBMigration::Tally(FServer->Address()), onServer);

    // the copy does not switch: Ok with the picked server keeps it for the next start
    W<QPushButton>("ButtonOk")->click();
    EXPECT_EQ(FDialog->result(), QDialog::Accepted);
    EXPECT_EQ(TDatabasePlace::ChosenServer(), FServer->Address());
}

TEST_F(DatabasePageTest, AChosenServerThatDoesNotAnswerAtAStartTellsTheWayBackToThisComputersFile) {
    const QString silent = QStringLiteral("postgresql://127.0.0.1:1/veltra?connect_timeout=5");
    TDatabasePlace::ChooseServer(silent);
    FI18n.reset();
    CloseDatabase();
    TMessageDlg::AnswerWith();
    const TDatabasePlace place = TDatabasePlace::Resolve({}, QDir::currentPath());
    ASSERT_EQ(place.File, silent);
    EXPECT_FALSE(StartDataStore(TStoreStart::Choose(place, ScratchDatabaseSettings(FWorkDir))));
    QStringList boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("cannot be reached"))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].endsWith(TStoreStart::ChosenServerText())) << boxes[0].toStdString();
    EXPECT_TRUE(TStoreStart::ChosenServerText().contains(QStringLiteral("--database \"/")))
        << "the file's path";

    // a server named at the start was not chosen here: no word about Preferences
    TDBSettings named = ScratchDatabaseSettings(FWorkDir);
    named.FileName = QStringLiteral("postgresql://127.0.0.1:1/other?connect_timeout=5");
    EXPECT_FALSE(StartDataStore(named));
    boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_FALSE(boxes[0].contains(QStringLiteral("Preferences"))) << boxes[0].toStdString();
}

// A server that takes the connection and never answers: the test runs on a worker while the
// dialog goes on under its progress box, and Esc waits for it.
TEST_F(DatabasePageTest, TheDialogAnswersWhileASilentServerIsTested) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    OpenDialog();
    PickServer(QStringLiteral("postgresql://127.0.0.1:%1/veltra?connect_timeout=2").arg(silent.serverPort()));
    bool busyShown = false;
    QTimer::singleShot(1000, FDialog.get(), [this, &busyShown] {
        auto* box = FDialog->findChild<QProgressDialog*>(QStringLiteral("ProgressDatabase"));
        busyShown = box && box->isVisible() && !W<QPushButton>("ButtonOk")->isEnabled() &&
                    !W<QPushButton>("ButtonTestConnection")->isEnabled();
        SaveScreenshot(FDialog.get(), QStringLiteral("preferences_database_en_testing"));
        FDialog->reject();
    });
    W<QPushButton>("ButtonTestConnection")->click();
    EXPECT_TRUE(busyShown) << "the progress box was up and the buttons waited";
    EXPECT_TRUE(FDialog->isVisible()) << "Esc during the test closed the dialog";
    EXPECT_TRUE(Status().contains(QStringLiteral("timeout"))) << Status().toStdString();
    EXPECT_TRUE(W<QPushButton>("ButtonOk")->isEnabled());
    EXPECT_TRUE(W<QPushButton>("ButtonTestConnection")->isEnabled());
}

TEST_F(DatabasePageTest, ScreenshotsOfTheDatabasePageInEnglishAndFinnish) {
    for (int language : {1, 3}) {
        FDB->Option().Language = language;
        FDB->Option().GlucoseUnit = language == 3 ? 1 : 0;
        FI18n->LocalInfosAssign();
        OpenDialog();
        PickServer(FServer->Address());
        W<QPushButton>("ButtonTestConnection")->click();
        const QString code = Ti18n::CatalogCode(language);
        SaveScreenshot(FDialog.get(), QStringLiteral("preferences_database_%1").arg(code));
        PickServer(QStringLiteral("postgresql://127.0.0.1:1/veltra"));
        W<QPushButton>("ButtonTestConnection")->click();
        EXPECT_FALSE(Status().isEmpty());
        SaveScreenshot(FDialog.get(), QStringLiteral("preferences_database_%1_refused").arg(code));
        FDialog.reset();
    }
}

} // namespace
