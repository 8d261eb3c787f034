/*
 * Each Append turns its argument into hex digits, adds them to one string and returns the builder
 * so that calls chain. Bytes converts the whole string only when it is asked for.
 */
#include "device/nfc/mKestrel.PacketBuilder.h"

#include "device/mTypes.h"

TPacketBuilder& TPacketBuilder::Clear() {
    FText.clear();
    return *this;
}

TPacketBuilder& TPacketBuilder::Append(const QString& hex) {
    FText += hex;
    return *this;
}

TPacketBuilder& TPacketBuilder::Append(quint8 byte) {
    // Zero-padded, so 0x0A gives "0A".
    FText += Format("%.2X", byte);
    return *this;
}

TPacketBuilder& TPacketBuilder::Append(const TBytes& bytes) {
    FText += BytesToHex(bytes);
    return *this;
}

TPacketBuilder& TPacketBuilder::AppendFormat(const QString& fmt, const TFmtArgs& args) {
    FText += FormatArgs(fmt, args);
    return *this;
}

TBytes TPacketBuilder::Bytes() const {
    return HexToBytes(FText);
}
