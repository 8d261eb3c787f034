/*
 * Gives view-models their shared hooks: language and preference callbacks wired to router events,
 * plus typed getters and setters over the option record held by the database service, with glucose
 * bounds converted between units. Setters of plain fields change only the in-memory record.
 * SetLanguage and the chart setters go through Saved, which reports a failed save in the log and
 * with an enOptionNotSaved notification carrying the message.
 */
#include "core/session/vm.Common.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/svc.DB.h"
#include "glucose/m.Measurements.Glucose.Common.h"
#include "glucose/mLanguage.h"

void Tvm::HookLanguage() {
    // The returned handle is dropped, so only clearing the router removes this handler. The check
    // allows OnLangChange to be assigned or emptied at any time.
    MsgRouter().On(ev::enLanguageChanged, [this] {
        if (OnLangChange)
            OnLangChange();
    });
}

TvmHasOption::TvmHasOption() {
    // Subscribed in the constructor, so every TvmHasOption listens from the moment it is built;
    // the same null check applies to OnPreferencesChanged.
    MsgRouter().On(ev::enPreferencesChanged, [this] {
        if (OnPreferencesChanged)
            OnPreferencesChanged();
    });
}

// Every option accessor goes through this reference, so all view-models read and write the same
// record held by the database service.
TOption& TvmHasOption::Options() {
    return TDB::Instance().Option();
}

int TvmHasOption::GlucoseUnit() const {
    return Options().GlucoseUnit;
}
void TvmHasOption::SetGlucoseUnit(int unit) {
    Options().GlucoseUnit = unit;
}

QString TvmHasOption::GlucoseUnitStr() const {
    return TGlucoseUnitHelper::Text(TGlucoseUnit(GlucoseUnit()));
}

namespace {

// Formats a bound stored in mg/dL for the display unit; an unknown unit gives an empty string.
QString BoundText(int unit, int mgdL) {
    switch (unit) {
    case guMgdL:
        return TmgdL::Value(mgdL);
    case guMmolL:
        return TmgdL::ToMmolL(mgdL);
    default:
        return {};
    }
}

// Reverse of BoundText: parses text in the display unit back to mg/dL. With an unknown unit, the
// caller's fallback is stored: 70 for hypo, 180 for hyper.
int BoundOf(int unit, const QString& text, int fallback) {
    switch (unit) {
    case guMgdL:
        return TmgdL::Value(text);
    case guMmolL:
        return TmmolL::ToMgdLInt(text);
    default:
        return fallback;
    }
}

} // namespace

QString TvmHasOption::HypoStr() const {
    return BoundText(GlucoseUnit(), Options().Hypo);
}

QString TvmHasOption::HyperStr() const {
    return BoundText(GlucoseUnit(), Options().Hyper);
}

void TvmHasOption::SetHypoStr(const QString& text) {
    Options().Hypo = BoundOf(GlucoseUnit(), text, 70);
}

void TvmHasOption::SetHyperStr(const QString& text) {
    Options().Hyper = BoundOf(GlucoseUnit(), text, 180);
}

TFormatSettings TvmHasOption::FmtSettings() const {
    return CurrentFmtSettings();
}

int TvmHasOption::Language() const {
    return TLanguage::IdentifierOf(Options().Language);
}

// Only EOptionNotSaved is caught; any other exception passes through to the caller.
bool TvmHasOption::Saved(const std::function<void()>& change) {
    try {
        change();
        return true;
    } catch (const EOptionNotSaved& e) {
        Log().Error(QStringLiteral("Setting not saved: %s"), FmtArgs(e.Message()));
        // The message travels in the router's single payload slot, and handlers read it with Value
        // before another event replaces it.
        MsgRouter().Notify(ev::enOptionNotSaved, e.Message());
        return false;
    }
}

bool TvmHasOption::SetLanguage(int identifier) {
    const int index = TLanguage::IndexOfIdentifier(identifier);
    // The record holds an index while callers pass an identifier, so the comparison happens after
    // mapping; an unchanged language saves nothing and sends no event.
    if (index == Options().Language)
        return true;
    Options().Language = index;
    if (!Saved([] { TDB::Instance().OptionUpdate(); }))
        return false;
    // Sent only after a successful save, so every enLanguageChanged handler, including those from
    // HookLanguage, runs for a language that is stored.
    MsgRouter().Notify(ev::enLanguageChanged);
    return true;
}

int TvmHasOption::DateFmt() const {
    return Options().DateFormat;
}
void TvmHasOption::SetDateFmt(int code) {
    Options().DateFormat = code;
}
int TvmHasOption::GlucoseCntPerPeriod() const {
    return Options().GlucoseCntPerPeriod;
}
void TvmHasOption::SetGlucoseCntPerPeriod(int days) {
    Options().GlucoseCntPerPeriod = days;
}
bool TvmHasOption::HasPassword() const {
    return Options().HasPassword();
}
void TvmHasOption::SetPassword(const QString& plain) {
    Options().SetPassword(plain);
}
bool TvmHasOption::PasswordUse() const {
    // Stored as an int, and only exactly 1 counts as on.
    return Options().PasswordUse == 1;
}
void TvmHasOption::SetPasswordUse(bool use) {
    Options().PasswordUse = use ? 1 : 0;
}
QString TvmHasOption::Addr() const {
    return Options().Addr;
}
void TvmHasOption::SetAddr(const QString& addr) {
    Options().Addr = addr;
}
int TvmHasOption::UsersSortBy() const {
    return Options().UsersSortBy;
}
void TvmHasOption::SetUsersSortBy(int key) {
    Options().UsersSortBy = key;
}
bool TvmHasOption::XAxisAutorange() const {
    return modelOf<TPreferenceChart>().XAxisAutoRange();
}
// Chart settings live in the TPreferenceChart model, not in the option record, and their setters
// report save failures through Saved.
bool TvmHasOption::SetXAxisAutorange(bool value) {
    return Saved([value] { modelOf<TPreferenceChart>().SetXAxisAutoRange(value); });
}
TChartLayout TvmHasOption::ChartLayout() const {
    return modelOf<TPreferenceChart>().Layout();
}
bool TvmHasOption::SetChartLayout(TChartLayout layout) {
    return Saved([layout] { modelOf<TPreferenceChart>().SetLayout(layout); });
}
