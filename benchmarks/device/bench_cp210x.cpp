// Speed of the cable link against the wire it serves, both figures from the same run.
#include "device/usb/mSocket.CP210x.h"
#include "tools/vmeter/mVirtualMeter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr double ByteSeconds = 10.0 / 38400.0;

// The link's receive path without a port: the acknowledgement is built and dropped.
class TPortlessLink : public TCP210xSocket {
public:
    void Connect(const TNameValueList*) override { FListen = true; }
    void Disconnect() override { FListen = false; }
    qint64 Sent = 0;

protected:
    void Send(const TPacket& packet) override { Sent += HexToBytes(packet.Data).size(); }
};

// One reading frame in, parsed and kept, its acknowledgement built: host time per frame against
// the wire time of the frame and its acknowledgement.
void BM_ReadingFrameAgainstWire(benchmark::State& state) {
    const int chunk = int(state.range(0));
    const QByteArray identity = QByteArray::fromHex("5330183000030B0C0F00112233445566778899AABBCCDDEEFF00AA");
    const QByteArray reading = QByteArray::fromHex("5330102000180305140700AA100000190000AA"); // 170 mg/dL
    TPortlessLink link;
    link.SetOnScenarioReq([](TPacketScenario& s) { s = psReadMeasurements; });
    link.Connect(nullptr);
    link.Receive(QByteArray::fromHex("533004103020AA") + identity);
    qint64 frames = 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        for (int at = 0; at < reading.size(); at += chunk)
            link.Receive(reading.constData() + at, std::min<qint64>(chunk, reading.size() - at));
        if (++frames % 1000 == 0)
            link.Receive(identity); // a new transfer empties the readings kept
    }
    const double host = clock.nsecsElapsed() / 1e9 / double(frames);
    const double wire = (reading.size() + 7) * ByteSeconds;
    if (link.BytesCount() == 0 && frames % 1000 != 0)
        state.SkipWithError("readings were not kept");
    state.counters["host_us"] = host * 1e6;
    state.counters["wire_us"] = wire * 1e6;
    state.counters["host_per_wire_%"] = 100.0 * host / wire;
}
BENCHMARK(BM_ReadingFrameAgainstWire)->Arg(19)->Arg(4)->Arg(1);

// A download of 1,000 glucose readings from a meter paced at 38400 baud, through the
// pseudo-terminal and the serial port: time from the search answered to the end frame,
// against the pure wire time of the bytes exchanged in that time.
void BM_PacedDownloadAgainstWire(benchmark::State& state) {
    const int count = int(state.range(0));
    for (auto _ : state) {
        TMeterOptions o;
        o.Readings = GenerateMeterReadings(count);
        o.Paced = state.range(1) != 0;
        TVirtualMeter meter(o);
        meter.Start();
        TCP210xComportSocket link;
        QElapsedTimer clock;
        QEventLoop loop;
        qint64 elapsed = -1;
        link.SetOnBeginTrans([&] { clock.start(); });
        link.SetOnScenarioReq([](TPacketScenario& s) { s = psReadMeasurements; });
        link.SetOnEndTrans([&](TPacketScenario, bool, const QByteArray&) {
            elapsed = clock.nsecsElapsed();
            loop.quit();
        });
        TNameValueList infos;
        infos.SetValue(QStringLiteral("Comport"), meter.PortName());
        link.Connect(&infos);
        QTimer::singleShot(count * 30 + 10000, &loop, &QEventLoop::quit);
        loop.exec();
        if (elapsed < 0 || link.BytesCount() != count) {
            state.SkipWithError("the download did not finish");
            return;
        }
        // searched + identification + received, then every reading and its acknowledgement, then the end
        const double wire = (7 + 27 + 7 + count * (19 + 7) + 7) * ByteSeconds;
        const double seconds = elapsed / 1e9;
        state.SetIterationTime(seconds);
        state.counters["wire_s"] = wire;
        state.counters["download_s"] = seconds;
        state.counters["download_per_wire"] = seconds / wire;
    }
}
BENCHMARK(BM_PacedDownloadAgainstWire)
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
