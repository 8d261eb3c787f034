/*
 * Loads the NFC reader library, resolves its functions, and wraps each call so that the return
 * code lands in FErCode and any data reply lands in FLastReply. The constructor loads and
 * resolves. InitPort must succeed before any reader call: until then every wrapper fails with code
 * -1. Replies are copied out of a zeroed buffer of fixed room, clamped to the length the library
 * reports. The library path setting is process-wide and guarded by a mutex.
 */
#include "device/nfc/mKestrel.Dll.h"

#include "core/base/mParams.h"

#include <QFileInfo>
#include <QMutex>
#include <QThread>

namespace {

// Guards only the path setting; the state of a reader object is not locked.
QMutex SettingMutex;
QString LibraryPathSetting;

} // namespace

QString TKestrelDll::DefaultLibraryPath() {
    const QString local = TParams::ExePath() + QStringLiteral("libkestrelreader.so");
    // Falls back to the bare file name, which QLibrary looks up through the system's library
    // search.
    return QFileInfo::exists(local) ? local : QStringLiteral("libkestrelreader.so");
}

QString TKestrelDll::LibraryPath() {
    QMutexLocker lock(&SettingMutex);
    // An empty setting means the default, so SetLibraryPath with empty text restores it.
    return LibraryPathSetting.isEmpty() ? DefaultLibraryPath() : LibraryPathSetting;
}

void TKestrelDll::SetLibraryPath(const QString& path) {
    QMutexLocker lock(&SettingMutex);
    LibraryPathSetting = path;
}

// A missing function stays null; only the first failure is recorded, so LoadError names the
// earliest missing one.
template <class F> bool TKestrelDll::Resolve(F& function, const char* name) {
    function = reinterpret_cast<F>(FLibrary.resolve(name));
    if (!function && FLoadError.isEmpty())
        FLoadError = QStringLiteral("%1 has no function %2").arg(FLibrary.fileName(), QLatin1String(name));
    return function != nullptr;
}

TKestrelDll::TKestrelDll(const QString& libraryPath) : FLibrary(libraryPath) {
    // On a load failure FLoaded stays false and every function pointer stays null, so InitPort
    // refuses to run.
    if (!FLibrary.load()) {
        FLoadError = FLibrary.errorString();
        return;
    }
    // Every function is looked up, so the error names the first one missing.
    bool all = Resolve(FInitPort, "DE_InitPort");
    // Resolve sits to the left of &&, so it runs even after an earlier failure.
    all = Resolve(FClosePort, "DE_ClosePort") && all;
    all = Resolve(FPolling, "DE_Polling") && all;
    all = Resolve(FRead, "DEA_Read") && all;
    all = Resolve(FWrite, "DEA_Write") && all;
    all = Resolve(FAntiSelLevel, "DEA_AntiSelLevel") && all;
    all = Resolve(FIdleReq, "DEA_Idle_Req") && all;
    all = Resolve(FRFOff, "DE_RFOff") && all;
    all = Resolve(FRFOn, "DE_RFOn") && all;
    all = Resolve(FBuzzerOn, "DE_BuzzerOn") && all;
    all = Resolve(FBuzzerOff, "DE_BuzzerOff") && all;
    all = Resolve(FGetVersion, "DE_GetVersion") && all;
    all = Resolve(FGetErrMsg, "GetErrMsg") && all;
    FLoaded = all;
}

TKestrelDll::~TKestrelDll() {
    Close();
    // The library stays mapped: a reader library may keep threads of its own, and unloading it
    // under them would crash at exit.
}

// Zero is the library's success code; any other code is kept for ErMsg.
bool TKestrelDll::Status(int code) {
    FErCode = code;
    return code == 0;
}

// On failure FLastReply keeps the previous reply. The library gets the room as the starting length
// and overwrites it.
template <class Call> bool TKestrelDll::WithReply(int room, Call call) {
    if (!FInitialized)
        return Status(-1);
    TBytes buffer(room, '\0');
    int length = room;
    if (!Status(call(&length, reinterpret_cast<unsigned char*>(buffer.data()))))
        return false;
    // A reported length of -5 gives an empty reply, and one of 300 in a 256-byte room gives 256
    // bytes.
    FLastReply = buffer.left(qBound(0, length, room));
    return true;
}

