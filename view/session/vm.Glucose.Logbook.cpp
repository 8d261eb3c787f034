/*
 * Relays the chosen reading between the logbook and the chart over the router. The chart's index
 * reaches OnFindIdx, the logbook's choice is announced, and a preferences change while a source is
 * shown raises OnGlucoseUnitChanged.
 */
#include "view/session/vm.Glucose.Logbook.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"

TvmGlucoseLogbook::TvmGlucoseLogbook() {
    Subscribe(ev::enGlucoseChartIdxChange, [this] {
        if (OnFindIdx)
            OnFindIdx(MsgRouter().Value<int>());
    });
    Subscribe(ev::enPreferencesChanged, [this] {
        if (GlucosesAssigned())
            Raise(OnGlucoseUnitChanged);
    });
}

void TvmGlucoseLogbook::FindInChart(int AIdx) {
    MsgRouter().Notify(ev::enGlucoseLogbookIdxChange, AIdx);
}
