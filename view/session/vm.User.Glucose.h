#pragma once

#include "view/session/vm.User.h"

#include <exception>
#include <functional>
#include <memory>

class TGlucosePacketAdater;

// The patient reading page: either a patient's stored readings or a download that no patient
// owns yet, which the user files under a new or an existing patient. The page never stores
// readings by itself; a download reaches the database only when a patient dialog is confirmed.
class TvmUserGlucose : public TvmUser {
public:
    TvmUserGlucose();
    ~TvmUserGlucose() override;

    // The chart layout moved between the single and the tab host.
    std::function<void(TChartLayout)> OnChartLayoutChanged;
    TChartLayout Layout() const { return ChartLayout(); }

    // A download is shown that is not filed under a patient.
    bool DownloadShown() const { return !FUser && FDownload != nullptr; }

    // The patient's long record is being read off the window's thread; the page is shown
    // meanwhile, without readings.
    bool ReadingsLoading() const { return FLoading; }
    TProc OnLoadingChange;
    // The record could not be read: nothing of it is shown, and the store's error says why.
    std::function<void(const std::exception& error)> OnReadFailed;

    // A new patient with the options' target range, filed with the full or the short patient
    // dialog. True when the dialog was confirmed (the patient and its meter are saved, and the
    // readings stored unless the store failed, which is published as "enDeviceStoreFailed").
    bool CreateNewUser();
    bool LoadNewUserSimpleDlg();
    // Files the download under the patient chosen in the selection dialog, confirmed in the full
    // patient dialog. False when either was cancelled: nothing is stored.
    bool AddToExistsUser();
    bool EditUser();
    void LoadReportDlgForm();
    // The export dialog for the output format (0 spreadsheet, 1 CSV); its result.
    bool LoadExportDlgForm(int outputFmt);
    void LoadUserListForm();

private:
    bool CreateWith(const char* dialog);
    // Adds the download's meter to the patient, opens the patient dialog and, when it is
    // confirmed, stores the readings the meter's record does not hold yet.
    bool FileDownload(TUser& user, const char* dialog);
    void Load(int userID);
    void Raise();

    bool FLoading = false;
    std::unique_ptr<TUser> FOwned;
    std::shared_ptr<TGlucosePacketAdater> FDownload;
    std::vector<std::pair<std::string, TNotifyProc>> FHandlers;
};
