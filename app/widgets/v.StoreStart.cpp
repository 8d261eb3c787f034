/*
 * Picks which database file to open and opens it, talking with the user in the system's language,
 * since no database is open yet to set another one. Choose settles the file: the data folder's
 * file, or an older file from the working folder, moving it when the user agrees. StartDataStore
 * then builds the TDB, offers a damaged file's newest good backup once, restricts access to the
 * files left behind, and lists settings that could not be read. The *Text functions build the
 * wording of those boxes. TSystemLanguage is created just before a box and removed when it goes
 * out of scope.
 */
#include "app/widgets/v.StoreStart.h"

#include "app/session/mPreferenceStore.h"
#include "core/base/mPrivateFiles.h"
#include "core/base/mProgram.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "data/mSqlite.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

namespace {

QString Caption() {
    return QStringLiteral("VELTRA\u2122 DMS");
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The system's language while no database is open (a test's own catalog stays in front).
class TSystemLanguage {
public:
    // Loads the catalog named veltra_ plus the system locale from the :/i18n resource folder. It
    // is installed only if it loaded, and FInstalled records that, so the destructor removes only
    // what was actually installed.
    TSystemLanguage() {
        if (FTranslator.load(QLocale::system(), QStringLiteral("veltra"), QStringLiteral("_"),
                             QStringLiteral(":/i18n")))
            FInstalled = QCoreApplication::installTranslator(&FTranslator);
    }
    ~TSystemLanguage() {
        if (FInstalled)
            QCoreApplication::removeTranslator(&FTranslator);
    }

private:
    QTranslator FTranslator;
    bool FInstalled = false;
};

// One line naming a backup. The path and time are filled in one arg call, then the counts in turn,
// for example "…\db.s3db, made <yyyy-MM-dd HH:mm> (patients: 3, readings: 1200)".
QString BackupLine(const TBackupInfo& backup) {
    return QCoreApplication::translate("TStoreStart", "%1, made %2 (patients: %3, readings: %4)")
        .arg(Native(backup.File), backup.Time.toString(QStringLiteral("yyyy-MM-dd HH:mm")))
        .arg(backup.Patients)
        .arg(backup.Readings);
}

} // namespace

// Informs only and asks nothing: Choose shows it with OK and keeps the data folder's file.
QString TStoreStart::OldBesideText(const TDatabasePlace& place) {
    return tr("A database file from an earlier version of the program is in the working folder:\n%1")
               .arg(Native(place.OldFile)) +
           QStringLiteral("\n\n") +
           tr("The program keeps its database in its data folder and opens that one:\n%1")
               .arg(Native(place.File)) +
           QStringLiteral("\n\n") +
           tr("The older file is left as it is. To work with it instead, start the program with "
              "--database \"%1\".")
               .arg(Native(place.OldFile));
}

// A Yes/No question. Choose treats anything but Yes as keeping the old file where it is for this
// start.
QString TStoreStart::OldOnlyText(const TDatabasePlace& place) {
    return tr("A database file from an earlier version of the program is in the working folder:\n%1")
               .arg(Native(place.OldFile)) +
           QStringLiteral("\n\n") +
           tr("The program now keeps its database in its data folder, where there is none yet:\n%1")
               .arg(Native(place.File)) +
           QStringLiteral("\n\n") +
           tr("Move the file into the data folder now? If not, the file is used where it is for this start, "
              "and you are asked again next time.");
}

// The Yes/No question StartDataStore asks before restoring; the loss since the backup and the kept
// damaged file are both named.
QString TStoreStart::DamagedText(const QString& file, const TBackupInfo& backup) {
    return tr("The database %1 is damaged, so the program cannot use it.").arg(Native(file)) +
           QStringLiteral("\n\n") + tr("The newest good backup is %1.").arg(BackupLine(backup)) +
           QStringLiteral("\n\n") +
           tr("Restore this backup? What was stored after it was made is not in it. The damaged file is "
              "kept in its folder under a name ending in \".damaged\" and the date; it is not deleted.");
}

QString TStoreStart::DamagedWithoutBackupText(const QString& file) {
    return tr("The database %1 is damaged, and there is no good backup of it to restore. The file was not "
              "changed.")
               .arg(Native(file)) +
           QStringLiteral("\n\n") +
           tr("Keep a copy of the file and ask whoever looks after this computer to recover it (the sqlite3 "
              "tool's .recover command reads what is left).");
}

QString TStoreStart::RestoredDamagedText(const QString& kept) {
    return tr("The backup was restored. The damaged file is kept as %1.").arg(Native(kept));
}

// The local path is rebuilt from the application data location and TDatabasePlace::FileName(), so
// the hint names the file used when no server is chosen.
QString TStoreStart::ChosenServerText() {
    return tr("This clinic server is the database chosen in Preferences. To open this computer's database "
              "instead, start the program with --database \"%1\".")
        .arg(Native(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                        .filePath(TDatabasePlace::FileName())));
}

