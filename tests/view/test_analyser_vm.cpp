// The statistics view-model without a display: the texts of the table against a small set of readings
// worked out by hand, the percentage labels, the period types and what the router tells it.
#include "view/ReadingSources.h"
#include "view/ReadingVmTest.h"
#include "view/session/vm.Glucose.Analyser.h"

namespace {

constexpr int PreMeal = 0x10, PostMeal = 0x20, CS = 0x02;

// Monday 4 March 2024 to Sunday 10 March, range 70-180 (the options' range of a download):
//   pre-meal  100 (in), 60 (below), 70 (in, the bound; both markers count as pre-meal)
//   post-meal 200 (above), 180 (in, the bound)
//   other     150 (in), 181 (above)
//   one control-solution test of 300, counted apart.
std::vector<TReading> KnownWeek() {
    // The same eight readings as the view tests' known week, so both check the same hand-worked
    // figures.
    return {At(2024, 3, 4, 7, 0, 100, PreMeal), At(2024, 3, 4, 9, 0, 200, PostMeal),
            At(2024, 3, 4, 12, 0, 60, PreMeal), At(2024, 3, 5, 8, 0, 150),
            At(2024, 3, 5, 19, 0, 181),         At(2024, 3, 5, 20, 0, 300, CS),
            At(2024, 3, 6, 7, 0, 70, 0x30),     At(2024, 3, 10, 13, 0, 180, PostMeal)};
}

// Counts each redraw the view-model asks for through OnValueAssigned. The tests use it to see
// whether an event or a setter recomputed the figures.
class AnalyserVmTest : public ReadingVmTest {
protected:
    void SetUp() override {
        ReadingVmTest::SetUp();
        Vm().OnValueAssigned = [this] {
            ++FRedrawn;
        };
    }
    // The callbacks capture this fixture or a test's locals, so they are cleared before those go
    // away.
    void TearDown() override {
        Vm().OnValueAssigned = nullptr;
        Vm().OnExportBegin = nullptr;
        Vm().OnExportEnd = nullptr;
        ReadingVmTest::TearDown();
    }
    static TvmGlucoseAnalyser& Vm() { return vmOf<TvmGlucoseAnalyser>(); }
    // One row of the table as its nine texts.
    static std::vector<QString> Row(TAnalyserRow row) {
        std::vector<QString> texts;
        for (int c = 0; c < TvmGlucoseAnalyser::ColAnalyserCnt; ++c)
            texts.push_back(Vm().GetCells(row, TAnalyserCol(c)));
        return texts;
    }
    // Reads a weekday row the same way. Day 0 is Monday and day 6 Sunday, as the cases below show.
    static std::vector<QString> Day(int day) {
        std::vector<QString> texts;
        for (int c = 0; c < TvmGlucoseAnalyser::ColAnalyserCnt; ++c)
            texts.push_back(Vm().GetCellDayStrs(day, TAnalyserCol(c)));
        return texts;
    }
    // Converts from UTF-8 so that the Korean and Finnish expectations compare equal.
    static std::vector<QString> Texts(std::initializer_list<const char*> list) {
        std::vector<QString> texts;
        for (const char* t : list)
            texts.push_back(QString::fromUtf8(t));
        return texts;
    }

