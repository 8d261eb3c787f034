// Tag commands, replies and the chunking of reads: every byte example is a vector here.
#include "device/nfc/mIntervalCounter.h"
#include "device/nfc/mKestrel.FLC.BlockList.h"
#include "device/nfc/mKestrel.PacketBuilder.h"
#include "device/nfc/mKestrel.PacketParser.h"
#include "device/nfc/mPacket.KestrelGlucose.Factory.h"

#include "../PrintQt.h"
#include <gtest/gtest.h>

namespace {

TBytes Hex(const char* text) {
    return TBytes::fromHex(text);
}

// Builds a packet of the given kind with name-value pairs; the kind itself is kept as the value
// "id", as MergeString shows below.
TKestrelPacket Packet(TKestrelPacketKind kind,
                      std::initializer_list<std::pair<const char*, const char*>> values) {
    TKestrelPacket p(kind);
    for (const auto& [name, value] : values)
        p.SetValue(QLatin1String(name), QLatin1String(value));
    return p;
}

// Used as the FeliCa tag's IDm in every built frame and inside the identity replies.
const char* const IDm = "0102030405060708";

TEST(NfcPacketKind, CodesAndLimits) {
    // Kinds with a command and a timeout code map to fixed two-digit hex strings; block read and
    // block write have neither, and asking throws.
    EXPECT_EQ(CommandCodeOf(dpkReadMeasurement), QStringLiteral("06"));
    EXPECT_EQ(CommandCodeOf(dpkWriteDvcPreference), QStringLiteral("08"));
    EXPECT_EQ(TimeoutCodeOf(dpkReadDvcInfo), QStringLiteral("C0"));
    EXPECT_EQ(TimeoutCodeOf(dpkWriteIDCode), QStringLiteral("F0"));
    try {
        CommandCodeOf(dpkRead);
        FAIL();
    } catch (const ECommandCodeNotExists& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("KestrelPacketKind \"dpkRead\" does not support CommandCode."));
    }
    try {
        TimeoutCodeOf(dpkWrite);
        FAIL();
    } catch (const ETimeoutCodeNotExists& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("KestrelPacketKind \"dpkWrite\" does not support TimeoutCode."));
    }
    TKestrelPacket p(dpkWriteDateTime);
    EXPECT_EQ(p.Kind(), dpkWriteDateTime);
    // The kind is stored as the value "id", so setting it to 8, past the last kind named in the
    // message, makes Kind() throw.
    p.SetValue(QStringLiteral("id"), QStringLiteral("8"));
    try {
        (void)p.Kind();
        FAIL();
    } catch (const EParamOverflow& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Avalue is large then dpkWriteDvcPreference"));
    }
}

