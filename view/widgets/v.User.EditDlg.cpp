/*
 * Fills the patient dialogs from the view-model and keeps Ok enabled only while both names are
 * given. On Ok it pushes every present control's value back through the view-model in one Apply
 * call. Setup must run once, after the derived dialog has built its controls: it stores the
 * pointers in C, which every other method reads, skipping the null ones of the short dialog.
 * Validate runs on each edit, list, date and meter change. OkClick validates once more, then
 * either accepts or shows a warning and keeps the dialog open.
 */
#include "view/widgets/v.User.EditDlg.h"

#include "core/widgets/mvw.MessageDlg.h"
#include "data/m.db.h"
#include "data/svc.DB.h"
#include "glucose/m.Measurements.Glucose.Common.h"
#include "i18n/svc.i18n.h"
#include "view/widgets/frDate.h"
#include "view/widgets/frDeviceList.h"
#include "view/widgets/gImgEnable.h"
#include "view/widgets/mvw.GlucoseKeyFilter.h"

#include "ui_v.User.EditDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TvUserEditDlgBase::TvUserEditDlgBase(QWidget* parent) : TvDlg<TvmUserEditDlg>(parent) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

// Rebuilds the gender and diabetes type lists in the current language while keeping the picked
// row. Item data carries the stored code, so rows are found later by findData rather than by
// position. On the first call the lists are empty, the kept index is -1, and no row is picked
// until Setup picks one.
void TvUserEditDlgBase::FillChoices() {
    if (C.Gender) {
        const int picked = C.Gender->currentIndex();
        C.Gender->clear();
        for (int gender : {0, 1}) {
            QString text;
            Ti18n::GenderStr(gender, text);
            C.Gender->addItem(text, gender);
        }
        C.Gender->setCurrentIndex(picked);
    }
    if (C.DiabetesType) {
        const int picked = C.DiabetesType->currentIndex();
        C.DiabetesType->clear();
        for (int type : {0, 1, 2})
            C.DiabetesType->addItem(Ti18n::DiabetesTypeStr(type), type);
        C.DiabetesType->setCurrentIndex(picked);
    }
}

void TvUserEditDlgBase::Setup(const TControls& controls) {
    // This comes first because everything below, and every later slot, reads the controls through
    // C.
    C = controls;
    TvmUserEditDlg& m = vm();
    const TUser* user = m.User();
    for (TgImgEnable* img : C.ImgOthers)
        img->UseValidityPictures();
    C.ImgFirstName->UseValidityPictures();
    C.ImgLastName->UseValidityPictures();

    // 1. the date lists follow the language's date pattern and month names
    for (TfrDate* frame : {C.Birth, C.DiabeticSince})
        if (frame)
            frame->SetFmtSettings(m.FmtSettings());

    // 2. the patient's fields
    FillChoices();
    C.FirstName->setText(m.FirstName());
    C.LastName->setText(m.LastName());
    if (C.Email)
        C.Email->setText(m.Email());
    if (C.Phone)
        C.Phone->setText(m.Phonenumber());
    if (C.Gender)
        C.Gender->setCurrentIndex(C.Gender->findData(m.Gender()));
    // A date is set only when the stored text is non-empty, so a patient without a stored date
    // leaves the frame as it starts.
    if (C.Birth && user && !user->Birthdate.isEmpty())
        C.Birth->SetDate(m.BirthDate().date());
    if (C.Height) {
        C.Height->setText(m.Height());
        // The stored unit is used directly as the row index: 0 picks cm (kg below) and 1 picks ft
        // (lb), in the order the items are added.
        C.HeightUnit->addItems(
            {THeightUnitHelper::Text(THeightUnit::cm), THeightUnitHelper::Text(THeightUnit::ft)});
        C.HeightUnit->setCurrentIndex(m.HeightUnit());
    }
    if (C.Weight) {
        C.Weight->setText(m.Weight());
        C.WeightUnit->addItems(
            {TWeightUnitHelper::Text(TWeightUnit::kg), TWeightUnitHelper::Text(TWeightUnit::lb)});
        C.WeightUnit->setCurrentIndex(m.WeightUnit());
    }
    if (C.DiabetesType)
        C.DiabetesType->setCurrentIndex(C.DiabetesType->findData(m.DiabetesType()));
    if (C.DiabeticSince && user && !user->DiabeticSince.isEmpty())
        C.DiabeticSince->SetDate(m.DiabeticSince().date());
    // a patient made just now has no range of its own yet: the default range is offered
    const bool noRange = user && user->ID == 0 && user->Hypo == 0 && user->Hyper == 0;
    // Example: a new patient with ID 0 and both bounds 0 gets the default range's texts instead of
    // two zeros, while a stored patient shows its own bounds.
    C.Hypo->setText(noRange ? m.HypoStr() : m.Hypo());
    C.Hyper->setText(noRange ? m.HyperStr() : m.Hyper());
    C.Unit->setText(m.GlucoseUnitStr());

    // 3. key filters: the bounds as the display unit is written, height and weight as decimals
    const TGlucoseUnit unit = m.GlucoseUnitIsInteger() ? guMgdL : guMmolL;
    TGlucoseKeyFilter::Install(C.Hypo, unit);
    TGlucoseKeyFilter::Install(C.Hyper, unit);
    // Height and weight reuse the glucose filter only as its two key sets: an integer unit gets
    // the guMgdL keys, a decimal one the guMmolL keys.
    if (C.Height)
        TGlucoseKeyFilter::Install(C.Height, m.HeightUnitIsInteger() ? guMgdL : guMmolL);
    if (C.Weight)
        TGlucoseKeyFilter::Install(C.Weight, m.WeightUnitIsInteger() ? guMgdL : guMmolL);

    // 4. the meters; a meter the database does not know yet gets its serial number typed here
    C.Devices->BeginUpdate();
    for (int i = 0; i < m.DevicesCount(); ++i)
        C.Devices->Add(m.GetDeviceProductName(i), m.GetDeviceSerialNo(i), m.GetDeviceIsNew(i));
    C.Devices->EndUpdate();
    C.Devices->SetEditMode(true);

    // every change validates again
    for (QLineEdit* edit : {C.FirstName, C.LastName, C.Email, C.Phone, C.Height, C.Weight, C.Hypo, C.Hyper})
        if (edit)
            connect(edit, &QLineEdit::textChanged, this, &TvUserEditDlgBase::Validate);
    for (QComboBox* list : {C.Gender, C.HeightUnit, C.WeightUnit, C.DiabetesType})
        if (list)
            connect(list, &QComboBox::currentIndexChanged, this, &TvUserEditDlgBase::Validate);
    for (TfrDate* frame : {C.Birth, C.DiabeticSince})
        if (frame)
            frame->OnChange = [this] {
                Validate();
            };
    C.Devices->OnChange = [this] {
        Validate();
    };
    // Ok is wired to OkClick, not to accept, so nothing closes before the stores succeed.
    connect(C.Ok, &QPushButton::clicked, this, &TvUserEditDlgBase::OkClick);
    connect(C.Cancel, &QPushButton::clicked, this, &QDialog::reject);

    // 5.
    Validate();
}

