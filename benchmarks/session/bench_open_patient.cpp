// A patient with 100,000 readings opened in the main window with its resident views, as a double
// click in the patient list opens one. Each figure is a ratio against bare work in the same run:
//   open:      announcing the patient until the window has drawn (load, logbook rows, pages, first
//              chart page, figures), against a bare SELECT of the same rows;
//   page turn, logbook selection: against a pass that reads the date fields, value and marker of
//              the page's readings from their stored texts, plus 16 ms (one frame);
//   stall:     the longest gap of a 10 ms timer while the patient opens, pages turn and rows are
//              clicked, driven through the event loop;
//   memory:    resident bytes per open reading, measured around an open.
// Run with TZ unset as on desktops: QT_QPA_PLATFORM=offscreen bench_open_patient
#include "../BenchPatient.h"
#include "../BenchRatio.h"
#include "app/widgets/v.Main.h"
#include "core/session/vm.Main.h"
#include "data/mSqlite.h"
#include "view/widgets/frDateNavigator.h"
#include "view/widgets/v.Glucose.Chart.h"
#include "view/widgets/v.Glucose.Logbook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <malloc.h>

namespace {

constexpr int ReadingCount = 100'000;
constexpr double FrameSeconds = 0.016;

using TSteady = std::chrono::steady_clock;
double Seconds(TSteady::time_point from) {
    return std::chrono::duration<double>(TSteady::now() - from).count();
}

long ResidentKiB() {
    FILE* f = std::fopen("/proc/self/status", "r");
    char line[256];
    long value = -1;
    while (f && std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            value = std::atol(line + 6);
    if (f)
        std::fclose(f);
    return value;
}

// The program, its main window with the resident views, a patient of ten years of readings and an
// empty one to switch away to.
struct TOpenPatient {
    TBenchProgram Program;
    std::unique_ptr<TvMain> Window;
    std::unique_ptr<TResidentViews> Views;
    int Long = 0;
    int Empty = 0;
    int Short = 0; // 1,000 readings: what an open costs whatever the record's length (mostly painting)

    TOpenPatient() {
        TUser empty;
        empty.FirstName = QStringLiteral("Eva");
        Program.DB->UserUpdate(empty);
        Empty = empty.ID;
        TUser patient;
        patient.FirstName = QStringLiteral("Anna");
        patient.LastName = QStringLiteral("Berg");
        patient.Hypo = 70;
        patient.Hyper = 180;
        patient.Glucoses =
            SpreadReadings(ReadingCount, QDateTime(QDate(2014, 1, 1), QTime(0, 0), Qt::UTC),
                           10LL * 365 * 86400, 12, 40, 400, {0x00, 0x10, 0x20, 0x10, 0x20, 0x00, 0x02, 0x40});
        Program.DB->UserUpdate(patient);
        Long = patient.ID;
        TUser small;
        small.FirstName = QStringLiteral("Bo");
        small.Glucoses = SpreadReadings(1'000, QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC),
                                        90LL * 86400, 5, 40, 400, {0x00, 0x10, 0x20});
        Program.DB->UserUpdate(small);
        Short = small.ID;
        Window = std::make_unique<TvMain>();
        Views = std::make_unique<TResidentViews>();
        Window->resize(1280, 800);
        Window->show();
        QApplication::processEvents();
    }
    ~TOpenPatient() {
        Views.reset();
        Window.reset();
    }

    // As a double click does, then until the readings are shown and the window has drawn.
    void Open(int id) {
        MsgRouter().Notify(ev::enUserSelect, id);
        // asleep until the worker's list arrives (a wait with a time limit would poll and take a
        // processor from the worker)
        while (vmOf<TvmMain>().ReadingsLoading())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        Window->repaint();
        QApplication::processEvents();
    }
    // As a double click does, and back to the event loop at once (the stall probe's step).
    void StartOpen(int id) { MsgRouter().Notify(ev::enUserSelect, id); }
    QTableView* Logbook() const {
        return Views->Logbook->findChild<QTableView*>(QStringLiteral("printgrid"));
    }
    QToolButton* Prior() const {
        return Views->Chart->Navigator()->findChild<QToolButton*>(QStringLiteral("ButtonPrior"));
    }
    void TurnPage() {
        Prior()->click();
        Window->repaint();
        QApplication::processEvents();
    }
    void SelectRow(int row) {
        QTableView* grid = Logbook();
        grid->setCurrentIndex(grid->model()->index(row, 1));
        Window->repaint();
        QApplication::processEvents();
    }
};

std::unique_ptr<TOpenPatient> GOpen;
TOpenPatient& Open() {
    if (!GOpen)
        GOpen = std::make_unique<TOpenPatient>();
    return *GOpen;
}

// The patient's rows read column by column, nothing kept.
qint64 BareRead(int userID) {
    TSqlConnection db(Open().Program.FileName(), TSqlConnection::TOpenMode::ReadOnly, 2000);
    TSqlStatement q =
        db.Prepare(QStringLiteral("SELECT [date], [value], [event] FROM [glucoses] WHERE [userID] = ?1"));
    q.Bind(1, userID);
    qint64 sum = 0;
    while (q.Step())
        sum += qint64(q.Utf8(0).size()) + q.Int(1) + q.Int(2);
    return sum;
}

// What any view of a reading must read: the date's fields by position from the stored text, the
// value and the marker.
struct TStoredRow {
    QString Date;
    int Value;
    int Event;
};
qint64 FieldsPass(const std::vector<TStoredRow>& rows) {
    qint64 sum = 0;
    for (const TStoredRow& r : rows) {
        const QChar* t = r.Date.constData();
        int fields = 0;
        for (int at : {0, 5, 8, 11, 14, 17}) // year, month, day, hour, minute, second
            fields += (t[at].unicode() - u'0') * 10 + (t[at + 1].unicode() - u'0');
        sum += fields + r.Value + r.Event;
    }
    return sum;
}

// The stored rows of the readings the chart's page shows.
std::vector<TStoredRow> PageRows() {
    const IGlucoseAdater& source = *vmOf<TvmMain>().Glucoses();
    std::vector<TStoredRow> rows;
    for (const TPageItem& item : Open().Views->Chart->Navigator()->PageItems())
        rows.push_back(
            {source.GetDate(item.Index), source.GetValue(item.Index), source.GetEvent(item.Index)});
    return rows;
}

void BM_OpenPatient(benchmark::State& state) {
    TOpenPatient& o = Open();
    for (auto _ : state) {
        state.PauseTiming();
        o.Open(o.Empty);
        state.ResumeTiming();
        o.Open(o.Long);
    }
    state.SetItemsProcessed(state.iterations() * ReadingCount);
}

void BM_OpenShortPatient(benchmark::State& state) {
    TOpenPatient& o = Open();
    for (auto _ : state) {
        state.PauseTiming();
        o.Open(o.Empty);
        state.ResumeTiming();
        o.Open(o.Short);
    }
}

// The open of the long record with the window hidden: the loading, lists, pages and figures
// without the painting.
void BM_OpenPatientUnpainted(benchmark::State& state) {
    TOpenPatient& o = Open();
    o.Window->hide();
    for (auto _ : state) {
        state.PauseTiming();
        o.Open(o.Empty);
        state.ResumeTiming();
        o.Open(o.Long);
    }
    o.Window->show();
    QApplication::processEvents();
}

void BM_BareSqliteRead(benchmark::State& state) {
    TOpenPatient& o = Open();
    for (auto _ : state)
        benchmark::DoNotOptimize(BareRead(o.Long));
    state.SetItemsProcessed(state.iterations() * ReadingCount);
}

// One action against the fields pass over the page's readings plus a frame, timed in one iteration.
void Against(benchmark::State& state, const std::function<void(int)>& action) {
    TOpenPatient& o = Open();
    o.Open(o.Long);
    double subject = 0, baseline = 0;
    int round = 0;
    size_t pageSize = 0;
    for (auto _ : state) {
        auto start = TSteady::now();
        action(round++);
        subject += Seconds(start);
        const std::vector<TStoredRow> rows = PageRows();
        pageSize = rows.size();
        start = TSteady::now();
        benchmark::DoNotOptimize(FieldsPass(rows));
        baseline += Seconds(start);
    }
    const double n = double(state.iterations());
    state.counters["program_ms"] = 1000 * subject / n;
    state.counters["pass_ms"] = 1000 * baseline / n;
    state.counters["page_readings"] = double(pageSize);
    state.counters["ratio_to_pass_plus_frame"] = subject / (baseline + n * FrameSeconds);
}

void BM_PageTurn(benchmark::State& state) {
    Against(state, [](int round) {
        if (round % 50 == 0) // back to the newest page now and then, so there is always one before
            Open().Open(Open().Long);
        Open().TurnPage();
    });
}

void BM_LogbookSelection(benchmark::State& state) {
    Against(state, [](int round) { Open().SelectRow((round * 7919) % ReadingCount); });
}

BENCHMARK(BM_OpenPatient)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenShortPatient)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenPatientUnpainted)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareSqliteRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PageTurn)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_LogbookSelection)->Unit(benchmark::kMillisecond)->Iterations(40);

