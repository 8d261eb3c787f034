/*
 * Builds the program's two folder paths: the executable's folder and the per-user writable data
 * folder, each ending in a separator.
 */
#include "core/base/mParams.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString TParams::ExePath() {
    return QDir(QCoreApplication::applicationDirPath()).absolutePath() + QDir::separator();
}

QString TParams::DataPath() {
    QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(path);
    return QDir(path).absolutePath() + QDir::separator();
}
