#pragma once

#include "core/base/mException.h"
#include "device/mSocket.ISocket.h"

#include <memory>
#include <vector>

// The readings of one download, each a name=value list ("Date", "Value", "Event", ...).
class IMeasurementList {
public:
    virtual ~IMeasurementList() = default;
    // Raises EDmsError outside 0..Count-1.
    virtual const TNameValueList& Datas(int index) const = 0;
    virtual int Count() const = 0;
    virtual const TProcProgress& OnProgress() const = 0;
    virtual void SetOnProgress(TProcProgress value) = 0;
    virtual const TProc& OnConverted() const = 0;
    virtual void SetOnConverted(TProc value) = 0;
    // Decodes every block, replacing what the list held. The offset is for NFC items read
    // through a SIC4310 chip (1), else 0.
    virtual void LoadFromBytes(const TBytesList& bytes, int offset) = 0;
    // The five newest readings as "YYYYMMDDHHNN" + value "%.3d" (at most 999) + event "%.2d",
    // oldest first, joined by ",".
    virtual QString LastValues() const = 0;
    // The readings in the order they were decoded, before the sort by date, as indices into this
    // list: the meter's own memory order, read as if a cable meter sends its newest reading first
    // (its blocks are decoded from last to first) and an NFC memory holds its oldest first.
    virtual std::vector<int> DecodeOrder() const = 0;
};

using IMeasurementListPtr = std::shared_ptr<IMeasurementList>;

// One last-values item of a reading: its minute "YYYYMMDDHHNN", the value as three digits (above 998
// as 999) and the event as two.
QString LastValuesItem(const QString& date, qint64 value, qint64 event);

class TMeasurementList : public IMeasurementList {
public:
    const TNameValueList& Datas(int index) const override { return GetDatas(index); }
    int Count() const override { return int(FDatas.size()); }
    const TProcProgress& OnProgress() const override { return FOnProgress; }
    void SetOnProgress(TProcProgress value) override { FOnProgress = std::move(value); }
    const TProc& OnConverted() const override { return FOnConverted; }
    void SetOnConverted(TProc value) override { FOnConverted = std::move(value); }
    void LoadFromBytes(const TBytesList& bytes, int offset) override;
    QString LastValues() const override;
    std::vector<int> DecodeOrder() const override;

protected:
    virtual const TNameValueList& GetDatas(int index) const;
    void Progress(bool total, qint64 value) const {
        if (FOnProgress)
            FOnProgress(total, value);
    }
    // Sorts by "Date" when any reading is older than the one before it, then reports the end.
    void Finish();
    // The USB decoders: blocks from last to first, one reading each.
    template <class F> void LoadBlocksNewestFirst(const TBytesList& bytes, F fill);

    TProc FOnConverted;
    bool FNeedSort = false;
    std::vector<TNameValueList> FDatas;
    std::vector<int> FDecodeOrder; // list index of each reading in decoding order
    TProcProgress FOnProgress;
};

// Glucose readings of a USB meter (TM13Measure blocks).
class TCP210xGlucoseList : public TMeasurementList {
public:
    void LoadFromBytes(const TBytesList& bytes, int offset) override;
};

// Glucose readings read from an NFC tag: 8-byte records after a slot count at offset + 13.
class TKestrelGlucoseList : public TMeasurementList {
public:
    TKestrelGlucoseList();
    void LoadFromBytes(const TBytesList& bytes, int offset) override;

private:
    TBytes FEmptyDate; // five zero bytes: a slot never written
};

// HbA1c analyser readings (TM23Measure blocks).
class TCP210xHbA1cList : public TMeasurementList {
public:
    void LoadFromBytes(const TBytesList& bytes, int offset) override;
};

// Lipid analyser readings (TCholesterolMeasure blocks).
class TCP210xCholesterolList : public TMeasurementList {
public:
    void LoadFromBytes(const TBytesList& bytes, int offset) override;
};

class EMeasurementListFactory : public EDmsError {
public:
    using EDmsError::EDmsError;
};
class EMatchedMeasurementListNotExists : public EMeasurementListFactory {
public:
    using EMeasurementListFactory::EMeasurementListFactory;
};

// The decoder for a model over the link it was downloaded through.
class TMeasurementListFactory {
public:
    static IMeasurementListPtr Build(TDeviceModel model, TDvcChipset connectedDrv);
};
