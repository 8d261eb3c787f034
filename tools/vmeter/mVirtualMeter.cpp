/*
 * Emulates a serial meter by owning both ends of a pseudo-terminal and exposing the slave's path
 * as FPortName, while a worker thread speaks the protocol through the master. Start opens and
 * configures the pair and launches Run, which repeats Transfer. Each transfer sends search frames
 * until the host answers, then sends the identity. It then either streams the readings with one
 * acknowledgement each or applies one write command, and it closes with an end frame. State,
 * counters and identity are shared with other threads under FLock; FDone is signalled on each
 * state change, and FWake serves stopping and the pause between repeats.
 */
#include "tools/vmeter/mVirtualMeter.h"

#include "device/usb/mPacket.Checksum.h"

#include <QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

using Clock = std::chrono::steady_clock;

namespace {

// Big-endian: 300 becomes 0x01, 0x2C. Temperatures in reading frames go low byte first instead.
void PutWord(QByteArray& frame, int value) {
    frame.append(char((value >> 8) & 0xFF)).append(char(value & 0xFF));
}

void PutDate(QByteArray& frame, const QDateTime& d) {
    const QDate date = d.date();
    const QTime time = d.time();
    // One byte per field with the year counted from 2000: 2024-03-01 08:15 becomes 24, 3, 1, 8,
    // 15. Seconds are not sent.
    frame.append(char(date.year() - 2000)).append(char(date.month())).append(char(date.day()));
    frame.append(char(time.hour())).append(char(time.minute()));
}

bool IsLipid(quint8 model) {
    return model == 0x50;
}
bool IsHbA1c(quint8 model) {
    return model >= 0x40 && model <= 0x43;
}

bool IsSearchAnswer(const QByteArray& f) {
    // Both checks read the message code at index 3 and the sub-code at index 4; the empty frame a
    // timeout returns never matches.
    return f.size() >= 5 && quint8(f[3]) == 0x10 && quint8(f[4]) == 0x40;
}

bool IsReceived(const QByteArray& f) {
    return f.size() >= 5 && quint8(f[3]) == 0x10 && quint8(f[4]) == 0x60;
}

void MakeRaw(int fd) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        throw std::runtime_error(std::string("tcgetattr: ") + std::strerror(errno));
    cfmakeraw(&tio);
    // VMIN 1 with VTIME 0 makes a read block until at least one byte is available.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    if (tcsetattr(fd, TCSANOW, &tio) != 0)
        throw std::runtime_error(std::string("tcsetattr: ") + std::strerror(errno));
}

} // namespace

QByteArray DefaultMeterGarbage() {
    return QByteArray::fromHex("FF0D0A1113AA");
}

TVirtualMeter::TVirtualMeter(TMeterOptions options) : FOptions(std::move(options)) {
    FID = FOptions.ID;
    FIDCode = FOptions.IDCode;
    if (!FOptions.HasIdentity) {
        // the sentinel of a meter that was never given an identity
        const QChar fill = IsHbA1c(FOptions.Model) ? u'F' : u'A';
        FID = QString(6, fill);
        FIDCode = QString(32, fill);
    }
}

TVirtualMeter::~TVirtualMeter() {
    Stop();
}

void TVirtualMeter::Start() {
    if (FMaster >= 0)
        return;
    FMaster = posix_openpt(O_RDWR | O_NOCTTY);
    if (FMaster < 0)
        throw std::runtime_error(std::string("posix_openpt: ") + std::strerror(errno));
    char name[128] = {};
    if (grantpt(FMaster) != 0 || unlockpt(FMaster) != 0 || ptsname_r(FMaster, name, sizeof name) != 0) {
        const std::string error = std::strerror(errno);
        // Stop here closes the master opened above; no thread is running yet, so there is nothing
        // to join.
        Stop();
        throw std::runtime_error("pseudo-terminal: " + error);
    }
    FPortName = QString::fromLocal8Bit(name);
    FSlave = ::open(name, O_RDWR | O_NOCTTY);
    if (FSlave < 0) {
        const std::string error = std::strerror(errno);
        Stop();
        throw std::runtime_error("open " + std::string(name) + ": " + error);
    }
    // Raw on both sides: no echo, no CR/LF translation, no XON/XOFF; every byte passes as sent.
    MakeRaw(FMaster);
    MakeRaw(FSlave);
    // Clearing FStop and setting Searching before the thread starts keeps WaitDone from seeing a
    // terminal state left from an earlier run.
    FStop = false;
    {
        std::lock_guard lock(FLock);
        FState = TState::Searching;
    }
    FThread = std::thread([this] { Run(); });
}

