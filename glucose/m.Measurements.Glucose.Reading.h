#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>
#include <compare>
#include <optional>
#include <string_view>

// A reading's moment as the fields of the meter's clock: a day number and the milliseconds into
// that day. A stored date text already is the meter's wall-clock time, so it is read without any
// time-zone conversion; weekday, hour and day come from the fields, and two moments compare as
// integers. A local QDateTime is built only to show one (that looks the time zone up).
struct TReadingTime {
    qint32 Day = 0;   // Julian day number
    qint32 MSecs = 0; // since midnight, 0 .. 86,399,999

    // The stored form "YYYY-MM-DD HH:NN:SS.ZZZ" read by position; nothing when a field is not
    // digits or the fields are not a real date and time.
    static std::optional<TReadingTime> Parse(QStringView text);
    // The same for the stored text's bytes as the database hands them over.
    static std::optional<TReadingTime> Parse(std::string_view text);
    // The date and time as they read, whatever the time zone.
    static TReadingTime Of(const QDate& date, const QTime& time);
    static TReadingTime Of(const QDateTime& value) { return Of(value.date(), value.time()); }

    QDate Date() const { return QDate::fromJulianDay(Day); }
    QTime Time() const { return QTime::fromMSecsSinceStartOfDay(MSecs); }
    QDateTime DateTime() const { return QDateTime(Date(), Time()); }
    // 1 Monday .. 7 Sunday.
    int DayOfWeek() const { return int((Day % 7 + 7) % 7) + 1; }
    int Hour() const { return MSecs / 3'600'000; }
    int MinuteOfDay() const { return MSecs / 60'000; }
    // Milliseconds on one continuous scale, for order and spans.
    qint64 Stamp() const { return qint64(Day) * 86'400'000 + MSecs; }
    // The stored form again.
    QString Text() const;

    auto operator<=>(const TReadingTime&) const = default;
};

// One reading as the open patient's list keeps it: 16 bytes, where a stored entity takes ten
// times as much. Value and event are the stored integers.
struct TCompactReading {
    TReadingTime At;
    qint32 Value = 0;
    qint32 Event = 0;
};
