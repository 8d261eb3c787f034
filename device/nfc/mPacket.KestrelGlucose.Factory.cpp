/*
 * Builds reader frames from command packets. Helpers check packet values and raise
 * EFLCPacketFactory on bad input: exact hex-digit counts, inclusive integer ranges, and a
 * date-time in 2000 to 2099. They then lay out 16-byte blocks. FelicaCommand puts the command
 * code, the IDm and a service list before a body. The FeliCa factory wraps that with a 50 lead
 * byte, a length and the kind's timeout code. The SIC4310 factory wraps it in a 41 B3 frame
 * addressed to a fixed IDm. Assign swaps factories as the detected tag kind changes.
 */
#include "device/nfc/mPacket.KestrelGlucose.Factory.h"

#include "device/nfc/mKestrel.PacketBuilder.h"

namespace {

const QString SicPseudoIDm = QStringLiteral("4310112233445566");
constexpr int BlockSize = 16;

TBytes Zeros(int n) {
    return TBytes(n, '\0');
}

// An exact number of hex digits from a packet value.
TBytes HexValue(const TKestrelPacket& packet, const QString& key, int digits) {
    const QString text = packet.Value(key);
    // The length is checked first: DvcID must be exactly 6 digits, so "ABCDEF" gives three bytes
    // and "ABCDE" raises.
    if (text.size() != digits || !IsHexText(text))
        throw EFLCPacketFactory(Format("Packet value %s must be %d hex digits", key, digits));
    return HexToBytes(text);
}

quint16 WordValue(const TKestrelPacket& packet, const QString& key, int maximum) {
    bool ok = false;
    const int v = packet.Value(key).toInt(&ok);
    // Empty or non-numeric text fails toInt and raises just like an out-of-range number. Both
    // bounds are inclusive.
    if (!ok || v < 0 || v > maximum)
        throw EFLCPacketFactory(Format("Packet value %s is out of range", key));
    return quint16(v);
}

TBytes Word(quint16 w) {
    TBytes b;
    // High byte first, so 0x1234 gives 12 34.
    b.append(char(w >> 8));
    b.append(char(w & 0xFF));
    return b;
}

TBytes IdBlock(const TKestrelPacket& packet) {
    // 3 ID bytes, 13 zeros and 16 IDCode bytes fill two blocks, 32 bytes in all.
    return HexValue(packet, QStringLiteral("DvcID"), 6) + Zeros(13) +
           HexValue(packet, QStringLiteral("DvcIDCode"), 32);
}

TBytes DateBlock(const TKestrelPacket& packet) {
    const QString text = packet.Value(QStringLiteral("DvcDateTime"));
    // Only the first 19 characters are parsed, so a trailing fraction is ignored. Seconds are
    // parsed but not stored.
    const QDateTime t = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid() || t.date().year() < 2000 || t.date().year() > 2099)
        throw EFLCPacketFactory(Format("Packet value DvcDateTime \"%s\" is no date-time", text));
    TBytes b;
    for (int v :
         {t.date().year() % 100, t.date().month(), t.date().day(), t.time().hour(), t.time().minute()})
        b.append(char(v));
    return b + Zeros(BlockSize - 5);
}

TBytes PreferenceBlock(const TKestrelPacket& packet) {
    auto flag = [&](const char* key) {
        // Only the exact text True gives 1.
        return char(packet.Value(QLatin1String(key)) == u"True" ? 1 : 0);
    };
    TBytes b;
    b.append(flag("HypoEnable"));
    b.append(char(WordValue(packet, QStringLiteral("HypoValue"), 0xFF)));
    b.append(flag("HyperEnable"));
    b += Word(WordValue(packet, QStringLiteral("HyperValue"), 0xFFFF));
    // Five data bytes (flag, HypoValue, flag, two-byte HyperValue) are padded to one block.
    return b + Zeros(BlockSize - 5);
}

TBytes WriteBody(const TBytes& message, const TBytes& blocks) {
    // A fixed three-byte prefix, then the two-byte message code, then the block data.
    return TBytes::fromHex("020802") + message + blocks;
}

// The message body shared by both tag kinds; the measurement read differs and is built by the
// caller.
TBytes CommonBody(const TKestrelPacket& packet) {
    switch (packet.Kind()) {
    case dpkWriteIDCode:
        return WriteBody(TBytes::fromHex("4000"), IdBlock(packet));
    case dpkWriteDateTime:
        // A zero block follows, so this write carries two blocks like IdBlock.
        return WriteBody(TBytes::fromHex("4100"), DateBlock(packet) + Zeros(BlockSize));
    case dpkWriteDvcPreference:
        return WriteBody(TBytes::fromHex("4101"), PreferenceBlock(packet) + Zeros(BlockSize));
    case dpkReadDvcPreference:
        return TBytes::fromHex("0206021041");
    default:
        // Any other kind gets an empty body.
        return {};
    }
}

// First and last record index of a measurement read.
TBytes RecordRange(const TKestrelPacket& packet) {
    // Four bytes: StrIdx, then EndIdx, each high byte first.
    return Word(WordValue(packet, QStringLiteral("StrIdx"), 0xFFFF)) +
           Word(WordValue(packet, QStringLiteral("EndIdx"), 0xFFFF));
}

