#pragma once

#include "core/base/m.hcpSequence.h"
#include "core/base/mRepeator.h"
#include "core/session/vm.Common.h"
#include "data/mPostgres.Listen.h"
#include "device/mSocket.ISocket.h"

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <thread>

class IGlucoseAdater;
class TDeviceSocket;
struct TPacketSyncResult;
struct TStoreFailure;

// The main window's view-model and the driver of every conversation with a meter: before each
// transfer the facade asks which scenario to run, the step list answers, and at the end of a
// download the readings are stored for the meter's patient or offered for one.
class TvmMain : public Tvm {
public:
    TvmMain();
    ~TvmMain() override;

    static QUrl HomepageUrl();
    static QUrl YoutubeUrl();

    // A meter is attached by the USB cable.
    bool CP210xConnected() const { return FCP210xConnected; }
    // The video channel is not reachable from the Chinese (simplified) interface.
    bool YoutubeCanConnect() const;
    // Password protection is on.
    bool PasswordExists() const;
    // True exactly when the text is the stored password, letter case included. A password kept in
    // an older version's reversible form is converted to the one-way form and saved here. Raises
    // ECipherError when the stored password can be neither checked nor deciphered.
    bool Login(const QString& password);

    // While held (the login prompt is up), a meter that comes or goes is noted by the link but not
    // opened: nothing is downloaded, written to a meter or shown before the user is let in.
    void HoldDevices(bool hold) { FDevicesHeld = hold; }
    // A transfer with a meter (a download, a clock or identity write) is under way: cutting it
    // now would lose it.
    bool Busy() const { return FInTransfer; }
    // A cable download announced its count and has not ended yet.
    bool Downloading() const { return FDownloading; }
    // Whether a meter is attached now; opens its link and starts a fresh step list.
    void DeviceFind();

    void OpenPreferencesDlg();
    void OpenAboutDlg();
    void OpenDateSyncDlg();
    void OpenOrvHomepage();
    void OpenOrvYoutube();

    // A meter clock this far from now needs setting: 62 whole seconds or more either way.
    static bool ClockOff(const QDateTime& meter, const QDateTime& now);
    // The same for a clock the meter reports cut to the minute (an NFC meter): it stands
    // somewhere in that minute, and is taken to be in its middle. A clock set to the nearest
    // minute is then never seen as off, and one 92 seconds or more off always is.
    static bool ReportedClockOff(const QDateTime& reportedMinute, const QDateTime& now);
    // A cable download that goes this long without a reading has ended without its end frame (the
    // meter was switched off).
    static constexpr int DownloadSilenceMs = 5000;
    // Failed tries on a meter lying on the NFC reader before the user is told to lay it down again.
    static constexpr int FailedTriesBeforeNotice = 3;

    const TSimpleRepeator<THcpSequence>& Sequence() const { return FSequence; }
    std::shared_ptr<IGlucoseAdater> Glucoses() const { return FGlucoses; }
    // A patient's readings are being read on a worker (a long record): the window shows them when read.
    bool ReadingsLoading() const { return FLoading; }
    // From this many readings a patient's record is read on a worker thread.
    static constexpr int OffThreadFrom = 20'000;
    TProgressInfo Progress() const { return FProgress; }

    // On a clinic's server: from now on what other workstations store (downloads, patients added,
    // edited or deleted) is shown within a second, keeping the user's place. Nothing on a file.
    void WatchStore();
    // Shows what other workstations changed: the open patient's new readings and data (a deleted
    // open patient is closed), then "enStoreChangedElsewhere" for the patient list.
    void ChangedElsewhere(const Postgres::TStoreChanges& changes);
    // The views are being told of another workstation's change: they keep the page, the selected
    // reading and the scroll instead of starting over.
    static bool KeepingPlace() { return FKeepingPlace; }
    // The listener has the server's ear now (a lost connection is made again quietly).
    bool WatchingStore() const { return FListener && FListener->Listening(); }
    // Whether changes from elsewhere wait (a dialog holds what the user types); asked again shortly.
    std::function<bool()> OnHoldChanges;
    // The open patient was deleted by another workstation; its views are empty now.
    TProc OnOpenUserGone;

