/*
 * Implements the case-insensitive name=value list, the whole-day period test, the hex conversions
 * and the fixed-position date-time text format.
 */
#include "device/mTypes.h"

#include "core/base/mException.h"

#include <cctype>

// An absent name and a name with an empty value both give empty text; use Contains to tell them
// apart.
QString TNameValueList::Value(const QString& name) const {
    const int i = IndexOf(name);
    return i < 0 ? QString() : FLines.at(i).second;
}

// A name matching an existing line in a different case replaces that line's value in place and
// keeps the old spelling of the name.
void TNameValueList::SetValue(const QString& name, const QString& value) {
    const int i = IndexOf(name);
    if (i < 0)
        FLines.append({name, value});
    else
        FLines[i].second = value;
}

// Linear scan that returns the first match.
int TNameValueList::IndexOf(const QString& name) const {
    for (int i = 0; i < FLines.size(); ++i)
        if (FLines.at(i).first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TNameValueList::Text() const {
    QString text;
    for (const auto& [name, value] : FLines)
        text += name + u'=' + value + QStringLiteral("\r\n");
    return text;
}

// The times of Min and Max are ignored: with Min at 15:00, a moment at 08:00 on that same day is
// inside.
bool TPeriod::Contains(const QDateTime& moment) const {
    const QDateTime from(Min.date(), QTime(0, 0));
    const QDateTime to(Max.date(), QTime(23, 59, 59, 999));
    return from <= moment && moment <= to;
}

QString BytesToHex(const TBytes& bytes) {
    return QString::fromLatin1(bytes.toHex()).toUpper();
}

// Empty text counts as hex. The check below 128 keeps wide characters away from isxdigit, whose
// argument must fit an unsigned char.
bool IsHexText(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 128 || !isxdigit(c.unicode()))
            return false;
    return true;
}

// Only the even-length prefix is checked and converted: "ABZ" gives the one byte AB, since the odd
// Z is never looked at, while "ABCZ" throws.
TBytes HexToBytes(const QString& hex) {
    const qsizetype count = hex.size() / 2;
    if (!IsHexText(hex.left(count * 2)))
        throw EDmsError(QStringLiteral("'%1' is not a valid hex text").arg(hex));
    return TBytes::fromHex(hex.left(count * 2).toLatin1());
}

QString HexToAnsi(const QString& hex) {
    return QString::fromLatin1(HexToBytes(hex));
}

// Characters above 0xFF lose their high byte, so this does not round-trip through HexToAnsi for
// them.
QString StrToHex(const QString& text) {
    TBytes bytes;
    for (QChar c : text)
        bytes.append(char(c.unicode() & 0xFF));
    return BytesToHex(bytes);
}

QString DateTimeToText(const QDateTime& dateTime) {
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

namespace {
// The caller must ensure text holds from + count characters; on failure value holds the partial
// number.
bool Digits(QStringView text, int from, int count, int& value) {
    value = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return true;
}
} // namespace

// Only the digit positions are checked, so any character is accepted at positions 4, 7, 10, 13, 16
// and 19, and anything after the 23rd character is ignored.
std::optional<TDateTimeFields> ParseDateTimeFields(QStringView text) {
    int year, month, day, hour, minute, second, msec;
    if (text.size() < 23 || !Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) ||
        !Digits(text, 8, 2, day) || !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) ||
        !Digits(text, 17, 2, second) || !Digits(text, 20, 3, msec) || !QDate::isValid(year, month, day) ||
        !QTime::isValid(hour, minute, second, msec))
        return std::nullopt;
    return TDateTimeFields{QDate(year, month, day), QTime(hour, minute, second, msec)};
}

std::optional<QDateTime> ParseDateTimeText(QStringView text) {
    const std::optional<TDateTimeFields> fields = ParseDateTimeFields(text);
    if (!fields)
        return std::nullopt;
    return QDateTime(fields->Date, fields->Time);
}

// Bad text silently becomes the current moment, which a caller cannot distinguish from a genuine
// reading.
QDateTime TextToDateTime(const QString& text) {
    return ParseDateTimeText(text).value_or(QDateTime::currentDateTime());
}
