#include "view/session/vm.PreferencesDlg.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/svc.DB.h"
#include "i18n/svc.i18n.h"

TvmPreferencesDlg::TvmPreferencesDlg() {
    FHandler = MsgRouter().On(ev::enPreferencesDlgOpen, [this] { Open(false); });
    MsgRouter().OnRequest(ev::enPreferencesTargetGlucoseDlg, [this] { return Open(true); });
}

TvmPreferencesDlg::~TvmPreferencesDlg() {
    if (!TProgram::Loaded())
        return;
    MsgRouter().RemoveHandler(ev::enPreferencesDlgOpen, FHandler);
    MsgRouter().RemoveHandler(ev::enPreferencesTargetGlucoseDlg);
}

void TvmPreferencesDlg::Remember() {
    FLangIdxBak = Options().Language;
    FGlucoseUnitBak = Options().GlucoseUnit;
    FDateFmtBak = Options().DateFormat;
}

bool TvmPreferencesDlg::Open(bool focusHypo) {
    Remember();
    if (!OnDlgOpen) {
        Log().Error(QStringLiteral("No preferences dialog to open"));
        return false;
    }
    // Ok saves through Update; a save here again would only repeat it (or repeat its refusal)
    return OnDlgOpen(focusHypo);
}

bool TvmPreferencesDlg::Update() {
    if (!Saved([] { TDB::Instance().OptionUpdate(); }))
        return false;
    if (Options().DateFormat != FDateFmtBak)
        if (Ti18n* i18n = Ti18n::Instance())
            i18n->SetDateFmt(Ti18n::DatePatternOf(Options().DateFormat, i18n->FmtSettings().DateSeparator));
    if (Options().Language != FLangIdxBak)
        MsgRouter().Notify(ev::enLanguageChanged);
    MsgRouter().Notify(ev::enPreferencesChanged);
    return true;
}

int TvmPreferencesDlg::Hypo() const {
    return Options().Hypo;
}
int TvmPreferencesDlg::Hyper() const {
    return Options().Hyper;
}
void TvmPreferencesDlg::SetHypo(int mgdL) {
    Options().Hypo = mgdL;
}
void TvmPreferencesDlg::SetHyper(int mgdL) {
    Options().Hyper = mgdL;
}
int TvmPreferencesDlg::LanguageIndex() const {
    return Options().Language;
}
