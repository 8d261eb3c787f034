/*
 * Converts between the stored "YYYY-MM-DD HH:NN:SS.ZZZ" text and TReadingTime's day number and
 * milliseconds. Both Parse overloads pass the text to ParseFields, which reads the time digits by
 * fixed position, checks their ranges and then asks DayOfText for the day number. The char
 * overload of DayOfText keeps the last date it read for each thread, so rows from the same day
 * skip the date arithmetic. Text writes the same 23-character layout back out, one digit at a
 * time, with Put.
 */
#include "glucose/m.Measurements.Glucose.Reading.h"

#include <cstring>

namespace {

// Reads count decimal digits starting at from into value. It fails on the first character that is
// not a digit. It never reads past from + count, so the caller must make sure the text is long
// enough.
template <class C> bool Digits(const C* text, int from, int count, int& value) {
    value = 0;
    for (int i = from; i < from + count; ++i) {
        const auto c = text[i];
        if (c < C('0') || c > C('9'))
            return false;
        value = value * 10 + int(c - C('0'));
    }
    return true;
}

// The Julian day number of a real Gregorian date (year 1 and later), by arithmetic alone: a load
// reads 100,000 of them.
std::optional<qint32> JulianDay(int year, int month, int day) {
    static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return std::nullopt;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > Lengths[month - 1] + (month == 2 && leap ? 1 : 0))
        return std::nullopt;
    // days from 1 March of year 0, so the leap day ends its year
    const int y = month <= 2 ? year - 1 : year;
    // Months counted from March, so March is 0 and February is 11. For 2000-01-01: y = 1999 and
    // dayOfYear = (153 * 10 + 2) / 5 + 0 = 306.
    const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    // Continuing 2000-01-01: 729635 + 499 - 19 + 4 + 306 = 730425 days, plus 1721120 gives Julian
    // day 2451545.
    const qint64 days = qint64(y) * 365 + y / 4 - y / 100 + y / 400 + dayOfYear;
    return qint32(days + 1721120); // the Julian day of 1 March of year 0
}

// The date sits at positions 0-3, 5-6 and 8-9. The separator characters between them are not
// examined.
template <class C> std::optional<qint32> DayOfText(const C* text) {
    int year, month, day;
    if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day))
        return std::nullopt;
    return JulianDay(year, month, day);
}

// The stored bytes of a load come day by day: a day read once is not worked out again.
std::optional<qint32> DayOfText(const char* text) {
    struct TLastDay {
        char Text[10] = {};
        qint32 Day = 0;
        bool Valid = false;
    };
    // Each thread keeps its own cache, so parallel loads never share or overwrite it.
    thread_local TLastDay last;
    // The cache compares all ten date characters, so any difference in the text, including the
    // separators, misses the cache.
    if (last.Valid && std::memcmp(last.Text, text, sizeof last.Text) == 0)
        return last.Day;
    const std::optional<qint32> day = DayOfText<char>(text);
    // Only a date that parsed successfully is remembered. A bad date is worked out again every
    // time it appears.
    if (day) {
        std::memcpy(last.Text, text, sizeof last.Text);
        last.Day = *day;
        last.Valid = true;
    }
    return day;
}

template <class C> std::optional<TReadingTime> ParseFields(const C* text, qsizetype size) {
    int hour, minute, second, msec;
    // The size check of 23 covers every position read here and every position DayOfText reads.
    // Hour, minute and second are range-checked, while the three msec digits are limited to 999 by
    // their width.
    if (size < 23 || !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) ||
        !Digits(text, 17, 2, second) || !Digits(text, 20, 3, msec) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const std::optional<qint32> julian = DayOfText(text);
    if (!julian)
        return std::nullopt;
    // For 13:05:07.250 this gives ((13 * 60 + 5) * 60 + 7) * 1000 + 250 = 47107250.
    return TReadingTime{*julian, ((hour * 60 + minute) * 60 + second) * 1000 + msec};
}

// Writes value right-aligned into exactly width characters, padded with zeros. Digits above that
// width are dropped.
void Put(char16_t* out, int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
}

} // namespace

std::optional<TReadingTime> TReadingTime::Parse(QStringView text) {
    return ParseFields(text.utf16(), text.size());
}

std::optional<TReadingTime> TReadingTime::Parse(std::string_view text) {
    return ParseFields(text.data(), qsizetype(text.size()));
}

// An invalid time counts as midnight.
TReadingTime TReadingTime::Of(const QDate& date, const QTime& time) {
    return TReadingTime{qint32(date.toJulianDay()), time.isValid() ? time.msecsSinceStartOfDay() : 0};
}

QString TReadingTime::Text() const {
    int year, month, day;
    Date().getDate(&year, &month, &day);
    QString text(23, Qt::Uninitialized);
    // The string was sized to 23 characters without initialization, and every position is written
    // below.
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    Put(out, year, 4);
    out[4] = u'-';
    Put(out + 5, month, 2);
    out[7] = u'-';
    Put(out + 8, day, 2);
    out[10] = u' ';
    Put(out + 11, MSecs / 3'600'000, 2);
    out[13] = u':';
    Put(out + 14, MSecs / 60'000 % 60, 2);
    out[16] = u':';
    Put(out + 17, MSecs / 1000 % 60, 2);
    out[19] = u'.';
    Put(out + 20, MSecs % 1000, 3);
    return text;
}
