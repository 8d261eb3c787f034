#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

// One running copy per executable name: a new start asks the running copy to quit over a
// local socket and, if it does not go within two seconds, terminates the process that the
// lock file names, after checking that it runs an executable of the same name.
// A lock left by a crashed copy never blocks a start.
class TSingleInstance {
public:
    // key: the executable's file name; the lock and the socket live in the user's runtime folder.
    explicit TSingleInstance(const QString& key);
    ~TSingleInstance();

    // Ends any older copy and takes the lock. onQuitRequest runs when a newer copy asks us to go.
    bool Acquire(std::function<void()> onQuitRequest);

    QString LockFileName() const;
    QString ServerName() const { return FKey; }

private:
    static bool AskToQuit(const QString& serverName, int timeoutMs);
    static bool SameExecutable(qint64 pid, const QString& exeName);
    static bool WaitGone(qint64 pid, int timeoutMs);

    QString FKey;
    QString FExeName;
    std::unique_ptr<QLockFile> FLock;
    std::unique_ptr<QLocalServer> FServer;
    std::function<void()> FOnQuit;
};
