#include "view/session/vm.User.EditDlg.h"

#include "core/base/mEvents.h"
#include "core/base/mFormat.h"
#include "core/base/mProgram.h"
#include "data/svc.DB.h"

#include <algorithm>

TvmUserEditDlg::TvmUserEditDlg() {
    const std::pair<const char*, TUserEditDlgKind> requests[] = {
        {ev::enUserEditDlgOpen, uedFull},
        {ev::enUserEditDlgSimpleOpen, uedSimple},
        {ev::enUserEditHypoHyperDlgOpen, uedFullHypoHyper},
    };
    for (const auto& [name, kind] : requests) {
        MsgRouter().OnRequest(name, [this, kind = kind] { return Open(kind); });
        FRequests.emplace_back(name);
    }
}

TvmUserEditDlg::~TvmUserEditDlg() {
    if (!TProgram::Loaded())
        return;
    for (const std::string& name : FRequests)
        MsgRouter().RemoveHandler(name);
}

bool TvmUserEditDlg::Open(TUserEditDlgKind kind) {
    TUser* user = MsgRouter().Value<TUser*>();
    if (!user)
        return false;
    if (!OnDlgOpen) {
        Log().Error(QStringLiteral("No patient dialog to open"));
        return false;
    }
    FDevices = TDB::Instance().Devices(false);
    FUser = user;
    bool ok = false;
    try {
        ok = OnDlgOpen(kind);
    } catch (...) {
        FUser = nullptr;
        FDevices.clear();
        throw;
    }
    FUser = nullptr;
    FDevices.clear();
    return ok;
}

void TvmUserEditDlg::Apply(const std::function<void()>& stores) {
    if (!FUser)
        return;
    // What the caller holds stays as it was when a store or the save fails. The readings are set
    // aside instead of copied: a patient may carry many of them, and no store touches them.
    std::vector<TGlucose> readings = std::move(FUser->Glucoses);
    FUser->Glucoses.clear();
    const TUser before = *FUser;
    FUser->Glucoses = std::move(readings);
    try {
        stores();
        TDB::Instance().UserUpdate(*FUser);
    } catch (...) {
        readings = std::move(FUser->Glucoses);
        *FUser = before;
        FUser->Glucoses = std::move(readings);
        throw;
    }
    // Saved: what the followers do with the news is no reason to undo it. A follower may reload
    // (and free) the very patient it lent to the dialog, so the dialog lets go of it first.
    const int id = FUser->ID;
    FUser = nullptr;
    MsgRouter().Notify(ev::enUserUpdated, id);
}

void TvmUserEditDlg::Update() {
    Apply([] {});
}

bool TvmUserEditDlg::GetDeviceIsNew(int Index) const {
    const QString& code = FUser->Devices.at(size_t(Index)).DeviceIDCode;
    return std::none_of(FDevices.begin(), FDevices.end(),
                        [&code](const TDevice& stored) { return stored.DeviceIDCode == code; });
}
