/*
 * Checks the device vocabulary shared by the links and decoders with literal inputs and expected
 * outputs. It covers mapping between model bytes and models, product names, named model sets and
 * categories, text forms of enums, step names of received frames, identity generation and
 * serial-number extraction, hex and date helpers, and the glucose and cholesterol record parsers.
 * It also exercises the base socket's info and buffer accessors through a bare subclass. Each
 * table row states one case.
 */
#include "device/mDevice.Common.h"
#include "device/mPacket.Common.h"
#include "device/mSocket.Common.h"
#include "device/mSocket.ISocket.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

using TDM = TDeviceModel;

// Each known row is checked both ways. 0x99 and 0x00 give mdNone and have no reverse check.
TEST(DeviceModels, WireBytesMapToModelsAndBack) {
    const struct {
        quint8 byte;
        TDM model;
    } rows[] = {{0x20, TDM::M01}, {0x11, TDM::M02},    {0x14, TDM::M04},   {0x27, TDM::M12},
                {0x30, TDM::M13}, {0x31, TDM::M14},    {0x51, TDM::M16},   {0x5A, TDM::M18},
                {0x60, TDM::M19}, {0x61, TDM::M20},    {0x50, TDM::M21},   {0x40, TDM::M23},
                {0x41, TDM::M24}, {0x99, TDM::mdNone}, {0x00, TDM::mdNone}};
    for (const auto& r : rows) {
        EXPECT_EQ(ModelFromByte(r.byte), r.model) << std::hex << int(r.byte);
        if (r.model != TDM::mdNone) {
            EXPECT_EQ(ByteOfModel(r.model), r.byte);
        }
    }
    // never produced from a byte
    for (TDM m : {TDM::M15, TDM::M22, TDM::M25, TDM::M26})
        for (int b = 0; b < 256; ++b) {
            // Scanning all 256 bytes shows that these models are reached only by name, never from
            // a frame.
            ASSERT_NE(ModelFromByte(quint8(b)), m) << NameOf(m).toStdString();
        }
    EXPECT_EQ(NameOf(TDM::M13), QStringLiteral("M13"));
    EXPECT_EQ(NameOf(TDM::mdNone), QStringLiteral("mdNone"));
}

// A byte has a product name exactly when it maps to a model, except 0x41 and 0x5A. Those map to
// models but have no name.
TEST(DeviceModels, ProductNamesExistExceptForTheUnnamedBytes) {
    for (int b = 0; b < 256; ++b) {
        const bool known = ModelFromByte(quint8(b)) != TDM::mdNone;
        const bool unnamed = b == 0x41 || b == 0x5A || !known;
        EXPECT_EQ(ProductNameOf(quint8(b)).isEmpty(), unnamed) << std::hex << b;
    }
}

// M15 and M22 belong to sets even though no byte produces them.
TEST(DeviceModels, NamedSets) {
    EXPECT_TRUE(NfcModels.Contains(TDM::M04));
    EXPECT_FALSE(NfcModels.Contains(TDM::M05));
    EXPECT_TRUE(NfcModels.Contains(TDM::M15));
    EXPECT_FALSE(SerialModels.Contains(TDM::M16));
    EXPECT_TRUE(SerialModels.Contains(TDM::M22));
    EXPECT_TRUE(SerialGlucoseModels.Contains(TDM::M20));
    EXPECT_FALSE(SerialGlucoseModels.Contains(TDM::M21));
    EXPECT_FALSE(AllModels.Contains(TDM::mdNone));
    EXPECT_TRUE(AllModels.Contains(TDM::M26));
    EXPECT_TRUE(AlarmModels.Contains(TDM::M12));
    EXPECT_FALSE(GODModels.Contains(TDM::M13));
    EXPECT_TRUE(GODModels.Contains(TDM::M18));
}

TEST(DeviceModels, ClassifyGivesCategoryAndLinks) {
    TDeviceModelInfo info = ClassifyModel(0x14); // M04: GOD over both links
    EXPECT_EQ(info.Caterize, CaterizeBit(dcGOD));
    EXPECT_EQ(info.Links, dlSerial | dlNfc);
    info = ClassifyModel(0x20);
    EXPECT_EQ(CaterizeText(info.Caterize), QStringLiteral("BG"));
    EXPECT_EQ(ClassifyModel(0x51).Links, dlNfc);
    EXPECT_EQ(CaterizeText(ClassifyModel(0x40).Caterize), QStringLiteral("HbA1c"));
    // Set bits are joined with commas, GOD before BG here. An empty mask gives an empty string.
    EXPECT_EQ(CaterizeText(CaterizeBit(dcGOD) | CaterizeBit(dcBG)), QStringLiteral("GOD,BG"));
    EXPECT_EQ(CaterizeText(0), QString());
}

