// A patient with 1,000,000 stored readings. The insight figures (readings in the five ranges, mean,
// SD, CV, days, and the hourly profile with its percentiles) are computed by the view-model from the
// patient's source, over all readings and over a chart period of 90 days, against the baseline of
// one pass over the same source that reads each reading's moment, marker and value and classifies
// it into its range (what any count of readings in ranges must do), in the same run.
// Run: QT_QPA_PLATFORM=offscreen bench_glucose_insight [--benchmark_filter=...]
#include "../BenchMemory.h"
#include "../BenchPatient.h"
#include "../BenchRatio.h"
#include "view/session/vm.Glucose.Insight.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>

namespace {

constexpr int ReadingCount = 1'000'000;
constexpr int Years = 20;

// Twenty years of readings at irregular times (about 137 a day), every marker and range class, a
// few control-solution tests, some values outside the meters' range.
std::unique_ptr<TBenchProgram> GPatient;

TvmGlucoseInsight& Insight() {
    if (!GPatient) {
        GPatient = std::make_unique<TBenchProgram>();
        GPatient->ShowPatient(SpreadReadings(ReadingCount, QDateTime(QDate(2006, 1, 1), QTime(0, 0)),
                                             qint64(Years) * 365 * 86400, 19, 5, 640,
                                             {0x00, 0x10, 0x20, 0x10, 0x20, 0x00, 0x02, 0x40}),
                              true);
        // a chart page of the last 90 days
        const QDate last(2025, 12, 27);
        MsgRouter().Notify(ev::enGlucoseChartPeriodChange, TPeriod{QDateTime(last.addDays(-89), QTime(0, 0)),
                                                                   QDateTime(last, QTime(23, 59))});
    }
    return vmOf<TvmGlucoseInsight>();
}

// Baseline: read every reading's moment, marker and value from the source, keep those of the
// period, leave control solution out, count each in its range.
std::array<int, ReadingRangeCnt> ClassifyPass(bool AChartPeriod) {
    const TvmGlucoseInsight& vm = Insight();
    const TReadingRangeFloors floors = ReadingRangeFloors(guMgdL);
    std::array<int, ReadingRangeCnt> counts{};
    const double from = TDayTime::FromFields(vm.Period().Min.date(), QTime(0, 0));
    const double to = TDayTime::FromFields(vm.Period().Max.date(), QTime(23, 59, 59, 999));
    const int n = vm.Count();
    for (int i = 0; i < n; ++i) {
        const double at = vm.GetDayTime(i);
        if (AChartPeriod && (at < from || at > to))
            continue;
        if (EventsOf(vm.GetEvent(i)).Contains(geCS))
            continue;
        ++counts[size_t(ReadingRangeOf(vm.GetValue(i), floors))];
    }
    return counts;
}

void BM_ClassifyPass(benchmark::State& state) {
    const bool chart = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ClassifyPass(chart)[rrTarget]);
}
BENCHMARK(BM_ClassifyPass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Insight(benchmark::State& state) {
    TvmGlucoseInsight& vm = Insight();
    vm.SetPeriodType(state.range(0) != 0 ? awChart : awTotal);
    for (auto _ : state) {
        vm.Refresh();
        benchmark::DoNotOptimize(vm.Insight().Hour(12).Quantiles[2]);
    }
    state.counters["readings"] = vm.Insight().Count();
}
BENCHMARK(BM_Insight)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<char*> args = WithRepetitions(argc, argv);
    int count = int(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    // the database and the source's first read outside every timing
    const auto setUp = std::chrono::steady_clock::now();
    ClassifyPass(false);
    std::printf("storing and loading %d readings: %.1f s\n", ReadingCount,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - setUp).count());
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Ratio("insight / classifying pass, all readings", "BM_Insight/0", "BM_ClassifyPass/0");
    reporter.Ratio("insight / classifying pass, 90-day chart period", "BM_Insight/1", "BM_ClassifyPass/1");
    TvmGlucoseInsight& vm = Insight();
    vm.SetPeriodType(awTotal);
    std::printf("readings in the figures (control tests apart): %d\n", vm.Insight().Count());
    std::printf("peak memory, classifying pass: %ld KiB\n", PeakKiB([] { ClassifyPass(false); }));
    std::printf("peak memory, insight:          %ld KiB\n", PeakKiB([&vm] { vm.Refresh(); }));
    GPatient.reset();
    benchmark::Shutdown();
    return 0;
}
