/*
 * Builds the statistics table for a run of glucose readings. Clear sets the hypo and hyper bounds
 * and resets every figure. Each Add files one reading into the overall extremes, its weekday's
 * TDayInfos, the sample list of its meal marker and one of the three range classes split by
 * marker. Calc turns the kept sample lists into standard deviations. Averages are not stored but
 * derived on demand from the classes' sums and counts, so they hold after any Add, while the
 * standard deviations hold only after Calc.
 */
#include "glucose/m.Measurements.Glucose.Analyser.h"

#include "glucose/m.Measurements.Glucose.Common.h"

#include <algorithm>
#include <cmath>

namespace {

enum TMarker { mkPreMeal, mkPostMeal, mkOther };

// First match wins: a reading with both markers is a pre-meal reading.
TMarker MarkerOf(TGlucoseEvents AEvents) {
    if (AEvents.Contains(gePreMeal))
        return mkPreMeal;
    if (AEvents.Contains(gePostMeal))
        return mkPostMeal;
    return mkOther;
}

// Adds to the sum and the count of the marker's column, so each per-marker average can later be
// taken as sum over count.
void AddToItem(TLogAnalysis::TItem& AItem, TMarker AMarker, int AValue) {
    switch (AMarker) {
    case mkPreMeal:
        AItem.PreMeal += AValue;
        ++AItem.PreMealCnt;
        break;
    case mkPostMeal:
        AItem.PostMeal += AValue;
        ++AItem.PostMealCnt;
        break;
    case mkOther:
        AItem.Other += AValue;
        ++AItem.OtherCnt;
        break;
    }
}

void UpdateMinMax(int AValue, int& AMin, int& AMax) {
    AMin = std::min(AMin, AValue);
    AMax = std::max(AMax, AValue);
}

// Truncates toward zero; a zero or negative sum, or a zero count, gives 0, so an empty class reads
// 0 without dividing by zero.
int Average(qint64 ASum, int ACnt) {
    return ASum > 0 && ACnt > 0 ? int(ASum / ACnt) : 0;
}

} // namespace

float SampleStdDev(const std::vector<float>& AValues) {
    const size_t n = AValues.size();
    if (n <= 1)
        return 0.0f;
    double sum = 0;
    for (float v : AValues)
        sum += v;
    // Sums the mean and then the squared deviations in double over two passes; dividing by n - 1
    // gives the sample form, e.g. 2 and 4 give sqrt(2 / 1) ≈ 1.41.
    const double mean = sum / double(n);
    double squares = 0;
    for (float v : AValues)
        squares += (v - mean) * (v - mean);
    return float(std::sqrt(squares / double(n - 1)));
}

void TDayInfos::Init() {
    FValues.clear(); // keeps the capacity for the next run
    FMin = AnalysisNoMin;
    StdDev = 0;
    Avg = 0;
    Sum = 0;
    Max = 0;
    Other = 0;
    Hypo = 0;
    Hyper = 0;
}

void TDayInfos::Add(int AValue) {
    FValues.push_back(float(AValue));
    Sum += AValue;
    UpdateMinMax(AValue, FMin, Max);
}

void TDayInfos::Calc() {
    StdDev = SampleStdDev(FValues);
    // Cnt() is the number of values Add stored, so Avg is Sum over those readings, truncated; an
    // empty day or a zero sum gives 0.
    Avg = Sum != 0 && Cnt() > 0 ? int(Sum / Cnt()) : 0;
}

void TLogAnalysis::Clear(int AHypo, int AHyper) {
    FTotalSdtDev.clear();
    FPreStdDev.clear();
    FPostStdDev.clear();
    FOtherStdDev.clear();
    for (TDayInfos& day : FDays)
        day.Init();
    // Start is set to the latest and end to the earliest moment, so the comparisons in Add replace
    // both with the first reading's time.
    FStartOfDay = TReadingTime::Of(QDate(9999, 12, 31), QTime(23, 59, 59, 999));
    FEndOfDay = TReadingTime::Of(QDate(100, 1, 1), QTime(0, 0));
    FMin = FPreMealMin = FPostMealMin = FOtherMin = AnalysisNoMin;
    Max = PreMealMax = PostMealMax = OtherMax = 0;
    Hypo.Clear();
    Hyper.Clear();
    Others.Clear();
    CSCnt = 0;
    TotalStdDev = PreMealStdDev = PostMealStdDev = OtherStdDev = 0;
    FHypo = AHypo;
    FHyper = AHyper;
}

