#include "data/m.DB.Common.h"

#include "data/m.db.h"
#include "device/mTypes.h"

void TUserHasModel::SetOwner(TUser* owner) {
    FOwner = owner;
    if (owner)
        UserID = owner->ID;
}

namespace StoredTime {

std::optional<qint64> Key(QStringView text) {
    const std::optional<QDateTime> value = ParseDateTimeText(text);
    if (!value)
        return std::nullopt;
    const QDate d = value->date();
    const QTime t = value->time();
    return (((((qint64(d.year()) * 100 + d.month()) * 100 + d.day()) * 100 + t.hour()) * 100 + t.minute()) *
                100 +
            t.second()) *
               1000 +
           t.msec();
}

std::optional<qint64> MinuteKey(QStringView text) {
    if (text.size() != 12)
        return std::nullopt;
    // read as the stored form with seconds and milliseconds 0
    const QString full =
        QStringLiteral("%1-%2-%3 %4:%5:00.000")
            .arg(text.mid(0, 4), text.mid(4, 2), text.mid(6, 2), text.mid(8, 2), text.mid(10, 2));
    return Key(full);
}

std::optional<QDateTime> Parse(QStringView text) {
    return ParseDateTimeText(text);
}

QDateTime ParseOrNow(QStringView text) {
    return Parse(text).value_or(QDateTime::currentDateTime());
}

QString Text(const QDateTime& value) {
    return DateTimeToText(value);
}

} // namespace StoredTime
