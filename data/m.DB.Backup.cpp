/*
 * Makes, lists, checks and restores copies of one SQLite database file in a "backups" folder
 * beside it. Make copies through the engine's online backup into a temporary file and renames it
 * into place, then Rotate trims that kind to its Keep count. Files parses the backup names back
 * into kind and time, newest first; List adds row counts, and NewestGood adds the quick check.
 * Restore copies pages into the live file after keeping its content as a backup, while
 * RestoreDamaged moves the file aside and copies a backup into its place. A database on a server
 * is refused or checked only for whether it answers.
 */
#include "data/m.DB.Backup.h"

#include "core/base/mClock.h"
#include "core/base/mPrivateFiles.h"
#include "core/base/mProgram.h"
#include "data/mSqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* TimeForm = "yyyyMMdd-HHmmss-zzz";

// A value outside the four kinds is named "daily".
const char* KindName(TBackupKind kind) {
    switch (kind) {
    case TBackupKind::bkDaily:
        return "daily";
    case TBackupKind::bkUpgrade:
        return "upgrade";
    case TBackupKind::bkDelete:
        return "delete";
    case TBackupKind::bkRestore:
        return "restore";
    }
    return "daily";
}

std::optional<TBackupKind> KindOf(const QString& name) {
    for (TBackupKind kind :
         {TBackupKind::bkDaily, TBackupKind::bkUpgrade, TBackupKind::bkDelete, TBackupKind::bkRestore})
        if (name == QLatin1String(KindName(kind)))
            return kind;
    return std::nullopt;
}

// The name backups of a database start with: "db" for db.s3db, the whole name for other suffixes.
QString Stem(const QString& databaseFile) {
    const QFileInfo info(databaseFile);
    return info.suffix() == QLatin1String("s3db") ? info.completeBaseName() : info.fileName();
}

