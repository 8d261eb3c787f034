/*
 * Computes time-in-range shares, mean, SD, CV, readings per day and an hourly daily profile in a
 * single pass over the readings. Clear fixes the period and the unit, whose range floors decide
 * where each reading is counted. Each Add updates the counts and integer sums, the day log, and
 * the hour's histogram row or outlier list. Calc then removes duplicate days, sets the period
 * length and fills the quantiles of banded hours from the histogram. Range, mean, SD and CV
 * getters read the running counts and hold after any Add, while the day figures and the quantiles
 * need Calc.
 */
#include "glucose/m.Measurements.Glucose.Insight.h"

#include <algorithm>
#include <cmath>

namespace {

// Tenths of mmol/L as the program shows a mg/dL value.
int ShownTenths(int AmgdL) {
    return int(qint64(AmgdL) * 10 / 18);
}

// The lowest mg/dL value shown as at least the tenths given.
int LowestShowing(int ATenths) {
    // Starts one below the rough inverse and steps up until the shown tenths reach the target. For
    // 39: 39·18/10 - 1 = 69, which shows 38; 70 also shows 38; 71 shows 39, so the result is 71.
    int mgdL = ATenths * 18 / 10 - 1;
    while (ShownTenths(mgdL) < ATenths)
        ++mgdL;
    return mgdL;
}

QString TenthsStr(int ATenths, QChar ASeparator) {
    return QString::number(ATenths / 10) + ASeparator + QString::number(ATenths % 10);
}

} // namespace

TReadingRangeFloors ReadingRangeFloors(TGlucoseUnit AUnit) {
    if (AUnit == guMmolL)
        return {LowestShowing(30), LowestShowing(39), LowestShowing(101), LowestShowing(140)};
    return {54, 70, 181, 251};
}

QString ReadingRangeBoundsStr(TReadingRange ARange, TGlucoseUnit AUnit, QChar ADecimalSeparator) {
    // Lowest and highest shown value of each range; the outer ranges are open.
    static constexpr std::array<std::pair<int, int>, ReadingRangeCnt> MgdL = {
        {{54, 0}, {54, 69}, {70, 180}, {181, 250}, {250, 0}}};
    static constexpr std::array<std::pair<int, int>, ReadingRangeCnt> Tenths = {
        {{30, 0}, {30, 38}, {39, 100}, {101, 139}, {139, 0}}};
    const auto text = [&](int v) {
        return AUnit == guMmolL ? TenthsStr(v, ADecimalSeparator) : QString::number(v);
    };
    const std::pair<int, int> b = (AUnit == guMmolL ? Tenths : MgdL)[size_t(ARange)];
    switch (ARange) {
    case rrVeryLow:
        return QLatin1Char('<') + text(b.first);
    case rrVeryHigh:
        return QLatin1Char('>') + text(b.first);
    default:
        return text(b.first) + QLatin1Char('-') + text(b.second);
    }
}

TRangeGoalInfo RangeGoalInfo(TRangeGoal AGoal) {
    switch (AGoal) {
    case rgTarget:
        return {rrTarget, rrTarget, 70, true};
    case rgBelowTarget:
        return {rrVeryLow, rrLow, 4, false};
    case rgVeryLow:
        return {rrVeryLow, rrVeryLow, 1, false};
    case rgAboveTarget:
        return {rrHigh, rrVeryHigh, 25, false};
    case rgVeryHigh:
        return {rrVeryHigh, rrVeryHigh, 5, false};
    }
    return {rrTarget, rrTarget, 0, true};
}

double Percentile(const std::vector<int>& ASorted, double AP) {
    if (ASorted.empty())
        return 0;
    // For example, {10, 20, 30, 40} at p 0.5 gives h 1.5 and 20 + 0.5 × 10 = 25. hi is capped at
    // the last index, so p 1 returns the largest value.
    const double h = double(ASorted.size() - 1) * std::clamp(AP, 0.0, 1.0);
    const size_t lo = size_t(std::floor(h));
    const size_t hi = std::min(lo + 1, ASorted.size() - 1);
    return ASorted[lo] + (h - double(lo)) * double(ASorted[hi] - ASorted[lo]);
}

