#include "core/session/vm.Main.h"

#include "core/base/mClock.h"
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/m.DB.Common.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "data/svc.DB.h"
#include "device/facade/m.DeviceSocket.h"
#include "device/mDevice.Common.h"
#include "glucose/mLanguage.h"

#include <QDesktopServices>
#include <QSerialPort>
#include <QTimer>

namespace {
// Meters with hypo/hyper alarms that follow the options row.
constexpr TDeviceModels PreferenceModels = AlarmModels;
// Meters that get a generated identity without asking when read through the NFC chip.
constexpr TDeviceModels AutoIDModels = NfcModels;
// A clock this far off gets set.
constexpr qint64 ClockToleranceSeconds = 62;
// An NFC meter reports its clock cut to the minute.
constexpr qint64 ReportedMinuteMiddle = 30;
} // namespace

TvmMain::TvmMain() {
    HookLanguage();
    FSequence.Init({hsNone, hsReadDvcInfo, hsReadMeasure, hsDvcPreferenceRead, hsDvcPreferenceWrite,
                    hsWriteID, hsWriteIDKestrel, hsWriteDate});

    TDeviceSocket& socket = Socket();
    socket.OnDeviceChange = [this] {
        Log().Msg("OnSocketDeviceChange");
        if (FDevicesHeld) {
            Log().Msg("A meter came or went during the login; it is looked at after the login");
            return;
        }
        DeviceChange();
    };
    socket.OnBeginTrans = [this] {
        FInTransfer = true;
        BeginTrans();
        Log().Msg(QStringLiteral("OnBeginTrans, Sequence: %s"), FmtArgs(StepName()));
    };
    socket.OnSendingID = [this] {
        SendingID();
    };
    socket.OnScenarioReq = [this](TPacketScenario& scenario) {
        scenario = ScenarioOf(FSequence.Current());
        Log().Msg(QStringLiteral("OnScenarioReq.Current.%s"), FmtArgs(StepName()));
    };
    socket.OnEndTrans = [this](TPacketScenario scenario, bool success, const TBytes&) {
        Log().Msg(success, QStringLiteral("OnEndTrans.%s, FSequence: %s"),
                  FmtArgs(NameOf(scenario), StepName()));
        FInTransfer = false;
        // the end frame came: whatever the records hold, the download was whole
        FDownloading = false;
        FDownloadSilence.stop();
        EndTrans(scenario, success);
    };
    socket.OnMeasureProgress = [this](bool total, qint64 value) {
        FProgress = {total, value};
        if (total && Socket().Drv() == dcCP210x)
            FDownloading = true;
        if (FDownloading)
            FDownloadSilence.start();
        MsgRouter().Notify(ev::enDeviceDownloadMeasure, FProgress);
    };
    socket.OnConvertProgress = [this](TDeviceSocket*, bool total, qint64 value) {
        FProgress = {total, value};
        MsgRouter().Notify(ev::enDeviceDataConvert, FProgress);
    };
    socket.OnError = [this](int code, const QString& text) {
        Log().Msg(QStringLiteral("OnSocketError[%d]: %s"), FmtArgs(code, text));
        DownloadCut("the link failed");
        // the user can mend this one; after the facade's call has returned
        if (code == QSerialPort::PermissionError)
            NotifyLater([text] { MsgRouter().Notify(ev::enDevicePortDenied, text); });
    };
    socket.OnLog = [](TDeviceSocket*, const QString& text) {
        Log().Msg(QStringLiteral("OnSocketLog: %s"), FmtArgs(text));
    };
    socket.OnDeviceIDReq = [](QString& id, QString& idCode) {
        return TDeviceIDGenerator::Get(digkGUID, Socket().Model(), idCode, id);
    };
    socket.OnDateTimeReq = [](QDateTime& dateTime) {
        dateTime = TClock::Now();
    };
    socket.OnDevicePreferenceReq = [this](bool& hypoEnable, quint8& hypo, bool& hyperEnable, quint16& hyper) {
        AnswerPreference(hypoEnable, hypo, hyperEnable, hyper);
    };
    FDownloadSilence.setSingleShot(true);
    FDownloadSilence.setInterval(DownloadSilenceMs);
    QObject::connect(&FDownloadSilence, &QTimer::timeout, &FLater,
                     [this] { DownloadCut("the meter went silent"); });
    socket.FindDevices();

    auto& router = MsgRouter();
    router.On(std::vector<std::string>{ev::enGlucoseFromDevice, ev::enGlucoseFromUser},
              MakeNotifyProc([this] {
                  // another workstation's download leaves the user on the page they are on
                  if (!FKeepingPlace)
                      Raise(OnGlucoseLoaed);
              }));
    router.On(ev::enUserAssigned, [this] { FAssigned = MsgRouter().Value<int>(); });
    router.On(ev::enUserSelect, [this] { UserAssigned(MsgRouter().Value<int>()); });
    router.On(ev::enUserListFormOpen, [this] { Raise(OnPlaceUserList); });
    router.On(ev::enDeviceWriteIDDlgClose, [this] { ResetSequence(); });
    router.On(ev::enDeviceStoreFailed, [this] {
        if (OnStoreFailed)
            OnStoreFailed(MsgRouter().Value<TStoreFailure>());
    });
    router.On(ev::enDevicePortDenied, [this] {
        if (OnPortDenied)
            OnPortDenied(MsgRouter().Value<QString>());
    });
    router.On(ev::enOptionNotSaved, [this] {
        if (OnOptionNotSaved)
            OnOptionNotSaved(MsgRouter().Value<QString>());
    });
    router.On(ev::enDeviceClockSuspect, [this] {
        if (OnClockSuspect)
            OnClockSuspect(MsgRouter().Value<TPacketSyncResult>());
    });
}