TEST(DeviceModels, ClassifyRaisesForModelsWithoutCategory) {
    // 0x60, 0x61 and 0x50 are known models without a category, and 0x99 is unknown. All four throw
    // with the byte in unpadded lowercase hex, so 0x60 gives Model[60].
    for (quint8 b : {quint8(0x60), quint8(0x61), quint8(0x50), quint8(0x99)}) {
        try {
            ClassifyModel(b);
            ADD_FAILURE() << "no exception for " << int(b);
        } catch (const ECaterizeNotMatch& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Model[%1] can not matches Caterize").arg(b, 0, 16));
        }
    }
}

TEST(DeviceVocabulary, TextForms) {
    EXPECT_EQ(NameOf(psReadMeasurements), QStringLiteral("psReadMeasurements"));
    EXPECT_EQ(NameOf(dcCP210x), QStringLiteral("dcCP210x"));
    EXPECT_EQ(NameOf(ntSIC4310), QStringLiteral("ntSIC4310"));
    EXPECT_EQ(StepText(ssnSearchingHOST), QStringLiteral("SearchingHOST"));
    EXPECT_EQ(PacketKindText(cpSearched), QStringLiteral("Searched"));
    // Only the full enum name matches. A short or lower-case form falls back to ntNone.
    EXPECT_EQ(NFCTagFromText(QStringLiteral("ntFelica")), ntFelica);
    EXPECT_EQ(NFCTagFromText(QStringLiteral("felica")), ntNone);
    EXPECT_EQ(NameOf(ctkMulti), QStringLiteral("ctkMulti"));
}

// For message 0x10, sub 0x40 gives ssnNone, and 0x22 gives none where 0x20 and 0x21 give SendData.
TEST(DeviceVocabulary, StepNameOfReceivedFrames) {
    const struct {
        quint8 message, sub;
        TSerialStepName step;
    } rows[] = {{0x10, 0x10, ssnUpdated}, {0x10, 0x30, ssnSearchingHOST}, {0x10, 0x70, ssnEnd_Comm},
                {0x10, 0x40, ssnNone},    {0x20, 0x00, ssnSendData},      {0x21, 0x30, ssnSendData},
                {0x22, 0x00, ssnNone},    {0x30, 0x10, ssnSendingID},     {0x01, 0x70, ssnNone}};
    for (const auto& r : rows)
        EXPECT_EQ(StepNameOf(r.message, r.sub), r.step) << int(r.message) << "/" << int(r.sub);
}

TEST(DeviceIdentity, GeneratorByKindAndModel) {
    QString id = QStringLiteral("keep"), code = QStringLiteral("keep");
    // The GUID kind sets a prefix per link and a 32-character upper-case hex code that differs
    // between calls. M04 gives 0B0C0E, M13 gives 0B0C0F, M23 gives 0B0C10 and M21 gives 0B0C11.
    ASSERT_TRUE(TDeviceIDGenerator::Get(digkGUID, TDM::M04, code, id));
    EXPECT_EQ(id, QStringLiteral("0B0C0E")); // NFC wins over serial
    EXPECT_EQ(code.size(), 32);
    EXPECT_TRUE(IsHexText(code));
    EXPECT_EQ(code, code.toUpper());
    QString second, secondId;
    TDeviceIDGenerator::Get(digkGUID, TDM::M13, second, secondId);
    EXPECT_EQ(secondId, QStringLiteral("0B0C0F"));
    EXPECT_NE(second, code);
    TDeviceIDGenerator::Get(digkGUID, TDM::M23, second, secondId);
    EXPECT_EQ(secondId, QStringLiteral("0B0C10"));
    TDeviceIDGenerator::Get(digkGUID, TDM::M21, second, secondId);
    EXPECT_EQ(secondId, QStringLiteral("0B0C11"));

    id = code = QStringLiteral("keep");
    // The device-model kind writes filler: six A's and 32 A's for M13, and 32 F's for the M24
    // code. It leaves the ID untouched for M16.
    TDeviceIDGenerator::Get(digkDeviceModel, TDM::M16, code, id); // NFC-only meters have no sentinel
    EXPECT_EQ(id, QStringLiteral("keep"));
    TDeviceIDGenerator::Get(digkDeviceModel, TDM::M13, code, id);
    EXPECT_EQ(id, QString(6, u'A'));
    EXPECT_EQ(code, QString(32, u'A'));
    TDeviceIDGenerator::Get(digkDeviceModel, TDM::M24, code, id);
    EXPECT_EQ(code, QString(32, u'F'));
    TDeviceIDGenerator::Get(digkFactory, TDM::M21, code, id);
    EXPECT_EQ(id, QString(6, u'A'));
    id = QStringLiteral("keep");
    TDeviceIDGenerator::Get(digkCustorm, TDM::M13, code, id);
    EXPECT_EQ(id, QStringLiteral("keep"));
    // An unknown kind with model 1 returns false.
    EXPECT_FALSE(TDeviceIDGenerator::Get(9, 1, code, id));
}

