/*
 * Drives the patient reading page from router events. A patient assignment loads that patient and
 * its meters into an owned record. A meter download replaces the patient with the download
 * adapter. The loading, read-failure and layout events are handed on to the widget layer's
 * callbacks. Filing a download adds the adapter's meter to a patient and runs a patient dialog
 * through the router; only when that dialog is confirmed are the readings synced to the meter's
 * stored record. The destructor removes exactly the handlers the constructor registered.
 */
#include "view/session/vm.User.Glucose.h"

#include "core/base/mEvents.h"
#include "core/base/mFormat.h"
#include "core/base/mLog.h"
#include "core/base/mProgram.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "data/svc.DB.h"
#include "view/session/m.Glucose.ExportInfo.h"
#include "view/session/vm.Glucose.Analyser.h"

TvmUserGlucose::TvmUserGlucose() {
    // Each subscription is kept as its name with the router's handle, the pair the destructor
    // needs to remove that one handler again.
    auto on = [this](const char* name, std::function<void()> handler) {
        FHandlers.emplace_back(name, MsgRouter().On(name, std::move(handler)));
    };
    on(ev::enUserAssigned, [this] {
        Load(MsgRouter().Value<int>());
        Raise();
    });
    on(ev::enGlucoseFromDevice, [this] {
        // The page switches to the download and drops the shown patient first, so DownloadShown
        // turns true. A value that is not a packet adapter leaves FDownload null, and then the
        // page shows neither a patient nor a download.
        FUser = nullptr;
        FOwned.reset();
        FDownload = std::dynamic_pointer_cast<TGlucosePacketAdater>(MsgRouter().Value<IGlucoseAdaterPtr>());
        Raise();
    });
    on(ev::enPreferencesChanged, [this] { Raise(); });
    on(ev::enGlucoseLoading, [this] {
        FLoading = MsgRouter().Value<bool>();
        if (OnLoadingChange)
            OnLoadingChange();
    });
    on(ev::enGlucoseReadFailed, [this] {
        // Only failures derived from std::exception reach OnReadFailed; a null exception pointer
        // or a missing callback ends the handler here.
        const auto failure = MsgRouter().Value<std::exception_ptr>();
        if (!OnReadFailed || !failure)
            return;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            OnReadFailed(e);
        }
    });
    on(ev::enChartLayoutChanged, [this] {
        if (OnChartLayoutChanged)
            OnChartLayoutChanged(Layout());
    });
}

TvmUserGlucose::~TvmUserGlucose() {
    // Once TProgram::Loaded turns false the router is left alone and no handler is removed.
    if (!TProgram::Loaded())
        return;
    for (const auto& [name, proc] : FHandlers)
        MsgRouter().RemoveHandler(name, proc);
}

void TvmUserGlucose::Raise() {
    if (OnUserChange)
        OnUserChange();
}

void TvmUserGlucose::Load(int userID) {
    // FUser is cleared before FOwned is freed, so it never points at a released patient. An ID of
    // 0 or less, as CreateWith sends after a cancelled dialog, leaves no patient shown.
    FUser = nullptr;
    FOwned.reset();
    if (userID <= 0)
        return;
    try {
        TDB& db = TDB::Instance();
        FOwned = db.User(userID, false);
        // the facts line names the newest download of the patient's meters
        if (FOwned)
            FOwned->Devices = db.UserDevices(userID);
    } catch (const EDmsError& e) {
        // A read failure shows no patient at all rather than a patient without its meters.
        FOwned.reset();
        Log().Error(QStringLiteral("Patient %d not shown: %s"), FmtArgs(userID, e.Message()));
    }
    FUser = FOwned.get();
}

