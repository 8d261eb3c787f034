#include "glucose/m.Measurements.Glucose.Reading.h"

namespace {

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

template <class C> std::optional<TReadingTime> ParseFields(const C* text, qsizetype size) {
    int year, month, day, hour, minute, second, msec;
    if (size < 23 || !Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) ||
        !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second) ||
        !Digits(text, 20, 3, msec) || !QDate::isValid(year, month, day) ||
        !QTime::isValid(hour, minute, second, msec))
        return std::nullopt;
    return TReadingTime{qint32(QDate(year, month, day).toJulianDay()),
                        ((hour * 60 + minute) * 60 + second) * 1000 + msec};
}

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

TReadingTime TReadingTime::Of(const QDate& date, const QTime& time) {
    return TReadingTime{qint32(date.toJulianDay()), time.isValid() ? time.msecsSinceStartOfDay() : 0};
}

QString TReadingTime::Text() const {
    int year, month, day;
    Date().getDate(&year, &month, &day);
    QString text(23, Qt::Uninitialized);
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
