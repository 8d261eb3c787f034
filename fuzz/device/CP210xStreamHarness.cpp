#include "fuzz/device/CP210xStreamHarness.h"

#include "core/base/mException.h"
#include "device/decode/mPacket.Converter.h"
#include "device/usb/mSocket.CP210x.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The cable link with the port taken away: what it would send is built and then dropped.
class TPortlessLink : public TCP210xSocket {
public:
    void Connect(const TNameValueList*) override { FListen = true; }
    void Disconnect() override { FListen = false; }

protected:
    void Send(const TPacket& packet) override { FSent += HexToBytes(packet.Data).size(); }

private:
    qint64 FSent = 0;
};

void Decode(IMeasurementList& list, const TBytesList& blocks, int offset) {
    try {
        list.LoadFromBytes(blocks, offset);
        for (int i = 0; i < list.Count(); ++i)
            (void)list.Datas(i).Text();
        (void)list.LastValues();
    } catch (const EDmsError&) {
    }
}

void Broken(const char* what, const QByteArray& frame) {
    std::fprintf(stderr, "receive buffer: %s: %s\n", what, frame.toHex(' ').constData());
    std::abort();
}

// What the receive buffer promises whatever it is fed: every frame starts with a device type
// byte (or its complement), has a meter frame's size and closes with an end byte; the chunks
// the bytes came in change nothing; a quiet line leaves nothing held.
void CheckCutter(const char* stream, qint64 length) {
    QList<QByteArray> whole, bytewise;
    TSimpleBuffer a, b;
    a.OnData = [&](TSimpleBuffer*, const char* data, qint64 n) {
        whole.append(QByteArray(data, n));
    };
    b.OnData = [&](TSimpleBuffer*, const char* data, qint64 n) {
        bytewise.append(QByteArray(data, n));
    };
    a.Add(stream, length);
    for (qint64 i = 0; i < length; ++i)
        b.Add(stream + i, 1);
    if (whole != bytewise)
        Broken("chunking changed the frames", QByteArray(stream, length));
    a.LineQuiet();
    b.LineQuiet();
    if (whole != bytewise || a.BufferSize() != 0 || b.BufferSize() != 0)
        Broken("a quiet line left bytes or differed", QByteArray(stream, length));
    for (const QByteArray& f : whole) {
        const quint8 last = quint8(f.back());
        if (!TSimpleBuffer::IsFrameStart(quint8(f[0])) || f.size() < TSimpleBuffer::MinFrame ||
            f.size() > TSimpleBuffer::MaxFrame || !(last == 0xAA || (f.size() == 7 && last == 0x6A)))
            Broken("not a frame", f);
    }
}

} // namespace

int FeedCP210xStream(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const uint8_t control = data[0];
    const char* stream = reinterpret_cast<const char*>(data + 1);
    const qint64 length = qint64(size - 1);

    TPortlessLink link;
    const TPacketScenario answers[] = {psReadMeasurements, psWriteID, psWriteDate, psReadDvcInfo};
    link.SetOnScenarioReq([&](TPacketScenario& s) { s = answers[control & 3]; });
    link.SetOnDeviceIDReq([](QString& id, QString& code) {
        id = QStringLiteral("0B0C0F");
        code = QStringLiteral("00112233445566778899AABBCCDDEEFF");
        return true;
    });
    link.SetOnDateTimeReq([](QDateTime& d) { d = QDateTime(QDate(2024, 1, 2), QTime(3, 4)); });
    link.Connect(nullptr);

    CheckCutter(stream, length);

    // chunk sizes 1..8 from the control byte, cycling through the stream; the line may go quiet
    // after every chunk that ends in 0x00
    const int chunk = 1 + ((control >> 2) & 7);
    for (qint64 at = 0; at < length; at += chunk) {
        const qint64 n = std::min<qint64>(chunk, length - at);
        link.Receive(stream + at, n);
        if ((control & 0x80) && stream[at + n - 1] == 0)
            link.LineQuiet();
    }
    if (control & 0x20)
        link.LineQuiet();

    TCP210xGlucoseList glucose;
    TCP210xHbA1cList a1c;
    TCP210xCholesterolList lipid;
    Decode(glucose, link.Bytes(), 0);
    Decode(a1c, link.Bytes(), 0);
    Decode(lipid, link.Bytes(), 0);

    // the same bytes as NFC read replies, cut into items of up to 64 bytes
    TBytesList items;
    for (qint64 at = 0; at < length; at += 64)
        items.append(TBytes(stream + at, std::min<qint64>(64, length - at)));
    TKestrelGlucoseList nfc;
    Decode(nfc, items, (control >> 6) & 1);
    return link.BytesCount();
}
