/*
 * Checks that the measurement lists turn raw meter blocks into dated name/value records. Helpers
 * build glucose, HbA1c, lipid and NFC byte blocks, and each test loads them with LoadFromBytes and
 * reads the results back through Count, Datas, DecodeOrder and LastValues. Lists keep readings
 * sorted by date, while DecodeOrder keeps the order in which the decoder met them. The OnConverted
 * and OnProgress hooks fire during loading. Malformed blocks, out-of-range indexes and unsupported
 * model/link pairs must throw, and TMeasurementListFactory::Build must pick the list class from a
 * device model and a link type.
 */
#include "device/decode/mPacket.Converter.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

// Builds one 19-byte glucose block: a fixed 7-byte prefix, then day, hour, a zero minute, the
// value as two big-endian bytes, the event byte and a fixed 6-byte tail. For example, value 426
// appends 0x01 0xAA. The expected dates in the tests show that the prefix puts every reading in
// March 2024.
QByteArray Glucose(int day, int hour, int value, int event = 0) {
    QByteArray f = QByteArray::fromHex("53301020001803");
    f.append(char(day))
        .append(char(hour))
        .append(char(0))
        .append(char(value >> 8))
        .append(char(value & 0xFF));
    f.append(char(event))
        .append(QByteArray::fromHex("0000"
                                    "FA00"
                                    "00AA"));
    return f;
}

// Reads the Date field of each record in index order, so comparing the result with a list checks
// the order the list stores.
QStringList Dates(const IMeasurementList& list) {
    QStringList dates;
    for (int i = 0; i < list.Count(); ++i)
        dates << list.Datas(i).Value(QStringLiteral("Date"));
    return dates;
}

// The same three readings arrive in three orders. All must come out ascending, both after
// LoadFromBytes returns and already inside the OnConverted hook, so the sort happens before that
// hook fires.
TEST(GlucoseDecoding, ReadingsEndOldestFirstWhateverTheArrivalOrder) {
    const QStringList ascending = {QStringLiteral("2024-03-01 08:00:00.000"),
                                   QStringLiteral("2024-03-02 08:00:00.000"),
                                   QStringLiteral("2024-03-03 08:00:00.000")};
    const QList<TBytesList> arrivals = {
        {Glucose(1, 8, 100), Glucose(2, 8, 110), Glucose(3, 8, 120)}, // oldest first
        {Glucose(3, 8, 120), Glucose(2, 8, 110), Glucose(1, 8, 100)}, // newest first
        {Glucose(2, 8, 110), Glucose(3, 8, 120), Glucose(1, 8, 100)}, // a clock set back in between
    };
    for (const TBytesList& blocks : arrivals) {
        TCP210xGlucoseList list;
        QStringList seenAtConversion;
        // The hook captures the list by reference and snapshots its dates at the moment it runs.
        list.SetOnConverted([&] { seenAtConversion = Dates(list); });
        list.LoadFromBytes(blocks, 0);
        EXPECT_EQ(Dates(list), ascending);
        EXPECT_EQ(seenAtConversion, ascending);
        // Index 0 must be the oldest reading, day 1 with value 100, in every arrival order.
        EXPECT_EQ(list.Datas(0).Value(QStringLiteral("Value")), QStringLiteral("100"));
    }
}

// The sort by date must not lose the meter's own order: a clock reset puts readings out of date order.
TEST(GlucoseDecoding, DecodingOrderSurvivesTheSortByDate) {
    // Maps a sequence of indexes to their Value fields joined by spaces, so one helper reads
    // either plain index order or the order given by DecodeOrder().
    auto values = [](const IMeasurementList& list, const std::vector<int>& order) {
        QStringList v;
        for (int i : order)
            v << list.Datas(i).Value(QStringLiteral("Value"));
        return v.join(u' ');
    };
    TCP210xGlucoseList list;
    // arriving newest first: 103 was taken last, after its clock was set back
    list.LoadFromBytes({Glucose(1, 7, 103), Glucose(2, 9, 102), Glucose(2, 8, 101)}, 0);
    // By date, 103 (day 1 07:00) comes first, then 101 (day 2 08:00), then 102 (day 2 09:00).
    EXPECT_EQ(values(list, {0, 1, 2}), QStringLiteral("103 101 102")) << "by date";
    // The blocks arrive newest first and are decoded from the last to the first, so the decoder
    // meets 101, 102, 103 in that order.
    EXPECT_EQ(values(list, list.DecodeOrder()), QStringLiteral("101 102 103"));
    list.LoadFromBytes({Glucose(1, 8, 100), Glucose(1, 9, 110)}, 0);
    // Only two values come back here, so a second LoadFromBytes replaces the earlier readings.
    // Decoding last to first puts 09:00 (110) before 08:00 (100), the reverse of date order.
    EXPECT_EQ(values(list, list.DecodeOrder()), QStringLiteral("110 100")) << "blocks decoded last to first";
}

