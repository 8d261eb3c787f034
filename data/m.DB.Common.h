#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

// What the next save of an entity does.
enum TdormObjectStatus { osDirty = 0, osClean = 1, osUnknown = 2, osDeleted = 3 };

// Base of every stored entity. ID 0: never saved; the database assigns it on the first save.
class TDBModel {
public:
    int ID = 0;
    TdormObjectStatus ObjStatus = osDirty;

protected:
    TDBModel() = default;
    ~TDBModel() = default;
    TDBModel(const TDBModel&) = default;
    TDBModel& operator=(const TDBModel&) = default;
};

// The stored date-time text "YYYY-MM-DD HH:NN:SS.ZZZ" (23 characters), read by position.
namespace StoredTime {
inline constexpr int Length = 23;

// The fields packed as the number YYYYMMDDHHNNSSZZZ, so equal keys are equal date-times;
// nothing for a text whose fields are not digits or not a real date and time.
std::optional<qint64> Key(QStringView text);
// The same for a last-values time "YYYYMMDDHHNN" (seconds and milliseconds 0).
std::optional<qint64> MinuteKey(QStringView text);

std::optional<QDateTime> Parse(QStringView text);
// Unreadable text reads as the current time, as everywhere the stored form is shown.
QDateTime ParseOrNow(QStringView text);
QString Text(const QDateTime& value);
} // namespace StoredTime
