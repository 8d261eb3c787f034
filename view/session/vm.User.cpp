/*
 * Implements TvmUser's patient fields as accessors over the TUser in FUser. Without a patient, the
 * field setters do nothing and the text and number getters return an empty text or 0. Target
 * bounds are stored as whole mg/dL and converted to and from the display unit on each read and
 * write. Dates are stored as text and shown through the i18n service when it exists. The meter and
 * reading accessors index with at(), so they need a held patient and a valid index.
 */
#include "view/session/vm.User.h"

#include "data/m.db.h"
#include "device/mSocket.Common.h"
#include "glucose/m.Measurements.Glucose.Common.h"
#include "i18n/svc.i18n.h"

#include <QLocale>

namespace {
// One shared empty text, returned by reference-free copies whenever no patient is held.
const QString NoText;
} // namespace

// Name is both the accessor and the TUser field, so USER_TEXT(Email) yields Email() and SetEmail()
// over FUser->Email.
#define USER_TEXT(Name)                                                                                      \
    QString TvmUser::Name() const {                                                                          \
        return FUser ? FUser->Name : NoText;                                                                 \
    }                                                                                                        \
    void TvmUser::Set##Name(const QString& value) {                                                          \
        if (FUser)                                                                                           \
            FUser->Name = value;                                                                             \
    }
// Same pattern as USER_TEXT for int fields; the getter gives 0 without a patient.
#define USER_INT(Name)                                                                                       \
    int TvmUser::Name() const {                                                                              \
        return FUser ? FUser->Name : 0;                                                                      \
    }                                                                                                        \
    void TvmUser::Set##Name(int value) {                                                                     \
        if (FUser)                                                                                           \
            FUser->Name = value;                                                                             \
    }

USER_TEXT(FirstName)
USER_TEXT(LastName)
USER_TEXT(Email)
USER_TEXT(Phonenumber)
USER_TEXT(Height)
USER_TEXT(Weight)
USER_INT(Gender)
USER_INT(HeightUnit)
USER_INT(WeightUnit)
USER_INT(DiabetesType)

#undef USER_TEXT
#undef USER_INT

QDateTime TvmUser::BirthDate() const {
    return StoredTime::ParseOrNow(FUser ? FUser->Birthdate : NoText);
}

void TvmUser::SetBirthDate(const QDateTime& value) {
    if (FUser)
        FUser->Birthdate = StoredTime::Text(value);
}

QDateTime TvmUser::DiabeticSince() const {
    return StoredTime::ParseOrNow(FUser ? FUser->DiabeticSince : NoText);
}

void TvmUser::SetDiabeticSince(const QDateTime& value) {
    if (FUser)
        FUser->DiabeticSince = StoredTime::Text(value);
}

namespace {

QString BoundText(int unit, int mgdL) {
    return unit == guMmolL ? TmgdL::ToMmolL(mgdL, CurrentFmtSettings().DecimalSeparator) : TmgdL::Value(mgdL);
}

// Both conversions raise EConvertError on text that is not a number, before anything is stored.
int BoundOf(int unit, const QString& text) {
    // mmol/L text is first converted to mg/dL and then read as a whole mg/dL number, so both units
    // end in the same stored integer.
    return TmgdL::Value(unit == guMmolL ? TmmolL::ToMgdL(text, CurrentFmtSettings()) : text);
}

} // namespace

QString TvmUser::Hypo() const {
    // The unit is read on every call, so a changed glucose unit changes the text without touching
    // the stored value.
    return FUser ? BoundText(GlucoseUnit(), FUser->Hypo) : NoText;
}

void TvmUser::SetHypo(const QString& value) {
    // The text is read in the display unit current at the call; on EConvertError the field keeps
    // its previous value.
    if (FUser)
        FUser->Hypo = BoundOf(GlucoseUnit(), value);
}

QString TvmUser::Hyper() const {
    return FUser ? BoundText(GlucoseUnit(), FUser->Hyper) : NoText;
}

void TvmUser::SetHyper(const QString& value) {
    if (FUser)
        FUser->Hyper = BoundOf(GlucoseUnit(), value);
}

QString TvmUser::FullName() const {
    return FUser ? Ti18n::FullName(FUser->FirstName, FUser->LastName) : NoText;
}