void TGlucoseInsight::Clear(TGlucoseUnit AUnit, const QDate& AFirstDay, const QDate& ALastDay) {
    FUnit = AUnit;
    FFloors = ReadingRangeFloors(AUnit);
    FFirstDay = AFirstDay;
    FLastDay = ALastDay;
    FCount = 0;
    FCSCnt = 0;
    FRangeCnt.fill(0);
    FSum = 0;
    FSumSq = 0;
    FPeriodDays = 0;
    FDaysWithReadings = 0;
    FDays.clear();
    FPrevDay = 0;
    FHasDay = false;
    FHistogram.assign(size_t(24 * HistogramSize), 0);
    for (std::vector<int>& v : FOutliers)
        v.clear();
    FHours.fill(THourProfile());
}

void TGlucoseInsight::Add(int AmgdL, int AEvent, qint64 ADay, int AMinuteOfDay) {
    if (EventsOf(AEvent).Contains(geCS)) {
        ++FCSCnt;
        return;
    }
    ++FCount;
    ++FRangeCnt[size_t(ReadingRangeOf(AmgdL, FFloors))];
    FSum += AmgdL;
    FSumSq += __int128(qint64(AmgdL) * AmgdL);
    // A day is recorded only when it differs from the previous reading's day, so input sorted by
    // time stores each day once; unsorted input can repeat days, and Calc sorts them and drops the
    // repeats.
    if (!FHasDay || ADay != FPrevDay) {
        FDays.push_back(ADay);
        FPrevDay = ADay;
        FHasDay = true;
    }
    // Minutes outside 0..1439 are clamped into hour 0 or 23, while the Points entry keeps the
    // minute as given.
    const int hour = std::clamp(AMinuteOfDay, 0, 24 * 60 - 1) / 60;
    THourProfile& h = FHours[size_t(hour)];
    // the first few are kept in case the hour stays too thin for bands
    if (h.Count < ProfileMinReadings - 1)
        h.Points.emplace_back(AMinuteOfDay, AmgdL);
    ++h.Count;
    // Whole values 0..1023 are counted in the hour's histogram row; any other value goes to the
    // hour's outlier list.
    if (AmgdL >= 0 && AmgdL < HistogramSize)
        ++FHistogram[size_t(hour * HistogramSize + AmgdL)];
    else
        FOutliers[size_t(hour)].push_back(AmgdL);
}

void TGlucoseInsight::Add(int AmgdL, int AEvent, const QDateTime& ADate) {
    const QTime t = ADate.time();
    Add(AmgdL, AEvent, ADate.date().toJulianDay(), t.hour() * 60 + t.minute());
}

void TGlucoseInsight::Calc() {
    std::sort(FDays.begin(), FDays.end());
    FDays.erase(std::unique(FDays.begin(), FDays.end()), FDays.end());
    FDaysWithReadings = int(FDays.size());
    if (FFirstDay.isValid() && FLastDay.isValid())
        FPeriodDays = int(std::max<qint64>(0, FFirstDay.daysTo(FLastDay) + 1));
    else
        FPeriodDays = FDays.empty() ? 0 : int(FDays.back() - FDays.front() + 1);
    for (int hour = 0; hour < 24; ++hour) {
        std::sort(FOutliers[size_t(hour)].begin(), FOutliers[size_t(hour)].end());
        THourProfile& h = FHours[size_t(hour)];
        if (!h.Banded())
            continue;
        h.Points.clear();
        h.Points.shrink_to_fit();
        for (size_t q = 0; q < ProfileQuantiles.size(); ++q)
            h.Quantiles[q] = QuantileOfHour(hour, ProfileQuantiles[q]);
    }
}

