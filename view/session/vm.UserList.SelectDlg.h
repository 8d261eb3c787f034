#pragma once

#include "view/session/vm.UserList.h"

#include <functional>

// Picks the existing patient to whom a download's readings are added ("Add to existing user").
// Answers the request "enUserListSelectDlgOpen": after OK the payload holds the chosen patient's id.
class TvmUserListSelectDlg : public TvmUserList {
public:
    TvmUserListSelectDlg();
    ~TvmUserListSelectDlg() override;

    // Shows the selection dialog modally; whether it closed with OK. Set by the widgets layer.
    std::function<bool()> OnShowModal;

    // The chosen patient's id; -1 while none.
    int UserID() const { return FUserID; }
    // Chooses the patient at this position of the list.
    void UserSelect(int AIdx);

private:
    bool Open();

    int FUserID = -1;
};
