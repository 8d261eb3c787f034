#pragma once

#include "core/base/mLog.h"
#include "device/nfc/mKestrel.ReaderApi.h"

#include <QLibrary>
#include <QString>

// The NFC reader library, loaded at run time and looked up by name. One object per open reader;
// every call goes to port 100.
class TKestrelDll {
public:
    static constexpr int PortNo = 100;
    static constexpr int BaudRate = 0;
    static constexpr int ReplySize = 256;
    static constexpr int PollingReplySize = 1024;
    static constexpr int PollingTimeoutMs = 3000;

    // The library the program loads when no other is named: the setting when one was made,
    // else libkestrelreader.so next to the executable, else the system's library search.
    static QString LibraryPath();
    static void SetLibraryPath(const QString& path);
    static QString DefaultLibraryPath();

    explicit TKestrelDll(const QString& libraryPath = LibraryPath());
    ~TKestrelDll();
    TKestrelDll(const TKestrelDll&) = delete;
    TKestrelDll& operator=(const TKestrelDll&) = delete;

    // The library is loaded and has every function.
    bool Loaded() const { return FLoaded; }
    // Why the library or the reader cannot be used; empty while it can.
    QString LoadError() const { return FLoadError; }
    bool Initialized() const { return FInitialized; }

    bool InitPort();
    void Close();
    bool Polling(const TBytes& send);
    bool Read(int blockNo);
    bool Write(int blockNo, const TBytes& bytes);
    bool AntiSelLevel();
    // Succeeds only on the reply 00 44 00.
    bool IdleReq();
    bool RFRefresh();
    bool BuzzerPlay(int playTimeMs);
    QString Version();
    int ErCode() const { return FErCode; }
    QString ErMsg();
    bool Success() const { return FErCode == 0; }
    // The bytes of the last successful call that returns data.
    const TBytes& LastReply() const { return FLastReply; }

private:
    template <class F> bool Resolve(F& function, const char* name);
    bool Status(int code);
    // Calls one of the functions that fill a reply buffer of the given room.
    template <class Call> bool WithReply(int room, Call call);

    QLibrary FLibrary;
    bool FLoaded = false;
    bool FInitialized = false;
    QString FLoadError;
    int FErCode = -1;
    TBytes FLastReply;

    TDE_InitPort FInitPort = nullptr;
    TDE_ClosePort FClosePort = nullptr;
    TDE_Polling FPolling = nullptr;
    TDEA_Read FRead = nullptr;
    TDEA_Write FWrite = nullptr;
    TDEA_AntiSelLevel FAntiSelLevel = nullptr;
    TDEA_Idle_Req FIdleReq = nullptr;
    TDE_RFOff FRFOff = nullptr;
    TDE_RFOn FRFOn = nullptr;
    TDE_BuzzerOn FBuzzerOn = nullptr;
    TDE_BuzzerOff FBuzzerOff = nullptr;
    TDE_GetVersion FGetVersion = nullptr;
    TGetErrMsg FGetErrMsg = nullptr;
};