// Command code, IDm, one service (000B) and the message body.
TBytes FelicaCommand(TKestrelPacketKind kind, const QString& idm, const TBytes& body) {
    TPacketBuilder frame;
    frame.Append(CommandCodeOf(kind)).Append(idm).Append(QStringLiteral("01000B")).Append(body);
    return frame.Bytes();
}

QString Named(const TKestrelPacket& packet) {
    return NameOf(packet.Kind());
}

} // namespace

TBytes TKestrelGlucosePacketFactory::Polling() const {
    return TBytes::fromHex("50060012FC0000C0");
}

TBytes TKestrelGlucosePacketFactory::ClearFlag() const {
    return TBytes::fromHex("41B4FFC0");
}

TBytes TKestrelGlucosePacketFactory::Build(const TKestrelPacket& packet) const {
    (void)packet;
    return {};
}

bool TFLCGlucosePacketFactory::CanBuild(TKestrelPacketKind kind) const {
    switch (kind) {
    case dpkRead:
    case dpkReadDvcInfo:
    case dpkReadMeasurement:
    case dpkWriteIDCode:
    case dpkWriteDateTime:
        return true;
    default:
        return false;
    }
}

TBytes TFLCGlucosePacketFactory::Build(const TKestrelPacket& packet) const {
    const TKestrelPacketKind kind = packet.Kind();
    if (!CanBuild(kind))
        throw ECanNotFindFLCBuildProcess(
            Format("Packet \"%s\" can not find Bytes FLC build process. ", Named(packet)));
    TBytes body;
    switch (kind) {
    case dpkRead:
        // No frame is built; the worker reads the block through the reader's block read, using
        // BlockNo alone.
        return {};
    case dpkReadDvcInfo:
        body = TBytes::fromHex("020602");
        body.append(char(WordValue(packet, QStringLiteral("MsgCmd"), 0xFF)));
        body.append(char(WordValue(packet, QStringLiteral("DataCmd"), 0xFF)));
        break;
    case dpkReadMeasurement: {
        // Rounds up to two records per block: 5 gives 3, and 509 and 510 give 255. 511 gives 256
        // and raises, and 0 gives 0 and raises.
        const int blocks = (int(WordValue(packet, QStringLiteral("IntervalRange"), 0xFFFF)) + 1) / 2;
        if (blocks < 1 || blocks > 0xFF)
            throw EFLCPacketFactory(QStringLiteral("Packet value IntervalRange is out of range"));
        // The first byte is never below 3: 1 block gives 03 06 01, and 10 blocks give 0A 06 0A.
        body.append(char(std::max(3, blocks)));
        body.append(char(0x06));
        body.append(char(blocks));
        body += RecordRange(packet);
        break;
    }
    case dpkWriteIDCode:
    case dpkWriteDateTime:
        body = CommonBody(packet);
        break;
    default:
        throw ECanNotFindFLCBuildProcess(
            Format("Packet \"%s\" can not find Bytes FLC build process. ", Named(packet)));
    }
    const TBytes inner =
        FelicaCommand(kind, BytesToHex(HexValue(packet, QStringLiteral("NfcIDm"), 16)), body);
    // The length byte counts itself plus inner, so a 20-byte inner gives 0x15.
    return TBytes::fromHex("50") + char(inner.size() + 1) + inner + HexToBytes(TimeoutCodeOf(kind));
}

TBytes TSIC4310GlucosePacketFactory::Build(const TKestrelPacket& packet) const {
    const TKestrelPacketKind kind = packet.Kind();
    TBytes body;
    switch (kind) {
    case dpkRead:
        return {};
    case dpkWrite:
        // The Block value is sent as it is, without a frame.
        return HexToBytes(packet.Value(QStringLiteral("Block")));
    case dpkReadDvcInfo:
        body = TBytes::fromHex("0206021040");
        break;
    case dpkReadMeasurement:
        body = TBytes::fromHex("030602") + RecordRange(packet);
        break;
    default:
        // Covers the alarm reads and writes. A kind that CommonBody does not know is still framed,
        // with an empty body.
        body = CommonBody(packet);
        break;
    }
    const TBytes inner = FelicaCommand(kind, SicPseudoIDm, body);
    // The length counts from itself to the closing AA.
    return TBytes::fromHex("41B3") + char(inner.size() + 2) + inner + TBytes::fromHex("AAC0");
}

void TKestrelGlucosePacketFactoryProvider::Assign(TNFCTag tag, IKestrelGlucosePacketFactoryPtr& factory) {
    // A null factory always gets a new one.
    if (factory && factory->Tag() == tag)
        return;
    switch (tag) {
    case ntFelica:
        factory = std::make_shared<TFLCGlucosePacketFactory>();
        break;
    case ntSIC4310:
        factory = std::make_shared<TSIC4310GlucosePacketFactory>();
        break;
    default:
        factory = std::make_shared<TKestrelGlucosePacketFactory>();
        break;
    }
}
