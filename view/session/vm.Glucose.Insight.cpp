/*
 * Computes the insight figures for the current source, over every reading or only the days of the
 * chart's page, and turns them into the texts the views show. Router messages drive it: a chart
 * period change is stored and recomputes in chart mode, report begin and end messages switch to
 * chart mode and back, and a preferences change recomputes. Recalculate keeps a key of what the
 * figures were made of, so a list grown by a download adds only its new readings. Refresh
 * recomputes and raises OnValueAssigned.
 */
#include "view/session/vm.Glucose.Insight.h"

#include "core/base/mEvents.h"
#include "core/base/mFormat.h"
#include "core/base/mProgram.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"

#include <cmath>

TvmGlucoseInsight::TvmGlucoseInsight() {
    Subscribe(ev::enGlucoseChartPeriodChange, [this] {
        // The period is stored in any mode, so a later switch to chart mode uses the page last
        // announced.
        FPeriod = MsgRouter().Value<TPeriod>();
        if (FPeriodType == awChart)
            Refresh();
    });
    // a report covers the chart's period: so do the figures of its second page
    Subscribe(ev::enGlucoseReportDlgBegin, [this] {
        // Reports can nest, and only the first begin saves the mode: begin, begin, end, end
        // switches to chart once and restores the saved mode on the second end.
        if (FReportDepth++ == 0) {
            FTypeBeforeReport = FPeriodType;
            SetPeriodType(awChart);
        }
    });
    Subscribe(ev::enGlucoseReportDlgEnd, [this] {
        // An end with no matching begin is ignored, so the depth never goes below zero.
        if (FReportDepth == 0)
            return;
        if (--FReportDepth == 0)
            SetPeriodType(FTypeBeforeReport);
    });
    Subscribe(ev::enPreferencesChanged, [this] {
        if (GlucosesAssigned())
            Refresh();
    });
}

void TvmGlucoseInsight::Refresh() {
    Recalculate();
    Raise(OnValueAssigned);
}

void TvmGlucoseInsight::SetPeriodType(TPeriodType AType) {
    // An unchanged type returns at once, so a report begun while already in chart mode costs no
    // recompute.
    if (AType == FPeriodType)
        return;
    FPeriodType = AType;
    Refresh();
}

void TvmGlucoseInsight::Recalculate() {
    // Any unit other than mmol/L counts as mg/dL for the figures.
    const TGlucoseUnit unit = GlucoseUnit() == guMmolL ? guMmolL : guMgdL;
    FFirstDay = FLastDay = QDate();
    const bool chart = FPeriodType == awChart;
    if (chart && FPeriod.Min.isValid() && FPeriod.Max.isValid()) {
        FFirstDay = FPeriod.Min.date();
        FLastDay = FPeriod.Max.date();
    }
    // With no source, or in chart mode without a valid period, the figures are cleared and
    // calculated empty. The key is dropped so the next run starts again from reading 0.
    if (!GlucosesAssigned() || (chart && !FFirstDay.isValid())) {
        FInsight.Clear(unit, FFirstDay, FLastDay);
        FInsight.Calc();
        FFiguresOf.reset();
        return;
    }
    // the figures are sums and counts (the profile's a histogram): a list grown by a download since
    // they were made adds its new readings to them
    TFiguresKey key{Glucose(), Count(), unit, FPeriodType, FFirstDay, FLastDay};
    // Example: figures were made over 100 readings, then a download grows the list to 130 with the
    // same first 100 and the same unit, mode and days. Here first is 100, and only readings 100 to
    // 129 are added. Any mismatch starts over from 0 with cleared figures.
    int first = 0;
    if (FFiguresOf && FFiguresOf->Unit == unit && FFiguresOf->Type == FPeriodType &&
        FFiguresOf->First == FFirstDay && FFiguresOf->Last == FLastDay &&
        Glucose()->SharedPrefix(*FFiguresOf->Source) == FFiguresOf->Count)
        first = FFiguresOf->Count;
    if (first == 0)
        FInsight.Clear(unit, FFirstDay, FLastDay);
    // the readings' date fields, as the statistics read them: no time-zone look-up
    const qint64 from = chart ? FFirstDay.toJulianDay() : 0;
    const qint64 to = chart ? FLastDay.toJulianDay() : 0;
    ForEachReading(first, [&](int, const TCompactReading& r) {
        if (chart && (r.At.Day < from || r.At.Day > to))
            return;
        FInsight.Add(r.Value, r.Event, r.At.Day - TDayTime::DayZero, r.At.MinuteOfDay());
    });
    FInsight.Calc();
    FFiguresOf = std::move(key);
    // In total mode the days shown are the span of days the figures saw; without any readings they
    // stay invalid and PeriodStr gives an empty text.
    if (const auto span = FInsight.DaySpan(); !chart && span) {
        FFirstDay = TDayTime::ToDateTime(double(span->first)).date();
        FLastDay = TDayTime::ToDateTime(double(span->second)).date();
    }
}