TEST(DeviceIdentity, SerialNumberFromDeviceIDCode) {
    // "0B0C0E": the body spells the serial number in hex pairs
    const QString nfc =
        QStringLiteral("0B0C0E") + StrToHex(QStringLiteral("KS2401000123")) + QString(8, u'0');
    // The NFC form's body is hex text decoded back to characters. The serial form's 24-character
    // body is taken as is, between the prefix and the 8-character tail.
    EXPECT_EQ(SerialNoFromDeviceIDCode(nfc), QStringLiteral("KS2401000123"));
    const QString serial =
        QStringLiteral("0B0C0F") + QStringLiteral("0123456789ABCDEF01234567") + QString(8, u'F');
    EXPECT_EQ(SerialNoFromDeviceIDCode(serial), QStringLiteral("0123456789ABCDEF01234567"));
}

TEST(DeviceHelpers, HexAndDateText) {
    EXPECT_EQ(BytesToHex(QByteArray::fromHex("0bff")), QStringLiteral("0BFF"));
    // A single digit gives an empty result, a trailing half byte is dropped so 0BFF1 reads as 0B
    // FF, and a non-hex digit throws.
    EXPECT_TRUE(HexToBytes(QStringLiteral("A")).isEmpty());
    EXPECT_EQ(HexToBytes(QStringLiteral("0BFF1")), QByteArray::fromHex("0bff"));
    EXPECT_THROW(HexToBytes(QStringLiteral("0G")), EDmsError);
    EXPECT_EQ(HexToAnsi(QStringLiteral("4142")), QStringLiteral("AB"));
    EXPECT_EQ(StrToHex(QStringLiteral("AB")), QStringLiteral("4142"));
    // The two bytes trade places: 0x01AA becomes 0xAA01.
    EXPECT_EQ(SwapWord(0x01AA), 0xAA01);

    const QDateTime d(QDate(2024, 3, 5), QTime(14, 7, 9, 45));
    EXPECT_EQ(DateTimeToText(d), QStringLiteral("2024-03-05 14:07:09.045"));
    EXPECT_EQ(TextToDateTime(DateTimeToText(d)), d);
    // Unreadable text, including an empty string and month 13, falls back to the current time,
    // checked within five seconds.
    for (const QString& bad :
         {QString(), QStringLiteral("2024-13-05 14:07:09.045"), QStringLiteral("not a date at all....")}) {
        const QDateTime read = TextToDateTime(bad);
        EXPECT_LE(qAbs(read.secsTo(QDateTime::currentDateTime())), 5) << bad.toStdString();
    }
    const TPeriod p{QDateTime(QDate(2024, 3, 1), QTime(12, 0)), QDateTime(QDate(2024, 3, 2), QTime(1, 0))};
    // Contains compares whole days: both ends of 1 and 2 March count, from midnight to the last
    // millisecond, while 3 March does not.
    EXPECT_TRUE(p.Contains(QDateTime(QDate(2024, 3, 1), QTime(0, 0))));
    EXPECT_TRUE(p.Contains(QDateTime(QDate(2024, 3, 2), QTime(23, 59, 59, 999))));
    EXPECT_FALSE(p.Contains(QDateTime(QDate(2024, 3, 3), QTime(0, 0))));
}