TvmMain::~TvmMain() {
    if (FReader.joinable())
        FReader.join();
    if (!ModelList().Contains<TDeviceSocket>())
        return;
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

bool TvmMain::Login(const QString& password) {
    TDB& db = TDB::Instance();
    bool converted = false;
    if (!db.Option().PasswordMatches(password, &converted))
        return false;
    if (converted) {
        try {
            db.OptionUpdate();
            Log().Msg("The stored password was converted to its one-way form");
        } catch (const EDmsError& e) {
            // the old form stays in the file until a later login saves the new one
            Log().Error(QStringLiteral("The converted password was not saved: %s"), FmtArgs(e.Message()));
        }
    }
    return true;
}

bool TvmMain::Nfc() const {
    return Socket().Drv() == dcFelica || Socket().Drv() == dcSIC4310;
}

bool TvmMain::NFCTagPresent() const {
    return NFCTagFromText(Socket().Info().Value(QStringLiteral("NFCTag"))) != ntNone;
}

QString TvmMain::StepName() const {
    return FSequence.PosByIdx() < FSequence.Count() ? HcpSequenceName(FSequence.Current())
                                                    : QStringLiteral("-");
}

void TvmMain::DeviceFind() {
    DeviceChange();
}

void TvmMain::DeviceChange() {
    const TDvcChipset drv = Socket().Drv();
    if (drv != dcCP210x)
        DownloadCut("the cable was pulled");
    if (drv == dcNone)
        FInTransfer = false;
    FCP210xConnected = drv == dcCP210x;
    Raise(OnDeviceChange);
    MsgRouter().Notify(ev::enDeviceChange, FCP210xConnected);
    if (drv == dcCP210x || drv == dcFelica || drv == dcSIC4310) {
        Socket().Init(false);
        // a reader that cannot be opened leaves the cable to the meter
        if (Socket().Drv() != drv && (Socket().Drv() == dcCP210x) != FCP210xConnected) {
            FCP210xConnected = Socket().Drv() == dcCP210x;
            Raise(OnDeviceChange);
            MsgRouter().Notify(ev::enDeviceChange, FCP210xConnected);
        }
        ResetSequence();
    }
}

void TvmMain::ResetSequence() {
    switch (Socket().Drv()) {
    case dcCP210x:
        FSequence.Init({hsNone, hsReadMeasure, hsWriteID, hsWriteDate});
        break;
    case dcFelica:
    case dcSIC4310:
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
        if (!FSequence.Eof())
            FSequence.Next();
        break;
    case dcFelica:
    case dcSIC4310:
        FSequence.Init({hsNone, hsReadDvcInfo});
        FIdentityRead = false;
        if (NFCTagPresent())
            FSequence.SetPosBy(hsReadDvcInfo);
        else
            TagGone();
        break;
    default:
        break;
    }
}

void TvmMain::TagGone() {
    FDateWritten = false;
    FFailedTries = 0;
    FFailureTold = false;
    FSkipLogged = false;
}

void TvmMain::SendingID() {
    FIdentityRead = true;
    FSequence.Add(hsReadMeasure);
    if (NFCTagPresent())
        FSequence.SetPosBy(hsReadMeasure);
}

void TvmMain::ToReadMeasure() {
    FSequence.Add(hsReadMeasure);
    FSequence.SetPosBy(hsReadMeasure);
}

// Told once: the meter may keep failing for as long as it lies there, and each try rests first.
void TvmMain::TagFailed() {
    if (++FFailedTries < FailedTriesBeforeNotice || FFailureTold)
        return;
    FFailureTold = true;
    Log().Error(QStringLiteral("The meter on the NFC reader failed %d tries in a row"),
                FmtArgs(FFailedTries));
    Raise(OnDeviceReadFailed);
    MsgRouter().Notify(ev::enDeviceReadFailed);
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
        FSequence.SetPosByIdx(0);
        if (Nfc())
            TagFailed();
        KeepDateSync();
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
        FFailedTries = 0;
        EndReadMeasurements();
        break;
    case psReadDvcPreference:
        EndReadDvcPreference();
        break;
    case psWriteID:
        if (drv == dcCP210x || drv == dcSIC4310) {
            MsgRouter().Notify(ev::enDeviceWriteID);
            PublishDownload();
        }
        // over NFC the clock was set before the readings, if it needed setting
        FSequence.SetPosBy(FSequence.Exists(hsWriteDate) && !Nfc() ? hsWriteDate : hsNone);
        break;
    case psWriteDate:
        FDateSyncAsked = false;
        MsgRouter().Notify(ev::enDeviceWriteDate);
        // over NFC the readings of this tap follow (after the alarm limits, when they are due)
        if (Nfc()) {
            FDateWritten = true;
            if (!FSequence.Eof()) {
                FSequence.Next();
                break;
            }
        }
        FSequence.SetPosBy(hsNone);
        break;
    case psWriteDvcPreference:
        ToReadMeasure();
        break;
    }
    KeepDateSync();
}

