#pragma once

#include "core/base/mException.h"
#include "device/mPacket.Common.h"
#include "device/mTypes.h"

#include <QStringList>
#include <memory>

class EKestrelPacketKindHelper : public EDmsError {
public:
    using EDmsError::EDmsError;
};
class EParamOverflow : public EKestrelPacketKindHelper {
public:
    using EKestrelPacketKindHelper::EKestrelPacketKindHelper;
};
class ECommandCodeNotExists : public EKestrelPacketKindHelper {
public:
    using EKestrelPacketKindHelper::EKestrelPacketKindHelper;
};
class ETimeoutCodeNotExists : public EKestrelPacketKindHelper {
public:
    using EKestrelPacketKindHelper::EKestrelPacketKindHelper;
};

QString NameOf(TKestrelPacketKind value);
// The kind of an "id" value; above the last kind raises EParamOverflow.
TKestrelPacketKind KestrelPacketKindOf(qint64 ordinal);
// FeliCa command code: "06" for the reads of the meter's messages, "08" for the writes;
// ECommandCodeNotExists for the direct block read and write.
QString CommandCodeOf(TKestrelPacketKind kind);
// Reader timeout code: "C0" for the reads, "F0" for the writes; ETimeoutCodeNotExists for the
// direct block read and write.
QString TimeoutCodeOf(TKestrelPacketKind kind);

// One command for the tag, as name=value lines: "id" holds the kind, the other keys what the
// factories need to build the bytes ("BlockNo", "NfcIDm", "StrIdx", "DvcDateTime", ...).
class TKestrelPacket : public TNameValueList {
public:
    explicit TKestrelPacket(TKestrelPacketKind kind);

    TKestrelPacketKind Kind() const { return KestrelPacketKindOf(Integers(QStringLiteral("id"))); }

    // Removes every line whose value is value; true when one was removed.
    bool TryDelete(const QString& value);
    // Sets the value; an empty value on a missing name still adds "name=".
    void PriorityS(const QString& name, const QString& value) { SetValue(name, value); }
    // The value as an integer; 0 when empty or not a number.
    qint64 Integers(const QString& name) const;
    // A line with this value exists.
    bool Exists(const QString& value) const;
    bool KeyExists(const QString& name) const { return Contains(name); }
    // All names present; the missing ones are listed in missing when given.
    bool KeysExists(const QStringList& names, QStringList* missing = nullptr) const;
    void AddFmt(const QString& name, const QString& fmt, const TFmtArgs& args) {
        SetValue(name, FormatArgs(fmt, args));
    }
    // Every line "name=value" joined without separator.
    QString MergeString() const;
};

using TKestrelPacketPtr = std::unique_ptr<TKestrelPacket>;
