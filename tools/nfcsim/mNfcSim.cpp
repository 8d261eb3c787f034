// The simulated NFC reader: the reader library's C functions over a virtual meter behind a
// FeliCa tag or a SIC4310 chip. No Qt: the program loads it at run time like the real library.
//
// The scene is set by command lines (see docs/nfcsim.md), either through NfcSim_Command from a
// test in the same process, or by lines appended to a control file that the library reads
// before every poll.
#include "tools/nfcsim/mNfcSim.h"

#include "device/nfc/mKestrel.ReaderApi.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <mutex>
#include <pwd.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Exported with C names and default visibility so the program can look each function up by name
// after loading the library at run time.
#define NFCSIM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using Bytes = std::vector<unsigned char>;

// The only port number the simulated reader accepts; DE_InitPort hands it back as the open port.
constexpr int Port = 100;
// Returned as they are by the reader functions, negated by DE_InitPort, and used as the index into
// GetErrMsg's texts, so these values and that table's order go together.
enum Status { stOk = 0, stNoCard = 1, stNotOpen = 2, stBadFrame = 3, stInjected = 4, stWrongTag = 5 };
// The IDm every SIC4310 frame must carry; the scene's IDm is compared only for FeliCa frames.
const unsigned char SicPseudoIDm[8] = {0x43, 0x10, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66};

// One stored measurement; the year travels as Year - 2000 in one byte and Value as two big-endian
// bytes.
struct Reading {
    int Year = 2026, Month = 1, Day = 1, Hour = 8, Minute = 0;
    int Value = 100;
    int Event = 0;
};

// Everything the simulated meter and reader hold; it is only touched under Mutex, and "reset"
// replaces it with a fresh copy that keeps PortOpen.
struct Scene {
    std::string Tag = "none"; // none, felica, sic4310
    bool Reader = true;       // false: the port cannot be opened
    // Model and Header are the first two bytes of both the info block and the preference block.
    unsigned char Model = 0x14;
    unsigned char Header = 0x02;
    // ID and IDCode fill the info block and are replaced by a write to its block pair.
    unsigned char ID[3] = {0x12, 0x34, 0x56};
    unsigned char IDCode[16] = {};
    // Compared with the IDm of FeliCa read and write frames and sent back in the poll reply.
    unsigned char IDm[8] = {0x01, 0x2E, 0x4C, 0x11, 0x22, 0x33, 0x44, 0x55};
    // When set, Fixed is the meter's clock and does not run; otherwise the clock is HostNow() plus
    // Offset.
    bool ClockFixed = false;
    time_t Fixed = 0;
    long Offset = 0; // seconds the meter's clock is ahead of the host's
    bool HostFixed = false;
    time_t Host = 0; // the host's time while it stands still ("now")
    bool HypoEnable = true, HyperEnable = true;
    // Hypo goes out as one byte and Hyper as two big-endian bytes in the preference block.
    int Hypo = 70, Hyper = 180;
    // Measurement reads address these from 1, in the order they were added.
    std::vector<Reading> Readings;
    std::string FailKind; // poll, info, pref, measure, write, read, reads, any
    int FailCount = 0;    // negative: without end
    // Measurement reads left before the tag leaves the field; -1 means it stays.
    int LeaveAfterReads = -1;
    // The only memory block that DEA_Read and DEA_Write keep.
    unsigned char Block53[16] = {};
    // What happened, for "state".
    int Commands = 0, InfoReads = 0, PrefReads = 0, MeasureReads = 0, DateWrites = 0, Beeps = 0, Opens = 0;
    long long BusyNs = 0; // CPU time spent inside the reader functions
    bool PortOpen = false;
};

// Guards S and the control file state; each reader call holds it through Call, NfcSim_Command
// takes it directly.
std::mutex Mutex;
Scene S;

// CPU time of the calling thread, so time spent blocked or sleeping is not counted.
long long ThreadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Locks the scene for one reader call and adds the call's CPU time to the scene's account.
struct Call {
    // Lock is declared before Start, so waiting for the lock is not timed, and the destructor body
    // adds the time before the lock is released.
    std::lock_guard<std::mutex> Lock{Mutex};
    long long Start = ThreadCpuNs();
    ~Call() { S.BusyNs += ThreadCpuNs() - Start; }
};
// Control file path, settled on the first look; ControlOffset counts the bytes already applied and
// ControlInode tells whether the file was replaced.
std::string ControlFile;
bool ControlChosen = false;
long ControlOffset = 0;
ino_t ControlInode = 0;

