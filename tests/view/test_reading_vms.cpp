// The reading view-models without a display: sources, ranges, texts, the logbook's rows and the
// chart's time line.
#include "core/session/vm.Main.h"
#include "report/session/vm.Glucose.ReportDlg.h"
#include "support/TestSupport.h"
#include "view/ReadingSources.h"
#include "view/ReadingVmTest.h"
#include "view/session/m.Glucose.LogbookModel.h"
#include "view/session/vm.Glucose.Analyser.h"
#include "view/session/vm.Glucose.Chart.h"
#include "view/session/vm.Glucose.Insight.h"
#include "view/session/vm.Glucose.Logbook.h"
#include "view/session/vm.Glucose.SingleView.h"
#include "view/session/vm.Glucose.TabView.h"
#include "view/session/vm.PreferencesDlg.h"
#include "view/session/vm.User.EditDlg.h"
#include "view/session/vm.UserList.Form.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QtTest/QTest>

namespace {

// Exposes the formatting helpers that subclasses use.
class TFormatProbe : public TvmGlucose {
public:
    using TvmGlucose::GlucoseFloatStr;
    using TvmGlucose::GlucoseStr;
};

// Readings 0 and 1 (650 and 9) fall outside the shown range and read "Hi" and "Lo". Readings 3 and
// 4 (10 and 600) are the edges and still show as numbers. The same five readings are checked under
// every unit and language below.
TEST_F(ReadingVmTest, ValueTextsFollowUnitRangeRuleAndDecimalSeparator) {
    PublishDownload({At(2024, 3, 1, 8, 0, 650), At(2024, 3, 1, 9, 0, 9), At(2024, 3, 1, 10, 0, 100),
                     At(2024, 3, 1, 11, 0, 10), At(2024, 3, 1, 12, 0, 600)});
    struct TCase {
        int Language, Unit;
        std::vector<const char*> Texts;
    };
    // Unit 1 divides by 18 and cuts the result to one decimal: 100 / 18 = 5.555 shows "5.5" and
    // 600 / 18 = 33.333 shows "33.3". Language 3 writes the same digits with a comma.
    const TCase cases[] = {{1, 0, {"Hi", "Lo", "100", "10", "600"}},
                           {1, 1, {"Hi", "Lo", "5.5", "0.5", "33.3"}},
                           {3, 1, {"Hi", "Lo", "5,5", "0,5", "33,3"}}};
    for (const TCase& c : cases) {
        // The preferences change before each case, so every text below is formed again from the
        // same stored readings.
        Prefer(c.Language, c.Unit);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Base().GetValueStr(i), QLatin1String(c.Texts[size_t(i)]))
                << "language " << c.Language << " unit " << c.Unit << " reading " << i;
    }
    // Only the text says "Hi". The value itself stays the stored 650.
    EXPECT_EQ(Base().GetValue(0), 650) << "the stored value stays";
    // A unit the texts do not handle gives an empty value text and a zero scale maximum instead of
    // a guessed conversion.
    FDB->Option().GlucoseUnit = 7;
    EXPECT_EQ(Base().GetValueStr(2), QString()) << "an unknown unit has no text";
    EXPECT_EQ(Base().GlucoseMax(), 0.0f);
}

// Bounds and averages take other paths than reading texts. A lower bound of 650 prints as a
// number, averages round to one decimal, and bounds in unit 1 are cut.
TEST_F(ReadingVmTest, BoundsHaveNoRangeRuleAndAveragesOneDecimal) {
    const int id = StorePatient({At(2024, 3, 1, 8, 0, 120)}, 650, 700);
    PublishPatient(id);
    EXPECT_EQ(Base().HypoStr(), QStringLiteral("650")) << "a bound is a number even above 600";
    TFormatProbe probe;
    EXPECT_EQ(probe.GlucoseFloatStr(100.46), QStringLiteral("100.5"));
    EXPECT_EQ(probe.GlucoseStr(70), QStringLiteral("70"));
    Prefer(1, 1);
    // Average: 100.46 → "100.5" in unit 0. Bound: 70 / 18 = 3.888 is cut to "3.8", while the
    // average rounds.
    EXPECT_EQ(probe.GlucoseFloatStr(100.46), QStringLiteral("5.6")) << "100.46 / 18 = 5.581, rounded";
    EXPECT_EQ(probe.GlucoseStr(70), QStringLiteral("3.8")) << "bounds truncate";
    // The scale maximum in unit 1 is 600 / 18 as a float, with no Hi/Lo rule applied.
    EXPECT_FLOAT_EQ(Base().GlucoseMax(), 33.333332f);
}