    int FRedrawn = 0;
};

TEST_F(AnalyserVmTest, CellTextsOfAKnownWeekInBothUnitsAndTwoLanguages) {
    PublishDownload(KnownWeek());
    // In mmol/L, pre-meal 76 / 18 = 4.2 and 100 / 18 = 5.5 are truncated, while the SD 20.817 / 18
    // = 1.157 rounds to 1.2. Finnish writes the same figures with a decimal comma.
    struct TCase {
        int Language, Unit;
        TAnalyserRow Row;
        std::vector<QString> Texts; // Kind Avg Min Max SD Hypo Other Hyper Count
    };
    const TCase cases[] = {
        // 230 div 3 = 76; SD of 100, 60, 70 = 20.817
        {1, 0, arPreMeal, Texts({"Pre-meal", "76", "60", "100", "20.8", "1", "2", "0", "3"})},
        {1, 0, arPostMeal, Texts({"Post-meal", "190", "180", "200", "14.1", "0", "1", "1", "2"})},
        // 331 div 2 = 165; SD of 150, 181 = 21.920
        {1, 0, arOther, Texts({"Other", "165", "150", "181", "21.9", "0", "1", "1", "2"})},
        // 941 div 7 = 134; SD 57.248
        {1, 0, arTotal, Texts({"Total", "134", "60", "200", "57.2", "1", "4", "2", "7"})},
        // mmol/L: figures truncate (134 / 18 = 7.44, 60 / 18 = 3.33), SDs round (57.248 / 18 = 3.18)
        {1, 1, arTotal, Texts({"Total", "7.4", "3.3", "11.1", "3.2", "1", "4", "2", "7"})},
        {1, 1, arPreMeal, Texts({"Pre-meal", "4.2", "3.3", "5.5", "1.2", "1", "2", "0", "3"})},
        {3, 1, arTotal, Texts({"Yhteensä", "7,4", "3,3", "11,1", "3,2", "1", "4", "2", "7"})},
        {0, 0, arPostMeal, Texts({"식후", "190", "180", "200", "14.1", "0", "1", "1", "2"})},
    };
    // Each case switches the options first, so the same readings are read out again in that case's
    // language and unit.
    for (const TCase& c : cases) {
        Prefer(c.Language, c.Unit);
        EXPECT_EQ(Row(c.Row), c.Texts) << "language " << c.Language << " unit " << c.Unit << " row " << c.Row;
    }
    // The 300 flagged CS is counted apart and enters no row.
    EXPECT_EQ(Vm().CSCnt(), 1);
    EXPECT_EQ(Vm().LogAnalysis().TotalCnt(), 7) << "the control-solution test is left out";
}

TEST_F(AnalyserVmTest, WeekdayRowsWithAndWithoutReadings) {
    PublishDownload(KnownWeek());
    struct TCase {
        int Language, Unit, Day;
        std::vector<QString> Texts;
    };
    // Wednesday holds only the 70 with both meal bits. Thursday to Saturday have no readings and
    // show zeros, which read as 0.0 in mmol/L.
    const TCase cases[] = {
        // Monday 100, 200, 60: one in each class; SD 72.111
        {1, 0, 0, Texts({"Mon", "120", "60", "200", "72.1", "1", "1", "1", "3"})},
        {1, 0, 1, Texts({"Tue", "165", "150", "181", "21.9", "0", "1", "1", "2"})},
        {1, 0, 2, Texts({"Wed", "70", "70", "70", "0.0", "0", "1", "0", "1"})},
        {1, 0, 3, Texts({"Thu", "0", "0", "0", "0.0", "0", "0", "0", "0"})},
        {1, 1, 4, Texts({"Fri", "0.0", "0.0", "0.0", "0.0", "0", "0", "0", "0"})},
        {1, 0, 6, Texts({"Sun", "180", "180", "180", "0.0", "0", "1", "0", "1"})},
        {0, 0, 0, Texts({"월", "120", "60", "200", "72.1", "1", "1", "1", "3"})},
        {0, 0, 6, Texts({"일", "180", "180", "180", "0.0", "0", "1", "0", "1"})},
    };
    for (const TCase& c : cases) {
        Prefer(c.Language, c.Unit);
        EXPECT_EQ(Day(c.Day), c.Texts) << "language " << c.Language << " unit " << c.Unit << " day " << c.Day;
    }
    // Only days 0 to 6 exist, and day 7 throws ELogAnalysisError.
    EXPECT_THROW(Vm().GetCellDayStrs(7, acAvg), ELogAnalysisError);
    // GetColStrs returns these English names even after the Korean cases above.
    const char* names[] = {"Kind", "Avg", "Min", "Max", "SD", "Hypo", "Other", "Hyper", "Count"};
    for (int c = 0; c < TvmGlucoseAnalyser::ColAnalyserCnt; ++c)
        EXPECT_EQ(TvmGlucoseAnalyser::GetColStrs(TAnalyserCol(c)), QLatin1String(names[c]));
}

TEST_F(AnalyserVmTest, PercentagesAndSliceLabels) {
    struct TCase {
        int Language, Count, Total;
        const char* Percent;
    };
    // Percentages round to one decimal: 3 / 40 gives 7.5, 1 / 7 = 14.29 gives 14.3, and 2 / 3 =
    // 66.67 gives 66.7. A zero total or a negative count gives 0.0, and Finnish writes 14,3.
    const TCase cases[] = {{1, 3, 40, "7.5"}, {1, 1, 7, "14.3"}, {1, 7, 7, "100.0"},
                           {1, 0, 7, "0.0"},  {1, 0, 0, "0.0"},  {1, 5, 0, "0.0"},
                           {1, -2, 7, "0.0"}, {3, 1, 7, "14,3"}, {1, 2, 3, "66.7"}};
    for (const TCase& c : cases) {
        Prefer(c.Language, 0);
        EXPECT_EQ(Vm().PercentStr(c.Count, c.Total), QLatin1String(c.Percent))
            << c.Count << " of " << c.Total << " language " << c.Language;
    }
    Prefer(1, 0);
    // The formats are printf-style: SliceStr puts the percentage text in place of %s, and %%
    // becomes one percent sign.
    EXPECT_EQ(Vm().FmtHypo(), QStringLiteral("(%s%%)Hypo"));
    EXPECT_EQ(TvmGlucoseAnalyser::SliceStr(Vm().FmtHypo(), Vm().PercentStr(3, 40)),
              QStringLiteral("(7.5%)Hypo"));
    const std::pair<QString, const char*> labels[] = {{Vm().FmtPreMeal(), "(12.5%)Pre-meal"},
                                                      {Vm().FmtPostMeal(), "(12.5%)Post-meal"},
                                                      {Vm().FmtOther(), "(12.5%)Other"},
                                                      {Vm().FmtTarget(), "(12.5%)Target"},
                                                      {Vm().FmtHyper(), "(12.5%)Hyper"}};
    for (const auto& [fmt, label] : labels)
        EXPECT_EQ(TvmGlucoseAnalyser::SliceStr(fmt, QStringLiteral("12.5")), QLatin1String(label));
    // The slice formats follow the language, here Korean.
    Prefer(0, 0);
    EXPECT_EQ(TvmGlucoseAnalyser::SliceStr(Vm().FmtHyper(), QStringLiteral("12.5")),
              QStringLiteral("(12.5%)고혈당"));
}

TEST_F(AnalyserVmTest, ChartPeriodLimitsTheAnalysisOnlyWhenChosen) {
    PublishDownload(KnownWeek());
    EXPECT_EQ(Vm().PeriodType(), awTotal);
    // Index 0 names the whole period and index 1 the chart. The chart's dates stay empty until the
    // chart announces a page.
    EXPECT_EQ(Vm().GetPeriodOfTypeStr(0), QStringLiteral("Whole period"));
    EXPECT_EQ(Vm().GetPeriodOfTypeStr(1), QStringLiteral("Graph"));
    EXPECT_EQ(Vm().GetPeriodOfType(0), QStringLiteral("2024/03/04 ~2024/03/10"));
    EXPECT_EQ(Vm().GetPeriodOfType(1), QString()) << "no page announced yet";

    // The chart shows Monday noon to Tuesday morning: the whole of both days counts.
    FRedrawn = 0;
    // A page from Monday noon to Tuesday 8:00 widens to both whole days. The announcement redraws
    // once even while the whole period is chosen, which keeps the figures at all seven readings.
    MsgRouter().Notify(ev::enGlucoseChartPeriodChange, TPeriod{QDateTime(QDate(2024, 3, 4), QTime(12, 0)),
                                                               QDateTime(QDate(2024, 3, 5), QTime(8, 0))});
    EXPECT_EQ(FRedrawn, 1);
    EXPECT_EQ(Vm().GetPeriodOfType(1), QStringLiteral("2024/03/04 ~2024/03/05"));
    EXPECT_EQ(Vm().LogAnalysis().TotalCnt(), 7) << "all readings while Total is chosen";

    // Switching to the chart redraws. The five readings 100, 200, 60, 150 and 181 sum to 691, and
    // 691 / 5 gives 138 truncated. Their SD is the root of 13364.8 / 4, which is 57.8. 60 lies
    // below range, and 200 and 181 above it.
    Vm().SetPeriodType(awChart);
    EXPECT_EQ(FRedrawn, 2);
    EXPECT_EQ(Vm().LogAnalysis().TotalCnt(), 5) << "Monday's three and Tuesday's two";
    EXPECT_EQ(Vm().CSCnt(), 1) << "Tuesday evening's test";
    EXPECT_EQ(Row(arTotal), Texts({"Total", "138", "60", "200", "57.8", "1", "2", "2", "5"}));
    Vm().SetPeriodType(awChart);
    EXPECT_EQ(FRedrawn, 2) << "an unchanged type changes nothing";

    // the chart turns to Sunday: the figures follow at once
    MsgRouter().Notify(ev::enGlucoseChartPeriodChange, TPeriod{QDateTime(QDate(2024, 3, 10), QTime(13, 0)),
                                                               QDateTime(QDate(2024, 3, 10), QTime(13, 0))});
    // The Sunday page holds only the post-meal 180, and the page change was the third redraw.
    EXPECT_EQ(Vm().LogAnalysis().TotalCnt(), 1);
    EXPECT_EQ(Vm().CSCnt(), 0);
    EXPECT_EQ(Row(arPostMeal), Texts({"Post-meal", "180", "180", "180", "0.0", "0", "1", "0", "1"}));

    Vm().SetPeriodType(awTotal);
    EXPECT_EQ(Vm().LogAnalysis().TotalCnt(), 7);
    // Four redraws in all: the first page, the switch to the chart, the Sunday page and the switch
    // back.
    EXPECT_EQ(FRedrawn, 4);
}

TEST_F(AnalyserVmTest, ChartPeriodRunsFromTheStartOfItsFirstDayToTheEndOfItsLast) {
    // Readings one instant either side of the Monday start and the Tuesday end.
    PublishDownload({At(2024, 3, 3, 23, 59, 101), At(2024, 3, 4, 0, 0, 102),
                     TReading{QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59, 999)), 103, 0},
                     At(2024, 3, 6, 0, 0, 104)});
    Vm().SetPeriodType(awChart);
    // With the chart chosen before any page, the empty period holds nothing.
    EXPECT_EQ(Vm().LogAnalysis().TotalCnt(), 0) << "no page announced: nothing in it";
    MsgRouter().Notify(ev::enGlucoseChartPeriodChange, TPeriod{QDateTime(QDate(2024, 3, 4), QTime(12, 0)),
                                                               QDateTime(QDate(2024, 3, 5), QTime(8, 0))});
    // Only 102 at Monday 00:00 and 103 at Tuesday 23:59:59.999 fall inside. 101 on Sunday and 104
    // at Wednesday 00:00 do not.
    EXPECT_EQ(Vm().LogAnalysis().TotalCnt(), 2);
    EXPECT_EQ(Vm().GetCells(arTotal, acMin), QStringLiteral("102"));
    EXPECT_EQ(Vm().GetCells(arTotal, acMax), QStringLiteral("103"));
}

