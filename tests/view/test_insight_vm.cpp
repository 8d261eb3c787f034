// The insight view-model without a display: its texts against readings worked out by hand, in both
// units, over all readings and over the chart's period, and during a report.
#include "view/ReadingSources.h"
#include "view/ReadingVmTest.h"
#include "view/session/vm.Glucose.Insight.h"

namespace {

// CS marks a control-solution test. In KnownWeek the 300 carries it, so the insight counts 8 of
// the 9 readings and reports the test through CSCnt. PreMeal is an ordinary event flag and does
// not keep a reading out.
constexpr int PreMeal = 0x10, CS = 0x02;

// 4 to 10 March 2024, stored out of time order; one control-solution test of 300.
std::vector<TReading> KnownWeek() {
    // The newest reading comes first, so the period's bounds must come from the dates and not from
    // the storing order. The values 40, 60, 70, 180, 181, 250 and 251 sit on or beside each range
    // edge: 40 is very low, 60 low, 100, 70 and 180 in range, 181 and 250 high, 251 very high.
    return {At(2024, 3, 10, 21, 0, 251),        At(2024, 3, 4, 7, 0, 100, PreMeal),
            At(2024, 3, 4, 12, 0, 60),          At(2024, 3, 4, 22, 0, 40),
            At(2024, 3, 5, 8, 0, 70),           At(2024, 3, 5, 20, 0, 300, CS),
            At(2024, 3, 6, 9, 0, 180, PreMeal), At(2024, 3, 8, 13, 0, 181),
            At(2024, 3, 10, 19, 0, 250)};
}

class InsightVmTest : public ReadingVmTest {
protected:
    void SetUp() override {
        ReadingVmTest::SetUp();
        // Each test starts by counting all readings, whatever period type an earlier test left on
        // the shared view-model.
        Vm().SetPeriodType(awTotal);
    }
    static TvmGlucoseInsight& Vm() { return vmOf<TvmGlucoseInsight>(); }
    static void ShowChartPeriod(const QDate& first, const QDate& last) {
        // Sends the chart's period from midnight of the first day to 23:59 of the last. The vm
        // uses it only while its period type is awChart.
        MsgRouter().Notify(ev::enGlucoseChartPeriodChange,
                           TPeriod{QDateTime(first, QTime(0, 0)), QDateTime(last, QTime(23, 59))});
    }
    // Range shares, lowest range first, then mean, SD, CV and readings per day.
    static std::vector<QString> Texts() {
        // Nine texts in all: the five range shares in TReadingRange order, then mean, SD, CV and
        // readings per day, formatted in the current language and unit.
        std::vector<QString> texts;
        for (int r = 0; r < ReadingRangeCnt; ++r)
            texts.push_back(Vm().PercentStr(Vm().Insight().RangePercent(TReadingRange(r))));
        texts.insert(texts.end(), {Vm().MeanStr(), Vm().SDStr(), Vm().CVStr(), Vm().ReadingsPerDayStr()});
        return texts;
    }
    static std::vector<QString> Strs(std::initializer_list<const char*> list) {
        std::vector<QString> texts;
        for (const char* t : list)
            texts.push_back(QString::fromUtf8(t));
        return texts;
    }
};

TEST_F(InsightVmTest, FiguresOfAKnownWeekInBothUnits) {
    PublishPatient(StorePatient(KnownWeek()));
    struct TCase {
        int Language, Unit;
        std::vector<QString> Texts;
        std::vector<QString> Bounds;
    };
    // mean 1132 / 8 = 141.5, sample SD 85.008, CV 60.08%; 8 readings over 7 days.
    // In mmol/L 70 shows as 3.8 (low), 181 as 10.0 (in range), 251 as 13.9 (high).
    const TCase cases[] = {
        {1, 0, Strs({"12.5%", "12.5%", "37.5%", "25.0%", "12.5%", "141.5", "85.0", "60.1%", "1.1"}),
         Strs({"<54", "54-69", "70-180", "181-250", ">250"})},
        {1, 1, Strs({"12.5%", "25.0%", "37.5%", "25.0%", "0.0%", "7.9", "4.7", "60.1%", "1.1"}),
         Strs({"<3.0", "3.0-3.8", "3.9-10.0", "10.1-13.9", ">13.9"})},
        {3, 1, Strs({"12,5%", "25,0%", "37,5%", "25,0%", "0,0%", "7,9", "4,7", "60,1%", "1,1"}),
         Strs({"<3,0", "3,0-3,8", "3,9-10,0", "10,1-13,9", ">13,9"})},
    };
    for (const TCase& c : cases) {
        // Only the language and the unit change between cases. CV stays 60.1% in both units
        // because mean and SD scale alike; 7.9 and 4.7 are 141.5 and 85.0 divided by about 18.
        Prefer(c.Language, c.Unit);
        EXPECT_EQ(Texts(), c.Texts) << "language " << c.Language << " unit " << c.Unit;
        std::vector<QString> bounds;
        for (int r = 0; r < ReadingRangeCnt; ++r)
            bounds.push_back(Vm().RangeBoundsStr(TReadingRange(r)));
        EXPECT_EQ(bounds, c.Bounds);
    }
    const TGlucoseInsight& g = Vm().Insight();
    EXPECT_EQ(g.Count(), 8);
    EXPECT_EQ(g.CSCnt(), 1);
    // 4 to 10 March inclusive is 7 days. Readings fall on the 4th, 5th, 6th, 8th and 10th, so 5
    // days have readings, and 8 readings over 7 days give 1.1 a day.
    EXPECT_EQ(g.PeriodDays(), 7);
    EXPECT_EQ(g.DaysWithReadings(), 5);
    EXPECT_EQ(Vm().PeriodStr(),
              Vm().DateStr(QDate(2024, 3, 4)) + QStringLiteral(" ~ ") + Vm().DateStr(QDate(2024, 3, 10)));
    EXPECT_EQ(Vm().HypoValue(), 80) << "the patient's own target range for the profile's band";
}

TEST_F(InsightVmTest, ChartPeriodAndTheReportBracket) {
    PublishPatient(StorePatient(KnownWeek()));
    ShowChartPeriod(QDate(2024, 3, 4), QDate(2024, 3, 5));
    // The period has arrived, but under awTotal the figures still cover all 8 readings.
    ASSERT_EQ(Vm().Insight().Count(), 8) << "all readings until the period type changes";

    int redrawn = 0;
    Vm().OnValueAssigned = [&redrawn] {
        ++redrawn;
    };
    // 4 and 5 March: 100, 60, 40, 70: mean 67.5, SD 25, CV 37.0% (above the 36% line)
    const std::vector<QString> twoDays =
        Strs({"25.0%", "25.0%", "50.0%", "0.0%", "0.0%", "67.5", "25.0", "37.0%", "2.0"});
    // Opening a report switches the vm to the chart's period. That keeps 100, 60, 40 and 70, and
    // leaves out the 300 control-solution test of 5 March. The deviations 32.5, -7.5, -27.5 and
    // 2.5 square to 1875; 1875 / 3 = 625, so SD is 25.
    MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
    EXPECT_EQ(Vm().PeriodType(), awChart);
    EXPECT_EQ(Texts(), twoDays);
    EXPECT_FALSE(CvStable(*Vm().Insight().CV()));
    // Begins are counted, so only the end that matches the first begin brings awTotal back.
    MsgRouter().Notify(ev::enGlucoseReportDlgBegin); // nested
    MsgRouter().Notify(ev::enGlucoseReportDlgEnd);
    EXPECT_EQ(Vm().PeriodType(), awChart) << "the outer report is still open";
    MsgRouter().Notify(ev::enGlucoseReportDlgEnd);
    EXPECT_EQ(Vm().PeriodType(), awTotal);
    EXPECT_EQ(Vm().Insight().Count(), 8);
    MsgRouter().Notify(ev::enGlucoseReportDlgEnd); // an end without a begin changes nothing
    EXPECT_EQ(Vm().PeriodType(), awTotal);
    // At least the switch to the chart's period and the switch back redraw the view.
    EXPECT_GE(redrawn, 2);

    // a chart page without readings: no figures, the period's days still count
    Vm().SetPeriodType(awChart);
    // 11 to 17 March holds no readings. Mean, SD and CV show "-", and readings per day is 0 / 7.
    ShowChartPeriod(QDate(2024, 3, 11), QDate(2024, 3, 17));
    EXPECT_EQ(Texts(), Strs({"0.0%", "0.0%", "0.0%", "0.0%", "0.0%", "-", "-", "-", "0.0"}));
    EXPECT_EQ(Vm().Insight().PeriodDays(), 7);
    for (int goal = 0; goal < RangeGoalCnt; ++goal)
        EXPECT_FALSE(Vm().Insight().GoalMet(TRangeGoal(goal)));
    // The callback captures the local counter, and the vm outlives this test, so the callback must
    // be cleared here.
    Vm().OnValueAssigned = nullptr;
}

// What the figures show, the hours' bands included.
std::vector<QString> AllFigures() {
    // Range counts, figures, days, control-solution count, period text and each banded hour's
    // quantiles. Two snapshots that match agree on everything the insight shows.
    const TGlucoseInsight& g = vmOf<TvmGlucoseInsight>().Insight();
    std::vector<QString> all;
    for (int r = 0; r < ReadingRangeCnt; ++r)
        all.push_back(QString::number(g.RangeCount(TReadingRange(r))));
    all.insert(all.end(), {vmOf<TvmGlucoseInsight>().MeanStr(), vmOf<TvmGlucoseInsight>().SDStr(),
                           QString::number(g.DaysWithReadings()), QString::number(g.PeriodDays()),
                           QString::number(g.CSCnt()), vmOf<TvmGlucoseInsight>().PeriodStr()});
    for (int hour = 0; hour < 24; ++hour) {
        all.push_back(QString::number(g.Hour(hour).Count));
        if (g.Hour(hour).Banded())
            for (double q : g.Hour(hour).Quantiles)
                all.push_back(QString::number(q));
    }
    return all;
}

// A download added to the open patient: the figures take its readings in as if all were counted again.
TEST_F(InsightVmTest, ADownloadAddedToTheOpenPatientCountsAsAFreshPass) {
    std::vector<TReading> month;
    // Hours 6 to 19 give about 43 readings each, well past five. Values run from 50 to 349, and
    // every fifth reading is PreMeal.
    for (int i = 0; i < 600; ++i) // enough per hour for the profile's bands
        month.push_back(
            At(2024, 2, 1 + i % 28, 6 + i % 14, (i * 7) % 60, 50 + (i * 37) % 300, i % 5 ? 0 : PreMeal));
    const int id = StorePatient(month, 70, 180);
    for (const TPeriodType type : {awTotal, awChart}) {
        SCOPED_TRACE(int(type));
        Vm().SetPeriodType(type);
        // The chart's period covers 1 to 3 March, the days of the download, so both period types
        // see the new readings.
        ShowChartPeriod(QDate(2024, 2, 20), QDate(2024, 3, 3));
        auto shown = std::make_shared<TGlucoseDbAdater>(id);
        MsgRouter().Notify(ev::enGlucoseFromUser, std::shared_ptr<IGlucoseAdater>(shown));
        MsgRouter().Notify(ev::enGlucoseTimeLineDraw);

        TDevice meter;
        meter.UserID = id;
        meter.DeviceIDCode = QStringLiteral("I-%1").arg(int(type));
        FDB->Update(meter);
        TPacketRecords download;
        // Forty readings on 1 to 3 March, hours 7 to 18, with values 30 + 11i from 30 to 459, so
        // every range gets some.
        for (int i = 0; i < 40; ++i)
            download.Records.push_back(
                {StoredTime::Text(QDateTime(QDate(2024, 3, 1 + i % 3), QTime(7 + i % 12, i))),
                 QString::number(30 + i * 11), QStringLiteral("0")});
        download.Records.push_back({QStringLiteral("2024-03-02 08:00:00.000"), QStringLiteral("300"),
                                    QStringLiteral("2")}); // a control-solution test
        ASSERT_TRUE(FDB->DevicePacketSync(meter, download));
        // Built from the shown adapter plus the patient's stored readings. The expected 41
        // includes the control-solution test.
        const auto grown = std::make_shared<TGlucoseDbAdater>(*shown, id);
        ASSERT_EQ(grown->Count(), shown->Count() + 41);
        MsgRouter().Notify(ev::enGlucoseFromUser, std::shared_ptr<IGlucoseAdater>(grown));
        MsgRouter().Notify(ev::enGlucoseTimeLineDraw);
        const std::vector<QString> added = AllFigures();

        // A fresh adapter reads everything from the database, so its figures are the reference for
        // the grown one.
        MsgRouter().Notify(ev::enGlucoseFromUser,
                           std::shared_ptr<IGlucoseAdater>(std::make_shared<TGlucoseDbAdater>(id)));
        MsgRouter().Notify(ev::enGlucoseTimeLineDraw);
        EXPECT_EQ(added, AllFigures()) << "the same figures counted from the start";
    }
}

} // namespace