// Reads errno, so it must be called right after the failing system call, before anything else can
// change errno.
QString SystemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Data and name on the disk before anyone relies on them.
void SyncPath(const QString& path, bool folder) {
    // A folder is opened read-only as a directory so that fsync can flush its entries, such as a
    // new name; if the open fails, the sync is skipped.
    const int fd =
        ::open(QFile::encodeName(path).constData(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

qint64 Count(TSqlConnection& db, const char* table) {
    TSqlStatement q = db.Prepare(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(QLatin1String(table)));
    // A query that gives no row counts as 0.
    return q.Step() ? q.Int64(0) : 0;
}

// Pages of one connection's database into another's, in one step under the destination's own
// transaction.
void CopyPages(TSqlConnection& from, TSqlConnection& to) {
    if (from.Server() || to.Server())
        throw EDmsError(QStringLiteral("A database on a server is copied with the server's own tools "
                                       "(pg_dump), not page by page."));
    // The engine gives back no handle when the backup cannot start, and leaves the reason on the
    // destination connection; the ESqlError after Check covers the case where that call returns.
    sqlite3_backup* backup = sqlite3_backup_init(to.Handle(), "main", from.Handle(), "main");
    if (!backup) {
        to.Check(sqlite3_errcode(to.Handle()), "starting a backup");
        throw ESqlError(SQLITE_ERROR,
                        QStringLiteral("The copy of %1 could not be started.").arg(from.FileName()));
    }
    // A page count of -1 copies every page in one step, so the copy is never interleaved with
    // writers between steps.
    const int step = sqlite3_backup_step(backup, -1);
    // Finish is called before any result is checked, so the backup object is released on every
    // path.
    const int finish = sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE) {
        // the engine leaves the reason on the destination, unless it lies with the source
        to.Check(sqlite3_errcode(to.Handle()), "copying pages");
        // A step result of SQLITE_OK is treated as SQLITE_ERROR here, because it means the copy
        // stopped before it was done.
        from.Check(step == SQLITE_OK ? SQLITE_ERROR : step, "copying pages");
    }
    to.Check(finish, "finishing a backup");
}

} // namespace

// A file path is made absolute so that Folder and the backup names do not depend on the working
// directory; a server address is kept as given.
TDBBackups::TDBBackups(const QString& databaseFile, int busyTimeoutMs)
    : FDatabase(TSqlConnection::IsServer(databaseFile) ? databaseFile
                                                       : QFileInfo(databaseFile).absoluteFilePath()),
      FBusyTimeoutMs(busyTimeoutMs) {}

QString TDBBackups::Folder() const {
    if (TSqlConnection::IsServer(FDatabase))
        return {}; // the server's backups are made where it runs
    return QFileInfo(FDatabase).absoluteDir().filePath(QStringLiteral("backups"));
}

int TDBBackups::Keep(TBackupKind kind) {
    switch (kind) {
    case TBackupKind::bkDaily:
        return 7;
    case TBackupKind::bkUpgrade:
        return 3;
    case TBackupKind::bkDelete:
        return 5;
    case TBackupKind::bkRestore:
        return 3;
    }
    return 3;
}

QString TDBBackups::NewName(TBackupKind kind) const {
    const QDir folder(Folder());
    QDateTime time = TClock::Now();
    // Adding one millisecond makes a new name; the loop ends at the first name no file in the
    // folder has.
    for (;;) {
        const QString name =
            QStringLiteral("%1-%2-%3.s3db")
                .arg(Stem(FDatabase), time.toString(QLatin1String(TimeForm)), QLatin1String(KindName(kind)));
        if (!QFileInfo::exists(folder.filePath(name)))
            return folder.filePath(name);
        time = time.addMSecs(1); // two in one millisecond (a clock stood still)
    }
}

QString TDBBackups::Make(TBackupKind kind) {
    // the clinic's server is backed up where it runs, with the server's own tools
    if (TSqlConnection::IsServer(FDatabase))
        throw EDmsError(QStringLiteral("The database %1 is on a server and is backed up there (pg_dump); "
                                       "this program makes no copies of it.")
                            .arg(FDatabase));
    const QString folder = Folder();
    const QByteArray encoded = QFile::encodeName(folder);
    // Mode 0700 limits a new folder to the user; a folder that already exists is accepted as it
    // is.
    if (::mkdir(encoded.constData(), 0700) != 0 && errno != EEXIST)
        throw EDmsError(QStringLiteral("The backup folder %1 cannot be made: %2").arg(folder, SystemError()));
    PrivateFiles::Narrow(folder);
    const QString target = NewName(kind);
    Copy(FDatabase, target, FBusyTimeoutMs);
    Log().Msg(QStringLiteral("Backup made: %1").arg(target));
    // Rotate runs after the copy, so the new file is one of those counted and kept.
    Rotate(kind);
    return target;
}

QString TDBBackups::MakeDailyOnce() {
    const QDate today = TClock::Now().date();
    // Today is taken from TClock, and only daily backups count, so an upgrade or delete backup
    // made today does not prevent the day's copy.
    for (const TBackupInfo& b : Files())
        if (b.Kind == TBackupKind::bkDaily && b.Time.date() == today)
            return {};
    return Make(TBackupKind::bkDaily);
}

std::vector<TBackupInfo> TDBBackups::Files() const {
    // The stem is escaped, so the dots in a name such as a ".sqlite" file match only themselves; a
    // name reads as "<stem>-yyyyMMdd-HHmmss-zzz-<kind>.s3db".
    const QRegularExpression pattern(QStringLiteral("^%1-(\\d{8}-\\d{6}-\\d{3})-([a-z]+)\\.s3db$")
                                         .arg(QRegularExpression::escape(Stem(FDatabase))));
    std::vector<TBackupInfo> list;
    if (TSqlConnection::IsServer(FDatabase))
        return list;
    const QDir folder(Folder());
    for (const QString& name : folder.entryList({QStringLiteral("*.s3db")}, QDir::Files)) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (!m.hasMatch())
            continue;
        const std::optional<TBackupKind> kind = KindOf(m.captured(2));
        const QDateTime time = QDateTime::fromString(m.captured(1), QLatin1String(TimeForm));
        // A name with an unknown kind or an impossible time is skipped, so Rotate never removes
        // it.
        if (!kind || !time.isValid())
            continue;
        TBackupInfo info;
        info.File = folder.filePath(name);
        info.Kind = *kind;
        info.Time = time;
        list.push_back(info);
    }
    std::sort(list.begin(), list.end(), [](const TBackupInfo& a, const TBackupInfo& b) {
        // Newest first, with equal times ordered by file name, so the order is fixed from one call
        // to the next.
        return a.Time != b.Time ? a.Time > b.Time : a.File > b.File;
    });
    return list;
}