TEST_F(AnalyserVmTest, ChosenReadingsAndPreferencesRedrawReportBracketIsPassedOn) {
    int begun = 0, ended = 0;
    Vm().OnExportBegin = [&] {
        ++begun;
    };
    Vm().OnExportEnd = [&] {
        ++ended;
    };
    MsgRouter().Notify(ev::enPreferencesChanged);
    EXPECT_EQ(FRedrawn, 0) << "nothing to redraw without a source";
    PublishDownload(KnownWeek());
    EXPECT_EQ(FRedrawn, 1);
    // Choosing a reading in the logbook and one in the chart each redraw, two redraws more.
    MsgRouter().Notify(ev::enGlucoseLogbookIdxChange, 2);
    MsgRouter().Notify(ev::enGlucoseChartIdxChange, 3);
    EXPECT_EQ(FRedrawn, 3);
    MsgRouter().Notify(ev::enPreferencesChanged);
    EXPECT_EQ(FRedrawn, 4);
    EXPECT_EQ(Vm().LogAnalysis().TotalCnt(), 7) << "recomputed from scratch, nothing accumulated";
    // The report bracket is passed on once each to OnExportBegin and OnExportEnd.
    MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
    MsgRouter().Notify(ev::enGlucoseReportDlgEnd);
    EXPECT_EQ(std::pair(begun, ended), std::pair(1, 1));
}

