/*
 * Supplies the glucose chart with values in the display unit, point classes, the page length and
 * the time order of the readings. SetPeriod publishes the visible period, FindInLogbook publishes
 * a chosen point, and logbook selections arrive through OnFindIdx. EnsureTimeOrder builds each
 * reading's day-time and an index order sorted by it, both cached until the source or the count
 * changes.
 */
#include "view/session/vm.Glucose.Chart.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "data/svc.DB.h"
#include "glucose/m.Measurements.Glucose.Common.h"
#include "i18n/svc.i18n.h"

#include <algorithm>
#include <numeric>

namespace {
constexpr int DefaultPagePeriod = 7;
constexpr int ControlSolutionEvent = 0x02;
} // namespace

TvmGlucoseChart::TvmGlucoseChart() {
    Subscribe(ev::enGlucoseLogbookIdxChange, [this] {
        if (OnFindIdx)
            OnFindIdx(MsgRouter().Value<int>());
    });
    Subscribe(ev::enPreferencesChanged, [this] {
        if (!GlucosesAssigned())
            return;
        Recalculate();
        Raise(OnValueAssigned);
    });
}

float TvmGlucoseChart::ToChart(int AmgdL) const {
    switch (GlucoseUnit()) {
    case guMgdL:
        return float(AmgdL);
    case guMmolL:
        // Input is in mg/dL; for mmol/L it is divided by 18, so 180 becomes 10.0.
        return float(AmgdL) / 18.0f;
    default:
        // An unknown unit plots every point at 0.
        return 0.0f;
    }
}

TvmGlucoseChart::TPointKind TvmGlucoseChart::PointKindOf(int Index) const {
    // Control-solution readings are classed first, whatever their value.
    if (GetEvent(Index) == ControlSolutionEvent)
        return pkControl;
    const float value = GetValueToChartX(Index);
    if (value < Hypo())
        return pkBelow;
    if (value > Hyper())
        return pkAbove;
    return pkInRange;
}

int TvmGlucoseChart::PagePariod() const {
    const int days = GlucoseCntPerPeriod();
    // A stored period of 0 or less falls back to 7 days.
    return days > 0 ? days : DefaultPagePeriod;
}

void TvmGlucoseChart::SetPagePariod(int days) {
    SetGlucoseCntPerPeriod(days);
    try {
        // The new value is already in the options before the save, and a failed save is logged,
        // not raised.
        TDB::Instance().OptionUpdate();
    } catch (const EDmsError& e) {
        // the page length stays on screen; the next start uses the stored one
        Log().Error(QStringLiteral("The page period was not saved: %s"), FmtArgs(e.Message()));
    }
}

void TvmGlucoseChart::SetAnnotationIdx(int AIdx) {
    if (AIdx == FAnnotationIdx)
        return;
    FAnnotationIdx = AIdx;
}

void TvmGlucoseChart::SetPeriod(const TPeriod& APeriod) {
    if (APeriod == FPeriod)
        return;
    FPeriod = APeriod;
    MsgRouter().Notify(ev::enGlucoseChartPeriodChange, FPeriod);
}

QString TvmGlucoseChart::PeriodMinStr() const {
    if (Ti18n* i18n = Ti18n::Instance())
        return i18n->DateStr(FPeriod.Min);
    return DateStr(FPeriod.Min.date());
}

QString TvmGlucoseChart::PeriodMaxStr() const {
    if (Ti18n* i18n = Ti18n::Instance())
        return i18n->DateStr(FPeriod.Max);
    return DateStr(FPeriod.Max.date());
}

void TvmGlucoseChart::FindInLogbook() {
    // Ignored without readings, or when the annotation index lies outside 0..Count()-1.
    if (!GlucosesAssigned() || FAnnotationIdx < 0 || FAnnotationIdx > Count() - 1)
        return;
    MsgRouter().Notify(ev::enGlucoseChartIdxChange, FAnnotationIdx);
}

void TvmGlucoseChart::OpenTargetGlucoseDlg() {
    if (GlucosesFromUser() && User()) {
        TUser* user = MutableUser();
        // the dialog's save publishes "enUserUpdated", on which this view-model reloads (and so
        // frees) the patient it handed over: its key is taken first
        const int id = user->ID;
        if (MsgRouter().Excute(ev::enUserEditHypoHyperDlgOpen, user))
            MsgRouter().Notify(ev::enUserUpdated, id);
        return;
    }
    // For a source not tied to a patient the global target dialog runs instead, and the change is
    // announced only when that dialog returns true.
    if (MsgRouter().Excute(ev::enPreferencesTargetGlucoseDlg))
        MsgRouter().Notify(ev::enPreferencesTargetGlucoseChanged);
}

void TvmGlucoseChart::EnsureTimeOrder() const {
    if (FOrderSource == Glucose() && FDayTimes.size() == size_t(Count()))
        return;
    FOrderSource = Glucose();
    const int count = Count();
    FDayTimes.resize(size_t(count));
    FTimeOrder.resize(size_t(count));
    std::iota(FTimeOrder.begin(), FTimeOrder.end(), 0);
    // Sorting is skipped when the stored order already ascends, which keeps that case linear.
    bool ascending = true;
    ForEachReading([&](int i, const TCompactReading& r) {
        FDayTimes[size_t(i)] = TvmGlucose::DayTimeOf(r.At);
        ascending = ascending && (i == 0 || FDayTimes[size_t(i - 1)] <= FDayTimes[size_t(i)]);
    });
    if (!ascending)
        std::stable_sort(FTimeOrder.begin(), FTimeOrder.end(),
                         [this](int a, int b) { return FDayTimes[size_t(a)] < FDayTimes[size_t(b)]; });
}

const std::vector<int>& TvmGlucoseChart::TimeOrder() const {
    EnsureTimeOrder();
    return FTimeOrder;
}

double TvmGlucoseChart::DayTimeOf(int Index) const {
    EnsureTimeOrder();
    // Indexed by storing index, not by position in time; at() throws for an index outside the
    // readings.
    return FDayTimes.at(size_t(Index));
}
