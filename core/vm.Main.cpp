/*
 * Runs the main window's side of a meter session. The device socket's callbacks, set in the
 * constructor, drive a step list (FSequence). Each transfer begins in BeginTrans, asks ScenarioOf
 * for the packet scenario of the current step, and ends in EndTrans, whose per-scenario handlers
 * add steps and move the position to pick the next transfer. Downloads are either filed in the
 * database or published raw over the message router, which also carries progress and failure
 * notices to the views. The destructor detaches the socket callbacks, since they capture this
 * object.
 */
#include "core/vm.Main.h"

#include "core/mEvents.h"
#include "core/mProgram.h"
#include "data/m.DB.Common.h"
#include "data/m.Measurements.Glucose.Adapter.h"
#include "data/svc.DB.h"
#include "device/m.DeviceSocket.h"
#include "device/mDevice.Common.h"
#include "i18n/mLanguage.h"

#include <QDesktopServices>
#include <QTimer>

namespace {
// Meters with hypo/hyper alarms that follow the options row.
constexpr TDeviceModels PreferenceModels = AlarmModels;
// Meters that get a generated identity without asking when read through the NFC chip.
constexpr TDeviceModels AutoIDModels = NfcModels;
// A clock this far off gets set.
constexpr qint64 ClockToleranceSeconds = 62;
} // namespace

TvmMain::TvmMain() {
    HookLanguage();
    // Starts with every step the session knows; DeviceChange narrows this through ResetSequence
    // for the chipsets it recognises.
    FSequence.Init({hsNone, hsReadDvcInfo, hsReadMeasure, hsDvcPreferenceRead, hsDvcPreferenceWrite,
                    hsWriteID, hsWriteIDKestrel, hsWriteDate});

    TDeviceSocket& socket = Socket();
    socket.OnDeviceChange = [this] {
        Log().Msg("OnSocketDeviceChange");
        DeviceChange();
    };
    socket.OnBeginTrans = [this] {
        BeginTrans();
        // Logged after BeginTrans, so the name shown is the step the new transfer will run.
        Log().Msg(QStringLiteral("OnBeginTrans, Sequence: %s"), FmtArgs(StepName()));
    };
    socket.OnSendingID = [this] {
        SendingID();
    };
    socket.OnScenarioReq = [this](TPacketScenario& scenario) {
        // The scenario is derived from the current step alone, so the step must already be set
        // when the socket asks.
        scenario = ScenarioOf(FSequence.Current());
        Log().Msg(QStringLiteral("OnScenarioReq.Current.%s"), FmtArgs(StepName()));
    };
    socket.OnEndTrans = [this](TPacketScenario scenario, bool success, const TBytes&) {
        Log().Msg(success, QStringLiteral("OnEndTrans.%s, FSequence: %s"),
                  FmtArgs(NameOf(scenario), StepName()));
        EndTrans(scenario, success);
    };
    socket.OnMeasureProgress = [this](bool total, qint64 value) {
        // Both progress kinds share FProgress, which holds the last report of either.
        FProgress = {total, value};
        MsgRouter().Notify(ev::enDeviceDownloadMeasure, FProgress);
    };
    socket.OnConvertProgress = [this](TDeviceSocket*, bool total, qint64 value) {
        FProgress = {total, value};
        MsgRouter().Notify(ev::enDeviceDataConvert, FProgress);
    };
    socket.OnError = [](int code, const QString& text) {
        Log().Msg(QStringLiteral("OnSocketError[%d]: %s"), FmtArgs(code, text));
    };
    socket.OnLog = [](TDeviceSocket*, const QString& text) {
        Log().Msg(QStringLiteral("OnSocketLog: %s"), FmtArgs(text));
    };
    socket.OnDeviceIDReq = [](QString& id, QString& idCode) {
        // The generator's return value goes back to the socket unchanged.
        return TDeviceIDGenerator::Get(digkGUID, Socket().Model(), idCode, id);
    };
    socket.OnDateTimeReq = [](QDateTime& dateTime) {
        dateTime = QDateTime::currentDateTime();
    };
    socket.OnDevicePreferenceReq = [this](bool& hypoEnable, quint8& hypo, bool& hyperEnable, quint16& hyper) {
        AnswerPreference(hypoEnable, hypo, hyperEnable, hyper);
    };
    // Called only after every handler is set, so whatever the search reports finds them in place.
    socket.FindDevices();

    auto& router = MsgRouter();
    // Readings loaded from the meter and readings loaded for a stored user both raise the same
    // OnGlucoseLoaed.
    router.On(std::vector<std::string>{ev::enGlucoseFromDevice, ev::enGlucoseFromUser},
              MakeNotifyProc([this] { Raise(OnGlucoseLoaed); }));
    router.On(ev::enUserSelect, [this] { UserAssigned(MsgRouter().Value<int>()); });
    router.On(ev::enUserListFormOpen, [this] { Raise(OnPlaceUserList); });
    router.On(ev::enDeviceWriteIDDlgClose, [this] { ResetSequence(); });
    router.On(ev::enDeviceStoreFailed, [this] {
        if (OnStoreFailed)
            OnStoreFailed(MsgRouter().Value<TStoreFailure>());
    });
    router.On(ev::enDeviceClockSuspect, [this] {
        if (OnClockSuspect)
            OnClockSuspect(MsgRouter().Value<TPacketSyncResult>());
    });
}

