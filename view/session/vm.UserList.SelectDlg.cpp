/*
 * Answers the open request by clearing the choice, loading the list and running the modal dialog.
 * Only an OK with a chosen patient writes that id into the request's payload and returns true.
 */
#include "view/session/vm.UserList.SelectDlg.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"

TvmUserListSelectDlg::TvmUserListSelectDlg() {
    MsgRouter().OnRequest(ev::enUserListSelectDlgOpen, [this] { return Open(); });
}

TvmUserListSelectDlg::~TvmUserListSelectDlg() {
    if (TProgram::Loaded())
        MsgRouter().RemoveHandler(ev::enUserListSelectDlgOpen);
}

bool TvmUserListSelectDlg::Open() {
    // The choice is cleared first so that a pick left from an earlier opening is never returned
    // when this dialog closes without a new pick.
    FUserID = -1;
    LoadList();
    if (!OnShowModal || !OnShowModal() || FUserID < 0)
        return false;
    MsgRouter().SetValue(FUserID);
    return true;
}

void TvmUserListSelectDlg::UserSelect(int AIdx) {
    FUserID = GetID(AIdx);
}