TEST(GlucoseDecoding, KeysProgressAndErrors) {
    TCP210xGlucoseList list;
    QList<std::pair<bool, qint64>> progress;
    list.SetOnProgress([&](bool total, qint64 v) { progress.append({total, v}); });
    list.LoadFromBytes({Glucose(1, 8, 170, 0x10), Glucose(1, 9, 426, 0x22)}, 0);
    // The hook first reports the block total with the flag true, then a running count of finished
    // blocks with the flag false.
    EXPECT_EQ(progress, (QList<std::pair<bool, qint64>>{{true, 2}, {false, 1}, {false, 2}}));
    const TNameValueList& r = list.Datas(1);
    // The fields come as Date, Value, Event and Temp, each followed by CRLF. Event byte 0x22
    // prints in decimal as 34.
    EXPECT_EQ(r.Text(),
              QStringLiteral("Date=2024-03-01 09:00:00.000\r\nValue=426\r\nEvent=34\r\nTemp=250\r\n"));
    // An index outside 0..Count()-1 throws EDmsError instead of returning an empty record.
    EXPECT_THROW(list.Datas(2), EDmsError);
    EXPECT_THROW(list.Datas(-1), EDmsError);

    try {
        // left(18) drops the last byte of the 19-byte block, so the length check must reject it
        // before any field is read.
        list.LoadFromBytes({Glucose(1, 8, 100).left(18)}, 0);
        ADD_FAILURE();
    } catch (const EDmsError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ABytes Length is shoter then TM13Measure"));
    }
    // Day 32 and hour 24 make no valid date-time, and the decoder throws rather than skipping the
    // block.
    EXPECT_THROW(list.LoadFromBytes({Glucose(32, 8, 100)}, 0), EDmsError); // no 32nd day
    EXPECT_THROW(list.LoadFromBytes({Glucose(1, 24, 100)}, 0), EDmsError);
}

// LastValues joins, oldest first, the date-time as yyyyMMddhhmm, the value as three digits capped
// at 999, and the event as two digits.
TEST(GlucoseDecoding, LastValuesAreTheFiveNewestCappedAt999) {
    TCP210xGlucoseList list;
    EXPECT_EQ(list.LastValues(), QString());
    list.LoadFromBytes({Glucose(2, 7, 1200, 16), Glucose(1, 6, 5, 2)}, 0);
    // Example: day 1 06:00, value 5, event 2 gives 202403010600 + 005 + 02. Value 1200 prints as
    // 999 here, while Datas still reports 1200.
    EXPECT_EQ(list.LastValues(), QStringLiteral("20240301060000502,20240302070099916"));
    EXPECT_EQ(list.Datas(1).Value(QStringLiteral("Value")), QStringLiteral("1200"));

    TBytesList seven;
    for (int day = 1; day <= 7; ++day)
        seven.append(Glucose(day, 12, 100 + day));
    list.LoadFromBytes(seven, 0);
    const QStringList texts = list.LastValues().split(u',');
    ASSERT_EQ(texts.size(), 5);
    // Of seven daily readings only days 3 to 7 remain: the first entry holds value 103 and the
    // last holds value 107.
    EXPECT_EQ(texts.first(), QStringLiteral("20240303120010300"));
    EXPECT_EQ(texts.last(), QStringLiteral("20240307120010700"));
}

// Builds a 37-byte HbA1c frame: 0x83, the model byte, fixed bytes, a date of day `day` in February
// 2024 at 10:00, the value, a zero, the reference byte, the second value, three zeros, the bar
// code padded or truncated to 16 spaces, a zero and 0xAA.
QByteArray A1c(quint8 model, int day, int value, int ref, int second, const char* barcode) {
    QByteArray f;
    f.append(char(0x83)).append(char(model)).append(char(34)).append(char(0x20)).append(char(0));
    f.append(char(24)).append(char(2)).append(char(day)).append(char(10)).append(char(0));
    f.append(char(value >> 8)).append(char(value)).append(char(0)).append(char(ref));
    f.append(char(second >> 8)).append(char(second)).append(QByteArray(3, '\0'));
    f.append(QByteArray(barcode).leftJustified(16, ' ', true)).append(char(0)).append(char(0xAA));
    return f;
}

