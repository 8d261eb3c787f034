/*
 * Implements the chunk arithmetic; Init takes the current interval, so SetInterval must come
 * first, and only the last chunk is clipped to the range end.
 */
#include "device/nfc/mIntervalCounter.h"

#include <algorithm>

int TIntervalCounter::GetEndIdx(int index) const {
    const int end = FMin + (index + 1) * FInterval - 1;
    return index < FGetIntervalCnt - 1 ? end : std::min(FMax, end);
}

void TIntervalCounter::SetInterval(int value) {
    if (value == 0)
        throw EIntervalAssignedByZero();
    if (value < 0)
        throw EIntervalAssignedByNegative();
    FInterval = value;
}

void TIntervalCounter::Init(int begin, int end) {
    if (begin == 0 || end == 0)
        throw ERangeParamsAssignedByZero();
    if (begin < 0 || end < 0)
        throw ERangeParamsAssignedByNegative();
    if (end < begin)
        throw ERangeParamsOutOfRange();
    if (FInterval <= 0)
        throw EIntervalAssignedByZero();
    FMin = begin;
    FMax = end;
    // Ceiling of range over interval: begin 1, end 10, interval 4 gives (10 - 1 + 4) / 4 = 3
    // chunks, 1-4, 5-8 and 9-10.
    FGetIntervalCnt = (end - begin + FInterval) / FInterval;
}