// IDCode gets the bytes A0 to AF (byte i is 0xA0 + i); PortOpen survives so a reset from the
// control file does not close a port the program holds open.
void ResetScene() {
    Scene fresh;
    for (int i = 0; i < 16; ++i)
        fresh.IDCode[i] = static_cast<unsigned char>(0xA0 + i);
    fresh.PortOpen = S.PortOpen;
    S = fresh;
}

// Runs ResetScene when the library is loaded, after S is built because S is defined earlier in the
// file, so the IDCode pattern is in place before any command.
struct Init {
    Init() { ResetScene(); }
} InitOnce;

// The host's time as the meter's clock counts from it: the system clock unless stood still.
time_t HostNow() {
    return S.HostFixed ? S.Host : std::time(nullptr);
}

// A fixed meter clock wins; otherwise the offset adds to the host's time, so "now 2026-01-01
// 12:00" with "clock offset 300" makes the meter read 12:05:00.
time_t MeterNow() {
    return S.ClockFixed ? S.Fixed : HostNow() + S.Offset;
}

// Reads YYYY-MM-DD and HH:MM with optional :SS as local time; mktime decides daylight saving
// because tm_isdst is -1. False when either part does not parse or mktime fails.
bool ParseDateTime(const std::string& date, const std::string& time, time_t& out) {
    std::tm tm{};
    int sec = 0;
    if (std::sscanf(date.c_str(), "%d-%d-%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday) != 3 ||
        std::sscanf(time.c_str(), "%d:%d:%d", &tm.tm_hour, &tm.tm_min, &sec) < 2)
        return false;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    tm.tm_sec = sec;
    tm.tm_isdst = -1;
    out = std::mktime(&tm);
    return out != time_t(-1);
}

// Local time as "YYYY-MM-DD HH:MM:SS".
std::string TimeText(time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// Needs exactly two hex digits per byte in either case; the isxdigit checks refuse pairs strtol
// would still take, such as " 5" or "+5". Bytes before a bad pair are already written.
bool HexInto(const std::string& hex, unsigned char* out, size_t n) {
    if (hex.size() != 2 * n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        char* end = nullptr;
        const std::string pair = hex.substr(2 * i, 2);
        const long v = std::strtol(pair.c_str(), &end, 16);
        if (*end != '\0' || !std::isxdigit(static_cast<unsigned char>(pair[0])) ||
            !std::isxdigit(static_cast<unsigned char>(pair[1])))
            return false;
        out[i] = static_cast<unsigned char>(v);
    }
    return true;
}

// Two upper-case digits per byte with no separators: {0x12, 0x34} gives "1234".
std::string Hex(const unsigned char* p, size_t n) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        s += digits[p[i] >> 4];
        s += digits[p[i] & 15];
    }
    return s;
}

// N readings every six hours from the first of January 2026, values and markers varied.
void Generate(int n) {
    std::tm tm{};
    // tm_year counts from 1900, so 126 is 2026; tm_mon left at 0 is January.
    tm.tm_year = 126;
    tm.tm_mday = 1;
    tm.tm_hour = 8;
    tm.tm_isdst = -1;
    const time_t start = std::mktime(&tm);
    for (int i = 0; i < n; ++i) {
        const time_t t = start + time_t(i) * 6 * 3600;
        std::tm r{};
        localtime_r(&t, &r);
        // Value is 60 + (i·37) mod 240, so 60 to 299, and the event cycles 0x10, 0x20, 0. For i =
        // 7: 42 hours after the start, 3 January 02:00, value 79, event 0x20.
        Reading reading{r.tm_year + 1900,
                        r.tm_mon + 1,
                        r.tm_mday,
                        r.tm_hour,
                        r.tm_min,
                        60 + (i * 37) % 240,
                        (i % 3 == 0) ? 0x10 : (i % 3 == 1 ? 0x20 : 0)};
        S.Readings.push_back(reading);
    }
}

