#pragma once

#include "view/session/vm.Glucose.h"

#include <functional>

// The logbook's view-model: the readings of the current source as table rows, and the reading
// the chart points at.
class TvmGlucoseLogbook : public TvmGlucose {
public:
    TvmGlucoseLogbook();

    // The preferences changed while a source is shown (unit, language or date pattern).
    TProc OnGlucoseUnitChanged;
    // The chart chose this reading index.
    std::function<void(int AIdx)> OnFindIdx;

    // Tells the chart which reading (its index in the source) the logbook chose.
    void FindInChart(int AIdx);
};