// FileName starts as place.File. If there is no older file, settings return unchanged. If both
// files exist, the user is only informed. If only the old one exists, Yes moves it, while No,
// closing, or a failed move leave FileName at place.OldFile.
TDBSettings TStoreStart::Choose(const TDatabasePlace& place, TDBSettings settings) {
    settings.FileName = place.File;
    if (place.Old == TDatabasePlace::olNone)
        return settings;
    // Installed only once a box is certain to appear, and removed on every return below.
    TSystemLanguage language;
    if (place.Old == TDatabasePlace::olBeside) {
        TMessageDlg::Show(nullptr, QMessageBox::Information, Caption(), OldBesideText(place), QMessageBox::Ok,
                          QMessageBox::Ok);
        return settings;
    }
    if (TMessageDlg::Show(nullptr, QMessageBox::Question, Caption(), OldOnlyText(place),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes) {
        settings.FileName = place.OldFile;
        return settings;
    }
    try {
        // After a successful move, FileName stays place.File, which now holds the moved file.
        place.MoveOld(settings.BusyTimeoutMs);
    } catch (const EDmsError& e) {
        TMessageDlg::Show(nullptr, QMessageBox::Warning, Caption(),
                          tr("The file could not be moved, so it is used where it is.") +
                              QStringLiteral("\n\n") + e.Message(),
                          QMessageBox::Ok, QMessageBox::Ok);
        settings.FileName = place.OldFile;
    }
    return settings;
}

// Returns nullptr whenever the user was told the start cannot go on. On success it returns the
// open service after access to its files is restricted and warnings are shown.
std::unique_ptr<TDB> StartDataStore(const TDBSettings& settings) {
    std::unique_ptr<TDB> db;
    // a damaged file is offered its backup once; the restored copy is then started like any file
    for (bool restored = false; !db;) {
        try {
            db = std::make_unique<TDB>(settings);
        } catch (const EDatabaseDamaged& e) {
            TSystemLanguage language;
            TDBBackups backups(e.FileName, settings.BusyTimeoutMs);
            const std::optional<TBackupInfo> good = restored ? std::nullopt : backups.NewestGood();
            if (!good) {
                TMessageDlg::Show(nullptr, QMessageBox::Critical, Caption(),
                                  TStoreStart::DamagedWithoutBackupText(e.FileName) + QStringLiteral("\n\n") +
                                      e.Detail,
                                  QMessageBox::Ok, QMessageBox::Ok);
                return nullptr;
            }
            // Anything but Yes ends the start with the damaged file untouched.
            if (TMessageDlg::Show(nullptr, QMessageBox::Critical, Caption(),
                                  TStoreStart::DamagedText(e.FileName, *good) + QStringLiteral("\n\n") +
                                      e.Detail,
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
                return nullptr;
            try {
                const QString kept = backups.RestoreDamaged(good->File);
                // Set before the next pass, which constructs TDB again from the same settings and
                // so opens the restored copy in place.
                restored = true;
                TMessageDlg::Show(nullptr, QMessageBox::Information, Caption(),
                                  TStoreStart::RestoredDamagedText(kept), QMessageBox::Ok, QMessageBox::Ok);
            } catch (const EDmsError& failed) {
                TMessageDlg::Show(nullptr, QMessageBox::Critical, Caption(), failed.Message(),
                                  QMessageBox::Ok, QMessageBox::Ok);
                return nullptr;
            }
        } catch (const EDmsError& e) {
            TSystemLanguage language;
            QString text =
                QCoreApplication::translate("TvMain", "The program cannot start because its database "
                                                      "cannot be used. The file was not changed.") +
                QStringLiteral("\n\n") + e.Message();
            // a server chosen in Preferences that does not answer must not lock the user out
            if (TSqlConnection::IsServer(settings.FileName) &&
                settings.FileName == TDatabasePlace::ChosenServer())
                text += QStringLiteral("\n\n") + TStoreStart::ChosenServerText();
            TMessageDlg::Show(nullptr, QMessageBox::Critical, Caption(), text, QMessageBox::Ok,
                              QMessageBox::Ok);
            return nullptr;
        }
    }
    // what an older version or another tool left open to other users is narrowed: the database
    // (with its journal), its backups, the program's own data folder and the settings file
    const QString file = QFileInfo(db->FileName()).absoluteFilePath();
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        PrivateFiles::Narrow(file + QLatin1String(suffix));
    PrivateFiles::Narrow(db->Backups().Folder());
    // The folder itself is restricted only when it is the program's own data location; a database
    // kept in any other folder leaves that folder as it is.
    if (QFileInfo(file).absolutePath() == QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        PrivateFiles::Narrow(QFileInfo(file).absolutePath());
    PrivateFiles::Narrow(QSettings().fileName());
    // BindPreferences always runs here, and its warnings join those from opening. The box appears
    // only when the joined list has entries, and the database is returned either way.
    if (const QStringList warnings = db->StartWarnings() + BindPreferences(*db); !warnings.isEmpty())
        QMessageBox::warning(nullptr, Caption(),
                             QCoreApplication::translate("TvMain",
                                                         "Some settings could not be read; their defaults "
                                                         "are used until they are changed.") +
                                 QStringLiteral("\n\n") + warnings.join(QLatin1Char('\n')));
    return db;
}
