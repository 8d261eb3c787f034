/*
 * Calls OnChange on each chart layout change that leaves the tabbed layout chosen, removing its
 * handler at destruction while the program is loaded.
 */
#include "view/session/vm.Glucose.TabView.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "glucose/m.Preference.h"

TvmGlucoseTabView::TvmGlucoseTabView() {
    FHandler = MsgRouter().On(ev::enChartLayoutChanged, [this] {
        if (modelOf<TPreferenceChart>().Layout() == clTab && OnChange)
            OnChange();
    });
}

TvmGlucoseTabView::~TvmGlucoseTabView() {
    if (TProgram::Loaded())
        MsgRouter().RemoveHandler(ev::enChartLayoutChanged, FHandler);
}
