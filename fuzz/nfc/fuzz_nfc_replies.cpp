// Tag replies as the reader library hands them over: the identity and alarm parsers of both tag
// kinds and the decoder of the read blocks either refuse them or give sound values.
#include "device/decode/mPacket.Converter.h"
#include "device/nfc/mKestrel.PacketParser.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

bool HexOfLength(const QString& text, int length) {
    return text.size() == length && IsHexText(text);
}

void Identity(const TKestrelGlucosePacketParser& parser, const TBytes& reply, int minimum) {
    TNameValueList infos;
    infos.SetValue(QStringLiteral("Model"), QString::number(0x27)); // an alarm model
    const QString before = infos.Text();
    if (!parser.DeviceInfo(reply, infos)) {
        Check(infos.Text() == before);
    } else {
        Check(reply.size() >= minimum);
        Check(HexOfLength(infos.Value(QStringLiteral("ID")), 6));
        Check(HexOfLength(infos.Value(QStringLiteral("IDCode")), 32));
        Check(TextToDateTime(infos.Value(QStringLiteral("Date")))
                  .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) ==
              infos.Value(QStringLiteral("Date")));
        Check(infos.Value(QStringLiteral("Cnt")).toInt() <= 0xFFFF);
    }
    try {
        if (parser.DevicePreference(reply, infos)) {
            Check(infos.Value(QStringLiteral("HypoValue")).toInt() <= 0xFF);
            Check(infos.Value(QStringLiteral("HyperValue")).toInt() <= 0xFFFF);
        }
    } catch (const EBytesPacketParsingFailed&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TBytes bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Identity(TFLCGlucosePacketParser(), bytes, 46);
    Identity(TSIC4310GlucosePacketParser(), bytes, 47);

    // Blocks of a download: a length byte before each item; the first byte picks the offset.
    if (size == 0)
        return 0;
    TBytesList items;
    for (qsizetype p = 1; p < bytes.size();) {
        const qsizetype length = quint8(bytes.at(p++));
        items.append(bytes.mid(p, length));
        p += length;
    }
    TKestrelGlucoseList list;
    int progressed = 0;
    list.SetOnProgress([&](bool total, qint64 value) { progressed = total ? 0 : int(value); });
    list.LoadFromBytes(items, data[0] & 1);
    Check(progressed == int(items.size()));
    QString previous;
    for (int i = 0; i < list.Count(); ++i) {
        const QString date = list.Datas(i).Value(QStringLiteral("Date"));
        Check(date.size() == 23 && date >= previous);
        Check(list.Datas(i).Value(QStringLiteral("Value")).toInt() <= 0xFFFF);
        previous = date;
    }
    Check(list.LastValues().size() <= 5 * 19);
    return 0;
}