TEST(NfcPacketKind, NameValueConveniences) {
    TKestrelPacket p = Packet(dpkReadMeasurement, {{"StrIdx", "25"}, {"EndIdx", "x"}});
    EXPECT_EQ(p.Integers(QStringLiteral("StrIdx")), 25);
    // Integers gives 0 both for text that is not a number and for a missing key.
    EXPECT_EQ(p.Integers(QStringLiteral("EndIdx")), 0);
    EXPECT_EQ(p.Integers(QStringLiteral("Missing")), 0);
    p.PriorityS(QStringLiteral("Empty"), QString());
    // Key lookup ignores case: "Empty" was set, and "empty" is found.
    EXPECT_TRUE(p.KeyExists(QStringLiteral("empty")));
    QStringList missing;
    EXPECT_FALSE(
        p.KeysExists({QStringLiteral("StrIdx"), QStringLiteral("A"), QStringLiteral("B")}, &missing));
    EXPECT_EQ(missing, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // Exists and TryDelete match on the value, so "25" removes StrIdx.
    EXPECT_TRUE(p.Exists(QStringLiteral("25")));
    EXPECT_TRUE(p.TryDelete(QStringLiteral("25")));
    EXPECT_FALSE(p.KeyExists(QStringLiteral("StrIdx")));
    // MergeString joins name=value pairs with no separator, starting with the kind.
    EXPECT_EQ(p.MergeString(), QStringLiteral("id=4EndIdx=xEmpty="));
}

TEST(NfcBlockList, RoomFor256AndHex) {
    TBlockList list;
    list.Add(QStringLiteral("0A0B"));
    // Trace: [0A0B], then Insert gives [01, 0A0B], AddFmt adds FF, and SetBlocks replaces index 1,
    // leaving 01 0C FF.
    list.Insert(0, QStringLiteral("01"));
    list.AddFmt(QStringLiteral("%.2X"), FmtArgs(255));
    list.SetBlocks(1, QStringLiteral("0C"));
    EXPECT_EQ(list.ToHexStr(), QStringLiteral("010CFF"));
    EXPECT_EQ(list.ToBytes(), Hex("010CFF"));
    // Filling to Capacity; after that, both Add and Insert refuse another item.
    while (list.Count() < TBlockList::Capacity)
        list.Add(QStringLiteral("00"));
    try {
        list.Add(QStringLiteral("00"));
        FAIL();
    } catch (const EDmsError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The count of items can not be exceeded 256"));
    }
    EXPECT_THROW(list.Insert(0, QStringLiteral("00")), EDmsError);
    list.Clear();
    // Clear makes room again.
    EXPECT_NO_THROW(list.Add(QStringLiteral("00")));
}

TEST(NfcPacketBuilder, Chains) {
    TPacketBuilder b;
    // Each Append returns the builder; 192 formats as C0.
    b.Append(QStringLiteral("50"))
        .Append(quint8(0x0F))
        .Append(Hex("A1B2"))
        .AppendFormat(QStringLiteral("%.2X"), FmtArgs(192));
    EXPECT_EQ(b.Str(), QStringLiteral("500FA1B2C0"));
    EXPECT_EQ(b.Bytes(), Hex("500FA1B2C0"));
    // Clear also returns the builder, now empty.
    EXPECT_EQ(b.Clear().Str(), QString());
}

TEST(NfcFactory, FixedCommands) {
    TKestrelGlucosePacketFactory none;
    // The base factory builds the fixed polling and clear-flag frames but nothing for a packet
    // kind.
    EXPECT_EQ(none.Polling(), Hex("50060012FC0000C0"));
    EXPECT_EQ(none.ClearFlag(), Hex("41B4FFC0"));
    EXPECT_TRUE(none.Build(TKestrelPacket(dpkReadDvcInfo)).isEmpty());
}

// One packet kind with its values and the frame each tag factory must build; spaces in the hex are
// only for reading.
struct FrameCase {
    const char* Name;
    TKestrelPacketKind Kind;
    std::initializer_list<std::pair<const char*, const char*>> Values;
    const char* Felica; // nullptr: the FeliCa factory refuses it
    const char* Sic;
};

// Used both to build the identity write frames and inside the identity replies.
const char* const IdValues = "ABCDEF";
const char* const CodeValues = "00112233445566778899AABBCCDDEEFF";

TEST(NfcFactory, Frames) {
    // Block write is a SIC4310-only frame made of the block itself; block read builds an empty
    // frame for both tags.
    const FrameCase cases[] = {
        {"identity read",
         dpkReadDvcInfo,
         {{"MsgCmd", "16"}, {"DataCmd", "64"}},
         "50120601020304050607080100 0B020602 1040C0",
         "41B3130643101122334455660100 0B0206021040AAC0"},
        {"records 1-24",
         dpkReadMeasurement,
         {{"IntervalRange", "24"}, {"StrIdx", "1"}, {"EndIdx", "24"}},
         "50140601020304050607080100 0B0C060C00010018C0",
         "41B3150643101122334455660100 0B0306020001 0018AAC0"},
        {"records 49-50 (N 3, B 1)",
         dpkReadMeasurement,
         {{"IntervalRange", "2"}, {"StrIdx", "49"}, {"EndIdx", "50"}},
         "50140601020304050607080100 0B03060100310032C0",
         "41B3150643101122334455660100 0B0306020031 0032AAC0"},
        {"preference read",
         dpkReadDvcPreference,
         {},
         nullptr,
         "41B3130643101122334455660100 0B0206021041AAC0"},
        {"identity write",
         dpkWriteIDCode,
         {{"DvcID", IdValues}, {"DvcIDCode", CodeValues}},
         "50320801020304050607080100 0B020802 4000ABCDEF 00000000000000000000000000 "
         "00112233445566778899AABBCCDDEEFFF0",
         "41B3330843101122334455660100 0B0208024000ABCDEF 00000000000000000000000000 "
         "00112233445566778899AABBCCDDEEFFAAC0"},
        {"date write 2020-03-05 14:07",
         dpkWriteDateTime,
         {{"DvcDateTime", "2020-03-05 14:07:33.000"}},
         "50320801020304050607080100 0B0208024100 1403050E070000000000000000000000 "
         "00000000000000000000000000000000F0",
         "41B3330843101122334455660100 0B0208024100 1403050E070000000000000000000000 "
         "00000000000000000000000000000000AAC0"},
        {"preference write 70/180",
         dpkWriteDvcPreference,
         {{"HypoEnable", "True"}, {"HypoValue", "70"}, {"HyperEnable", "True"}, {"HyperValue", "180"}},
         nullptr,
         "41B3330843101122334455660100 0B0208024101 01460100B40000000000000000000000 "
         "00000000000000000000000000000000AAC0"},
        {"block write",
         dpkWrite,
         {{"BlockNo", "53"}, {"Block", "00000004000118087276000000070100"}},
         nullptr,
         "00000004000118087276000000070100"},
        {"block read", dpkRead, {{"BlockNo", "53"}}, "", ""},
    };
    TFLCGlucosePacketFactory felica;
    TSIC4310GlucosePacketFactory sic;
    auto clean = [](const char* hex) {
        // Strips the spaces before the hex is converted.
        return Hex(QByteArray(hex).replace(' ', ""));
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TKestrelPacket p = Packet(c.Kind, c.Values);
        // Every packet carries the FeliCa IDm, which the SIC4310 frames above do not contain.
        p.SetValue(QStringLiteral("NfcIDm"), QLatin1String(IDm));
        if (c.Felica)
            EXPECT_EQ(felica.Build(p), clean(c.Felica));
        else
            EXPECT_THROW(felica.Build(p), ECanNotFindFLCBuildProcess);
        // CanBuild must agree with Build: it is true exactly where a FeliCa frame is expected.
        EXPECT_EQ(felica.CanBuild(c.Kind), c.Felica != nullptr) << "what the session asks of a FeliCa tag";
        EXPECT_EQ(sic.Build(p), clean(c.Sic));
        EXPECT_TRUE(sic.CanBuild(c.Kind));
        // The base factory builds none of these kinds.
        EXPECT_FALSE(TKestrelGlucosePacketFactory().CanBuild(c.Kind));
    }
    try {
        felica.Build(TKestrelPacket(dpkWrite));
        FAIL();
    } catch (const ECanNotFindFLCBuildProcess& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Packet \"dpkWrite\" can not find Bytes FLC build process. "));
    }
}

