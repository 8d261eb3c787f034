// The database's part of a start with the user: an older file in the working folder, and a
// damaged file restored from its newest good backup. Screenshots of the damaged-file message.
#include "app/widgets/v.StoreStart.h"
#include "core/base/mClock.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "data/mSqlite.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

namespace {

// Each test gets scratch database settings in the work folder and a fixed clock, so the names of
// backups made during the test can be predicted. TearDown drops any queued dialog answers and puts
// the real clock back.
class StoreStartDialogs : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        FSettings = ScratchDatabaseSettings(FWorkDir);
        // The backup name asserted later is built from this fixed time.
        TClock::Set(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    }
    void TearDown() override {
        TMessageDlg::StopAnswering();
        TClock::Reset();
        ProgramTest::TearDown();
    }
    // A file with a patient and its day's backup, then bytes overwritten in the readings' page.
    QByteArray MakeDamaged() {
        {
            // Each TDB and connection closes at the end of its own block, so the file is complete
            // on disk before its pages are looked up and overwritten.
            TDB db(FSettings);
            TUser user;
            user.FirstName = QStringLiteral("Anna");
            for (int i = 0; i < 30; ++i)
                user.Glucoses.emplace_back().Value = 100 + i;
            db.UserUpdate(user);
        }
        { TDB db(FSettings); }
        // Asks SQLite for the glucoses table's root page number and the page size, through a
        // read-only connection that is closed before the file is written.
        qint64 root = 0, pageSize = 0;
        {
            TSqlConnection db(FSettings.FileName, TSqlConnection::TOpenMode::ReadOnly, 100);
            TSqlStatement q = db.Prepare(QStringLiteral(
                "SELECT (SELECT rootpage FROM sqlite_master WHERE name = 'glucoses'), (SELECT page_size FROM "
                "pragma_page_size)"));
            EXPECT_TRUE(q.Step());
            root = q.Int64(0);
            pageSize = q.Int64(1);
        }
        QFile file(FSettings.FileName);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        // Pages are numbered from 1, so page N starts at (N - 1) * pageSize; with root 3 and
        // 4096-byte pages, the write begins at 8192 + 8, just past the first 8 bytes of that page.
        file.seek((root - 1) * pageSize + 8);
        file.write(QByteArray(150, char(0xA5)));
        file.close();
        // Returns the damaged bytes, so tests can check byte for byte that the file, or the copy
        // kept aside, still holds them.
        QFile read(FSettings.FileName);
        EXPECT_TRUE(read.open(QIODevice::ReadOnly));
        return read.readAll();
    }

    TDBSettings FSettings;
};