TvmMain::~TvmMain() {
    // The socket model may already be gone at shutdown, and then there is nothing left to detach.
    if (!ModelList().Contains<TDeviceSocket>())
        return;
    // Each handler that captures this is cleared, so a late socket event cannot call into a
    // destroyed view-model.
    TDeviceSocket& socket = Socket();
    socket.OnDeviceChange = nullptr;
    socket.OnBeginTrans = nullptr;
    socket.OnEndTrans = nullptr;
    socket.OnMeasureProgress = nullptr;
    socket.OnConvertProgress = nullptr;
    socket.OnDeviceIDReq = nullptr;
    socket.OnDateTimeReq = nullptr;
    socket.OnScenarioReq = nullptr;
    socket.OnSndData = nullptr;
    socket.OnRcvData = nullptr;
    socket.OnError = nullptr;
    socket.OnLog = nullptr;
    // these two point at this object as well, so they go too
    socket.OnSendingID = nullptr;
    socket.OnDevicePreferenceReq = nullptr;
}

TDeviceSocket& TvmMain::Socket() {
    return modelOf<TDeviceSocket>();
}

QUrl TvmMain::HomepageUrl() {
    return QUrl(QStringLiteral("https://www.orvane.example/"));
}

QUrl TvmMain::YoutubeUrl() {
    return QUrl(QStringLiteral("https://video.orvane.example/veltra-dms"));
}

bool TvmMain::YoutubeCanConnect() const {
    return TDB::Instance().Option().Language != TLanguage::Chinese;
}

bool TvmMain::PasswordExists() const {
    return TDB::Instance().Option().PasswordUse == 1;
}

bool TvmMain::Login(const QString& password) const {
    return password == TDB::Instance().Option().Password();
}

bool TvmMain::NFCTagPresent() const {
    // Any tag text that NFCTagFromText maps to something other than ntNone counts as a present
    // tag.
    return NFCTagFromText(Socket().Info().Value(QStringLiteral("NFCTag"))) != ntNone;
}

QString TvmMain::StepName() const {
    // When the position is outside the list, a dash is returned instead, so Current is never read
    // out of range.
    return FSequence.PosByIdx() < FSequence.Count() ? HcpSequenceName(FSequence.Current())
                                                    : QStringLiteral("-");
}

void TvmMain::DeviceFind() {
    DeviceChange();
}