TEST(NfcFactory, ValuesThatCannotBeSentAreRefused) {
    TFLCGlucosePacketFactory felica;
    TSIC4310GlucosePacketFactory sic;
    // Without the tag's IDm, with a short identity, an impossible date or a limit too large.
    EXPECT_THROW(felica.Build(Packet(dpkReadDvcInfo, {{"MsgCmd", "16"}, {"DataCmd", "64"}})),
                 EFLCPacketFactory);
    EXPECT_THROW(sic.Build(Packet(dpkWriteIDCode, {{"DvcID", "ABC"}, {"DvcIDCode", CodeValues}})),
                 EFLCPacketFactory);
    EXPECT_THROW(sic.Build(Packet(dpkWriteDateTime, {{"DvcDateTime", "2020-13-05 14:07:00.000"}})),
                 EFLCPacketFactory);
    EXPECT_THROW(sic.Build(Packet(dpkWriteDvcPreference, {{"HypoValue", "256"}, {"HyperValue", "180"}})),
                 EFLCPacketFactory);
    // A block that is not valid hex raises the general EDmsError, not EFLCPacketFactory.
    EXPECT_THROW(sic.Build(Packet(dpkWrite, {{"Block", "0G"}})), EDmsError);
}

TEST(NfcFactory, ProviderKeepsAFactoryOfTheSameKind) {
    IKestrelGlucosePacketFactoryPtr factory;
    // Assign fills an empty pointer with the factory for the tag kind.
    TKestrelGlucosePacketFactoryProvider::Assign(ntFelica, factory);
    ASSERT_TRUE(dynamic_cast<TFLCGlucosePacketFactory*>(factory.get()));
    const auto* kept = factory.get();
    // Assigning the same kind keeps the existing object.
    TKestrelGlucosePacketFactoryProvider::Assign(ntFelica, factory);
    EXPECT_EQ(factory.get(), kept);
    TKestrelGlucosePacketFactoryProvider::Assign(ntSIC4310, factory);
    EXPECT_TRUE(dynamic_cast<TSIC4310GlucosePacketFactory*>(factory.get()));
    // ntNone gives a factory whose Tag is ntNone, not a null pointer.
    TKestrelGlucosePacketFactoryProvider::Assign(ntNone, factory);
    EXPECT_EQ(factory->Tag(), ntNone);
}