TEST_F(ReadingVmTest, EventLabelsDateAndTimeTexts) {
    // Event words: 0x10 pre-meal, 0x20 post-meal, 0x02 control solution, 0x12 both pre-meal and
    // control, and 0x40 has no label. The first reading also sits on a year's last day, so a date
    // pattern with its parts in the wrong order shows in the texts.
    PublishDownload({At(2019, 12, 31, 7, 5, 100, 0x10), At(2020, 1, 2, 13, 40, 100, 0x20),
                     At(2020, 1, 2, 14, 0, 100, 0x02), At(2020, 1, 2, 15, 0, 100, 0x12),
                     At(2020, 1, 2, 16, 0, 100, 0x40)});
    EXPECT_EQ(Base().GetEventStr(0), QStringLiteral("Pre-meal"));
    EXPECT_EQ(Base().GetEventStr(1), QStringLiteral("Post-meal"));
    EXPECT_EQ(Base().GetEventStr(2), QStringLiteral("CS"));
    EXPECT_EQ(Base().GetEventStr(3), QStringLiteral("Pre-meal")) << "pre-meal goes before control solution";
    EXPECT_EQ(Base().GetEventStr(4), QString());
    EXPECT_EQ(Base().GetDateTimeStr(0), QStringLiteral("2019-12-31 07:05:00.000"));
    EXPECT_EQ(Base().GetDate(0), QDate(2019, 12, 31));
    // Pattern codes 0, 1 and 2 order the same day as year/month/day, month/day/year and
    // day/month/year.
    const std::pair<int, const char*> dates[] = {{0, "2019/12/31"}, {1, "12/31/2019"}, {2, "31/12/2019"}};
    for (const auto& [code, text] : dates) {
        Prefer(1, 0, code);
        EXPECT_EQ(Base().GetDateStr(0), QLatin1String(text)) << code;
    }
    // Language 3 keeps pattern 2's order but puts its own separator between the parts. The time
    // text also uses it.
    Prefer(3, 0, 2);
    EXPECT_EQ(Base().GetDateStr(0), QStringLiteral("31.12.2019")) << "the language's separator";
    EXPECT_EQ(Base().GetTimeStr(1), QStringLiteral("13.40"));
}

// Stored texts are the meter's wall-clock time: with a desktop zone that has summer time, a
// reading in the skipped hour keeps its day and time in every text and in the chart's order.
TEST_F(ReadingVmTest, ReadingsInTheSkippedHourKeepTheirWallClockTime) {
    // TZ is saved first, so the process gets back the zone it had, or none, whatever this test
    // sets.
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    const int id = StorePatient({}, 70, 180);
    // The readings are appended to a copy of the stored patient with their date texts set
    // directly. The 02:30 text reaches the store as written, with no zone conversion on the way
    // in.
    TUser patient = *FDB->User(id, false);
    for (const char* date :
         {"2026-03-29 01:50:00.000", "2026-03-29 02:30:00.000", "2026-03-29 03:10:00.000"}) {
        TGlucose& g = patient.Glucoses.emplace_back();
        g.Value = 100;
        g.Date = QLatin1String(date);
    }
    FDB->UserUpdate(patient);
    // Selecting the patient opens it and reads the three readings into the shared list.
    MsgRouter().Notify(ev::enUserSelect, id);
    Prefer(1, 0, 0);
    // Pattern 0 in language 1 gives a 12-hour time. The stored 02:30 must come back as 2:30, not
    // moved past the skipped hour.
    EXPECT_EQ(Base().GetTimeStr(1), QStringLiteral("2:30 AM"));
    EXPECT_EQ(Base().GetDateStr(1), QStringLiteral("2026/03/29"));
    EXPECT_EQ(Base().GetDateTimeStr(1), QStringLiteral("2026-03-29 02:30:00.000"));
    // If 02:30 were moved forward to 03:30, it would sort after 03:10, and the second check and
    // the chart's order would fail.
    EXPECT_LT(Base().GetDayTime(0), Base().GetDayTime(1));
    EXPECT_LT(Base().GetDayTime(1), Base().GetDayTime(2));
    EXPECT_EQ(vmOf<TvmGlucoseChart>().TimeOrder(), (std::vector<int>{0, 1, 2}));
    // The zone is put back, and tzset runs again, so later tests convert times as before.
    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
    ::tzset();
}

