#include "view/session/vm.UserList.Form.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"

void TvmUserListForm::UserSelect(int AIdx) {
    MsgRouter().Notify(ev::enUserAssigned, GetID(AIdx));
}

void TvmUserListForm::OpenUserLogbook(int AIdx) {
    // the main view-model announces the patient with the readings it loads: once
    MsgRouter().Notify(ev::enUserSelect, GetID(AIdx));
}

void TvmUserListForm::UserSelectAndExport(int AIdx) {
    OpenUserLogbook(AIdx);
    MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
    MsgRouter().Notify(ev::enGlucoseReportDlgOpen);
}

bool TvmUserListForm::UserEdit(int AIdx) {
    const int id = GetID(AIdx);
    std::unique_ptr<TUser> user = TDB::Instance().User(id, false);
    if (!user)
        return false; // deleted meanwhile by another program
    const bool saved = MsgRouter().Excute(ev::enUserEditDlgOpen, user.get());
    if (saved) {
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
    TDB::Instance().UserDelete(GetID(AIdx));
    MsgRouter().Notify(ev::enUserDelted);
}

void TvmUserListForm::ExcelExportDlgOpen() {
    MsgRouter().Notify(ev::enExcelExportDlgOpen);
}