// Flags print as 0 or 1, so the defaults give "alarm=1 70 1 180"; the clock line shows the meter's
// time, not the host's.
std::string State() {
    std::ostringstream o;
    o << "tag=" << S.Tag << "\nmodel=" << Hex(&S.Model, 1) << "\nid=" << Hex(S.ID, 3)
      << "\nidcode=" << Hex(S.IDCode, 16) << "\nclock=" << TimeText(MeterNow()) << "\nalarm=" << S.HypoEnable
      << ' ' << S.Hypo << ' ' << S.HyperEnable << ' ' << S.Hyper << "\nreadings=" << S.Readings.size()
      << "\ncommands=" << S.Commands << "\ninforeads=" << S.InfoReads << "\nprefreads=" << S.PrefReads
      << "\nmeasurereads=" << S.MeasureReads << "\ndatewrites=" << S.DateWrites << "\nbeeps=" << S.Beeps
      << "\nopens=" << S.Opens << "\nbusyns=" << S.BusyNs << "\nportopen=" << S.PortOpen
      << "\nblock53=" << Hex(S.Block53, 16) << "\n";
    return o.str();
}

// One command line; false with a reason for a line it does not understand.
bool Apply(const std::string& line, std::string& answer) {
    std::istringstream in(line);
    std::string cmd;
    // An empty line or one starting with '#' is accepted with no answer.
    if (!(in >> cmd) || cmd[0] == '#')
        return true;
    std::vector<std::string> a;
    for (std::string w; in >> w;)
        a.push_back(w);
    // Parses with base 0, so "0x1F", "31" and "037" all give 31; false when the word is missing or
    // has trailing text.
    auto num = [&](size_t i, long& v) {
        if (i >= a.size())
            return false;
        char* end = nullptr;
        v = std::strtol(a[i].c_str(), &end, 0);
        return *end == '\0';
    };
    long v = 0, w = 0, x = 0, y = 0;
    // Each branch also checks the word count and values; a command whose arguments do not fit
    // falls through to "unknown command". HexInto writes into the scene while the condition is
    // being tested.
    if (cmd == "reset") {
        ResetScene();
    } else if (cmd == "state") {
        answer = State();
    } else if (cmd == "tag" && a.size() == 1 && (a[0] == "none" || a[0] == "felica" || a[0] == "sic4310")) {
        S.Tag = a[0];
    } else if (cmd == "reader" && a.size() == 1 && (a[0] == "on" || a[0] == "off")) {
        S.Reader = a[0] == "on";
    } else if (cmd == "model" && a.size() == 1 && HexInto(a[0], &S.Model, 1)) {
    } else if (cmd == "id" && a.size() == 2 && HexInto(a[0], S.ID, 3) && HexInto(a[1], S.IDCode, 16)) {
    } else if (cmd == "noid" && a.empty()) {
        std::memset(S.ID, 0xAA, 3);
        std::memset(S.IDCode, 0xAA, 16);
    } else if (cmd == "idm" && a.size() == 1 && HexInto(a[0], S.IDm, 8)) {
    } else if (cmd == "clock" && a.size() == 1 && a[0] == "now") {
        // Drops both the fixed clock and any offset, so the meter follows HostNow() again.
        S.ClockFixed = false;
        S.Offset = 0;
    } else if (cmd == "clock" && a.size() == 2 && a[0] == "offset" && num(1, v)) {
        S.ClockFixed = false;
        S.Offset = v;
    } else if (cmd == "clock" && a.size() == 3 && a[0] == "fixed" && ParseDateTime(a[1], a[2], S.Fixed)) {
        S.ClockFixed = true;
    } else if (cmd == "now" && a.size() == 1 && a[0] == "real") {
        S.HostFixed = false;
    } else if (cmd == "now" && a.size() == 2 && ParseDateTime(a[0], a[1], S.Host)) {
        S.HostFixed = true;
    } else if (cmd == "readings" && num(0, v) && v >= 0 && v <= 65535) {
        S.Readings.clear();
        Generate(int(v));
    } else if (cmd == "reading" && a.size() == 4 && num(2, v) && num(3, w) && v >= 0 && v <= 0xFFFF &&
               w >= 0 && w <= 0xFF) {
        Reading r;
        // The year must fit Year - 2000 in one byte, hence 2000 to 2255; value and event were
        // checked above for their two bytes and one byte.
        if (std::sscanf(a[0].c_str(), "%d-%d-%d", &r.Year, &r.Month, &r.Day) != 3 ||
            std::sscanf(a[1].c_str(), "%d:%d", &r.Hour, &r.Minute) != 2 || r.Year < 2000 || r.Year > 2255)
            return answer = "bad date", false;
        r.Value = int(v);
        r.Event = int(w);
        S.Readings.push_back(r);
    } else if (cmd == "alarm" && num(0, v) && num(1, w) && num(2, x) && num(3, y) && w >= 0 && w <= 0xFF &&
               y >= 0 && y <= 0xFFFF) {
        S.HypoEnable = v != 0;
        S.Hypo = int(w);
        S.HyperEnable = x != 0;
        S.Hyper = int(y);
    } else if (cmd == "fail" && !a.empty() && a.size() <= 2) {
        S.FailKind = a[0];
        // Without a count one command fails; "always" stores -1, which Injected never counts down;
        // a count of 0 switches failures off.
        S.FailCount = 1;
        if (a.size() == 2 && a[1] == "always")
            S.FailCount = -1;
        else if (a.size() == 2 && !(num(1, v) && v >= 0))
            return answer = "bad count", false;
        else if (a.size() == 2)
            S.FailCount = int(v);
    } else if (cmd == "leave-after-reads" && num(0, v)) {
        // Any number is kept: a negative one keeps the tag in the field, 0 makes the next
        // measurement read find no tag.
        S.LeaveAfterReads = int(v);
    } else {
        answer = "unknown command: " + line;
        return false;
    }
    return true;
}