// Opening a patient reads the readings once, into the one list every reading view-model shows;
// the patients the view-models hold carry no readings, and choosing a patient in the list (a
// single click) reads none.
TEST_F(ReadingVmTest, OpenReadsTheReadingsOnceIntoOneSharedList) {
    const int anna = StorePatient({At(2024, 3, 4, 7, 0, 100), At(2024, 3, 5, 7, 0, 110)});
    const int bo = StorePatient({At(2024, 3, 4, 8, 0, 120)});
    int assigned = 0, sources = 0;
    // The two counters show how often each event is announced. Both handlers are removed at the
    // end because the lambdas capture these locals.
    const TNotifyProc countAssigned = MsgRouter().On(ev::enUserAssigned, [&] { ++assigned; });
    const TNotifyProc countSources = MsgRouter().On(ev::enGlucoseFromUser, [&] { ++sources; });
    MsgRouter().Notify(ev::enUserSelect, anna);
    EXPECT_EQ(std::pair(assigned, sources), std::pair(1, 1)) << "announced once";
    // TvmMain owns the list that every reading view-model below is expected to point at.
    const std::shared_ptr<IGlucoseAdater> shared = vmOf<TvmMain>().Glucoses();
    ASSERT_TRUE(shared);
    ASSERT_EQ(shared->Count(), 2);
    const std::pair<const char*, const TvmGlucose*> views[] = {
        {"base", &vmOf<TvmGlucose>()},           {"logbook", &vmOf<TvmGlucoseLogbook>()},
        {"chart", &vmOf<TvmGlucoseChart>()},     {"statistics", &vmOf<TvmGlucoseAnalyser>()},
        {"insight", &vmOf<TvmGlucoseInsight>()}, {"report", &vmOf<TvmGlucoseReportDlg>()},
    };
    // Each view-model has to hold the very same list object, not a copy. Its patient record
    // carries no readings of its own.
    for (const auto& [name, vm] : views) {
        EXPECT_EQ(vm->Glucose().get(), shared.get()) << name;
        ASSERT_TRUE(vm->User()) << name;
        EXPECT_TRUE(vm->User()->Glucoses.empty()) << name << ": no copy of the readings";
    }

    // enUserAssigned alone, as a single click sends it, must change neither the shared list nor
    // the chart's, and it must read no new source.
    MsgRouter().Notify(ev::enUserAssigned, bo); // a single click on another row
    EXPECT_EQ(vmOf<TvmMain>().Glucoses().get(), shared.get()) << "no readings read";
    EXPECT_EQ(vmOf<TvmGlucoseChart>().Glucose().get(), shared.get());
    EXPECT_EQ(sources, 1);
    MsgRouter().RemoveHandler(ev::enUserAssigned, countAssigned);
    MsgRouter().RemoveHandler(ev::enGlucoseFromUser, countSources);
}

