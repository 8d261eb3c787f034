// The start-up gates of the main window: the password login and the data store's messages.
#include "app/widgets/v.Main.h"
#include "data/mHash.h"
#include "data/mSqlite.h"
#include "i18n/svc.i18n.h"
#include "support/ModalAnswer.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <sys/stat.h>

namespace {

// Fixture over DatabaseTest. Each test edits the lock in FDB's option row before it builds a
// TvMain, so the window meets the lock when show() runs its login gate.
class LoginTest : public DatabaseTest {
protected:
    // Switches the lock on and stores the password through SetPassword. Each row of the table test
    // calls this again, so a row never inherits the password of the row before it.
    void Lock(const QString& password) {
        FDB->Option().PasswordUse = 1;
        FDB->Option().SetPassword(password);
    }
};

// With the lock left off, show() returns with the window visible. A null activeModalWidget shows
// that no prompt stayed open.
TEST_F(LoginTest, WithoutProtectionTheWindowOpensWithoutAsking) {
    TvMain window;
    window.show();
    EXPECT_FALSE(window.LoginFailed());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Table of stored password, how the single prompt is answered, and the outcome. Only an exact
// match opens the window: a change of case or one trailing space fails, and Cancel fails whatever
// text the row carries.
TEST_F(LoginTest, OneMaskedAttemptDecides) {
    struct TCase {
        const char* Stored;
        TModalAnswer::TKind Kind;
        const char* Typed;
        bool Passes;
    };
    const TCase cases[] = {{"Secret", TModalAnswer::Type, "Secret", true},
                           {"Secret", TModalAnswer::Type, "secret", false},
                           {"Secret", TModalAnswer::Type, "Secret ", false},
                           {"Secret", TModalAnswer::Cancel, "", false},
                           {"", TModalAnswer::Type, "", true}};
    for (const TCase& c : cases) {
        Lock(QLatin1String(c.Stored));
        TvMain window;
        // The answer is armed before show(), because the prompt appears and is answered inside
        // show(). The answer also records the prompt's caption, label and whether the input is
        // masked.
        TModalAnswer answer(c.Kind, QLatin1String(c.Typed));
        window.show();
        EXPECT_TRUE(answer.Seen());
        EXPECT_EQ(answer.Caption(), QStringLiteral("Login to Veltra DMS"));
        EXPECT_EQ(answer.Label(), QStringLiteral("Password:"));
        EXPECT_TRUE(answer.Masked());
        // A failed login leaves the window hidden, so LoginFailed and visibility are each other's
        // opposites. The streamed text names the failing row.
        EXPECT_EQ(window.LoginFailed(), !c.Passes) << c.Typed;
        EXPECT_EQ(window.isVisible(), c.Passes) << c.Typed;
    }
}

// A stored password that cannot be deciphered is not a wrong password: no password could open the
// program. The start says what happened and the way out, in the interface language, and stays shut.
TEST_F(LoginTest, StoredPasswordThatCannotBeReadIsExplainedAndStaysShut) {
    struct TCase {
        int Language;
        const char* Stored; // null: enciphered with another pass phrase (the settings file is gone)
        const char* Opening;
    } cases[] = {
        {1, nullptr, "The program is locked with a password, but the stored password cannot be read"},
        {1, "plain text someone typed into the file", "The program is locked with a password"},
        {3, nullptr, "Ohjelma on lukittu salasanalla, mutta tallennettua salasanaa ei voi lukea"},
    };
    // Every row stores a value from which no typed password can pass. It is either ciphertext made
    // with a foreign pass phrase or plain text written straight into the file.
    for (const TCase& c : cases) {
        FDB->Option().Language = c.Language;
        FDB->Option().PasswordUse = 1;
        FDB->Option().SetStoredPassword(
            c.Stored ? QLatin1String(c.Stored)
                     : TSHA256::Encrypt(QStringLiteral("the pass phrase of another account"),
                                        QStringLiteral("Secret")));
        // Ti18n is built after Language is set, so the message comes in that row's language. The
        // third row's expected opening is a translated sentence.
        Ti18n i18n;
        TvMain window;
        // The correct password is typed, yet the start must still fail. This shows that the stored
        // value, not the typed one, decides the outcome.
        TModalAnswer login(TModalAnswer::Type, QStringLiteral("Secret"));
        TModalAnswer* message = nullptr;
        // The message box follows the login prompt within the same show(). Its answer is armed
        // from a 30 ms timer, which fires while show() is still running its modal dialogs. It is
        // created only after the login answer has already been armed.
        QTimer::singleShot(30, [&] { message = new TModalAnswer(TModalAnswer::CloseMessage); });
        window.show();
        EXPECT_TRUE(window.LoginFailed());
        EXPECT_FALSE(window.isVisible());
        // This stops the row before message is dereferenced if the timer never ran. Each row
        // deletes its own answer at the end.
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->Seen());
        const QString text = message->Label();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.Opening))) << text.toStdString();
        // The text must name both files involved: the default QSettings file that held the key,
        // and the database by absolute path. It must also carry the README section title in quotes
        // and the technical cause.
        EXPECT_TRUE(text.contains(QSettings().fileName())) << "which file held the key";
        EXPECT_TRUE(text.contains(QFileInfo(DbFile()).absoluteFilePath())) << "which file to unlock";
        EXPECT_TRUE(text.contains(QStringLiteral("\"Removing the password lock\"")))
            << "where the way out is";
        EXPECT_TRUE(text.contains(QStringLiteral("cannot be deciphered"))) << "the cause, for support";
        delete message;
    }
}

