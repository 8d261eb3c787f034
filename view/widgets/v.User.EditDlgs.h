#pragma once

#include "view/session/vm.User.EditDlg.h"

// Which patient dialog the view-model opens: the short one or the full one. Apart from the two
// dialogs' common base, so the base knows neither of the dialogs built on it.
namespace UserEditDlgs {
// Opens the dialog of the kind for the view-model's patient; true exactly when it closed with OK.
bool Open(TUserEditDlgKind kind);
// Lets the view-model open the patient dialogs (once, after the program load).
void Bind();
} // namespace UserEditDlgs
