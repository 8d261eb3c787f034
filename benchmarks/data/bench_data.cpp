// Storing a download into a patient who holds 100,000 readings against a bare insert loop, and loading every
// patient with relations against a bare SELECT of the same rows. Run: bench_data [--benchmark_filter=...]
#include "benchmarks/BenchMemory.h"
#include "benchmarks/BenchRatio.h"
#include "data/mSqlite.h"
#include "data/svc.DB.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int DownloadSize = 10'000;
constexpr int Patients = 200;
constexpr int ReadingsPerPatient = 5'000;

TPacketRecords MakeDownload(int count) {
    TPacketRecords list;
    // UTC: the same wall-clock texts whatever the time zone
    const QDateTime start(QDate(2021, 1, 1), QTime(6, 0), Qt::UTC);
    for (int i = 0; i < count; ++i)
        list.Records.push_back({StoredTime::Text(start.addSecs(qint64(i) * 3600)),
                                QString::number(60 + i % 300), QString::number(i % 3 == 0 ? 16 : 32)});
    return list;
}

struct TScratch {
    TDBSettings Settings;
    std::unique_ptr<TDB> DB;
};

// One database service is open at a time: switching to the other store closes the current one.
// The files stay in one folder for the whole run, so a store is filled once however often the
// shuffled repetitions switch.
QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}
TScratch GStore;
std::string GStoreName;

TScratch& Store(const char* name, const std::function<void(TScratch&)>& fill = {}) {
    if (GStoreName != name) {
        GStore.DB.reset();
        GStore.Settings.FileName = Folder().filePath(QLatin1String(name));
        GStore.Settings.LogFolder = Folder().path();
        GStore.Settings.SystemLanguageCode = QStringLiteral("en_US");
        const bool fresh = !QFile::exists(GStore.Settings.FileName);
        GStore.DB = std::make_unique<TDB>(GStore.Settings);
        GStoreName = name;
        if (fresh && fill)
            fill(GStore);
    }
    return GStore;
}

constexpr int PatientHolds = 100'000;

// One patient who already holds 100,000 readings of an older meter (a long-time user), and a known
// meter of the same patient with 10,000 stored readings for the download that brings 1,000 new.
TScratch& SyncStore() {
    return Store("sync.s3db", [](TScratch& s) {
        TUser patient;
        s.DB->Update(patient);
        TDevice older;
        older.UserID = patient.ID;
        older.DeviceIDCode = QStringLiteral("OLDER");
        s.DB->Update(older);
        if (!s.DB->DevicePacketSync(older, MakeDownload(PatientHolds)))
            std::abort();
    });
}

const TPacketRecords& Download() {
    static const TPacketRecords list = MakeDownload(DownloadSize);
    return list;
}

// Every round starts from the same file: what a round added (its readings and meter) is taken away
// again, untimed, so the patient holds 100,000 readings at every download.
struct TRound {
    TSqlConnection File;
    qint64 LastReading = 0;
    qint64 LastMeter = 0;

    explicit TRound(const TScratch& store)
        : File(store.Settings.FileName, TSqlConnection::TOpenMode::ReadWrite, 2000) {
        LastReading = Max("glucoses");
        LastMeter = Max("devices");
    }
    qint64 Max(const char* table) {
        TSqlStatement q =
            File.Prepare(QStringLiteral("SELECT ifnull(max([ID]), 0) FROM [%1]").arg(QLatin1String(table)));
        q.Step();
        return q.Int64(0);
    }
    void Undo() {
        File.Prepare(QStringLiteral("DELETE FROM [glucoses] WHERE [ID] > ?1")).Bind(1, LastReading).Execute();
        File.Prepare(QStringLiteral("DELETE FROM [devices] WHERE [ID] > ?1")).Bind(1, LastMeter).Execute();
    }
};

int SyncPatient() {
    return SyncStore().DB->Users(false).front().ID;
}

