#pragma once

#include "core/base/mMsgRouter.h"
#include "core/session/vm.Common.h"

// The view-model of the host that shows the chart above the statistics: it tells its view when
// the chart layout became the single one.
class TvmGlucoseSingleView {
public:
    TvmGlucoseSingleView();
    ~TvmGlucoseSingleView();
    TvmGlucoseSingleView(const TvmGlucoseSingleView&) = delete;
    TvmGlucoseSingleView& operator=(const TvmGlucoseSingleView&) = delete;

    TProc OnChange;

private:
    TNotifyProc FHandler;
};