// Model 0x40 gets neither DataReference nor ValueSE, 0x42 gets both, and 0x43 gets only
// DataReference. The bar code "  LOT1 " comes out trimmed to LOT1.
TEST(HbA1cDecoding, SecondValueOnlyForItsModels) {
    TCP210xHbA1cList list;
    list.LoadFromBytes(
        {A1c(0x40, 10, 57, 4, 39, "  LOT1 "), A1c(0x42, 11, 62, 4, 44, "LOT2"), A1c(0x43, 12, 65, 1, 9, "")},
        0);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Datas(0).Text(),
              QStringLiteral("Date=2024-02-10 10:00:00.000\r\nValue=57\r\nEvent=0\r\nBarCode=LOT1\r\n"));
    EXPECT_EQ(list.Datas(1).Value(QStringLiteral("DataReference")), QStringLiteral("4"));
    EXPECT_EQ(list.Datas(1).Value(QStringLiteral("ValueSE")), QStringLiteral("44"));
    EXPECT_EQ(list.Datas(2).Value(QStringLiteral("DataReference")), QStringLiteral("1"));
    EXPECT_FALSE(list.Datas(2).Contains(QStringLiteral("ValueSE")));
    // Keeping 34 of the 37 bytes stops inside the bar code, so loading must throw.
    EXPECT_THROW(list.LoadFromBytes({A1c(0x40, 10, 57, 0, 0, "").left(34)}, 0), EDmsError);
}

// The long form carries a glucose value and the short form does not, so the short form reads
// BloodGlucose=0. The third frame decodes as an HDL-only test, with the other values left at 0.
TEST(LipidDecoding, LongShortAndSingleForms) {
    const QByteArray longForm = QByteArray::fromHex("735019210018010508000065"
                                                    "00BE00AA002D"
                                                    "00000000000000"
                                                    "10"
                                                    "00AA");
    const QByteArray shortForm = QByteArray::fromHex("735017210018010608"
                                                     "1E00CD01AA0034"
                                                     "00000000000000"
                                                     "20"
                                                     "00AA");
    const QByteArray hdl = QByteArray::fromHex("735019240018010709000"
                                               "03D"
                                               "00000000000000000000000000"
                                               "00"
                                               "00AA");
    TCP210xCholesterolList list;
    list.LoadFromBytes({longForm, shortForm, hdl}, 0);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Datas(0).Text(),
              QStringLiteral("Date=2024-01-05 08:00:00.000\r\nTotalCholesterol=190\r\n"
                             "Triglycerides=170\r\nHDLCholesterol=45\r\nBloodGlucose=101\r\n"
                             "Event=16\r\nTestedKind=ctkMulti\r\n"));
    EXPECT_EQ(list.Datas(1).Text(),
              QStringLiteral("Date=2024-01-06 08:30:00.000\r\nTotalCholesterol=205\r\n"
                             "Triglycerides=426\r\nHDLCholesterol=52\r\nBloodGlucose=0\r\n"
                             "Event=32\r\nTestedKind=ctkMulti\r\n"));
    EXPECT_EQ(list.Datas(2).Value(QStringLiteral("HDLCholesterol")), QStringLiteral("61"));
    EXPECT_EQ(list.Datas(2).Value(QStringLiteral("TestedKind")), QStringLiteral("ctkHDL"));
    EXPECT_EQ(list.Datas(2).Value(QStringLiteral("TotalCholesterol")), QStringLiteral("0"));
}

// One NFC read: reply header and memory up to offset + 13, the slot count, then 8-byte records.
QByteArray NfcItem(int offset, int slotCount, const QList<QByteArray>& records) {
    // The filler bytes put the slot count at index offset + 13, so the decoder must locate it from
    // the offset argument it is given.
    QByteArray item(offset + 13, '\x11');
    item.append(char(slotCount));
    for (const QByteArray& r : records)
        item.append(r);
    return item;
}

// Builds one 8-byte NFC record: year byte 24, month 4, day, hour, minute 15, the value in
// big-endian order, and the event byte.
QByteArray NfcRecord(int day, int hour, int value, int event) {
    QByteArray r;
    r.append(char(24)).append(char(4)).append(char(day)).append(char(hour)).append(char(15));
    r.append(char(value >> 8)).append(char(value)).append(char(event));
    return r;
}

