// The one-page report of a patient with 100,000 readings in the period the chart shows (a page of
// 90 days holding 60 days of readings).
// Each benchmark times the report's work and, as the baseline, the statistics pass over the same
// readings (what the statistics view computes for that period) in the same run, and prints the ratio
// and the peak memory of one call of each:
//   page: the values, the four pies and the chart picture resolved and rendered, and the page
//         painted at screen density (what the preview shows first);
//   pdf:  the prepared page written as a PDF file.
// Run: QT_QPA_PLATFORM=offscreen bench_report_page [--benchmark_filter=...]
#include "../BenchMemory.h"
#include "../BenchPatient.h"
#include "../BenchRatio.h"
#include "report/session/m.ReportPage.h"
#include "report/session/mBitmapHelper.h"
#include "report/session/vm.BgImgDlg.h"
#include "report/session/vm.Glucose.ReportDlg.h"
#include "report/widgets/v.Glucose.ReportDlg.Chart.h"
#include "view/session/vm.Glucose.Analyser.h"
#include "view/widgets/v.Glucose.Analyser.h"
#include "view/widgets/v.Glucose.Chart.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <random>

namespace {

constexpr int ReadingCount = 100'000;
constexpr int Days = 60;
constexpr int PageDays = 90;

// 60 days of readings at irregular times, with every marker and range class.
std::vector<TGlucose> SixtyDays() {
    return SpreadReadings(ReadingCount, QDateTime(QDate(2024, 1, 1), QTime(0, 0)), qint64(Days) * 86400, 7,
                          40, 300, {0x00, 0x10, 0x20, 0x10, 0x20, 0x00, 0x02});
}

// The program with the patient's readings on screen and a report begun.
struct TReportOpen : TBenchProgram {
    std::unique_ptr<TvGlucoseChart> Chart;
    std::unique_ptr<TvGlucoseAnalyser> Analyser;
    std::unique_ptr<TvGlucoseReportDlgChart> Pies;

    TReportOpen() {
        BitmapHelper::SetProgramFolder(Dir.path());
        DB->Option().GlucoseCntPerPeriod = PageDays;
        Chart = std::make_unique<TvGlucoseChart>();
        Chart->resize(900, 400);
        Analyser = std::make_unique<TvGlucoseAnalyser>();
        Pies = std::make_unique<TvGlucoseReportDlgChart>();
        ShowPatient(SixtyDays(), true);
        QApplication::processEvents();
        MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
        vmOf<TvmBgImgDlg>().HeadFootDataAssign(QStringLiteral("Orvane, Inc."));
    }
    ~TReportOpen() {
        MsgRouter().Notify(ev::enGlucoseReportDlgEnd);
        Pies.reset();
        Analyser.reset();
        Chart.reset();
        BitmapHelper::SetProgramFolder({});
    }
};

std::unique_ptr<TReportOpen> GReport;

TReportOpen& Report() {
    if (!GReport)
        GReport = std::make_unique<TReportOpen>();
    return *GReport;
}

// The statistics pass over the readings of the period, as the statistics view computes it.
TLogAnalysis StatisticsPass() {
    const TvmGlucoseAnalyser& vm = vmOf<TvmGlucoseAnalyser>();
    TLogAnalysis analysis;
    analysis.Clear(vm.HypoValue(), vm.HyperValue());
    const double from = TDayTime::FromFields(vm.Period().Min.date(), QTime(0, 0));
    const double to = TDayTime::FromFields(vm.Period().Max.date(), QTime(23, 59, 59, 999));
    for (int i = 0; i < vm.Count(); ++i) {
        const double at = vm.GetDayTime(i);
        if (from <= at && at <= to)
            analysis.Add(vm.GetValue(i), vm.GetEvent(i), vm.GetDateTime(i));
    }
    analysis.Calc();
    return analysis;
}

void BM_StatisticsPass(benchmark::State& state) {
    Report();
    for (auto _ : state)
        benchmark::DoNotOptimize(StatisticsPass().TotalCnt());
    state.counters["readings"] = vmOf<TvmGlucoseAnalyser>().LogAnalysis().TotalCnt();
}
BENCHMARK(BM_StatisticsPass)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReportPage(benchmark::State& state) {
    Report();
    for (auto _ : state) {
        TReportPage page;
        page.Prepare();
        benchmark::DoNotOptimize(page.Image(96).constBits());
    }
}
BENCHMARK(BM_ReportPage)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReportPdf(benchmark::State& state) {
    Report();
    TReportPage page;
    page.Prepare();
    const QString file = Report().Dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(page.SavePdf(file));
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::vector<char*> args = WithRepetitions(argc, argv);
    int count = int(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Ratio("report page / statistics pass", "BM_ReportPage", "BM_StatisticsPass");
    reporter.Ratio("report PDF / statistics pass", "BM_ReportPdf", "BM_StatisticsPass");
    std::printf("readings analysed (control tests apart): %d\n",
                vmOf<TvmGlucoseAnalyser>().LogAnalysis().TotalCnt());
    std::printf("peak memory, statistics pass: %ld KiB\n", PeakKiB([] { StatisticsPass(); }));
    std::printf("peak memory, report page:     %ld KiB\n", PeakKiB([] {
                    TReportPage page;
                    page.Prepare();
                    benchmark::DoNotOptimize(page.Image(96).constBits());
                }));
    GReport.reset();
    benchmark::Shutdown();
    return 0;
}
