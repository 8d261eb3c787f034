// A patient with 100,000 readings on screen. Each benchmark times the program's work and a baseline
// on the same data in the same run and reports their ratio:
//   logbook: filling the rows from the patient's stored readings and sorting a column, against
//            std::sort of the same records;
//   pages:   cutting ten years of readings into pages of a week, against one pass over them;
//   series:  filling the chart's series for one page, against copying its points into a vector;
//   statistics: analysing every reading (or those of a chart period) from the source, against one
//            pass that reads each reading's value, marker and date fields (by position, no time
//            zone) from the stored rows.
// Run with TZ unset, as on desktops.
// Run: QT_QPA_PLATFORM=offscreen bench_reading_views [--benchmark_filter=...]
#include "../BenchPatient.h"
#include "view/session/m.Glucose.LogbookModel.h"
#include "view/session/mPageList.h"
#include "view/session/vm.Glucose.Analyser.h"
#include "view/session/vm.Glucose.Logbook.h"
#include "view/widgets/frDateNavigator.h"
#include "view/widgets/v.Glucose.Chart.h"

#include <QApplication>
#include <QLineSeries>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>

namespace {

constexpr int ReadingCount = 100'000;
constexpr int Years = 10;

using TClock = std::chrono::steady_clock;
double Seconds(TClock::time_point from) {
    return std::chrono::duration<double>(TClock::now() - from).count();
}

// Ten years of readings, several a day at irregular times, with every marker and range class.
std::vector<TGlucose> TenYears() {
    return SpreadReadings(ReadingCount, QDateTime(QDate(2014, 1, 1), QTime(0, 0), Qt::UTC),
                          qint64(Years) * 365 * 86400, 12, 40, 400,
                          {0x00, 0x10, 0x20, 0x10, 0x20, 0x00, 0x02, 0x40});
}

// The program with one patient whose readings have been announced as the main view-model announces
// them. Made on first use, ended before the application object.
std::unique_ptr<TBenchProgram> GPatient;

TBenchProgram& Patient() {
    if (!GPatient) {
        GPatient = std::make_unique<TBenchProgram>();
        GPatient->ShowPatient(TenYears(), false);
    }
    return *GPatient;
}

void Report(benchmark::State& state, double subject, double baseline) {
    const double n = double(state.iterations());
    state.counters["program_ms"] = 1000 * subject / n;
    state.counters["baseline_ms"] = 1000 * baseline / n;
    state.counters["ratio"] = baseline > 0 ? subject / baseline : 0;
}

// The logbook of 100,000 readings: rows filled from the source and sorted by a column (the date
// with the key of the month-first pattern, or the value), against std::sort of the same records.
void BM_LogbookFillAndSort(benchmark::State& state) {
    Patient();
    const int column = int(state.range(0));
    auto& vm = vmOf<TvmGlucoseLogbook>();
    TDB::Instance().Option().DateFormat = 1;
    Ti18n::Instance()->LocalInfosAssign();
    struct TRecord {
        int Index;
        double Day;
        int Value;
        int Event;
    };
    std::vector<TRecord> records;
    for (int i = 0; i < vm.Count(); ++i)
        records.push_back({i, vm.GetDayTime(i), vm.GetValue(i), vm.GetEvent(i)});
    std::shuffle(records.begin(), records.end(), std::mt19937(3)); // as the rows stand before a sort
    double subject = 0, baseline = 0;
    for (auto _ : state) {
        TGlucoseLogbookModel model(vm);
        auto start = TClock::now();
        model.Refill();
        model.sort(column, Qt::DescendingOrder);
        subject += Seconds(start);
        benchmark::DoNotOptimize(model.ReadingOfRow(0));

        std::vector<TRecord> copy = records;
        start = TClock::now();
        if (column == TGlucoseLogbookModel::colValue)
            std::sort(copy.begin(), copy.end(), [](const TRecord& a, const TRecord& b) {
                return a.Value != b.Value ? a.Value > b.Value : a.Day > b.Day;
            });
        else
            std::sort(copy.begin(), copy.end(),
                      [](const TRecord& a, const TRecord& b) { return a.Day > b.Day; });
        baseline += Seconds(start);
        benchmark::DoNotOptimize(copy.front().Index);
    }
    Report(state, subject, baseline);
}
BENCHMARK(BM_LogbookFillAndSort)
    ->Arg(TGlucoseLogbookModel::colDateKey)
    ->Arg(TGlucoseLogbookModel::colValue)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// Ten years of readings cut into pages of a week, against one pass that copies every reading once.
void BM_PageBuilding(benchmark::State& state) {
    Patient();
    auto& vm = vmOf<TvmGlucoseChart>();
    std::vector<TPageItem> items;
    for (int i : vm.TimeOrder())
        items.push_back({i, vm.DayTimeOf(i), vm.GetValueToChartX(i)});
    TPageList list;
    list.SetPagePeriod(7);
    for (const TPageItem& item : items)
        list.Add(item);
    double subject = 0, baseline = 0;
    for (auto _ : state) {
        auto start = TClock::now();
        list.Clac();
        subject += Seconds(start);
        benchmark::DoNotOptimize(list.Count());

        start = TClock::now();
        std::vector<TPageItem> copy(items.size());
        double max = 0;
        for (size_t k = 0; k < items.size(); ++k) {
            copy[k] = items[items.size() - 1 - k];
            max = std::max(max, copy[k].Value);
        }
        baseline += Seconds(start);
        benchmark::DoNotOptimize(copy.data());
        benchmark::DoNotOptimize(max);
    }
    state.counters["pages"] = list.Count();
    Report(state, subject, baseline);
}
BENCHMARK(BM_PageBuilding)->Unit(benchmark::kMillisecond)->Iterations(200);

// The chart's time line filled for one page (of a week, and of 90 days), against copying the page's
// points into a plain vector.
void BM_ChartSeriesFill(benchmark::State& state) {
    Patient();
    TDB::Instance().Option().GlucoseCntPerPeriod = int(state.range(0));
    TvGlucoseChart chart;
    chart.resize(900, 400);
    chart.show();
    MsgRouter().Notify(ev::enGlucoseTimeLineDraw);
    QApplication::processEvents();
    TfrDateNavigator* navigator = chart.Navigator();
    const TPageList::TItems page = navigator->PageItems();
    double subject = 0, baseline = 0;
    for (auto _ : state) {
        auto start = TClock::now();
        chart.FillSeries();
        subject += Seconds(start);
        benchmark::ClobberMemory();

        start = TClock::now();
        std::vector<QPointF> copy;
        copy.reserve(page.size());
        for (auto it = page.rbegin(); it != page.rend(); ++it)
            copy.emplace_back(it->Date, it->Value);
        baseline += Seconds(start);
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["points"] = double(page.size());
    Report(state, subject, baseline);
}
BENCHMARK(BM_ChartSeriesFill)->Arg(7)->Arg(90)->Unit(benchmark::kMicrosecond)->Iterations(5000);

// The statistics of 100,000 readings, over all of them and over a chart period of a year, against one
// pass that reads what any analysis must read: each reading's value, marker and moment.
void BM_StatisticsRecompute(benchmark::State& state) {
    Patient();
    auto& vm = vmOf<TvmGlucoseAnalyser>();
    const TPeriodType type = TPeriodType(state.range(0));
    MsgRouter().Notify(ev::enGlucoseChartPeriodChange, TPeriod{QDateTime(QDate(2018, 1, 1), QTime(0, 0)),
                                                               QDateTime(QDate(2018, 12, 31), QTime(0, 0))});
    // the stored rows as the database hands them over
    struct TStoredRow {
        QString Date;
        int Value;
        int Event;
    };
    std::vector<TStoredRow> rows;
    for (int i = 0; i < vm.Count(); ++i)
        rows.push_back({vm.GetDateTimeStr(i), vm.GetValue(i), vm.GetEvent(i)});
    double subject = 0, baseline = 0;
    for (auto _ : state) {
        vm.SetPeriodType(type == awTotal ? awChart : awTotal);
        auto start = TClock::now();
        vm.SetPeriodType(type); // recomputes
        subject += Seconds(start);
        benchmark::DoNotOptimize(vm.LogAnalysis().TotalCnt());

        start = TClock::now();
        qint64 sum = 0;
        for (const TStoredRow& r : rows) {
            // the date's fields read by position, the weekday from the day number: no time zone
            const QChar* t = r.Date.constData();
            auto two = [t](int at) {
                return (t[at].unicode() - u'0') * 10 + (t[at + 1].unicode() - u'0');
            };
            const int year = two(0) * 100 + two(2);
            sum += r.Value + r.Event + QDate(year, two(5), two(8)).dayOfWeek() + two(11);
        }
        baseline += Seconds(start);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["analysed"] = vm.LogAnalysis().TotalCnt();
    Report(state, subject, baseline);
}
BENCHMARK(BM_StatisticsRecompute)->Arg(awTotal)->Arg(awChart)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    GPatient.reset();
    return 0;
}
