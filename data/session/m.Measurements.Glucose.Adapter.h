#pragma once

#include "data/m.db.h"
#include "data/svc.DB.h"
#include "device/decode/mPacket.Converter.h"
#include "glucose/m.Measurements.Glucose.Reading.h"

#include <QDateTime>
#include <memory>

// One read-only view of readings, whether just downloaded or stored for a patient, so the
// logbook, charts, statistics and exports work the same on either. Indices run in the
// source's order; an index outside it is a range error.
class IGlucoseAdater {
public:
    virtual ~IGlucoseAdater() = default;
    virtual int GetCount() const = 0;
    int Count() const { return GetCount(); }
    virtual int GetValue(int index) const = 0;
    virtual int GetEvent(int index) const = 0;
    virtual QDateTime GetDateTime(int index) const = 0;
    virtual QString GetDate(int index) const = 0;
    // The reading's moment as the fields of its date text, without a time-zone look-up (a text
    // that cannot be read: the fields of GetDateTime).
    virtual TReadingTime GetReadingTime(int index) const;
    // The readings as one array of Count() compact rows when the source keeps them so (a patient's
    // stored readings), for passes over all of them; else nothing, and the getters above answer.
    virtual const TCompactReading* CompactReadings() const { return nullptr; }
    // The number of this source's first readings that are those of the given source, in the same
    // order: a list that grew by a download keeps all the readings it had (0 when unknown).
    virtual int SharedPrefix(const IGlucoseAdater& earlier) const {
        return this == &earlier ? GetCount() : 0;
    }
};
using IGlucoseAdaterPtr = std::shared_ptr<IGlucoseAdater>;

// The records of a download, in the measurement list's order, with the identity of the meter
// they came from: the download can be filed under a patient after the meter was unplugged.
class TGlucosePacketAdater : public IGlucoseAdater {
public:
    explicit TGlucosePacketAdater(IMeasurementListPtr list, TNameValueList meterInfo = {});
    int GetCount() const override;
    int GetValue(int index) const override;
    int GetEvent(int index) const override;
    QDateTime GetDateTime(int index) const override;
    QString GetDate(int index) const override;

    // The meter record for the patient, from the information the meter gave with the download.
    TDevice Meter(int userID) const;
    IMeasurementListPtr List() const { return FList; }

private:
    const TNameValueList& Record(int index) const;
    IMeasurementListPtr FList;
    TNameValueList FMeterInfo;
};

// A patient's stored readings in the order they were stored, read once into compact fields that
// every view of the open patient shares; a patient that does not exist has none.
class TGlucoseDbAdater : public IGlucoseAdater {
public:
    explicit TGlucoseDbAdater(int userID);
    // A list read elsewhere (a worker thread).
    explicit TGlucoseDbAdater(TUserReadings readings, int userID = 0);
    // The list of the same patient with the readings stored since it was read: a download added
    // to the open patient reads only its own readings.
    TGlucoseDbAdater(const TGlucoseDbAdater& before, int userID);
    int UserID() const { return FUserID; }
    int GetCount() const override { return int(FList.Readings.size()); }
    int GetValue(int index) const override { return Row(index).Value; }
    int GetEvent(int index) const override { return Row(index).Event; }
    QDateTime GetDateTime(int index) const override { return Row(index).At.DateTime(); }
    QString GetDate(int index) const override;
    TReadingTime GetReadingTime(int index) const override { return Row(index).At; }
    const std::vector<TCompactReading>& Readings() const { return FList.Readings; }
    const TCompactReading* CompactReadings() const override { return FList.Readings.data(); }
    int SharedPrefix(const IGlucoseAdater& earlier) const override;

private:
    const TCompactReading& Row(int index) const;
    TUserReadings FList;
    int FUserID = 0;
    // Lists read from one another by appending keep one lineage: a list of a lineage holds every
    // reading of its earlier lists, in their order.
    quint64 FLineage = 0;
};

// A measurement list as the store takes a download.
class TMeasurementRecords : public IPacketRecords {
public:
    explicit TMeasurementRecords(IMeasurementListPtr list) : FList(std::move(list)) {}
    int Count() const override { return FList ? FList->Count() : 0; }
    TPacketRecord Record(int index) const override;
    QString LastValues() const override { return FList ? FList->LastValues() : QString(); }
    std::vector<int> DecodeOrder() const override {
        return FList ? FList->DecodeOrder() : std::vector<int>();
    }

private:
    IMeasurementListPtr FList;
};