TEST_F(AnalyserVmTest, OnlyControlSolutionTests) {
    // CS combined with PreMeal still counts as a control-solution test, so it stays out of the
    // pre-meal row and every row and day shows zeros.
    PublishDownload({At(2024, 3, 4, 7, 0, 300, CS), At(2024, 3, 5, 7, 0, 40, CS | PreMeal)});
    EXPECT_EQ(Vm().CSCnt(), 2);
    EXPECT_EQ(Row(arTotal), Texts({"Total", "0", "0", "0", "0.0", "0", "0", "0", "0"}));
    EXPECT_EQ(Row(arPreMeal), Texts({"Pre-meal", "0", "0", "0", "0.0", "0", "0", "0", "0"}));
    EXPECT_EQ(Day(0)[8], QStringLiteral("0"));
}

TEST_F(AnalyserVmTest, APatientsRangeAndStoringOrder) {
    // stored out of time order (two meters): the whole period runs from the earliest to the latest
    const int id = StorePatient(
        {At(2024, 3, 10, 8, 0, 150), At(2024, 3, 4, 8, 0, 75), At(2024, 3, 6, 8, 0, 170)}, 80, 160);
    // Opening a patient publishes the stored readings with the patient's own range, 80-160, not
    // the options' 70-180.
    PublishPatient(id);
    EXPECT_EQ(Vm().GetPeriodOfType(0), QStringLiteral("2024/03/04 ~2024/03/10"));
    // 75 lies below 80 and 170 above 160. 395 / 3 gives 131 truncated, and the SD of 150, 75 and
    // 170 is 50.1.
    EXPECT_EQ(Row(arOther), Texts({"Other", "131", "75", "170", "50.1", "1", "1", "1", "3"}))
        << "the patient's range 80-160";

    // the patient's range edited: the readings move between the classes
    std::unique_ptr<TUser> edited = FDB->User(id, false);
    // The range is edited in the database, and enUserUpdated makes the view-model reclassify,
    // putting all three readings within 70-180.
    edited->Hypo = 70;
    edited->Hyper = 180;
    FDB->Update(*edited);
    MsgRouter().Notify(ev::enUserUpdated, id);
    EXPECT_EQ(Row(arOther), Texts({"Other", "131", "75", "170", "50.1", "0", "3", "0", "3"}));
}