void TDBBackups::Rotate(TBackupKind kind) const {
    int kept = 0;
    for (const TBackupInfo& b : Files()) {
        // Counting only this kind, the first Keep(kind) files are kept and the rest removed; with
        // daily's 7, the eighth newest daily and older go, and other kinds are untouched.
        if (b.Kind != kind || ++kept <= Keep(kind))
            continue;
        if (QFile::remove(b.File))
            Log().Msg(QStringLiteral("Old backup removed: %1").arg(b.File));
        else
            Log().Error(QStringLiteral("The old backup %1 cannot be removed").arg(b.File));
    }
}

std::vector<TBackupInfo> TDBBackups::List() const {
    std::vector<TBackupInfo> list = Files();
    for (TBackupInfo& b : list) {
        try {
            // An EDmsError while opening or counting is logged and leaves both counts at -1, so
            // Readable() is false for that backup.
            TSqlConnection db(b.File, TSqlConnection::TOpenMode::ReadOnly, FBusyTimeoutMs);
            const qint64 patients = Count(db, "users");
            const qint64 readings = Count(db, "glucoses");
            b.Patients = int(patients);
            b.Readings = int(readings);
        } catch (const EDmsError& e) {
            Log().Error(QStringLiteral("The backup %1 cannot be read: %2").arg(b.File, e.Message()));
        }
    }
    return list;
}

std::optional<TBackupInfo> TDBBackups::NewestGood() const {
    for (const TBackupInfo& b : List())
        if (b.Readable() && Check(b.File, FBusyTimeoutMs).Ok)
            return b;
    return std::nullopt;
}

QStringList QuickCheckProblems(TSqlConnection& db) {
    if (db.Server())
        return {}; // the server keeps its own files whole
    TSqlStatement check = db.Prepare(QStringLiteral("PRAGMA quick_check"));
    QStringList lines;
    while (check.Step())
        lines << check.Text(0);
    // The engine reports a sound file as the single line "ok", which becomes an empty list; any
    // other output is returned line by line.
    return lines == QStringList{QStringLiteral("ok")} ? QStringList() : lines;
}

TDatabaseCheck TDBBackups::Check(const QString& file, int busyTimeoutMs) {
    TDatabaseCheck result;
    if (TSqlConnection::IsServer(file)) {
        // the server keeps its files whole: what counts is whether it answers
        try {
            TSqlConnection db(file, TSqlConnection::TOpenMode::ReadOnly, busyTimeoutMs);
            result.Ok = true;
        } catch (const ESqlError& e) {
            result.Detail = e.Message();
        }
        return result;
    }
    // Without this test, opening a missing path read-only would report an engine error instead of
    // saying the file does not exist.
    if (!QFileInfo(file).isFile()) {
        result.Detail = QStringLiteral("The file %1 does not exist.").arg(file);
        return result;
    }
    try {
        TSqlConnection db(file, TSqlConnection::TOpenMode::ReadOnly, busyTimeoutMs);
        const QStringList problems = QuickCheckProblems(db);
        result.Ok = problems.isEmpty();
        result.Detail = problems.join(QLatin1Char('\n'));
    } catch (const ESqlError& e) {
        result.Detail = e.Message();
    }
    return result;
}