bool TvmUserGlucose::FileDownload(TUser& user, const char* dialog) {
    if (!FDownload)
        return false;
    user.Devices.push_back(FDownload->Meter(user.ID));
    // The meter is found again by this identity after the dialog, not by its position in the list.
    const QString identity = user.Devices.back().DeviceIDCode;
    // A cancelled dialog returns false with the meter entry still appended to the caller's
    // patient; nothing has been stored.
    if (!MsgRouter().Excute(dialog, &user))
        return false;
    // the dialog saved the patient with its meters: the download's meter now has its record
    auto meter = std::find_if(user.Devices.begin(), user.Devices.end(),
                              [&](const TDevice& d) { return d.DeviceIDCode == identity; });
    try {
        // A meter missing after the save and a refused sync both become EDmsError, so one handler
        // logs and publishes them.
        if (meter == user.Devices.end() ||
            !TDB::Instance().DevicePacketSync(*meter, TMeasurementRecords(FDownload->List())))
            throw EDmsError(QStringLiteral("The meter %1 was not saved for the patient.").arg(identity));
    } catch (const EDmsError& e) {
        // the patient and the meter are saved; the readings stay on the meter and come with its
        // next download
        Log().Error(QStringLiteral("Download not stored: %s"), FmtArgs(e.Message()));
        MsgRouter().Notify(ev::enDeviceStoreFailed, TStoreFailure::Of(e));
    }
    // True means only that the dialog was confirmed; the readings may still have failed to store.
    return true;
}

bool TvmUserGlucose::CreateWith(const char* dialog) {
    // The new patient starts with the options' target range and lives only in this call; the page
    // reaches the saved patient again through enUserSelect with its ID.
    TUser user;
    user.Hypo = Options().Hypo;
    user.Hyper = Options().Hyper;
    const bool filed = FileDownload(user, dialog);
    // a filed download is shown as the patient's stored readings, with the patient's own range
    if (filed)
        MsgRouter().Notify(ev::enUserSelect, user.ID);
    else
        MsgRouter().Notify(ev::enUserAssigned, 0);
    return filed;
}

bool TvmUserGlucose::CreateNewUser() {
    return CreateWith(ev::enUserEditDlgOpen);
}

bool TvmUserGlucose::LoadNewUserSimpleDlg() {
    return CreateWith(ev::enUserEditDlgSimpleOpen);
}

bool TvmUserGlucose::AddToExistsUser() {
    // The selection dialog leaves the chosen patient's ID as the router's value, which is read
    // next.
    if (!FDownload || !MsgRouter().Excute(ev::enUserListSelectDlgOpen))
        return false;
    const int userID = MsgRouter().Value<int>();
    std::unique_ptr<TUser> user;
    try {
        user = TDB::Instance().User(userID, false);
        if (user)
            user->Devices = TDB::Instance().UserDevices(userID);
    } catch (const EDmsError& e) {
        Log().Error(QStringLiteral("Patient %d not loaded: %s"), FmtArgs(userID, e.Message()));
        // A patient that cannot be read is published as a store failure, and nothing is filed.
        MsgRouter().Notify(ev::enDeviceStoreFailed, TStoreFailure::Of(e));
        return false;
    }
    // An ID without a stored patient also ends with false.
    if (!user || !FileDownload(*user, ev::enUserEditDlgOpen))
        return false;
    MsgRouter().Notify(ev::enUserSelect, user->ID);
    return true;
}

bool TvmUserGlucose::EditUser() {
    if (!FUser || !MsgRouter().Excute(ev::enUserEditDlgOpen, FUser))
        return false;
    // The dialog edited the loaded patient in place. FUser->ID is read as the argument before the
    // reload that enUserAssigned triggers frees that record.
    MsgRouter().Notify(ev::enUserAssigned, FUser->ID);
    return true;
}

void TvmUserGlucose::LoadReportDlgForm() {
    MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
    MsgRouter().Notify(ev::enGlucoseReportDlgOpen);
}

bool TvmUserGlucose::LoadExportDlgForm(int outputFmt) {
    TGlucoseExportInfo info;
    // Any format other than 1 selects the spreadsheet, so 0 and out-of-range values both give
    // ofExcel.
    info.OutputFmt = outputFmt == 1 ? ofCsv : ofExcel;
    // read before the report bracket switches the statistics to the chart's period
    info.PeriodType = qint32(vmOf<TvmGlucoseAnalyser>().PeriodType());
    MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
    const bool done = MsgRouter().Excute(ev::enGlucoseExportDlgOpen, info);
    // The end of the bracket is sent whether the dialog was confirmed or cancelled.
    MsgRouter().Notify(ev::enGlucoseReportDlgEnd);
    return done;
}

void TvmUserGlucose::LoadUserListForm() {
    MsgRouter().Notify(ev::enUserListFormOpen);
}