bool ApplyText(const std::string& text, std::string& answer) {
    std::istringstream in(text);
    bool ok = true;
    // Every line is applied even after one fails, because Apply is called before "&& ok" is
    // tested; the answers are joined in order.
    for (std::string line; std::getline(in, line);) {
        // Drops the carriage return of CRLF lines.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string one;
        ok = Apply(line, one) && ok;
        answer += one;
    }
    return ok;
}

// Applies the lines appended to the control file since the last look; a file that was replaced
// or shortened starts the scene anew.
void ReadControlFile() {
    // The path is settled once per load: the environment variable, else the session runtime
    // folder, else a per-user folder under /tmp.
    if (!ControlChosen) {
        ControlChosen = true;
        if (const char* env = std::getenv("VELTRA_NFCSIM_CONTROL")) {
            ControlFile = env;
        } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
            ControlFile = std::string(runtime) + "/veltra-dms/nfcsim.ctl";
        } else if (const passwd* user = ::getpwuid(::getuid())) {
            // Where Qt puts the runtime folder when the session has none.
            ControlFile = std::string("/tmp/runtime-") + user->pw_name + "/veltra-dms/nfcsim.ctl";
        }
    }
    struct stat st {};
    // A missing file or one owned by another user is ignored, and the scene stays as it is.
    if (ControlFile.empty() || ::stat(ControlFile.c_str(), &st) != 0 || st.st_uid != ::getuid())
        return;
    // A new inode or a file shorter than what was applied means it was replaced or truncated, so
    // every line is applied again from the start on a fresh scene.
    if (st.st_ino != ControlInode || st.st_size < ControlOffset) {
        ControlInode = st.st_ino;
        ControlOffset = 0;
        ResetScene();
    }
    if (st.st_size == ControlOffset)
        return;
    std::ifstream f(ControlFile, std::ios::binary);
    f.seekg(ControlOffset);
    std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Only complete lines are applied: with 20 new bytes whose last newline is the 12th, 12 bytes
    // are applied, ControlOffset grows by 12 and the other 8 wait for the next look.
    const size_t complete = text.rfind('\n');
    if (complete == std::string::npos)
        return;
    text.resize(complete + 1);
    ControlOffset += long(text.size());
    // Answers, "state" included, go nowhere on this path.
    std::string ignored;
    ApplyText(text, ignored);
}