// Only the two name indicators can turn invalid, because the others are set valid on each call.
// Example: a first name of three blanks trims to empty, so its picture shows invalid, the field
// gets the Required description, and Ok is disabled.
bool TvUserEditDlgBase::Validate() {
    // a name of blanks is no name
    C.ImgFirstName->SetValue(!C.FirstName->text().trimmed().isEmpty());
    C.ImgLastName->SetValue(!C.LastName->text().trimmed().isEmpty());
    // what the pictures show the eye, a screen reader says with the field
    for (QLineEdit* name : {C.FirstName, C.LastName})
        name->setAccessibleDescription(name->text().trimmed().isEmpty()
                                           ? tr("Required: the patient is saved with both names.")
                                           : QString());
    for (TgImgEnable* img : C.ImgOthers)
        img->SetValue(true);
    // Ok's state is the AND of all indicators; with the others always true, it comes down to both
    // names being non-blank.
    bool valid = C.ImgFirstName->Value() && C.ImgLastName->Value();
    for (TgImgEnable* img : C.ImgOthers)
        valid = valid && img->Value();
    // Enter presses Ok through the dialog's default button, only while Ok is enabled
    C.Ok->setEnabled(valid);
    return valid;
}

// The message has three parts: the reason for the failure kind, the note that nothing was stored,
// and, after a blank line, the failure's own detail. A duplicate meter gets the general database
// text.
QString TvUserEditDlgBase::SaveFailedText(const TStoreFailure& failure) {
    QString why;
    switch (failure.Kind) {
    case TStoreFailure::sfLocked:
        why = tr("The patient could not be saved because another program is using the database. Close the "
                 "other program, then press Ok again.");
        break;
    case TStoreFailure::sfReadOnly:
        why = tr("The patient could not be saved because the database file cannot be written (it is "
                 "read-only).");
        break;
    case TStoreFailure::sfDuplicateDevice:
    case TStoreFailure::sfOther:
        why = tr("The patient could not be saved because the database reported an error.");
        break;
    }
    return why + QLatin1Char(' ') + tr("Nothing of this change was stored.") + QStringLiteral("\n\n") +
           failure.Detail;
}