void BM_DevicePacketSync(benchmark::State& state) {
    TScratch& store = SyncStore();
    TDB& db = *store.DB;
    const int patient = SyncPatient();
    TRound round(store);
    for (auto _ : state) {
        state.PauseTiming();
        round.Undo();
        TDevice meter; // a meter seen for the first time: every record is new
        meter.UserID = patient;
        meter.DeviceIDCode = QStringLiteral("NEW");
        db.Update(meter);
        state.ResumeTiming();
        if (!db.DevicePacketSync(meter, Download()))
            state.SkipWithError("not stored");
    }
    round.Undo();
    state.SetItemsProcessed(state.iterations() * DownloadSize);
}

// A meter downloaded again after a tenth of its memory was replaced: its 10,000 stored readings
// are compared with the download, and 1,000 are new.
void BM_DevicePacketSyncKnownMeter(benchmark::State& state) {
    TScratch& store = SyncStore();
    TDB& db = *store.DB;
    const int patient = SyncPatient();
    const TPacketRecords life = MakeDownload(DownloadSize + DownloadSize / 10);
    TPacketRecords before, download;
    before.Records.assign(life.Records.begin(), life.Records.begin() + DownloadSize);
    download.Records.assign(life.Records.begin() + DownloadSize / 10, life.Records.end());
    TRound outer(store);
    TDevice meter;
    meter.UserID = patient;
    meter.DeviceIDCode = QStringLiteral("KNOWN");
    db.Update(meter);
    if (!db.DevicePacketSync(meter, before))
        state.SkipWithError("not stored");
    const TDevice stored = meter;
    TRound round(store);
    for (auto _ : state) {
        state.PauseTiming();
        round.Undo();
        meter = stored;
        state.ResumeTiming();
        TPacketSyncResult result;
        if (!db.DevicePacketSync(meter, download, &result) || result.Stored != DownloadSize / 10)
            state.SkipWithError("not stored as expected");
    }
    outer.Undo();
    state.SetItemsProcessed(state.iterations() * DownloadSize);
}

// The same rows through one prepared INSERT into the same patient. Each round first writes a new
// meter in its own transaction, as the download does untimed, so both leave the same flushes
// behind for the timed part to meet.
void BM_BareInsertLoop(benchmark::State& state) {
    TScratch& store = SyncStore();
    const int patient = SyncPatient();
    TRound round(store);
    for (auto _ : state) {
        state.PauseTiming();
        round.Undo();
        TDevice meter;
        meter.UserID = patient;
        meter.DeviceIDCode = QStringLiteral("BARE");
        store.DB->Update(meter);
        state.ResumeTiming();
        TSqlConnection db(store.Settings.FileName, TSqlConnection::TOpenMode::ReadWrite, 2000);
        TSqlTransaction transaction(db, true);
        TSqlStatement insert =
            db.Prepare(QStringLiteral("INSERT INTO [glucoses] ([userID], [deviceID], [value], [event], "
                                      "[date]) VALUES (?1, ?2, ?3, ?4, ?5)"));
        for (const TPacketRecord& r : Download().Records) {
            insert.Bind(1, patient)
                .Bind(2, meter.ID)
                .Bind(3, r.Value.toInt())
                .Bind(4, r.Event.toInt())
                .Bind(5, r.Date);
            insert.Execute();
            insert.Reset();
        }
        transaction.Commit();
    }
    round.Undo();
    state.SetItemsProcessed(state.iterations() * DownloadSize);
}

