#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Console reporter that keeps each benchmark's time for ratios printed after the run. With
// --benchmark_repetitions the median stands for the benchmark: the other aggregates (mean,
// stddev, cv) are no times of a run and a ratio of them means nothing.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median")
                continue;
            if (!aggregate && FFromMedian.contains(name))
                continue;
            FReal[name] = run.GetAdjustedRealTime();
            FCpu[name] = run.GetAdjustedCPUTime();
            if (aggregate)
                FFromMedian[name] = true;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints wall-clock and processor-time ratios; a name is the benchmark's full name without
    // an aggregate suffix, or its function name when that is unique.
    void Ratio(const char* label, const std::string& over, const std::string& base) const {
        const std::string a = Find(over), b = Find(base);
        if (a.empty() || b.empty())
            return;
        std::printf("%-55s %.2f (processor time %.2f)\n", label, FReal.at(a) / FReal.at(b),
                    FCpu.at(a) / FCpu.at(b));
    }

private:
    std::string Find(const std::string& name) const {
        if (FReal.contains(name))
            return name;
        std::string found;
        for (const auto& [full, time] : FReal)
            if (full.compare(0, name.size() + 1, name + "/") == 0) {
                if (!found.empty())
                    return {};
                found = full;
            }
        return found;
    }

    std::map<std::string, double> FReal, FCpu;
    std::map<std::string, bool> FFromMedian;
};

// The command line with three repetitions in shuffled order added unless repetitions were asked
// for: on a machine shared with other work the load drifts, and a benchmark and its baseline
// then meet the same drift.
inline std::vector<char*> WithRepetitions(int argc, char** argv) {
    static char repetitions[] = "--benchmark_repetitions=3";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    bool asked = false;
    for (int i = 1; i < argc; ++i)
        asked = asked || std::string_view(argv[i]).starts_with("--benchmark_repetitions");
    if (!asked) {
        args.push_back(repetitions);
        args.push_back(interleave);
    }
    args.push_back(nullptr);
    return args;
}
