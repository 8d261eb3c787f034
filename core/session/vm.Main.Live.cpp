// The main view-model's part in a clinic's shared database: what other workstations store is
// shown as it comes, where the user is.
#include "core/base/mEvents.h"
#include "core/base/mFormat.h"
#include "core/base/mProgram.h"
#include "core/session/vm.Main.h"
#include "data/mSqlite.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "data/svc.DB.h"

namespace {
// How soon changes held for an open dialog are tried again.
constexpr int HeldRetryMs = 300;
} // namespace

void TvmMain::WatchStore() {
    if (FListener || !TDB::Exists() || !TSqlConnection::IsServer(TDB::Instance().FileName()))
        return;
    FHeldRetry.setSingleShot(true);
    FHeldRetry.setInterval(HeldRetryMs);
    QObject::connect(&FHeldRetry, &QTimer::timeout, &FLater, [this] { TakeChanges({}); });
    FListener = std::make_unique<Postgres::TListener>(TDB::Instance().FileName());
    FListener->OnChanges = [this](const Postgres::TStoreChanges& changes) {
        TakeChanges(changes);
    };
}

void TvmMain::TakeChanges(const Postgres::TStoreChanges& changes) {
    FHeldChanges.Everything = FHeldChanges.Everything || changes.Everything;
    FHeldChanges.Patients.insert(changes.Patients.begin(), changes.Patients.end());
    FHeldChanges.Readings.insert(changes.Readings.begin(), changes.Readings.end());
    if (FHeldChanges.Empty())
        return;
    // a download of this workstation's own or a dialog on screen: shown once it is over
    if (FInTransfer || FLoading || (OnHoldChanges && OnHoldChanges())) {
        FHeldRetry.start();
        return;
    }
    const Postgres::TStoreChanges now = std::move(FHeldChanges);
    FHeldChanges = {};
    ChangedElsewhere(now);
}

void TvmMain::ChangedElsewhere(const Postgres::TStoreChanges& changes) {
    struct TKeep {
        TKeep() { FKeepingPlace = true; }
        ~TKeep() { FKeepingPlace = false; }
    } keep;
    try {
        TDB& db = TDB::Instance();
        const auto* shown = dynamic_cast<const TGlucoseDbAdater*>(FGlucoses.get());
        const int open = shown && shown->UserID() > 0 ? shown->UserID() : 0;
        if (open > 0 && changes.Touches(open)) {
            if (!db.User(open, false)) {
                Log().Msg(QStringLiteral("The open patient %d was deleted at another workstation"),
                          FmtArgs(open));
                if (FAssigned == open)
                    MsgRouter().Notify(ev::enUserAssigned, 0);
                MsgRouter().Notify(ev::enUserDelted);
                ShowUserReadings(std::make_shared<TGlucoseDbAdater>(TUserReadings(), 0));
                Raise(OnOpenUserGone);
            } else {
                // the patient's data and meters as after a download here, then only the new readings
                if (FAssigned == open) {
                    MsgRouter().Notify(ev::enUserAssigned, open);
                    if (changes.Everything || changes.Patients.count(open) > 0)
                        MsgRouter().Notify(ev::enUserUpdated, open); // its target range may be new
                }
                if (changes.Everything || changes.Readings.count(open) > 0)
                    ShowUserReadings(std::make_shared<TGlucoseDbAdater>(*shown, open));
            }
        }
        // the patient whose details the list shows, when it is not the open one
        if (FAssigned > 0 && FAssigned != open && changes.Touches(FAssigned)) {
            if (db.User(FAssigned, false)) {
                MsgRouter().Notify(ev::enUserUpdated, FAssigned);
            } else {
                MsgRouter().Notify(ev::enUserAssigned, 0);
                MsgRouter().Notify(ev::enUserDelted);
            }
        }
        MsgRouter().Notify(ev::enStoreChangedElsewhere, changes);
    } catch (const EDmsError& e) {
        // the next change, or the next open, reads again
        Log().Error(QStringLiteral("Changes of other workstations not shown: %s"), FmtArgs(e.Message()));
    }
}
