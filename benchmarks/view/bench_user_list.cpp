// The patient list of a clinic: 200 patients with 5,000 readings each (1,000,000 readings).
// Each benchmark times the program's work and a baseline on the same file in the same run and
// reports their ratio:
//   vm:        the list's view-model loading its figures, against the bare aggregate queries;
//   form:      the list form loading and filling its grid, against the same bare queries;
//   relations: the view-model's load, against loading every patient with its meters and readings
//              (what the list needed before it counted in the database).
// After the runs it prints the peak memory of the list load and of the relations load.
// Run: QT_QPA_PLATFORM=offscreen bench_user_list [--benchmark_filter=...]
#include "benchmarks/BenchMemory.h"
#include "benchmarks/BenchPatient.h"
#include "data/mSqlite.h"
#include "view/session/vm.UserList.Form.h"
#include "view/widgets/v.UserList.Form.h"

#include <QApplication>
#include <QStandardItemModel>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

namespace {

constexpr int Patients = 200;
constexpr int ReadingsPerPatient = 5'000;

using TClock = std::chrono::steady_clock;
double Seconds(TClock::time_point from) {
    return std::chrono::duration<double>(TClock::now() - from).count();
}

// The clinic's file, written with bare inserts; readings of the patients interleave as
// alternating downloads leave them.
struct TClinic : TBenchProgram {
    TClinic() {
        TSqlConnection db(FileName(), TSqlConnection::TOpenMode::ReadWrite, 2000);
        TSqlTransaction transaction(db, true);
        TSqlStatement user =
            db.Prepare(QStringLiteral("INSERT INTO [users] ([firstName], [lastName], [birthdate], [hypo], "
                                      "[hyper]) VALUES (?1, ?2, ?3, 70, 180)"));
        TSqlStatement meter = db.Prepare(QStringLiteral(
            "INSERT INTO [devices] ([userID], [deviceIDCode], [syncDate]) VALUES (?1, ?2, ?3)"));
        TSqlStatement reading =
            db.Prepare(QStringLiteral("INSERT INTO [glucoses] ([userID], [deviceID], [value], [event], "
                                      "[date]) VALUES (?1, ?2, ?3, ?4, ?5)"));
        const QDateTime start(QDate(2021, 1, 1), QTime(6, 0));
        for (int p = 1; p <= Patients; ++p) {
            user.Bind(1, QStringLiteral("Patient%1").arg(p))
                .Bind(2, QStringLiteral("Family"))
                .Bind(3, QStringLiteral("1970-01-01 00:00:00.000"));
            user.Execute();
            user.Reset();
            meter.Bind(1, p)
                .Bind(2, QStringLiteral("ID%1").arg(p))
                .Bind(3, StoredTime::Text(start.addDays(p)));
            meter.Execute();
            meter.Reset();
        }
        for (int i = 0; i < ReadingsPerPatient; ++i)
            for (int p = 1; p <= Patients; ++p) {
                reading.Bind(1, p)
                    .Bind(2, p)
                    .Bind(3, 60 + (i + p) % 300)
                    .Bind(4, 16)
                    .Bind(5, StoredTime::Text(start.addSecs(qint64(i) * 3600)));
                reading.Execute();
                reading.Reset();
            }
        transaction.Commit();
    }
};

std::unique_ptr<TClinic> GClinic;

TClinic& Clinic() {
    if (!GClinic)
        GClinic = std::make_unique<TClinic>();
    return *GClinic;
}

// The same figures straight from the file: the patients, each one's reading count and latest
// sync text, nothing kept.
qint64 BareAggregate() {
    TSqlConnection db(TDB::Instance().FileName(), TSqlConnection::TOpenMode::ReadWrite, 2000);
    qint64 sum = 0;
    TSqlStatement users =
        db.Prepare(QStringLiteral("SELECT [ID], [firstName], [lastName], [birthdate] FROM [users]"));
    while (users.Step())
        sum += users.Int(0) + users.Text(1).size() + users.Text(2).size() + users.Text(3).size();
    TSqlStatement counts =
        db.Prepare(QStringLiteral("SELECT [userID], COUNT(*) FROM [glucoses] GROUP BY [userID]"));
    while (counts.Step())
        sum += counts.Int(1);
    TSqlStatement latest =
        db.Prepare(QStringLiteral("SELECT [userID], MAX([syncDate]) FROM [devices] GROUP BY [userID]"));
    while (latest.Step())
        sum += latest.Text(1).size();
    return sum;
}

void Report(benchmark::State& state, double subject, double baseline) {
    const double n = double(state.iterations());
    state.counters["program_ms"] = 1000 * subject / n;
    state.counters["baseline_ms"] = 1000 * baseline / n;
    state.counters["ratio"] = baseline > 0 ? subject / baseline : 0;
}

void BM_ListLoadVsBareAggregate(benchmark::State& state) {
    Clinic();
    auto& list = vmOf<TvmUserListForm>();
    double subject = 0, baseline = 0;
    for (auto _ : state) {
        auto t = TClock::now();
        list.LoadList();
        subject += Seconds(t);
        if (list.Count() != Patients || list.GetGlucoseCnt(0) != ReadingsPerPatient)
            state.SkipWithError("wrong figures");
        t = TClock::now();
        benchmark::DoNotOptimize(BareAggregate());
        baseline += Seconds(t);
    }
    Report(state, subject, baseline);
}

void BM_ListFormLoadVsBareAggregate(benchmark::State& state) {
    Clinic();
    TvUserListForm view;
    view.resize(1106, 581);
    double subject = 0, baseline = 0;
    for (auto _ : state) {
        auto t = TClock::now();
        view.Load(true);
        subject += Seconds(t);
        if (view.Model()->rowCount() != Patients)
            state.SkipWithError("wrong rows");
        t = TClock::now();
        benchmark::DoNotOptimize(BareAggregate());
        baseline += Seconds(t);
    }
    Report(state, subject, baseline);
}

void BM_ListLoadVsRelations(benchmark::State& state) {
    Clinic();
    auto& list = vmOf<TvmUserListForm>();
    double subject = 0, baseline = 0;
    for (auto _ : state) {
        auto t = TClock::now();
        list.LoadList();
        subject += Seconds(t);
        t = TClock::now();
        std::vector<TUser> users = TDB::Instance().Users(true);
        benchmark::DoNotOptimize(users.data());
        baseline += Seconds(t);
    }
    Report(state, subject, baseline);
}

BENCHMARK(BM_ListLoadVsBareAggregate)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ListFormLoadVsBareAggregate)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ListLoadVsRelations)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Clinic();
    const long list = PeakKiB([] {
        TvmUserListForm& vm = vmOf<TvmUserListForm>();
        vm.LoadList();
        benchmark::DoNotOptimize(vm.Count());
    });
    const long relations = PeakKiB([] {
        std::vector<TUser> users = TDB::Instance().Users(true);
        benchmark::DoNotOptimize(users.data());
    });
    std::printf(
        "peak memory above start: patient list %ld KiB, all patients with relations %ld KiB (%d readings)\n",
        list, relations, Patients * ReadingsPerPatient);
    GClinic.reset();
    return 0;
}