// A long record is read on a worker thread: the open returns at once with the patient and none of
// its readings (nobody else's either), the readings come when read, and a patient opened meanwhile is
// not replaced by the slower one.
TEST_F(ReadingVmTest, ALongRecordIsReadOffTheWindowsThread) {
    // Exactly TvmMain::OffThreadFrom readings, half an hour apart, with values cycling from 60 to
    // 259. This is the smallest count that this test expects to be read on a worker.
    std::vector<TReading> many;
    const QDateTime start(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < TvmMain::OffThreadFrom; ++i)
        many.push_back({start.addSecs(qint64(i) * 1800), 60 + i % 200, 0});
    const int anna = StorePatient(many);
    const int bo = StorePatient({At(2024, 3, 4, 8, 0, 120)});
    TvmMain& main = vmOf<TvmMain>();
    int shown = 0;
    const TNotifyProc countShown = MsgRouter().On(ev::enGlucoseTimeLineDraw, [&] { ++shown; });

    // Bo is shown first, so there are stale readings that could leak under Anna. The draw counter
    // is reset after his draw.
    PublishPatient(bo);
    shown = 0;
    std::vector<bool> loading;
    const TNotifyProc countLoading =
        MsgRouter().On(ev::enGlucoseLoading, [&] { loading.push_back(MsgRouter().Value<bool>()); });
    MsgRouter().Notify(ev::enUserSelect, anna);
    // Right after the select, the read is still running. One loading=true has been announced, and
    // one draw shows Anna's page with no readings.
    EXPECT_TRUE(main.ReadingsLoading());
    EXPECT_EQ(loading, std::vector<bool>{true});
    EXPECT_EQ(shown, 1) << "the patient at once, without readings";
    EXPECT_EQ(Base().Count(), 0) << "Bo's reading is not shown under Anna";
    ASSERT_TRUE(Base().User());
    EXPECT_EQ(Base().User()->ID, anna);
    // The worker gets up to 30 s. When it finishes, a second draw and loading=false follow.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main.ReadingsLoading(); }, 30000));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
    ASSERT_TRUE(Base().Glucose());
    EXPECT_EQ(Base().Count(), TvmMain::OffThreadFrom);
    EXPECT_EQ(Base().GetDateTimeStr(TvmMain::OffThreadFrom - 1), StoredTime::Text(many.back().When));
    // 80 is Anna's stored lower bound, not the meter default of 70 that another test sees.
    EXPECT_EQ(Base().HypoValue(), 80) << "the patient's own range";

    // opened again, then another patient before it is read: the other one stays
    MsgRouter().Notify(ev::enUserSelect, anna);
    // Bo's short record is read at once, so loading ends before Anna's worker is done, and Anna's
    // later result has to be dropped.
    MsgRouter().Notify(ev::enUserSelect, bo);
    EXPECT_FALSE(main.ReadingsLoading());
    // The event loop runs for 300 ms with nothing expected to arrive. A late list from Anna's
    // worker would change the count or the draws.
    StayQuiet(300, "a worker's list would be shown within the next turns of the event loop");
    EXPECT_EQ(Base().Count(), 1);
    // Draws 3 and 4 are Anna's empty page and Bo's page. No fifth draw comes from Anna's finished
    // read.
    EXPECT_EQ(shown, 4) << "Anna without readings, then Bo";
    EXPECT_EQ(loading, (std::vector<bool>{true, false, true, false}));
    MsgRouter().RemoveHandler(ev::enGlucoseTimeLineDraw, countShown);
    MsgRouter().RemoveHandler(ev::enGlucoseLoading, countLoading);
}

// The patient list's report button on a long record: the report opens over the patient's readings
// once they are read, never over none; not at all when another patient is opened first.
TEST_F(ReadingVmTest, AReportAskedForOverALongRecordWaitsForItsReadings) {
    std::vector<TReading> many;
    const QDateTime start(QDate(2021, 1, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < TvmMain::OffThreadFrom; ++i)
        many.push_back({start.addSecs(qint64(i) * 1800), 60 + i % 200, 0});
    const int anna = StorePatient(many);
    const int bo = StorePatient({At(2024, 3, 4, 8, 0, 120)});
    TvmUserListForm& list = vmOf<TvmUserListForm>();
    // The list is loaded so that rows exist. indexOf then maps a patient id to its row, or to -1
    // when the patient is absent.
    list.LoadList();
    const auto indexOf = [&](int id) {
        for (int i = 0; i < list.Count(); ++i)
            if (list.GetID(i) == id)
                return i;
        return -1;
    };
    std::vector<int> reportOver; // the readings the report dialog had when it opened
    // Each report that opens records how many readings its dialog held at that moment.
    const TNotifyProc countReports = MsgRouter().On(
        ev::enGlucoseReportDlgOpen, [&] { reportOver.push_back(vmOf<TvmGlucoseReportDlg>().Count()); });

    // Exporting the long record returns before any report. The report comes only after the
    // worker's list, with all OffThreadFrom readings.
    list.UserSelectAndExport(indexOf(anna));
    EXPECT_TRUE(reportOver.empty()) << "not over the record before it is read";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reportOver.empty(); }, 30000));
    EXPECT_EQ(reportOver, std::vector<int>{TvmMain::OffThreadFrom});

    reportOver.clear();
    // A second export of Anna is overtaken by Bo's select. After 500 ms still no report may have
    // opened, not even over Bo's readings.
    list.UserSelectAndExport(indexOf(anna));
    MsgRouter().Notify(ev::enUserSelect, bo); // another patient opened before the record is read
    StayQuiet(500, "the worker's list and a report after it would come within the next turns");
    EXPECT_TRUE(reportOver.empty());

    // Bo's record is short, so the report opens within the call over his one reading.
    list.UserSelectAndExport(indexOf(bo));
    EXPECT_EQ(reportOver, std::vector<int>{1}) << "a short record's report opens at once";
    MsgRouter().RemoveHandler(ev::enGlucoseReportDlgOpen, countReports);
}

