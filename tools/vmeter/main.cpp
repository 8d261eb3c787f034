// veltra-vmeter: a cable meter on a pseudo-terminal, for demos and manual tests.
#include "device/discovery/mVirtualDevice.h"
#include "tools/vmeter/mVirtualMeter.h"

#include <csignal>
#include <memory>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace {

// Parses the text in base 16 and accepts only 0 to 0xFF: "30" gives 0x30, while "1FF" (511) or a
// non-hex text throws with the option's name in the message.
quint8 HexByte(const QString& text, const char* what) {
    bool ok = false;
    const uint v = text.toUInt(&ok, 16);
    if (!ok || v > 0xFF)
        throw std::runtime_error(std::string(what) + " must be one hex byte, not '" + text.toStdString() +
                                 "'");
    return quint8(v);
}

// Accepts only whole numbers from 0 up, so the -1 defaults of the count and stop-after options are
// reached only by leaving the option out.
int Number(const QString& text, const char* what) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 0)
        throw std::runtime_error(std::string(what) + " must be a whole number, not '" + text.toStdString() +
                                 "'");
    return v;
}

// Starts from the defaults of TMeterOptions and overrides only what is set; later steps can
// overwrite earlier ones, so the order below decides which option wins.
TMeterOptions OptionsFrom(const QCommandLineParser& p) {
    TMeterOptions o;
    if (p.isSet("model"))
        o.Model = HexByte(p.value("model"), "--model");
    if (p.isSet("type"))
        o.DeviceType = HexByte(p.value("type"), "--type");
    if (p.isSet("readings"))
        o.Readings = LoadMeterReadings(p.value("readings"));
    if (p.isSet("generate"))
        o.Readings += GenerateMeterReadings(Number(p.value("generate"), "--generate"));
    o.HasIdentity = !p.isSet("no-identity");
    if (p.isSet("id"))
        o.ID = p.value("id").toUpper();
    if (p.isSet("idcode"))
        o.IDCode = p.value("idcode").toUpper();
    // The check runs after the overrides, so it covers the default ID and IDCode too: an ID must
    // be 6 characters that decode to 3 bytes and an IDCode 32 that decode to 16.
    if (o.ID.size() != 6 || o.IDCode.size() != 32 || QByteArray::fromHex(o.ID.toLatin1()).size() != 3 ||
        QByteArray::fromHex(o.IDCode.toLatin1()).size() != 16)
        throw std::runtime_error("--id needs 6 and --idcode 32 hex digits");
    if (p.isSet("count"))
        o.AnnouncedCount = Number(p.value("count"), "--count");
    if (p.isSet("stop-after"))
        o.StopAfter = Number(p.value("stop-after"), "--stop-after");
    if (p.isSet("garbage"))
        o.Garbage = DefaultMeterGarbage();
    // Read after --garbage, so the user's bytes replace the default noise when both are given.
    if (p.isSet("garbage-bytes"))
        o.Garbage = QByteArray::fromHex(p.value("garbage-bytes").toLatin1());
    o.LoneZero = p.isSet("lone-zero");
    o.ErrorReply = p.isSet("error-reply");
    o.UnknownModel = p.isSet("unknown-model");
    o.Paced = p.isSet("paced");
    o.ByteAtATime = p.isSet("byte-at-a-time");
    o.NewestFirst = p.isSet("newest-first");
    if (p.isSet("length")) {
        const QString length = p.value("length");
        if (length == u"after")
            o.LengthByte = TLengthByte::AfterLength;
        else if (length == u"whole")
            o.LengthByte = TLengthByte::WholeFrame;
        else if (length == u"zero")
            o.LengthByte = TLengthByte::Zero;
        else
            throw std::runtime_error("--length must be after, whole or zero, not '" + length.toStdString() +
                                     "'");
    }
    o.Repeat = p.isSet("repeat");
    if (p.isSet("pause")) {
        bool ok = false;
        const double seconds = p.value("pause").toDouble(&ok);
        // The upper bound keeps the milliseconds within an int: 86400 s is 86,400,000 ms.
        if (!ok || seconds < 0 || seconds > 24 * 3600)
            throw std::runtime_error("--pause must be a number of seconds from 0 to 86400, not '" +
                                     p.value("pause").toStdString() + "'");
        // Rounds to the nearest millisecond: 2.5 s gives 2500 ms, 0.0004 s gives 0.
        o.RepeatPauseMs = int(seconds * 1000 + 0.5);
    }
    if (p.isSet("timeout"))
        o.AnswerTimeoutMs = Number(p.value("timeout"), "--timeout");
    if (p.isSet("history")) {
        // a file, or the script itself
        QString script = p.value("history");
        // When the value names a readable file its content is the script; otherwise the value
        // itself is parsed, so a mistyped file name reaches Parse as script text.
        if (QFile file(script); file.open(QIODevice::ReadOnly))
            script = QString::fromUtf8(file.readAll());
        const TMeterHistory history = TMeterHistory::Parse(script);
        // A script without downloads would never transfer, so it is refused before the meter
        // starts.
        if (history.Downloads().isEmpty())
            throw std::runtime_error("--history has no download");
        o.Transfers = history.Transfers();
        // Either the script or the command-line flag turns newest-first on.
        o.NewestFirst = history.NewestFirst() || o.NewestFirst;
        // A life needs a new search after each download; the meter stops searching after its last
        // scripted transfer.
        o.Repeat = true;
    }
    return o;
}

} // namespace

