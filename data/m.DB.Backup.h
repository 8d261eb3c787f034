#pragma once

#include "core/base/mException.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The database file cannot be read as a whole: the engine or its quick check found damage.
class EDatabaseDamaged : public EDmsError {
public:
    EDatabaseDamaged(QString fileName, const QString& detail)
        : EDmsError(QStringLiteral("The database %1 is damaged: %2").arg(fileName, detail)),
          FileName(std::move(fileName)), Detail(detail) {}
    QString FileName;
    QString Detail;
};

// What a backup was made before; each kind keeps its own number of files.
enum class TBackupKind { bkDaily, bkUpgrade, bkDelete, bkRestore };

struct TBackupInfo {
    QString File; // absolute path
    TBackupKind Kind = TBackupKind::bkDaily;
    QDateTime Time; // when it was made, local time
    // Counted in the file; -1 when the file cannot be read.
    int Patients = -1;
    int Readings = -1;
    bool Readable() const { return Patients >= 0; }
};

class TSqlConnection;

// What the engine's quick check finds wrong with the database of a connection, line by line;
// empty when it is sound. Seen through the connection, so inside a transaction it checks the
// changes not yet committed too.
QStringList QuickCheckProblems(TSqlConnection& db);

// What the engine's quick check says of a file.
struct TDatabaseCheck {
    bool Ok = false;
    QString Detail; // the problems found, or why the file could not be read
};

// Copies of one database file in the folder "backups" beside it (the user's alone), made with the
// engine's online backup, so a copy taken while the program works is consistent. A copy is
// written under a temporary name and renamed when complete: a backup file is always whole.
// The number kept is bounded per kind; the oldest of a kind goes first.
class TDBBackups {
public:
    explicit TDBBackups(const QString& databaseFile, int busyTimeoutMs = 2000);

    const QString& DatabaseFile() const { return FDatabase; }
    QString Folder() const;
    // How many backups of the kind are kept.
    static int Keep(TBackupKind kind);

    // A backup of the database now; returns its path. Raises EDmsError (nothing half-written stays).
    QString Make(TBackupKind kind);
    // Makes the day's backup unless one of today exists; the path made, or empty.
    QString MakeDailyOnce();
    // Every backup of this database, newest first, with its patients and readings counted.
    std::vector<TBackupInfo> List() const;
    // The newest backup that passes the quick check.
    std::optional<TBackupInfo> NewestGood() const;

    // Puts the backup's content into the database in one transaction, after keeping the current
    // content as a backup of its own (returned). The backup must pass the quick check.
    QString Restore(const QString& backupFile);
    // For a damaged database: renames it aside (never deleted; the new name is returned) and puts
    // a copy of the backup in its place.
    QString RestoreDamaged(const QString& backupFile);

    // Copies a database file with the online backup API to another, written under a temporary
    // name in the target's folder and renamed when complete. An existing target is replaced.
    static void Copy(const QString& from, const QString& to, int busyTimeoutMs = 2000);
    // The engine's quick check of a file, opened read-only.
    static TDatabaseCheck Check(const QString& file, int busyTimeoutMs = 2000);

private:
    QString NewName(TBackupKind kind) const;
    void Rotate(TBackupKind kind) const;
    std::vector<TBackupInfo> Files() const;

    QString FDatabase;
    int FBusyTimeoutMs;
};