TEST_F(ReadingVmTest, RangeFollowsTheSourceAndTheDefaultOnlyForMeterReadings) {
    int redrawn = 0, defaultChanged = 0, userUpdated = 0;
    // The counters record redraws, changes of the default range passed on to the views, and
    // patient updates passed on to them.
    Base().OnValueAssigned = [&] {
        ++redrawn;
    };
    Base().OnPereferencesTargetGlucoseChagned = [&] {
        ++defaultChanged;
    };
    Base().OnUserUpdated = [&] {
        ++userUpdated;
    };
    // Before any source is published, the name text is "Unknown", nothing is assigned and the
    // count is 0.
    EXPECT_EQ(Base().UserName(), QStringLiteral("Unknown"));
    EXPECT_FALSE(Base().GlucosesAssigned());
    EXPECT_EQ(Base().Count(), 0);

    PublishDownload({At(2024, 1, 1, 8, 0, 100)});
    EXPECT_EQ(redrawn, 1);
    EXPECT_FALSE(Base().GlucosesFromUser());
    // Meter readings take the default range from the options, 70 to 180 here.
    EXPECT_EQ(std::pair(Base().HypoValue(), Base().HyperValue()), std::pair(70, 180));
    FDB->Option().Hypo = 90;
    MsgRouter().Notify(ev::enPreferencesTargetGlucoseChanged);
    EXPECT_EQ(Base().HypoValue(), 90) << "meter readings follow the default range";
    EXPECT_EQ(defaultChanged, 1);

    // a patient edited while the meter's readings are shown: reloaded, nothing else
    const int other = StorePatient({}, 60, 200);
    // A patient edited while meter readings are shown leaves the range at 90 and is not passed on
    // as a patient update.
    MsgRouter().Notify(ev::enUserUpdated, other);
    EXPECT_EQ(Base().HypoValue(), 90);
    EXPECT_EQ(userUpdated, 0);

    const int id = StorePatient({At(2024, 1, 1, 8, 0, 100)}, 80, 160);
    PublishPatient(id);
    EXPECT_TRUE(Base().GlucosesFromUser());
    EXPECT_EQ(std::pair(Base().HypoValue(), Base().HyperValue()), std::pair(80, 160));
    EXPECT_EQ(Base().HypoStr(), QStringLiteral("80"));
    FDB->Option().Hypo = 50;
    MsgRouter().Notify(ev::enPreferencesTargetGlucoseChanged);
    // Changing the default to 50 leaves the patient's 80. defaultChanged stays 1, so the views
    // hear nothing.
    EXPECT_EQ(Base().HypoValue(), 80) << "a patient's readings keep the patient's range";
    EXPECT_EQ(defaultChanged, 1) << "and no view is told";

    // The stored patient is edited and the update is announced. The view-model reads the patient
    // again, picks up the new upper bound of 150, and tells its views once.
    std::unique_ptr<TUser> edited = FDB->User(id, false);
    edited->Hyper = 150;
    FDB->Update(*edited);
    MsgRouter().Notify(ev::enUserUpdated, id);
    EXPECT_EQ(Base().HyperValue(), 150);
    EXPECT_EQ(userUpdated, 1);
    EXPECT_EQ(Base().UserName(), QStringLiteral("Anna Berg"));
}

TEST_F(ReadingVmTest, UserNameWithOneOrNoName) {
    // With only a last name, the name text is that name alone. With no names at all, it is empty.
    PublishPatient(StorePatient({}, 70, 180, QString(), QStringLiteral("Berg")));
    EXPECT_EQ(Base().UserName(), QStringLiteral("Berg"));
    PublishPatient(StorePatient({}, 70, 180, QString(), QString()));
    EXPECT_EQ(Base().UserName(), QString());
}

