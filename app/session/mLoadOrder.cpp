// The load order of the shared models and view-models: one line each.
#include "app/session/mLoadOrder.h"

#include "core/session/vm.Main.h"
#include "device/facade/m.DeviceSocket.h"
#include "glucose/m.Preference.h"
#include "report/session/vm.BgImgDlg.h"
#include "report/session/vm.ExcelExport.h"
#include "report/session/vm.FileWorkCompleteDlg.h"
#include "report/session/vm.Glucose.ExportDlg.h"
#include "report/session/vm.Glucose.ReportDlg.Chart.h"
#include "report/session/vm.Glucose.ReportDlg.h"
#include "view/session/vm.About.h"
#include "view/session/vm.BackupsDlg.h"
#include "view/session/vm.DeviceDownloadMgrDlg.h"
#include "view/session/vm.DeviceWriteDateDlg.h"
#include "view/session/vm.DeviceWriteInfoDlg.h"
#include "view/session/vm.Glucose.Analyser.h"
#include "view/session/vm.Glucose.Chart.h"
#include "view/session/vm.Glucose.Insight.h"
#include "view/session/vm.Glucose.Logbook.h"
#include "view/session/vm.Glucose.SingleView.h"
#include "view/session/vm.Glucose.TabView.h"
#include "view/session/vm.PreferencesDlg.h"
#include "view/session/vm.User.EditDlg.h"
#include "view/session/vm.User.Glucose.h"
#include "view/session/vm.User.Info.h"
#include "view/session/vm.User.h"
#include "view/session/vm.UserList.Form.h"
#include "view/session/vm.UserList.SelectDlg.h"

namespace {

// Both load orders call this, so a window run and a store-only run create the same two preference
// models, which BindPreferences finds by type through modelOf.
void AddPreferences(TGenericClassList& models) {
    models.Add(std::make_shared<TPreferencePDF>());
    models.Add(std::make_shared<TPreferenceChart>());
}

// The meter link; one that looks for no meter asks no source, so no bus is searched or watched.
std::shared_ptr<TDeviceSocket> MeterLink(TMeterSearch search) {
    // Only msOn, the default, uses the socket's own default sources; msOff hands it an empty
    // TDeviceSources.
    return search == TMeterSearch::msOn ? std::make_shared<TDeviceSocket>()
                                        : std::make_shared<TDeviceSocket>(TDeviceSources{});
}

} // namespace

// The first lambda fills the model list and the second the view-model list. The search value is
// captured by copy, so the returned load order keeps it for whenever the lambdas run; main passes
// no argument, so a window run searches for meters.
TLoadOrder ProgramLoadOrder(TMeterSearch search) {
    return {[search](TGenericClassList& models) {
                AddPreferences(models);
                models.Add(MeterLink(search));
            },
            [](TGenericClassList& vms) {
                // TvmMain comes first; the main window, its destructor and the password lock all
                // reach it, and StoreLoadOrder lists it alone.
                vms.Add(std::make_shared<TvmMain>());
                vms.Add(std::make_shared<TvmGlucose>());
                vms.Add(std::make_shared<TvmGlucoseLogbook>());
                vms.Add(std::make_shared<TvmGlucoseChart>());
                vms.Add(std::make_shared<TvmGlucoseAnalyser>());
                vms.Add(std::make_shared<TvmGlucoseInsight>());
                vms.Add(std::make_shared<TvmUser>());
                vms.Add(std::make_shared<TvmUserInfo>());
                vms.Add(std::make_shared<TvmUserGlucose>());
                vms.Add(std::make_shared<TvmAbout>());
                // main sets OnReopen on this view-model and on the backups one right after
                // loading, so vmOf must find both in this list.
                vms.Add(std::make_shared<TvmPreferencesDlg>());
                vms.Add(std::make_shared<TvmBackupsDlg>());
                vms.Add(std::make_shared<TvmUserEditDlg>());
                vms.Add(std::make_shared<TvmGlucoseSingleView>());
                vms.Add(std::make_shared<TvmGlucoseTabView>());
                vms.Add(std::make_shared<TvmUserListForm>());
                vms.Add(std::make_shared<TvmUserListSelectDlg>());
                // after the statistics view-model: the report's pies copy what it computed
                vms.Add(std::make_shared<TvmGlucoseReportDlgChart>());
                vms.Add(std::make_shared<TvmBgImgDlg>());
                vms.Add(std::make_shared<TvmGlucoseReportDlg>());
                vms.Add(std::make_shared<TvmGlucoseExportDlg>());
                vms.Add(std::make_shared<TvmExcelExport>());
                vms.Add(std::make_shared<TvmFileWorkCompleteDlg>());
                vms.Add(std::make_shared<TvmDeviceDownloadMgrDlg>());
                vms.Add(std::make_shared<TvmDeviceWriteInfoDlg>());
                vms.Add(std::make_shared<TvmDeviceWriteDateDlg>());
            }};
}

// Models come from the same helpers as ProgramLoadOrder, so the preferences bind to the options
// row the same way; only the meter search is fixed to msOff.
TLoadOrder StoreLoadOrder() {
    return {[](TGenericClassList& models) {
                AddPreferences(models);
                models.Add(MeterLink(TMeterSearch::msOff));
            },
            // the password lock is the main view-model's
            [](TGenericClassList& vms) {
                vms.Add(std::make_shared<TvmMain>());
            }};
}