void TvmMain::DeviceChange() {
    const TDvcChipset drv = Socket().Drv();
    FCP210xConnected = drv == dcCP210x;
    Raise(OnDeviceChange);
    MsgRouter().Notify(ev::enDeviceChange, FCP210xConnected);
    // Only these three chipsets reinitialise the socket and rebuild the steps; any other driver
    // keeps the current sequence.
    if (drv == dcCP210x || drv == dcFelica || drv == dcSIC4310) {
        Socket().Init(false);
        ResetSequence();
    }
}

void TvmMain::ResetSequence() {
    switch (Socket().Drv()) {
    case dcCP210x:
        // A cable meter runs measurement read, identity write and clock write in order from
        // hsNone, and BeginTrans moves one step per transfer.
        FSequence.Init({hsNone, hsReadMeasure, hsWriteID, hsWriteDate});
        break;
    case dcFelica:
    case dcSIC4310:
        // With a tag already present, the position jumps to hsReadDvcInfo, so the next transfer
        // reads the device info.
        FSequence.Init({hsNone, hsReadDvcInfo, hsReadMeasure});
        if (NFCTagPresent())
            FSequence.SetPosBy(hsReadDvcInfo);
        break;
    default:
        break;
    }
}

void TvmMain::BeginTrans() {
    switch (Socket().Drv()) {
    case dcCP210x:
        // On the cable the sequence advances one step per transfer and stops at the last one.
        if (!FSequence.Eof())
            FSequence.Next();
        break;
    case dcFelica:
    case dcSIC4310:
        // Each NFC transfer restarts from this short list; SendingID and the end-of-transfer
        // handlers add the later steps back.
        FSequence.Init({hsNone, hsReadDvcInfo});
        if (NFCTagPresent())
            FSequence.SetPosBy(hsReadDvcInfo);
        break;
    default:
        break;
    }
}

void TvmMain::SendingID() {
    // Appends the measurement read and, with a tag in range, moves onto it.
    FSequence.Add(hsReadMeasure);
    if (NFCTagPresent())
        FSequence.SetPosBy(hsReadMeasure);
}

TPacketScenario TvmMain::ScenarioOf(THcpSequence step) const {
    switch (step) {
    case hsReadDvcInfo:
        return psReadDvcInfo;
    case hsReadMeasure:
        return psReadMeasurements;
    case hsDvcPreferenceRead:
        return psReadDvcPreference;
    case hsDvcPreferenceWrite:
        return psWriteDvcPreference;
    case hsWriteID:
        return psWriteID;
    case hsWriteDate:
        return psWriteDate;
    case hsNone:
    case hsWriteIDKestrel:
        break;
    }
    return psNone;
}

void TvmMain::EndTrans(TPacketScenario scenario, bool success) {
    if (!success) {
        // A failed transfer rewinds to index 0, which is hsNone in every list built here, so the
        // session starts over.
        FSequence.SetPosByIdx(0);
        return;
    }
    const TDvcChipset drv = Socket().Drv();
    switch (scenario) {
    case psNone:
    case psRead:
    case psWrite:
        FSequence.SetPosBy(hsNone);
        break;
    case psReadDvcInfo:
        EndReadDvcInfo();
        break;
    case psReadMeasurements:
        EndReadMeasurements();
        break;
    case psReadDvcPreference:
        EndReadDvcPreference();
        break;
    case psWriteID:
        // Only cable and SIC4310 meters announce the written identity and publish the downloaded
        // readings here.
        if (drv == dcCP210x || drv == dcSIC4310) {
            MsgRouter().Notify(ev::enDeviceWriteID);
            PublishDownload();
        }
        // Continues with the clock write when ClockCheck or the cable list added it; otherwise the
        // session ends.
        FSequence.SetPosBy(FSequence.Exists(hsWriteDate) ? hsWriteDate : hsNone);
        break;
    case psWriteDate:
        MsgRouter().Notify(ev::enDeviceWriteDate);
        FSequence.SetPosBy(hsNone);
        break;
    case psWriteDvcPreference: {
        bool hypoEnable = false, hyperEnable = false;
        quint8 hypo = 0;
        quint16 hyper = 0;
        if (Socket().OnDevicePreferenceReq)
            Socket().OnDevicePreferenceReq(hypoEnable, hypo, hyperEnable, hyper);
        FSequence.SetPosBy(hsNone);
        break;
    }
    }
}