TEST_F(ReadingVmTest, LogbookAndChartPointAtEachOthersReadings) {
    auto& logbook = vmOf<TvmGlucoseLogbook>();
    auto& chart = vmOf<TvmGlucoseChart>();
    std::vector<int> inLogbook, inChart;
    int unitChanged = 0;
    logbook.OnFindIdx = [&](int i) {
        inLogbook.push_back(i);
    };
    chart.OnFindIdx = [&](int i) {
        inChart.push_back(i);
    };
    logbook.OnGlucoseUnitChanged = [&] {
        ++unitChanged;
    };

    // With no source yet, a preferences change refills nothing, and a chart annotation at 0 finds
    // no logbook row.
    MsgRouter().Notify(ev::enPreferencesChanged);
    EXPECT_EQ(unitChanged, 0) << "nothing to refill without a source";
    chart.SetAnnotationIdx(0);
    chart.FindInLogbook();
    EXPECT_TRUE(inLogbook.empty()) << "no source, nothing published";

    PublishDownload({At(2024, 1, 1, 8, 0, 100), At(2024, 1, 2, 8, 0, 110)});
    // The logbook asks the chart for reading 1, and the chart's handler gets exactly that index.
    logbook.FindInChart(1);
    EXPECT_EQ(inChart, std::vector<int>{1});
    chart.SetAnnotationIdx(1);
    chart.FindInLogbook();
    // Index 2 is one past the two readings and -1 is before them. Neither is published, so only 1
    // reaches the logbook.
    chart.SetAnnotationIdx(2);
    chart.FindInLogbook();
    chart.SetAnnotationIdx(-1);
    chart.FindInLogbook();
    EXPECT_EQ(inLogbook, std::vector<int>{1}) << "indices outside the readings are not published";
    MsgRouter().Notify(ev::enPreferencesChanged);
    EXPECT_EQ(unitChanged, 1);
}

TEST_F(ReadingVmTest, LogbookRowsSortByTheDateKeyOfEachPatternAndKeepReadingIndices) {
    auto& logbook = vmOf<TvmGlucoseLogbook>();
    TGlucoseLogbookModel model(logbook);
    // In fatal mode, the tester checks the model's consistency on every change and stops the test
    // at the first fault.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Reading indices by date: 3 (2019-11-30), 1 (2019-12-31), 2 and 0 (2020-01-02, 07:30 and
    // 09:00), and 4 (2020-01-10).
    PublishDownload({At(2020, 1, 2, 9, 0, 300, 0x20), At(2019, 12, 31, 23, 0, 5, 0x10),
                     At(2020, 1, 2, 7, 30, 650, 0x12), At(2019, 11, 30, 6, 0, 99, 0x40),
                     At(2020, 1, 10, 12, 0, 100, 0x02)});
    model.Refill();
    ASSERT_EQ(model.rowCount(), 5);
    ASSERT_EQ(model.columnCount(), 7);
    // Column 0 holds the reading's index, so the row order can be read back as a list of indices.
    const auto readings = [&] {
        std::vector<int> out;
        for (int r = 0; r < model.rowCount(); ++r)
            out.push_back(model.data(model.index(r, 0)).toString().toInt());
        return out;
    };
    // one key rule per pattern; every pattern sorts as calendar days
    for (int code : {0, 1, 2}) {
        Prefer(1, 0, code);
        model.RefreshTexts();
        // Pattern 0's date text already sorts as text, so column 1 is used. Patterns 1 and 2 sort
        // on column 5's key, such as "20191231" beside "12/31/2019".
        model.sort(code == 0 ? 1 : 5, Qt::AscendingOrder);
        EXPECT_EQ(readings(), (std::vector<int>{3, 1, 2, 0, 4})) << "date pattern " << code;
        if (code == 1) {
            EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("12/31/2019"));
            EXPECT_EQ(model.data(model.index(1, 5)).toString(), QStringLiteral("20191231"));
        }
    }
    // Value, largest first: 650 ("Hi"), 300, 100, 99, then 5 ("Lo"). So Hi stays above every
    // number and Lo below.
    model.sort(4, Qt::DescendingOrder);
    EXPECT_EQ(readings(), (std::vector<int>{2, 0, 4, 3, 1})) << "Hi above the numbers, Lo below";
    EXPECT_EQ(model.data(model.index(0, 4)).toString(), QStringLiteral("Hi"));
    EXPECT_EQ(model.ReadingOfRow(0), 2) << "row 0 carries reading 2";
    EXPECT_EQ(model.RowOfReading(1), 4);

    // A persistent index on reading 3's row has to move with that row through the next sort.
    QPersistentModelIndex held = model.index(model.RowOfReading(3), 1);
    // Time of day ignores the date: 06:00, 07:30, 09:00, 12:00, 23:00.
    model.sort(2, Qt::AscendingOrder);
    EXPECT_EQ(readings(), (std::vector<int>{3, 2, 0, 4, 1})) << "by time of day";
    EXPECT_EQ(model.ReadingOfRow(held.row()), 3) << "a held row follows its reading";
    // Event column: the marker order 0 to 3, then readings without a marker. Reading 2's 0x12 has
    // no marker, so it goes last.
    model.sort(3, Qt::AscendingOrder);
    EXPECT_EQ(readings(), (std::vector<int>{1, 0, 4, 3, 2})) << "pre, post, CS, 0x40, then none";

    // Only one known flag alone gets an image. Combined flags (0x12, 0x30) and no flag get -1.
    const std::pair<int, int> markers[] = {{0x10, 0},  {0x20, 1}, {0x02, 2}, {0x40, 3},
                                           {0x12, -1}, {0, -1},   {0x30, -1}};
    for (const auto& [word, marker] : markers)
        EXPECT_EQ(TGlucoseLogbookModel::MarkerOf(word), marker) << word;
    EXPECT_EQ(model.data(model.index(model.RowOfReading(2), 3), TGlucoseLogbookModel::MarkerRole).toInt(), -1)
        << "0x12 shows no image although it is a control-solution test for the statistics";
}