// A database of an older version keeps the password enciphered: the first login converts it, and
// afterwards neither the options row nor any byte of the file holds the old ciphertext.
TEST_F(LoginTest, TheFirstLoginConvertsAnOlderDatabasesPasswordForGood) {
    // Builds the older stored form: the password enciphered with the program's own pass phrase.
    // OptionUpdate writes it to the file, which the first login then reads.
    const QString old = TSHA256::Encrypt(TSHA256::PassPhrase(), QStringLiteral("Secret"));
    FDB->Option().PasswordUse = 1;
    FDB->Option().SetStoredPassword(old);
    FDB->OptionUpdate();
    {
        TvMain window;
        TModalAnswer answer(TModalAnswer::Type, QStringLiteral("Secret"));
        window.show();
        ASSERT_TRUE(answer.Seen());
        ASSERT_FALSE(window.LoginFailed());
    }
    // The database is closed first, so the bytes read next are the file's settled contents.
    CloseDatabase();
    QFile file(DbFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains(old.toLatin1())) << "the old form is overwritten, not left in free space";
    // The first 24 characters are checked as well, so a partial copy of the old ciphertext left
    // anywhere in the file also fails.
    EXPECT_FALSE(bytes.contains(old.left(24).toLatin1()));
    OpenDatabase();
    // After reopening, the stored value has the verifier form, and it still compares
    // case-sensitively.
    EXPECT_TRUE(PasswordVerifier::IsVerifier(FDB->Option().StoredPassword()));
    EXPECT_TRUE(FDB->Option().PasswordMatches(QStringLiteral("Secret")));
    EXPECT_FALSE(FDB->Option().PasswordMatches(QStringLiteral("secret")));
}

