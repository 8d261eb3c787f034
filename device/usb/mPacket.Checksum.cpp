/*
 * XORs a frame's command code and data into one check byte.
 */
#include "device/usb/mPacket.Checksum.h"

quint8 FrameChecksum(QByteArrayView codeAndData) {
    quint8 check = 0;
    for (char b : codeAndData)
        check ^= quint8(b);
    return check;
}