TEST_F(ReadingVmTest, ChartBoundsPointKindsAndPeriodTexts) {
    auto& chart = vmOf<TvmGlucoseChart>();
    // Bounds are inclusive: 70 and 180 are in range, 69 is below, 181 is above. Flag 0x02 makes a
    // control point whatever its value, while 0x12 is treated by its value (20 is below).
    PublishDownload({At(2024, 1, 1, 8, 0, 70), At(2024, 1, 1, 9, 0, 69), At(2024, 1, 1, 10, 0, 180),
                     At(2024, 1, 1, 11, 0, 181), At(2024, 1, 1, 12, 0, 400, 0x02),
                     At(2024, 1, 1, 13, 0, 20, 0x12)});
    const TvmGlucoseChart::TPointKind kinds[] = {TvmGlucoseChart::pkInRange, TvmGlucoseChart::pkBelow,
                                                 TvmGlucoseChart::pkInRange, TvmGlucoseChart::pkAbove,
                                                 TvmGlucoseChart::pkControl, TvmGlucoseChart::pkBelow};
    // Point kinds come out the same in both units, since they are judged on the stored values.
    for (int unit : {0, 1}) {
        Prefer(1, unit);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(chart.PointKindOf(i), kinds[i]) << "unit " << unit << " reading " << i;
    }
    // After the loop the unit is 1. The band keeps 70 / 18 = 3.888 and 180 / 18 = 10 exactly,
    // while the bound text cuts 3.888 to "3.8".
    EXPECT_FLOAT_EQ(chart.Hypo(), 70.0f / 18.0f) << "the band is not truncated";
    EXPECT_FLOAT_EQ(chart.Hyper(), 10.0f);
    EXPECT_EQ(chart.HypoStr() + QStringLiteral(" ~ ") + chart.HyperStr(), QStringLiteral("3.8 ~ 10.0"));
    EXPECT_FLOAT_EQ(chart.GetValueToChartX(0), 70.0f / 18.0f);

    std::vector<TPeriod> announced;
    MsgRouter().On(ev::enGlucoseChartPeriodChange,
                   [&] { announced.push_back(MsgRouter().Value<TPeriod>()); });
    const TPeriod week{QDateTime(QDate(2024, 1, 1), QTime(8, 0)), QDateTime(QDate(2024, 1, 7), QTime(9, 0))};
    // Setting the same period a second time must not announce it again.
    chart.SetPeriod(week);
    chart.SetPeriod(week);
    ASSERT_EQ(announced.size(), 1u) << "an unchanged period is not announced again";
    EXPECT_EQ(chart.PeriodMinStr() + QStringLiteral(" ~ ") + chart.PeriodMaxStr(),
              QStringLiteral("2024/01/01 ~ 2024/01/07"));
}

