/*
 * Decodes tag replies into name/value entries. The identity layout starts 14 bytes past a chip
 * offset: 0 for FeliCa and 1 for SIC4310. It is validated before any entry is written. The SIC4310
 * parser also reads alarm settings, but only for a model that an earlier identity parse already
 * stored in infos. The factory picks a parser by tag kind.
 */
#include "device/nfc/mKestrel.PacketParser.h"

#include "core/base/mGenericClassList.h"

#include <QDateTime>

namespace {

quint8 At(const TBytes& bytes, int i) {
    return quint8(bytes.at(i));
}

} // namespace

bool TKestrelGlucosePacketParser::DevicePreference(const TBytes& reply, TNameValueList& infos) const {
    (void)reply;
    (void)infos;
    return false;
}

bool TKestrelGlucosePacketParser::ParseDeviceInfo(const TBytes& reply, int offset, const QString& chipset,
                                                  TNameValueList& infos) {
    const int p = offset + 14;
    // IDCode is the last field and ends at p + 32. With offset 1, a reply needs at least 47 bytes.
    if (reply.size() < p + 32)
        return false;
    // The year byte is added to 2000, so 24 gives 2024. A month byte of 13 makes the date invalid,
    // and the method returns false.
    const QDate date(2000 + At(reply, p + 2), At(reply, p + 3), At(reply, p + 4));
    const QTime time(At(reply, p + 5), At(reply, p + 6));
    if (!date.isValid() || !time.isValid())
        return false;
    const quint8 model = At(reply, p + 1);
    infos.SetValue(QStringLiteral("Header"), At(reply, p));
    infos.SetValue(QStringLiteral("Model"), model);
    infos.SetValue(QStringLiteral("Date"), DateTimeToText(QDateTime(date, time)));
    infos.SetValue(QStringLiteral("Cnt"), WordBE(reply, p + 7));
    // ID is the three bytes from p + 13 and IDCode is the sixteen bytes from p + 16, both as hex
    // text.
    infos.SetValue(QStringLiteral("ID"), BytesToHex(reply.mid(p + 13, 3)));
    infos.SetValue(QStringLiteral("IDCode"), BytesToHex(reply.mid(p + 16, 16)));
    infos.SetValue(QStringLiteral("Chipset"), chipset);
    infos.SetValue(QStringLiteral("ProductName"), NameOf(ModelFromByte(model)));
    return true;
}

bool TFLCGlucosePacketParser::DeviceInfo(const TBytes& reply, TNameValueList& infos) const {
    return ParseDeviceInfo(reply, 0, QStringLiteral("Felica"), infos);
}

bool TSIC4310GlucosePacketParser::DeviceInfo(const TBytes& reply, TNameValueList& infos) const {
    return ParseDeviceInfo(reply, 1, QStringLiteral("SIC4310"), infos);
}

bool TSIC4310GlucosePacketParser::DevicePreference(const TBytes& reply, TNameValueList& infos) const {
    bool isNumber = false;
    // A missing or non-numeric Model fails toUInt, and the method returns false.
    const uint model = infos.Value(QStringLiteral("Model")).toUInt(&isNumber);
    if (!isNumber || model > 0xFF || !AlarmModels.Contains(ModelFromByte(quint8(model))) || reply.size() < 22)
        return false;
    try {
        auto flag = [](quint8 b) {
            // Only the byte 1 counts as enabled; any other value reads as False.
            return b == 1 ? QStringLiteral("True") : QStringLiteral("False");
        };
        infos.SetValue(QStringLiteral("HypoEnable"), flag(At(reply, 17)));
        infos.SetValue(QStringLiteral("HypoValue"), At(reply, 18));
        infos.SetValue(QStringLiteral("HyperEnable"), flag(At(reply, 19)));
        infos.SetValue(QStringLiteral("HyperValue"), WordBE(reply, 20));
    } catch (const std::exception& e) {
        throw EBytesPacketParsingFailed(
            Format("Class: %s, Msg: %s", ClassNameOf(typeid(e)), QString::fromUtf8(e.what())));
    }
    return true;
}

void TKestrelGlucosePacketParserFactory::Build(TNFCTag tag, TKestrelGlucosePacketParserPtr& parser) {
    if (tag == ntFelica)
        parser = std::make_shared<TFLCGlucosePacketParser>();
    else if (tag == ntSIC4310)
        parser = std::make_shared<TSIC4310GlucosePacketParser>();
}
