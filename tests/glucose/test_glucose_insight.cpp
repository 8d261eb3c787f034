/*
 * Checks TGlucoseInsight, which collects readings and then reports range counts and shares, hourly
 * profiles, mean, SD and CV, consensus goals and day figures for a period. Computed keeps the
 * order the class needs: Clear with the unit and an optional period, one Add per reading, then
 * Calc before any getter is read. The free functions ReadingRangeFloors, ReadingRangeOf,
 * ReadingRangeBoundsStr, Percentile and CvStable are also tested directly. Control-solution
 * readings are added in several tests to show that they stay out of the profile, the statistics
 * and the day counts, and that CSCnt counts them.
 */
#include "glucose/m.Measurements.Glucose.Insight.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Event bits passed to Add; CS marks a control-solution test.
constexpr int CS = 0x02;
constexpr int PreMeal = 0x10;

// Event 0 means no marker, and the fixed default time lets a test that ignores time write just
// {value}.
struct TReading {
    int value;
    int event = 0;
    QDateTime at = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
};

// Default QDate arguments mean no period was given, and DaysOfThePeriod shows the period then runs
// from the first to the last day holding a reading.
TGlucoseInsight Computed(const std::vector<TReading>& AReadings, TGlucoseUnit AUnit = guMgdL,
                         QDate AFirst = {}, QDate ALast = {}) {
    TGlucoseInsight g;
    // The unit given here decides which range floors the later Add calls classify against.
    g.Clear(AUnit, AFirst, ALast);
    for (const TReading& r : AReadings)
        g.Add(r.value, r.event, r.at);
    g.Calc();
    return g;
}

// Each case adds a single reading, so its range must hold a count of 1 and 100%. In mmol/L the
// class follows the shown tenths: 70 mg/dL is shown as 3.8, which is under 3.9, so it counts as
// Low. 181 mg/dL is shown as 10.0, so it stays in Target.
TEST(GlucoseInsight, RangeBoundariesInBothUnits) {
    struct TCase {
        TGlucoseUnit unit;
        int mgdL;
        TReadingRange range;
    };
    // mmol/L as shown: 53 is 2.9, 54 is 3.0, 70 is 3.8, 71 is 3.9, 181 is 10.0, 182 is 10.1,
    // 251 is 13.9, 252 is 14.0
    const TCase cases[] = {
        {guMgdL, 10, rrVeryLow},   {guMgdL, 53, rrVeryLow},  {guMgdL, 54, rrLow},
        {guMgdL, 69, rrLow},       {guMgdL, 70, rrTarget},   {guMgdL, 180, rrTarget},
        {guMgdL, 181, rrHigh},     {guMgdL, 250, rrHigh},    {guMgdL, 251, rrVeryHigh},
        {guMgdL, 600, rrVeryHigh}, {guMmolL, 53, rrVeryLow}, {guMmolL, 54, rrLow},
        {guMmolL, 69, rrLow},      {guMmolL, 70, rrLow},     {guMmolL, 71, rrTarget},
        {guMmolL, 180, rrTarget},  {guMmolL, 181, rrTarget}, {guMmolL, 182, rrHigh},
        {guMmolL, 250, rrHigh},    {guMmolL, 251, rrHigh},   {guMmolL, 252, rrVeryHigh},
    };
    for (const TCase& c : cases) {
        // {{c.mgdL}} builds one TReading with the default event and time.
        const TGlucoseInsight g = Computed({{c.mgdL}}, c.unit);
        EXPECT_EQ(g.RangeCount(c.range), 1) << c.mgdL << " mg/dL in unit " << c.unit;
        EXPECT_DOUBLE_EQ(g.RangePercent(c.range), 100.0) << c.mgdL;
    }
}

// In mmol/L a reading is counted where the program shows it: the shown text, read back as tenths,
// must fall inside the range's printed bounds for every value a meter can send and beyond.
TEST(GlucoseInsight, MmolRangesAgreeWithTheShownValue) {
    // The floors are fetched once and reused for all 701 values.
    const TReadingRangeFloors floors = ReadingRangeFloors(guMmolL);
    // These are the lowest shown tenths of Low, Target, High and Very high, which match the
    // printed bounds 3,0, 3,9, 10,1 and the first value above 13,9.
    const int lowestTenths[] = {30, 39, 101, 140};
    for (int mgdL = 0; mgdL <= 700; ++mgdL) {
        // The shown text is read back and rounded to whole tenths with +0.5, so a shown 3.9
        // becomes 39 even if the double is slightly under.
        const int tenths = int(TmgdL::ToMmolL(mgdL, QLatin1Char('.')).toDouble() * 10 + 0.5);
        int expected = 0;
        // expected counts how many floors the tenths reach, which gives a range index from 0 to 4.
        // For example, 39 reaches 30 and 39 and stops at 101, so the index is 2 (Target).
        while (expected < 4 && tenths >= lowestTenths[expected])
            ++expected;
        // ASSERT stops at the first mismatch instead of flooding the output with up to 701
        // failures.
        ASSERT_EQ(ReadingRangeOf(mgdL, floors), expected) << mgdL << " mg/dL shown as " << tenths;
    }
}

