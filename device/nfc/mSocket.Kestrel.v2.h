#pragma once

#include "device/mSocket.ISocket.h"
#include "device/nfc/mIntervalCounter.h"
#include "device/nfc/mKestrel.PacketParser.h"
#include "device/nfc/mKestrel.Thread.v2.h"

#include <memory>

class EKestrelSocket : public EDmsError {
public:
    using EDmsError::EDmsError;
};
class EInfosNotAssigned : public EKestrelSocket {
public:
    EInfosNotAssigned() : EKestrelSocket(QStringLiteral("AInfos is not Assigned")) {}
};
class EInfosKeyValueNotExists : public EKestrelSocket {
public:
    EInfosKeyValueNotExists() : EKestrelSocket(QStringLiteral("AInfos Key/Value is not exists.")) {}
};
class EPacketScenarioEventHandlerNotAssigned : public EKestrelSocket {
public:
    EPacketScenarioEventHandlerNotAssigned()
        : EKestrelSocket(QStringLiteral("Event handler \"TKestrelScoket.OnScenarioReq\" is not assigned")) {}
};

// The NFC link. The host leads: each time a tag is in the field the link asks its owner for a
// scenario, queues the tag commands for it, and asks again when they have all succeeded; psNone
// ends a cycle with a rest of 500 ms. A failed command ends its scenario as failed (OnEndTrans
// with success false, whatever its kind) and rests as long, so a meter that keeps failing is
// retried no faster than a cycle. Every event reaches the owner on the thread that created the
// link. Do not destroy the link from inside one of its own events.
class TKestrelSocket : public TSocket {
public:
    static constexpr int FelicaInterval = 24;
    static constexpr int SIC4310Interval = 6;
    static constexpr int BlockNo = 53;
    // The rest that ends a cycle, and the one after a failed command.
    static constexpr int CycleRestMs = 500;

    // Opens the reader through the library at libraryPath (empty: the library setting,
    // TKestrelDll::LibraryPath()); raises EKestrelDllInitFailed when that is not possible (the log
    // says why).
    explicit TKestrelSocket(const QString& libraryPath = QString());
    // The same, but nullptr instead of the exception: NFC is then unavailable.
    static std::shared_ptr<TKestrelSocket> Make(const QString& libraryPath = QString());
    ~TKestrelSocket() override;

    // First call: "Beep" is required; "Beep", "RejectSameDvcID" and "UseRFRefresh" ("True" or
    // not) are copied into the info dictionary and the worker starts. Every call: listen.
    void Connect(const TNameValueList* infos) override;
    // Pauses the worker and stops listening.
    void Disconnect() override;

    // Whether the tag now in the field can carry out the scenario: a FeliCa tag has no frames for
    // the alarm limits or a raw block write; without a tag nothing can be done.
    bool CanRun(TPacketScenario scenario) const;
    // The date-time a date write carries for the moment now: the date block holds no seconds and
    // the meter starts the written minute at second 0, so the nearest whole minute keeps it
    // within half a minute of the host.
    static QDateTime MinuteToWrite(const QDateTime& now);

    TKestrelThread& Thread() { return *FThread; }
    QString DvcInfoInitValues() const { return FDvcInfoInitValues; }

private:
    void MakeConnection(bool tagPresent, TNFCTag tag, const TNameValueList& tagInfos);
    void ScenarioRequest();
    void QueueMeasurementReads();
    void Queue(TKestrelPacketKind kind, std::initializer_list<std::pair<const char*, QString>> values = {});
    void SndPacketBefore(TKestrelPacket& packet);
    void Rcv(const TKestrelPacket& packet, bool success, const TBytes& reply);
    bool ReadDvcInfo(const TBytes& reply);
    bool Flag(const char* name) const { return GetInfoStrs(QLatin1String(name)) == u"True"; }
    void Progress(bool total, qint64 value) {
        if (FOnMeasureProgress)
            FOnMeasureProgress(total, value);
    }

    TKestrelGlucosePacketParserPtr FDvcInfoParser;
    std::unique_ptr<TKestrelThread> FThread;
    IIntervalCounterPtr FIntervalCnt;
    QString FDvcInfoInitValues;
    bool FStarted = false;
};