// The figures are kept for the readings, the range and the period they were made of, and made
// anew when any of them changes: each time equal to a fresh analysis of what is shown.
TEST_F(AnalyserVmTest, KeptFiguresFollowReadingsRangeAndPeriod) {
    // Builds a fresh analysis the way the view-model should. It is cleared with the view-model's
    // current bounds, fed each reading of its source, filtered by the period only when the chart's
    // period is chosen, then calculated. Each kept figure must equal the fresh one.
    const auto expectFresh = [](const char* step) {
        SCOPED_TRACE(step);
        const IGlucoseAdater& source = *Vm().Glucose();
        const TLogAnalysis& kept = Vm().LogAnalysis();
        TLogAnalysis fresh;
        fresh.Clear(Vm().HypoValue(), Vm().HyperValue());
        const TPeriod& period = Vm().Period();
        for (int i = 0; i < source.Count(); ++i)
            if (Vm().PeriodType() == awTotal || period.Contains(source.GetDateTime(i)))
                fresh.Add(source.GetValue(i), source.GetEvent(i), source.GetDateTime(i));
        fresh.Calc();
        EXPECT_EQ(kept.TotalCnt(), fresh.TotalCnt());
        EXPECT_EQ(kept.TotalAvg(), fresh.TotalAvg());
        EXPECT_EQ(std::pair(kept.Min(), kept.Max), std::pair(fresh.Min(), fresh.Max));
        EXPECT_FLOAT_EQ(kept.TotalStdDev, fresh.TotalStdDev);
        EXPECT_EQ(std::tuple(kept.Hypo.TotalCnt(), kept.Others.TotalCnt(), kept.Hyper.TotalCnt()),
                  std::tuple(fresh.Hypo.TotalCnt(), fresh.Others.TotalCnt(), fresh.Hyper.TotalCnt()));
        EXPECT_EQ(kept.CSCnt, fresh.CSCnt);
        for (int day = 0; day < 7; ++day)
            EXPECT_EQ(kept.DayInfos(day).Cnt(), fresh.DayInfos(day).Cnt()) << day;
    };
    const int anna = StorePatient(KnownWeek(), 70, 180);
    // the same number of readings, other values and days
    std::vector<TReading> other = KnownWeek();
    // Shifting every reading by a day and adding 45 keeps the count at eight, so figures reused by
    // count alone would differ from the fresh ones.
    for (TReading& r : other) {
        r.Value += 45;
        r.When = r.When.addDays(1);
    }
    const int bo = StorePatient(other, 70, 180);
    PublishPatient(anna);
    expectFresh("opened");
    MsgRouter().Notify(ev::enGlucoseLogbookIdxChange, 2);
    expectFresh("a reading chosen");
    PublishPatient(bo);
    expectFresh("another patient with as many readings");
    // The 300 control-solution test becomes 345 but stays out, so the largest analysed value is
    // 200 + 45 = 245.
    EXPECT_EQ(Vm().LogAnalysis().Max, 245);

    // a download stored for the patient and the patient opened again
    TDevice meter;
    // The meter is stored for bo, so its synced records become bo's readings.
    meter.UserID = bo;
    meter.DeviceIDCode = QStringLiteral("B-1");
    FDB->Update(meter);
    TPacketRecords download;
    download.Records = {
        {QStringLiteral("2024-03-11 08:00:00.000"), QStringLiteral("400"), QStringLiteral("0")},
        {QStringLiteral("2024-03-11 09:00:00.000"), QStringLiteral("41"), QStringLiteral("16")}};
    ASSERT_TRUE(FDB->DevicePacketSync(meter, download));
    // Opening bo again reads the stored readings anew, now including 400 and 41 on 11 March.
    PublishPatient(bo);
    expectFresh("new readings");
    EXPECT_EQ(std::pair(Vm().LogAnalysis().Min(), Vm().LogAnalysis().Max), std::pair(41, 400));

    // another download added to the open patient: its list grows by the new readings alone, and so
    // do the figures
    download.Records = {
        {QStringLiteral("2024-03-12 08:00:00.000"), QStringLiteral("30"), QStringLiteral("0")},
        {QStringLiteral("2024-03-12 12:00:00.000"), QStringLiteral("250"), QStringLiteral("32")}};
    ASSERT_TRUE(FDB->DevicePacketSync(meter, download));
    const auto shown = std::dynamic_pointer_cast<TGlucoseDbAdater>(Vm().Glucose());
    ASSERT_TRUE(shown);
    // Built from the shown list and the patient, this list keeps the shown readings as its prefix
    // and adds the two just synced. A list read anew shares none of them.
    const auto grown = std::make_shared<TGlucoseDbAdater>(*shown, bo);
    EXPECT_EQ(grown->SharedPrefix(*shown), shown->Count());
    EXPECT_EQ(grown->Count(), shown->Count() + 2);
    EXPECT_EQ(TGlucoseDbAdater(bo).SharedPrefix(*shown), 0) << "a list read anew is one of its own";
    // The grown list is published like a patient's readings, and the figures must match a full
    // analysis of it.
    MsgRouter().Notify(ev::enGlucoseFromUser, std::shared_ptr<IGlucoseAdater>(grown));
    MsgRouter().Notify(ev::enGlucoseTimeLineDraw);
    expectFresh("a download added to the open patient");
    // 30 becomes the new minimum, and 250 stays under 400.
    EXPECT_EQ(std::pair(Vm().LogAnalysis().Min(), Vm().LogAnalysis().Max), std::pair(30, 400));

    // the patient's range edited
    std::unique_ptr<TUser> edited = FDB->User(bo, false);
    // A hypo bound of 120 moves the readings under 120 into the below-range class.
    edited->Hypo = 120;
    FDB->Update(*edited);
    MsgRouter().Notify(ev::enUserUpdated, bo);
    expectFresh("range edited");

    // the chart's period, then another one, then the whole period again
    MsgRouter().Notify(ev::enGlucoseChartPeriodChange, TPeriod{QDateTime(QDate(2024, 3, 5), QTime(10, 0)),
                                                               QDateTime(QDate(2024, 3, 6), QTime(0, 0))});
    // The page from 5 to 6 March is announced before the switch, so the switch alone applies it.
    Vm().SetPeriodType(awChart);
    expectFresh("a period");
    MsgRouter().Notify(ev::enGlucoseChartPeriodChange, TPeriod{QDateTime(QDate(2024, 3, 11), QTime(0, 0)),
                                                               QDateTime(QDate(2024, 3, 11), QTime(0, 0))});
    // On 11 March lie the shifted 180, now 225, and the two synced readings 400 and 41, three in
    // all.
    expectFresh("another period");
    EXPECT_EQ(Vm().LogAnalysis().TotalCnt(), 3);
    Vm().SetPeriodType(awTotal);
    expectFresh("the whole period again");
}

} // namespace
