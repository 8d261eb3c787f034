#pragma once

#include "device/mPacket.Common.h"

#include <QDateTime>
#include <QString>

// What a host frame is built from; the fields a kind does not use are ignored.
struct TPacketValues {
    quint8 Header = 0;
    QDateTime DateTime;
    QString ID;     // 6 hex characters
    QString IDCode; // 32 hex characters
};

// Builds the host's frames: device type byte, 0x10, length, command, data, checksum, 0xAA.
class TCP210xPacketFactory {
public:
    // Raises EDmsError when an identity to write is not 6 + 32 hex characters or the date is invalid.
    static void Build(TCP210xPacketKind kind, const TPacketValues& values, TPacket& packet);
    static TPacket Build(TCP210xPacketKind kind, const TPacketValues& values) {
        TPacket packet;
        Build(kind, values, packet);
        return packet;
    }
};
