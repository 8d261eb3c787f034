/*
 * Checks TLogAnalysis, the statistics table of a log. Clear sets the hypo and hyper bounds and
 * empties all figures, Add files one reading, and Calc derives the averages and SDs. Readings are
 * split by marker into pre-meal, post-meal and other rows plus a total, classed below, inside or
 * above the bounds, and also gathered per ISO weekday in DayInfos. Control-solution readings only
 * raise CSCnt. RowOf flattens a row or weekday into TRow so that ExpectRow can compare all eight
 * figures at once.
 */
#include "glucose/m.Measurements.Glucose.Analyser.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int PreMeal = 0x10;
constexpr int PostMeal = 0x20;
constexpr int CS = 0x02;

// 2026-12-07 is a Monday.
QDateTime On(int ADayOfDecember, int AHour = 8) {
    return QDateTime(QDate(2026, 12, ADayOfDecember), QTime(AHour, 0));
}

struct TReading {
    int value;
    int event;
    QDateTime date;
};

// Keeps the needed order: Clear, then Add for each reading, then Calc.
TLogAnalysis Analysed(int AHypo, int AHyper, const std::vector<TReading>& AReadings) {
    TLogAnalysis a;
    a.Clear(AHypo, AHyper);
    for (const TReading& r : AReadings)
        a.Add(r.value, r.event, r.date);
    a.Calc();
    return a;
}

// One line of the statistics table.
struct TRow {
    int avg, min, max;
    float sd;
    int hypo, inRange, hyper, count;
};

// arTotal breaks out of the switch to the total figures below it.
TRow RowOf(const TLogAnalysis& a, TAnalyserRow ARow) {
    switch (ARow) {
    case arPreMeal:
        return {a.PreMealTotalAvg(), a.PreMealMin(),      a.PreMealMax,       a.PreMealStdDev,
                a.Hypo.PreMealCnt,   a.Others.PreMealCnt, a.Hyper.PreMealCnt, a.PreMealTotalCnt()};
    case arPostMeal:
        return {a.PostMealTotalAvg(), a.PostMealMin(),      a.PostMealMax,       a.PostMealStdDev,
                a.Hypo.PostMealCnt,   a.Others.PostMealCnt, a.Hyper.PostMealCnt, a.PostMealTotalCnt()};
    case arOther:
        return {a.OhterTotalAvg(), a.OtherMin(),      a.OtherMax,       a.OtherStdDev,
                a.Hypo.OtherCnt,   a.Others.OtherCnt, a.Hyper.OtherCnt, a.OtherTotalCnt()};
    case arTotal:
        break;
    }
    return {a.TotalAvg(),       a.Min(),     a.Max, a.TotalStdDev, a.Hypo.TotalCnt(), a.Others.TotalCnt(),
            a.Hyper.TotalCnt(), a.TotalCnt()};
}

TRow RowOf(const TDayInfos& d) {
    return {d.Avg, d.Min(), d.Max, d.StdDev, d.Hypo, d.Other, d.Hyper, d.Cnt()};
}

void ExpectRow(const TRow& actual, const TRow& expected) {
    EXPECT_EQ(actual.avg, expected.avg);
    EXPECT_EQ(actual.min, expected.min);
    EXPECT_EQ(actual.max, expected.max);
    // SD is a float, so it is compared within 1e-4.
    EXPECT_NEAR(actual.sd, expected.sd, 1e-4);
    EXPECT_EQ(actual.hypo, expected.hypo);
    EXPECT_EQ(actual.inRange, expected.inRange);
    EXPECT_EQ(actual.hyper, expected.hyper);
    EXPECT_EQ(actual.count, expected.count);
}

// What every row and weekday holds when nothing is counted, including a min and max of 0.
const TRow Empty{0, 0, 0, 0.0f, 0, 0, 0, 0};

// A week with every marker and range class, one control-solution test and unmarked bits.
const std::vector<TReading> Week = {
    {65, PreMeal, On(7)},       {120, PreMeal, On(7, 12)}, {200, PostMeal, On(7, 14)}, {150, 0x00, On(8)},
    {300, CS | PreMeal, On(8)}, {181, 0x01, On(13)},       {70, PostMeal, On(13, 20)},
};

// Pre-meal averages (65 + 120) / 2 = 92 after truncation, with sample SD 55 / sqrt 2 = 38.89. The
// 0x01 reading goes to Other and the CS|PreMeal one is dropped, so the total is 786 / 6 = 131.
// StartOfDay and EndOfDay are the first and last reading times.
TEST(LogAnalysis, FiguresByMarker) {
    const TLogAnalysis a = Analysed(70, 180, Week);
    const std::pair<TAnalyserRow, TRow> table[] = {
        {arPreMeal, {92, 65, 120, 38.890873f, 1, 1, 0, 2}},
        {arPostMeal, {135, 70, 200, 91.923882f, 0, 1, 1, 2}},
        {arOther, {165, 150, 181, 21.920310f, 0, 1, 1, 2}},
        {arTotal, {131, 65, 200, 56.249444f, 1, 3, 2, 6}},
    };
    for (const auto& [row, expected] : table) {
        SCOPED_TRACE(row);
        ExpectRow(RowOf(a, row), expected);
    }
    EXPECT_EQ(a.CSCnt, 1);
    EXPECT_EQ(a.StartOfDay(), On(7));
    EXPECT_EQ(a.EndOfDay(), On(13, 20));
}