// Whether the command of this kind fails; "reads" stands for every read of the meter's memory.
bool Injected(const char* kind) {
    const std::string k = kind;
    // The kinds grouped under "reads"; "poll" and "write" are not among them.
    const bool read = k == "info" || k == "pref" || k == "measure" || k == "read";
    // A positive count fails that many matching commands and then stops, a negative one fails
    // every match. "fail reads 2" fails the next two info, pref, measure or read commands in any
    // mix.
    if (S.FailCount == 0 || (S.FailKind != k && S.FailKind != "any" && !(S.FailKind == "reads" && read)))
        return false;
    if (S.FailCount > 0)
        --S.FailCount;
    return true;
}

int Reply(const Bytes& bytes, int* replyLength, unsigned char* reply) {
    if (!replyLength || !reply)
        return stBadFrame;
    // Copies at most *replyLength bytes and writes back the count copied, so a short buffer gets a
    // cut reply with stOk; a negative length counts as 0.
    const int room = std::max(*replyLength, 0);
    const int n = std::min(int(bytes.size()), room);
    std::memcpy(reply, bytes.data(), size_t(n));
    *replyLength = n;
    return stOk;
}

void PutDate(unsigned char* p, time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    // Five bytes of local time: years since 2000, month, day, hour, minute; seconds are dropped.
    p[0] = static_cast<unsigned char>(tm.tm_year + 1900 - 2000);
    p[1] = static_cast<unsigned char>(tm.tm_mon + 1);
    p[2] = static_cast<unsigned char>(tm.tm_mday);
    p[3] = static_cast<unsigned char>(tm.tm_hour);
    p[4] = static_cast<unsigned char>(tm.tm_min);
}

// The data blocks a read message asks for; false when the message is not one the meter knows.
bool ReadBlocks(const unsigned char* body, int bodyLength, Bytes& data, int& blocks) {
    if (bodyLength < 5)
        return false;
    // body[0] is the number of blocks asked for.
    const int n = body[0];
    if (n == 2 && body[1] == 0x06 && body[2] == 0x02 && body[3] == 0x10 && body[4] == 0x40) {
        ++S.InfoReads;
        if (Injected("info"))
            return false;
        blocks = 2;
        // Layout: 0 header, 1 model, 2 to 6 meter date, 7 to 8 reading count big-endian (300 gives
        // 01 2C), 13 to 15 ID, 16 to 31 IDCode, the rest zero.
        data.assign(32, 0);
        data[0] = S.Header;
        data[1] = S.Model;
        PutDate(&data[2], MeterNow());
        const size_t cnt = S.Readings.size();
        data[7] = static_cast<unsigned char>(cnt >> 8);
        data[8] = static_cast<unsigned char>(cnt);
        std::memcpy(&data[13], S.ID, 3);
        std::memcpy(&data[16], S.IDCode, 16);
        return true;
    }
    if (n == 2 && body[1] == 0x06 && body[2] == 0x02 && body[3] == 0x10 && body[4] == 0x41) {
        // Counted even when it then fails; on a FeliCa tag the request fails as a failed command,
        // not as no card.
        ++S.PrefReads;
        if (Injected("pref") || S.Tag != "sic4310")
            return false;
        blocks = 2;
        data.assign(32, 0);
        data[0] = S.Header;
        data[1] = S.Model;
        data[2] = S.HypoEnable ? 1 : 0;
        data[3] = static_cast<unsigned char>(S.Hypo);
        data[4] = S.HyperEnable ? 1 : 0;
        data[5] = static_cast<unsigned char>(S.Hyper >> 8);
        data[6] = static_cast<unsigned char>(S.Hyper);
        return true;
    }
    // Any other read with at least 7 body bytes is a measurement read, with bytes 3 to 4 and 5 to
    // 6 giving the first and last reading number big-endian.
    if (n >= 3 && bodyLength >= 7 && body[1] == 0x06) {
        // With the countdown at 0 the tag leaves here, and Exchange reports no card because Tag is
        // now none.
        if (S.LeaveAfterReads == 0) {
            S.Tag = "none";
            S.LeaveAfterReads = -1;
            return false;
        }
        // An injected failure comes before the countdown, so it does not use up a read.
        if (Injected("measure"))
            return false;
        if (S.LeaveAfterReads > 0)
            --S.LeaveAfterReads;
        ++S.MeasureReads;
        const int first = (body[3] << 8) | body[4];
        const int last = (body[5] << 8) | body[6];
        // At most 12 blocks of two 8-byte readings each. With n = 3, first 5 and last 10 the data
        // is 48 bytes holding readings 5 to 10; readings past the end, or a first of 0, leave
        // their slots zero.
        blocks = std::min(n, 12);
        data.assign(size_t(blocks) * 16, 0);
        int slot = 0;
        for (int i = first; i <= last && slot < 2 * blocks; ++i, ++slot) {
            if (i < 1 || size_t(i) > S.Readings.size())
                break;
            const Reading& r = S.Readings[size_t(i - 1)];
            unsigned char* p = &data[size_t(slot) * 8];
            p[0] = static_cast<unsigned char>(r.Year - 2000);
            p[1] = static_cast<unsigned char>(r.Month);
            p[2] = static_cast<unsigned char>(r.Day);
            p[3] = static_cast<unsigned char>(r.Hour);
            p[4] = static_cast<unsigned char>(r.Minute);
            p[5] = static_cast<unsigned char>(r.Value >> 8);
            p[6] = static_cast<unsigned char>(r.Value);
            p[7] = static_cast<unsigned char>(r.Event);
        }
        return true;
    }
    return false;
}