// The longest gap between two ticks of a 10 ms timer while the steps run one after the other from
// the event loop, each after the loop has been idle for a moment, in ms.
double LongestStall(const std::vector<std::function<void()>>& steps) {
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = -1, longest = 0;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (last >= 0)
            longest = std::max(longest, now - last);
        last = now;
    });
    size_t next = 0;
    std::function<void()> run = [&] {
        if (vmOf<TvmMain>().ReadingsLoading()) { // the next step waits for the readings
            QTimer::singleShot(10, run);
            return;
        }
        if (next == steps.size()) {
            QTimer::singleShot(50, &loop, &QEventLoop::quit);
            return;
        }
        steps[next++]();
        QTimer::singleShot(40, run);
    };
    clock.start();
    tick.start();
    QTimer::singleShot(40, run);
    loop.exec();
    return double(longest);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::printf("TZ %s\n", qEnvironmentVariableIsSet("TZ") ? qgetenv("TZ").constData() : "unset");
    std::vector<char*> args = WithRepetitions(argc, argv);
    int count = int(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    // the first open of the process, so nothing of an earlier one is counted either way
    {
        TOpenPatient& o = Open();
        o.Open(o.Empty);
        malloc_trim(0);
        const long before = ResidentKiB();
        o.Open(o.Long);
        malloc_trim(0);
        const long after = ResidentKiB();
        std::printf("resident memory per open reading: %.0f bytes (goal <= 150)\n",
                    double(after - before) * 1024.0 / ReadingCount);
    }
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratios:\n");
    reporter.Ratio("open of 100,000 readings / bare SELECT (goal <= 3)", "BM_OpenPatient",
                   "BM_BareSqliteRead");
    reporter.Ratio("the same, window hidden (no painting) / bare SELECT", "BM_OpenPatientUnpainted",
                   "BM_BareSqliteRead");
    reporter.Ratio("open of 1,000 readings / bare SELECT of 100,000", "BM_OpenShortPatient",
                   "BM_BareSqliteRead");

    TOpenPatient& o = Open();
    // the open returns to the event loop while a long record is read
    std::vector<std::function<void()>> steps{[&] { o.Open(o.Empty); },
                                             [&] {
                                                 o.StartOpen(o.Long);
                                             }};
    for (int i = 0; i < 10; ++i) {
        steps.push_back([&] { o.TurnPage(); });
        steps.push_back([&, i] { o.SelectRow(i * 9973 % ReadingCount); });
    }
    std::printf("longest event-loop stall during open, page turns and clicks: %.0f ms (goal < 100)\n",
                LongestStall(steps));
    GOpen.reset();
    benchmark::Shutdown();
    return 0;
}