TEST(DeviceRecords, GlucoseReadingFields) {
    // 53 30 10 20 | setting 04 | 24-03-05 14:07 | 01 AA (426) | event 20 | 00 00 | temp 19 00 (25) | x AA
    const QByteArray frame = QByteArray::fromHex("53301020041803050E0701AA200000190000AA");
    // 18 bytes are too few for a record and throw.
    ASSERT_THROW(TM13Measure::Load(frame.left(18)), EDmsError);
    TM13Measure m = TM13Measure::Load(frame);
    EXPECT_EQ(m.DateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
    EXPECT_EQ(m.Value(), 426);
    EXPECT_EQ(m.Event(), 0x20);
    EXPECT_EQ(m.Temperature(), 770); // tenths of a degree Fahrenheit
    QByteArray celsius = frame;
    // Clearing the setting byte at offset 4 reads the raw temperature 0x19 as 25, where setting 04
    // gave 770: 25 °C is 77.0 °F.
    celsius[4] = 0;
    EXPECT_EQ(TM13Measure::Load(celsius).Temperature(), 25);
    try {
        // Three bytes are too few for a header.
        TPacketHeader::Load(frame.left(3));
        ADD_FAILURE();
    } catch (const EDmsError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ABytes Length is shoter then TPacketHeader"));
    }
}

TEST(DeviceRecords, CholesterolShortFormIsWidened) {
    // long form: glucose 101, TC 190, TG 170, HDL 45, event 0x10 just before checksum and end
    const QByteArray longForm = QByteArray::fromHex("7350192100180105080000650"
                                                    "0BE00AA002D"
                                                    "00000000000000"
                                                    "10"
                                                    "00AA");
    const TCholesterolMeasure l = TCholesterolMeasure::Load(longForm);
    EXPECT_EQ(l.TestKind(), ctkMulti);
    EXPECT_EQ(l.BloodGlucose(), 101);
    EXPECT_EQ(l.TotalCholesterol(), 190);
    EXPECT_EQ(l.Triglycerides(), 170);
    EXPECT_EQ(l.HDLCholesterol(), 45);
    EXPECT_EQ(l.Event(), 0x10);
    // short form: no glucose, two bytes fewer
    const QByteArray shortForm = QByteArray::fromHex("735017210018010508000"
                                                     "0BE00AA002D"
                                                     "00000000000000"
                                                     "20"
                                                     "00AA");
    // whatever the analyser's length byte counts: the bytes after it, the whole frame, nothing
    for (quint8 length : {0x17, 0x1A, 0x00}) {
        QByteArray frame = shortForm;
        // Offset 2 holds the length byte. The short form is 26 bytes, so 0x17 counts the bytes
        // after it and 0x1A the whole frame. The long form gets each value plus two and must still
        // read its glucose.
        frame[2] = char(length);
        const TCholesterolMeasure s = TCholesterolMeasure::Load(frame);
        EXPECT_EQ(s.BloodGlucose(), 0) << int(length);
        EXPECT_EQ(s.TotalCholesterol(), 190) << int(length);
        EXPECT_EQ(s.Triglycerides(), 170) << int(length);
        EXPECT_EQ(s.HDLCholesterol(), 45) << int(length);
        EXPECT_EQ(s.Event(), 0x20) << int(length);
        EXPECT_EQ(s.DateTime(), QDateTime(QDate(2024, 1, 5), QTime(8, 0))) << int(length);
        frame = longForm;
        frame[2] = char(length + 2);
        EXPECT_EQ(TCholesterolMeasure::Load(frame).BloodGlucose(), 101) << int(length);
    }
    // 25 bytes, one short of the short form, throw.
    EXPECT_THROW(TCholesterolMeasure::Load(shortForm.left(25)), EDmsError);
    // single tests read their one value from offset 10
    QByteArray hdl = longForm;
    // 0x24 at offset 3 makes a single HDL test. The 101 that the multi form reads as glucose
    // becomes HDL, and the other values read 0.
    hdl[3] = 0x24;
    EXPECT_EQ(TCholesterolMeasure::Load(hdl).HDLCholesterol(), 101);
    EXPECT_EQ(TCholesterolMeasure::Load(hdl).TotalCholesterol(), 0);
}

TEST(DeviceLinkBase, InfoIntsAndFiringWithoutHandlers) {
    // A bare subclass fills the protected infos and buffer and fires events with no handler set,
    // which must not throw.
    class TBare : public TSocket {
    public:
        void Connect(const TNameValueList*) override {}
        void Disconnect() override {}
        void Fill() {
            FDeviceInfos.SetValue(QStringLiteral("Cnt"), QStringLiteral("12"));
            FDeviceInfos.SetValue(QStringLiteral("ID"), QStringLiteral("0B0C0F"));
            FBytesBuffer.append(QByteArray("x"));
            DoBeginTrans();
            DoEndTrans(psNone, true, {});
            DoSendingID();
        }
    } link;
    EXPECT_NO_THROW(link.Fill());
    // Info names match regardless of case. A value that is not a decimal number, such as 0B0C0F,
    // reads as 0, as does a missing one.
    EXPECT_EQ(link.GetInfoInts(QStringLiteral("cnt")), 12);
    EXPECT_EQ(link.GetInfoInts(QStringLiteral("ID")), 0);
    EXPECT_EQ(link.GetInfoInts(QStringLiteral("missing")), 0);
    EXPECT_EQ(link.GetInfoStrs(QStringLiteral("missing")), QString());
    EXPECT_EQ(link.BytesCount(), 1);
    link.ClearBuffer();
    EXPECT_EQ(link.BytesCount(), 0);
    // The base Listen returns false.
    EXPECT_FALSE(link.Listen());
}

} // namespace
