// The command line against the work it stands on, in the same run:
//   report: `veltra-dms-cli report` of a patient with 100,000 readings (a page of 90 days holding
//           60 days of readings, written as a PDF file) against the report dialog's own page
//           preparation of the same patient in a running program (the values, pies and chart
//           resolved and rendered, the page written as the same PDF);
//   start:  `veltra-dms-cli --version` and `veltra-dms-cli list` of a small database against a
//           process that starts a bare QCoreApplication and ends.
// Each process is timed on the wall clock from its start to its end.
// Run: QT_QPA_PLATFORM=offscreen bench_cli [--benchmark_filter=...]
#include "../BenchReportViews.h"
#include "data/m.DB.Backup.h"
#include "report/session/m.ReportPage.h"
#include "report/session/vm.BgImgDlg.h"
#include "report/session/vm.Glucose.ReportDlg.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr int ReadingCount = 100'000;
constexpr int Days = 60;
constexpr int PageDays = 90;

// The program with the patient of 100,000 readings on screen, its database closed to others.
struct TPatientOpen : TBenchReportViews {
    QString SmallDatabase;

    TPatientOpen() : TBenchReportViews(PageDays) {
        // the command line reads the page's days from the file
        DB->OptionUpdate();
        // a clinic's small database: one patient, a week of readings (copied before the large one
        // joins her)
        TUser small;
        small.FirstName = QStringLiteral("Ola");
        small.LastName = QStringLiteral("Nordmann");
        small.Glucoses = SpreadReadings(28, QDateTime(QDate(2024, 1, 1), QTime(0, 0)), 7 * 86400, 7, 60, 200,
                                        {0x00, 0x10, 0x20});
        DB->UserUpdate(small);
        SmallDatabase = Dir.filePath(QStringLiteral("small.s3db"));
        TDBBackups::Copy(FileName(), SmallDatabase);
        ShowPatient(SpreadReadings(ReadingCount, QDateTime(QDate(2024, 1, 1), QTime(0, 0)),
                                   qint64(Days) * 86400, 7, 40, 300,
                                   {0x00, 0x10, 0x20, 0x10, 0x20, 0x00, 0x02}),
                    true);
        QApplication::processEvents();
    }
};

std::unique_ptr<TPatientOpen> GOpen;

TPatientOpen& Open() {
    if (!GOpen)
        GOpen = std::make_unique<TPatientOpen>();
    return *GOpen;
}

// Runs a program to its end; its exit code.
int Spawn(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, arguments);
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    return p.exitCode();
}

QString Cli() {
    return QStringLiteral(DMS_CLI);
}

void BM_DialogReport(benchmark::State& state) {
    TPatientOpen& open = Open();
    const QString file = open.Dir.filePath(QStringLiteral("dialog.pdf"));
    for (auto _ : state) {
        // what the report dialog does from its opening to the saved file
        MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
        TvmGlucoseReportDlg& values = vmOf<TvmGlucoseReportDlg>();
        vmOf<TvmBgImgDlg>().HeadFootDataAssign(values.GetLabels(QStringLiteral("Addr")));
        TReportPage page(values);
        page.Prepare();
        const bool saved = page.SavePdf(file);
        MsgRouter().Notify(ev::enGlucoseReportDlgEnd);
        if (!saved)
            state.SkipWithError("the dialog's PDF was not written");
    }
    // the two files hold the same page: their sizes side by side show it was drawn
    state.counters["pdf_KiB"] = double(QFileInfo(file).size()) / 1024;
}
// the window's chart view takes most of a minute over 100,000 readings: one call a repetition
BENCHMARK(BM_DialogReport)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_CliReport(benchmark::State& state) {
    TPatientOpen& open = Open();
    const QStringList arguments = {
        QStringLiteral("report"), QStringLiteral("Anna Berg"), QStringLiteral("--database"),
        open.FileName(),          QStringLiteral("--out"),     open.Dir.filePath(QStringLiteral("cli.pdf"))};
    // the day's backup is made by the first start of the day, not by every report
    if (Spawn(Cli(), arguments) != 0)
        state.SkipWithError("veltra-dms-cli report failed");
    for (auto _ : state)
        if (Spawn(Cli(), arguments) != 0)
            state.SkipWithError("veltra-dms-cli report failed");
    state.counters["pdf_KiB"] = double(QFileInfo(open.Dir.filePath(QStringLiteral("cli.pdf"))).size()) / 1024;
}
BENCHMARK(BM_CliReport)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_BareStart(benchmark::State& state) {
    for (auto _ : state)
        if (Spawn(QStringLiteral(DMS_BARE_START), {}) != 0)
            state.SkipWithError("the bare start failed");
}
BENCHMARK(BM_BareStart)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_CliVersion(benchmark::State& state) {
    for (auto _ : state)
        if (Spawn(Cli(), {QStringLiteral("--version")}) != 0)
            state.SkipWithError("veltra-dms-cli --version failed");
}
BENCHMARK(BM_CliVersion)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_CliList(benchmark::State& state) {
    const QStringList arguments = {QStringLiteral("list"), QStringLiteral("--database"),
                                   Open().SmallDatabase};
    if (Spawn(Cli(), arguments) != 0)
        state.SkipWithError("veltra-dms-cli list failed");
    for (auto _ : state)
        if (Spawn(Cli(), arguments) != 0)
            state.SkipWithError("veltra-dms-cli list failed");
}
BENCHMARK(BM_CliList)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    OffscreenUnlessSet();
    QApplication app(argc, argv);
    TRatioReporter reporter;
    RunBenchmarks(argc, argv, reporter, "ratios (wall clock; processor time is this process's alone):");
    reporter.Ratio("cli report / report dialog's page preparation", "BM_CliReport", "BM_DialogReport");
    // the window's chart view is far slower over so many readings: the same ratio turned round
    reporter.Ratio("report dialog's page preparation / cli report", "BM_DialogReport", "BM_CliReport");
    reporter.Ratio("cli --version start / bare QCoreApplication start", "BM_CliVersion", "BM_BareStart");
    reporter.Ratio("cli list (small database) / bare QCoreApplication start", "BM_CliList", "BM_BareStart");
    GOpen.reset();
    benchmark::Shutdown();
    return 0;
}
