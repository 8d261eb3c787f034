#include "data/m.DB.Place.h"

#include "core/base/mPrivateFiles.h"
#include "core/base/mProgram.h"
#include "data/m.DB.Backup.h"
#include "data/mSqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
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

namespace {

// The settings file's key of the chosen server; absent for this computer's file.
QString ServerKey() {
    return QStringLiteral("Database/Server");
}

} // namespace

QString TDatabasePlace::ChosenServer() {
    const QString address = QSettings().value(ServerKey()).toString().trimmed();
    if (address.isEmpty())
        return {};
    if (!TSqlConnection::IsServer(address)) {
        // a hand-edited line that names no server: this computer's file, as without a choice
        Log().Error(QStringLiteral("The settings file's %1 is not a server's address; it is ignored")
                        .arg(ServerKey()));
        return {};
    }
    return address;
}

void TDatabasePlace::ChooseServer(const QString& address) {
    const QString chosen = address.trimmed();
    if (!chosen.isEmpty() && !TSqlConnection::IsServer(chosen))
        throw EDmsError(QStringLiteral("%1 is not a database server's address.").arg(chosen));
    QString fileName;
    {
        QSettings settings;
        fileName = settings.fileName();
        if (chosen.isEmpty())
            settings.remove(ServerKey());
        else
            settings.setValue(ServerKey(), chosen);
    }
    // QSettings answers from its memory whatever became of the write: the file itself is read
    // back, and its line is there exactly when a server is chosen
    QFile written(fileName);
    const bool hasLine = written.open(QIODevice::ReadOnly) &&
                         QString::fromUtf8(written.readAll()).contains(QStringLiteral("\nServer="));
    if (hasLine == chosen.isEmpty())
        throw EDmsError(QStringLiteral("The settings file %1 cannot be written.")
                            .arg(QDir::toNativeSeparators(fileName)));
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
    if (const QString chosen = ChosenServer(); !chosen.isEmpty()) {
        place.File = chosen;
        place.Chosen = true;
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
