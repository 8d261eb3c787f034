#include "data/m.DB.Place.h"

#include "core/base/mPrivateFiles.h"
#include "core/base/mProgram.h"
#include "data/m.DB.Backup.h"
#include "data/mSqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>

QString TDatabasePlace::DefaultFile() {
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).absolutePath();
    QDir().mkpath(QFileInfo(folder).absolutePath());
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    PrivateFiles::Narrow(folder);
    return QDir(folder).filePath(FileName());
}

bool TDatabasePlace::Exists() const {
    return TSqlConnection::IsServer(File) || QFileInfo::exists(File);
}

TDatabasePlace TDatabasePlace::Resolve(const QString& named, const QString& workingFolder) {
    TDatabasePlace place;
    if (TSqlConnection::IsServer(named)) {
        place.File = named; // a clinic server's database, as libpq reads the address
        place.Named = true;
        return place;
    }
    if (!named.isEmpty()) {
        place.File = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(named));
        place.Named = true;
        return place;
    }
    place.File = DefaultFile();
    const QFileInfo old(QDir(workingFolder).filePath(FileName()));
    if (!old.isFile())
        return place;
    const QFileInfo current(place.File);
    if (current.exists() && old.canonicalFilePath() == current.canonicalFilePath())
        return place; // started in the data folder (the menu entry)
    if (!current.exists() && QFileInfo(current.absolutePath()).canonicalFilePath() == old.canonicalPath())
        return place;
    place.OldFile = old.absoluteFilePath();
    place.Old = current.exists() ? olBeside : olOnlyOld;
    return place;
}

void TDatabasePlace::MoveOld(int busyTimeoutMs) const {
    if (QFileInfo::exists(File))
        throw EDmsError(
            QStringLiteral("The database %1 already exists; %2 is not moved.").arg(File, OldFile));
    // read through the engine, so a journal an older version left is applied first; a damaged
    // file is not carried over
    TDBBackups::Copy(OldFile, File, busyTimeoutMs);
    if (const TDatabaseCheck check = TDBBackups::Check(File, busyTimeoutMs); !check.Ok) {
        QFile::remove(File);
        throw EDmsError(QStringLiteral("The database %1 cannot be moved: %2").arg(OldFile, check.Detail));
    }
    if (!QFile::remove(OldFile))
        Log().Error(
            QStringLiteral("The moved database %1 cannot be removed from its old place").arg(OldFile));
    Log().Msg(QStringLiteral("Database %1 moved to %2").arg(OldFile, File));
}
