/*
 * Relays language and preference broadcasts from the message router to the view-model callbacks,
 * skipping any callback left unset.
 */
#include "core/vm.Common.h"

#include "core/mEvents.h"
#include "core/mProgram.h"

void Tvm::HookLanguage() {
    MsgRouter().On(ev::enLanguageChanged, [this] {
        if (OnLangChange)
            OnLangChange();
    });
}

TvmHasOption::TvmHasOption() {
    MsgRouter().On(ev::enPreferencesChanged, [this] {
        if (OnPreferencesChanged)
            OnPreferencesChanged();
    });
}