void TvmMain::KeepDateSync() {
    if (FDateSyncAsked && FSequence.Current() == hsNone && FSequence.Exists(hsWriteDate))
        FSequence.SetPosBy(hsWriteDate);
}

bool TvmMain::ClockOff(const QDateTime& meter, const QDateTime& now) {
    return qAbs(meter.secsTo(now)) >= ClockToleranceSeconds;
}

bool TvmMain::ReportedClockOff(const QDateTime& reportedMinute, const QDateTime& now) {
    return ClockOff(reportedMinute.addSecs(ReportedMinuteMiddle), now);
}

bool TvmMain::ClockCheck() const {
    // a date that does not read counts as now
    const std::optional<QDateTime> meter = StoredTime::Parse(Socket().Info().Value(QStringLiteral("Date")));
    return meter && ReportedClockOff(*meter, TClock::Now());
}

// Over NFC, once the meter is identified: its clock, then its alarm limits, then its readings,
// all in this tap. A meter still lying on the reader since it was read is left alone: what it
// reported then is not read again.
void TvmMain::EndReadDvcInfo() {
    TDeviceSocket& socket = Socket();
    if (!FIdentityRead) {
        FSequence.SetPosBy(hsNone);
        return;
    }
    // the user asked for the clock (Time Sync): set it whether it is off or not
    const bool dateWrite = FDateSyncAsked || (!FDateWritten && ClockCheck());
    bool preferenceRead = false;
    if (socket.Info().Value(QStringLiteral("Cnt")).toLongLong() != 0) {
        const TOption& option = TDB::Instance().Option();
        preferenceRead = PreferenceModels.Contains(socket.Model()) &&
                         socket.HypoStr().toInt() != option.Hypo && socket.HyperStr().toInt() != option.Hyper;
        if (preferenceRead && !socket.CanRun(psReadDvcPreference)) {
            preferenceRead = false;
            if (!FSkipLogged)
                Log().Msg(
                    QStringLiteral("Alarm limits of the %s meter cannot be read through this tag: skipped"),
                    FmtArgs(NameOf(socket.Model())));
            FSkipLogged = true;
        }
    }
    FSequence.Init({hsNone, hsReadDvcInfo});
    if (dateWrite)
        FSequence.Add(hsWriteDate);
    if (preferenceRead)
        FSequence.Add(hsDvcPreferenceRead);
    FSequence.Add(hsReadMeasure);
    FSequence.SetPosBy(dateWrite ? hsWriteDate : (preferenceRead ? hsDvcPreferenceRead : hsReadMeasure));
}