TEST_F(StoreStartDialogs, DamagedFileIsNamedWithItsNewestBackupAndRestoredWhenTheUserAgrees) {
    const QByteArray damaged = MakeDamaged();
    const QString backups = FWorkDir.filePath(QStringLiteral("backups"));

    // No: nothing is changed and nothing starts
    TMessageDlg::AnswerWith({QMessageBox::No});
    // Answering No makes StartDataStore return null and leaves the file as it was, which the
    // comparison below checks.
    EXPECT_FALSE(StartDataStore(FSettings));
    ASSERT_EQ(TMessageDlg::Shown().size(), 1);
    const QString text = TMessageDlg::Shown()[0].Text;
    EXPECT_TRUE(text.contains(QStringLiteral("The database %1 is damaged").arg(FSettings.FileName)))
        << text.toStdString();
    // The backup's path joins the backups folder with a name built from the fixed clock's time.
    EXPECT_TRUE(text.contains(QStringLiteral("The newest good backup is %1/db-20260302-090000").arg(backups)))
        << text.toStdString();
    // The counts describe the backup's contents: the one patient and its 30 readings.
    EXPECT_TRUE(text.contains(QStringLiteral("patients: 1, readings: 30"))) << text.toStdString();
    TMessageDlg::StopAnswering();
    QFile file(FSettings.FileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
    file.close();

    // Yes: the backup takes the file's place and the start goes on; the damaged file stays beside it
    TMessageDlg::AnswerWith({QMessageBox::Yes, QMessageBox::Ok});
    // Two answers are queued: Yes to restore, then Ok for the box that tells where the damaged
    // file was kept. Shown() lists exactly those two boxes.
    std::unique_ptr<TDB> db = StartDataStore(FSettings);
    ASSERT_TRUE(db);
    ASSERT_EQ(TMessageDlg::Shown().size(), 2);
    EXPECT_TRUE(TMessageDlg::Shown()[1].Text.contains(QStringLiteral("The damaged file is kept as")));
    // The restored file opens with the patient and all 30 readings.
    ASSERT_EQ(db->Users(true).size(), 1u);
    EXPECT_EQ(db->Users(true)[0].Glucoses.size(), 30u);
    // The damaged file is kept beside the database under a damaged- suffix; exactly one such file
    // must exist, and it must still match the damaged bytes.
    const QStringList aside = QDir(FWorkDir.path()).entryList({QStringLiteral("db.s3db.damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(FWorkDir.filePath(aside[0]));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
}

// With the backups folder removed, the box offers only Ok, StartDataStore returns null and the
// file is left untouched.
TEST_F(StoreStartDialogs, DamagedFileWithoutABackupIsLeftAsItIs) {
    const QByteArray damaged = MakeDamaged();
    QDir(FWorkDir.filePath(QStringLiteral("backups"))).removeRecursively();
    TMessageDlg::AnswerWith({});
    EXPECT_FALSE(StartDataStore(FSettings));
    ASSERT_EQ(TMessageDlg::Shown().size(), 1);
    EXPECT_TRUE(
        TMessageDlg::Shown()[0].Text.contains(QStringLiteral("there is no good backup of it to restore")));
    EXPECT_EQ(TMessageDlg::Shown()[0].Buttons, QMessageBox::Ok);
    QFile file(FSettings.FileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

TEST_F(StoreStartDialogs, DamagedFileMessageScreenshotsInEnglishAndKorean) {
    MakeDamaged();
    for (const char* language : {"en", "ko"}) {
        QTranslator translator;
        // Each language's translation is loaded from the resources and installed for this one
        // start only, then removed so the next pass starts without it.
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/veltra_%1.qm").arg(QLatin1String(language))));
        QCoreApplication::installTranslator(&translator);
        // the real box, looked at and answered No once it is up
        QString shown;
        bool seen = false;
        // StartDataStore blocks inside the modal box, so a 20 ms timer polls for it; seen stops
        // the handler from acting a second time while the box closes.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || seen)
                return;
            seen = true;
            shown = box->text();
            SaveScreenshot(box, QStringLiteral("store_damaged_%1").arg(QLatin1String(language)));
            // Clicking No ends the modal loop, so StartDataStore returns null.
            box->button(QMessageBox::No)->click();
        });
        poll.start();
        EXPECT_FALSE(StartDataStore(FSettings));
        QCoreApplication::removeTranslator(&translator);
        EXPECT_TRUE(seen) << language;
        EXPECT_TRUE(shown.contains(FSettings.FileName)) << language;
        // The Korean pass must also show a Korean word from the translation, which proves the
        // translator was used and the text did not fall back to English.
        if (QLatin1String(language) == QLatin1String("ko")) {
            EXPECT_TRUE(shown.contains(QStringLiteral("백업"))) << shown.toStdString();
        }
    }
}

TEST_F(StoreStartDialogs, OlderFileInTheWorkingFolderIsToldAndMovedOnlyWhenAsked) {
    const QString data = FWorkDir.filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    // File is the data-folder location, OldFile the older database in the working folder, and Old
    // says which of the two exist.
    TDatabasePlace place;
    place.File = QDir(data).filePath(QStringLiteral("db.s3db"));
    place.OldFile = FWorkDir.filePath(QStringLiteral("old.s3db"));
    {
        TDBSettings old = FSettings;
        old.FileName = place.OldFile;
        TDB db(old);
        TUser user;
        user.FirstName = QStringLiteral("Anna");
        db.Update(user);
    }

    // With only the old file present, answering No keeps using it where it is; the box names both
    // paths and the file stays.
    place.Old = TDatabasePlace::olOnlyOld;
    TMessageDlg::AnswerWith({QMessageBox::No});
    EXPECT_EQ(TStoreStart::Choose(place, FSettings).FileName, place.OldFile) << "used where it is";
    ASSERT_EQ(TMessageDlg::Shown().size(), 1);
    EXPECT_TRUE(TMessageDlg::Shown()[0].Text.contains(place.OldFile));
    EXPECT_TRUE(TMessageDlg::Shown()[0].Text.contains(place.File));
    EXPECT_TRUE(QFile::exists(place.OldFile));

    // Yes moves the file: Choose returns the data-folder path, the old file is gone, and the moved
    // file still holds the patient.
    TMessageDlg::AnswerWith({QMessageBox::Yes});
    EXPECT_EQ(TStoreStart::Choose(place, FSettings).FileName, place.File);
    EXPECT_FALSE(QFile::exists(place.OldFile));
    {
        TDBSettings moved = FSettings;
        moved.FileName = place.File;
        TDB db(moved);
        ASSERT_EQ(db.Users(false).size(), 1u);
        EXPECT_EQ(db.Users(false)[0].FirstName, QStringLiteral("Anna"));
    }

    // both exist: the data folder's is opened, and the user is told where each is
    QFile::copy(place.File, place.OldFile);
    place.Old = TDatabasePlace::olBeside;
    TMessageDlg::StopAnswering();
    TMessageDlg::AnswerWith({});
    EXPECT_EQ(TStoreStart::Choose(place, FSettings).FileName, place.File);
    ASSERT_EQ(TMessageDlg::Shown().size(), 1);
    EXPECT_TRUE(TMessageDlg::Shown()[0].Text.contains(place.OldFile));
    EXPECT_TRUE(TMessageDlg::Shown()[0].Text.contains(place.File));
    EXPECT_TRUE(TMessageDlg::Shown()[0].Text.contains(QStringLiteral("--database")));
    EXPECT_TRUE(QFile::exists(place.OldFile));
}

} // namespace
