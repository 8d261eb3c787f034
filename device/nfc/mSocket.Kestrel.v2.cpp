/*
 * Drives one NFC reader as a socket. The worker thread reports a tag coming or going, asks for
 * work when its queue empties, and hands each packet back before sending and after its reply. On a
 * tag, MakeConnection records it, builds a parser and sets the interval size, then asks the owner
 * for a scenario. ScenarioRequest turns the scenario into queued packets, SndPacketBefore fills in
 * what the owner supplies at send time, and Rcv folds each reply into the info dictionary and
 * reports the scenario's end. All these steps share FDeviceInfos, where the "LostRfSignal" flag
 * decides whether a repeat identity read is accepted.
 */
#include "device/nfc/mSocket.Kestrel.v2.h"

namespace {

const QString kNFCTag = QStringLiteral("NFCTag");
const QString kNfcIDm = QStringLiteral("NfcIDm");
const QString kLostRfSignal = QStringLiteral("LostRfSignal");
const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

QString BoolText(bool value) {
    return value ? kTrue : kFalse;
}

} // namespace

// An empty path falls back to the library setting; Make turns the constructor's
// EKestrelDllInitFailed into nullptr.
TKestrelSocket::TKestrelSocket(const QString& libraryPath)
    : FThread(
          std::make_unique<TKestrelThread>(libraryPath.isEmpty() ? TKestrelDll::LibraryPath() : libraryPath)),
      FIntervalCnt(std::make_shared<TIntervalCounter>()) {
    // Every handler captures this, so it is valid only while the socket lives; the destructor
    // stops the thread before the members are destroyed.
    FThread->SetOnMakeConnection([this](bool present, TNFCTag tag, const TNameValueList& infos) {
        MakeConnection(present, tag, infos);
    });
    FThread->SetOnQueueEmpty([this] { ScenarioRequest(); });
    FThread->SetOnSndPacketBefore([this](TKestrelPacket& packet) { SndPacketBefore(packet); });
    FThread->SetOnSnd([this](const TKestrelPacket&, const TBytes& bytes) {
        if (FOnSndData)
            FOnSndData(FScenario, bytes);
    });
    FThread->SetOnRcv([this](const TKestrelPacket& packet, bool success, const TBytes& reply) {
        Rcv(packet, success, reply);
    });
}

std::shared_ptr<TKestrelSocket> TKestrelSocket::Make(const QString& libraryPath) {
    try {
        return std::make_shared<TKestrelSocket>(libraryPath);
    } catch (const EKestrelDllInitFailed&) {
        return nullptr;
    }
}

TKestrelSocket::~TKestrelSocket() {
    FThread->SetPause(false);
    FThread->Stop();
}

void TKestrelSocket::Connect(const TNameValueList* infos) {
    // Only the first call reads infos; later calls just resume listening. Each of the three flags
    // is stored as exactly "True" or "False", and any text but "True" becomes "False".
    if (!FStarted) {
        if (!infos)
            throw EInfosNotAssigned();
        if (!infos->Contains(QStringLiteral("Beep")))
            throw EInfosKeyValueNotExists();
        for (const char* key : {"Beep", "RejectSameDvcID", "UseRFRefresh"})
            FDeviceInfos.SetValue(QLatin1String(key), BoolText(infos->Value(QLatin1String(key)) == kTrue));
        // The whole infos text is kept for DvcInfoInitValues, not just the three flags.
        FDvcInfoInitValues = infos->Text();
        FThread->Start(Flag("Beep"), Flag("UseRFRefresh"));
        FStarted = true;
    }
    FThread->SetPause(false);
    FListen = true;
}

void TKestrelSocket::Disconnect() {
    FThread->SetPause(true);
    FListen = false;
}

void TKestrelSocket::MakeConnection(bool tagPresent, TNFCTag tag, const TNameValueList& tagInfos) {
    // A tag seen while not listening is ignored: no info is recorded and no scenario is asked for.
    if (!FListen)
        return;
    FDeviceInfos.SetValue(kNFCTag, NameOf(tag));
    FDeviceInfos.SetValue(kNfcIDm, tagInfos.Value(kNfcIDm));
    // The parser and interval size follow the tag type; for any other tag the interval counter
    // keeps its previous interval.
    TKestrelGlucosePacketParserFactory::Build(tag, FDvcInfoParser);
    if (tag == ntFelica)
        FIntervalCnt->SetInterval(FelicaInterval);
    else if (tag == ntSIC4310)
        FIntervalCnt->SetInterval(SIC4310Interval);
    DoBeginTrans();
    // A tag that left the field sets LostRfSignal, so under RejectSameDvcID the next identity read
    // of the same meter is accepted again.
    if (!tagPresent)
        FDeviceInfos.SetValue(kLostRfSignal, kTrue);
    else
        ScenarioRequest();
}

void TKestrelSocket::Queue(TKestrelPacketKind kind,
                           std::initializer_list<std::pair<const char*, QString>> values) {
    auto packet = std::make_unique<TKestrelPacket>(kind);
    for (const auto& [name, value] : values)
        packet->SetValue(QLatin1String(name), value);
    FThread->Add(std::move(packet));
}