void TLogAnalysis::Add(int AValue, int AEvent, const QDateTime& ADate) {
    // A control-solution test may lack a date, because the other overload only counts it and never
    // reads its time.
    if (!EventsOf(AEvent).Contains(geCS) && !ADate.isValid())
        throw ELogAnalysisError(QStringLiteral("Reading without a valid date-time"));
    Add(AValue, AEvent, TReadingTime::Of(ADate));
}

void TLogAnalysis::Add(int AValue, int AEvent, const TReadingTime& AAt) {
    const TGlucoseEvents events = EventsOf(AEvent);
    if (events.Contains(geCS)) {
        ++CSCnt;
        return;
    }
    UpdateMinMax(AValue, FMin, Max);
    TDayInfos& day = FDays[size_t(AAt.DayOfWeek() - 1)];
    day.Add(AValue);
    FTotalSdtDev.push_back(float(AValue));
    if (AAt < FStartOfDay)
        FStartOfDay = AAt;
    if (FEndOfDay < AAt)
        FEndOfDay = AAt;

    const TMarker marker = MarkerOf(events);
    switch (marker) {
    case mkPreMeal:
        UpdateMinMax(AValue, FPreMealMin, PreMealMax);
        FPreStdDev.push_back(float(AValue));
        break;
    case mkPostMeal:
        UpdateMinMax(AValue, FPostMealMin, PostMealMax);
        FPostStdDev.push_back(float(AValue));
        break;
    case mkOther:
        UpdateMinMax(AValue, FOtherMin, OtherMax);
        FOtherStdDev.push_back(float(AValue));
        break;
    }

    // Both bounds are in range: with Clear(70, 180), 70 and 180 go to Others, 69 to Hypo and 181
    // to Hyper. Each reading lands in exactly one class, so the three items' counts add up to
    // TotalCnt.
    if (FHypo <= AValue && AValue <= FHyper) {
        AddToItem(Others, marker, AValue);
        ++day.Other;
    } else if (AValue < FHypo) {
        AddToItem(Hypo, marker, AValue);
        ++day.Hypo;
    } else {
        AddToItem(Hyper, marker, AValue);
        ++day.Hyper;
    }
}

void TLogAnalysis::Calc() {
    TotalStdDev = SampleStdDev(FTotalSdtDev);
    PreMealStdDev = SampleStdDev(FPreStdDev);
    PostMealStdDev = SampleStdDev(FPostStdDev);
    OtherStdDev = SampleStdDev(FOtherStdDev);
    for (TDayInfos& day : FDays)
        day.Calc();
}

const TDayInfos& TLogAnalysis::DayInfos(int ADay) const {
    if (ADay < 0 || ADay >= int(FDays.size()))
        throw ELogAnalysisError(QStringLiteral("Can not find of day of instans"));
    return FDays[ADay];
}

int TLogAnalysis::PreMealTotalAvg() const {
    return Average(Hypo.PreMeal + Hyper.PreMeal + Others.PreMeal, PreMealTotalCnt());
}

int TLogAnalysis::PostMealTotalAvg() const {
    return Average(Hypo.PostMeal + Hyper.PostMeal + Others.PostMeal, PostMealTotalCnt());
}

int TLogAnalysis::OhterTotalAvg() const {
    return Average(Hypo.Other + Hyper.Other + Others.Other, OtherTotalCnt());
}

int TLogAnalysis::TotalAvg() const {
    return Average(Hypo.Total() + Hyper.Total() + Others.Total(), TotalCnt());
}
