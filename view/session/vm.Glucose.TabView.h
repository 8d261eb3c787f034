#pragma once

#include "core/base/mMsgRouter.h"
#include "core/session/vm.Common.h"

// The view-model of the host that shows the chart and the statistics on two tabs: it tells its
// view when the chart layout became the tabbed one.
class TvmGlucoseTabView {
public:
    TvmGlucoseTabView();
    ~TvmGlucoseTabView();
    TvmGlucoseTabView(const TvmGlucoseTabView&) = delete;
    TvmGlucoseTabView& operator=(const TvmGlucoseTabView&) = delete;

    TProc OnChange;

private:
    TNotifyProc FHandler;
};