bool WriteBlocks(const unsigned char* body, int bodyLength) {
    // body[0] must be 2 and at least one 16-byte block must follow the five-byte header; an
    // injected "write" failure is taken before the target is known, so any such write uses it up.
    if (bodyLength < 5 + 16 || body[0] != 2 || body[1] != 0x08 || body[2] != 0x02 || Injected("write"))
        return false;
    const unsigned char* block = body + 5;
    // The ID pair needs both blocks: ID from the first three bytes of the first, IDCode from the
    // whole second.
    if (body[3] == 0x40 && body[4] == 0x00 && bodyLength >= 5 + 32) {
        std::memcpy(S.ID, block, 3);
        std::memcpy(S.IDCode, block + 16, 16);
        return true;
    }
    if (body[3] == 0x41 && body[4] == 0x00) {
        std::tm tm{};
        // The year byte counts from 2000 and tm_year from 1900, hence + 100.
        tm.tm_year = block[0] + 100;
        tm.tm_mon = block[1] - 1;
        tm.tm_mday = block[2];
        tm.tm_hour = block[3];
        tm.tm_min = block[4];
        tm.tm_isdst = -1;
        const time_t t = std::mktime(&tm);
        // A stopped clock takes the written time; a running one keeps it as an offset from the
        // host, so host 10:00:30 and a written 10:05 give 270 seconds and the meter runs on from
        // there.
        if (S.ClockFixed)
            S.Fixed = t;
        else
            S.Offset = long(t - HostNow());
        ++S.DateWrites;
        return true;
    }
    // Only a SIC4310 takes the alarm write, and an enable byte counts as on only when it is
    // exactly 1.
    if (body[3] == 0x41 && body[4] == 0x01 && S.Tag == "sic4310") {
        S.HypoEnable = block[0] == 1;
        S.Hypo = block[1];
        S.HyperEnable = block[2] == 1;
        S.Hyper = (block[3] << 8) | block[4];
        return true;
    }
    return false;
}

// A FeliCa read (06) or write (08) addressed to idm, with its message body; the reply from
// the response code on.
int Exchange(unsigned char command, const unsigned char* idm, const unsigned char* expectIdm,
             const unsigned char* body, int bodyLength, Bytes& out) {
    // A frame for another IDm is refused before anything is counted or changed.
    if (std::memcmp(idm, expectIdm, 8) != 0)
        return stWrongTag;
    Bytes data;
    int blocks = 0;
    if (command == 0x06 ? !ReadBlocks(body, bodyLength, data, blocks) : !WriteBlocks(body, bodyLength))
        return S.Tag == "none" ? stNoCard : stInjected;
    // Response code command + 1, the IDm, two status bytes, and for reads the block count and
    // data, so a two-block read gives 1 + 8 + 2 + 1 + 32 = 44 bytes.
    out.push_back(static_cast<unsigned char>(command + 1));
    out.insert(out.end(), idm, idm + 8);
    out.push_back(0x00); // status flags
    out.push_back(0x00);
    if (command == 0x06) {
        out.push_back(static_cast<unsigned char>(blocks));
        out.insert(out.end(), data.begin(), data.end());
    }
    return stOk;
}