// mg/dL bounds print as integers and mmol/L bounds use the separator passed in. The lowest and
// highest ranges are open, written with < and >.
TEST(GlucoseInsight, RangeBoundsTexts) {
    const char* const mgdL[] = {"<54", "54-69", "70-180", "181-250", ">250"};
    const char* const mmolL[] = {"<3,0", "3,0-3,8", "3,9-10,0", "10,1-13,9", ">13,9"};
    for (int r = 0; r < ReadingRangeCnt; ++r) {
        EXPECT_EQ(ReadingRangeBoundsStr(TReadingRange(r), guMgdL), QLatin1String(mgdL[r]));
        EXPECT_EQ(ReadingRangeBoundsStr(TReadingRange(r), guMmolL, QLatin1Char(',')),
                  QLatin1String(mmolL[r]));
    }
}

// Percentile takes values that are already sorted and p from 0 to 1, and interpolates linearly
// between the values at floor(h) and the next one. For example, {10,10,10,90} at 0.75 gives h
// 2.25, so 10 + 0.25 x 80 = 30. An empty vector gives 0 and a single value gives itself.
TEST(GlucoseInsight, PercentileInterpolatesBetweenOrderStatistics) {
    struct TCase {
        std::vector<int> sorted;
        double p;
        double expected;
    };
    // h = (n - 1) p; by hand: {1,2,3,4} at 0.25 is h 0.75, 1 + 0.75 (2 - 1)
    const TCase cases[] = {
        {{1, 2, 3, 4}, 0.25, 1.75},
        {{1, 2, 3, 4}, 0.5, 2.5},
        {{1, 2, 3, 4}, 0.05, 1.15},
        {{1, 2, 3, 4}, 0.95, 3.85},
        {{1, 2, 3, 4}, 0, 1},
        {{1, 2, 3, 4}, 1, 4},
        {{7}, 0.95, 7},
        {{}, 0.5, 0},
        {{100, 120, 140, 160, 180}, 0.05, 104},
        {{10, 10, 10, 90}, 0.75, 30},
    };
    for (const TCase& c : cases)
        EXPECT_NEAR(Percentile(c.sorted, c.p), c.expected, 1e-9) << c.sorted.size() << " values at " << c.p;
}

// Builds a time on day ADay of the same month that TReading uses by default.
QDateTime At(int AHour, int AMinute = 0, int ADay = 1) {
    return QDateTime(QDate(2026, 12, ADay), QTime(AHour, AMinute));
}

