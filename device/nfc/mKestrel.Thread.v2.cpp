/*
 * Runs the NFC reader on one worker thread. Each pass of Run does one of four things: it parks
 * while paused, serves the queued waits, executes one queued packet, or polls for a tag. Handlers
 * run on FReceiver's thread through Synchronize, which blocks the worker until they return.
 * FSync's mutex guards the signal and stop flags and the flags of every TSyncCall. A failed
 * command, a failed handler or a poll that finds no tag drops the queued packets and queues a 100
 * ms rest.
 */
#include "device/nfc/mKestrel.Thread.v2.h"

#include "core/base/mProgram.h"

#include <QMetaObject>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <pthread.h>

// One lock for the event, the stop request and the synchronised calls.
struct TKestrelThread::TSyncState {
    std::mutex Mutex;
    std::condition_variable Changed;
    // Set only by Stop and never cleared, so every later WaitEvent returns at once.
    bool Stopping = false;
    bool Signalled = false;
};

// Flags of one synchronised call. Running and Cancelled are set only under FSync's mutex, so a
// handler either runs or is skipped.
struct TKestrelThread::TSyncCall {
    bool Running = false;
    bool Done = false;
    bool Cancelled = false;
    bool Failed = false;
};

TKestrelThread::TKestrelThread(const QString& libraryPath)
    : FReceiver(std::make_unique<QObject>()), FSync(std::make_shared<TSyncState>()) {
    TKestrelGlucosePacketFactoryProvider::Assign(ntNone, FFactory);
    FDll = std::make_unique<TKestrelDll>(libraryPath);
    if (!FDll->InitPort()) {
        Log().Error(QStringLiteral("NFC reader unavailable: %1").arg(FDll->LoadError()));
        throw EKestrelDllInitFailed();
    }
    FKestrelVer = FDll->Version();
}

TKestrelThread::~TKestrelThread() {
    // The worker is joined before the reader is closed, so no call reaches a closed port.
    Stop();
    FDll->Close();
}

void TKestrelThread::Start(bool beep, bool rfRefresh) {
    FBeep = beep;
    FRfRefresh = rfRefresh;
    if (!FWorker.joinable())
        FWorker = std::thread([this] { Run(); });
}

void TKestrelThread::Stop() {
    {
        std::lock_guard lock(FSync->Mutex);
        FSync->Stopping = true;
        FSync->Signalled = true;
    }
    FSync->Changed.notify_all();
    if (FWorker.joinable())
        FWorker.join();
    DropQueue();
}

qint64 TKestrelThread::CpuTimeNs() {
    clockid_t clock{};
    timespec used{};
    if (!FWorker.joinable() || pthread_getcpuclockid(FWorker.native_handle(), &clock) != 0 ||
        clock_gettime(clock, &used) != 0)
        return -1;
    return qint64(used.tv_sec) * 1000000000 + used.tv_nsec;
}

void TKestrelThread::Add(TKestrelPacketPtr packet) {
    FQueue.Push(std::move(packet));
}

void TKestrelThread::Sleep(qint64 interval) {
    FWaitQueue.Push(interval);
}

void TKestrelThread::SetPause(bool value) {
    FPause = value;
    // Pausing needs no signal, because Run checks FPause on every pass. Resuming must wake a
    // worker that is parked without a time limit.
    if (!value)
        SignalEvent();
}

void TKestrelThread::SignalEvent() {
    {
        std::lock_guard lock(FSync->Mutex);
        FSync->Signalled = true;
    }
    FSync->Changed.notify_all();
}

void TKestrelThread::WaitEvent(qint64 ms) {
    std::unique_lock lock(FSync->Mutex);
    auto over = [this] {
        return FSync->Signalled || FSync->Stopping;
    };
    if (ms < 0)
        FSync->Changed.wait(lock, over);
    else
        FSync->Changed.wait_for(lock, std::chrono::milliseconds(ms), over);
    // Consumes the signal so that the next wait does not end at once.
    FSync->Signalled = false;
}

void TKestrelThread::WaitPending() {
    qint64 longest = 0;
    for (qint64 w : FWaitQueue.TakeAll())
        longest = (w < 0 || longest < 0) ? WaitWithoutLimit : std::max(longest, w);
    {
        std::lock_guard lock(FSync->Mutex);
        // A signal that came before the waits were taken is discarded.
        FSync->Signalled = false;
    }
    WaitEvent(longest);
}

void TKestrelThread::DropQueue() {
    FQueue.TakeAll();
}

