// The backups dialog, opened from Preferences as a user opens it: the list with date, kind,
// patients and readings, and restoring one, which keeps the current content as a backup first.
#include "core/base/mClock.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "data/mSqlite.h"
#include "data/svc.DB.h"
#include "i18n/svc.i18n.h"
#include "support/ModalAnswer.h"
#include "support/TestSupport.h"
#include "view/session/vm.BackupsDlg.h"
#include "view/widgets/v.BackupsDlg.h"
#include "view/widgets/v.PreferencesDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

namespace {

class BackupsDialogTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Language 1 is the one whose texts the tests below expect: English dates, "Daily" and
        // "Before a patient was deleted".
        FDB->Option().Language = 1;
        FDB->OptionUpdate();
        FI18n = std::make_unique<Ti18n>();
        // A fixed clock gives every backup a known date. This one, 03/02/2026 08:30, becomes the
        // date of the daily backup in the list.
        TClock::Set(QDateTime(QDate(2026, 3, 2), QTime(8, 30)));
        // Anna is stored before the daily backup, so that backup holds 1 patient with 12 readings.
        AddPatient(QStringLiteral("Anna"), 12);
        FDB->Backups().Make(TBackupKind::bkDaily);
        TClock::Set(QDateTime(QDate(2026, 3, 2), QTime(10, 15)));
        FBob = AddPatient(QStringLiteral("Bob"), 7);
        TClock::Set(QDateTime(QDate(2026, 3, 3), QTime(9, 40)));
        FDB->UserDelete(FBob); // keeps a backup holding Bob
        AddPatient(QStringLiteral("Carl"), 3);
    }
    // Undoes what SetUp and the tests changed: queued message answers, the fixed clock and the
    // i18n service go before the database fixture closes.
    void TearDown() override {
        TMessageDlg::StopAnswering();
        TClock::Reset();
        FI18n.reset();
        DatabaseTest::TearDown();
    }
    // Stores a patient named `name` Berg with one device "M-"+name and `readings` glucose values
    // 100, 101 and so on. It returns the ID as it stands in `user` after UserUpdate, which the
    // tests use to delete Bob and count his readings.
    int AddPatient(const QString& name, int readings) {
        TUser user;
        user.FirstName = name;
        user.LastName = QStringLiteral("Berg");
        user.Devices.emplace_back().DeviceIDCode = QStringLiteral("M-") + name;
        for (int i = 0; i < readings; ++i)
            user.Glucoses.emplace_back().Value = 100 + i;
        FDB->UserUpdate(user);
        return user.ID;
    }
    // Reads the text of every column of `row`; each cell is expected to hold an item.
    QStringList Row(QTableWidget* grid, int row) {
        QStringList texts;
        for (int column = 0; column < grid->columnCount(); ++column)
            texts << grid->item(row, column)->text();
        return texts;
    }

    std::unique_ptr<Ti18n> FI18n;
    int FBob = 0;
};

// Two backups exist after SetUp. Newest first, row 0 is the one made before Bob was deleted: Anna
// and Bob, 12 + 7 = 19 readings. Row 1 is the daily one: Anna alone, 12 readings.
TEST_F(BackupsDialogTest, PreferencesOpenTheListNewestFirstWithItsFigures) {
    TvPreferencesDlg preferences;
    preferences.show();
    QStringList rows[2];
    QString folder;
    TDialogAnswer<TvBackupsDlg> answer([&](TvBackupsDlg* dialog) {
        auto* grid = dialog->findChild<QTableWidget*>(QStringLiteral("GridBackups"));
        ASSERT_TRUE(grid);
        ASSERT_EQ(grid->rowCount(), 2);
        rows[0] = Row(grid, 0);
        rows[1] = Row(grid, 1);
        folder = dialog->findChild<QLabel*>(QStringLiteral("LabelFolder"))->text();
        EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("ButtonRestore"))->isEnabled())
            << "nothing chosen yet";
        // Closing lets the modal call, and so the click below, return.
        dialog->findChild<QPushButton*>(QStringLiteral("ButtonClose"))->click();
    });
    preferences.findChild<QPushButton*>(QStringLiteral("ButtonBackups"))->click();
    // Without this, a dialog that never opened would show up only as empty rows.
    ASSERT_TRUE(answer.Seen());
    EXPECT_EQ(rows[0],
              QStringList({QStringLiteral("03/03/2026 09:40"), QStringLiteral("Before a patient was deleted"),
                           QStringLiteral("2"), QStringLiteral("19")}));
    EXPECT_EQ(rows[1], QStringList({QStringLiteral("03/02/2026 08:30"), QStringLiteral("Daily"),
                                    QStringLiteral("1"), QStringLiteral("12")}));
    EXPECT_TRUE(folder.contains(FWorkDir.filePath(QStringLiteral("backups")))) << folder.toStdString();
}