// Five readings in an hour are enough for quantile bands, while four only keep their raw points.
TEST(GlucoseInsight, DailyProfileBandsOnlyWhereAnHourHoldsEnough) {
    std::vector<TReading> readings;
    // 08:00-08:59 on five days: 100..180, stored out of order
    for (int v : {180, 100, 160, 120, 140})
        readings.push_back({v, 0, At(8, v / 4, 1 + v / 40)});
    // 09:xx: four readings only
    for (int v : {90, 95, 97, 99})
        readings.push_back({v, PreMeal, At(9, v - 90)});
    // 23:xx with values outside the meters' range: a low 5 and a 700
    for (int v : {700, 110, 5, 120, 100})
        readings.push_back({v, 0, At(23, 59)});
    // Counted, this would make hour 9 hold five readings and get bands; the Count of 4 below shows
    // it is skipped.
    readings.push_back({400, CS, At(9, 30)}); // control solution: not in the profile

    const TGlucoseInsight g = Computed(readings);
    // Bands hold the 5th, 25th, 50th, 75th and 95th percentiles, in that order, in Quantiles.
    const THourProfile& h8 = g.Hour(8);
    ASSERT_TRUE(h8.Banded());
    // 5th: h 0.2 -> 104; 25th: 120; median 140; 75th: 160; 95th: h 3.8 -> 176
    const std::array<double, 5> expected8 = {104, 120, 140, 160, 176};
    for (size_t q = 0; q < expected8.size(); ++q)
        EXPECT_NEAR(h8.Quantiles[q], expected8[q], 1e-9) << q;
    // Once an hour is banded, its raw points are not kept.
    EXPECT_TRUE(h8.Points.empty());

    const THourProfile& h9 = g.Hour(9);
    EXPECT_EQ(h9.Count, 4);
    EXPECT_FALSE(h9.Banded());
    // Each point pairs the minute of the day with the value, for example 9 x 60 + 5 = 545 with 95.
    const std::vector<std::pair<int, int>> points9 = {{540, 90}, {545, 95}, {547, 97}, {549, 99}};
    EXPECT_EQ(h9.Points, points9);

    // sorted 5, 100, 110, 120, 700: 5th 5 + 0.2 x 95; median 110; 95th 120 + 0.8 x 580
    const THourProfile& h23 = g.Hour(23);
    // Values outside what a meter can send, here 5 and 700, are still counted.
    ASSERT_TRUE(h23.Banded());
    EXPECT_NEAR(h23.Quantiles[0], 24, 1e-9);
    EXPECT_NEAR(h23.Quantiles[2], 110, 1e-9);
    EXPECT_NEAR(h23.Quantiles[4], 584, 1e-9);

    // Hours without any reading report Count 0.
    for (int hour : {0, 7, 10, 22})
        EXPECT_EQ(g.Hour(hour).Count, 0) << hour;
}

// Mean, SD and CV are optionals. SD is the sample SD with n - 1, and CV is SD divided by mean,
// times 100. For example, {100, 200} gives mean 150, SD 70.71 and CV 47.14. CvStable holds up to
// and including 36.
TEST(GlucoseInsight, MeanSdAndTheStabilityLine) {
    struct TCase {
        std::vector<int> values;
        double mean, sd, cv;
        bool stable;
    };
    // two values 100 -+ d: sample SD d sqrt(2), so CV crosses 36% between d 25 and 26
    const TCase cases[] = {
        {{75, 125}, 100, 35.35533906, 35.35533906, true},
        {{74, 126}, 100, 36.76955262, 36.76955262, false},
        {{100, 200}, 150, 70.71067812, 47.14045208, false},
        {{120, 120, 120}, 120, 0, 0, true},
        {{50, 100, 150, 200}, 125, 64.54972244, 51.63977795, false},
    };
    for (const TCase& c : cases) {
        std::vector<TReading> readings;
        for (int v : c.values)
            readings.push_back({v});
        // This would move every figure if it were counted, so the expected values show that
        // control solution is left out.
        readings.push_back({999, CS});
        const TGlucoseInsight g = Computed(readings);
        // ASSERT keeps the dereferences below from running on an empty optional.
        ASSERT_TRUE(g.Mean() && g.SD() && g.CV());
        EXPECT_NEAR(*g.Mean(), c.mean, 1e-6);
        EXPECT_NEAR(*g.SD(), c.sd, 1e-6);
        EXPECT_NEAR(*g.CV(), c.cv, 1e-6);
        EXPECT_EQ(CvStable(*g.CV()), c.stable) << c.cv;
    }
    EXPECT_TRUE(CvStable(36.0));
    EXPECT_FALSE(CvStable(36.0001));

    // One reading gives a mean but no SD or CV, since the sample SD needs two values.
    const TGlucoseInsight one = Computed({{140}});
    EXPECT_EQ(one.Mean(), 140.0);
    EXPECT_FALSE(one.SD());
    EXPECT_FALSE(one.CV());
}

