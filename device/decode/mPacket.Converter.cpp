/*
 * Turns the raw blocks of a meter download into a list of name=value readings, and keeps, beside
 * the date-sorted list, where each decoded reading ended up. The cable decoders feed
 * LoadBlocksNewestFirst, which decodes blocks from last to first with one reading each; the NFC
 * decoder walks fixed-size records after a slot count in each item. Both end in Finish, which
 * sorts by the Date text only when needed, fills FDecodeOrder and fires OnConverted. LastValues
 * then reads the newest readings from the sorted end, and the factory picks the decoder from the
 * model and the link.
 */
#include "device/decode/mPacket.Converter.h"

#include "core/base/mProgram.h"

#include <algorithm>
#include <numeric>

namespace {

const QString kDate = QStringLiteral("Date");
const QString kValue = QStringLiteral("Value");
const QString kEvent = QStringLiteral("Event");

// A reading without a date cannot be filed: the whole download is refused with a clear text.
QString DateOf(const QDateTime& dateTime, const TBytes& block, int index) {
    // The reading number in the message is one-based (index 0 is reported as reading 1) and the
    // block is shown in hex; the throw leaves the list holding only the readings decoded before
    // it.
    if (!dateTime.isValid())
        throw EDmsError(Format("Reading %d has an impossible date: %s", index + 1, BytesToHex(block)));
    return DateTimeToText(dateTime);
}

} // namespace

const TNameValueList& TMeasurementList::GetDatas(int index) const {
    if (index < 0 || index >= Count())
        throw EDmsError(Format("List index out of bounds (%d)", index));
    return FDatas[size_t(index)];
}

// The base decoder reads nothing: it only clears the sort flag, leaving the readings and the
// decode order as they were.
void TMeasurementList::LoadFromBytes(const TBytesList&, int) {
    FNeedSort = false;
}

void TMeasurementList::Finish() {
    // The date text sorts as the moment does.
    auto older = [](const TNameValueList& a, const TNameValueList& b) {
        return a.Value(kDate) < b.Value(kDate);
    };
    const int count = Count();
    FDecodeOrder.resize(size_t(count));
    std::iota(FDecodeOrder.begin(), FDecodeOrder.end(), 0);
    FNeedSort = !std::is_sorted(FDatas.begin(), FDatas.end(), older);
    // Worked example: dates decoded as C, A, B (A oldest) give byDate = [1, 2, 0], the list A, B,
    // C and FDecodeOrder = [2, 0, 1], so the first decoded reading now sits at index 2. The stable
    // sort keeps readings with equal dates in decoding order.
    if (FNeedSort) {
        // sort positions rather than readings, so the decoding order stays known
        std::vector<int> byDate = FDecodeOrder;
        std::stable_sort(byDate.begin(), byDate.end(),
                         [&](int a, int b) { return older(FDatas[size_t(a)], FDatas[size_t(b)]); });
        std::vector<TNameValueList> sorted;
        sorted.reserve(size_t(count));
        for (int position = 0; position < count; ++position) {
            sorted.push_back(std::move(FDatas[size_t(byDate[size_t(position)])]));
            FDecodeOrder[size_t(byDate[size_t(position)])] = position;
        }
        FDatas = std::move(sorted);
    }
    // Reached only after a complete load; a decoder that throws part-way never fires OnConverted.
    if (FOnConverted)
        FOnConverted();
}

