#include "fuzz/device/CP210xStreamHarness.h"

#include "core/mException.h"
#include "device/decode/mPacket.Converter.h"
#include "device/usb/mSocket.CP210x.h"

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

    // chunk sizes 1..8 from the control byte, cycling through the stream
    const int chunk = 1 + ((control >> 2) & 7);
    for (qint64 at = 0; at < length; at += chunk)
        link.Receive(stream + at, std::min<qint64>(chunk, length - at));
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
