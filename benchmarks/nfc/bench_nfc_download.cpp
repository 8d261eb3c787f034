// A download of 1,000 readings from the simulated reader through the real NFC link: the CPU
// time the host spends outside the reader library (worker thread, hand-over to the event loop,
// packet building, decoding) against the CPU time inside the library's calls, measured by the
// simulator itself in the same run.
#include "device/decode/mPacket.Converter.h"
#include "device/nfc/mSocket.Kestrel.v2.h"
#include "tools/nfcsim/mNfcSim.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLibrary>
#include <benchmark/benchmark.h>

#include <ctime>
#include <stdexcept>

namespace {

const QString Library = QStringLiteral(DMS_NFCSIM_LIBRARY);

QString Sim(const char* command) {
    static const auto f = reinterpret_cast<TNfcSim_Command>(QLibrary(Library).resolve("NfcSim_Command"));
    if (!f)
        throw std::runtime_error("the simulated reader has no NfcSim_Command");
    char answer[2048] = {};
    if (f(command, answer, int(sizeof answer)) != 0)
        throw std::runtime_error(answer);
    return QString::fromLatin1(answer);
}

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double SimBusyMs() {
    const QString state = Sim("state");
    const int at = state.indexOf(QLatin1String("busyns="));
    return state.mid(at + 7).section(u'\n', 0, 0).toDouble() / 1e6;
}

// One download as the facade and the session run it: identity, then the readings, then rest.
int Download(TKestrelSocket& socket, double& decodeMs) {
    int phase = 0;
    int readings = -1;
    QEventLoop loop; // the program's event loop: it sleeps until the worker hands something over
    socket.SetOnScenarioReq([&](TPacketScenario& s) {
        s = phase == 0 ? psReadDvcInfo : (phase == 1 ? psReadMeasurements : psNone);
        ++phase;
        socket.ClearBuffer();
    });
    socket.SetOnEndTrans([&](TPacketScenario s, bool success, const TBytes&) {
        if (s != psReadMeasurements || !success)
            return;
        const double start = ThreadCpuMs();
        TKestrelGlucoseList list;
        list.LoadFromBytes(socket.Bytes(), 0);
        readings = list.Count();
        decodeMs += ThreadCpuMs() - start;
        loop.quit();
    });
    TNameValueList infos;
    infos.SetValue(QStringLiteral("Beep"), QStringLiteral("False"));
    infos.SetValue(QStringLiteral("RejectSameDvcID"), QStringLiteral("False"));
    socket.Connect(&infos);
    loop.exec();
    socket.Disconnect();
    return readings;
}

void BM_NfcDownload1000(benchmark::State& state) {
    double outside = 0, inside = 0, wall = 0, decode = 0, ui = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Sim("reset\ntag felica\nmodel 14\nreadings 1000\nid 0B0C0E 00112233445566778899AABBCCDDEEFF");
        TKestrelSocket socket(Library);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        const double cpu0 = ProcessCpuMs(), busy0 = SimBusyMs(), ui0 = ThreadCpuMs();
        if (Download(socket, decode) != 1000)
            state.SkipWithError("the download did not hold 1000 readings");
        const double busy = SimBusyMs() - busy0;
        outside += ProcessCpuMs() - cpu0 - busy;
        inside += busy;
        ui += ThreadCpuMs() - ui0;
        wall += double(timer.nsecsElapsed()) / 1e6;
    }
    const double n = double(state.iterations());
    state.counters["host_cpu_ms"] = outside / n;
    state.counters["library_cpu_ms"] = inside / n;
    state.counters["wall_ms"] = wall / n;
    state.counters["decode_cpu_ms"] = decode / n;
    state.counters["ui_thread_cpu_ms"] = ui / n;
    state.counters["host_per_library"] = inside > 0 ? outside / inside : 0;
}
BENCHMARK(BM_NfcDownload1000)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("VELTRA_NFCSIM_CONTROL", "/nonexistent/veltra-nfcsim-bench.ctl");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
