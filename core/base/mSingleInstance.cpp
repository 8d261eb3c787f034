#include "core/base/mSingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>

namespace {
constexpr int QuitTimeoutMs = 2000;
const QByteArray QuitCommand = "quit\n";

QString RuntimeDir() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir;
}

bool ProcessAlive(qint64 pid) {
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}
} // namespace

TSingleInstance::TSingleInstance(const QString& key)
    : FKey(QStringLiteral("veltra-dms-%1-%2").arg(key, QString::number(::getuid()))), FExeName(key) {}

TSingleInstance::~TSingleInstance() {
    if (FServer)
        FServer->close();
}

QString TSingleInstance::LockFileName() const {
    return RuntimeDir() + QDir::separator() + FKey + QStringLiteral(".lock");
}

bool TSingleInstance::Acquire(std::function<void()> onQuitRequest) {
    FOnQuit = std::move(onQuitRequest);
    FLock = std::make_unique<QLockFile>(LockFileName());
    FLock->setStaleLockTime(0);
    if (!FLock->tryLock(0)) {
        qint64 pid = 0;
        QString host, app;
        const bool known = FLock->getLockInfo(&pid, &host, &app);
        // Polite first: the older copy closes its windows and ends its own message loop. One that
        // took the request gets the time to finish that (a loaded machine needs more than a blink).
        const bool asked = AskToQuit(FKey, QuitTimeoutMs);
        if (known && ProcessAlive(pid) && !WaitGone(pid, asked ? QuitTimeoutMs : 200) &&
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
                return false;
        }
    }
    QLocalServer::removeServer(FKey);
    FServer = std::make_unique<QLocalServer>();
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(FServer.get(), &QLocalServer::newConnection, FServer.get(), [this] {
        while (QLocalSocket* socket = FServer->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (socket->readAll().startsWith(QuitCommand.trimmed()) && FOnQuit)
                    FOnQuit();
            });
        }
    });
    return FServer->listen(FKey);
}

bool TSingleInstance::AskToQuit(const QString& serverName, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs / 4))
        return false;
    socket.write(QuitCommand);
    socket.waitForBytesWritten(timeoutMs / 4);
    socket.waitForDisconnected(timeoutMs);
    return true;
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