void TKestrelSocket::ScenarioRequest() {
    // The owner may change the scenario through the reference; the chosen one is kept in
    // FScenario, which the send, receive and end events report.
    if (!FOnScenarioReq)
        throw EPacketScenarioEventHandlerNotAssigned();
    TPacketScenario scenario = FScenario;
    FOnScenarioReq(scenario);
    FScenario = scenario;
    switch (scenario) {
    case psNone:
        // With nothing to do, the worker rests one cycle before asking again.
        FThread->Sleep(CycleRestMs);
        break;
    case psRead:
        Queue(dpkRead, {{"BlockNo", QString::number(BlockNo)}});
        break;
    case psWrite:
        Queue(dpkWrite, {{"BlockNo", QString::number(BlockNo)},
                         {"Block", QStringLiteral("00000004000118087276000000070100")}});
        break;
    case psReadDvcInfo:
        Queue(dpkReadDvcInfo, {{"MsgCmd", QStringLiteral("16")}, {"DataCmd", QStringLiteral("64")}});
        break;
    case psReadMeasurements:
        QueueMeasurementReads();
        break;
    case psReadDvcPreference:
        Queue(dpkReadDvcPreference);
        break;
    case psWriteID:
        Queue(dpkWriteIDCode);
        break;
    case psWriteDate:
        Queue(dpkWriteDateTime);
        break;
    case psWriteDvcPreference:
        Queue(dpkWriteDvcPreference);
        break;
    }
}

void TKestrelSocket::QueueMeasurementReads() {
    // The buffer collects one reply per interval; Rcv compares the replies held with the interval
    // count to end the download.
    FBytesBuffer.clear();
    const qint64 count = GetInfoInts(QStringLiteral("Cnt"));
    if (count <= 0) {
        // Nothing stored: no read is issued, and the owner gets the end of an empty download.
        Progress(true, 0);
        FThread->Sleep(CycleRestMs);
        DoEndTrans(psReadMeasurements, true, TBytes());
        return;
    }
    // The worker is paused so it does not start on a half-queued batch; the catch resumes it
    // before rethrowing, so a failure does not leave it paused.
    FThread->SetPause(true);
    try {
        // The count is capped at 0xFFFF before the conversion to int.
        FIntervalCnt->Init(1, int(std::min<qint64>(count, 0xFFFF)));
        Progress(true, FIntervalCnt->Count());
        for (int i = 0; i < FIntervalCnt->Count(); ++i)
            Queue(dpkReadMeasurement, {{"IntervalIdx", QString::number(i)},
                                       {"IntervalRange", QString::number(FIntervalCnt->GetIntervalRange(i))},
                                       {"StrIdx", QString::number(FIntervalCnt->GetStrIdx(i))},
                                       {"EndIdx", QString::number(FIntervalCnt->GetEndIdx(i))}});
    } catch (...) {
        FThread->SetPause(false);
        throw;
    }
    FThread->SetPause(false);
}

void TKestrelSocket::SndPacketBefore(TKestrelPacket& packet) {
    // Only a FeliCa tag's commands carry the IDm, the one MakeConnection recorded from the tag
    // info.
    if (GetInfoStrs(kNFCTag) == NameOf(ntFelica))
        packet.SetValue(kNfcIDm, GetInfoStrs(kNfcIDm));
    switch (packet.Kind()) {
    case dpkWriteIDCode:
        // Each write asks its handler at send time, not queue time; with no handler the packet
        // goes out without these values.
        if (FOnDeviceIDReq) {
            QString id, idCode;
            FOnDeviceIDReq(id, idCode);
            FDeviceInfos.SetValue(QStringLiteral("ID"), id);
            FDeviceInfos.SetValue(QStringLiteral("IDCode"), idCode);
            packet.SetValue(QStringLiteral("DvcID"), id);
            packet.SetValue(QStringLiteral("DvcIDCode"), idCode);
        }
        break;
    case dpkWriteDateTime:
        if (FOnDateTimeReq) {
            QDateTime now;
            FOnDateTimeReq(now);
            // The written minute is also stored as "Date", so the dictionary holds what the meter
            // was set to.
            const QString minute = DateTimeToText(MinuteToWrite(now));
            packet.SetValue(QStringLiteral("DvcDateTime"), minute);
            FDeviceInfos.SetValue(QStringLiteral("Date"), minute);
        }
        break;
    case dpkWriteDvcPreference:
        if (FOnDevicePreferenceReq) {
            bool hypoEnable = false, hyperEnable = false;
            quint8 hypo = 0;
            quint16 hyper = 0;
            FOnDevicePreferenceReq(hypoEnable, hypo, hyperEnable, hyper);
            packet.SetValue(QStringLiteral("HypoEnable"), BoolText(hypoEnable));
            packet.SetValue(QStringLiteral("HypoValue"), qint64(hypo));
            packet.SetValue(QStringLiteral("HyperEnable"), BoolText(hyperEnable));
            packet.SetValue(QStringLiteral("HyperValue"), qint64(hyper));
        }
        break;
    default:
        break;
    }
}