bool TvmMain::ClockOff(const QDateTime& meter, const QDateTime& now) {
    // The gap counts in either direction: with the 62-second tolerance, a meter 61 s ahead is left
    // alone, while one 62 s behind is set.
    return qAbs(meter.secsTo(now)) >= ClockToleranceSeconds;
}

void TvmMain::ClockCheck() {
    const QDateTime meter = StoredTime::ParseOrNow(Socket().Info().Value(QStringLiteral("Date")));
    // A clock that is off adds the clock write as a later step.
    if (ClockOff(meter, QDateTime::currentDateTime()))
        FSequence.Add(hsWriteDate);
}

void TvmMain::EndReadDvcInfo() {
    TDeviceSocket& socket = Socket();
    // A meter with no stored readings (Cnt 0) only gets the clock check; NFC meters with readings
    // get it too, plus a preference read for alarm models whose hypo and hyper both differ from
    // the options row.
    if (socket.Info().Value(QStringLiteral("Cnt")).toLongLong() == 0) {
        ClockCheck();
    } else if (socket.Drv() == dcFelica || socket.Drv() == dcSIC4310) {
        ClockCheck();
        const TOption& option = TDB::Instance().Option();
        if (PreferenceModels.Contains(socket.Model()) && socket.HypoStr().toInt() != option.Hypo &&
            socket.HyperStr().toInt() != option.Hyper)
            FSequence.Add(hsDvcPreferenceRead);
    }
    if (!FSequence.Eof())
        FSequence.Next();
}

void TvmMain::StoreDownload() {
    TDeviceSocket& socket = Socket();
    TDB& db = TDB::Instance();
    int userID = 0;
    bool owned = false;
    TPacketSyncResult result;
    try {
        std::unique_ptr<TDevice> meter;
        // A meter counts as owned only when it is in the database and its user exists.
        owned = db.DeviceExists(socket.DeviceIDCode(), meter) && db.DeviceUserExists(meter.get());
        if (owned) {
            userID = meter->UserID;
            if (!db.DevicePacketSync(*meter, TMeasurementRecords(socket.Packets()), &result))
                return;
        }
    } catch (const EDmsError& e) {
        // the store kept nothing of the download, and the meter still holds it: the user has to
        // know why, or every later download fails as silently
        Log().Error(QStringLiteral("Download not stored: %s"), FmtArgs(e.Message()));
        // Posted for later, so its handlers run after this end-of-transfer callback has returned.
        NotifyLater(
            [failure = TStoreFailure::Of(e)] { MsgRouter().Notify(ev::enDeviceStoreFailed, failure); });
        return;
    }
    // Kept apart from the store step, so a failure to show readings is only logged and the clock
    // warning below still goes out.
    try {
        if (owned)
            UserAssigned(userID);
        else
            PublishDownload(); // a meter no patient owns: the user files its readings
    } catch (const EDmsError& e) {
        Log().Error(QStringLiteral("Readings not shown: %s"), FmtArgs(e.Message()));
    }
    if (result.ClockSuspect > 0)
        NotifyLater([result] { MsgRouter().Notify(ev::enDeviceClockSuspect, result); });
}

void TvmMain::NotifyLater(std::function<void()> notify) {
    // A zero timer runs the call from the event loop; with FLater as context, a pending call is
    // dropped if FLater is destroyed first.
    QTimer::singleShot(0, &FLater, std::move(notify));
}

