#include "data/session/m.Measurements.Glucose.Adapter.h"

#include "core/base/mRepeator.h"
#include "data/m.DB.Common.h"
#include "data/svc.DB.h"

namespace {

int IntOf(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

void CheckIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw ERangeError(index);
}

} // namespace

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

TGlucoseDbAdater::TGlucoseDbAdater(int userID) {
    if (std::unique_ptr<TUser> user = TDB::Instance().User(userID, true)) {
        FList = std::move(user->Glucoses);
        TDB::UserGlucoseSort(FList);
    }
}

const TGlucose& TGlucoseDbAdater::Row(int index) const {
    CheckIndex(index, GetCount());
    return FList[size_t(index)];
}

QDateTime TGlucoseDbAdater::GetDateTime(int index) const {
    return StoredTime::ParseOrNow(Row(index).Date);
}

TPacketRecord TMeasurementRecords::Record(int index) const {
    const TNameValueList& data = FList->Datas(index);
    return {data.Value(QStringLiteral("Date")), data.Value(QStringLiteral("Value")),
            data.Value(QStringLiteral("Event"))};
}
