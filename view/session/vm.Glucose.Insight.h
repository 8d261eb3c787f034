#pragma once

#include "device/mTypes.h"
#include "glucose/m.Measurements.Glucose.Analyser.h"
#include "glucose/m.Measurements.Glucose.Insight.h"
#include "view/session/vm.Glucose.h"

#include <memory>
#include <optional>

// The insight view-model: readings in the five consensus ranges, mean, SD and coefficient of
// variation, readings per day and the daily profile of the current source, over all readings or
// only those of the period the chart shows, with the texts the insight tab and the report's second
// page show. While a report is made it computes the chart's period, as the report does.
class TvmGlucoseInsight : public TvmGlucose {
    Q_DECLARE_TR_FUNCTIONS(TvmGlucoseInsight)
public:
    TvmGlucoseInsight();

    const TPeriod& Period() const { return FPeriod; }
    TPeriodType PeriodType() const { return FPeriodType; }
    // A change recomputes and redraws.
    void SetPeriodType(TPeriodType AType);
    // Recomputes from the source and tells the views.
    void Refresh();
    // The period the figures are over, as "first ~ last" (empty without readings or period).
    QString PeriodStr() const;
    const TGlucoseInsight& Insight() const { return FInsight; }
    TGlucoseUnit Unit() const { return FInsight.Unit(); }

    // A share in per cent with one decimal and the language's separator, then "%".
    QString PercentStr(double APercent) const;
    // The range's bounds in the display unit, as "70-180".
    QString RangeBoundsStr(TReadingRange ARange) const;
    // The goal as "<4%" or ">70%".
    static QString GoalLimitStr(TRangeGoal AGoal);
    // Mean and SD in the display unit with one decimal, the CV in per cent; "-" when undefined.
    QString MeanStr() const;
    QString SDStr() const;
    QString CVStr() const;
    QString ReadingsPerDayStr() const;
    // mg/dL in the display unit, for drawing.
    double Shown(double AmgdL) const;

    // Range names, "Very low" .. "Very high", and the consensus words.
    static QString RangeName(TReadingRange ARange);
    static QString GoalName(TRangeGoal AGoal);

protected:
    void Recalculate() override;

private:
    QString NumberStr(double AValue, int ADecimals) const;

    TPeriod FPeriod;
    TGlucoseInsight FInsight;
    TPeriodType FPeriodType = awTotal;
    TPeriodType FTypeBeforeReport = awTotal;
    int FReportDepth = 0;
    QDate FFirstDay; // the period computed; invalid for all readings without any
    QDate FLastDay;
    // What the figures were made of: a list grown from it by a download adds only its new readings.
    struct TFiguresKey {
        std::shared_ptr<IGlucoseAdater> Source;
        int Count = 0;
        TGlucoseUnit Unit = guMgdL;
        TPeriodType Type = awTotal;
        QDate First, Last;
    };
    std::optional<TFiguresKey> FFiguresOf;
};
