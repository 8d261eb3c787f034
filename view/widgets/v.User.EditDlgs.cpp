/*
 * Maps the view-model's dialog kind to the short or the full patient dialog and opens it modally;
 * Bind hands Open to the view-model.
 */
#include "view/widgets/v.User.EditDlgs.h"

#include "core/base/mProgram.h"
#include "view/widgets/v.User.EditDlg.h"
#include "view/widgets/v.User.SimpleEditDlg.h"

bool UserEditDlgs::Open(TUserEditDlgKind kind) {
    switch (kind) {
    case uedSimple:
        return TvUserEditDlgBase::OpenModal<TvSimpleUserEditDlg>();
    case uedFullHypoHyper:
        return TvUserEditDlgBase::OpenModal<TvUserEdigDlg>(true);
    // uedFull, like any value not listed, opens the full dialog without focusing the lower bound.
    case uedFull:
        break;
    }
    return TvUserEditDlgBase::OpenModal<TvUserEdigDlg>(false);
}

void UserEditDlgs::Bind() {
    vmOf<TvmUserEditDlg>().OnDlgOpen = &UserEditDlgs::Open;
}