// The AIndex-th smallest value of the hour (0-based): outliers below the histogram, its counts,
// then outliers above.
int TGlucoseInsight::OrderStatistic(int AHour, int AIndex) const {
    const std::vector<int>& out = FOutliers[size_t(AHour)];
    // Outliers are either negative or at least HistogramSize, so lower_bound on 0 splits those
    // below the histogram from those above. With outliers {-5, 2000} and two readings of 100,
    // index 0 gives -5, indices 1 and 2 give 100, and index 3 gives 2000.
    const auto firstAbove = std::lower_bound(out.begin(), out.end(), 0);
    const int below = int(firstAbove - out.begin());
    if (AIndex < below)
        return out[size_t(AIndex)];
    int left = AIndex - below;
    const int* counts = FHistogram.data() + size_t(AHour) * HistogramSize;
    for (int v = 0; v < HistogramSize; ++v) {
        if (left < counts[v])
            return v;
        left -= counts[v];
    }
    return out[size_t(below + left)];
}

double TGlucoseInsight::QuantileOfHour(int AHour, double AP) const {
    const int n = FHours[size_t(AHour)].Count;
    // Uses the same interpolation as Percentile, reading the order statistics from the histogram.
    // It is called only for banded hours and quantiles in 0..1, so n is at least 5 and lo is not
    // negative.
    const double h = double(n - 1) * AP;
    const int lo = int(std::floor(h));
    const int xlo = OrderStatistic(AHour, lo);
    if (lo + 1 >= n)
        return xlo;
    const int xhi = OrderStatistic(AHour, lo + 1);
    return xlo + (h - lo) * double(xhi - xlo);
}

std::optional<std::pair<qint64, qint64>> TGlucoseInsight::DaySpan() const {
    if (FDays.empty())
        return std::nullopt;
    return std::make_pair(FDays.front(), FDays.back());
}

double TGlucoseInsight::RangePercent(TReadingRange ARange) const {
    return FCount > 0 ? 100.0 * RangeCount(ARange) / FCount : 0.0;
}

double TGlucoseInsight::GoalPercent(TRangeGoal AGoal) const {
    const TRangeGoalInfo g = RangeGoalInfo(AGoal);
    double share = 0;
    for (int r = g.First; r <= g.Last; ++r)
        share += RangePercent(TReadingRange(r));
    return share;
}

std::optional<bool> TGlucoseInsight::GoalMet(TRangeGoal AGoal) const {
    if (FCount == 0)
        return std::nullopt;
    const TRangeGoalInfo g = RangeGoalInfo(AGoal);
    int cnt = 0;
    for (int r = g.First; r <= g.Last; ++r)
        cnt += RangeCount(TReadingRange(r));
    // compared in whole counts: 100 cnt against Limit n, so 7 of 10 is not "more than 70%"
    const double lhs = 100.0 * cnt;
    const double rhs = g.Limit * FCount;
    // For a below-limit goal, e.g. rgBelowTarget with 4 readings of 100: 400 < 400 is false, so
    // the goal is not met.
    return g.AtLeast ? lhs > rhs : lhs < rhs;
}

std::optional<double> TGlucoseInsight::Mean() const {
    if (FCount == 0)
        return std::nullopt;
    return double(FSum) / FCount;
}

std::optional<double> TGlucoseInsight::SD() const {
    if (FCount < 2)
        return std::nullopt;
    // exact in integers: n Σx² - (Σx)² = n (n - 1) s²
    const __int128 num = __int128(FCount) * FSumSq - __int128(FSum) * FSum;
    // For example, 60 and 80 give n 2, Σx 140 and Σx² 10000, so (20000 - 19600) / (2 · 1) = 200
    // and the SD is about 14.1.
    return std::sqrt(double(num) / (double(FCount) * double(FCount - 1)));
}

std::optional<double> TGlucoseInsight::CV() const {
    const std::optional<double> sd = SD();
    const std::optional<double> mean = Mean();
    // A mean of zero or below gives no CV, which keeps the division defined; an SD of 36 over a
    // mean of 100 gives 36 per cent.
    if (!sd || !mean || *mean <= 0)
        return std::nullopt;
    return 100.0 * *sd / *mean;
}
