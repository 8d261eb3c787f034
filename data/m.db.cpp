/*
 * Builds patient, meter and reading records from the texts a meter download supplies, and checks
 * the lock's password. Numeric texts go through IntOrZero, so a malformed field becomes 0 instead
 * of failing. A meter's last-values text is a comma-separated list that TLastValue splits and
 * parses by fixed positions, and TPacketRecords builds that same form from its newest records.
 * TOption::PasswordMatches accepts both the current verifier and the older enciphered form, and
 * rewrites the latter in memory when it matches.
 */
#include "data/m.db.h"

#include "device/decode/mPacket.Converter.h"

#include "core/base/mFormat.h"
#include "data/mHash.h"

// Surrounding spaces are dropped first, so " 42 " reads 42, while "4a" or an empty text reads 0.
int IntOrZero(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

std::optional<QDateTime> TUser::LatestSyncTime() const {
    std::optional<QDateTime> latest;
    for (const TDevice& device : Devices) {
        // Meters with an empty SyncDate are skipped instead of parsed, so they cannot take part in
        // the comparison.
        if (device.SyncDate.isEmpty())
            continue;
        const QDateTime time = device.SyncTime();
        if (!latest || time > *latest)
            latest = time;
    }
    return latest;
}

QStringList TLastValue::Items(const QString& lastValues) {
    return lastValues.isEmpty() ? QStringList() : lastValues.split(QLatin1Char(','));
}

TLastValue TLastValue::Parse(const QString& item) {
    // Meters report event codes above 99 too; their items carry three event digits.
    if (item.size() != 17 && item.size() != 18)
        throw ELastValues(QStringLiteral("Error parameter \"AValues\"'s Length is diffrent"));
    // Fixed positions: characters 0–11 are the date, 12–14 the value, and the rest the event. For
    // example, value text "105" with event "03" gives Value 105 and Event 3, and an 18-character
    // item gives a three-digit event.
    TLastValue value;
    value.DateTime = item.left(12);
    value.Value = IntOrZero(item.mid(12, 3));
    value.Event = IntOrZero(item.mid(15));
    return value;
}

TDevice::TDevice(const TInfoLookup& info, int userID) {
    UserID = userID;
    Kind = IntOrZero(info(QStringLiteral("Type")));
    Model = IntOrZero(info(QStringLiteral("Model")));
    DeviceIDCode = info(QStringLiteral("ID")) + info(QStringLiteral("IDCode"));
    Hypo = IntOrZero(info(QStringLiteral("HypoValue")));
    Hyper = IntOrZero(info(QStringLiteral("HyperValue")));
    // Only the exact text "True" enables an alarm; "true" or "1" leave it off.
    HypoEnable = info(QStringLiteral("HypoEnable")) == QLatin1String("True");
    HyperEnable = info(QStringLiteral("HyperEnable")) == QLatin1String("True");
}

int TDevice::LastValuesCount() const {
    return int(TLastValue::Items(LastValues).size());
}

TLastValue TDevice::LastValue(int index) const {
    const QStringList items = TLastValue::Items(LastValues);
    // The text is split again on every call; an index outside the items raises ELastValues instead
    // of returning an empty value.
    if (index < 0 || index >= items.size())
        throw ELastValues(QStringLiteral("Last value %1 of %2 does not exist").arg(index).arg(items.size()));
    return TLastValue::Parse(items[index]);
}

QString TPacketRecords::LastValues() const {
    QStringList items;
    // Walks back from the newest record and prepends each item, so 8 records give records 3 to 7
    // in their original order, and fewer than five give all of them.
    for (int i = Count() - 1; i >= 0 && items.size() < 5; --i) {
        const TPacketRecord& r = Records[size_t(i)];
        items.prepend(LastValuesItem(r.Date, IntOrZero(r.Value), IntOrZero(r.Event)));
    }
    return items.join(QLatin1Char(','));
}

TGlucose::TGlucose(const TDevice& meter, const TPacketRecord& record) {
    UserID = meter.UserID;
    // DeviceID is whatever ID the meter holds at this moment.
    DeviceID = meter.ID;
    Value = IntOrZero(record.Value);
    Event = IntOrZero(record.Event);
    Date = record.Date;
}

bool TOption::PasswordMatches(const QString& plain, bool* converted) {
    if (converted)
        *converted = false;
    // With no stored password, only the empty text matches.
    if (FPassword.isEmpty())
        return plain.isEmpty();
    if (PasswordVerifier::IsVerifier(FPassword))
        return PasswordVerifier::Matches(FPassword, plain);
    // Decrypt raises ECipherError for a stored text that is neither form, and the error reaches
    // the caller.
    const QString old = TSHA256::Decrypt(TSHA256::PassPhrase(), FPassword);
    if (old.size() != plain.size() || old != plain)
        return false;
    // The row is changed only in memory; the caller must save it for the conversion to last.
    FPassword = PasswordVerifier::Make(plain);
    if (converted)
        *converted = true;
    return true;
}

void TOption::SetPassword(const QString& plain) {
    FPassword = PasswordVerifier::Make(plain);
}
