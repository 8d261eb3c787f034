#pragma once

#include "glucose/m.Measurements.Glucose.Common.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <utility>
#include <vector>

// The five glucose ranges of the international consensus on glucose targets, lowest first.
enum TReadingRange { rrVeryLow, rrLow, rrTarget, rrHigh, rrVeryHigh };
constexpr int ReadingRangeCnt = 5;

// The lowest mg/dL value of each range above the lowest, as the unit shows values: 54, 70, 181, 251
// in mg/dL; in mmol/L the values whose shown tenths (truncated, as everywhere in the program) reach
// 3.0, 3.9, 10.1 and 14.0, which are 54, 71, 182 and 252. A reading is counted where its shown value
// lies, so a reading shown as 3.8 is never counted in "3.9-10.0".
using TReadingRangeFloors = std::array<int, ReadingRangeCnt - 1>;
TReadingRangeFloors ReadingRangeFloors(TGlucoseUnit AUnit);

inline TReadingRange ReadingRangeOf(int AmgdL, const TReadingRangeFloors& AFloors) {
    int r = 0;
    while (r < int(AFloors.size()) && AmgdL >= AFloors[size_t(r)])
        ++r;
    return TReadingRange(r);
}

// The range's bounds in the unit: "<54", "54-69", "70-180", "181-250", ">250"; in mmol/L "<3.0",
// "3.0-3.8", "3.9-10.0", "10.1-13.9", ">13.9" with the decimal separator given.
QString ReadingRangeBoundsStr(TReadingRange ARange, TGlucoseUnit AUnit,
                              QChar ADecimalSeparator = QLatin1Char('.'));

// The consensus goals for the share of readings in the ranges, in per cent.
enum TRangeGoal { rgTarget, rgBelowTarget, rgVeryLow, rgAboveTarget, rgVeryHigh };
constexpr int RangeGoalCnt = 5;

struct TRangeGoalInfo {
    TReadingRange First; // the ranges the goal adds up
    TReadingRange Last;
    double Limit; // per cent
    bool AtLeast; // more than Limit is met; otherwise less than Limit is met
};
TRangeGoalInfo RangeGoalInfo(TRangeGoal AGoal);

// Coefficient of variation (per cent) up to which glucose counts as stable.
constexpr double StableCvLimit = 36.0;
inline bool CvStable(double ACvPercent) {
    return ACvPercent <= StableCvLimit;
}

// An hour of the day holds enough readings for percentile bands from this many on.
constexpr int ProfileMinReadings = 5;

// The p-quantile (0..1) of ascending values by linear interpolation between order statistics:
// h = (n - 1) p, x[floor h] + (h - floor h) (x[floor h + 1] - x[floor h]). Empty input gives 0.
double Percentile(const std::vector<int>& ASorted, double AP);

// Quantiles the daily profile draws per hour.
constexpr std::array<double, 5> ProfileQuantiles = {0.05, 0.25, 0.50, 0.75, 0.95};

// One hour of the daily profile (readings folded onto one day, [h:00, h+1:00)).
struct THourProfile {
    int Count = 0;
    // 5th, 25th, 50th, 75th and 95th percentile in mg/dL; set while the hour is banded.
    std::array<double, 5> Quantiles{};
    // An hour with fewer than ProfileMinReadings readings shows them alone: minute of the day, mg/dL.
    std::vector<std::pair<int, int>> Points;

    bool Banded() const { return Count >= ProfileMinReadings; }
};

// Figures of glucose control over a period beyond the statistics table: readings in the five
// ranges, mean, SD and coefficient of variation, readings per day, and the daily profile. Cleared,
// fed one reading at a time (control-solution tests are only counted), then calculated. One pass
// without sorting: values are kept as counts per hour and whole mg/dL, so a million readings cost
// about as much as classifying them.
class TGlucoseInsight {
public:
    TGlucoseInsight() { Clear(guMgdL, QDate(), QDate()); }

    // The period's first and last calendar day; without them the period spans the first and the
    // last reading's day.
    void Clear(TGlucoseUnit AUnit, const QDate& AFirstDay, const QDate& ALastDay);
    // ADay is a day number (consecutive days differ by one), AMinuteOfDay 0..1439.
    void Add(int AmgdL, int AEvent, qint64 ADay, int AMinuteOfDay);
    void Add(int AmgdL, int AEvent, const QDateTime& ADate);
    void Calc();

    TGlucoseUnit Unit() const { return FUnit; }
    // Readings counted, control-solution tests left out.
    int Count() const { return FCount; }
    int CSCnt() const { return FCSCnt; }
    int RangeCount(TReadingRange ARange) const { return FRangeCnt[size_t(ARange)]; }
    // Share of the counted readings in per cent; 0 without readings.
    double RangePercent(TReadingRange ARange) const;
    // The goal's share and whether it is met; no verdict without readings.
    double GoalPercent(TRangeGoal AGoal) const;
    std::optional<bool> GoalMet(TRangeGoal AGoal) const;

    // mg/dL; none without readings.
    std::optional<double> Mean() const;
    // Sample standard deviation (n - 1) in mg/dL and SD / mean in per cent; none below two readings.
    std::optional<double> SD() const;
    std::optional<double> CV() const;

    // Calendar days of the period, days holding a counted reading, and readings per period day.
    int PeriodDays() const { return FPeriodDays; }
    int DaysWithReadings() const { return FDaysWithReadings; }
    double ReadingsPerDay() const { return FPeriodDays > 0 ? double(FCount) / FPeriodDays : 0.0; }
    // Day numbers of the first and the last day holding a counted reading; none without readings.
    std::optional<std::pair<qint64, qint64>> DaySpan() const;

    const THourProfile& Hour(int AHour) const { return FHours[size_t(AHour)]; }

private:
    static constexpr int HistogramSize = 1024; // whole mg/dL 0..1023; others kept aside

    double QuantileOfHour(int AHour, double AP) const;
    int OrderStatistic(int AHour, int AIndex) const;

    TGlucoseUnit FUnit = guMgdL;
    TReadingRangeFloors FFloors{};
    QDate FFirstDay;
    QDate FLastDay;
    int FCount = 0;
    int FCSCnt = 0;
    std::array<int, ReadingRangeCnt> FRangeCnt{};
    qint64 FSum = 0;
    __int128 FSumSq = 0;
    int FPeriodDays = 0;
    int FDaysWithReadings = 0;
    std::vector<qint64> FDays; // a day number each time it differs from the previous reading's
    qint64 FPrevDay = 0;
    bool FHasDay = false;
    std::vector<int> FHistogram;                // 24 x HistogramSize
    std::array<std::vector<int>, 24> FOutliers; // values outside the histogram, sorted by Calc
    std::array<THourProfile, 24> FHours;
};
