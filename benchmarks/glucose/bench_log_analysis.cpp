#include "glucose/m.Measurements.Glucose.Analyser.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int ReadingCount = 100000;

struct TReadings {
    std::vector<int> Values;
    std::vector<int> Events;
    std::vector<TReadingTime> Dates; // the fields as the open patient's list keeps them
};

// A reading about every half hour, with every marker, every range class and some control-solution
// tests.
const TReadings& Readings() {
    static const TReadings readings = [] {
        TReadings r;
        std::mt19937 random(4);
        std::uniform_int_distribution<int> value(20, 450);
        const int events[] = {0x00, 0x10, 0x20, 0x10, 0x20, 0x00, 0x02, 0x30};
        const QDateTime start(QDate(2020, 1, 1), QTime(7, 0), Qt::UTC);
        for (int i = 0; i < ReadingCount; ++i) {
            r.Values.push_back(value(random));
            r.Events.push_back(events[random() % std::size(events)]);
            r.Dates.push_back(TReadingTime::Of(start.addSecs(qint64(i) * 1800 + int(random() % 600))));
        }
        return r;
    }();
    return readings;
}

void BM_LogAnalysis(benchmark::State& state) {
    const TReadings& r = Readings();
    TLogAnalysis analysis;
    for (auto _ : state) {
        analysis.Clear(70, 180);
        for (int i = 0; i < ReadingCount; ++i)
            analysis.Add(r.Values[i], r.Events[i], r.Dates[i]);
        analysis.Calc();
        benchmark::DoNotOptimize(analysis.TotalStdDev);
    }
    state.SetItemsProcessed(state.iterations() * ReadingCount);
}
BENCHMARK(BM_LogAnalysis)->Unit(benchmark::kMicrosecond);

// Baseline: the least any analysis must do, touch every value once.
void BM_SumOfValues(benchmark::State& state) {
    const TReadings& r = Readings();
    for (auto _ : state) {
        qint64 sum = 0;
        for (int i = 0; i < ReadingCount; ++i)
            sum += r.Values[i];
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * ReadingCount);
}
BENCHMARK(BM_SumOfValues)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
