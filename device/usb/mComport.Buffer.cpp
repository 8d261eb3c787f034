#include "device/usb/mComport.Buffer.h"

#include "core/mProgram.h"

qint64 TSimpleBuffer::HeadFrame() const {
    const char* head = FStream.constData() + FStart;
    const qint64 held = FStream.size() - FStart;
    if (held == 0)
        return 0;
    if (!IsFrameStart(quint8(head[0])))
        return -1;
    if (held < 3)
        return 0;
    const qint64 length = quint8(head[2]) + 3;
    if (length < MinFrame || length > MaxFrame)
        return -1;
    if (held < length)
        return 0;
    const quint8 last = quint8(head[length - 1]);
    if (last == 0xAA || (length == 7 && last == 0x6A))
        return length;
    return -1;
}

void TSimpleBuffer::Add(const char* bytes, qint64 count) {
    if (count <= 0)
        return;
    FStream.remove(0, FStart);
    FStart = 0;
    FStream.append(bytes, count);
    FBufferSize = FStream.size();
    Extract();
}

void TSimpleBuffer::Resync() {
    if (FBufferSize == 0)
        return;
    Log().Error(QStringLiteral("TSimpleBuffer: incomplete frame dropped"), FStream.mid(FStart, 1));
    ++FStart;
    --FBufferSize;
    Extract();
}

void TSimpleBuffer::Extract() {
    TBytes dropped;
    const quint64 clears = FClears;
    for (;;) {
        const qint64 length = HeadFrame();
        if (length == 0)
            break;
        if (length < 0) {
            if (FStream[FStart] != 0)
                dropped.append(FStream[FStart]);
            ++FStart;
            --FBufferSize;
            continue;
        }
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
    if (!dropped.isEmpty())
        Log().Error(QStringLiteral("TSimpleBuffer: bytes outside a frame dropped"), dropped);
}

void TSimpleBuffer::Clear() {
    FStream.clear();
    FStart = 0;
    FBufferSize = 0;
    ++FClears;
}
