#include "core/base/mSingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int QuitTimeoutMs = 2000;
// an idle copy that said it goes gets this long to close its windows and its database
constexpr int LeaveTimeoutMs = 10000;
const QByteArray QuitCommand = "quit\n";
const QByteArray LeavingAnswer = "bye\n";
const QByteArray BusyAnswer = "busy\n";

// A folder only this user may use: ours, a real folder (no link), closed to everyone else.
bool PrivateDir(const QString& dir) {
    struct stat st {};
    if (dir.isEmpty() || ::lstat(QFile::encodeName(dir).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::getuid())
        return false;
    return (st.st_mode & 077) == 0 || ::chmod(QFile::encodeName(dir).constData(), 0700) == 0;
}

bool ProcessAlive(qint64 pid) {
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}
} // namespace

QString TSingleInstance::PrivateFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (PrivateDir(runtime))
        return runtime;
    // not /tmp: another user could take a name there first
    const QString home = QDir::home().filePath(QStringLiteral(".cache/veltra-dms"));
    QDir().mkpath(home);
    return PrivateDir(home) ? home : QString();
}

TSingleInstance::TSingleInstance(const QString& key)
    : FKey(QStringLiteral("veltra-dms-%1-%2").arg(key, QString::number(::getuid()))), FExeName(key) {}

TSingleInstance::~TSingleInstance() {
    if (FServer)
        FServer->close();
}

QString TSingleInstance::LockFileName() const {
    return PrivateFolder() + QDir::separator() + FKey + QStringLiteral(".lock");
}

QString TSingleInstance::ServerName() const {
    return PrivateFolder() + QDir::separator() + FKey;
}

TSingleInstance::TAcquire TSingleInstance::Acquire(std::function<bool()> onQuitRequest) {
    if (PrivateFolder().isEmpty())
        return TAcquire::acFailed;
    FOnQuit = std::move(onQuitRequest);
    FLock = std::make_unique<QLockFile>(LockFileName());
    FLock->setStaleLockTime(0);
    if (!FLock->tryLock(0)) {
        qint64 pid = 0;
        QString host, app;
        const bool known = FLock->getLockInfo(&pid, &host, &app);
        // Polite first: the older copy closes its windows and ends its own message loop, or says
        // it is busy and stays. One that took the request gets the time to finish closing (a
        // loaded machine needs more than a blink); one that answers nothing is hung.
        const TAnswer answer = AskToQuit(ServerName(), QuitTimeoutMs);
        if (answer == TAnswer::anBusy)
            return TAcquire::acOtherBusy;
        if (known && ProcessAlive(pid) &&
            !WaitGone(pid, answer == TAnswer::anLeaving ? LeaveTimeoutMs : 200) &&
            SameExecutable(pid, FExeName)) {
            ::kill(pid_t(pid), SIGTERM);
            if (!WaitGone(pid, QuitTimeoutMs))
                ::kill(pid_t(pid), SIGKILL);
            WaitGone(pid, QuitTimeoutMs);
        }
        // Whatever is left is stale: a dead process, or one that is not us.
        FLock->removeStaleLockFile();
        if (!FLock->tryLock(QuitTimeoutMs)) {
            FLock->removeStaleLockFile();
            if (!FLock->tryLock(0))
                return TAcquire::acFailed;
        }
    }
    QLocalServer::removeServer(ServerName());
    FServer = std::make_unique<QLocalServer>();
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(FServer.get(), &QLocalServer::newConnection, FServer.get(), [this] {
        while (QLocalSocket* socket = FServer->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (!socket->readAll().startsWith(QuitCommand.trimmed()))
                    return;
                const bool leaving = !FOnQuit || FOnQuit();
                socket->write(leaving ? LeavingAnswer : BusyAnswer);
                socket->flush();
                socket->disconnectFromServer();
            });
        }
    });
    return FServer->listen(ServerName()) ? TAcquire::acAcquired : TAcquire::acFailed;
}

TSingleInstance::TAnswer TSingleInstance::AskToQuit(const QString& serverName, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs / 4))
        return TAnswer::anNone;
    socket.write(QuitCommand);
    socket.waitForBytesWritten(timeoutMs / 4);
    QByteArray reply;
    QDeadlineTimer deadline(timeoutMs);
    while (!reply.contains('\n') && socket.state() == QLocalSocket::ConnectedState &&
           !deadline.hasExpired()) {
        socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        reply += socket.readAll();
    }
    reply += socket.readAll();
    if (reply.startsWith(BusyAnswer.trimmed()))
        return TAnswer::anBusy;
    // an older version closes without a word when it goes
    if (reply.startsWith(LeavingAnswer.trimmed()) || socket.state() != QLocalSocket::ConnectedState)
        return TAnswer::anLeaving;
    return TAnswer::anNone;
}

bool TSingleInstance::SameExecutable(qint64 pid, const QString& exeName) {
    const QFileInfo exe(QStringLiteral("/proc/%1/exe").arg(pid));
    QString target = exe.symLinkTarget();
    target.remove(QStringLiteral(" (deleted)"));
    return !target.isEmpty() && QFileInfo(target).fileName() == exeName;
}

bool TSingleInstance::WaitGone(qint64 pid, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (ProcessAlive(pid)) {
        // a terminated child of ours stays a zombie until reaped; treat that as gone
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (stat.open(QIODevice::ReadOnly)) {
            const QByteArray s = stat.readAll();
            const int close = s.lastIndexOf(')');
            if (close > 0 && s.size() > close + 2 && s[close + 2] == 'Z')
                return true;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}
