/*
 * Keeps the details panel's patient in step with router events. Assignment and update reload the
 * patient with its meters. Deletion and a meter download drop the patient. A preference change
 * only redraws, and only while a patient is shown. Each subscription is kept with its name so the
 * destructor can remove it.
 */
#include "view/session/vm.User.Info.h"

#include "core/base/mEvents.h"
#include "core/base/mFormat.h"
#include "core/base/mProgram.h"
#include "data/svc.DB.h"

TvmUserInfo::TvmUserInfo() {
    const auto load = [this] {
        LoadUser(MsgRouter().Value<int>());
        if (OnUserChange)
            OnUserChange();
    };
    Subscribe(ev::enUserAssigned, load);
    Subscribe(ev::enUserUpdated, load);
    const auto drop = [this] {
        Drop();
        if (OnUserChange)
            OnUserChange();
    };
    Subscribe(ev::enUserDelted, drop);
    Subscribe(ev::enGlucoseFromDevice, drop);
    Subscribe(ev::enPreferencesChanged, [this] {
        // Preferences change only the unit and format of the texts, so the patient is not
        // reloaded, only redrawn.
        if (UserAssgiend() && OnUserChange)
            OnUserChange();
    });
}

TvmUserInfo::~TvmUserInfo() {
    if (!TProgram::Loaded())
        return;
    for (const auto& [name, proc] : FHandlers)
        MsgRouter().RemoveHandler(name, proc);
}

void TvmUserInfo::Subscribe(const char* name, std::function<void()> handler) {
    FHandlers.emplace_back(name, MsgRouter().On(name, std::move(handler)));
}

void TvmUserInfo::Drop() {
    FUser = nullptr;
    FOwned.reset();
}

void TvmUserInfo::LoadUser(int id) {
    // The previous patient is released before the read, so a failure leaves none.
    Drop();
    try {
        TDB& db = TDB::Instance();
        FOwned = db.User(id, false);
        // the panel lists the patient's meters and their last download; the readings stay unloaded
        if (FOwned)
            FOwned->Devices = db.UserDevices(id);
    } catch (const std::exception& e) {
        FOwned.reset();
        Log().Error(QStringLiteral("Patient %d not shown: %s"), FmtArgs(id, QString::fromUtf8(e.what())));
    }
    FUser = FOwned.get();
}