bool TKestrelDll::InitPort() {
    if (!FLoaded) {
        FErCode = -1;
        return false;
    }
    // Success is the library returning the same port number; any other return is kept as the error
    // code.
    const int port = FInitPort(PortNo, BaudRate);
    FInitialized = port == PortNo;
    FErCode = FInitialized ? 0 : port;
    if (!FInitialized)
        FLoadError = QStringLiteral("the reader port cannot be opened (%1)").arg(port);
    return FInitialized;
}

// Marks the port closed even when ClosePort fails; that failure's code stays in FErCode.
void TKestrelDll::Close() {
    if (FInitialized)
        Status(FClosePort(PortNo));
    FInitialized = false;
}

bool TKestrelDll::Polling(const TBytes& send) {
    return WithReply(PollingReplySize, [&](int* length, unsigned char* reply) {
        const int status =
            FPolling(PortNo, int(send.size()), reinterpret_cast<const unsigned char*>(send.constData()),
                     length, reply, PollingTimeoutMs);
        // A zero status with an empty reply is turned into -1, so a poll that finds nothing fails.
        return status == 0 && *length < 1 ? -1 : status;
    });
}

bool TKestrelDll::Read(int blockNo) {
    return WithReply(
        ReplySize, [&](int* length, unsigned char* reply) { return FRead(PortNo, blockNo, length, reply); });
}

// Write sets no reply, so FLastReply still holds the previous call's data.
bool TKestrelDll::Write(int blockNo, const TBytes& bytes) {
    if (!FInitialized)
        return Status(-1);
    return Status(FWrite(PortNo, blockNo, int(bytes.size()),
                         reinterpret_cast<const unsigned char*>(bytes.constData())));
}

bool TKestrelDll::AntiSelLevel() {
    return WithReply(ReplySize,
                     [&](int* length, unsigned char* reply) { return FAntiSelLevel(PortNo, length, reply); });
}

bool TKestrelDll::IdleReq() {
    const bool ok = WithReply(
        ReplySize, [&](int* length, unsigned char* reply) { return FIdleReq(PortNo, length, reply); });
    // The whole reply must equal those three bytes; a longer reply fails even when it starts with
    // them.
    return ok && FLastReply == TBytes::fromHex("004400");
}

bool TKestrelDll::RFRefresh() {
    if (!FInitialized)
        return Status(-1);
    // RFOn is called only when RFOff succeeded; FErCode then holds the code of the last step that
    // ran.
    return Status(FRFOff(PortNo)) && Status(FRFOn(PortNo));
}

bool TKestrelDll::BuzzerPlay(int playTimeMs) {
    if (!FInitialized || !Status(FBuzzerOn(PortNo)))
        return false;
    // Negative times count as 0; the calling thread blocks for the whole play time.
    QThread::msleep(ulong(std::max(playTimeMs, 0)));
    return Status(FBuzzerOff(PortNo));
}

QString TKestrelDll::Version() {
    if (!WithReply(ReplySize,
                   [&](int* length, unsigned char* reply) { return FGetVersion(PortNo, length, reply); }) ||
        FLastReply.size() < 2)
        return {};
    // The version is the second-to-last reply byte, read as one Latin-1 character.
    return QString(QLatin1Char(FLastReply.at(FLastReply.size() - 2)));
}

// Before the library is loaded, the stored load error is returned. After that, the library formats
// FErCode into a buffer with one spare byte that is forced to end the text.
QString TKestrelDll::ErMsg() {
    if (!FLoaded)
        return FLoadError;
    char buffer[ReplySize + 1] = {};
    FGetErrMsg(FErCode, buffer);
    buffer[ReplySize] = '\0';
    return QString::fromLatin1(buffer);
}
