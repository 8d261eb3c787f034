#pragma once

#include "view/session/vm.User.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class TDevice;

// Which patient dialog a request opens.
enum TUserEditDlgKind {
    uedFull,         // every field of the patient
    uedSimple,       // names, target range and meters: a quick new patient after a download
    uedFullHypoHyper // the full dialog with the focus on the lower target bound
};

// The patient being created or edited in a patient dialog. The requests "enUserEditDlgOpen",
// "enUserEditDlgSimpleOpen" and "enUserEditHypoHyperDlgOpen" carry the patient (TUser*) and
// answer whether the dialog closed with Ok; the patient changes only then.
class TvmUserEditDlg : public TvmUser {
public:
    TvmUserEditDlg();
    ~TvmUserEditDlg() override;

    // Shows the dialog of the kind modally; true when it closed with Ok. The widget layer sets it.
    std::function<bool(TUserEditDlgKind)> OnDlgOpen;

    // The dialog's Ok: runs its stores on the patient, saves the patient with its meters and
    // publishes "enUserUpdated" with its ID; the dialog holds no patient after that. When a store
    // or the save fails (EConvertError for a bound or date that is not one, EDmsError from the
    // database), the patient is as it was before and the error propagates.
    void Apply(const std::function<void()>& stores);
    // Apply without stores.
    void Update();

    // No stored meter has the identity of the patient's meter Index.
    bool GetDeviceIsNew(int Index) const;
    bool GlucoseUnitIsInteger() const { return GlucoseUnit() == 0; }
    bool HeightUnitIsInteger() const { return false; }
    bool WeightUnitIsInteger() const { return false; }
    // Every stored meter of every patient, loaded when the dialog opens.
    const std::vector<TDevice>& Devices() const { return FDevices; }

private:
    bool Open(TUserEditDlgKind kind);

    std::vector<TDevice> FDevices;
    std::vector<std::string> FRequests;
};
