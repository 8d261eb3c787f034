// How soon another workstation's commit reaches this workstation's patient list on a clinic's
// server (one of this run's own, on a Unix socket, stopped at the end): another connection adds a
// patient and announces it as a workstation's store does, and the loaded program's listener
// hands the announcement over and the list is read again. The baseline does the bare work on the
// same server and database: a libpq connection LISTENing waits for the same commit's NOTIFY and
// runs the list's queries. The program gathers announcements for Postgres::TListener::GatherMs on
// purpose (a download of many rows announces once), so the ratio is mostly that wait; the time
// per round is the figure to read against the promised second. Run: bench_live_views
#include "app/session/mLoadOrder.h"
#include "app/session/mPreferenceStore.h"
#include "benchmarks/BenchRatio.h"
#include "core/base/mProgram.h"
#include "core/session/vm.Main.h"
#include "data/mSqlite.h"
#include "data/svc.DB.h"
#include "view/session/vm.UserList.Form.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <libpq-fe.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int Patients = 200;
constexpr int ReadingsEach = 50;

QString GFolder;
QString GAddress;
int GNext = 0;

bool Server(const char* what) {
    QProcess p;
    p.start(QStringLiteral(DMS_PG_SERVER_SCRIPT), {QLatin1String(what), GFolder});
    return p.waitForFinished(120000) && p.exitCode() == 0;
}

TDBSettings Settings(const QTemporaryDir& logs) {
    TDBSettings settings;
    settings.FileName = GAddress;
    settings.LogFolder = logs.path();
    settings.SystemLanguageCode = QStringLiteral("en_US");
    return settings;
}

// The clinic: 200 patients with a meter and 50 readings each, stored through the store.
bool Seed() {
    TSqlConnection admin(QStringLiteral("postgresql:///postgres?host=%1&user=dms").arg(GFolder),
                         TSqlConnection::TOpenMode::ReadWrite, 5000);
    admin.Exec(QStringLiteral("CREATE DATABASE \"live\""));
    GAddress = QStringLiteral("postgresql:///live?host=%1&user=dms").arg(GFolder);
    QTemporaryDir logs;
    TDB db(Settings(logs));
    const QDateTime start(QDate(2024, 1, 1), QTime(6, 0), Qt::UTC);
    for (int p = 0; p < Patients; ++p) {
        TUser user;
        user.FirstName = QStringLiteral("Patient");
        user.LastName = QString::number(p);
        TDevice meter;
        meter.DeviceIDCode = QStringLiteral("LIVE-%1").arg(p);
        meter.ObjStatus = osDirty;
        user.Devices.push_back(meter);
        db.UserUpdate(user);
        TPacketRecords download;
        for (int i = 0; i < ReadingsEach; ++i)
            download.Records.push_back({StoredTime::Text(start.addSecs(qint64(i) * 6 * 3600)),
                                        QString::number(70 + (i * 13) % 200), QStringLiteral("0")});
        if (!db.DevicePacketSync(user.Devices.front(), download))
            return false;
    }
    return true;
}

// Another workstation adds a patient and announces it, as its store does, and commits.
bool AddElsewhere(PGconn* writer) {
    const QByteArray name = QByteArray::number(++GNext);
    const char* params[] = {name.constData()};
    PGresult* r = PQexecParams(writer,
                               "WITH added AS (INSERT INTO \"users\" (\"firstName\", \"lastName\") VALUES "
                               "('Elsewhere', $1) RETURNING \"ID\") SELECT pg_notify('veltra_dms_changes', "
                               "'users:' || \"ID\" || ':bench-writer') FROM added",
                               1, nullptr, params, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
    return ok;
}

void BM_ListShowsAnotherWorkstation(benchmark::State& state) {
    TProgram::Load(ProgramLoadOrder());
    {
        QTemporaryDir logs;
        TDB db(Settings(logs));
        BindPreferences(db);
        TvmMain& main = vmOf<TvmMain>();
        main.WatchStore();
        QElapsedTimer waited;
        waited.start();
        while (!main.WatchingStore() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        TvmUserListForm& list = vmOf<TvmUserListForm>();
        list.LoadList();
        bool reloaded = false;
        // the event loop sleeps until the listener's socket or its timer wakes it
        QEventLoop loop;
        QTimer patience; // a round that never ends is told, not waited for
        patience.setSingleShot(true);
        QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
        list.OnListChanged = [&] {
            list.LoadList(); // what the list's view does before it fills its rows
            reloaded = true;
            loop.quit();
        };
        PGconn* writer = PQconnectdb(GAddress.toUtf8().constData());
        for (auto _ : state) {
            reloaded = false;
            if (!AddElsewhere(writer)) {
                state.SkipWithError("the other workstation's patient was not stored");
                break;
            }
            patience.start(10000);
            if (!reloaded)
                loop.exec();
            if (!reloaded) {
                state.SkipWithError("the list never heard of it");
                break;
            }
        }
        state.counters["patients"] = double(list.Count());
        list.OnListChanged = nullptr;
        PQfinish(writer);
    }
    TProgram::Unload();
}
BENCHMARK(BM_ListShowsAnotherWorkstation)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The same commit heard on a bare LISTENing connection, then the list's queries on it.
void BM_BareNotifyAndListQueries(benchmark::State& state) {
    PGconn* listener = PQconnectdb(GAddress.toUtf8().constData());
    PGconn* writer = PQconnectdb(GAddress.toUtf8().constData());
    PQclear(PQexec(listener, "LISTEN veltra_dms_changes"));
    const char* const queries[] = {
        "SELECT * FROM \"users\" ORDER BY \"ID\"",
        "SELECT \"userID\", count(*) FROM \"glucoses\" GROUP BY \"userID\"",
        "SELECT \"userID\", count(*) FROM \"devices\" GROUP BY \"userID\"",
        "SELECT \"userID\", max(\"syncDate\") FROM \"devices\" WHERE \"syncDate\" <> '' GROUP BY \"userID\""};
    for (auto _ : state) {
        if (!AddElsewhere(writer)) {
            state.SkipWithError("the patient was not stored");
            break;
        }
        bool heard = false;
        while (!heard) {
            pollfd socket{PQsocket(listener), POLLIN, 0};
            if (::poll(&socket, 1, 10000) <= 0 || !PQconsumeInput(listener))
                break;
            while (PGnotify* notice = PQnotifies(listener)) {
                heard = true;
                PQfreemem(notice);
            }
        }
        if (!heard) {
            state.SkipWithError("the NOTIFY never came");
            break;
        }
        for (const char* sql : queries) {
            PGresult* r = PQexec(listener, sql);
            benchmark::DoNotOptimize(PQntuples(r));
            PQclear(r);
        }
    }
    PQfinish(writer);
    PQfinish(listener);
}
BENCHMARK(BM_BareNotifyAndListQueries)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    GFolder = QStringLiteral("/tmp/veltra-dms-bench-live-%1").arg(::getpid());
    if (!Server("start")) {
        std::fprintf(stderr, "the benchmark's server could not be started\n");
        return 1;
    }
    int code = 0;
    if (Seed()) {
        std::vector<char*> args = WithRepetitions(argc, argv);
        int count = int(args.size()) - 1;
        benchmark::Initialize(&count, args.data());
        TRatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.Ratio("another workstation's patient in the list / bare NOTIFY and list queries",
                       "BM_ListShowsAnotherWorkstation", "BM_BareNotifyAndListQueries");
        benchmark::Shutdown();
    } else {
        std::fprintf(stderr, "the clinic could not be stored on the benchmark's server\n");
        code = 1;
    }
    Server("stop");
    return code;
}
