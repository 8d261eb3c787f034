/*
 * Carries out the patient list's actions by publishing router events and by loading, editing or
 * deleting patients through the database service. A report asked for while the main view-model is
 * still reading a long record is deferred. The patient's ID waits in FReportOf, and the timeline
 * draw opens the report only when that same patient's readings are shown. A read failure or
 * another selection clears the request.
 */
#include "view/session/vm.UserList.Form.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "core/session/vm.Main.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"

#include <QTimer>

TvmUserListForm::TvmUserListForm() {
    const auto on = [this](const char* name, std::function<void()> handler) {
        FHandlers.emplace_back(name, MsgRouter().On(name, std::move(handler)));
    };
    // a report asked for over a long record opens once the record is shown, not over no readings;
    // after the other views have taken the readings in
    on(ev::enGlucoseTimeLineDraw, [this] {
        const TvmMain& main = vmOf<TvmMain>();
        if (FReportOf == 0 || main.ReadingsLoading())
            return;
        // The request is taken only once, even when the shown readings belong to another patient,
        // so a stale ID never opens a later report.
        const int id = std::exchange(FReportOf, 0);
        const auto* shown = dynamic_cast<const TGlucoseDbAdater*>(main.Glucoses().get());
        if (shown && shown->UserID() == id)
            QTimer::singleShot(0, &FLater, [] { OpenReport(); });
    });
    on(ev::enGlucoseReadFailed, [this] { FReportOf = 0; });
    on(ev::enUserSelect, [this] { FReportOf = 0; });
}

TvmUserListForm::~TvmUserListForm() {
    if (!TProgram::Loaded())
        return;
    for (const auto& [name, proc] : FHandlers)
        MsgRouter().RemoveHandler(name, proc);
}

void TvmUserListForm::OpenReport() {
    MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
    MsgRouter().Notify(ev::enGlucoseReportDlgOpen);
}

void TvmUserListForm::UserSelect(int AIdx) {
    MsgRouter().Notify(ev::enUserAssigned, GetID(AIdx));
}

void TvmUserListForm::OpenUserLogbook(int AIdx) {
    // the main view-model announces the patient with the readings it loads: once
    MsgRouter().Notify(ev::enUserSelect, GetID(AIdx));
}

void TvmUserListForm::UserSelectAndExport(int AIdx) {
    OpenUserLogbook(AIdx);
    // ReadingsLoading is checked only after the selection is published, so it reflects the load
    // that selection started.
    if (vmOf<TvmMain>().ReadingsLoading())
        FReportOf = GetID(AIdx);
    else
        OpenReport();
}

bool TvmUserListForm::UserEdit(int AIdx) {
    const int id = GetID(AIdx);
    std::unique_ptr<TUser> user = TDB::Instance().User(id, false);
    if (!user)
        return false; // deleted meanwhile by another program
    const bool saved = MsgRouter().Excute(ev::enUserEditDlgOpen, user.get());
    if (saved) {
        // The list reloads before enUserUpdated is published; a cancelled dialog changes neither.
        LoadList();
        MsgRouter().Notify(ev::enUserUpdated, id);
    }
    return saved;
}

QString TvmUserListForm::DeleteQuestion(int AIdx) const {
    return tr("Delete the patient %1 with %2 and %3?")
               .arg(GetName(AIdx), tr("%n meter(s)", nullptr, Item(AIdx).DeviceCnt),
                    tr("%n reading(s)", nullptr, GetGlucoseCnt(AIdx))) +
           QStringLiteral("\n\n") +
           tr("A backup of the database is made first and kept in the folder \"backups\" beside it; "
              "Preferences > Backups restores it.");
}

void TvmUserListForm::UserDelete(int AIdx) {
    // If UserDelete throws, enUserDelted is not sent; the event carries no ID.
    TDB::Instance().UserDelete(GetID(AIdx));
    MsgRouter().Notify(ev::enUserDelted);
}

void TvmUserListForm::ExcelExportDlgOpen() {
    MsgRouter().Notify(ev::enExcelExportDlgOpen);
}
