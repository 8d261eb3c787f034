// The load order of the shared models and view-models: one line each.
#include "core/mLoadOrder.h"

#include "core/vm.Main.h"
#include "device/m.DeviceSocket.h"
#include "glucose/m.Preference.h"
#include "report/vm.BgImgDlg.h"
#include "report/vm.ExcelExport.h"
#include "report/vm.FileWorkCompleteDlg.h"
#include "report/vm.Glucose.ExportDlg.h"
#include "report/vm.Glucose.ReportDlg.Chart.h"
#include "report/vm.Glucose.ReportDlg.h"
#include "view/vm.About.h"
#include "view/vm.DeviceDownloadMgrDlg.h"
#include "view/vm.DeviceWriteDateDlg.h"
#include "view/vm.DeviceWriteInfoDlg.h"
#include "view/vm.Glucose.Analyser.h"
#include "view/vm.Glucose.Chart.h"
#include "view/vm.Glucose.Insight.h"
#include "view/vm.Glucose.Logbook.h"
#include "view/vm.Glucose.SingleView.h"
#include "view/vm.Glucose.TabView.h"
#include "view/vm.PreferencesDlg.h"
#include "view/vm.User.EditDlg.h"
#include "view/vm.User.Glucose.h"
#include "view/vm.User.Info.h"
#include "view/vm.User.h"
#include "view/vm.UserList.Form.h"
#include "view/vm.UserList.SelectDlg.h"

// Returns the two builders that TProgram::Load runs after it has created the router and the
// registries: first the models, then the view-models.
TLoadOrder ProgramLoadOrder() {
    // Each make_shared constructs its object here, so the models exist before any view-model
    // constructor runs and can be looked up with modelOf.
    return {[](TGenericClassList& models) {
                models.Add(std::make_shared<TPreferencePDF>());
                // TvmHasOption reads and writes the chart settings through
                // modelOf<TPreferenceChart>, so those calls look up this registration.
                models.Add(std::make_shared<TPreferenceChart>());
                models.Add(std::make_shared<TDeviceSocket>());
            },
            [](TGenericClassList& vms) {
                // View-models are built in the order of these lines. A view-model that subscribes
                // to the router in its constructor, as TvmHasOption does for preference changes,
                // registers in this order, and Notify runs handlers in registration order.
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
                vms.Add(std::make_shared<TvmPreferencesDlg>());
                vms.Add(std::make_shared<TvmUserEditDlg>());
                vms.Add(std::make_shared<TvmGlucoseSingleView>());
                vms.Add(std::make_shared<TvmGlucoseTabView>());
                vms.Add(std::make_shared<TvmUserListForm>());
                vms.Add(std::make_shared<TvmUserListSelectDlg>());
                // after the statistics view-model: the report's pies copy what it computed
                vms.Add(std::make_shared<TvmGlucoseReportDlgChart>());
                // The report view-models follow the view-models they take data from; a constructor
                // that throws makes Load unload everything and rethrow.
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
