#include "data/m.DB.Common.h"

#include "device/mTypes.h"

namespace StoredTime {

std::optional<qint64> Key(QStringView text) {
    // read by position, without building a local date-time (slow, and shifted in a summer-time gap)
    auto digits = [&](int from, int count, int& value) {
        value = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return false;
            value = value * 10 + (c - u'0');
        }
        return true;
    };
    int year, month, day, hour, minute, second, msec;
    if (text.size() < Length || !digits(0, 4, year) || !digits(5, 2, month) || !digits(8, 2, day) ||
        !digits(11, 2, hour) || !digits(14, 2, minute) || !digits(17, 2, second) || !digits(20, 3, msec) ||
        !QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second, msec))
        return std::nullopt;
    return (((((qint64(year) * 100 + month) * 100 + day) * 100 + hour) * 100 + minute) * 100 + second) *
               1000 +
           msec;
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
    // the clock is read only for a date that cannot be read: value_or would read it every time
    if (std::optional<QDateTime> parsed = Parse(text))
        return *std::move(parsed);
    return QDateTime::currentDateTime();
}

QString Text(const QDateTime& value) {
    return DateTimeToText(value);
}

} // namespace StoredTime
