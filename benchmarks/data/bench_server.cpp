// The store on a clinic's PostgreSQL server (one of this run's own, started on a Unix socket and
// stopped at the end): storing a 10,000-reading download against a bare libpq insert loop of the
// same rows on the same server, the patient list of 200 patients and 1,000,000 readings against
// the bare aggregate query, a patient's 100,000 readings and twenty small reads against the bare
// queries, and the migration of a database file against a bare insert of its readings in one
// transaction (rows per second). Run: bench_server [--benchmark_filter=...]
// DMS_BENCH_MIGRATE_READINGS sets the file's readings (200,000 unless set; 1,000,000 for the
// clinic-sized figure).
#include "benchmarks/BenchMemory.h"
#include "benchmarks/BenchRatio.h"
#include "data/m.DB.Migrate.h"
#include "data/mSqlite.h"
#include "data/svc.DB.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <libpq-fe.h>
#include <unistd.h>

namespace {

constexpr int DownloadSize = 10'000;

QString GFolder;
QString GAdmin;
int GNext = 0;

bool Server(const char* what) {
    QProcess p;
    p.start(QStringLiteral(DMS_PG_SERVER_SCRIPT), {QLatin1String(what), GFolder});
    return p.waitForFinished(120000) && p.exitCode() == 0;
}

// A fresh database on the server, by address.
QString NewDatabase() {
    const QString name = QStringLiteral("bench_%1").arg(++GNext);
    TSqlConnection admin(GAdmin, TSqlConnection::TOpenMode::ReadWrite, 5000);
    admin.Exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(name));
    return QStringLiteral("postgresql:///%1?host=%2&user=dms").arg(name, GFolder);
}

TPacketRecords MakeDownload(int count, int offsetHours = 0) {
    TPacketRecords list;
    const QDateTime start(QDate(2021, 1, 1), QTime(6, 0), Qt::UTC);
    for (int i = 0; i < count; ++i)
        list.Records.push_back({StoredTime::Text(start.addSecs(qint64(i + offsetHours) * 3600)),
                                QString::number(60 + i % 300), QString::number(i % 3 == 0 ? 16 : 32)});
    return list;
}

TDBSettings Settings(const QString& address, const QTemporaryDir& logs) {
    TDBSettings settings;
    settings.FileName = address;
    settings.LogFolder = logs.path();
    settings.SystemLanguageCode = QStringLiteral("en_US");
    return settings;
}

// Each round a new meter of one patient brings 10,000 readings, all of them new.
void BM_ServerDownload(benchmark::State& state) {
    QTemporaryDir logs;
    TDB db(Settings(NewDatabase(), logs));
    TUser patient;
    db.Update(patient);
    const TPacketRecords download = MakeDownload(DownloadSize);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TDevice meter;
        meter.UserID = patient.ID;
        meter.DeviceIDCode = QStringLiteral("M%1").arg(++round);
        db.Update(meter);
        state.ResumeTiming();
        TPacketSyncResult result;
        if (!db.DevicePacketSync(meter, download, &result) || result.Stored != DownloadSize)
            state.SkipWithError("the download was not stored whole");
    }
    state.SetItemsProcessed(state.iterations() * DownloadSize);
}

// The bare work: one connection, one transaction, one prepared INSERT run for every row.
void BareInsert(PGconn* conn, const TPacketRecords& rows, int userID, int deviceID) {
    PQclear(PQexec(conn, "BEGIN"));
    PQclear(PQprepare(conn, "",
                      "INSERT INTO glucoses (\"userID\", \"deviceID\", value, event, date) "
                      "VALUES ($1, $2, $3, $4, $5)",
                      5, nullptr));
    const QByteArray user = QByteArray::number(userID), device = QByteArray::number(deviceID);
    for (const TPacketRecord& r : rows.Records) {
        const QByteArray value = r.Value.toUtf8(), event = r.Event.toUtf8(), date = r.Date.toUtf8();
        const char* values[] = {user.constData(), device.constData(), value.constData(), event.constData(),
                                date.constData()};
        PQclear(PQexecPrepared(conn, "", 5, values, nullptr, nullptr, 0));
    }
    PQclear(PQexec(conn, "COMMIT"));
}

void BM_BareInsertLoop(benchmark::State& state) {
    const QString address = NewDatabase();
    {
        QTemporaryDir logs;
        TDB db(Settings(address, logs)); // the same tables and indexes
    }
    PGconn* conn = PQconnectdb(address.toUtf8().constData());
    const TPacketRecords rows = MakeDownload(DownloadSize);
    int round = 0;
    for (auto _ : state)
        BareInsert(conn, rows, 1, ++round);
    PQfinish(conn);
    state.SetItemsProcessed(state.iterations() * DownloadSize);
}

