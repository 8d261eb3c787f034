/*
 * Shows a file in the desktop's file manager through an asynchronous ShowItems call on the session
 * bus. When no bus is connected, or when the call fails, it opens the file's folder instead.
 */
#include "core/widgets/mvw.FileManager.h"

#include "core/base/mProgram.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

const QString Service = QStringLiteral("org.freedesktop.FileManager1");
const QString Path = QStringLiteral("/org/freedesktop/FileManager1");

} // namespace

void TFileManager::OpenFolder(const QString& AFileName) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(AFileName).absolutePath()));
}

void TFileManager::ShowItem(const QString& AFileName) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        OpenFolder(AFileName);
        return;
    }
    // ShowItems takes file URIs, so the absolute path is sent fully encoded.
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("ShowItems"));
    // the URIs of the items, and a startup notification id (none)
    call << QStringList{QUrl::fromLocalFile(QFileInfo(AFileName).absoluteFilePath())
                            .toString(QUrl::FullyEncoded)}
         << QString();
    // the watcher lives on after the dialog that asked has gone
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, ReplyTimeoutMs), QCoreApplication::instance());
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher, [AFileName](QDBusPendingCallWatcher* done) {
            // The watcher frees itself once the reply, an error or the timeout arrives; the file
            // name is captured by value because the caller may be gone by then.
            done->deleteLater();
            const QDBusPendingReply<> reply = *done;
            // Any bus error, including no reply within ReplyTimeoutMs, falls back to opening the
            // folder.
            if (reply.isError()) {
                Log().Msg(QStringLiteral("No file manager showed the file (%1): opening its folder")
                              .arg(reply.error().name()));
                OpenFolder(AFileName);
            }
        });
}
