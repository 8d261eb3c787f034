/*
 * Turns a packet kind and its values into a host frame as hex text. Each kind picks a command byte
 * and data, Frame wraps them with header, 0x10, length, checksum and 0xAA, and the hex goes into
 * the packet's Data.
 */
#include "device/usb/mPacket.Factory.h"

#include "core/base/mException.h"
#include "device/mTypes.h"
#include "device/usb/mPacket.Checksum.h"

namespace {

// Header, 0x10, length (every byte after it), command, data, checksum, 0xAA.
TBytes Frame(quint8 header, quint8 command, const TBytes& data) {
    TBytes frame;
    frame.reserve(data.size() + 6);
    // The length byte counts command, data, checksum and 0xAA, so one data byte gives 4 and a
    // 7-byte frame.
    frame.append(char(header)).append(char(0x10)).append(char(data.size() + 3)).append(char(command));
    frame.append(data);
    // Slicing from index 3 starts the checksum at the command byte, past the header, 0x10 and
    // length bytes.
    frame.append(char(FrameChecksum(QByteArrayView(frame).sliced(3)))).append(char(0xAA));
    return frame;
}

} // namespace

void TCP210xPacketFactory::Build(TCP210xPacketKind kind, const TPacketValues& values, TPacket& packet) {
    packet.Kind = kind;
    switch (kind) {
    case cpSearched:
    case cpReceived: {
        const quint8* body = kind == cpSearched ? SearchedBody : ReceivedBody;
        packet.Data = BytesToHex(Frame(values.Header, body[0], TBytes(1, char(body[1]))));
        break;
    }
    case cpWriteDate: {
        if (!values.DateTime.isValid())
            throw EDmsError(QStringLiteral("The date to write is not valid"));
        // "DATE" plus twelve digits make 16 data bytes, so the length byte is 19.
        const TBytes data = "DATE" + values.DateTime.toString(QStringLiteral("yyyyMMddHHmm")).toLatin1();
        packet.Data = BytesToHex(Frame(values.Header, 0x41, data));
        break;
    }
    case cpWriteID:
        if (values.ID.size() != 6 || values.IDCode.size() != 32 || !IsHexText(values.ID + values.IDCode))
            throw EDmsError(QStringLiteral("The identity to write is not 6 and 32 hex characters"));
        // The 38 hex characters become 19 bytes: 3 of ID, then 16 of code.
        packet.Data = BytesToHex(Frame(values.Header, 0x40, HexToBytes(values.ID + values.IDCode)));
        break;
    // Any other kind leaves the packet with empty Data.
    default:
        packet.Data.clear();
        break;
    }
}