// Each row gives the offset, the items and the expected reading count. One slot count covers two
// records, and decoding stops at the first empty, short or invalid record.
TEST(NfcDecoding, SlotsEmptyDatesAndShortItems) {
    const QByteArray a = NfcRecord(1, 8, 98, 0x10), b = NfcRecord(1, 12, 170, 0x20),
                     c = NfcRecord(2, 7, 426, 0);
    // Eight zero bytes form a record with no valid date.
    const QByteArray empty(8, '\0');
    const struct {
        int offset;
        TBytesList items;
        int readings;
    } rows[] = {
        {0, {NfcItem(0, 1, {a, b}) + "\x01"}, 2},        // one slot count -> two records
        {1, {NfcItem(1, 1, {a, b}) + "\x01"}, 2},        // read through a SIC4310 chip
        {0, {NfcItem(0, 0, {a, b}) + "\x01"}, 0},        // no slots
        {0, {NfcItem(0, 2, {empty, a, b}) + "\x01"}, 0}, // an empty first slot hides the rest
        {0, {NfcItem(0, 2, {a, b}).chopped(1)}, 1},      // too short for the second record's last byte
        {0, {NfcItem(0, 2, {a, NfcRecord(31, 8, 1, 0).replace(1, 1, "\x0D"), b}) + "\x01"}, 1}, // month 13
        {0, {NfcItem(0, 1, {c, a}) + "\x01", NfcItem(0, 1, {b}) + QByteArray(9, '\0')}, 3},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        TKestrelGlucoseList list;
        int progressed = 0;
        list.SetOnProgress([&](bool total, qint64) { progressed += total ? 0 : 1; });
        list.LoadFromBytes(rows[i].items, rows[i].offset);
        EXPECT_EQ(list.Count(), rows[i].readings) << "row " << i;
        // OnProgress fires once per item even when the item yields no reading. Only calls with the
        // flag false are counted.
        EXPECT_EQ(progressed, rows[i].items.size()) << "row " << i;
        // Readings gathered from several items must still end up sorted by date.
        for (int k = 1; k < list.Count(); ++k)
            EXPECT_LE(list.Datas(k - 1).Value(QStringLiteral("Date")),
                      list.Datas(k).Value(QStringLiteral("Date")));
    }
    TKestrelGlucoseList list;
    // b arrives before a, but sorting by date puts a (08:15, value 98, event 0x10 shown as 16) at
    // index 0.
    list.LoadFromBytes({NfcItem(0, 1, {b, a}) + "\x01"}, 0);
    EXPECT_EQ(list.Datas(0).Text(),
              QStringLiteral("Date=2024-04-01 08:15:00.000\r\nValue=98\r\nEvent=16\r\n"));
}

// Felica and SIC4310 links map to TKestrelGlucoseList, while CP210x picks the glucose, HbA1c or
// cholesterol list by model. An unsupported pair throws with a message naming the model and the
// link.
TEST(DecoderFactory, PicksByModelAndLink) {
    using TDM = TDeviceModel;
    EXPECT_TRUE(dynamic_cast<TKestrelGlucoseList*>(TMeasurementListFactory::Build(TDM::M04, dcFelica).get()));
    EXPECT_TRUE(
        dynamic_cast<TKestrelGlucoseList*>(TMeasurementListFactory::Build(TDM::M16, dcSIC4310).get()));
    EXPECT_TRUE(dynamic_cast<TCP210xGlucoseList*>(TMeasurementListFactory::Build(TDM::M04, dcCP210x).get()));
    EXPECT_TRUE(dynamic_cast<TCP210xGlucoseList*>(TMeasurementListFactory::Build(TDM::M20, dcCP210x).get()));
    EXPECT_TRUE(dynamic_cast<TCP210xHbA1cList*>(TMeasurementListFactory::Build(TDM::M24, dcCP210x).get()));
    EXPECT_TRUE(
        dynamic_cast<TCP210xCholesterolList*>(TMeasurementListFactory::Build(TDM::M21, dcCP210x).get()));
    try {
        TMeasurementListFactory::Build(TDM::M19, dcFelica);
        ADD_FAILURE();
    } catch (const EMatchedMeasurementListNotExists& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("M19, dcFelica matched measurements list is not exists"));
    }
    // M16 over CP210x must throw something catchable as EMeasurementListFactory.
    EXPECT_THROW(TMeasurementListFactory::Build(TDM::M16, dcCP210x), EMeasurementListFactory);
    EXPECT_THROW(TMeasurementListFactory::Build(TDM::mdNone, dcNone), EMatchedMeasurementListNotExists);
}

} // namespace