// The cases show strict limits: target above 70%, below under 4%, very low under 1%, above under
// 25% and very high under 5%. With 100 readings, counts equal percents.
TEST(GlucoseInsight, ConsensusGoalsCompareExactShares) {
    struct TCase {
        int veryLow, low, target, high, veryHigh;
        std::array<bool, RangeGoalCnt> met; // target, below, very low, above, very high
    };
    const TCase cases[] = {
        {0, 0, 100, 0, 0, {true, true, true, true, true}},
        // exactly 70% in range is not "more than 70%"; exactly 4% below is not "less than 4%"
        {1, 3, 70, 21, 5, {false, false, false, false, false}},
        {0, 3, 71, 22, 4, {true, true, true, false, true}},
        {0, 3, 73, 20, 4, {true, true, true, true, true}},
        {1, 0, 74, 25, 0, {true, true, false, false, true}},
        {0, 0, 75, 20, 5, {true, true, true, false, false}},
    };
    // One mg/dL value from each range, from very low to very high.
    const int values[] = {40, 60, 120, 200, 300};
    for (const TCase& c : cases) {
        std::vector<TReading> readings;
        const int counts[] = {c.veryLow, c.low, c.target, c.high, c.veryHigh};
        for (int r = 0; r < ReadingRangeCnt; ++r)
            readings.insert(readings.end(), size_t(counts[r]), TReading{values[r]});
        const TGlucoseInsight g = Computed(readings);
        ASSERT_EQ(g.Count(), 100);
        for (int goal = 0; goal < RangeGoalCnt; ++goal)
            EXPECT_EQ(g.GoalMet(TRangeGoal(goal)), c.met[size_t(goal)])
                << "goal " << goal << " case " << c.target;
        // The below goal sums very low and low, and the above goal sums high and very high.
        EXPECT_DOUBLE_EQ(g.GoalPercent(rgBelowTarget), c.veryLow + c.low);
        EXPECT_DOUBLE_EQ(g.GoalPercent(rgAboveTarget), c.high + c.veryHigh);
    }
}

// With a period of 10 days, PeriodDays counts both ends, DaysWithReadings counts the distinct days
// holding a non-CS reading (days 1 and 3), and ReadingsPerDay is 4 / 10 = 0.4.
TEST(GlucoseInsight, DaysOfThePeriod) {
    const std::vector<TReading> readings = {
        {100, 0, At(8, 0, 3)}, {110, 0, At(9, 0, 1)},  {120, 0, At(20, 0, 3)},
        {130, 0, At(7, 0, 1)}, {400, CS, At(7, 0, 5)}, // control solution on a day of its own: not a day with
                                                       // readings
    };
    const TGlucoseInsight period = Computed(readings, guMgdL, QDate(2026, 12, 1), QDate(2026, 12, 10));
    EXPECT_EQ(period.PeriodDays(), 10);
    EXPECT_EQ(period.DaysWithReadings(), 2);
    EXPECT_DOUBLE_EQ(period.ReadingsPerDay(), 0.4);
    EXPECT_EQ(period.CSCnt(), 1);

    // all readings: from the first to the last day holding one
    const TGlucoseInsight all = Computed(readings);
    EXPECT_EQ(all.PeriodDays(), 3);
    EXPECT_DOUBLE_EQ(all.ReadingsPerDay(), 4.0 / 3.0);
    // DaySpan is an optional pair of Julian day numbers, empty when no reading counts.
    ASSERT_TRUE(all.DaySpan());
    EXPECT_EQ(all.DaySpan()->first, QDate(2026, 12, 1).toJulianDay());
    EXPECT_EQ(all.DaySpan()->second, QDate(2026, 12, 3).toJulianDay());
}

// No readings and CS-only readings give the same result: zero shares rather than a division by
// zero, no goal met, and a PeriodDays still taken from the given bounds.
TEST(GlucoseInsight, EmptyPeriodHasNoFigures) {
    for (const auto& readings : {std::vector<TReading>{}, std::vector<TReading>{{100, CS}}}) {
        const TGlucoseInsight g = Computed(readings, guMmolL, QDate(2026, 12, 1), QDate(2026, 12, 7));
        EXPECT_EQ(g.Count(), 0);
        EXPECT_FALSE(g.Mean());
        EXPECT_FALSE(g.SD());
        EXPECT_FALSE(g.CV());
        for (int r = 0; r < ReadingRangeCnt; ++r)
            EXPECT_EQ(g.RangePercent(TReadingRange(r)), 0);
        for (int goal = 0; goal < RangeGoalCnt; ++goal)
            EXPECT_FALSE(g.GoalMet(TRangeGoal(goal)));
        EXPECT_EQ(g.PeriodDays(), 7);
        EXPECT_EQ(g.DaysWithReadings(), 0);
        EXPECT_EQ(g.ReadingsPerDay(), 0);
        EXPECT_FALSE(g.DaySpan());
        for (int hour = 0; hour < 24; ++hour)
            EXPECT_FALSE(g.Hour(hour).Banded());
    }
    // Without a period and without readings there is no span, so PeriodDays is 0.
    EXPECT_EQ(Computed({}).PeriodDays(), 0);
}

} // namespace