void TvmMain::StoreDownload() {
    TDeviceSocket& socket = Socket();
    TDB& db = TDB::Instance();
    int userID = 0;
    bool owned = false;
    TPacketSyncResult result;
    try {
        std::unique_ptr<TDevice> meter;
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
        NotifyLater(
            [failure = TStoreFailure::Of(e)] { MsgRouter().Notify(ev::enDeviceStoreFailed, failure); });
        return;
    }
    try {
        if (owned)
            UserAssigned(userID, true);
        else
            PublishDownload(); // a meter no patient owns: the user files its readings
    } catch (const EDmsError& e) {
        Log().Error(QStringLiteral("Readings not shown: %s"), FmtArgs(e.Message()));
    }
    if (result.ClockSuspect > 0)
        NotifyLater([result] { MsgRouter().Notify(ev::enDeviceClockSuspect, result); });
}

void TvmMain::NotifyLater(std::function<void()> notify) {
    QTimer::singleShot(0, &FLater, std::move(notify));
}

void TvmMain::DownloadCut(const char* why) {
    if (!FDownloading)
        return;
    FDownloading = false;
    FDownloadSilence.stop();
    // the transfer is over with nothing of it kept: a second start may take over again
    FInTransfer = false;
    Log().Error(QStringLiteral("Download cut before its end (%s): nothing of it is stored"), FmtArgs(why));
    NotifyLater([] { MsgRouter().Notify(ev::enDeviceDownloadCut); });
}

void TvmMain::EndReadMeasurements() {
    TDeviceSocket& socket = Socket();
    if (socket.IDAssigned()) {
        StoreDownload();
        FSequence.SetPosBy(hsNone);
        return;
    }
    const TDeviceModel model = socket.Model();
    if (socket.Drv() == dcCP210x && !AutoIDModels.Contains(model)) {
        MsgRouter().Notify(ev::enDeviceWriteIDDlgOpen);
        return;
    }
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
        if (socket.HypoStr().toInt() != option.Hypo || socket.HyperStr().toInt() != option.Hyper) {
            option.Hypo = socket.HypoStr().toInt();
            option.Hyper = socket.HyperStr().toInt();
            db.OptionUpdate();
        }
        ToReadMeasure();
    } else if (socket.HypoStr() == u"70" && socket.HyperStr() == u"180") {
        FSequence.Add(hsDvcPreferenceWrite);
        FSequence.SetPosBy(hsDvcPreferenceWrite);
    } else {
        // asking again would get the same answer: the readings come all the same
        Log().Msg(QStringLiteral(
                      "Alarm limits %s/%s of the meter are neither set nor the defaults: left as they are"),
                  FmtArgs(socket.HypoStr(), socket.HyperStr()));
        ToReadMeasure();
    }
}

void TvmMain::PublishDownload() {
    FGlucoses = std::make_shared<TGlucosePacketAdater>(Socket().Packets(), Socket().Info());
    MsgRouter().Notify(ev::enGlucoseFromDevice, FGlucoses);
    MsgRouter().Notify(ev::enGlucoseTimeLineDraw);
}

