// The NFC worker thread's processor time over ten seconds through the real session (discovery,
// facade, link, main view-model), in four scenes: an empty field (the baseline, polled about
// ten times a second), a meter lying on the reader after its download, a meter whose every read
// fails, and one that answers its identity read but fails every read of its readings. The
// figures are the failing meters' times against the empty field's.
#include "app/session/mLoadOrder.h"
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/svc.DB.h"
#include "device/discovery/mVirtualDevice.h"
#include "device/facade/m.DeviceSocket.h"
#include "device/nfc/mSocket.Kestrel.v2.h"
#include "tools/nfcsim/mNfcSim.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>

namespace {

const QString Library = QStringLiteral(DMS_NFCSIM_LIBRARY);
constexpr int WindowMs = 10000;

QString Sim(const QString& command) {
    static const auto f = reinterpret_cast<TNfcSim_Command>(QLibrary(Library).resolve("NfcSim_Command"));
    if (!f)
        throw std::runtime_error("the simulated reader has no NfcSim_Command");
    char answer[2048] = {};
    if (f(command.toLatin1().constData(), answer, int(sizeof answer)) != 0)
        throw std::runtime_error(answer);
    return QString::fromLatin1(answer);
}

int SimCount(const char* key) {
    const QString state = Sim(QStringLiteral("state"));
    const QString name = QLatin1String(key) + u'=';
    return state.mid(state.indexOf(name) + name.size()).section(u'\n', 0, 0).toInt();
}

void Run(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the condition holds (at most five seconds).
void RunUntil(const std::function<bool()>& condition) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
}

// Takes the meter away until a poll has found the field empty.
void Lift() {
    Sim(QStringLiteral("tag none"));
    RunUntil(
        [] { return modelOf<TDeviceSocket>().Info().Value(QStringLiteral("NFCTag")) == NameOf(ntNone); });
}

// The worker's processor time over the window, with the scene set a second before it opens;
// tries counts the identity reads within the window.
double WorkerCpuMs(const QString& scene, int& tries) {
    Sim(scene);
    auto* link = dynamic_cast<TKestrelSocket*>(modelOf<TDeviceSocket>().Socket());
    if (!link)
        throw std::runtime_error("the reader's link is not open");
    Run(1000); // the scene settles: the meter read, or its first tries done
    const qint64 start = link->Thread().CpuTimeNs();
    const int readsAtStart = SimCount("inforeads");
    Run(WindowMs);
    const qint64 used = link->Thread().CpuTimeNs() - start;
    tries = SimCount("inforeads") - readsAtStart;
    return double(used) / 1e6;
}

void BM_NfcWorkerTenSeconds(benchmark::State& state) {
    double idle = 0, lying = 0, failing = 0, readingsFailing = 0;
    int tries = 0, readingsTries = 0, notices = 0, lyingReads = 0, idleReads = 0; // of the last run
    for (auto _ : state) {
        QTemporaryDir work;
        QDir::setCurrent(work.path());
        TProgram::Load(ProgramLoadOrder());
        {
            TDBSettings settings;
            settings.FileName = work.filePath(QStringLiteral("db.s3db"));
            settings.LogFolder = work.path();
            TDB db(settings);
            MsgRouter().On(ev::enDeviceReadFailed, [&] { ++notices; });
            Sim(QStringLiteral("reset"));
            TVirtualDeviceRegistration reader(QStringLiteral("bench-reader"), TVirtualDeviceKind::vdKestrel,
                                              Library, QStringLiteral("Kestrel NFC Reader (simulated)"));
            RunUntil([] { return modelOf<TDeviceSocket>().Socket() != nullptr; });
            idle += WorkerCpuMs(QStringLiteral("tag none"), idleReads);
            lying += WorkerCpuMs(QStringLiteral("model 14\nreadings 50\ntag felica"), lyingReads);
            Lift();
            failing += WorkerCpuMs(QStringLiteral("fail reads always\ntag felica"), tries);
            Lift();
            readingsFailing += WorkerCpuMs(QStringLiteral("fail measure always\ntag felica"), readingsTries);
            Lift();
        }
        TProgram::Unload();
    }
    const double n = double(state.iterations());
    state.counters["empty_field_cpu_ms"] = idle / n;
    state.counters["lying_meter_cpu_ms"] = lying / n;
    state.counters["failing_meter_cpu_ms"] = failing / n;
    state.counters["failing_per_empty"] = idle > 0 ? failing / idle : 0;
    state.counters["failing_tries"] = tries;
    state.counters["readings_failing_cpu_ms"] = readingsFailing / n;
    state.counters["readings_failing_per_empty"] = idle > 0 ? readingsFailing / idle : 0;
    state.counters["readings_failing_tries"] = readingsTries;
    state.counters["lying_identity_reads"] = lyingReads;
    state.counters["notices"] = notices;
}
BENCHMARK(BM_NfcWorkerTenSeconds)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qputenv("VELTRA_DMS_VIRTUAL_DEVICES", "1");
    qputenv("VELTRA_NFCSIM_CONTROL", "/nonexistent/veltra-nfcsim-bench.ctl");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