QString TvmGlucoseInsight::PeriodStr() const {
    if (!FFirstDay.isValid() || !FLastDay.isValid())
        return {};
    return Format(QStringLiteral("%s ~ %s"), DateStr(FFirstDay), DateStr(FLastDay));
}

QString TvmGlucoseInsight::NumberStr(double AValue, int ADecimals) const {
    // The value is rounded to ADecimals, then the point is swapped for the language's separator:
    // 12.345 with 1 decimal gives "12.3", shown as "12,3" where the separator is a comma.
    QString text = QString::number(AValue, 'f', ADecimals);
    text.replace(QLatin1Char('.'), FmtSettings().DecimalSeparator);
    return text;
}

QString TvmGlucoseInsight::PercentStr(double APercent) const {
    return NumberStr(APercent, 1) + QLatin1Char('%');
}

QString TvmGlucoseInsight::RangeBoundsStr(TReadingRange ARange) const {
    return ReadingRangeBoundsStr(ARange, Unit(), FmtSettings().DecimalSeparator);
}

QString TvmGlucoseInsight::GoalLimitStr(TRangeGoal AGoal) {
    const TRangeGoalInfo g = RangeGoalInfo(AGoal);
    // A goal with AtLeast and limit 70 gives ">70%"; otherwise "<" comes before the limit.
    return (g.AtLeast ? QLatin1Char('>') : QLatin1Char('<')) + QString::number(g.Limit) + QLatin1Char('%');
}

QString TvmGlucoseInsight::MeanStr() const {
    const std::optional<double> mean = FInsight.Mean();
    return mean ? GlucoseFloatStr(*mean) : QStringLiteral("-");
}

QString TvmGlucoseInsight::SDStr() const {
    const std::optional<double> sd = FInsight.SD();
    return sd ? GlucoseFloatStr(*sd) : QStringLiteral("-");
}

QString TvmGlucoseInsight::CVStr() const {
    const std::optional<double> cv = FInsight.CV();
    return cv ? PercentStr(*cv) : QStringLiteral("-");
}

QString TvmGlucoseInsight::ReadingsPerDayStr() const {
    // With no days in the period the rate is shown as "-".
    return FInsight.PeriodDays() > 0 ? NumberStr(FInsight.ReadingsPerDay(), 1) : QStringLiteral("-");
}

double TvmGlucoseInsight::Shown(double AmgdL) const {
    // Any unit other than mmol/L is taken as mg/dL: 180 gives 10.0 in mmol/L and 180 otherwise.
    return Unit() == guMmolL ? AmgdL / 18.0 : AmgdL;
}

QString TvmGlucoseInsight::RangeName(TReadingRange ARange) {
    switch (ARange) {
    case rrVeryLow:
        return tr("Very low");
    case rrLow:
        return tr("Low");
    case rrTarget:
        return tr("In range");
    case rrHigh:
        return tr("High");
    case rrVeryHigh:
        return tr("Very high");
    }
    // A value outside the listed ranges gives an empty name; GoalName does the same for goals.
    return {};
}

QString TvmGlucoseInsight::GoalName(TRangeGoal AGoal) {
    switch (AGoal) {
    case rgTarget:
        return tr("In range");
    case rgBelowTarget:
        return tr("Below range");
    case rgVeryLow:
        return tr("Very low");
    case rgAboveTarget:
        return tr("Above range");
    case rgVeryHigh:
        return tr("Very high");
    }
    return {};
}