void TDBBackups::Copy(const QString& from, const QString& to, int busyTimeoutMs) {
    const QFileInfo target(to);
    // The temporary name starts with a dot and ends in ".part", so it never matches the backup
    // pattern that Files reads.
    const QString temporary =
        target.absoluteDir().filePath(QStringLiteral(".%1.part").arg(target.fileName()));
    QFile::remove(temporary); // left by a copy that was cut off
    // The connections belong to the try block and go out of scope before the file is chmod-ed,
    // synced and renamed.
    try {
        TSqlConnection source(from, TSqlConnection::TOpenMode::ReadWrite, busyTimeoutMs);
        TSqlConnection copy(temporary, TSqlConnection::TOpenMode::ReadWriteCreate, busyTimeoutMs);
        CopyPages(source, copy);
    } catch (...) {
        QFile::remove(temporary);
        QFile::remove(temporary + QStringLiteral("-journal"));
        throw;
    }
    const QByteArray temp = QFile::encodeName(temporary);
    ::chmod(temp.constData(), 0600);
    // The data is synced before the rename, so the final name never points at pages that have not
    // reached the disk.
    SyncPath(temporary, false);
    if (::rename(temp.constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        const QString why = SystemError();
        QFile::remove(temporary);
        throw EDmsError(QStringLiteral("The copy %1 cannot be put in place: %2").arg(to, why));
    }
    // Syncing the folder makes the rename itself durable.
    SyncPath(target.absolutePath(), true);
}

QString TDBBackups::Restore(const QString& backupFile) {
    if (const TDatabaseCheck check = Check(backupFile, FBusyTimeoutMs); !check.Ok)
        throw EDmsError(QStringLiteral("The backup %1 cannot be used: %2").arg(backupFile, check.Detail));
    // The current content is kept first, so the restore can be undone from the returned backup;
    // this also trims the restore kind to 3.
    const QString kept = Make(TBackupKind::bkRestore);
    TSqlConnection source(backupFile, TSqlConnection::TOpenMode::ReadOnly, FBusyTimeoutMs);
    TSqlConnection database(FDatabase, TSqlConnection::TOpenMode::ReadWrite, FBusyTimeoutMs);
    CopyPages(source, database);
    Log().Msg(QStringLiteral("Backup %1 restored into %2; the previous content is in %3")
                  .arg(backupFile, FDatabase, kept));
    return kept;
}

QString TDBBackups::RestoreDamaged(const QString& backupFile) {
    if (const TDatabaseCheck check = Check(backupFile, FBusyTimeoutMs); !check.Ok)
        throw EDmsError(QStringLiteral("The backup %1 cannot be used: %2").arg(backupFile, check.Detail));
    const QString stamp = TClock::Now().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.damaged-%2").arg(FDatabase, stamp);
    // A second damaged copy in the same second gets "-2", then "-3", until the name is free.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = QStringLiteral("%1.damaged-%2-%3").arg(FDatabase, stamp).arg(n);
    if (::rename(QFile::encodeName(FDatabase).constData(), QFile::encodeName(aside).constData()) != 0)
        throw EDmsError(
            QStringLiteral("The damaged database %1 cannot be renamed: %2").arg(FDatabase, SystemError()));
    // a journal belongs to its file: it goes with it, never onto the restored one
    const QString journal = FDatabase + QStringLiteral("-journal");
    if (QFileInfo::exists(journal))
        ::rename(QFile::encodeName(journal).constData(),
                 QFile::encodeName(aside + QStringLiteral("-journal")).constData());
    // The folder is synced so the renamed damaged file stays under its new name even if the copy
    // that follows fails.
    SyncPath(QFileInfo(FDatabase).absolutePath(), true);
    Copy(backupFile, FDatabase, FBusyTimeoutMs);
    Log().Msg(QStringLiteral("Damaged database %1 kept as %2; backup %3 restored")
                  .arg(FDatabase, aside, backupFile));
    return aside;
}