TScratch& PatientStore() {
    return Store("patients.s3db", [](TScratch& s) {
        TSqlConnection db(s.Settings.FileName, TSqlConnection::TOpenMode::ReadWrite, 2000);
        TSqlTransaction transaction(db, true);
        TSqlStatement user =
            db.Prepare(QStringLiteral("INSERT INTO [users] ([firstName], [lastName], [hypo], "
                                      "[hyper]) VALUES (?1, ?2, 70, 180)"));
        TSqlStatement meter = db.Prepare(QStringLiteral(
            "INSERT INTO [devices] ([userID], [deviceIDCode], [syncDate]) VALUES (?1, ?2, ?3)"));
        TSqlStatement reading =
            db.Prepare(QStringLiteral("INSERT INTO [glucoses] ([userID], [deviceID], [value], [event], "
                                      "[date]) VALUES (?1, ?2, ?3, ?4, ?5)"));
        const TPacketRecords readings = MakeDownload(ReadingsPerPatient);
        for (int p = 1; p <= Patients; ++p) {
            user.Bind(1, QStringLiteral("Patient%1").arg(p)).Bind(2, QStringLiteral("Family"));
            user.Execute();
            user.Reset();
            meter.Bind(1, p).Bind(2, QStringLiteral("ID%1").arg(p)).Bind(3, readings.Records.back().Date);
            meter.Execute();
            meter.Reset();
            for (const TPacketRecord& r : readings.Records) {
                // patients' readings interleave as they would when downloads alternate
                reading.Bind(1, p)
                    .Bind(2, p)
                    .Bind(3, r.Value.toInt())
                    .Bind(4, r.Event.toInt())
                    .Bind(5, r.Date);
                reading.Execute();
                reading.Reset();
            }
        }
        transaction.Commit();
    });
}

std::vector<TUser> LoadWithRelations() {
    return PatientStore().DB->Users(true);
}

// The same rows read column by column, nothing kept.
qint64 BareSelect() {
    TSqlConnection db(PatientStore().Settings.FileName, TSqlConnection::TOpenMode::ReadWrite, 2000);
    qint64 sum = 0;
    for (const char* sql : {"SELECT * FROM [users]", "SELECT * FROM [devices]"}) {
        TSqlStatement q = db.Prepare(QLatin1String(sql));
        while (q.Step())
            for (int c = 0; c < q.ColumnCount(); ++c)
                sum += q.Text(c).size();
    }
    TSqlStatement q = db.Prepare(QStringLiteral("SELECT * FROM [glucoses]"));
    while (q.Step())
        sum += q.Int(0) + q.Int(1) + q.Int(2) + q.Int(3) + q.Int(4) + q.Text(5).size();
    return sum;
}

void BM_UsersWithRelations(benchmark::State& state) {
    PatientStore();
    for (auto _ : state) {
        std::vector<TUser> users = LoadWithRelations();
        benchmark::DoNotOptimize(users.data());
    }
    state.SetItemsProcessed(state.iterations() * Patients * ReadingsPerPatient);
}

void BM_BareSelect(benchmark::State& state) {
    PatientStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(BareSelect());
    state.SetItemsProcessed(state.iterations() * Patients * ReadingsPerPatient);
}

BENCHMARK(BM_DevicePacketSync)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DevicePacketSyncKnownMeter)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_BareInsertLoop)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_UsersWithRelations)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BareSelect)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<char*> args = WithRepetitions(argc, argv);
    int count = int(args.size()) - 1;
    benchmark::Initialize(&count, args.data());
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratio (goal at most 1.3; the patient holds 100,000 readings at every download):\n");
    reporter.Ratio("DevicePacketSync / bare insert loop", "BM_DevicePacketSync", "BM_BareInsertLoop");
    std::printf("ratio (reported):\n");
    reporter.Ratio("DevicePacketSync of a known meter / bare insert loop", "BM_DevicePacketSyncKnownMeter",
                   "BM_BareInsertLoop");
    reporter.Ratio("all patients with relations / bare SELECT", "BM_UsersWithRelations", "BM_BareSelect");
    const std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.empty() || filter == "." || filter == "all" || filter.find("Select") != std::string::npos ||
        filter.find("Relations") != std::string::npos) {
        const long bare = PeakKiB([] { benchmark::DoNotOptimize(BareSelect()); });
        long loaded = 0;
        PeakKiB([&] {}); // settle
        loaded = PeakKiB([] {
            std::vector<TUser> users = LoadWithRelations();
            benchmark::DoNotOptimize(users.data());
        });
        std::printf(
            "peak memory above start: bare SELECT %ld KiB, all patients with relations %ld KiB (%d rows)\n",
            bare, loaded, Patients * ReadingsPerPatient);
    }
    GStore.DB.reset();
    return 0;
}
