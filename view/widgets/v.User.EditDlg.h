#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.User.EditDlg.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TfrDate;
class TfrDeviceList;
class TgImgEnable;
struct TStoreFailure;
namespace Ui {
class TvUserEdigDlg;
}

// What the two patient dialogs share: filling the controls from the patient, the key filters,
// the validity indicators with Ok, and Ok's stores and save. The short dialog lacks some
// controls; their pointers stay null and their steps are skipped.
class TvUserEditDlgBase : public TvDlg<TvmUserEditDlg> {
    Q_OBJECT
public:
    // Every indicator is valid (both names given); Ok is enabled exactly then.
    bool Validate();
    // The text shown when the patient could not be saved.
    static QString SaveFailedText(const TStoreFailure& failure);

protected:
    struct TControls {
        QLineEdit* FirstName = nullptr;
        QLineEdit* LastName = nullptr;
        QLineEdit* Email = nullptr;
        QLineEdit* Phone = nullptr;
        QComboBox* Gender = nullptr;
        TfrDate* Birth = nullptr;
        QLineEdit* Height = nullptr;
        QComboBox* HeightUnit = nullptr;
        QLineEdit* Weight = nullptr;
        QComboBox* WeightUnit = nullptr;
        QComboBox* DiabetesType = nullptr;
        TfrDate* DiabeticSince = nullptr;
        QLineEdit* Hypo = nullptr;
        QLineEdit* Hyper = nullptr;
        QLabel* Unit = nullptr;
        TfrDeviceList* Devices = nullptr;
        QPushButton* Ok = nullptr;
        QPushButton* Cancel = nullptr;
        TgImgEnable* ImgFirstName = nullptr;
        TgImgEnable* ImgLastName = nullptr;
        // the indicators that stay valid
        std::vector<TgImgEnable*> ImgOthers;
    };

    explicit TvUserEditDlgBase(QWidget* parent = nullptr);
    // Fills the controls from the patient and wires them; then validates.
    void Setup(const TControls& controls);
    void FillChoices();
    void OkClick();

    TControls C;
};

// The full patient dialog: every field of the patient and the patient's meters.
class TvUserEdigDlg : public TvUserEditDlgBase {
    Q_OBJECT
public:
    // With AFocusHypo the lower target bound has the focus (the chart's target range click).
    explicit TvUserEdigDlg(bool AFocusHypo = false, QWidget* parent = nullptr);
    ~TvUserEdigDlg() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::TvUserEdigDlg> ui;
};
