// The one-page report of a patient with 1,000, 10,000 or 100,000 readings in the period the chart
// shows (a page of 90 days holding 60 days of readings): 1,000 is the common patient, whose chart
// draws every reading; from a few thousand the chart draws only what can be told apart.
// Each benchmark times the report's work and, as the baseline, a statistics pass over the same
// readings from their stored rows reading only the date fields (what any report of the period's
// figures must do) in the same run, and prints the ratio and the peak memory of one call of each:
//   page: the values, the four pies and the chart picture resolved and rendered, and the page
//         painted at screen density (what the preview shows first);
//   pdf:  the prepared page written as a PDF file.
// Run with TZ unset, as on desktops: QT_QPA_PLATFORM=offscreen bench_report_page [--benchmark_filter=...]
#include "../BenchMemory.h"
#include "../BenchReportViews.h"
#include "report/session/m.ReportPage.h"
#include "report/session/vm.BgImgDlg.h"
#include "report/session/vm.Glucose.ReportDlg.h"
#include "view/session/vm.Glucose.Analyser.h"

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <random>

namespace {

constexpr int Days = 60;
constexpr int PageDays = 90;

// 60 days of count readings at irregular times, with every marker and range class.
std::vector<TGlucose> SixtyDays(int count) {
    return SpreadReadings(count, QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC), qint64(Days) * 86400, 7,
                          40, 300, {0x00, 0x10, 0x20, 0x10, 0x20, 0x00, 0x02});
}

// The program with a patient of each size stored, the one of count readings on screen and a
// report begun.
struct TReportOpen : TBenchReportViews {
    std::map<int, int> Patients; // id by reading count
    int Shown = 0;

    TReportOpen() : TBenchReportViews(PageDays) {
        for (int count : {1'000, 10'000, 100'000})
            Patients[count] = ShowPatient(SixtyDays(count), false);
        vmOf<TvmBgImgDlg>().HeadFootDataAssign(QStringLiteral("Orvane, Inc."));
    }
    ~TReportOpen() { End(); }

    void Show(int count) {
        if (Shown == count)
            return;
        End();
        MsgRouter().Notify(ev::enUserAssigned, Patients.at(count));
        std::shared_ptr<IGlucoseAdater> source = std::make_shared<TGlucoseDbAdater>(Patients.at(count));
        MsgRouter().Notify(ev::enGlucoseFromUser, source);
        MsgRouter().Notify(ev::enGlucoseTimeLineDraw);
        QApplication::processEvents();
        MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
        Shown = count;
    }
    void End() {
        if (Shown != 0)
            MsgRouter().Notify(ev::enGlucoseReportDlgEnd);
        Shown = 0;
    }
};

std::unique_ptr<TReportOpen> GReport;

// The report begun over the patient of count readings.
TReportOpen& Report(int count) {
    if (!GReport)
        GReport = std::make_unique<TReportOpen>();
    GReport->Show(count);
    return *GReport;
}

// The patient's rows as the database hands them over.
struct TStoredRow {
    QString Date;
    int Value;
    int Event;
};
const std::vector<TStoredRow>& StoredRows() {
    static std::map<int, std::vector<TStoredRow>> rows; // by reading count
    std::vector<TStoredRow>& list = rows[GReport->Shown];
    if (list.empty()) {
        const TvmGlucoseAnalyser& vm = vmOf<TvmGlucoseAnalyser>();
        for (int i = 0; i < vm.Count(); ++i)
            list.push_back({vm.GetDateTimeStr(i), vm.GetValue(i), vm.GetEvent(i)});
    }
    return list;
}

// The statistics of the period from the stored rows with nothing but the date fields read by
// position (no time zone): the bare pass any report of these figures must make.
TLogAnalysis StatisticsPass() {
    const TvmGlucoseAnalyser& vm = vmOf<TvmGlucoseAnalyser>();
    TLogAnalysis analysis;
    analysis.Clear(vm.HypoValue(), vm.HyperValue());
    const qint64 from = vm.Period().Min.date().toJulianDay(), to = vm.Period().Max.date().toJulianDay();
    for (const TStoredRow& r : StoredRows()) {
        const QChar* t = r.Date.constData();
        auto two = [t](int at) {
            return (t[at].unicode() - u'0') * 10 + (t[at + 1].unicode() - u'0');
        };
        const qint64 day = QDate(two(0) * 100 + two(2), two(5), two(8)).toJulianDay();
        if (day < from || to < day)
            continue;
        const int msecs = ((two(11) * 60 + two(14)) * 60 + two(17)) * 1000;
        analysis.Add(r.Value, r.Event, TReadingTime{qint32(day), msecs});
    }
    analysis.Calc();
    return analysis;
}

void BM_StatisticsPass(benchmark::State& state) {
    Report(int(state.range(0)));
    StoredRows(); // the rows as read, before the timing
    for (auto _ : state)
        benchmark::DoNotOptimize(StatisticsPass().TotalCnt());
    state.counters["readings"] = vmOf<TvmGlucoseAnalyser>().LogAnalysis().TotalCnt();
}
BENCHMARK(BM_StatisticsPass)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_ReportPage(benchmark::State& state) {
    Report(int(state.range(0)));
    for (auto _ : state) {
        TReportPage page;
        page.Prepare();
        benchmark::DoNotOptimize(page.Image(96).constBits());
    }
}
BENCHMARK(BM_ReportPage)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReportPdf(benchmark::State& state) {
    Report(int(state.range(0)));
    TReportPage page;
    page.Prepare();
    const QString file = GReport->Dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(page.SavePdf(file));
}
BENCHMARK(BM_ReportPdf)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    OffscreenUnlessSet();
    QApplication app(argc, argv);
    TRatioReporter reporter;
    RunBenchmarks(argc, argv, reporter, "ratios (goal for the page at most 3):");
    for (const char* count : {"1000", "10000", "100000"})
        reporter.Ratio((std::string("report page / statistics pass, ") + count + " readings").c_str(),
                       std::string("BM_ReportPage/") + count, std::string("BM_StatisticsPass/") + count);
    reporter.Ratio("report PDF / statistics pass, 100000 readings", "BM_ReportPdf/100000",
                   "BM_StatisticsPass/100000");
    // the common patient's page against the dense one's: the page point by point costs no more
    reporter.Ratio("report page, 1000 / 100000 readings", "BM_ReportPage/1000", "BM_ReportPage/100000");
    Report(100'000);
    std::printf("readings analysed at 100000 (control tests apart): %d\n",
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