std::vector<int> TMeasurementList::DecodeOrder() const {
    if (FDecodeOrder.size() == FDatas.size())
        return FDecodeOrder;
    // a load that failed part-way: the list order is all there is
    std::vector<int> order(FDatas.size());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

template <class F> void TMeasurementList::LoadBlocksNewestFirst(const TBytesList& bytes, F fill) {
    FNeedSort = false;
    FDatas.clear();
    const int count = int(bytes.size());
    // Progress first reports the block count as the total, then the number of blocks done, which
    // is 1 after the last block; FDatas[0] is the decoded last block.
    Progress(true, count);
    for (int index = count - 1; index >= 0; --index) {
        TNameValueList reading;
        fill(bytes.at(index), index, reading);
        FDatas.push_back(std::move(reading));
        Progress(false, count - index);
    }
    Finish();
}

QString LastValuesItem(const QString& date, qint64 value, qint64 event) {
    // Value 85 with event 2 gives the minute text followed by 08502, and value 1200 is cut to 999;
    // the Date text is parsed back to a moment only to reformat it.
    return Format("%s%.3d%.2d", TextToDateTime(date).toString(QStringLiteral("yyyyMMddHHmm")),
                  std::min<qint64>(value, 999), event);
}

QString TMeasurementList::LastValues() const {
    QStringList texts;
    // Walking back from the end of the date-sorted list and prepending keeps the newest five in
    // oldest-first order; fewer readings give all of them, and an empty list gives an empty text.
    for (int i = Count() - 1; i >= 0 && texts.size() < 5; --i) {
        const TNameValueList& reading = FDatas[size_t(i)];
        texts.prepend(LastValuesItem(reading.Value(kDate), reading.Value(kValue).toLongLong(),
                                     reading.Value(kEvent).toLongLong()));
    }
    return texts.join(u',');
}

void TCP210xGlucoseList::LoadFromBytes(const TBytesList& bytes, int) {
    LoadBlocksNewestFirst(bytes, [](const TBytes& block, int index, TNameValueList& reading) {
        const TM13Measure m = TM13Measure::Load(block);
        reading.SetValue(kDate, DateOf(m.DateTime(), block, index));
        reading.SetValue(kValue, m.Value());
        reading.SetValue(kEvent, m.Event());
        reading.SetValue(QStringLiteral("Temp"), m.Temperature());
    });
}

void TCP210xHbA1cList::LoadFromBytes(const TBytesList& bytes, int) {
    LoadBlocksNewestFirst(bytes, [](const TBytes& block, int index, TNameValueList& reading) {
        const TM23Measure m = TM23Measure::Load(block);
        reading.SetValue(kDate, DateOf(m.DateTime(), block, index));
        reading.SetValue(kValue, m.Value());
        // DataReference is stored only for the two model codes tested here, and ValueSE only when
        // that reference is 4; other models get neither field.
        if (m.Model() == 0x42 || m.Model() == 0x43) {
            reading.SetValue(QStringLiteral("DataReference"), m.DataReference());
            if (m.DataReference() == 4)
                reading.SetValue(QStringLiteral("ValueSE"), m.ValueSE());
        }
        reading.SetValue(kEvent, m.Event());
        reading.SetValue(QStringLiteral("BarCode"), m.BarCode());
    });
}

void TCP210xCholesterolList::LoadFromBytes(const TBytesList& bytes, int) {
    LoadBlocksNewestFirst(bytes, [](const TBytes& block, int index, TNameValueList& reading) {
        const TCholesterolMeasure m = TCholesterolMeasure::Load(block);
        reading.SetValue(kDate, DateOf(m.DateTime(), block, index));
        reading.SetValue(QStringLiteral("TotalCholesterol"), m.TotalCholesterol());
        reading.SetValue(QStringLiteral("Triglycerides"), m.Triglycerides());
        reading.SetValue(QStringLiteral("HDLCholesterol"), m.HDLCholesterol());
        reading.SetValue(QStringLiteral("BloodGlucose"), m.BloodGlucose());
        reading.SetValue(kEvent, m.Event());
        reading.SetValue(QStringLiteral("TestedKind"), NameOf(m.TestKind()));
    });
}

TKestrelGlucoseList::TKestrelGlucoseList() : FEmptyDate(5, '\0') {}

void TKestrelGlucoseList::LoadFromBytes(const TBytesList& bytes, int offset) {
    FNeedSort = false;
    FDatas.clear();
    const int items = int(bytes.size());
    Progress(true, items);
    for (int r = 0; r < items; ++r) {
        const TBytes& item = bytes.at(r);
        // A negative offset counts as 0. Worked example: offset 1 puts the slot-count byte at 14;
        // a count byte of 3 allows six records, the first in bytes 15 to 22, read only when the
        // item is longer than 22 bytes. An item too short to hold the count byte gives no slots.
        qsizetype p = qsizetype(std::max(offset, 0)) + 13;
        const int slotCount = p < item.size() ? 2 * quint8(item[p]) : 0;
        // A record is the 8 bytes after p: year-2000, month, day, hour, minute, value (2), event.
        for (int slot = 0; slot < slotCount && p + 8 < item.size(); ++slot) {
            // An empty slot or an impossible date ends the item: the records after it are not
            // trusted (p does not move past a record it could not read).
            if (item.mid(p + 1, 5) == FEmptyDate)
                break;
            // Year, month and day are single bytes, the year counted from 2000; QDate and QTime
            // reject out-of-range parts, which ends the item below.
            const QDate date(2000 + quint8(item[p + 1]), quint8(item[p + 2]), quint8(item[p + 3]));
            const QTime time{quint8(item[p + 4]), quint8(item[p + 5])};
            if (!date.isValid() || !time.isValid()) {
                Log().Error(QStringLiteral("LoadFromBytes.Exception"));
                Log().Error(Format("ABytes[%d/%d], LBlockDataCnt[%d, %d], IdxMeasure%d, BlockCnt: %d", r,
                                   items, slot, slotCount, int(FDatas.size()), int(item.size())),
                            item);
                Log().Error(Format("Date[%d]: %.2x", slot, quint8(item[p + 1])));
                Log().Error(Format("Value[%d]: %.2x %.2x", slot, quint8(item[p + 6]), quint8(item[p + 7])));
                Log().Error(Format("Event[%d]: %.2x", slot, quint8(item[p + 8])));
                break;
            }
            TNameValueList reading;
            reading.SetValue(kDate, DateTimeToText(QDateTime(date, time)));
            // The value is the bytes at p + 6 and p + 7, read big-endian; p then moves to the byte
            // just before the next record. Progress below counts items, not readings.
            reading.SetValue(kValue, WordBE(item, int(p + 6)));
            reading.SetValue(kEvent, quint8(item[p + 8]));
            FDatas.push_back(std::move(reading));
            p += 8;
        }
        Progress(false, r + 1);
    }
    Finish();
}

IMeasurementListPtr TMeasurementListFactory::Build(TDeviceModel model, TDvcChipset connectedDrv) {
    // Checks run in this order: an NFC model only over a Felica or SIC4310 chipset, a serial
    // glucose model only over CP210x, while HbA1c and cholesterol models match whatever the link;
    // a model matching none raises EMatchedMeasurementListNotExists.
    if (NfcModels.Contains(model) && (connectedDrv == dcFelica || connectedDrv == dcSIC4310))
        return std::make_shared<TKestrelGlucoseList>();
    if (SerialGlucoseModels.Contains(model) && connectedDrv == dcCP210x)
        return std::make_shared<TCP210xGlucoseList>();
    if (HbA1cModels.Contains(model))
        return std::make_shared<TCP210xHbA1cList>();
    if (CholesterolModels.Contains(model))
        return std::make_shared<TCP210xCholesterolList>();
    throw EMatchedMeasurementListNotExists(
        Format("%s, %s matched measurements list is not exists", NameOf(model), NameOf(connectedDrv)));
}
