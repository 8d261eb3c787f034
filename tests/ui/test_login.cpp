// The start-up gates of the main window: the password login and the data store's messages.
#include "app/v.Main.h"
#include "data/mHash.h"
#include "support/ModalAnswer.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

namespace {

class LoginTest : public DatabaseTest {
protected:
    void Lock(const QString& password) {
        FDB->Option().PasswordUse = 1;
        FDB->Option().SetPassword(password);
    }
};

TEST_F(LoginTest, WithoutProtectionTheWindowOpensWithoutAsking) {
    TvMain window;
    window.show();
    EXPECT_FALSE(window.LoginFailed());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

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
        TModalAnswer answer(c.Kind, QLatin1String(c.Typed));
        window.show();
        EXPECT_TRUE(answer.Seen());
        EXPECT_EQ(answer.Caption(), QStringLiteral("Login to Veltra DMS"));
        EXPECT_EQ(answer.Label(), QStringLiteral("Password:"));
        EXPECT_TRUE(answer.Masked());
        EXPECT_EQ(window.LoginFailed(), !c.Passes) << c.Typed;
        EXPECT_EQ(window.isVisible(), c.Passes) << c.Typed;
    }
}

TEST_F(LoginTest, StoredPasswordThatCannotBeDecipheredIsExplainedAndRefused) {
    FDB->Option().PasswordUse = 1;
    FDB->Option().SetStoredPassword(QStringLiteral("plain text someone typed into the file"));
    TvMain window;
    TModalAnswer login(TModalAnswer::Type, QStringLiteral("anything"));
    QTimer::singleShot(0, [] {}); // the message box follows the input dialog
    TModalAnswer* message = nullptr;
    QTimer::singleShot(30, [&] { message = new TModalAnswer(TModalAnswer::CloseMessage); });
    window.show();
    EXPECT_TRUE(window.LoginFailed());
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->Seen());
    EXPECT_TRUE(message->Label().contains(QStringLiteral("cannot be deciphered")))
        << message->Label().toStdString();
    delete message;
}

class DataStoreStart : public ProgramTest {};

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

} // namespace
