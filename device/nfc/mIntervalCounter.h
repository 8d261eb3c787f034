/*
 * Declares the splitting of a positive index range into fixed-size chunks, together with its
 * errors. Every error derives from EIntervalCounter, so a caller can catch the whole family at
 * once.
 */
#pragma once

#include "core/base/mException.h"

#include <memory>

// The common base of these errors; catching it handles any bad interval or range.
class EIntervalCounter : public EDmsError {
public:
    using EDmsError::EDmsError;
};
class EIntervalAssignedByZero : public EIntervalCounter {
public:
    EIntervalAssignedByZero() : EIntervalCounter(QStringLiteral("AInterval can not assigned by zero")) {}
};
class EIntervalAssignedByNegative : public EIntervalCounter {
public:
    EIntervalAssignedByNegative()
        : EIntervalCounter(QStringLiteral("AInterval cannot assigned by negative")) {}
};
class ERangeParamsAssignedByZero : public EIntervalCounter {
public:
    ERangeParamsAssignedByZero()
        : EIntervalCounter(QStringLiteral("ABegin or AEnd params can not assigned by zero")) {}
};
class ERangeParamsAssignedByNegative : public EIntervalCounter {
public:
    ERangeParamsAssignedByNegative()
        : EIntervalCounter(QStringLiteral("ABegin or AEnd params can not assigned by negative")) {}
};
class ERangeParamsOutOfRange : public EIntervalCounter {
public:
    ERangeParamsOutOfRange()
        : EIntervalCounter(
              QStringLiteral("AEnd parameter is always greater then or equal to ABegin parameter")) {}
};

// Splits a range of record indexes into chunks of Interval, so that a long memory read is
// issued as a series of commands.
class IIntervalCounter {
public:
    virtual ~IIntervalCounter() = default;
    virtual int Range() const = 0;
    virtual int Count() const = 0;
    virtual int GetStrIdx(int index) const = 0;
    virtual int GetEndIdx(int index) const = 0;
    virtual int GetIntervalRange(int index) const = 0;
    virtual int Interval() const = 0;
    virtual void SetInterval(int value) = 0;
    virtual void Init(int begin, int end) = 0;
};

using IIntervalCounterPtr = std::shared_ptr<IIntervalCounter>;

// Zero and negative bounds are rejected by Init, so ranges start at 1 or later.
class TIntervalCounter : public IIntervalCounter {
public:
    int Range() const override { return FMax - FMin + 1; }
    int Count() const override { return FGetIntervalCnt; }
    // The index is not checked against Count; an index past the last chunk gives a start beyond
    // the range end.
    int GetStrIdx(int index) const override { return FMin + index * FInterval; }
    int GetEndIdx(int index) const override;
    // The number of indexes in one chunk: for 1-10 by 4, the chunks hold 4, 4 and 2.
    int GetIntervalRange(int index) const override { return GetEndIdx(index) - GetStrIdx(index) + 1; }
    int Interval() const override { return FInterval; }
    void SetInterval(int value) override;
    void Init(int begin, int end) override;

private:
    // Stays 0 until Init succeeds.
    int FGetIntervalCnt = 0;
    // Stays 0 until SetInterval, and Init throws while it does; a later SetInterval without a
    // fresh Init leaves the count stale.
    int FInterval = 0;
    int FMin = 0;
    int FMax = 0;
};
