/*
 * Gives each packet kind its printable name, its ordinal and the command and timeout codes a
 * reader frame needs. It also keeps a packet as an ordered list of name=value lines whose "id"
 * line holds the kind. Kind() reads that line back through KestrelPacketKindOf, so an "id" that is
 * missing or not a number reads as dpkRead (ordinal 0), and one out of range throws.
 */
#include "device/nfc/mPacket.KestrelGlucose.h"

namespace {

// Indexed by the kind's ordinal, so the order must follow the enum; LastKind takes the enum's last
// member as the last index.
const char* const KindNames[] = {"dpkRead",
                                 "dpkWrite",
                                 "dpkReadDvcInfo",
                                 "dpkReadDvcPreference",
                                 "dpkReadMeasurement",
                                 "dpkWriteIDCode",
                                 "dpkWriteDateTime",
                                 "dpkWriteDvcPreference"};
constexpr int LastKind = dpkWriteDvcPreference;

// Only the three message reads count as reads; every other kind that reaches the callers is
// treated as a write.
bool IsRead(TKestrelPacketKind kind) {
    return kind == dpkReadDvcInfo || kind == dpkReadDvcPreference || kind == dpkReadMeasurement;
}

} // namespace

QString NameOf(TKestrelPacketKind value) {
    // Past LastKind the name is empty instead of reading beyond the table.
    return int(value) <= LastKind ? QString::fromLatin1(KindNames[value]) : QString();
}

TKestrelPacketKind KestrelPacketKindOf(qint64 ordinal) {
    // Example: 7 gives dpkWriteDvcPreference, while 8 or -1 throw EParamOverflow naming that last
    // kind.
    if (ordinal < 0 || ordinal > LastKind)
        throw EParamOverflow(Format("Avalue is large then %s", NameOf(TKestrelPacketKind(LastKind))));
    return TKestrelPacketKind(ordinal);
}

QString CommandCodeOf(TKestrelPacketKind kind) {
    if (kind == dpkRead || kind == dpkWrite)
        throw ECommandCodeNotExists(
            Format("KestrelPacketKind \"%s\" does not support CommandCode.", NameOf(kind)));
    return IsRead(kind) ? QStringLiteral("06") : QStringLiteral("08");
}

QString TimeoutCodeOf(TKestrelPacketKind kind) {
    if (kind == dpkRead || kind == dpkWrite)
        throw ETimeoutCodeNotExists(
            Format("KestrelPacketKind \"%s\" does not support TimeoutCode.", NameOf(kind)));
    return IsRead(kind) ? QStringLiteral("C0") : QStringLiteral("F0");
}

TKestrelPacket::TKestrelPacket(TKestrelPacketKind kind) {
    SetValue(QStringLiteral("id"), qint64(kind));
}

// Rebuilds the list from the kept lines and assigns it only on a match, so a miss leaves the
// packet as it was.
bool TKestrelPacket::TryDelete(const QString& value) {
    TNameValueList kept;
    bool removed = false;
    for (int i = 0; i < Count(); ++i) {
        if (ValueFromIndex(i) == value)
            removed = true;
        else
            kept.SetValue(Name(i), ValueFromIndex(i));
    }
    if (removed)
        static_cast<TNameValueList&>(*this) = kept;
    return removed;
}

qint64 TKestrelPacket::Integers(const QString& name) const {
    bool ok = false;
    const qint64 v = Value(name).toLongLong(&ok);
    return ok ? v : 0;
}

bool TKestrelPacket::Exists(const QString& value) const {
    for (int i = 0; i < Count(); ++i)
        if (ValueFromIndex(i) == value)
            return true;
    return false;
}

bool TKestrelPacket::KeysExists(const QStringList& names, QStringList* missing) const {
    QStringList absent;
    for (const QString& name : names)
        if (!Contains(name))
            absent << name;
    if (missing)
        *missing = absent;
    return absent.isEmpty();
}

QString TKestrelPacket::MergeString() const {
    QString text;
    // Lines a=1 and b=2 give "a=1b=2".
    for (int i = 0; i < Count(); ++i)
        text += Name(i) + u'=' + ValueFromIndex(i);
    return text;
}