void TVirtualMeter::Stop() {
    {
        // under the lock, so a rest that has just checked FStop does not miss the wake-up
        std::lock_guard lock(FLock);
        FStop = true;
    }
    FWake.notify_all();
    // The thread is joined before the descriptors close, so Run never uses a closed descriptor.
    // Resetting both to -1 makes a second Stop, such as the destructor's, close nothing.
    if (FThread.joinable())
        FThread.join();
    if (FSlave >= 0)
        ::close(FSlave);
    if (FMaster >= 0)
        ::close(FMaster);
    FSlave = FMaster = -1;
}

bool TVirtualMeter::WaitDone(int timeoutMs) {
    std::unique_lock lock(FLock);
    return FDone.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] {
        return FState == TState::Ended || FState == TState::Stopped || FState == TState::Failed;
    });
}

void TVirtualMeter::Press() {
    {
        std::lock_guard lock(FLock);
        // A press outside a rest is dropped, so it cannot cut short a later pause.
        if (!FResting)
            return;
        FPressed = true;
    }
    FWake.notify_all();
}

bool TVirtualMeter::Rest() {
    std::unique_lock lock(FLock);
    FResting = true;
    FPressed = false;
    // Ends early on a press or a stop. It returns false only when stopping, which ends Run's
    // repeat loop.
    FWake.wait_for(lock, std::chrono::milliseconds(FOptions.RepeatPauseMs),
                   [this] { return FPressed || FStop.load(); });
    FResting = false;
    return !FStop;
}

void TVirtualMeter::SetState(TState state, const QString& error) {
    std::lock_guard lock(FLock);
    FState = state;
    // An empty error keeps the previous message, so the reason for a failure survives later state
    // changes.
    if (!error.isEmpty())
        FError = error;
    FDone.notify_all();
}

QString TVirtualMeter::StateText() const {
    static const char* const names[] = {"Idle",    "Searching", "Identified", "Sending",
                                        "Writing", "Ended",     "Stopped",    "Failed"};
    // Looked up by the state's integer value, so this list must follow the declaration order of
    // TState.
    return QString::fromLatin1(names[int(State())]);
}

quint8 TVirtualMeter::TypeByte() const {
    if (FOptions.DeviceType)
        return FOptions.DeviceType;
    return IsLipid(FOptions.Model) ? 0x73 : IsHbA1c(FOptions.Model) ? 0x83 : 0x53;
}

// Checksum over the message code and everything after it, then the end byte.
QByteArray TVirtualMeter::Close(QByteArray frame, quint8 end) const {
    // The checksum skips the first three bytes, so it does not depend on the length byte filled in
    // afterwards. With AfterLength, a five-byte short frame grows to seven with checksum and end,
    // and byte 2 becomes 4; WholeFrame would store 7.
    const quint8 check = frame.size() > 3 ? FrameChecksum(QByteArrayView(frame).sliced(3)) : 0;
    frame.append(char(check)).append(char(end));
    switch (FOptions.LengthByte) {
    case TLengthByte::AfterLength:
        frame[2] = char(frame.size() - 3);
        break;
    case TLengthByte::WholeFrame:
        frame[2] = char(frame.size());
        break;
    case TLengthByte::Zero:
        frame[2] = '\0';
        break;
    }
    return frame;
}

QByteArray TVirtualMeter::ShortFrame(quint8 message, quint8 sub, quint8 type) const {
    QByteArray f;
    f.append(char(type ? type : TypeByte()))
        .append(char(FOptions.Model))
        .append('\0')
        .append(char(message))
        .append(char(sub));
    return Close(f);
}

QByteArray TVirtualMeter::SearchFrame() const {
    return ShortFrame(0x10, 0x30);
}

QByteArray TVirtualMeter::IdentityFrame(quint8 model) const {
    QByteArray f;
    f.append(char(TypeByte())).append(char(model)).append('\0').append(char(0x30));
    // In order of precedence: AnnouncedCount when not negative, then the size of this download's
    // scripted memory, then the fixed readings list.
    const int count = FOptions.AnnouncedCount >= 0 ? FOptions.AnnouncedCount
                      : FScript                    ? int(FScript->Memory.size())
                                                   : int(FOptions.Readings.size());
    PutWord(f, count);
    // FID and FIDCode are written under FLock by a write command, so they are read under it too.
    std::lock_guard lock(FLock);
    // Decoded from hex and forced to exactly 3 and 16 bytes, padded with zeros or cut.
    f.append(QByteArray::fromHex(FID.toLatin1()).leftJustified(3, '\0', true));
    f.append(QByteArray::fromHex(FIDCode.toLatin1()).leftJustified(16, '\0', true));
    return Close(f);
}