// Reader status, length, response code, IDm, two status flags, block count, then the blocks.
TBytes IdentityReply(bool sic, quint8 model, const char* date = "1A0C0C0A1E") {
    // A SIC4310 reply has one extra leading byte, and everything after it matches the FeliCa
    // reply.
    TBytes r = Hex("00");
    if (sic)
        r += Hex("00");
    r += Hex("2F07") + Hex(IDm) + Hex("000002");
    r +=
        Hex("02") + char(model) + Hex(date) + Hex("000D") + Hex("00000000") + Hex(IdValues) + Hex(CodeValues);
    return r;
}

TEST(NfcParser, IdentityOfBothTagKinds) {
    for (bool sic : {false, true}) {
        SCOPED_TRACE(sic ? "SIC4310" : "FeliCa");
        TKestrelGlucosePacketParserPtr parser;
        TKestrelGlucosePacketParserFactory::Build(sic ? ntSIC4310 : ntFelica, parser);
        TNameValueList infos;
        // The model byte 0x14 is reported in decimal, as 20.
        ASSERT_TRUE(parser->DeviceInfo(IdentityReply(sic, 0x14), infos));
        EXPECT_EQ(infos.Value(QStringLiteral("Header")), QStringLiteral("2"));
        EXPECT_EQ(infos.Value(QStringLiteral("Model")), QStringLiteral("20"));
        EXPECT_EQ(infos.Value(QStringLiteral("Date")), QStringLiteral("2026-12-12 10:30:00.000"));
        EXPECT_EQ(infos.Value(QStringLiteral("Cnt")), QStringLiteral("13"));
        EXPECT_EQ(infos.Value(QStringLiteral("ID")), QLatin1String(IdValues));
        EXPECT_EQ(infos.Value(QStringLiteral("IDCode")), QLatin1String(CodeValues));
        EXPECT_EQ(infos.Value(QStringLiteral("Chipset")),
                  sic ? QStringLiteral("SIC4310") : QStringLiteral("Felica"));
        EXPECT_EQ(infos.Value(QStringLiteral("ProductName")), QStringLiteral("M04"));
    }
}

TEST(NfcParser, ShortOrImpossibleIdentityLeavesTheDictionary) {
    TFLCGlucosePacketParser felica;
    TNameValueList infos;
    infos.SetValue(QStringLiteral("ID"), QStringLiteral("kept"));
    // The full FeliCa reply is 1+2+8+3+1+1+5+2+4+3+16 = 46 bytes, so 45 is one short; the SIC4310
    // reply is 47, so 46 is one short.
    EXPECT_FALSE(felica.DeviceInfo(IdentityReply(false, 0x14).left(45), infos));
    EXPECT_FALSE(felica.DeviceInfo(IdentityReply(false, 0x14, "1A0D200A1E"), infos)); // month 13
    EXPECT_FALSE(TSIC4310GlucosePacketParser().DeviceInfo(IdentityReply(true, 0x14).left(46), infos));
    // Each failure leaves the list as it was: only ID=kept remains.
    EXPECT_EQ(infos.Text(), QStringLiteral("ID=kept\r\n"));
    TKestrelGlucosePacketParserPtr parser;
    TKestrelGlucosePacketParserFactory::Build(ntNone, parser);
    // There is no parser for ntNone.
    EXPECT_EQ(parser, nullptr);
}