TEST_F(ReadingVmTest, ChartOrdersAPatientsReadingsByTimeKeepingTheirIndices) {
    auto& chart = vmOf<TvmGlucoseChart>();
    // stored by two downloads; the second meter's readings are older
    PublishPatient(StorePatient({At(2024, 2, 10, 8, 0, 100), At(2024, 2, 11, 8, 0, 110),
                                 At(2024, 1, 5, 8, 0, 120), At(2024, 2, 10, 8, 0, 130)}));
    // Reading 2 (January) comes first. Readings 0 and 3 share a moment and keep their storing
    // order, and reading 1 (11 February) comes last.
    EXPECT_EQ(chart.TimeOrder(), (std::vector<int>{2, 0, 3, 1})) << "equal moments keep storing order";
    EXPECT_LT(chart.DayTimeOf(2), chart.DayTimeOf(0));
    EXPECT_EQ(TDayTime::ToDateTime(chart.DayTimeOf(1)), QDateTime(QDate(2024, 2, 11), QTime(8, 0)));
}

TEST_F(ReadingVmTest, PagePeriodIsKeptInTheOptions) {
    auto& chart = vmOf<TvmGlucoseChart>();
    // With no stored value, a page spans 7. A value of 30 survives closing and opening the
    // database, and a stored 0 is read as 7.
    EXPECT_EQ(chart.PagePariod(), 7) << "first start";
    chart.SetPagePariod(30);
    CloseDatabase();
    OpenDatabase();
    EXPECT_EQ(chart.PagePariod(), 30) << "saved";
    FDB->Option().GlucoseCntPerPeriod = 0;
    EXPECT_EQ(chart.PagePariod(), 7) << "a stored 0 would cut a page per reading";
}

TEST_F(ReadingVmTest, TargetRangeDialogOfThePatientOrOfTheDefaults) {
    auto& chart = vmOf<TvmGlucoseChart>();
    bool confirm = false;
    int defaultsOpened = 0;
    // the preferences dialog, opened at the target range
    vmOf<TvmPreferencesDlg>().OnDlgOpen = [&](bool focusHypo) {
        EXPECT_TRUE(focusHypo);
        ++defaultsOpened;
        FDB->Option().Hypo = 65;
        return confirm;
    };
    // the patient dialog as its view drives it: the lower bound typed, then Ok
    auto& dialog = vmOf<TvmUserEditDlg>();
    // The patient dialog must be opened for both bounds. The stub types 75 as the lower bound
    // through Apply and answers Ok.
    dialog.OnDlgOpen = [&](TUserEditDlgKind kind) {
        EXPECT_EQ(kind, uedFullHypoHyper);
        dialog.Apply([&] { dialog.SetHypo(QStringLiteral("75")); });
        return true;
    };
    PublishDownload({At(2024, 1, 1, 8, 0, 100)});
    chart.OpenTargetGlucoseDlg();
    EXPECT_EQ(chart.HypoValue(), 70) << "cancelled: the range stays";
    confirm = true;
    chart.OpenTargetGlucoseDlg();
    EXPECT_EQ(chart.HypoValue(), 65);
    EXPECT_EQ(defaultsOpened, 2);

    // With a patient's readings shown, the same button opens the patient dialog, not the
    // preferences, so defaultsOpened stays 2.
    PublishPatient(StorePatient({At(2024, 1, 1, 8, 0, 100)}, 80, 160));
    chart.OpenTargetGlucoseDlg();
    EXPECT_EQ(chart.HypoValue(), 75) << "the patient's dialog, then the patient reloaded";
    EXPECT_EQ(defaultsOpened, 2);
}

TEST_F(ReadingVmTest, EachLayoutHostHearsOnlyItsOwnLayout) {
    int single = 0, tab = 0;
    vmOf<TvmGlucoseSingleView>().OnChange = [&] {
        ++single;
    };
    vmOf<TvmGlucoseTabView>().OnChange = [&] {
        ++tab;
    };
    auto& chart = vmOf<TvmGlucoseChart>();
    // Setting the tab layout twice tells the tab host once. Switching to single tells only the
    // single host.
    chart.SetChartLayout(clTab);
    chart.SetChartLayout(clTab);
    EXPECT_EQ(std::pair(single, tab), std::pair(0, 1));
    chart.SetChartLayout(clSingle);
    EXPECT_EQ(std::pair(single, tab), std::pair(1, 1));
}

} // namespace
