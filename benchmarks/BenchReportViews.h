#pragma once

// The report's benchmarks: the loaded program with the views whose view-models the report page
// reads (the chart, the statistics and the report dialog's pies), and their run on the offscreen
// platform.
#include "BenchPatient.h"
#include "BenchRatio.h"
#include "report/session/mBitmapHelper.h"
#include "report/widgets/v.Glucose.ReportDlg.Chart.h"
#include "view/widgets/v.Glucose.Analyser.h"
#include "view/widgets/v.Glucose.Chart.h"

#include <QtGlobal>
#include <cstdio>
#include <memory>
#include <vector>

// The program with the chart, the statistics and the pies made, the pictures in its folder, and
// the chart's page of pageDays days (in the options row as read, not yet saved).
struct TBenchReportViews : TBenchProgram {
    std::unique_ptr<TvGlucoseChart> Chart;
    std::unique_ptr<TvGlucoseAnalyser> Analyser;
    std::unique_ptr<TvGlucoseReportDlgChart> Pies;

    explicit TBenchReportViews(int pageDays) {
        BitmapHelper::SetProgramFolder(Dir.path());
        DB->Option().GlucoseCntPerPeriod = pageDays;
        Chart = std::make_unique<TvGlucoseChart>();
        Chart->resize(900, 400);
        Analyser = std::make_unique<TvGlucoseAnalyser>();
        Pies = std::make_unique<TvGlucoseReportDlgChart>();
    }
    ~TBenchReportViews() {
        Pies.reset();
        Analyser.reset();
        Chart.reset();
        BitmapHelper::SetProgramFolder({});
    }
};

// Before the application object: the offscreen platform unless another was set.
inline void OffscreenUnlessSet() {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the benchmarks the arguments select (three times each in shuffled order unless repetitions
// were asked for) into reporter, then prints whether TZ is set and the heading of the ratios.
inline void RunBenchmarks(int argc, char** argv, TRatioReporter& reporter, const char* heading) {
    std::vector<char*> args = WithRepetitions(argc, argv);
    int count = int(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("TZ %s\n%s\n", qEnvironmentVariableIsSet("TZ") ? qgetenv("TZ").constData() : "unset",
                heading);
}