TEST(NfcParser, PreferenceOnlyForAlarmModels) {
    TSIC4310GlucosePacketParser sic;
    TNameValueList infos;
    infos.SetValue(QStringLiteral("Model"), QString::number(0x27)); // M12
    // 22 bytes with the alarm model 0x27 are accepted; the same reply is refused when it is one
    // byte short or when Model is 0x14.
    ASSERT_TRUE(sic.DevicePreference(Hex("00002F07") + Hex(IDm) + Hex("0000020227013C0000FA"), infos));
    EXPECT_EQ(infos.Value(QStringLiteral("HypoEnable")), QStringLiteral("True"));
    EXPECT_EQ(infos.Value(QStringLiteral("HypoValue")), QStringLiteral("60"));
    EXPECT_EQ(infos.Value(QStringLiteral("HyperEnable")), QStringLiteral("False"));
    EXPECT_EQ(infos.Value(QStringLiteral("HyperValue")), QStringLiteral("250"));
    EXPECT_FALSE(
        sic.DevicePreference(Hex("00002F07") + Hex(IDm) + Hex("0000020227013C0000"), infos)); // 21 bytes
    infos.SetValue(QStringLiteral("Model"), QString::number(0x14));                           // M04
    EXPECT_FALSE(sic.DevicePreference(Hex("00002F07") + Hex(IDm) + Hex("0000020227013C0000FA"), infos));
    EXPECT_FALSE(TFLCGlucosePacketParser().DevicePreference(
        Hex("00002F07") + Hex(IDm) + Hex("0000020227013C0000FA"), infos));
}

TEST(NfcIntervalCounter, Chunks) {
    struct Case {
        int Interval, Begin, End;
        QList<std::pair<int, int>> Chunks;
    };
    // First case traced: interval 24 over 1-50 gives 24 + 24 + 2 records; a range of one record,
    // as in 5-5, stays one chunk.
    const Case cases[] = {
        {24, 1, 50, {{1, 24}, {25, 48}, {49, 50}}}, {6, 1, 6, {{1, 6}}},  {6, 1, 7, {{1, 6}, {7, 7}}},
        {6, 1, 13, {{1, 6}, {7, 12}, {13, 13}}},    {24, 5, 5, {{5, 5}}},
    };
    for (const Case& c : cases) {
        TIntervalCounter counter;
        counter.SetInterval(c.Interval);
        counter.Init(c.Begin, c.End);
        // Range counts both ends, so 1-50 is 50.
        EXPECT_EQ(counter.Range(), c.End - c.Begin + 1);
        QList<std::pair<int, int>> chunks;
        int total = 0;
        for (int i = 0; i < counter.Count(); ++i) {
            chunks.append({counter.GetStrIdx(i), counter.GetEndIdx(i)});
            // GetIntervalRange(i) is the size of chunk i, so the sizes add up to Range.
            total += counter.GetIntervalRange(i);
        }
        EXPECT_EQ(chunks, c.Chunks) << c.Interval << " " << c.Begin << "-" << c.End;
        EXPECT_EQ(total, counter.Range());
    }
}

TEST(NfcIntervalCounter, Errors) {
    TIntervalCounter counter;
    auto message = [](auto f) {
        try {
            f();
        } catch (const EIntervalCounter& e) {
            return e.Message();
        }
        return QString();
    };
    // Init before SetInterval fails because the interval starts at zero, so SetInterval must come
    // first.
    EXPECT_EQ(message([&] { counter.Init(1, 5); }), QStringLiteral("AInterval can not assigned by zero"));
    EXPECT_EQ(message([&] { counter.SetInterval(0); }), QStringLiteral("AInterval can not assigned by zero"));
    EXPECT_EQ(message([&] { counter.SetInterval(-1); }),
              QStringLiteral("AInterval cannot assigned by negative"));
    counter.SetInterval(6);
    // Zero or negative ends are refused, and so is an end before the begin; a begin equal to the
    // end is allowed, as the 5-5 case shows.
    EXPECT_EQ(message([&] { counter.Init(0, 5); }),
              QStringLiteral("ABegin or AEnd params can not assigned by zero"));
    EXPECT_EQ(message([&] { counter.Init(1, 0); }),
              QStringLiteral("ABegin or AEnd params can not assigned by zero"));
    EXPECT_EQ(message([&] { counter.Init(-1, 5); }),
              QStringLiteral("ABegin or AEnd params can not assigned by negative"));
    EXPECT_EQ(message([&] { counter.Init(5, 4); }),
              QStringLiteral("AEnd parameter is always greater then or equal to ABegin parameter"));
}

} // namespace