QByteArray TVirtualMeter::ReadingFrame(const TMeterReading& r) const {
    QByteArray f;
    f.append(char(TypeByte())).append(char(FOptions.Model)).append('\0');
    if (IsLipid(FOptions.Model)) {
        static const QStringList kinds = {QStringLiteral("bg"), QStringLiteral("multi"), QStringLiteral("tc"),
                                          QStringLiteral("tg"), QStringLiteral("hdl")};
        const bool shortForm = r.Kind == u"multi-short";
        // bg, multi, tc, tg and hdl map to 0x20..0x24 by position. multi-short shares 0x21 with
        // multi and differs only by leaving Value out.
        const int code = shortForm ? 0x21 : 0x20 + int(kinds.indexOf(r.Kind));
        f.append(char(code)).append(char(r.Setting));
        PutDate(f, r.Date);
        if (code == 0x21) {
            if (!shortForm)
                PutWord(f, r.Value);
            PutWord(f, r.TC);
            PutWord(f, r.TG);
            PutWord(f, r.HDL);
        } else {
            // Indexed by code - 0x20; slot 1 is never read because code 0x21 takes the other
            // branch.
            const int single[] = {r.Value, 0, r.TC, r.TG, r.HDL};
            PutWord(f, single[code - 0x20]);
        }
        f.append(char(r.Event)).append(2, '\0');
        f.append(char(r.Temp & 0xFF)).append(char((r.Temp >> 8) & 0xFF)).append(2, '\0');
        // the record's own event byte sits just before the checksum
        f = f.leftJustified(shortForm ? 23 : 25, '\0', true);
        f.append(char(r.Event));
        return Close(f);
    }
    f.append(char(0x20)).append(char(r.Setting));
    PutDate(f, r.Date);
    PutWord(f, r.Value);
    f.append(char(r.Event));
    if (IsHbA1c(FOptions.Model)) {
        f.append(char(r.DataReference));
        PutWord(f, r.ValueSE);
        f.append(char(r.Temp & 0xFF)).append(char((r.Temp >> 8) & 0xFF)).append('\0');
        // The bar code goes out as Latin-1, padded with spaces or cut to 16 bytes.
        f.append(r.BarCode.toLatin1().leftJustified(16, ' ', true));
    } else {
        f.append(2, '\0');
        f.append(char(r.Temp & 0xFF)).append(char((r.Temp >> 8) & 0xFF));
    }
    return Close(f);
}

void TVirtualMeter::WriteBytes(const char* data, qint64 count) {
    auto writeAll = [this](const char* p, qint64 n) {
        // Retries after an interrupted write and carries on after a partial one; a stop request
        // abandons the rest.
        while (n > 0 && !FStop) {
            const ssize_t w = ::write(FMaster, p, size_t(n));
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0)
                throw std::runtime_error(std::string("write: ") + std::strerror(errno));
            p += w;
            n -= w;
        }
    };
    // Hand the host one byte: wait until it shows in the port's queue, then until the host read it.
    auto drained = [this] {
        int waiting = 0;
        const auto arrive = Clock::now() + std::chrono::milliseconds(2);
        // First waits up to 2 ms for the byte to show on the slave side, then up to 1 s for the
        // host to read it out.
        while (ioctl(FSlave, FIONREAD, &waiting) == 0 && waiting == 0 && Clock::now() < arrive)
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        const auto read = Clock::now() + std::chrono::seconds(1);
        while (ioctl(FSlave, FIONREAD, &waiting) == 0 && waiting > 0 && Clock::now() < read && !FStop)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    };
    {
        std::lock_guard lock(FLock);
        FLineBytes += count;
    }
    // Without pacing or one-byte handoff, the whole buffer goes out in one write.
    if (!FOptions.Paced && !FOptions.ByteAtATime) {
        writeAll(data, count);
        return;
    }
    // On the meter's own timeline: a late wake-up sends what is due at once instead of
    // pushing every later byte back.
    const Clock::time_point start = FLineFree;
    // Byte i is released at start + (i + 1) × ByteTime, so a seven-byte frame ends at start + 7 ×
    // ByteTime. When start already lies in the past, every byte whose time has passed goes out
    // immediately.
    for (qint64 i = 0; i < count && !FStop; ++i) {
        if (FOptions.Paced) // the byte has crossed the wire
            WaitUntil(start + (i + 1) * ByteTime, i == count - 1);
        writeAll(data + i, 1);
        if (FOptions.ByteAtATime)
            drained();
    }
    if (FOptions.Paced)
        FLineFree = start + count * ByteTime;
}