void TvUserEditDlgBase::OkClick() {
    if (!Validate())
        return;
    TvmUserEditDlg& m = vm();
    QString problem;
    QWidget* problemField = nullptr;
    // Before each step that converts typed text, problem and problemField are set to what to show
    // and where to put the focus should that step throw EConvertError. problem is cleared once
    // both bounds have converted.
    try {
        m.Apply([&] {
            m.SetFirstName(C.FirstName->text());
            m.SetLastName(C.LastName->text());
            if (C.Email)
                m.SetEmail(C.Email->text());
            if (C.Phone)
                m.SetPhonenumber(C.Phone->text());
            // a list showing no choice (a stored code it does not know) keeps the stored code
            if (C.Gender && C.Gender->currentIndex() >= 0)
                m.SetGender(C.Gender->currentData().toInt());
            if (C.Birth && C.Birth->Validate()) {
                problem = tr("The birth date does not exist. Choose another day.");
                problemField = C.Birth;
                m.SetBirthDate(QDateTime(C.Birth->Date(), QTime(0, 0)));
            }
            if (C.Height) {
                m.SetHeight(C.Height->text());
                if (C.HeightUnit->currentIndex() >= 0)
                    m.SetHeightUnit(C.HeightUnit->currentIndex());
                m.SetWeight(C.Weight->text());
                if (C.WeightUnit->currentIndex() >= 0)
                    m.SetWeightUnit(C.WeightUnit->currentIndex());
            }
            if (C.DiabetesType && C.DiabetesType->currentIndex() >= 0)
                m.SetDiabetesType(C.DiabetesType->currentData().toInt());
            if (C.DiabeticSince && C.DiabeticSince->Validate()) {
                problem = tr("The diagnosis date does not exist. Choose another day.");
                problemField = C.DiabeticSince;
                m.SetDiabeticSince(QDateTime(C.DiabeticSince->Date(), QTime(0, 0)));
            }
            problem = tr("Enter both bounds of the target range as numbers in %1.").arg(m.GlucoseUnitStr());
            problemField = C.Hypo;
            // Example: with abc as the upper bound, SetHypo passes and SetHyper throws. The
            // warning then asks for both bounds in the display unit, with the focus on the upper
            // bound's field.
            m.SetHypo(C.Hypo->text());
            problemField = C.Hyper;
            m.SetHyper(C.Hyper->text());
            problem.clear();
            // Serial numbers are copied by index, for as many meters as both the list and the
            // view-model hold.
            for (int i = 0; i < C.Devices->Count() && i < m.DevicesCount(); ++i)
                m.SetDeviceSerialNo(i, C.Devices->SerialNo(i));
        });
    } catch (const EConvertError&) {
        // A conversion failure leaves the dialog open so the named field can be corrected.
        TMessageDlg::Show(this, QMessageBox::Warning, windowTitle(), problem, QMessageBox::Ok,
                          QMessageBox::Ok);
        if (problemField)
            problemField->setFocus();
        return;
    } catch (const std::exception& e) {
        // Any other exception is mapped to a store failure kind and explained; the dialog stays
        // open so Ok can be pressed again.
        TMessageDlg::Show(this, QMessageBox::Warning, tr("Patient not saved"),
                          SaveFailedText(TStoreFailure::Of(e)), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // Reached only when Apply finished without throwing.
    accept();
}

// Hands every control of the generated form to Setup, so in this dialog no step of the base is
// skipped.
TvUserEdigDlg::TvUserEdigDlg(bool AFocusHypo, QWidget* parent)
    : TvUserEditDlgBase(parent), ui(std::make_unique<Ui::TvUserEdigDlg>()) {
    ui->setupUi(this);
    TControls c;
    c.FirstName = ui->EditFirstName;
    c.LastName = ui->EditLastName;
    c.Email = ui->EditEmail;
    c.Phone = ui->EditPhone;
    c.Gender = ui->ComboBoxGender;
    c.Birth = ui->frDateBirth;
    c.Height = ui->EditHeight;
    c.HeightUnit = ui->ComboBoxHeightUnit;
    c.Weight = ui->EditWeight;
    c.WeightUnit = ui->ComboBoxWeightUnit;
    c.DiabetesType = ui->ComboBoxDiabetesType;
    c.DiabeticSince = ui->frDateDiabeticSince;
    c.Hypo = ui->EditHypo;
    c.Hyper = ui->EditHyper;
    c.Unit = ui->LabelUnit;
    c.Devices = ui->frDeviceList;
    c.Ok = ui->ButtonOk;
    c.Cancel = ui->ButtonCancel;
    c.ImgFirstName = ui->ImgFirstName;
    c.ImgLastName = ui->ImgLastName;
    c.ImgOthers = {ui->ImgEmail,         ui->ImgHeight, ui->ImgWeight,
                   ui->ImgDiabeticSince, ui->ImgTarget, ui->ImgBirthDate};
    Setup(c);
    // Focus and selection come after Setup has filled the texts, so typing replaces the shown
    // value.
    QLineEdit* focus = AFocusHypo ? ui->EditHypo : ui->EditFirstName;
    focus->setFocus();
    focus->selectAll();
}

TvUserEdigDlg::~TvUserEdigDlg() = default;

// retranslateUi resets the form's texts, and FillChoices rebuilds the two coded lists in the new
// language without losing the picked rows.
void TvUserEdigDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        FillChoices();
    }
    TvUserEditDlgBase::changeEvent(event);
}
