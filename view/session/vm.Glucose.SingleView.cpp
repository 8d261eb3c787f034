/*
 * Calls OnChange on each chart layout change that leaves the single layout chosen. The handler is
 * removed at destruction, but only while the program is loaded.
 */
#include "view/session/vm.Glucose.SingleView.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "glucose/m.Preference.h"

TvmGlucoseSingleView::TvmGlucoseSingleView() {
    FHandler = MsgRouter().On(ev::enChartLayoutChanged, [this] {
        if (modelOf<TPreferenceChart>().Layout() == clSingle && OnChange)
            OnChange();
    });
}

TvmGlucoseSingleView::~TvmGlucoseSingleView() {
    if (TProgram::Loaded())
        MsgRouter().RemoveHandler(ev::enChartLayoutChanged, FHandler);
}
