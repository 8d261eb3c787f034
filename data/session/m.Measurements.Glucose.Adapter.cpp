/*
 * Implements the reading views. The packet adapter reads named fields out of a downloaded
 * measurement list; the stored adapter reads compact rows that TDB fetched for one patient. Both
 * check each index against their count before touching data. Each stored list carries a lineage
 * number, so a list that a later read extended can tell the views how many of its leading readings
 * are unchanged.
 */
#include "data/session/m.Measurements.Glucose.Adapter.h"

#include "core/base/mRepeator.h"
#include "data/m.DB.Common.h"
#include "data/svc.DB.h"

#include <algorithm>
#include <atomic>

namespace {

// A missing or unreadable number counts as 0. For example, "" and "12.5" both give 0.
int IntOf(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// Throws ERangeError for any index outside 0..count-1, including every index when count is 0.
void CheckIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw ERangeError(index);
}

} // namespace

// Prefers the fields parsed straight from the date text. Only a text that does not parse falls
// back to GetDateTime, which each adapter defines for itself.
TReadingTime IGlucoseAdater::GetReadingTime(int index) const {
    if (const std::optional<TReadingTime> at = TReadingTime::Parse(GetDate(index)))
        return *at;
    return TReadingTime::Of(GetDateTime(index));
}

TGlucosePacketAdater::TGlucosePacketAdater(IMeasurementListPtr list, TNameValueList meterInfo)
    : FList(std::move(list)), FMeterInfo(std::move(meterInfo)) {}

TDevice TGlucosePacketAdater::Meter(int userID) const {
    return TDevice([this](const QString& name) { return FMeterInfo.Value(name); }, userID);
}

int TGlucosePacketAdater::GetCount() const {
    return FList ? FList->Count() : 0;
}

const TNameValueList& TGlucosePacketAdater::Record(int index) const {
    CheckIndex(index, GetCount());
    return FList->Datas(index);
}

int TGlucosePacketAdater::GetValue(int index) const {
    return IntOf(Record(index).Value(QStringLiteral("Value")));
}

int TGlucosePacketAdater::GetEvent(int index) const {
    return IntOf(Record(index).Value(QStringLiteral("Event")));
}

QDateTime TGlucosePacketAdater::GetDateTime(int index) const {
    return StoredTime::ParseOrNow(GetDate(index));
}

QString TGlucosePacketAdater::GetDate(int index) const {
    return Record(index).Value(QStringLiteral("Date"));
}

namespace {
// The counter is atomic because lists are also built on worker threads. It starts at 1, so no list
// ever takes the member's default value of 0.
quint64 NewLineage() {
    static std::atomic<quint64> next{0};
    return ++next;
}
} // namespace

TGlucoseDbAdater::TGlucoseDbAdater(int userID)
    : FList(TDB::Instance().UserReadings(userID)), FUserID(userID), FLineage(NewLineage()) {}

// For the same patient, the new list starts from the earlier readings and keeps their lineage, and
// UserReadingsAfter then appends only rows whose ID is above the list's LastID. For another
// patient, it starts empty under a new lineage and reads everything.
TGlucoseDbAdater::TGlucoseDbAdater(const TGlucoseDbAdater& before, int userID)
    : FList(before.FUserID == userID ? before.FList : TUserReadings()), FUserID(userID),
      FLineage(before.FUserID == userID ? before.FLineage : NewLineage()) {
    TDB::Instance().UserReadingsAfter(userID, FList);
}

TGlucoseDbAdater::TGlucoseDbAdater(TUserReadings readings, int userID)
    : FList(std::move(readings)), FUserID(userID), FLineage(NewLineage()) {}

// Equal lineage means one list was grown from the other by appending, so the shorter count is
// shared. For example, 120 stored readings grown to 150 after a download share 120. A packet
// adapter, or a list of another lineage, shares 0.
int TGlucoseDbAdater::SharedPrefix(const IGlucoseAdater& earlier) const {
    const auto* list = dynamic_cast<const TGlucoseDbAdater*>(&earlier);
    return list && list->FLineage == FLineage ? std::min(list->GetCount(), GetCount()) : 0;
}

const TCompactReading& TGlucoseDbAdater::Row(int index) const {
    CheckIndex(index, GetCount());
    return FList.Readings[size_t(index)];
}

// OddDates holds (index, text) pairs in ascending index order, because ReadReadings appends them
// row by row. A binary search therefore finds a stored date text that the fields could not
// reproduce; every other row rebuilds its text from At.
QString TGlucoseDbAdater::GetDate(int index) const {
    const TCompactReading& row = Row(index);
    if (!FList.OddDates.empty()) {
        const auto odd = std::lower_bound(FList.OddDates.begin(), FList.OddDates.end(), index,
                                          [](const auto& item, int i) { return item.first < i; });
        if (odd != FList.OddDates.end() && odd->first == index)
            return odd->second;
    }
    return row.At.Text();
}

// Hands over the date, value and event texts as the meter gave them; the store parses them later.
TPacketRecord TMeasurementRecords::Record(int index) const {
    const TNameValueList& data = FList->Datas(index);
    return {data.Value(QStringLiteral("Date")), data.Value(QStringLiteral("Value")),
            data.Value(QStringLiteral("Event"))};
}
