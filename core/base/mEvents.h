#pragma once

// The program's complete vocabulary of router events (notifications) and requests.
// A notification may have any number of handlers; a request has exactly one, returning a Boolean.
namespace ev {
inline constexpr char enDeviceChange[] = "enDeviceChange";                     // notification
inline constexpr char enDeviceDownloadMeasure[] = "enDeviceDownloadMeasure";   // notification
inline constexpr char enDeviceDataConvert[] = "enDeviceDataConvert";           // notification
inline constexpr char enDeviceWriteIDDlgOpen[] = "enDeviceWriteIDDlgOpen";     // notification
inline constexpr char enDeviceWriteID[] = "enDeviceWriteID";                   // notification
inline constexpr char enDeviceWriteDate[] = "enDeviceWriteDate";               // notification
inline constexpr char enDeviceWriteDateDlgOpen[] = "enDeviceWriteDateDlgOpen"; // request
inline constexpr char enDeviceWriteIDDlgClose[] = "enDeviceWriteIDDlgClose";   // notification
inline constexpr char enDeviceReadFailed[] = "enDeviceReadFailed";             // notification
// a cable download ended without its end frame: nothing of it was stored
inline constexpr char enDeviceDownloadCut[] = "enDeviceDownloadCut"; // notification
// a download that could not be stored; payload TStoreFailure
inline constexpr char enDeviceStoreFailed[] = "enDeviceStoreFailed"; // notification
// a stored download brought readings whose dates cannot be right; payload TPacketSyncResult
inline constexpr char enDeviceClockSuspect[] = "enDeviceClockSuspect"; // notification
// the meter cable's port may not be used by this account; payload the port's error text (QString)
inline constexpr char enDevicePortDenied[] = "enDevicePortDenied"; // notification
// a setting the database refused to save, so the old one stays; payload the reason (QString)
inline constexpr char enOptionNotSaved[] = "enOptionNotSaved";                           // notification
inline constexpr char enGlucoseFromDevice[] = "enGlucoseFromDevice";                     // notification
inline constexpr char enGlucoseFromUser[] = "enGlucoseFromUser";                         // notification
inline constexpr char enGlucoseTimeLineDraw[] = "enGlucoseTimeLineDraw";                 // notification
inline constexpr char enGlucoseChartIdxChange[] = "enGlucoseChartIdxChange";             // notification
inline constexpr char enGlucoseLogbookIdxChange[] = "enGlucoseLogbookIdxChange";         // notification
inline constexpr char enGlucoseChartPeriodChange[] = "enGlucoseChartPeriodChange";       // notification
inline constexpr char enGlucoseReportDlgBegin[] = "enGlucoseReportDlgBegin";             // notification
inline constexpr char enGlucoseReportDlgEnd[] = "enGlucoseReportDlgEnd";                 // notification
inline constexpr char enGlucoseReportDlgOpen[] = "enGlucoseReportDlgOpen";               // notification
inline constexpr char enGlucoseExportDlgOpen[] = "enGlucoseExportDlgOpen";               // request
inline constexpr char enFileWorkCompleteDlgOpen[] = "enFileWorkCompleteDlgOpen";         // notification
inline constexpr char enExcelExportDlgOpen[] = "enExcelExportDlgOpen";                   // notification
inline constexpr char enHeadFootSettingDlgOpen[] = "enHeadFootSettingDlgOpen";           // request
inline constexpr char enPreferencesDlgOpen[] = "enPreferencesDlgOpen";                   // notification
inline constexpr char enPreferencesTargetGlucoseDlg[] = "enPreferencesTargetGlucoseDlg"; // request
inline constexpr char enPreferencesTargetGlucoseChanged[] =
    "enPreferencesTargetGlucoseChanged";                                           // notification
inline constexpr char enPreferencesChanged[] = "enPreferencesChanged";             // notification
inline constexpr char enLanguageChanged[] = "enLanguageChanged";                   // notification
inline constexpr char enChartLayoutChanged[] = "enChartLayoutChanged";             // notification
inline constexpr char enUserSelect[] = "enUserSelect";                             // notification
inline constexpr char enUserAssigned[] = "enUserAssigned";                         // notification
inline constexpr char enUserUpdated[] = "enUserUpdated";                           // notification
inline constexpr char enUserDelted[] = "enUserDelted";                             // notification
inline constexpr char enUserListFormOpen[] = "enUserListFormOpen";                 // notification
inline constexpr char enUserListSelectDlgOpen[] = "enUserListSelectDlgOpen";       // request
inline constexpr char enUserEditDlgOpen[] = "enUserEditDlgOpen";                   // request
inline constexpr char enUserEditDlgSimpleOpen[] = "enUserEditDlgSimpleOpen";       // request
inline constexpr char enUserEditHypoHyperDlgOpen[] = "enUserEditHypoHyperDlgOpen"; // request
inline constexpr char id_open_about_dlg[] = "id_open_about_dlg";                   // notification
// a long record is being read off the window's thread (payload bool true), or no longer (false)
inline constexpr char enGlucoseLoading[] = "enGlucoseLoading"; // notification
// a long record could not be read; payload std::exception_ptr, the store's error
inline constexpr char enGlucoseReadFailed[] = "enGlucoseReadFailed"; // notification
// another workstation changed patients, meters or readings; payload Postgres::TStoreChanges
inline constexpr char enStoreChangedElsewhere[] = "enStoreChangedElsewhere"; // notification
} // namespace ev
