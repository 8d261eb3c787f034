/*
 * Names the kinds of serial host frame for the log.
 */
#include "device/mPacket.Common.h"

namespace {
const char* const KindNames[] = {"cpNone",    "cpSearched", "cpTestData", "cpWriteDate",
                                 "cpWriteID", "cpUpdated",  "cpReceived", "cpEndComm"};
}

QString NameOf(TCP210xPacketKind value) {
    // A value past cpEndComm gives an empty name, and so an empty label.
    return value <= cpEndComm ? QString::fromLatin1(KindNames[value]) : QString();
}

QString PacketKindText(TCP210xPacketKind value) {
    return NameOf(value).mid(2);
}