// Index 0 is Monday and 6 is Sunday. Monday holds 65, 120 and 200, giving a Sum of 385 and an Avg
// of 128. Tuesday keeps only 150, because the CS reading is left out.
TEST(LogAnalysis, FiguresByIsoWeekday) {
    const TLogAnalysis a = Analysed(70, 180, Week);
    const TRow table[7] = {
        {128, 65, 200, 67.884706f, 1, 1, 1, 3}, // Monday
        {150, 150, 150, 0.0f, 0, 1, 0, 1},      // Tuesday: one value, SD 0
        Empty,
        Empty,
        Empty,
        Empty,
        {125, 70, 181, 78.488853f, 0, 1, 1, 2}, // Sunday
    };
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        ExpectRow(RowOf(a.DayInfos(day)), table[day]);
    }
    EXPECT_EQ(a.DayInfos(0).Sum, 385);
}

// Both bounds count as inside. Below is tested first, so with hypo above hyper a value under hypo
// is below and any other value is above.
TEST(LogAnalysis, BothBoundsBelongToTheRange) {
    struct {
        int hypo, hyper, value;
        int below, inside, above;
    } table[] = {
        {70, 180, 69, 1, 0, 0},
        {70, 180, 70, 0, 1, 0},
        {70, 180, 180, 0, 1, 0},
        {70, 180, 181, 0, 0, 1},
        {100, 100, 100, 0, 1, 0},
        // Bounds the wrong way round: nothing is in range.
        {180, 70, 69, 1, 0, 0},
        {180, 70, 100, 1, 0, 0},
        {180, 70, 180, 0, 0, 1},
        {180, 70, 181, 0, 0, 1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(testing::Message() << row.hypo << ".." << row.hyper << " " << row.value);
        // The reading falls on a Wednesday, which is DayInfos(2).
        const TLogAnalysis a = Analysed(row.hypo, row.hyper, {{row.value, 0, On(9)}});
        EXPECT_EQ(a.Hypo.OtherCnt, row.below);
        EXPECT_EQ(a.Others.OtherCnt, row.inside);
        EXPECT_EQ(a.Hyper.OtherCnt, row.above);
        const TDayInfos& wednesday = a.DayInfos(2);
        EXPECT_EQ(wednesday.Hypo, row.below);
        EXPECT_EQ(wednesday.Other, row.inside);
        EXPECT_EQ(wednesday.Hyper, row.above);
    }
}

// PreMeal beats PostMeal, and any other bit goes to Other. Rows left empty report 0 for min and
// max.
TEST(LogAnalysis, FirstMarkerWins) {
    struct {
        int event;
        TAnalyserRow row;
    } table[] = {
        {PreMeal, arPreMeal}, {PostMeal, arPostMeal}, {PreMeal | PostMeal, arPreMeal},
        {0x00, arOther},      {0x01, arOther},        {0x40 | 0x08, arOther},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.event);
        const TLogAnalysis a = Analysed(70, 180, {{250, c.event, On(10)}});
        for (TAnalyserRow row : {arPreMeal, arPostMeal, arOther}) {
            const bool hit = row == c.row;
            const TRow figures = RowOf(a, row);
            EXPECT_EQ(figures.count, hit ? 1 : 0) << row;
            EXPECT_EQ(figures.hyper, hit ? 1 : 0) << row;
            EXPECT_EQ(figures.max, hit ? 250 : 0) << row;
            EXPECT_EQ(figures.min, hit ? 250 : 0) << row;
        }
    }
}

TEST(LogAnalysis, TwoPreMealValues) {
    const TLogAnalysis a = Analysed(70, 180, {{100, PreMeal, On(7)}, {101, PreMeal, On(7)}});
    // 201 / 2 truncates to 100, and the SD is 1 / sqrt 2.
    ExpectRow(RowOf(a, arPreMeal), {100, 100, 101, 0.7071068f, 0, 2, 0, 2});
}