void TvmMain::EndReadMeasurements() {
    TDeviceSocket& socket = Socket();
    // A meter that already has an identity is stored, and the session ends.
    if (socket.IDAssigned()) {
        StoreDownload();
        FSequence.SetPosBy(hsNone);
        return;
    }
    const TDeviceModel model = socket.Model();
    // A cable meter outside the NFC models needs an identity from the user, so the dialog opens
    // and the position stays until enDeviceWriteIDDlgClose resets the sequence.
    if (socket.Drv() == dcCP210x && !AutoIDModels.Contains(model)) {
        MsgRouter().Notify(ev::enDeviceWriteIDDlgOpen);
        return;
    }
    // A SIC4310 reader with an NFC model gets its identity written without asking, as the next
    // step.
    if (socket.Drv() == dcSIC4310 && AutoIDModels.Contains(model)) {
        FSequence.Add(hsWriteID);
        FSequence.SetPosBy(hsWriteID);
        return;
    }
    FSequence.SetPosBy(hsNone);
}

void TvmMain::EndReadDvcPreference() {
    TDeviceSocket& socket = Socket();
    if (socket.HypoHyperAssigned()) {
        TDB& db = TDB::Instance();
        TOption& option = db.Option();
        // The options row is rewritten only when either limit differs; then the readings are read
        // next.
        if (socket.HypoStr().toInt() != option.Hypo || socket.HyperStr().toInt() != option.Hyper) {
            option.Hypo = socket.HypoStr().toInt();
            option.Hyper = socket.HyperStr().toInt();
            db.OptionUpdate();
        }
        FSequence.Add(hsReadMeasure);
        FSequence.SetPosBy(hsReadMeasure);
    } else if (socket.HypoStr() == u"70" && socket.HyperStr() == u"180") {
        FSequence.Add(hsDvcPreferenceWrite);
        FSequence.SetPosBy(hsDvcPreferenceWrite);
    }
}

void TvmMain::PublishDownload() {
    // FGlucoses holds the adapter over the raw packets, so it lives on after the broadcast.
    FGlucoses = std::make_shared<TGlucosePacketAdater>(Socket().Packets());
    MsgRouter().Notify(ev::enGlucoseFromDevice, FGlucoses);
    MsgRouter().Notify(ev::enGlucoseTimeLineDraw);
}

void TvmMain::UserAssigned(int userID) {
    MsgRouter().Notify(ev::enUserAssigned, userID);
    // FGlucoses is replaced by the stored readings of that user before the views are told to
    // redraw.
    FGlucoses = std::make_shared<TGlucoseDbAdater>(userID);
    MsgRouter().Notify(ev::enGlucoseFromUser, FGlucoses);
    MsgRouter().Notify(ev::enGlucoseTimeLineDraw);
}

void TvmMain::AnswerPreference(bool& hypoEnable, quint8& hypo, bool& hyperEnable, quint16& hyper) {
    const TOption& option = TDB::Instance().Option();
    hypoEnable = true;
    // Limits are cut to the field widths, so a Hypo of 300 becomes 300 & 0xFF = 44; both alarms
    // are always reported as enabled.
    hypo = quint8(option.Hypo & 0xFF);
    hyperEnable = true;
    hyper = quint16(option.Hyper & 0xFFFF);
    // A handler set on the view-model can still change every answer before the socket uses it.
    if (OnDevicePreferenceReq)
        OnDevicePreferenceReq(hypoEnable, hypo, hyperEnable, hyper);
}

void TvmMain::OpenPreferencesDlg() {
    MsgRouter().Notify(ev::enPreferencesDlgOpen);
}

void TvmMain::OpenAboutDlg() {
    MsgRouter().Notify(ev::id_open_about_dlg);
}

void TvmMain::OpenDateSyncDlg() {
    // Points the next transfer at the clock write before the dialog runs.
    FSequence.SetPosBy(hsWriteDate);
    MsgRouter().Excute(ev::enDeviceWriteDateDlgOpen);
}

// Failures of the desktop's browser hand-off are not the program's concern.
void TvmMain::OpenOrvHomepage() {
    QDesktopServices::openUrl(HomepageUrl());
}

void TvmMain::OpenOrvYoutube() {
    QDesktopServices::openUrl(YoutubeUrl());
}