    TProc OnDeviceChange;
    TProc OnGlucoseLoaed;
    TProc OnPlaceUserList;
    // The meter on the NFC reader could not be read however often it was tried: it should be
    // lifted and laid down again. Raised once each time a meter is laid on (with
    // "enDeviceReadFailed").
    TProc OnDeviceReadFailed;
    TProcDevicePreferenceReq OnDevicePreferenceReq;
    // A download could not be stored ("enDeviceStoreFailed"): the readings are still on the meter.
    std::function<void(const TStoreFailure&)> OnStoreFailed;
    // A stored download holds readings whose dates cannot be right ("enDeviceClockSuspect").
    std::function<void(const TPacketSyncResult&)> OnClockSuspect;
    // The meter cable's port would not open for lack of permission ("enDevicePortDenied").
    std::function<void(const QString& reason)> OnPortDenied;
    // A setting could not be saved; the previous one is kept ("enOptionNotSaved").
    std::function<void(const QString& reason)> OnOptionNotSaved;

private:
    bool FDevicesHeld = false;
    bool FInTransfer = false;
    static void Raise(const TProc& proc) {
        if (proc)
            proc();
    }
    static TDeviceSocket& Socket();
    bool NFCTagPresent() const;
    QString StepName() const;

    void DeviceChange();
    void ResetSequence();
    void BeginTrans();
    void SendingID();
    TPacketScenario ScenarioOf(THcpSequence step) const;
    void EndTrans(TPacketScenario scenario, bool success);
    void EndReadDvcInfo();
    void EndReadMeasurements();
    // Files the download of a meter that has an identity: under its patient, or offered for one.
    void StoreDownload();
    void EndReadDvcPreference();
    // Back to the clock write the user asked for, when the meter's conversation went elsewhere.
    void KeepDateSync();
    // Whether the clock the meter reported is off.
    bool ClockCheck() const;
    // The meter left the NFC reader's field: what was done for it is forgotten.
    void TagGone();
    void TagFailed();
    // Moves on to the readings of the meter now identified.
    void ToReadMeasure();
    bool Nfc() const;
    void PublishDownload();
    // Opens the patient; added: a download was just stored for it, so the patient on screen reads
    // only the readings stored since.
    void UserAssigned(int userID, bool added = false);
    void AnswerPreference(bool& hypoEnable, quint8& hypo, bool& hyperEnable, quint16& hyper);

    // What the user must answer is published once the link's callback has returned: a modal
    // box must not run inside it.
    void NotifyLater(std::function<void()> notify);
    // A cable download ended without its end frame (cable pulled, port lost, meter silent):
    // nothing of it is stored, and "enDeviceDownloadCut" says so.
    void DownloadCut(const char* why);

    TSimpleRepeator<THcpSequence> FSequence;
    std::shared_ptr<IGlucoseAdater> FGlucoses;
    // Other workstations' changes: the listener, those waiting for a dialog to close, and the
    // patient last announced ("enUserAssigned"), whose details the views show.
    void TakeChanges(const Postgres::TStoreChanges& changes);
    std::unique_ptr<Postgres::TListener> FListener;
    Postgres::TStoreChanges FHeldChanges;
    QTimer FHeldRetry;
    int FAssigned = 0;
    static inline bool FKeepingPlace = false;
    void ShowUserReadings(std::shared_ptr<IGlucoseAdater> readings);
    // Reads the patient's record on the worker; the list is shown if no other open came since.
    void ReadOnWorker(int open, int userID);
    // The worker that reads a long record, and which open it belongs to: a later open wins.
    std::thread FReader;
    int FOpenCount = 0;
    bool FLoading = false;
    QObject FLater; // context of NotifyLater: what is pending dies with the view-model
    TProgressInfo FProgress;
    bool FCP210xConnected = false;
    // A cable download is under way, watched for silence between its readings.
    bool FDownloading = false;
    QTimer FDownloadSilence;
    // Over NFC: this cycle's identity read announced the meter (it was just laid on, or its
    // last try failed), rather than finding the same meter still lying there.
    bool FIdentityRead = false;
    // For the meter lying on the reader, reset when it leaves the field: its clock was written;
    // tries that failed in a row; the user was told.
    bool FDateWritten = false;
    int FFailedTries = 0;
    bool FFailureTold = false;
    // A step the tag cannot carry out was logged for this meter.
    bool FSkipLogged = false;
    // The date dialog is up and the meter's clock not yet written: the meter's next conversation
    // sets it, even when one was already under way when the user asked.
    bool FDateSyncAsked = false;
};
