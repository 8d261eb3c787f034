#pragma once

#include "view/session/vm.User.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The patient shown in the details panel beside the patient list: the one last selected or
// edited, none after a deletion or while a meter's readings without a patient are shown.
class TvmUserInfo : public TvmUser {
public:
    TvmUserInfo();
    ~TvmUserInfo() override;

private:
    // Loads the patient with its meters (not its readings); an unknown ID or a database that
    // cannot be read leaves no patient.
    void LoadUser(int id);
    void Drop();
    void Subscribe(const char* name, std::function<void()> handler);

    std::unique_ptr<TUser> FOwned;
    std::vector<std::pair<std::string, TNotifyProc>> FHandlers;
};
