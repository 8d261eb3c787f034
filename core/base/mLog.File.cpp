/*
 * Opens the log file for appending, so lines from earlier runs stay until ClearSink truncates it.
 * A failed open prints one Qt warning, and every later Write is dropped.
 */
#include "core/base/mLog.File.h"

#include <QDateTime>

TLogFile::TLogFile(const QString& fileName) {
    if (fileName.isEmpty())
        return;
    FFile.setFileName(fileName);
    if (!FFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        qWarning("Log file %s cannot be opened: %s", qPrintable(fileName), qPrintable(FFile.errorString()));
}

std::shared_ptr<TLogFile> TLogFile::FromEnvironment() {
    return std::make_shared<TLogFile>(qEnvironmentVariable("VELTRA_DMS_LOG"));
}

void TLogFile::Write(TLogKind kind, const QString& text) {
    if (!FFile.isOpen())
        return;
    // Local time to the millisecond, then the kind's number right-aligned in three places, then
    // the text. The flush keeps each line on disk if the program stops.
    const QString line =
        QStringLiteral("%1 %2 %3\n")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
            .arg(int(kind), 3)
            .arg(text);
    FFile.write(line.toUtf8());
    FFile.flush();
}

void TLogFile::ClearSink() {
    if (FFile.isOpen())
        FFile.resize(0);
}
