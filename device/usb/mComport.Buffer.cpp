#include "device/usb/mComport.Buffer.h"

#include "core/base/mProgram.h"
#include "device/mSocket.Common.h"

#include <bitset>

namespace {

using TSizes = std::bitset<TSimpleBuffer::MaxFrame + 1>;

// The sizes a frame of one kind can have; a kind the program does not know has none but the one
// its length byte names.
struct TFrameKind {
    TSizes Sizes;
    bool Known = true;
};

TSizes Exactly(std::initializer_list<int> sizes) {
    TSizes s;
    for (int size : sizes)
        s.set(size_t(size));
    return s;
}

TSizes AtLeast(int size) {
    TSizes s;
    for (int i = size; i <= TSimpleBuffer::MaxFrame; ++i)
        s.set(size_t(i));
    return s;
}

bool IsErrorReply(quint8 type) {
    return type == 0xAC || type == 0x8C || type == 0x7C;
}

bool IsEndByte(quint8 b, qint64 size) {
    return b == 0xAA || (size == 7 && b == 0x6A);
}

// Any size above this one?
bool Beyond(const TSizes& sizes, qint64 size) {
    return size < TSimpleBuffer::MaxFrame && (sizes >> size_t(size + 1)).any();
}

TFrameKind KindOf(quint8 type, quint8 model, quint8 message) {
    // An error reply is the meter's header with the device type complemented; what follows it
    // is the meter's own affair.
    if (IsErrorReply(type))
        return {AtLeast(TSimpleBuffer::MinFrame)};
    switch (message) {
    case 0x01: // the lipid analyser's end
    case 0x10: // search, update done, end: the header, a sub-code, the checksum, the end byte
        return {AtLeast(6)};
    case 0x30:
        return {Exactly({27})};
    case 0x20:
    case 0x21:
    case 0x22:
    case 0x23:
    case 0x24: {
        const TDeviceModel m = ModelFromByte(model);
        if (HbA1cModels.Contains(m)) // the 35-byte record, then the checksum and end byte
            return {AtLeast(35)};
        if (CholesterolModels.Contains(m))
            return {Exactly({26, 28})};
        return {Exactly({19})};
    }
    default:
        return {AtLeast(TSimpleBuffer::MinFrame), false};
    }
}

} // namespace

qint64 TSimpleBuffer::HeadFrame(bool quiet) const {
    const auto* head = reinterpret_cast<const quint8*>(FStream.constData() + FStart);
    const qint64 held = FStream.size() - FStart;
    if (held == 0)
        return 0;
    if (!IsFrameStart(head[0]))
        return -1;
    if (held >= 2 && ModelFromByte(head[1]) == TDeviceModel::mdNone)
        return -1;
    if (held < 4)
        return quiet ? -1 : 0;

    const TFrameKind kind = KindOf(head[0], head[1], head[3]);
    // The sizes the length byte names, counting the bytes after itself or the whole frame.
    TSizes told;
    for (int size : {head[2] + 3, int(head[2])})
        if (size <= MaxFrame && kind.Sizes.test(size_t(size)))
            told.set(size_t(size));
    const TSizes& sizes = kind.Known ? kind.Sizes : told;

    qint64 first = 0; // the first end byte at a size of the kind
    const qint64 reach = std::min<qint64>(held, MaxFrame);
    for (qint64 size = MinFrame; size <= reach; ++size) {
        if (!sizes.test(size_t(size)))
            continue;
        if (IsEndByte(head[size - 1], size)) {
            if (told.test(size_t(size)))
                return size;
            if (first == 0)
                first = size;
        }
        // the length byte may still name a later end; otherwise the first end byte is the end
        if (first != 0 && !Beyond(told, size))
            return first;
    }
    if (!Beyond(sizes, reach) || quiet)
        return first != 0 ? first : -1;
    return 0;
}

void TSimpleBuffer::Add(const char* bytes, qint64 count) {
    if (count <= 0)
        return;
    FStream.remove(0, FStart);
    FStart = 0;
    FStream.append(bytes, count);
    FBufferSize = FStream.size();
    Extract(false);
}

void TSimpleBuffer::LineQuiet() {
    if (FBufferSize == 0)
        return;
    Extract(true);
}

void TSimpleBuffer::Extract(bool quiet) {
    TBytes dropped;
    auto logDropped = [&] {
        if (dropped.isEmpty())
            return;
        Log().Error(quiet ? QStringLiteral("TSimpleBuffer: incomplete frame dropped")
                          : QStringLiteral("TSimpleBuffer: bytes outside a frame dropped"),
                    dropped);
        dropped.clear();
    };
    const quint64 clears = FClears;
    for (;;) {
        const qint64 length = HeadFrame(quiet);
        if (length == 0)
            break;
        if (length < 0) {
            if (FStream[FStart] != 0)
                dropped.append(FStream[FStart]);
            ++FStart;
            --FBufferSize;
            continue;
        }
        logDropped();
        // Step past the frame first: the handler may throw or clear the buffer, and what follows
        // the frame must survive either.
        const TBytes frame = FStream.mid(FStart, length);
        FStart += length;
        FBufferSize -= length;
        if (OnData)
            OnData(this, frame.constData(), frame.size());
        if (FClears != clears)
            break;
    }
    logDropped();
}

void TSimpleBuffer::Clear() {
    FStream.clear();
    FStart = 0;
    FBufferSize = 0;
    ++FClears;
}