// The way out the README gives: the owner of the file switches the lock off with sqlite3.
TEST_F(LoginTest, TheReadmesStatementRemovesTheLock) {
    // The undecipherable value is written and the database closed, so a separate raw connection
    // can rewrite the option row as a file owner would.
    FDB->Option().PasswordUse = 1;
    FDB->Option().SetStoredPassword(QStringLiteral("damaged"));
    FDB->OptionUpdate();
    CloseDatabase();
    {
        TSqlConnection owner(DbFile(), TSqlConnection::TOpenMode::ReadWrite, 100);
        // This statement is the one the README must quote verbatim, as checked next. With it, the
        // lock is off and the password is emptied.
        owner.Exec(QStringLiteral("UPDATE [option] SET [PasswordUse] = 0, [Password] = '';"));
    }
    QFile readme(QStringLiteral(DMS_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    EXPECT_TRUE(readme.readAll().contains(
        "sqlite3 db.s3db \"UPDATE [option] SET [PasswordUse] = 0, [Password] = '';\""));
    OpenDatabase();
    TvMain window;
    window.show();
    EXPECT_FALSE(window.LoginFailed());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(FDB->Option().HasPassword());
}

// Fixture for StartDataStore, which is tested without any main window. FWorkDir holds the scratch
// files.
class DataStoreStart : public ProgramTest {};

// 2200 bytes of repeated text (22 bytes × 100) form no SQLite file. StartDataStore must return
// null and show one message with the program-level and the SQLite-level cause. TDB::Exists must
// stay false, so no global instance is left behind.
TEST_F(DataStoreStart, UnusableFileIsExplainedAndNothingStarts) {
    TDBSettings settings = ScratchDatabaseSettings(FWorkDir);
    QFile file(settings.FileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("not a database at all\n").repeated(100));
    file.close();
    TModalAnswer answer(TModalAnswer::CloseMessage);
    EXPECT_FALSE(StartDataStore(settings));
    EXPECT_TRUE(answer.Seen());
    EXPECT_TRUE(answer.Label().contains(QStringLiteral("cannot start because its database cannot be used")));
    EXPECT_TRUE(answer.Label().contains(QStringLiteral("is not a database")));
    EXPECT_FALSE(TDB::Exists());
}

// A first TDB, closed at the brace, writes an unreadable PDF settings value. The second start must
// still return a database and list that setting in its message.
TEST_F(DataStoreStart, UnreadableSettingsAreListedAndTheStartGoesOn) {
    TDBSettings settings = ScratchDatabaseSettings(FWorkDir);
    {
        TDB db(settings);
        db.Option().PDFSettings = QStringLiteral("EmbeddedFont\r\n");
        db.OptionUpdate();
    }
    TModalAnswer answer(TModalAnswer::CloseMessage);
    std::unique_ptr<TDB> db = StartDataStore(settings);
    ASSERT_TRUE(db);
    EXPECT_TRUE(answer.Seen());
    EXPECT_TRUE(answer.Label().contains(QStringLiteral("PDF settings:"))) << answer.Label().toStdString();
}

// Made under the usual umask 022, or left open by another tool: after the start the database
// and the settings file are 0600 and the program's data folder 0700.
TEST_F(DataStoreStart, TheDataIsTheUsersAloneWhateverTheUmask) {
    // XDG_DATA_HOME is pointed into the scratch folder, so AppDataLocation and the database live
    // under FWorkDir. The previous value is put back at the end.
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(FWorkDir.filePath(QStringLiteral("data"))));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // umask 022 gives new files 0644 and new folders 0755. The folder and settings file are also
    // chmodded open, so the start must tighten items it did not create itself.
    const mode_t oldMask = ::umask(022);
    ASSERT_TRUE(QDir().mkpath(folder));
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    QSettings().setValue(QStringLiteral("Report/InsightPage"), false);
    QSettings().sync();
    ::chmod(QFile::encodeName(QSettings().fileName()).constData(), 0644);
    TDBSettings settings = ScratchDatabaseSettings(FWorkDir);
    // The database is placed inside the data folder, whose mode is checked too.
    settings.FileName = QDir(folder).filePath(QStringLiteral("db.s3db"));
    {
        std::unique_ptr<TDB> db = StartDataStore(settings);
        ASSERT_TRUE(db);
    }
    ::umask(oldMask);
    // Returns the permission bits, or -1 when stat fails, so a missing file fails the expectation
    // instead of matching.
    auto mode = [](const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    };
    EXPECT_EQ(mode(settings.FileName), 0600);
    EXPECT_EQ(mode(folder), 0700);
    EXPECT_EQ(mode(QSettings().fileName()), 0600);
    qputenv("XDG_DATA_HOME", oldData);
}

} // namespace