int Polling(const unsigned char* send, int sendLength, Bytes& reply) {
    if (sendLength < 2)
        return stBadFrame;
    // FeliCa: 50, L, command, ...; L counts from itself to the end of the body.
    if (send[0] == 0x50) {
        if (S.Tag != "felica")
            return stNoCard;
        const int l = send[1];
        // L must equal the number of bytes after it, e.g. 15 for a 17-byte frame; L below 2 is
        // refused.
        if (l + 2 != sendLength || l < 2)
            return stBadFrame;
        if (send[2] == 0x00) {
            // Only command 00 is subject to the "poll" failure.
            if (Injected("poll"))
                return stInjected;
            reply = {0x00, 0x12, 0x01};
            reply.insert(reply.end(), S.IDm, S.IDm + 8);
            reply.insert(reply.end(), {0x03, 0x01, 0x43, 0x00, 0x00, 0x00, 0x00, 0xFF});
            return stOk;
        }
        // Read and write frames need 15 bytes or more: 50, L, the command, the IDm at 3 to 10,
        // three bytes not looked at, the body from 14, and a last byte left out of the body.
        if ((send[2] != 0x06 && send[2] != 0x08) || sendLength < 15)
            return stBadFrame;
        Bytes r;
        const int status = Exchange(send[2], send + 3, S.IDm, send + 14, sendLength - 15, r);
        if (status != stOk)
            return status;
        // 00, then a length one more than the exchange bytes, e.g. 45 for a 44-byte read reply.
        reply = {0x00, static_cast<unsigned char>(r.size() + 1)};
        reply.insert(reply.end(), r.begin(), r.end());
        return stOk;
    }
    // SIC4310: 41 B4 FF C0 clears its flag; 41 B3 L ... AA C0 carries a FeliCa frame.
    if (send[0] == 0x41 && send[1] == 0xB4) {
        if (S.Tag != "sic4310")
            return stNoCard;
        reply = {0x00};
        return stOk;
    }
    if (send[0] == 0x41 && send[1] == 0xB3 && sendLength >= 18) {
        if (S.Tag != "sic4310")
            return stNoCard;
        // L counts the bytes after it; the command is at 3, the IDm at 4 to 11, the body from 15,
        // and AA plus one more byte end the frame outside the body.
        const int l = send[2];
        if (l + 3 != sendLength || send[sendLength - 2] != 0xAA)
            return stBadFrame;
        Bytes r;
        const int status = Exchange(send[3], send + 4, SicPseudoIDm, send + 15, sendLength - 17, r);
        if (status != stOk)
            return status;
        reply = {0x00, 0x00, static_cast<unsigned char>(r.size() + 1)};
        reply.insert(reply.end(), r.begin(), r.end());
        return stOk;
    }
    return stBadFrame;
}

// Every reader call: the control file first, then the port check and the command count.
int Enter(int port) {
    // Read on every call so scene lines take effect at the next reader call, whether or not the
    // port check then passes.
    ReadControlFile();
    if (port != Port || !S.PortOpen)
        return stNotOpen;
    // Only calls that pass the port check are counted.
    ++S.Commands;
    return stOk;
}

} // namespace

NFCSIM_EXPORT int NfcSim_Command(const char* text, char* answer, int answerSize) {
    // Takes the lock directly rather than through Call, so time spent here is not added to BusyNs
    // and the control file is not read.
    std::lock_guard lock(Mutex);
    std::string out;
    // A null text counts as failure and leaves the answer empty.
    const bool ok = text && ApplyText(text, out);
    if (answer && answerSize > 0) {
        // The answer is cut to answerSize - 1 bytes and always terminated; a null buffer or
        // answerSize of 0 gets nothing.
        const size_t n = std::min(out.size(), size_t(answerSize - 1));
        std::memcpy(answer, out.data(), n);
        answer[n] = '\0';
    }
    return ok ? 0 : 1;
}

NFCSIM_EXPORT int DE_InitPort(int port, int baud) {
    (void)baud;
    Call call;
    // Read before the checks so "reader off" in the file already refuses this open.
    ReadControlFile();
    // Unlike the other functions, success returns the port number and failure a negated status,
    // e.g. -2 when the reader is off.
    if (port != Port || !S.Reader)
        return -stNotOpen;
    // Opening an already open port succeeds again and counts another open.
    S.PortOpen = true;
    ++S.Opens;
    return Port;
}