// Restoring the backup made before Bob was deleted brings Bob back, drops Carl (stored later) and
// keeps that content as a backup of its own; the program is asked to reopen the database.
TEST_F(BackupsDialogTest, RestoreAsksKeepsTheCurrentContentAndBringsTheBackupBack) {
    TvBackupsDlg dialog;
    dialog.show();
    auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("GridBackups"));
    auto* restore = dialog.findChild<QPushButton*>(QStringLiteral("ButtonRestore"));
    // Row 0 is the backup made before Bob was deleted.
    grid->selectRow(0);
    ASSERT_TRUE(restore->isEnabled());

    // First round answers No: one question is shown, No is its default, and the database keeps
    // Anna and Carl.
    TMessageDlg::AnswerWith({QMessageBox::No});
    restore->click();
    ASSERT_EQ(TMessageDlg::Shown().size(), 1);
    EXPECT_TRUE(TMessageDlg::Shown()[0].Text.startsWith(
        QStringLiteral("Restore the backup of 03/03/2026 09:40 (patients: 2, readings: 19)?")))
        << TMessageDlg::Shown()[0].Text.toStdString();
    EXPECT_EQ(TMessageDlg::Shown()[0].Default, QMessageBox::No);
    EXPECT_EQ(FDB->Users(false).size(), 2u) << "No changes nothing";

    int reopened = 0;
    // Counts reopen requests in place of the program's own handler.
    vmOf<TvmBackupsDlg>().OnReopen = [&] {
        ++reopened;
    };
    // A later clock makes the backup that the restore makes the newest one, so it lands at
    // Item(0).
    TClock::Set(QDateTime(QDate(2026, 3, 3), QTime(11, 0)));
    // Yes to the question, then Ok to the note. Shown then holds the earlier question, this
    // question and the note.
    TMessageDlg::AnswerWith({QMessageBox::Yes, QMessageBox::Ok});
    restore->click();
    EXPECT_EQ(reopened, 1) << "the program is asked to open the restored file";
    ASSERT_EQ(TMessageDlg::Shown().size(), 3) << "the question and the note after the first one";
    EXPECT_TRUE(TMessageDlg::Shown()[2].Text.startsWith(QStringLiteral("The backup was restored.")))
        << TMessageDlg::Shown()[2].Text.toStdString();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QStringList names;
    for (const TUser& user : FDB->Users(false))
        names << user.FirstName;
    // Anna and Bob come back from the backup; Carl, added after it, is gone.
    EXPECT_EQ(names, QStringList({QStringLiteral("Anna"), QStringLiteral("Bob")}));
    EXPECT_EQ(FDB->UserGlucoses(FBob).size(), 7u);

    // Reloading lists three backups: the two from SetUp and the one the restore kept.
    vmOf<TvmBackupsDlg>().Load();
    ASSERT_EQ(vmOf<TvmBackupsDlg>().Count(), 3);
    EXPECT_EQ(vmOf<TvmBackupsDlg>().Item(0).Kind, TBackupKind::bkRestore);
    EXPECT_EQ(vmOf<TvmBackupsDlg>().Item(0).Patients, 2) << "Anna and Carl, as before the restore";
    // The note names the kept backup by its file name, the last part of its path.
    EXPECT_TRUE(TMessageDlg::Shown()[2].Text.contains(vmOf<TvmBackupsDlg>().Item(0).File.section(u'/', -1)));
}

TEST_F(BackupsDialogTest, ScreenshotsInEnglishAndKorean) {
    // Culture 0 is checked against the Korean text of the Restore button.
    for (const auto& [language, suffix] : {std::pair{1, "en"}, std::pair{0, "ko"}}) {
        FI18n->SetCulture(language);
        TvBackupsDlg dialog;
        dialog.show();
        dialog.findChild<QTableWidget*>(QStringLiteral("GridBackups"))->selectRow(0);
        // Lets the selection and layout paint before the screenshot.
        QApplication::processEvents();
        SaveScreenshot(&dialog, QStringLiteral("backups_dialog_%1").arg(QLatin1String(suffix)));
        if (language == 0) {
            EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("ButtonRestore"))->text(),
                      QStringLiteral("복원"));
        }
    }
    // Back to culture 1, the language SetUp chose.
    FI18n->SetCulture(1);
}

} // namespace