void TvmMain::UserAssigned(int userID, bool added) {
    const int open = ++FOpenCount;
    if (FReader.joinable())
        FReader.join(); // an earlier long record still being read: its list is not shown
    if (FLoading) {
        FLoading = false;
        MsgRouter().Notify(ev::enGlucoseLoading, false);
    }
    // a download stored for the patient on screen: only its readings are read and appended
    const auto* shown = dynamic_cast<const TGlucoseDbAdater*>(FGlucoses.get());
    if (added && shown && shown->UserID() == userID) {
        MsgRouter().Notify(ev::enUserAssigned, userID);
        ShowUserReadings(std::make_shared<TGlucoseDbAdater>(*shown, userID));
        return;
    }
    TDB& db = TDB::Instance();
    const bool longRecord = db.UserReadingCount(userID, OffThreadFrom) >= OffThreadFrom;
    // a long record is read on a worker with a connection of its own, from before the views take the
    // patient in; the window answers meanwhile, showing the patient's page at once with no readings
    // and a busy strip, and shows the readings once read. No view keeps another patient's readings
    // under this one's name meanwhile.
    if (longRecord)
        ReadOnWorker(open, userID);
    try {
        MsgRouter().Notify(ev::enUserAssigned, userID);
    } catch (...) {
        if (longRecord)
            ++FOpenCount; // the worker's list is not shown
        throw;
    }
    if (!longRecord) {
        ShowUserReadings(std::make_shared<TGlucoseDbAdater>(userID));
        return;
    }
    FLoading = true;
    MsgRouter().Notify(ev::enGlucoseLoading, true);
    ShowUserReadings(std::make_shared<TGlucoseDbAdater>(TUserReadings(), userID));
}

void TvmMain::ReadOnWorker(int open, int userID) {
    const TDB& db = TDB::Instance();
    FReader = std::thread([this, open, userID, file = db.FileName(), timeout = db.BusyTimeoutMs()] {
        std::shared_ptr<TGlucoseDbAdater> readings;
        std::exception_ptr failure;
        QString why;
        try {
            readings =
                std::make_shared<TGlucoseDbAdater>(TDB::ReadUserReadings(file, timeout, userID), userID);
        } catch (const std::exception& e) {
            failure = std::current_exception();
            why = QString::fromUtf8(e.what());
        }
        QMetaObject::invokeMethod(
            &FLater,
            [this, open, userID, readings, failure, why] {
                if (open != FOpenCount)
                    return; // another patient was opened meanwhile
                if (FReader.joinable())
                    FReader.join();
                FLoading = false;
                MsgRouter().Notify(ev::enGlucoseLoading, false);
                if (!readings) {
                    // nothing of the record is shown: the page says why, as any store failure
                    Log().Error(QStringLiteral("Readings of patient %d not shown: %s"), FmtArgs(userID, why));
                    MsgRouter().Notify(ev::enGlucoseReadFailed, failure);
                    return;
                }
                ShowUserReadings(readings);
            },
            Qt::QueuedConnection);
    });
}

void TvmMain::ShowUserReadings(std::shared_ptr<IGlucoseAdater> readings) {
    FGlucoses = std::move(readings);
    MsgRouter().Notify(ev::enGlucoseFromUser, FGlucoses);
    MsgRouter().Notify(ev::enGlucoseTimeLineDraw);
}

void TvmMain::AnswerPreference(bool& hypoEnable, quint8& hypo, bool& hyperEnable, quint16& hyper) {
    const TOption& option = TDB::Instance().Option();
    hypoEnable = true;
    hypo = quint8(option.Hypo & 0xFF);
    hyperEnable = true;
    hyper = quint16(option.Hyper & 0xFFFF);
    if (OnDevicePreferenceReq)
        OnDevicePreferenceReq(hypoEnable, hypo, hyperEnable, hyper);
}

void TvmMain::OpenPreferencesDlg() {
    MsgRouter().Notify(ev::enPreferencesDlgOpen);
}

void TvmMain::OpenAboutDlg() {
    MsgRouter().Notify(ev::id_open_about_dlg);
}

// The dialog waits, modally, for the meter's next conversation; over the NFC reader that is the
// next time the meter is laid on it.
void TvmMain::OpenDateSyncDlg() {
    FSequence.SetPosBy(hsWriteDate);
    FDateSyncAsked = true;
    try {
        MsgRouter().Excute(ev::enDeviceWriteDateDlgOpen);
    } catch (...) {
        FDateSyncAsked = false;
        throw;
    }
    FDateSyncAsked = false;
}

// Failures of the desktop's browser hand-off are not the program's concern.
void TvmMain::OpenOrvHomepage() {
    QDesktopServices::openUrl(HomepageUrl());
}

void TvmMain::OpenOrvYoutube() {
    QDesktopServices::openUrl(YoutubeUrl());
}
