#pragma once

#include "core/mLog.h"

#include <functional>

class TSimpleBuffer;
using TNotifyPointer = std::function<void(TSimpleBuffer* sender, const char* data, qint64 length)>;

// Cuts the bytes of the serial port into meter frames, whatever chunks they arrive in.
//
// A meter frame is: device type byte, model byte, length byte L, then L more bytes of which the
// last is the end byte 0xAA (0x6A closes some 7-byte frames). The frame is cut by its length
// byte, so a reading whose value is 170 or 426 (a 0xAA inside the frame) stays whole.
// A 0x00 where a frame should start is dropped (meters send a lone zero at power-up). Bytes that
// cannot start a frame (no device type byte, impossible length, or no end byte where the length
// says) are dropped one at a time until a frame starts again; a head that waits for bytes that
// never come is dropped by Resync, which the link calls when the line has gone quiet.
class TSimpleBuffer {
public:
    static constexpr int MinFrame = 5;
    static constexpr int MaxFrame = 64; // the longest frame a meter sends is 37 bytes

    TSimpleBuffer() { FStream.reserve(1024); }

    void Add(const char* bytes, qint64 count);
    void Add(const TBytes& bytes) { Add(bytes.constData(), bytes.size()); }
    void Clear();
    // The line went quiet with a frame still incomplete: its first byte cannot start a frame
    // after all. Drops it and looks for frames in the rest.
    void Resync();
    qint64 BufferSize() const { return FBufferSize; }

    // Every whole frame, one call each; the bytes are valid only during the call.
    TNotifyPointer OnData;

    // Device type bytes and their complements (the error replies).
    static bool IsFrameStart(quint8 b) {
        return b == 0x53 || b == 0x73 || b == 0x83 || b == 0xAC || b == 0x8C || b == 0x7C;
    }

private:
    void Extract();
    // Length of the frame at the head, 0 while more bytes are needed, -1 when the head is no frame.
    qint64 HeadFrame() const;

    TBytes FStream;
    qint64 FStart = 0; // bytes before it are handled
    qint64 FBufferSize = 0;
    quint64 FClears = 0;
};
