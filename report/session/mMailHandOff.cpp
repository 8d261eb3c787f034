/*
 * Gets paths for mail attachments inside a temporary folder and starts xdg-email, detached, with
 * subject, body and the attachments. AttachmentPath makes the folder on its first call, has it
 * removed when the application ends, and gives each call its own numbered sub-folder. Send then
 * passes those paths to the mail client. The folder and its files stay until RemoveAttachments
 * runs; when xdg-email cannot be started, Send deletes the files it was given.
 */
#include "report/session/mMailHandOff.h"

#include "core/base/mProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

namespace {

const QString Program = QStringLiteral("xdg-email");

// Function-local static, made only when an attachment path is first asked for; resetting this
// pointer destroys the QTemporaryDir and, with it, the folder.
std::unique_ptr<QTemporaryDir>& MailFolder() {
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

// Never reset, so sub-folder names keep counting up within a run, even after the folder is removed
// and made again.
int& MessageCount() {
    static int count = 0;
    return count;
}

} // namespace

bool TMailHandOff::Available() {
    return !QStandardPaths::findExecutable(Program).isEmpty();
}

QString TMailHandOff::Folder() {
    return MailFolder() ? MailFolder()->path() : QString();
}

QString TMailHandOff::AttachmentPath(const QString& fileName) {
    auto& folder = MailFolder();
    if (!folder) {
        folder =
            std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/veltra-dms-mail-XXXXXX"));
        // On failure the pointer is cleared, so the next call tries to make the folder again
        // instead of using one that is not valid.
        if (!folder->isValid()) {
            const QString reason = folder->errorString();
            folder.reset();
            throw EMailHandOff(QCoreApplication::translate(
                                   "TMailHandOff", "No folder for the e-mail attachment could be made: %1")
                                   .arg(reason));
        }
        // qAddPostRoutine needs a QCoreApplication; without one the folder stays until
        // RemoveAttachments is called.
        if (QCoreApplication::instance())
            qAddPostRoutine(&TMailHandOff::RemoveAttachments);
    }
    // For example, two calls with "report.pdf" give <folder>/1/report.pdf and then
    // <folder>/2/report.pdf, so the second message cannot overwrite the first one's attachment.
    const QString sub = folder->filePath(QString::number(++MessageCount()));
    if (!QDir().mkpath(sub))
        throw EMailHandOff(QCoreApplication::translate(
                               "TMailHandOff", "No folder for the e-mail attachment could be made: %1")
                               .arg(QDir::toNativeSeparators(sub)));
    return sub + QLatin1Char('/') + fileName;
}

void TMailHandOff::Send(const QString& file, const QString& subject, const QString& body) {
    Send(QStringList{file}, subject, body);
}

void TMailHandOff::Send(const QStringList& files, const QString& subject, const QString& body) {
    const QString program = QStandardPaths::findExecutable(Program);
    QString reason;
    if (program.isEmpty()) {
        reason = QCoreApplication::translate("TMailHandOff", "xdg-email is not installed.");
    } else {
        // detached: a mail client that xdg-email starts in the foreground must not hold the program
        QStringList arguments{QStringLiteral("--subject"), subject, QStringLiteral("--body"), body};
        for (const QString& file : files)
            arguments << QStringLiteral("--attach") << file;
        qint64 pid = 0;
        // The pid is used only for the log line below.
        if (QProcess::startDetached(program, arguments, QString(), &pid)) {
            Log().Msg(QStringLiteral("Mail hand-off started (pid %1): %2")
                          .arg(pid)
                          .arg(files.join(QStringLiteral(", "))));
            return;
        }
        reason = QCoreApplication::translate("TMailHandOff", "%1 could not be started.").arg(program);
    }
    // Files are deleted only on this failure path, because after a successful start the client may
    // still need to read them.
    for (const QString& file : files)
        QFile::remove(file);
    throw EMailHandOff(
        QCoreApplication::translate("TMailHandOff", "The e-mail could not be handed to the mail program: %1")
            .arg(reason));
}

void TMailHandOff::RemoveAttachments() {
    MailFolder().reset(); // removes the folder with what is in it
}