void TVirtualMeter::WaitUntil(Clock::time_point due, bool exact) {
    // a sleeping thread wakes a few hundred microseconds late on a busy machine; the last byte of
    // a frame is what the host waits for, so its time is kept by spinning the final stretch
    const auto spinFrom = due - (exact ? std::chrono::microseconds(500) : std::chrono::microseconds(0));
    // When exact is false, spinFrom equals due, so this is a plain sleep.
    if (Clock::now() < spinFrom)
        std::this_thread::sleep_until(spinFrom);
    while (exact && Clock::now() < due) {
    }
}

void TVirtualMeter::SendFrame(const QByteArray& frame) {
    // Garbage precedes every frame except those sent while Searching, which are the search frames.
    if (!FOptions.Garbage.isEmpty() && State() != TState::Searching)
        WriteBytes(FOptions.Garbage.constData(), FOptions.Garbage.size());
    WriteBytes(frame.constData(), frame.size());
}

QByteArray TVirtualMeter::ReadHostFrame(int timeoutMs) {
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // host frames start with our device type byte; anything else is line noise
        while (!FRx.isEmpty() && quint8(FRx[0]) != TypeByte())
            FRx.remove(0, 1);
        // Host frames follow the AfterLength rule whatever LengthByte says, so a length byte of 4
        // means a 7-byte frame. Any bytes beyond the frame stay in FRx for the next call.
        if (FRx.size() >= 3 && FRx.size() >= quint8(FRx[2]) + 3) {
            const QByteArray frame = FRx.left(quint8(FRx[2]) + 3);
            FRx.remove(0, frame.size());
            {
                std::lock_guard lock(FLock);
                FHostFrames.append(frame);
                FLineBytes += frame.size();
            }
            if (FOptions.Paced) { // the host's frame takes its time on the wire too
                FLineFree = std::max(
                    FLineFree, FSeen + std::chrono::duration_cast<Clock::duration>(frame.size() * ByteTime));
                std::this_thread::sleep_until(FLineFree);
            }
            return frame;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || FStop) {
            FLineFree = std::max(FLineFree, Clock::now()); // the meter waited: its line was idle
            return {};
        }
        pollfd p{FMaster, POLLIN, 0};
        // Polls in slices of at most 50 ms, so a stop request is noticed while waiting.
        const int ready = ::poll(&p, 1, int(std::min<qint64>(left, 50)));
        if (ready > 0 && (p.revents & POLLIN)) {
            char buffer[256];
            const ssize_t n = ::read(FMaster, buffer, sizeof buffer);
            if (n > 0) {
                FSeen = Clock::now();
                FRx.append(buffer, n);
            }
        }
    }
}

void TVirtualMeter::Run() {
    prctl(PR_SET_TIMERSLACK, 1UL); // wake for each byte on time, not up to 50 us late
    FLineFree = Clock::now();
    try {
        do {
            // Repeats only while each transfer ended, scripted downloads remain, and any pause
            // finishes without a stop.
            Transfer();
        } while (FOptions.Repeat && !FStop && State() == TState::Ended &&
                 (FOptions.Transfers.isEmpty() || Downloads() < FOptions.Transfers.size()) &&
                 (FOptions.RepeatPauseMs <= 0 || Rest()));
    } catch (const std::exception& e) {
        // Any exception, such as a failed write, ends the thread in Failed with that exception's
        // message.
        SetState(TState::Failed, QString::fromUtf8(e.what()));
    }
    // A stop that interrupted a transfer is reported as Stopped; Ended and Failed are kept.
    if (FStop && State() != TState::Ended && State() != TState::Failed)
        SetState(TState::Stopped);
}