int MigrateReadings() {
    const int asked = qEnvironmentVariableIntValue("DMS_BENCH_MIGRATE_READINGS");
    return asked > 0 ? asked : 200'000;
}

// A file of 200 patients, each with one meter, and the readings spread over them.
QString MigrationFile(const QTemporaryDir& folder) {
    const QString file = folder.filePath(QStringLiteral("clinic.s3db"));
    TDB db(Settings(file, folder));
    const int patients = 200, each = MigrateReadings() / patients;
    for (int p = 0; p < patients; ++p) {
        TUser patient;
        patient.FirstName = QStringLiteral("Patient %1").arg(p);
        db.Update(patient);
        TDevice meter;
        meter.UserID = patient.ID;
        meter.DeviceIDCode = QStringLiteral("M%1").arg(p);
        db.Update(meter);
        db.DevicePacketSync(meter, MakeDownload(each));
    }
    return file;
}

void BM_Migrate(benchmark::State& state) {
    QTemporaryDir folder;
    const QString file = MigrationFile(folder);
    qint64 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = NewDatabase();
        state.ResumeTiming();
        rows = TDBMigration::Run(file, target).Readings;
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// The same readings inserted bare in one transaction: what any copy of them costs the server.
void BM_BareMigrateInsert(benchmark::State& state) {
    const TPacketRecords rows = MakeDownload(MigrateReadings());
    for (auto _ : state) {
        state.PauseTiming();
        const QString address = NewDatabase();
        {
            QTemporaryDir logs;
            TDB db(Settings(address, logs));
        }
        PGconn* conn = PQconnectdb(address.toUtf8().constData());
        state.ResumeTiming();
        BareInsert(conn, rows, 1, 1);
        state.PauseTiming();
        PQfinish(conn);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * rows.Records.size());
}

// The patient list over 200 patients with 1,000,000 readings (DMS_BENCH_LIST_READINGS) against
// the bare aggregate query of the readings per patient on the same server.
QString ListDatabase() {
    static QString address;
    if (!address.isEmpty())
        return address;
    address = NewDatabase();
    QTemporaryDir logs;
    TDB db(Settings(address, logs));
    const int asked = qEnvironmentVariableIntValue("DMS_BENCH_LIST_READINGS");
    const int patients = 200, each = (asked > 0 ? asked : 1'000'000) / patients;
    PGconn* conn = PQconnectdb(address.toUtf8().constData());
    const TPacketRecords rows = MakeDownload(each);
    for (int p = 0; p < patients; ++p) {
        TUser patient;
        patient.FirstName = QStringLiteral("Patient %1").arg(p);
        db.Update(patient);
        TDevice meter;
        meter.UserID = patient.ID;
        meter.DeviceIDCode = QStringLiteral("L%1").arg(p);
        meter.SyncDate = QStringLiteral("2024-05-01 10:00:00.000");
        db.Update(meter);
        BareInsert(conn, rows, patient.ID, meter.ID);
    }
    PQclear(PQexec(conn, "ANALYZE"));
    PQfinish(conn);
    return address;
}

void BM_ServerPatientList(benchmark::State& state) {
    QTemporaryDir logs;
    TDB db(Settings(ListDatabase(), logs));
    for (auto _ : state)
        benchmark::DoNotOptimize(db.UserSummaries());
}

void BM_BareListAggregate(benchmark::State& state) {
    PGconn* conn = PQconnectdb(ListDatabase().toUtf8().constData());
    for (auto _ : state) {
        PGresult* r = PQexec(conn, "SELECT \"userID\", COUNT(*) FROM glucoses GROUP BY \"userID\"");
        benchmark::DoNotOptimize(PQntuples(r));
        PQclear(r);
    }
    PQfinish(conn);
}

// One patient's 100,000 readings on the server, as an open patient reads them, against the bare
// query of the same rows taken whole by libpq and read value by value; the peak memory of each
// read is counted too (DMS_BENCH_PATIENT_READINGS sets the number).
int PatientReadings() {
    const int asked = qEnvironmentVariableIntValue("DMS_BENCH_PATIENT_READINGS");
    return asked > 0 ? asked : 100'000;
}

QString ReadingsDatabase() {
    static QString address;
    if (!address.isEmpty())
        return address;
    address = NewDatabase();
    QTemporaryDir logs;
    TDB db(Settings(address, logs));
    TUser patient;
    db.Update(patient);
    TDevice meter;
    meter.UserID = patient.ID;
    meter.DeviceIDCode = QStringLiteral("R1");
    db.Update(meter);
    PGconn* conn = PQconnectdb(address.toUtf8().constData());
    BareInsert(conn, MakeDownload(PatientReadings()), patient.ID, meter.ID);
    PQclear(PQexec(conn, "ANALYZE"));
    PQfinish(conn);
    return address;
}

void BM_ServerPatientReadings(benchmark::State& state) {
    QTemporaryDir logs;
    TDB db(Settings(ReadingsDatabase(), logs));
    long peak = 0;
    for (auto _ : state)
        peak = std::max(peak, PeakKiB([&] {
                            const TUserReadings list = db.UserReadings(1);
                            if (list.Readings.size() != size_t(PatientReadings()))
                                state.SkipWithError("not every reading was read");
                        }));
    state.counters["peak_KiB"] = double(peak);
}

void BM_BarePatientReadings(benchmark::State& state) {
    PGconn* conn = PQconnectdb(ReadingsDatabase().toUtf8().constData());
    long peak = 0;
    for (auto _ : state)
        peak = std::max(peak, PeakKiB([&] {
                            const char* values[] = {"1", "0"};
                            PGresult* r =
                                PQexecParams(conn,
                                             "SELECT \"ID\", date, value, event FROM glucoses "
                                             "WHERE \"userID\" = $1 AND \"ID\" > $2 ORDER BY \"ID\"",
                                             2, nullptr, values, nullptr, nullptr, 0);
                            qint64 sum = 0;
                            for (int row = 0, n = PQntuples(r); row < n; ++row)
                                sum += std::atoll(PQgetvalue(r, row, 0)) + PQgetlength(r, row, 1) +
                                       std::atoi(PQgetvalue(r, row, 2)) + std::atoi(PQgetvalue(r, row, 3));
                            benchmark::DoNotOptimize(sum);
                            PQclear(r);
                        }));
    state.counters["peak_KiB"] = double(peak);
    PQfinish(conn);
}

// Small operations one after another, as the window makes them (a patient opened, its meters
// listed): twenty patients read by key, against the same query on one open connection. What a
// connection of each operation's own cost is shown beside it (connect, query, close).
constexpr int SmallReads = 20;

void BM_ServerSmallReads(benchmark::State& state) {
    QTemporaryDir logs;
    TDB db(Settings(ListDatabase(), logs));
    for (auto _ : state)
        for (int id = 1; id <= SmallReads; ++id)
            if (!db.User(id, false))
                state.SkipWithError("no such patient");
}

PGresult* BareUserQuery(PGconn* conn, int id) {
    const QByteArray key = QByteArray::number(id);
    const char* values[] = {key.constData()};
    return PQexecParams(conn, "SELECT * FROM users WHERE \"ID\" = $1", 1, nullptr, values, nullptr, nullptr,
                        0);
}

void BM_BareSmallReads(benchmark::State& state) {
    PGconn* conn = PQconnectdb(ListDatabase().toUtf8().constData());
    for (auto _ : state)
        for (int id = 1; id <= SmallReads; ++id) {
            PGresult* r = BareUserQuery(conn, id);
            if (PQntuples(r) != 1)
                state.SkipWithError("no such patient");
            PQclear(r);
        }
    PQfinish(conn);
}

void BM_BareSmallReadsConnecting(benchmark::State& state) {
    const QByteArray address = ListDatabase().toUtf8();
    for (auto _ : state)
        for (int id = 1; id <= SmallReads; ++id) {
            PGconn* conn = PQconnectdb(address.constData());
            PQclear(BareUserQuery(conn, id));
            PQfinish(conn);
        }
}

BENCHMARK(BM_ServerPatientList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareListAggregate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ServerDownload)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareInsertLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ServerPatientReadings)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BarePatientReadings)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ServerSmallReads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareSmallReads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareSmallReadsConnecting)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Migrate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_BareMigrateInsert)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    GFolder = QStringLiteral("/tmp/veltra-dms-bench-pg-%1").arg(::getpid());
    GAdmin = QStringLiteral("postgresql:///postgres?host=%1&user=dms").arg(GFolder);
    if (!Server("start")) {
        std::fprintf(stderr, "the benchmark's server could not be started\n");
        return 1;
    }
    std::vector<char*> args = WithRepetitions(argc, argv);
    int count = int(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Ratio("10,000-reading download on the server / bare inserts", "BM_ServerDownload",
                   "BM_BareInsertLoop");
    reporter.Ratio("migration / bare insert of its readings", "BM_Migrate", "BM_BareMigrateInsert");
    reporter.Ratio("patient list on the server / bare aggregate", "BM_ServerPatientList",
                   "BM_BareListAggregate");
    reporter.Ratio("a patient's 100,000 readings on the server / bare query", "BM_ServerPatientReadings",
                   "BM_BarePatientReadings");
    reporter.Ratio("20 small reads on the server / bare queries on one connection", "BM_ServerSmallReads",
                   "BM_BareSmallReads");
    reporter.Ratio("(a connection per read / bare queries on one connection)", "BM_BareSmallReadsConnecting",
                   "BM_BareSmallReads");
    benchmark::Shutdown();
    Server("stop");
    return 0;
}
