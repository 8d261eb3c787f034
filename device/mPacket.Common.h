#pragma once

#include <QString>

// Frames the host sends on the USB serial link.
enum TCP210xPacketKind : quint8 {
    cpNone,
    cpSearched,
    cpTestData,
    cpWriteDate,
    cpWriteID,
    cpUpdated,
    cpReceived,
    cpEndComm
};

enum TKestrelPacketKind : quint8 {
    dpkRead,
    dpkWrite,
    dpkReadDvcInfo,
    dpkReadDvcPreference,
    dpkReadMeasurement,
    dpkWriteIDCode,
    dpkWriteDateTime,
    dpkWriteDvcPreference
};

// A host frame: its kind and the frame as upper-case hex text.
struct TPacket {
    int Kind = cpNone;
    QString Data;
};

QString NameOf(TCP210xPacketKind value);
// Log label: the name without its "cp".
QString PacketKindText(TCP210xPacketKind value);

// Command, data and checksum of the two fixed host answers; the device type byte, 0x10, the
// length and the closing 0xAA go around them.
inline constexpr quint8 SearchedBody[] = {0x10, 0x40, 0x50};
inline constexpr quint8 ReceivedBody[] = {0x10, 0x60, 0x70};