NFCSIM_EXPORT int DE_ClosePort(int port) {
    Call call;
    // No control file read here, so closing acts on the scene as it stands.
    if (port != Port || !S.PortOpen)
        return stNotOpen;
    S.PortOpen = false;
    return stOk;
}

NFCSIM_EXPORT int DE_Polling(int port, int sendLength, const unsigned char* send, int* replyLength,
                             unsigned char* reply, int timeoutMs) {
    (void)timeoutMs;
    Call call;
    if (const int status = Enter(port))
        return status;
    if (!send || sendLength <= 0)
        return stBadFrame;
    Bytes r;
    const int status = Polling(send, sendLength, r);
    return status == stOk ? Reply(r, replyLength, reply) : status;
}

NFCSIM_EXPORT int DEA_Read(int port, int blockNo, int* replyLength, unsigned char* reply) {
    Call call;
    if (const int status = Enter(port))
        return status;
    if (S.Tag == "none")
        return stNoCard;
    if (Injected("read"))
        return stInjected;
    // Only block 53 holds data; any other block reads as 16 zero bytes, whatever the tag type.
    return Reply(blockNo == 53 ? Bytes(S.Block53, S.Block53 + 16) : Bytes(16, 0), replyLength, reply);
}

NFCSIM_EXPORT int DEA_Write(int port, int blockNo, int length, const unsigned char* data) {
    Call call;
    if (const int status = Enter(port))
        return status;
    if (S.Tag == "none")
        return stNoCard;
    // Anything but a 16-byte write to block 53 reports a failed command, the same as an injected
    // failure.
    if (!data || length != 16 || blockNo != 53 || Injected("write"))
        return stInjected;
    std::memcpy(S.Block53, data, 16);
    return stOk;
}

NFCSIM_EXPORT int DEA_AntiSelLevel(int port, int* replyLength, unsigned char* reply) {
    Call call;
    if (const int status = Enter(port))
        return status;
    if (S.Tag != "sic4310")
        return stNoCard;
    // A fixed answer, given only by a SIC4310 tag.
    return Reply({0x04, 0x43, 0x10, 0x11, 0x46}, replyLength, reply);
}

NFCSIM_EXPORT int DEA_Idle_Req(int port, int* replyLength, unsigned char* reply) {
    Call call;
    if (const int status = Enter(port))
        return status;
    if (S.Tag != "sic4310")
        return stNoCard;
    return Reply({0x00, 0x44, 0x00}, replyLength, reply);
}

NFCSIM_EXPORT int DE_RFOff(int port) {
    Call call;
    return Enter(port);
}

NFCSIM_EXPORT int DE_RFOn(int port) {
    Call call;
    return Enter(port);
}

NFCSIM_EXPORT int DE_BuzzerOn(int port) {
    Call call;
    const int status = Enter(port);
    // Beeps counts only calls that passed the port check.
    if (status == stOk)
        ++S.Beeps;
    return status;
}

NFCSIM_EXPORT int DE_BuzzerOff(int port) {
    Call call;
    return Enter(port);
}

NFCSIM_EXPORT int DE_GetVersion(int port, int* replyLength, unsigned char* reply) {
    Call call;
    // Skips Enter: the call is not counted as a command and does not read the control file.
    if (port != Port || !S.PortOpen)
        return stNotOpen;
    return Reply({'S', '7', 0}, replyLength, reply);
}

NFCSIM_EXPORT int GetErrMsg(int code, char* buffer) {
    static const char* texts[] = {"Success",           "No card in the field", "Port not open",
                                  "Malformed command", "Command failed",       "Card does not match the IDm"};
    if (!buffer)
        return stBadFrame;
    // Codes 0 to 5 follow the Status values; any other code, negated ones included, gets "Unknown
    // error".
    const char* text = code >= 0 && code < 6 ? texts[code] : "Unknown error";
    // Writes up to 256 bytes with the terminator, so the buffer must hold that many.
    std::snprintf(buffer, 256, "%s", text);
    return stOk;
}