// CS readings leave every row and weekday unchanged, wherever they sit in the input and whatever
// markers they carry.
TEST(LogAnalysis, ControlSolutionCountsOnlyApart) {
    const std::vector<TReading> base = {{120, PreMeal, On(7)}, {90, 0, On(8)}};
    const TLogAnalysis without = Analysed(70, 180, base);
    std::vector<TReading> withCS = base;
    withCS.insert(withCS.begin() + 1, {300, CS | PreMeal | PostMeal, On(13)});
    // A CS reading is accepted even with a null date-time.
    withCS.push_back({5, CS, QDateTime()}); // its date-time is never looked at
    const TLogAnalysis with = Analysed(70, 180, withCS);

    EXPECT_EQ(with.CSCnt, 2);
    EXPECT_EQ(without.CSCnt, 0);
    for (TAnalyserRow row : {arPreMeal, arPostMeal, arOther, arTotal}) {
        SCOPED_TRACE(row);
        ExpectRow(RowOf(with, row), RowOf(without, row));
    }
    for (int day = 0; day < 7; ++day)
        ExpectRow(RowOf(with.DayInfos(day)), RowOf(without.DayInfos(day)));
}

void ExpectNothingAnalysed(const TLogAnalysis& a) {
    for (TAnalyserRow row : {arPreMeal, arPostMeal, arOther, arTotal})
        ExpectRow(RowOf(a, row), Empty);
    for (int day = 0; day < 7; ++day)
        ExpectRow(RowOf(a.DayInfos(day)), Empty);
    EXPECT_EQ(a.CSCnt, 0);
    EXPECT_TRUE(a.TotalValues().empty());
    // With nothing added, StartOfDay stays at a far-future sentinel and EndOfDay at a far-past
    // one.
    EXPECT_EQ(a.StartOfDay().date(), QDate(9999, 12, 31));
    EXPECT_EQ(a.EndOfDay().date(), QDate(100, 1, 1));
}

TEST(LogAnalysis, NoReadingGivesZeros) {
    ExpectNothingAnalysed(TLogAnalysis());
    ExpectNothingAnalysed(Analysed(70, 180, {}));

    // Clear on a used object empties all figures and takes the new bounds.
    TLogAnalysis reused = Analysed(70, 180, Week);
    reused.Clear(80, 160);
    reused.Calc();
    ExpectNothingAnalysed(reused);
    EXPECT_EQ(reused.HypoBound(), 80);
    EXPECT_EQ(reused.HyperBound(), 160);
}

// DayInfos throws ELogAnalysisError for any index outside 0 to 6.
TEST(LogAnalysis, DayIndexOutsideTheWeekFails) {
    const TLogAnalysis a;
    for (int day : {-1, 7, 100}) {
        try {
            a.DayInfos(day);
            ADD_FAILURE() << "no error for day " << day;
        } catch (const ELogAnalysisError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Can not find of day of instans"));
        }
    }
}

TEST(LogAnalysis, ReadingWithoutDateIsRefusedWhole) {
    TLogAnalysis a;
    a.Clear(70, 180);
    a.Add(120, PreMeal, On(7));
    // A reading with an invalid date-time throws and leaves nothing behind in the totals or in
    // TotalValues.
    EXPECT_THROW(a.Add(150, PreMeal, QDateTime()), ELogAnalysisError);
    a.Calc();
    ExpectRow(RowOf(a, arTotal), {120, 120, 120, 0.0f, 0, 1, 0, 1});
    EXPECT_EQ(a.TotalValues().size(), 1u);
}

// Two values of 2e9 sum to 4e9, so the sums are held wider than int, and the averages still come
// out at 2e9.
TEST(LogAnalysis, LargeValuesDoNotOverflowTheSums) {
    const TLogAnalysis a = Analysed(70, 180, {{2000000000, 0, On(7)}, {2000000000, 0, On(7)}});
    EXPECT_EQ(a.TotalAvg(), 2000000000);
    EXPECT_EQ(a.OhterTotalAvg(), 2000000000);
    EXPECT_EQ(a.DayInfos(0).Avg, 2000000000);
    EXPECT_EQ(a.Hyper.Total(), 4000000000LL);
}

// The copy keeps its own figures after the source is cleared and refilled.
TEST(LogAnalysis, CopyIsASnapshot) {
    TLogAnalysis live = Analysed(70, 180, Week);
    const TLogAnalysis snapshot = live;
    live.Clear(70, 180);
    live.Add(100, 0, On(9));
    live.Calc();
    ExpectRow(RowOf(snapshot, arTotal), {131, 65, 200, 56.249444f, 1, 3, 2, 6});
    EXPECT_EQ(snapshot.DayInfos(0).Cnt(), 3);
    EXPECT_EQ(live.TotalCnt(), 1);
}

TEST(LogAnalysis, AveragesTruncate) {
    // 301 / 3 truncates to 100 in both the total and the weekday average.
    const TLogAnalysis a = Analysed(70, 180, {{100, 0, On(7)}, {100, 0, On(7)}, {101, 0, On(7)}});
    EXPECT_EQ(a.TotalAvg(), 100);
    EXPECT_EQ(a.DayInfos(0).Avg, 100);
}

} // namespace
