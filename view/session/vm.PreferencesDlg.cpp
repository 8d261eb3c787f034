/*
 * Backs the preferences dialog. It opens the dialog on the router's open message or on a
 * target-range request, first remembering the language, unit and date format, and after Ok saves
 * the options and announces what changed. It also reports the open database and its busy timeout,
 * checks a server address by opening it read-only, stores the server chosen for the next start and
 * moves a database file to a server.
 */
#include "view/session/vm.PreferencesDlg.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/m.DB.Place.h"
#include "data/mSqlite.h"
#include "data/svc.DB.h"
#include "i18n/svc.i18n.h"

TvmPreferencesDlg::TvmPreferencesDlg() {
    FHandler = MsgRouter().On(ev::enPreferencesDlgOpen, [this] { Open(false); });
    // The target-range request opens the dialog with focusHypo set and answers with the dialog's
    // result.
    MsgRouter().OnRequest(ev::enPreferencesTargetGlucoseDlg, [this] { return Open(true); });
}

TvmPreferencesDlg::~TvmPreferencesDlg() {
    if (!TProgram::Loaded())
        return;
    MsgRouter().RemoveHandler(ev::enPreferencesDlgOpen, FHandler);
    MsgRouter().RemoveHandler(ev::enPreferencesTargetGlucoseDlg);
}

// Update compares the language and date format with these values to decide which change messages
// to send.
void TvmPreferencesDlg::Remember() {
    FLangIdxBak = Options().Language;
    FGlucoseUnitBak = Options().GlucoseUnit;
    FDateFmtBak = Options().DateFormat;
}

bool TvmPreferencesDlg::Open(bool focusHypo) {
    Remember();
    // Without a view to show the dialog, nothing opens and the request answers false.
    if (!OnDlgOpen) {
        Log().Error(QStringLiteral("No preferences dialog to open"));
        return false;
    }
    // Ok saves through Update; a save here again would only repeat it (or repeat its refusal)
    return OnDlgOpen(focusHypo);
}

bool TvmPreferencesDlg::Update() {
    // A failed save returns false before any message is sent.
    if (!Saved([] { TDB::Instance().OptionUpdate(); }))
        return false;
    if (Options().DateFormat != FDateFmtBak)
        if (Ti18n* i18n = Ti18n::Instance())
            i18n->SetDateFmt(Ti18n::DatePatternOf(Options().DateFormat, i18n->FmtSettings().DateSeparator));
    if (Options().Language != FLangIdxBak)
        MsgRouter().Notify(ev::enLanguageChanged);
    // The general change message follows every successful save, after the language message when
    // the language changed.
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

bool TvmPreferencesDlg::OnServer() const {
    return TDB::Exists() && TSqlConnection::IsServer(TDB::Instance().FileName());
}

QString TvmPreferencesDlg::OpenDatabase() const {
    return TDB::Exists() ? TDB::Instance().FileName() : QString();
}

int TvmPreferencesDlg::BusyTimeoutMs() const {
    // Without a database the timeout shown is 2000 ms.
    return TDB::Exists() ? TDB::Instance().BusyTimeoutMs() : 2000;
}

QString TvmPreferencesDlg::ChosenServer() {
    return TDatabasePlace::ChosenServer();
}

void TvmPreferencesDlg::ChooseServer(const QString& address) {
    TDatabasePlace::ChooseServer(address);
    Log().Msg(address.isEmpty() ? QStringLiteral("This computer's database file chosen for the next start")
                                : QStringLiteral("The clinic's server chosen for the next start"));
}

QString TvmPreferencesDlg::ServerProblem(const QString& address, int busyTimeoutMs) {
    if (!TSqlConnection::IsServer(address))
        return QStringLiteral("The address does not begin with postgresql://.");
    try {
        // An empty text means a read-only connection could be opened; otherwise the error's
        // message is the answer.
        TSqlConnection db(address, TSqlConnection::TOpenMode::ReadOnly, busyTimeoutMs);
        return {};
    } catch (const EDmsError& e) {
        return e.Message().simplified(); // libpq's reason comes on indented lines
    }
}

TDatabaseTally TvmPreferencesDlg::MoveToServer(const QString& file, const QString& address, int busyTimeoutMs,
                                               const TDBMigration::TProgress& progress) {
    return TDBMigration::Run(file, address, busyTimeoutMs, progress);
}
