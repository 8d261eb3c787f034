#pragma once

#include "core/base/mLog.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

using TProc = std::function<void()>;

// Name=value lines, as the device links, the command packets and the decoded readings carry them.
// Names compare without regard to case; lines keep the order they were first set in.
class TNameValueList {
public:
    QString Value(const QString& name) const;
    void SetValue(const QString& name, const QString& value);
    void SetValue(const QString& name, qint64 value) { SetValue(name, QString::number(value)); }
    bool Contains(const QString& name) const { return IndexOf(name) >= 0; }
    int IndexOf(const QString& name) const;

    int Count() const { return int(FLines.size()); }
    QString Name(int index) const { return FLines.at(index).first; }
    QString ValueFromIndex(int index) const { return FLines.at(index).second; }
    void Clear() { FLines.clear(); }

    // "name=value" lines joined by CR LF.
    QString Text() const;

private:
    QList<std::pair<QString, QString>> FLines;
};

// One item per received data frame or per NFC block read.
class TBytesList : public QList<TBytes> {
public:
    using QList<TBytes>::QList;
    TBytesList Copy() const { return *this; }
};

struct TProgressInfo {
    bool Total = false;
    qint64 Value = 0;
};

// From the start of Min's day to the end of Max's day, both included.
struct TPeriod {
    QDateTime Min;
    QDateTime Max;
    bool Contains(const QDateTime& moment) const;
    bool operator==(const TPeriod& other) const { return Min == other.Min && Max == other.Max; }
};

// Every character is a hex digit.
bool IsHexText(const QString& text);
// Each byte as two upper-case hex digits, no separators.
QString BytesToHex(const TBytes& bytes);
// Pairs of hex digits to bytes; a trailing odd digit is ignored, fewer than two give nothing.
// A character that is no hex digit raises EDmsError.
TBytes HexToBytes(const QString& hex);
// HexToBytes, each byte taken as a one-byte character.
QString HexToAnsi(const QString& hex);
// Each character's low byte as two upper-case hex digits.
QString StrToHex(const QString& text);
constexpr quint16 SwapWord(quint16 w) {
    return quint16((w >> 8) | (w << 8));
}
// Big-endian word at offset of a frame.
inline quint16 WordBE(const TBytes& bytes, int offset) {
    return quint16((quint8(bytes.at(offset)) << 8) | quint8(bytes.at(offset + 1)));
}

// "YYYY-MM-DD HH:NN:SS.ZZZ", local time.
QString DateTimeToText(const QDateTime& dateTime);
// Read back by fixed positions; text that does not read as a date-time gives the current moment.
QDateTime TextToDateTime(const QString& text);
// The same, read strictly by position: nothing unless every field is digits and a real date and time.
std::optional<QDateTime> ParseDateTimeText(QStringView text);
// The fields of the same strict reading without making a local date-time of them (which costs a
// time-zone look-up): for lists of many thousand readings.
struct TDateTimeFields {
    QDate Date;
    QTime Time;
};
std::optional<TDateTimeFields> ParseDateTimeFields(QStringView text);
