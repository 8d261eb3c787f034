#include "data/m.DB.Common.h"

#include "data/m.db.h"

void TUserHasModel::SetOwner(TUser* owner) {
    FOwner = owner;
    if (owner)
        UserID = owner->ID;
}

namespace StoredTime {
namespace {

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

struct TFields {
    int Year, Month, Day, Hour, Minute, Second, Msec;
    bool Valid() const {
        return QDate::isValid(Year, Month, Day) && QTime::isValid(Hour, Minute, Second, Msec);
    }
    qint64 Key() const {
        return ((((((qint64(Year) * 100 + Month) * 100 + Day) * 100 + Hour) * 100 + Minute) * 100 + Second) *
                1000) +
               Msec;
    }
};

std::optional<TFields> Fields(QStringView text) {
    TFields f{};
    if (text.size() < Length || !Digits(text, 0, 4, f.Year) || !Digits(text, 5, 2, f.Month) ||
        !Digits(text, 8, 2, f.Day) || !Digits(text, 11, 2, f.Hour) || !Digits(text, 14, 2, f.Minute) ||
        !Digits(text, 17, 2, f.Second) || !Digits(text, 20, 3, f.Msec) || !f.Valid())
        return std::nullopt;
    return f;
}

} // namespace

std::optional<qint64> Key(QStringView text) {
    const auto f = Fields(text);
    return f ? std::optional(f->Key()) : std::nullopt;
}

std::optional<qint64> MinuteKey(QStringView text) {
    TFields f{};
    if (text.size() != 12 || !Digits(text, 0, 4, f.Year) || !Digits(text, 4, 2, f.Month) ||
        !Digits(text, 6, 2, f.Day) || !Digits(text, 8, 2, f.Hour) || !Digits(text, 10, 2, f.Minute) ||
        !f.Valid())
        return std::nullopt;
    return f.Key();
}

std::optional<QDateTime> Parse(QStringView text) {
    const auto f = Fields(text);
    if (!f)
        return std::nullopt;
    return QDateTime(QDate(f->Year, f->Month, f->Day), QTime(f->Hour, f->Minute, f->Second, f->Msec));
}

QDateTime ParseOrNow(QStringView text) {
    const auto value = Parse(text);
    return value ? *value : QDateTime::currentDateTime();
}

QString Text(const QDateTime& value) {
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

} // namespace StoredTime
