#pragma once

#include "core/base/mMsgRouter.h"
#include "core/session/vm.Common.h"
#include "data/m.DB.Migrate.h"

#include <functional>

// The preferences dialog's view-model: opens the dialog on "enPreferencesDlgOpen" (from the main
// window) and on the request "enPreferencesTargetGlucoseDlg" (from the chart's target range, with
// the focus on the lower bound), and publishes what the dialog's Ok changed.
class TvmPreferencesDlg : public TvmHasOption {
public:
    TvmPreferencesDlg();
    ~TvmPreferencesDlg() override;

    // Shows the dialog modally, the lower target bound focused when asked; true when it closed
    // with Ok. The widget layer sets it.
    std::function<bool(bool focusHypo)> OnDlgOpen;

    // The dialog's Ok, after it stored its values in the options row: saves the row, applies a
    // new date format, publishes "enLanguageChanged" when the language differs from the one at
    // opening, then "enPreferencesChanged". A refused save publishes "enOptionNotSaved", keeps the
    // previous values and publishes nothing else; false then.
    bool Update();

    // The stored bounds in mg/dL. A bound shown in mmol/L and left as it was is stored again
    // without the round trip through one decimal, which would lower it.
    int Hypo() const;
    int Hyper() const;
    void SetHypo(int mgdL);
    void SetHyper(int mgdL);
    // The language index stored in the options row.
    int LanguageIndex() const;

    // Notes the language, unit and date format the options row holds now (the dialog opens).
    void Remember();
    // What the options row held when the dialog was opened last.
    int LangIdxBak() const { return FLangIdxBak; }
    int GlucoseUnitBak() const { return FGlucoseUnitBak; }
    int DateFmtBak() const { return FDateFmtBak; }

    // ---- the database: this computer's file or the clinic's server

    // Whether the open database is a clinic's server: its login is then the lock.
    bool OnServer() const;
    // The open database's file or server address.
    QString OpenDatabase() const;
    int BusyTimeoutMs() const;
    // Set by the main routine when the program may open another database in place (no --database
    // named one): ends the event loop with ReopenExitCode, and the program starts again on the
    // database now chosen, as after a restore.
    std::function<void()> OnReopen;
    static constexpr int ReopenExitCode = 76;
    // The clinic's server opened at the next start without --database; empty: this computer's file.
    static QString ChosenServer();
    // Keeps the choice for the next start (empty: this computer's file). Raises EDmsError.
    static void ChooseServer(const QString& address);
    // Connects to the server's database as a start would, and closes again: empty when it
    // answers, else why not, in the store's words (libpq's reason; an address that carries a
    // password is refused before any connection). Touches nothing of the program, so a worker
    // thread may run it.
    static QString ServerProblem(const QString& address, int busyTimeoutMs);
    // Copies the database file into the server's empty database and compares both sides (see
    // TDBMigration::Run, whose errors it raises). The file is only read; also for a worker.
    static TDatabaseTally MoveToServer(const QString& file, const QString& address, int busyTimeoutMs,
                                       const TDBMigration::TProgress& progress);

private:
    bool Open(bool focusHypo);

    int FLangIdxBak = -1;
    int FGlucoseUnitBak = -1;
    int FDateFmtBak = -1;
    TNotifyProc FHandler;
};
