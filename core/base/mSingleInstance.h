#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

// One running copy per executable name: a new start asks the running copy to quit over a local
// socket. A copy in the middle of something (a transfer with a meter, an edit) answers that it is
// busy and stays; the new start then gives way. An idle copy answers and goes; a copy that
// answers nothing is hung, and the new start terminates the process that the lock file names,
// after checking that it runs an executable of the same name. A lock left by a crashed copy never
// blocks a start.
class TSingleInstance {
public:
    enum class TAcquire { acAcquired, acOtherBusy, acFailed };

    // key: the executable's file name; the lock and the socket live in the user's runtime folder
    // (a private folder of the user's even without one, so no other user can take the name).
    explicit TSingleInstance(const QString& key);
    ~TSingleInstance();

    // Ends any idle or hung older copy and takes the lock; acOtherBusy when the older copy is busy
    // and stays. onQuitRequest runs when a newer copy asks us to go: it quits and returns true,
    // or returns false to stay (busy).
    TAcquire Acquire(std::function<bool()> onQuitRequest);

    QString LockFileName() const;
    // The socket's full path.
    QString ServerName() const;
    // The folder of the lock and the socket: the user's runtime folder, or a private folder in
    // the home folder when there is none.
    static QString PrivateFolder();

private:
    enum class TAnswer { anNone, anLeaving, anBusy };
    static TAnswer AskToQuit(const QString& serverName, int timeoutMs);
    static bool SameExecutable(qint64 pid, const QString& exeName);
    static bool WaitGone(qint64 pid, int timeoutMs);

    QString FKey;
    QString FExeName;
    std::unique_ptr<QLockFile> FLock;
    std::unique_ptr<QLocalServer> FServer;
    std::function<bool()> FOnQuit;
};
