#pragma once

#include "core/base/mException.h"
#include "device/nfc/mKestrel.Dll.h"
#include "device/nfc/mPacket.KestrelGlucose.Factory.h"

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class EKestrelThread : public EDmsError {
public:
    using EDmsError::EDmsError;
};
class EKestrelDllInitFailed : public EKestrelThread {
public:
    EKestrelDllInitFailed() : EKestrelThread(QStringLiteral("KestrelDll initailization filed")) {}
};

using TProcSndPacketBefore = std::function<void(TKestrelPacket& packet)>;
using TProcSnd = std::function<void(const TKestrelPacket& packet, const TBytes& bytes)>;
using TProcRcv = std::function<void(const TKestrelPacket& packet, bool success, const TBytes& reply)>;
using TProcMakeConnection = std::function<void(bool tagPresent, TNFCTag tag, const TNameValueList& tagInfos)>;

// A queue shared by the thread that fills it and the worker that empties it.
template <class T> class TThreadSafeQueue {
public:
    void Push(T item) {
        std::lock_guard lock(FMutex);
        FItems.push_back(std::move(item));
    }
    bool Pop(T& item) {
        std::lock_guard lock(FMutex);
        if (FItems.empty())
            return false;
        item = std::move(FItems.front());
        FItems.pop_front();
        return true;
    }
    std::deque<T> TakeAll() {
        std::lock_guard lock(FMutex);
        return std::exchange(FItems, {});
    }
    bool Empty() const {
        std::lock_guard lock(FMutex);
        return FItems.empty();
    }

private:
    mutable std::mutex FMutex;
    std::deque<T> FItems;
};

// The one worker that owns the NFC reader: it polls for a tag, reports what it found and runs
// the queued command packets one at a time. Every event is delivered on the thread that created
// the object (the user-interface thread) while the worker waits for it to return; an exception
// from a handler is logged there, the queued commands are dropped and polling goes on.
class TKestrelThread {
public:
    static constexpr int WaitWithoutLimit = -1;

    // Opens the reader; raises EKestrelDllInitFailed (after logging why) when the library cannot
    // be loaded or the reader cannot be opened.
    explicit TKestrelThread(const QString& libraryPath = TKestrelDll::LibraryPath());
    // Stops the worker (it ends within a wait of a few milliseconds) and closes the reader.
    ~TKestrelThread();
    TKestrelThread(const TKestrelThread&) = delete;
    TKestrelThread& operator=(const TKestrelThread&) = delete;

    void Start(bool beep, bool rfRefresh);
    // Queues a command; the worker frees it after use.
    void Add(TKestrelPacketPtr packet);
    // Queues an interruptible wait of interval ms (WaitWithoutLimit: until released).
    void Sleep(qint64 interval);
    bool Pause() const { return FPause; }
    void SetPause(bool value);
    // Ends the worker and waits for it; safe to call twice.
    void Stop();

    QString KestrelVersion() const { return FKestrelVer; }
    // The processor time the worker has used so far, in nanoseconds; -1 while it does not run.
    qint64 CpuTimeNs();
    // The rest after a successful write, 2000 ms by default (the meter stores the block).
    void SetWriteRestMs(int value) { FWriteRestMs = value; }

    void SetOnSndPacketBefore(TProcSndPacketBefore value) { FOnSndPacketBefore = std::move(value); }
    void SetOnSnd(TProcSnd value) { FOnSnd = std::move(value); }
    void SetOnRcv(TProcRcv value) { FOnRcv = std::move(value); }
    void SetOnMakeConnection(TProcMakeConnection value) { FOnMakeConnection = std::move(value); }
    void SetOnQueueEmpty(TProc value) { FOnQueueEmpty = std::move(value); }

private:
    void Run();

    struct TSyncState;
    struct TSyncCall;

    // Runs call on the creating thread and waits for it; false when it raised or the worker is
    // stopping.
    bool Synchronize(const std::function<void()>& call);
    void Execute(TKestrelPacketPtr packet);
    void MakeConnection();
    void DropQueue();
    // Waits for the longest of the pending waits; a signal or Stop ends it early.
    void WaitPending();
    void WaitEvent(qint64 ms);
    void SignalEvent();

    QString FKestrelVer;
    bool FBeep = false;
    bool FRfRefresh = false;
    TNFCTag FTag = ntNone;
    TNameValueList FTagInfos;
    TThreadSafeQueue<TKestrelPacketPtr> FQueue;
    TThreadSafeQueue<qint64> FWaitQueue;
    IKestrelGlucosePacketFactoryPtr FFactory;
    TProcSndPacketBefore FOnSndPacketBefore;
    TProcSnd FOnSnd;
    TProcRcv FOnRcv;
    TProcMakeConnection FOnMakeConnection;
    std::atomic<bool> FPause = false;
    TProc FOnQueueEmpty;

    std::unique_ptr<TKestrelDll> FDll;
    std::unique_ptr<QObject> FReceiver; // lives on the creating thread; synchronised calls go to it
    std::shared_ptr<TSyncState> FSync;
    std::atomic<int> FWriteRestMs = 2000;
    std::thread FWorker;
};