namespace {
// Written only by the signal handler and read by the main loop; volatile sig_atomic_t is the kind
// of object a handler may write.
volatile std::sig_atomic_t g_interrupted = 0;
void Interrupted(int) {
    g_interrupted = 1;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("veltra-vmeter"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "A cable meter on a pseudo-terminal. Prints the port to open, then plays the meter's side of the "
        "dialogue: searches until answered, identifies itself, sends its readings or applies a write."));
    p.addHelpOption();
    p.addOptions({
        {"model", "Model byte in hex (30 glucose, 40 HbA1c, 50 lipid, ...).", "hex", "30"},
        {"type", "Device type byte in hex (default by model: 53, 83, 73).", "hex"},
        {"readings", "Readings from a CSV or JSON file.", "file"},
        {"generate", "Add n generated glucose readings.", "n"},
        {"no-identity", "Report the no-identity sentinel instead of an ID."},
        {"id", "ID, 6 hex digits.", "hex"},
        {"idcode", "IDCode, 32 hex digits.", "hex"},
        {"count", "Reading count announced in the identification.", "n"},
        {"newest-first", "Send the newest reading first."},
        {"length",
         "What the length byte counts: after (the bytes after it, default), whole (the whole frame) or "
         "zero (always 0).",
         "after|whole|zero"},
        {"stop-after", "Go silent after n readings (no end frame).", "n"},
        {"garbage", "Line noise before every frame after the search."},
        {"garbage-bytes", "Line noise of your own, in hex.", "hex"},
        {"lone-zero", "A single 0x00 byte before the first search."},
        {"error-reply", "An error reply before the identification."},
        {"unknown-model", "An identification with model byte 99 before the real one."},
        {"paced", "Pace both directions at 38400 baud, 10 bits a byte."},
        {"byte-at-a-time", "Hand the host one byte at a time."},
        {"repeat", "Search again after each transfer."},
        {"pause",
         "With --repeat, rest this many seconds after each transfer before searching again; Enter on "
         "standard input ends a rest at once, as a press of the meter's button.",
         "seconds"},
        {"link", "Also make a symbolic link to the port at this path.", "path"},
        {"plug", "Announce the port as a plugged meter cable, so a running Veltra DMS finds it."},
        {"timeout", "Milliseconds to wait for the host during a transfer.", "ms"},
        {"history",
         "Play a meter's life: a script (or a file of one) of readings, clock changes, cleared or full "
         "memory "
         "and downloads; each download of the script is one transfer (see docs/vmeter.md).",
         "script"},
    });
    // process handles --help and parse errors itself and exits before the try block.
    p.process(app);
    try {
        const TMeterOptions options = OptionsFrom(p);
        // Zero without --history; then an Ended meter ends the loop unless --repeat was given.
        const int scripted = int(options.Transfers.size());
        TVirtualMeter meter(options);
        // Start opens the pseudo-terminal, so PortName is known only from here on; a failure
        // throws and exits with code 2.
        meter.Start();
        if (p.isSet("link")) {
            // A file or link already at the path would make the link fail, so it is removed first.
            QFile::remove(p.value("link"));
            if (!QFile::link(meter.PortName(), p.value("link")))
                throw std::runtime_error("cannot link " + p.value("link").toStdString());
        }
        std::unique_ptr<TVirtualDeviceRegistration> plugged;
        // The registration name carries the process ID so that two running instances get distinct
        // names.
        if (p.isSet("plug"))
            plugged = std::make_unique<TVirtualDeviceRegistration>(
                QStringLiteral("vmeter-%1").arg(QCoreApplication::applicationPid()),
                TVirtualDeviceKind::vdCP210x, meter.PortName(), QStringLiteral("Virtual meter"));
        // The port goes alone to standard output and is flushed at once, so a script reading the
        // pipe gets it first; every other message goes to standard error.
        std::printf("%s\n", qPrintable(meter.PortName()));
        std::fflush(stdout);
        // Both signals only set the flag, so the loop ends and the cleanup below still runs.
        std::signal(SIGINT, Interrupted);
        std::signal(SIGTERM, Interrupted);
        // with --repeat the meter serves transfer after transfer until it is interrupted;
        // a life ends after its last download, or where its cable is pulled. The state is read
        // once: a meter between two transfers goes from Ended to Searching at any moment
        const bool repeat = p.isSet("repeat");
        auto goesOn = [&] {
            // WaitDone is false while the meter is still working, which keeps the loop going; its
            // 500 ms wait also paces the loop.
            if (!meter.WaitDone(500))
                return true;
            const TVirtualMeter::TState state = meter.State();
            if (state != TVirtualMeter::TState::Ended)
                return state != TVirtualMeter::TState::Stopped && state != TVirtualMeter::TState::Failed;
            // An ended transfer keeps the loop going with --repeat, or while the script has
            // downloads left: with 3 scripted, 2 downloads go on and 3 stop.
            return repeat || (scripted > 0 && meter.Downloads() < scripted);
        };
        // Enter on standard input is the meter's button; closed or unreadable input is left alone
        bool keys = options.RepeatPauseMs > 0;
        // Holds the previous resting state so the notice prints once as a rest begins, not on
        // every pass.
        bool rested = false;
        while (!g_interrupted && goesOn()) {
            const bool resting = meter.Resting();
            if (resting && !rested) {
                std::fprintf(stderr, "resting %.1f s before the next transfer%s\n",
                             options.RepeatPauseMs / 1000.0, keys ? "; Enter: now" : "");
                std::fflush(stderr);
            }
            rested = resting;
            // Without a pause there is nothing to press, so the loop only sleeps.
            if (!keys) {
                QThread::msleep(200);
                continue;
            }
            pollfd in{STDIN_FILENO, POLLIN, 0};
            // Waits up to 200 ms for input; a timeout or error goes round to check the flag and
            // the meter again.
            if (::poll(&in, 1, 200) <= 0)
                continue;
            char buffer[256];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            // End of file or a read error: standard input is ignored from now on and the loop
            // falls back to sleeping.
            if (n <= 0) {
                keys = false;
                continue;
            }
            // A chunk with any newline is one press, however many it holds.
            if (std::memchr(buffer, '\n', size_t(n)))
                meter.Press();
        }
        plugged.reset(); // the cable is pulled before the meter goes
        // Stop ends the thread, so the counters printed below no longer change.
        meter.Stop();
        std::fprintf(stderr, "state %s%s%s; readings sent %d, acknowledged %d\n",
                     qPrintable(meter.StateText()), meter.ErrorText().isEmpty() ? "" : ": ",
                     qPrintable(meter.ErrorText()), meter.ReadingsSent(), meter.ReadingsAcknowledged());
        std::fprintf(stderr, "identity %s %s; clock set to %s\n", qPrintable(meter.ID()),
                     qPrintable(meter.IDCode()),
                     meter.Clock().isValid() ? qPrintable(meter.Clock().toString(Qt::ISODate)) : "(not set)");
        if (p.isSet("link"))
            QFile::remove(p.value("link"));
        // Exit code 0 only when the state after Stop is Ended, 1 for any other state, and 2 from
        // the catch below.
        return meter.State() == TVirtualMeter::TState::Ended ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veltra-vmeter: %s\n", e.what());
        return 2;
    }
}