bool TKestrelSocket::ReadDvcInfo(const TBytes& reply) {
    // No parser means MakeConnection has not built one, so the identity read fails.
    if (!FDvcInfoParser)
        return false;
    // Without RejectSameDvcID every parsed identity goes straight into the dictionary.
    if (!Flag("RejectSameDvcID")) {
        FDeviceInfos.SetValue(kLostRfSignal, kFalse);
        return FDvcInfoParser->DeviceInfo(reply, FDeviceInfos);
    }
    // Parsing into a scratch list first lets a repeat be refused without touching the dictionary.
    TNameValueList scratch;
    if (!FDvcInfoParser->DeviceInfo(reply, scratch))
        return false;
    // Example: the same ID and IDCode with LostRfSignal "False" return false, so the meter just
    // read is not read again; after a lost signal or a failed command it is accepted.
    const bool other = scratch.Value(QStringLiteral("ID")) != GetInfoStrs(QStringLiteral("ID")) ||
                       scratch.Value(QStringLiteral("IDCode")) != GetInfoStrs(QStringLiteral("IDCode"));
    if (!other && !Flag("LostRfSignal"))
        return false;
    for (int i = 0; i < scratch.Count(); ++i)
        FDeviceInfos.SetValue(scratch.Name(i), scratch.ValueFromIndex(i));
    FDeviceInfos.SetValue(kLostRfSignal, kFalse);
    return true;
}

void TKestrelSocket::Rcv(const TKestrelPacket& packet, bool success, const TBytes& reply) {
    // The raw reply goes to the owner before any handling, failed ones included.
    if (FOnRcvData)
        FOnRcvData(FScenario, success, reply);
    // A command that failed may have cut a download short: the next identity read of this meter
    // is then accepted again, so the readings are fetched whole on the next cycle. That cycle
    // comes after a rest, so a meter that fails every time is not read again at once.
    if (!success) {
        FDeviceInfos.SetValue(kLostRfSignal, kTrue);
        FThread->Sleep(CycleRestMs);
    }
    switch (packet.Kind()) {
    case dpkReadDvcInfo:
        // DoSendingID fires only for an identity the dictionary took; the scenario's end is
        // reported either way, carrying the command's own success.
        if (success && ReadDvcInfo(reply))
            DoSendingID();
        else
            FThread->Sleep(CycleRestMs);
        DoEndTrans(FScenario, success, reply);
        break;
    case dpkReadDvcPreference:
        // A reply that does not read as alarm limits fails the step: asking again would only
        // get the same reply.
        DoEndTrans(FScenario,
                   success && FDvcInfoParser && FDvcInfoParser->DevicePreference(reply, FDeviceInfos), reply);
        break;
    case dpkReadMeasurement:
        // One failed interval ends the whole download as failed.
        if (!success) {
            DoEndTrans(FScenario, false, reply);
        } else {
            FBytesBuffer.append(reply);
            // IntervalIdx counts from 0, so progress counts finished intervals: the reply of
            // interval 0 reports 1.
            Progress(false, packet.Integers(QStringLiteral("IntervalIdx")) + 1);
            if (BytesCount() == FIntervalCnt->Count())
                DoEndTrans(FScenario, success, reply);
        }
        break;
    default:
        DoEndTrans(FScenario, success, reply);
        break;
    }
}

bool TKestrelSocket::CanRun(TPacketScenario scenario) const {
    // The factory follows the tag type recorded in the dictionary, so the answer changes with the
    // tag in the field; psNone needs no factory.
    IKestrelGlucosePacketFactoryPtr factory;
    TKestrelGlucosePacketFactoryProvider::Assign(NFCTagFromText(GetInfoStrs(kNFCTag)), factory);
    switch (scenario) {
    case psNone:
        return true;
    case psRead:
        return factory->CanBuild(dpkRead);
    case psWrite:
        return factory->CanBuild(dpkWrite);
    case psReadDvcInfo:
        return factory->CanBuild(dpkReadDvcInfo);
    case psReadMeasurements:
        return factory->CanBuild(dpkReadMeasurement);
    case psReadDvcPreference:
        return factory->CanBuild(dpkReadDvcPreference);
    case psWriteID:
        return factory->CanBuild(dpkWriteIDCode);
    case psWriteDate:
        return factory->CanBuild(dpkWriteDateTime);
    case psWriteDvcPreference:
        return factory->CanBuild(dpkWriteDvcPreference);
    }
    return false;
}

QDateTime TKestrelSocket::MinuteToWrite(const QDateTime& now) {
    // Adding 30 s and dropping seconds and milliseconds rounds to the nearest minute: 10:15:29
    // gives 10:15, 10:15:30 gives 10:16, and 23:59:45 gives 00:00 of the next day.
    QDateTime minute = now.addSecs(30);
    minute.setTime(QTime(minute.time().hour(), minute.time().minute()));
    return minute;
}
