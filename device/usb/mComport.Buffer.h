#pragma once

#include "core/base/mLog.h"

#include <functional>

class TSimpleBuffer;
using TNotifyPointer = std::function<void(TSimpleBuffer* sender, const char* data, qint64 length)>;

// Cuts the bytes of the serial port into meter frames, whatever chunks they arrive in.
//
// A meter frame is: device type byte (or its complement in an error reply), model byte, length
// byte, message code, ..., end byte 0xAA (0x6A closes the lipid analyser's 7-byte end frame).
// Meters do not agree on what the length byte counts, so a frame ends where an end byte meets a
// size its kind can have:
//
//   kind (message code)                      sizes
//   search, update done, end (0x10, 0x01)    6 and more (7 as meters send them)
//   identification (0x30)                    27
//   glucose reading (0x20-0x24)              19
//   lipid reading (0x20-0x24, model 0x50)    28, or 26 in the short form
//   HbA1c reading (0x20-0x24, 0x40/0x41)     35 and more (37 as analysers send them)
//   error reply                              5 and more
//   any other code                           only the size its length byte names
//
// An end byte short of those sizes is a value (a reading of 170 or 426 mg/dL carries one).
// Where a kind has more than one size, the length byte is believed when it names one of them,
// counting either the bytes after itself or the whole frame, and the frame has its end byte
// there; otherwise the first end byte at a size of the kind ends the frame.
//
// A frame starts with a device type byte and a model byte the program knows; anything else is
// dropped a byte at a time until a frame starts again. A 0x00 where a frame should start is
// dropped too (meters send a lone zero at power-up). When the line goes quiet on a frame still
// open (its length byte named a later end that never came, or it was cut off), LineQuiet ends it
// at its first end byte at a size of its kind, or drops its first byte if it has none.
class TSimpleBuffer {
public:
    static constexpr int MinFrame = 5;
    static constexpr int MaxFrame = 64; // the longest frame a meter sends is 37 bytes

    TSimpleBuffer() { FStream.reserve(1024); }

    void Add(const char* bytes, qint64 count);
    void Add(const TBytes& bytes) { Add(bytes.constData(), bytes.size()); }
    void Clear();
    // The line went quiet with a frame still open: no more of it is coming.
    void LineQuiet();
    qint64 BufferSize() const { return FBufferSize; }

    // Every whole frame, one call each; the bytes are valid only during the call.
    TNotifyPointer OnData;

    // Device type bytes and their complements (the error replies).
    static bool IsFrameStart(quint8 b) {
        return b == 0x53 || b == 0x73 || b == 0x83 || b == 0xAC || b == 0x8C || b == 0x7C;
    }

private:
    void Extract(bool quiet);
    // Length of the frame at the head, 0 while more bytes are needed, -1 when the head is no frame.
    qint64 HeadFrame(bool quiet) const;

    TBytes FStream;
    qint64 FStart = 0; // bytes before it are handled
    qint64 FBufferSize = 0;
    quint64 FClears = 0;
};
