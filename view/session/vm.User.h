#pragma once

#include "core/session/vm.Common.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class TUser;
class TGlucose;

// Base of the view-models that show one patient: the patient's fields as the dialogs edit them
// and as display texts in the language, the date format and the glucose unit of the options.
// Without a patient every text is empty and every number 0.
class TvmUser : public TvmHasOption {
    Q_DECLARE_TR_FUNCTIONS(TvmUser)
public:
    TvmUser() = default;

    // The shown patient changed (raised by the view-models that load one).
    TProc OnUserChange;

    QString FirstName() const;
    void SetFirstName(const QString& value);
    QString LastName() const;
    void SetLastName(const QString& value);
    QString Email() const;
    void SetEmail(const QString& value);
    QString Phonenumber() const;
    void SetPhonenumber(const QString& value);
    // 0 female, 1 male.
    int Gender() const;
    void SetGender(int value);
    // The stored text read by position; now when it cannot be read.
    QDateTime BirthDate() const;
    void SetBirthDate(const QDateTime& value);
    QDateTime DiabeticSince() const;
    void SetDiabeticSince(const QDateTime& value);
    // As typed; the unit only labels the number.
    QString Height() const;
    void SetHeight(const QString& value);
    QString Weight() const;
    void SetWeight(const QString& value);
    int HeightUnit() const;
    void SetHeightUnit(int value);
    int WeightUnit() const;
    void SetWeightUnit(int value);
    // 0 type 1, 1 type 2, 2 other.
    int DiabetesType() const;
    void SetDiabetesType(int value);
    // The patient's target bounds in the display unit. Setting takes text in the display unit and
    // stores whole mg/dL; text that is not a number raises EConvertError and stores nothing.
    QString Hypo() const;
    void SetHypo(const QString& value);
    QString Hyper() const;
    void SetHyper(const QString& value);

    bool UserAssgiend() const { return FUser != nullptr; }
    const TUser* User() const { return FUser; }

    QString FullName() const;
    QString GenderStr() const;
    QString DiabetesTypeStr() const;
    // Empty while the stored text is empty.
    QString BirthDateStr() const;
    QString DiabeticSinceStr() const;
    // "172 cm", "70 kg".
    QString HeightStr() const;
    QString WeightStr() const;
    // "70 ~ 180 mg/dL".
    QString TargetGlucose() const;
    // Date of the newest download of any of the patient's meters; empty when none has one.
    QString LastUpdateStr() const;
    // "Female | 1980/05/17 | Type2 | Last update - 2024/03/02".
    QString UserInfoStr() const;

    int DevicesCount() const;
    // The patient's meter Index.
    QString GetDeviceIDCodes(int Index) const;
    QString GetDeviceModelsStr(int Index) const;
    QString GetDeviceProductName(int Index) const;
    // The stored serial number, else the one the identity spells.
    QString GetDeviceSerialNo(int Index) const;
    void SetDeviceSerialNo(int Index, const QString& value);
    const TGlucose& GetGlucoses(int Index) const;

protected:
    // A stored date-time text as a date in the current date format; empty stays empty.
    static QString DateText(const QString& stored);

    // Owned by the subclass that loads it; borrowed by the one that edits it.
    TUser* FUser = nullptr;
};