bool TKestrelThread::Synchronize(const std::function<void()>& call) {
    // These are captured by value, so the queued lambda keeps the state and the call flags alive
    // after this method has returned.
    auto state = FSync;
    auto sync = std::make_shared<TSyncCall>();
    QMetaObject::invokeMethod(
        FReceiver.get(),
        [state, sync, call] {
            {
                std::lock_guard lock(state->Mutex);
                if (sync->Cancelled)
                    return;
                sync->Running = true;
            }
            bool failed = false;
            try {
                call();
            } catch (const std::exception& e) {
                failed = true;
                Log().Error(QStringLiteral("NFC event handler raised: %1").arg(QString::fromUtf8(e.what())));
            } catch (...) {
                failed = true;
                Log().Error(QStringLiteral("NFC event handler raised an unknown exception"));
            }
            {
                std::lock_guard lock(state->Mutex);
                sync->Done = true;
                sync->Failed = failed;
            }
            state->Changed.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(state->Mutex);
    // While the handler runs the worker waits for it; a stop request cancels one not yet begun.
    state->Changed.wait(lock, [&] { return sync->Done || (state->Stopping && !sync->Running); });
    if (!sync->Done) {
        // Set under the lock, so a handler that has not yet set Running sees it and returns
        // without running.
        sync->Cancelled = true;
        return false;
    }
    if (sync->Failed) {
        lock.unlock();
        DropQueue();
        Sleep(100);
    }
    return !sync->Failed;
}

void TKestrelThread::Run() {
    if (FBeep)
        FDll->BuzzerPlay(50);
    for (;;) {
        {
            std::lock_guard lock(FSync->Mutex);
            if (FSync->Stopping)
                break;
        }
        TKestrelPacketPtr packet;
        // Order of priority is pause, queued waits, packets, then polling. A rest queued by a
        // failure therefore runs before the next packet.
        if (FPause)
            WaitEvent(WaitWithoutLimit);
        else if (!FWaitQueue.Empty())
            WaitPending();
        else if (FQueue.Pop(packet))
            Execute(std::move(packet));
        else
            MakeConnection();
    }
}

void TKestrelThread::Execute(TKestrelPacketPtr packet) {
    // The handler gets the packet before Build and may change it. A false result abandons the
    // packet unsent.
    if (FOnSndPacketBefore && !Synchronize([&] { FOnSndPacketBefore(*packet); }))
        return;
    const TKestrelPacketKind kind = packet->Kind();
    bool built = true;
    TBytes bytes;
    try {
        bytes = FFactory->Build(*packet);
    } catch (const std::exception& e) {
        // A packet that cannot be built fails like a command the tag refused.
        built = false;
        const QString why = QString::fromUtf8(e.what());
        Synchronize([why] { Log().Error(QStringLiteral("NFC command not built: %1").arg(why)); });
    }
    if (built && FOnSnd && !Synchronize([&] { FOnSnd(*packet, bytes); }))
        return;
    bool success = false;
    if (built) {
        switch (kind) {
        case dpkRead:
            success = FDll->Read(int(packet->Integers(QStringLiteral("BlockNo"))));
            break;
        case dpkWrite:
            success = FDll->Write(int(packet->Integers(QStringLiteral("BlockNo"))), bytes);
            break;
        default:
            success = FDll->Polling(bytes);
            break;
        }
    }
    const TBytes reply = success ? FDll->LastReply() : TBytes();
    if (!success) {
        DropQueue();
        Sleep(100);
    }
    if (FOnRcv && !Synchronize([&] { FOnRcv(*packet, success, reply); }))
        return;
    if (!success)
        return;
    Sleep(1);
    // Reported only when no packets remain after this one.
    if (FQueue.Empty() && FOnQueueEmpty && !Synchronize([&] { FOnQueueEmpty(); }))
        return;
    // Any kind whose name contains "write" in any case rests here. WaitPending merges this rest
    // with the 1 ms rest above into the longer one, 2000 ms by default.
    if (NameOf(kind).toLower().contains(QLatin1String("write")))
        Sleep(FWriteRestMs);
}

void TKestrelThread::MakeConnection() {
    FTag = ntNone;
    FTagInfos.Clear();
    if (FRfRefresh)
        FDll->RFRefresh();
    // A FeliCa polling reply: reader status, length, response code, then the IDm.
    if (FDll->Polling(FFactory->Polling()) && FDll->LastReply().size() >= 11) {
        // Eight bytes from index 3 give 16 hex digits, and 11 bytes is the shortest reply that
        // holds them.
        FTagInfos.SetValue(QStringLiteral("NfcIDm"), BytesToHex(FDll->LastReply().mid(3, 8)));
        FTag = ntFelica;
    } else if ((FDll->IdleReq() || FDll->IdleReq()) && FDll->AntiSelLevel() &&
               FDll->Polling(FFactory->ClearFlag())) {
        FTag = ntSIC4310;
    }
    if (FOnMakeConnection) {
        const bool present = FTag != ntNone;
        const TNFCTag tag = FTag;
        const TNameValueList infos = FTagInfos;
        Synchronize([&] { FOnMakeConnection(present, tag, infos); });
    }
    TKestrelGlucosePacketFactoryProvider::Assign(FTag, FFactory);
    // With no tag, the commands are dropped, and WaitPending merges the two rests into one of 100
    // ms.
    if (FTag == ntNone) {
        DropQueue();
        Sleep(100);
        Sleep(10);
    }
}