QString TvmUser::GenderStr() const {
    QString text;
    // Ti18n::GenderStr fills the text through an out parameter; without a patient it stays empty.
    if (FUser)
        Ti18n::GenderStr(FUser->Gender, text);
    return text;
}

QString TvmUser::DiabetesTypeStr() const {
    return FUser ? Ti18n::DiabetesTypeStr(FUser->DiabetesType) : NoText;
}

QString TvmUser::DateText(const QString& stored) {
    // An empty stored text stays empty instead of being parsed into a fallback date.
    if (stored.isEmpty())
        return {};
    // The i18n service formats the date when it exists; otherwise the system locale's short format
    // of the parsed date is used.
    if (Ti18n* i18n = Ti18n::Instance())
        return i18n->DateStr(stored);
    return QLocale().toString(StoredTime::ParseOrNow(stored).date(), QLocale::ShortFormat);
}

QString TvmUser::BirthDateStr() const {
    return FUser ? DateText(FUser->Birthdate) : NoText;
}

QString TvmUser::DiabeticSinceStr() const {
    return FUser ? DateText(FUser->DiabeticSince) : NoText;
}

QString TvmUser::HeightStr() const {
    if (!FUser)
        return {};
    // The height text is shown exactly as stored, followed by the unit's label.
    return QStringLiteral("%1 %2").arg(FUser->Height,
                                       THeightUnitHelper::Text(THeightUnit(FUser->HeightUnit)));
}

QString TvmUser::WeightStr() const {
    if (!FUser)
        return {};
    return QStringLiteral("%1 %2").arg(FUser->Weight,
                                       TWeightUnitHelper::Text(TWeightUnit(FUser->WeightUnit)));
}

QString TvmUser::TargetGlucose() const {
    if (!FUser)
        return {};
    // Both bounds go through Hypo and Hyper, so they carry the same display-unit conversion as the
    // dialogs.
    return QStringLiteral("%1 ~ %2 %3").arg(Hypo(), Hyper(), GlucoseUnitStr());
}

QString TvmUser::LastUpdateStr() const {
    if (!FUser)
        return {};
    const std::optional<QDateTime> latest = FUser->LatestSyncTime();
    // The newest time is turned back into stored text so it goes through the same formatting as
    // the other dates; no meter time gives an empty text.
    return latest ? DateText(StoredTime::Text(*latest)) : QString();
}

QString TvmUser::UserInfoStr() const {
    if (!FUser)
        return {};
    // The five segments keep a fixed order; an empty date leaves its segment blank between the
    // separators.
    return QStringLiteral("%1 | %2 | %3 | %4 - %5")
        .arg(GenderStr(), BirthDateStr(), DiabetesTypeStr(), Ti18n::LastUpdateStr(), LastUpdateStr());
}

int TvmUser::DevicesCount() const {
    return FUser ? int(FUser->Devices.size()) : 0;
}

QString TvmUser::GetDeviceIDCodes(int Index) const {
    // Needs a held patient and an Index below DevicesCount(); at() raises std::out_of_range on a
    // bad index.
    return FUser->Devices.at(size_t(Index)).DeviceIDCode;
}

QString TvmUser::GetDeviceModelsStr(int Index) const {
    // The stored model is narrowed to a byte before the lookup.
    return NameOf(ModelFromByte(quint8(FUser->Devices.at(size_t(Index)).Model)));
}

QString TvmUser::GetDeviceProductName(int Index) const {
    return ProductNameOf(quint8(FUser->Devices.at(size_t(Index)).Model));
}

QString TvmUser::GetDeviceSerialNo(int Index) const {
    const TDevice& device = FUser->Devices.at(size_t(Index));
    // A meter without a stored serial number shows the one derived from its identity code.
    return device.SerialNo.isEmpty() ? SerialNoFromDeviceIDCode(device.DeviceIDCode) : device.SerialNo;
}

void TvmUser::SetDeviceSerialNo(int Index, const QString& value) {
    FUser->Devices.at(size_t(Index)).SerialNo = value;
}

const TGlucose& TvmUser::GetGlucoses(int Index) const {
    // Bounds-checked like the meter accessors; it needs readings loaded into the held patient.
    return FUser->Glucoses.at(size_t(Index));
}