// The scripted memory is indexed by the download count clamped to the last entry, so downloads
// past the end of the script replay the last transfer.
void TVirtualMeter::Transfer() {
    // the memory of this download when the meter plays a life
    FScript = FOptions.Transfers.isEmpty()
                  ? nullptr
                  : &FOptions.Transfers[std::min<qsizetype>(Downloads(), FOptions.Transfers.size() - 1)];
    SetState(TState::Searching);
    if (FOptions.LoneZero)
        WriteBytes("\0", 1);
    for (;;) {
        if (FStop)
            return;
        SendFrame(SearchFrame());
        const QByteArray answer = ReadHostFrame(FOptions.SearchIntervalMs);
        // Any other reply, or silence for SearchIntervalMs, leads to another search frame.
        if (IsSearchAnswer(answer))
            break;
    }
    SetState(TState::Identified);
    if (FOptions.ErrorReply) // the device type byte complemented
        SendFrame(ShortFrame(0xE0, 0x01, quint8(~TypeByte())));
    if (FOptions.UnknownModel)
        SendFrame(IdentityFrame(0x99));
    SendFrame(IdentityFrame(FOptions.Model));

    // answers to searches that crossed ours on the line are not the answer to the identification
    QByteArray answer = ReadHostFrame(FOptions.AnswerTimeoutMs);
    while (IsSearchAnswer(answer))
        answer = ReadHostFrame(FOptions.AnswerTimeoutMs);
    if (answer.isEmpty())
        return SetState(FStop ? TState::Stopped : TState::Failed,
                        QStringLiteral("the host did not answer the identification"));
    if (IsReceived(answer)) {
        SetState(TState::Sending);
        QList<TMeterReading> readings = FScript ? FScript->Memory : FOptions.Readings;
        const int stopAfter = FScript ? FScript->StopAfter : FOptions.StopAfter;
        {
            std::lock_guard lock(FLock);
            // Counted as soon as sending starts, so cut transfers also advance the count that
            // picks the next scripted memory.
            ++FDownloads;
        }
        if (FOptions.NewestFirst)
            std::reverse(readings.begin(), readings.end());
        for (int i = 0; i < readings.size(); ++i) {
            // The reading at index stopAfter is never sent. With stopAfter 2, readings 0 and 1 are
            // sent and acknowledged, then the transfer ends as Stopped without an end frame; -1
            // never matches.
            if (i == stopAfter)
                return SetState(TState::Stopped);
            SendFrame(ReadingFrame(readings[i]));
            {
                std::lock_guard lock(FLock);
                ++FSent;
            }
            if (!IsReceived(ReadHostFrame(FOptions.AnswerTimeoutMs)))
                return SetState(FStop ? TState::Stopped : TState::Failed,
                                QStringLiteral("reading %1 was not acknowledged").arg(i + 1));
            std::lock_guard lock(FLock);
            ++FAcked;
        }
    } else if (answer.size() >= 6 && (quint8(answer[3]) == 0x40 || quint8(answer[3]) == 0x41)) {
        SetState(TState::Writing);
        // The payload lies between the message code and the checksum and end bytes: a 25-byte
        // frame carrying an ID write yields 19 bytes of data.
        const QByteArray data = answer.mid(4, answer.size() - 6);
        if (quint8(answer[3]) == 0x40 && data.size() == 19) {
            std::lock_guard lock(FLock);
            FID = QString::fromLatin1(data.left(3).toHex()).toUpper();
            FIDCode = QString::fromLatin1(data.mid(3).toHex()).toUpper();
        } else if (quint8(answer[3]) == 0x41 && data.size() == 16 && data.startsWith("DATE")) {
            std::lock_guard lock(FLock);
            // An unparsable date leaves FClock as an invalid QDateTime without failing the
            // transfer.
            FClock = QDateTime::fromString(QString::fromLatin1(data.mid(4)), QStringLiteral("yyyyMMddHHmm"));
        } else {
            return SetState(
                TState::Failed,
                QStringLiteral("malformed write frame %1").arg(QString::fromLatin1(answer.toHex())));
        }
        // The meter confirms the write and needs the host's acknowledgement before it sends the
        // end frame.
        SendFrame(ShortFrame(0x10, 0x10));
        if (!IsReceived(ReadHostFrame(FOptions.AnswerTimeoutMs)))
            return SetState(FStop ? TState::Stopped : TState::Failed,
                            QStringLiteral("update done was not acknowledged"));
    } else {
        return SetState(TState::Failed,
                        QStringLiteral("unexpected host frame %1").arg(QString::fromLatin1(answer.toHex())));
    }
    // the lipid analyser closes with its own end frame
    if (IsLipid(FOptions.Model) && TypeByte() == 0x73)
        SendFrame(Close(QByteArray::fromHex("735000"
                                            "0170"),
                        0x6A));
    else
        SendFrame(ShortFrame(0x10, 0x70));
    {
        std::lock_guard lock(FLock);
        // Counts only transfers that reached the end frame, reading or writing; failed, cut and
        // stopped ones return earlier.
        ++FTransfers;
    }
    SetState(TState::Ended);
}
