#pragma once

#include "device/mTypes.h"
#include "view/session/vm.Glucose.h"

#include <QImage>
#include <QSize>
#include <functional>
#include <vector>

// The chart's view-model: the readings as a time line, the page of days shown, the reading the
// annotation explains and the target range in chart units.
class TvmGlucoseChart : public TvmGlucose {
public:
    // How a point is coloured.
    enum TPointKind { pkInRange, pkBelow, pkAbove, pkControl };

    TvmGlucoseChart();

    // The logbook chose this reading index.
    std::function<void(int AIdx)> OnFindIdx;
    // Renders the chart into an image of ExportRect's size; the caller owns it.
    std::function<QImage()> OnChartBmp;
    TProc OnExport;
    QSize ExportRect;
    // Pixels per unit of ExportRect in the next image; 0 is the screen's own density.
    qreal ExportScale = 0;

    // The target bounds in the display unit (mmol/L: divided by 18, not truncated); 0 for an
    // unknown unit.
    float Hypo() const { return ToChart(HypoValue()); }
    float Hyper() const { return ToChart(HyperValue()); }
    float GetValueToChartX(int Index) const { return ToChart(GetValue(Index)); }
    float ToChart(int AmgdL) const;
    // The colour class of a reading: a control-solution test (event word exactly 0x02) has its own;
    // otherwise by the display-unit value against the bounds, the bounds being in range.
    TPointKind PointKindOf(int Index) const;

    // The navigator's page length in days, kept in the options; a stored value below 1 reads as 7.
    int PagePariod() const;
    // Stores and saves the options row.
    void SetPagePariod(int days);
    int DateNavigatorCapacity() const { return Count(); }

    // The reading the annotation explains, -1 for none.
    int AnnotationIdx() const { return FAnnotationIdx; }
    void SetAnnotationIdx(int AIdx);
    // The span of the page shown; a change is announced with "enGlucoseChartPeriodChange".
    const TPeriod& Period() const { return FPeriod; }
    void SetPeriod(const TPeriod& APeriod);
    QString PeriodMinStr() const;
    QString PeriodMaxStr() const;
    bool XAxisAutoRange() const { return XAxisAutorange(); }
    void SetXAxisAutoRange(bool value) { SetXAxisAutorange(value); }

    // Tells the logbook which reading the annotation explains, when it is one of the source.
    void FindInLogbook();
    // Edits the target range: the patient's for their readings, else the default one.
    void OpenTargetGlucoseDlg();

    // The source's reading indices in ascending date-time order (readings of the same moment in
    // source order), and each reading's day-time value. A download is already in this order; a
    // patient's stored readings need not be (several meters, a clock set back).
    const std::vector<int>& TimeOrder() const;
    double DayTimeOf(int Index) const;

private:
    void EnsureTimeOrder() const;

    int FAnnotationIdx = -1;
    TPeriod FPeriod;
    mutable std::shared_ptr<IGlucoseAdater> FOrderSource;
    mutable std::vector<int> FTimeOrder;
    mutable std::vector<double> FDayTimes;
};
