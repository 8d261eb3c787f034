#pragma once

#include "tools/vmeter/mMeterFixture.h"
#include "tools/vmeter/mMeterHistory.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// What the length byte of a meter's frames counts. Meters differ here, so the host must not
// depend on it.
enum class TLengthByte {
    AfterLength, // the bytes after the length byte
    WholeFrame,  // every byte of the frame
    Zero,        // nothing: always 0
};

// How a virtual meter behaves, faults included.
struct TMeterOptions {
    quint8 Model = 0x30;
    quint8 DeviceType = 0; // 0: by model (0x53 glucose, 0x83 HbA1c, 0x73 lipid)
    bool HasIdentity = true;
    QString ID = QStringLiteral("0B0C0F");                               // 6 hex characters
    QString IDCode = QStringLiteral("00112233445566778899AABBCCDDEEFF"); // 32 hex characters
    QList<TMeterReading> Readings;
    int AnnouncedCount = -1; // the "Cnt" of the identification; -1: the number of readings
    bool NewestFirst = false;
    TLengthByte LengthByte = TLengthByte::AfterLength;

    int StopAfter = -1;        // go silent after this many readings, without an end frame
    QByteArray Garbage;        // sent before every frame after the host answered the search
    bool LoneZero = false;     // a single 0x00 before the first search frame
    bool ErrorReply = false;   // an error reply before the identification
    bool UnknownModel = false; // an identification with model byte 0x99 before the real one
    bool Paced = false;        // 38400 baud, 10 bits a byte, both ways
    bool ByteAtATime = false;  // every byte its own write, handed over only when the host has read the last

    int SearchIntervalMs = 100; // between search frames while nobody answers
    int AnswerTimeoutMs = 5000; // how long to wait for the host during a transfer
    bool Repeat = false;        // search again after a transfer
    // With Repeat, rest this long after a transfer before searching again, as a meter waits for
    // its button to be pressed; Press() ends the rest early.
    int RepeatPauseMs = 0;

    // A meter whose memory changes between downloads (a life played by TMeterHistory): the n-th
    // download of this run sends Transfers[n] in place of Readings and StopAfter; after the last
    // one the meter stops searching. Empty: Readings at every download.
    QList<TMeterTransfer> Transfers;
};

// Bytes the garbage option sends by default: line noise that includes CR, LF, XON, XOFF and a
// stray end byte.
QByteArray DefaultMeterGarbage();

// A meter on the far side of a pseudo-terminal, speaking the meter's side of the cable dialogue
// on its own thread: it searches until the host answers, identifies itself, then sends its
// readings one frame at a time or applies an ID or clock write, and ends the transfer.
class TVirtualMeter {
public:
    enum class TState { Idle, Searching, Identified, Sending, Writing, Ended, Stopped, Failed };

    explicit TVirtualMeter(TMeterOptions options);
    ~TVirtualMeter();
    TVirtualMeter(const TVirtualMeter&) = delete;
    TVirtualMeter& operator=(const TVirtualMeter&) = delete;

    // Opens the pseudo-terminal pair and starts the meter thread. Raises std::runtime_error.
    void Start();
    // Ends the thread and closes the pair.
    void Stop();
    // The serial port the host opens (/dev/pts/N).
    QString PortName() const { return FPortName; }
    // Blocks until the meter is done (ended, stopped, failed) or the time is up.
    bool WaitDone(int timeoutMs);
    // The button: a meter resting between transfers searches again at once. A press while the
    // meter is not resting does nothing.
    void Press();
    // Between two transfers, waiting for RepeatPauseMs or a press.
    bool Resting() const { return Guarded(FResting); }

    TState State() const { return Guarded(FState); }
    QString StateText() const;
    QString ErrorText() const { return Guarded(FError); }
    int ReadingsSent() const { return Guarded(FSent); }
    int ReadingsAcknowledged() const { return Guarded(FAcked); }
    int Transfers() const { return Guarded(FTransfers); } // transfers ended with an end frame
    int Downloads() const { return Guarded(FDownloads); } // transfers that began sending readings
    // What the host wrote: the identity now stored and the clock the host set (invalid if none).
    QString ID() const { return Guarded(FID); }
    QString IDCode() const { return Guarded(FIDCode); }
    QDateTime Clock() const { return Guarded(FClock); }
    // Every frame the host sent, in order.
    QList<QByteArray> HostFrames() const { return Guarded(FHostFrames); }
    // Total bytes on the line both ways, for wire-time figures.
    qint64 LineBytes() const { return Guarded(FLineBytes); }

    static constexpr std::chrono::nanoseconds ByteTime{260417}; // 10 bits at 38400 baud

    // The frames this meter puts on the wire.
    QByteArray SearchFrame() const;
    QByteArray IdentityFrame(quint8 model) const;
    QByteArray ReadingFrame(const TMeterReading& r) const;

private:
    // A copy taken under the lock: the meter thread writes these.
    template <class T> T Guarded(const T& field) const {
        std::lock_guard lock(FLock);
        return field;
    }
    void Run();
    void Transfer();
    void SendFrame(const QByteArray& frame);
    void WriteBytes(const char* data, qint64 count);
    void WaitUntil(std::chrono::steady_clock::time_point due, bool exact);
    // The rest between transfers; false when the meter was stopped meanwhile.
    bool Rest();
    // The next host frame, or an empty one after timeoutMs.
    QByteArray ReadHostFrame(int timeoutMs);
    void SetState(TState state, const QString& error = {});
    quint8 TypeByte() const;

    QByteArray ShortFrame(quint8 message, quint8 sub, quint8 type = 0) const;
    // Appends the checksum and the end byte and fills in the length byte.
    QByteArray Close(QByteArray frame, quint8 end = 0xAA) const;

    TMeterOptions FOptions;
    int FMaster = -1;
    int FSlave = -1; // kept open so the line stays up while the host reopens it
    QString FPortName;
    std::thread FThread;
    std::atomic<bool> FStop{false};
    QByteArray FRx;
    // When the meter may send next on a real wire: after its own last byte and after the host's
    // last frame has crossed. Paced bytes are due on this timeline, so a late wake-up sends what
    // is due at once instead of pushing every later byte back.
    std::chrono::steady_clock::time_point FLineFree{};
    std::chrono::steady_clock::time_point FSeen{}; // the host's last bytes were read

    mutable std::mutex FLock;
    std::condition_variable FDone;
    std::condition_variable FWake; // a press or a stop during the rest
    bool FResting = false;
    bool FPressed = false;
    TState FState = TState::Idle;
    QString FError;
    int FSent = 0;
    int FAcked = 0;
    int FTransfers = 0;
    int FDownloads = 0;                      // downloads begun, for Transfers
    const TMeterTransfer* FScript = nullptr; // the scripted download under way (meter thread)
    QString FID, FIDCode;
    QDateTime FClock;
    QList<QByteArray> FHostFrames;
    qint64 FLineBytes = 0;
};
