// A paced download of 1,000 readings from the moment the cable is plugged in until the
// readings are stored under the meter's patient, against the pure wire time of the same bytes.
#include "app/session/mLoadOrder.h"
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/svc.DB.h"
#include "device/discovery/mVirtualDevice.h"
#include "tools/vmeter/mVirtualMeter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

// Each iteration loads the program afresh in its own temporary folder and stores a patient and a
// meter row. It then plugs in a virtual cable and times until the glucose time line is announced
// for drawing, which is taken as the readings being stored.
void PluggedDownload(benchmark::State& state) {
    const int readings = int(state.range(0));
    double wireSeconds = 0, totalSeconds = 0;
    for (auto _ : state) {
        QTemporaryDir work;
        QDir::setCurrent(work.path());
        // The inner block below closes before Unload, so the database, meter and cable are
        // destroyed while the program is still loaded.
        TProgram::Load(ProgramLoadOrder());
        {
            TDBSettings settings;
            settings.FileName = work.filePath(QStringLiteral("db.s3db"));
            settings.LogFolder = work.path();
            TDB db(settings);
            TUser user;
            user.FirstName = QStringLiteral("Bench");
            db.Update(user);
            TMeterOptions options;
            options.Readings = GenerateMeterReadings(readings);
            options.Paced = true;
            TDevice meterRow;
            meterRow.UserID = user.ID;
            // The row carries the same code the virtual meter is built with, so the download lands
            // under this patient.
            meterRow.DeviceIDCode = options.ID + options.IDCode;
            db.Update(meterRow);

            // an event loop, not a polling wait: polling would add its own latency to every frame
            QEventLoop loop;
            bool stored = false;
            MsgRouter().On(ev::enGlucoseTimeLineDraw, [&] {
                stored = true;
                loop.quit();
            });
            // A time limit of 120 s: if it fires first, stored stays false and the iteration is
            // reported as an error.
            QTimer::singleShot(120000, &loop, &QEventLoop::quit);
            TVirtualMeter meter(options);
            meter.Start();
            QElapsedTimer clock;
            clock.start();
            // Registered after the clock starts, so the measured time begins at the plug-in.
            TVirtualDeviceRegistration cable(QStringLiteral("bench"), TVirtualDeviceKind::vdCP210x,
                                             meter.PortName(), QStringLiteral("Virtual meter"));
            loop.exec();
            if (!stored)
                state.SkipWithError("the download did not finish");
            const double seconds = clock.nsecsElapsed() / 1e9;
            // Pure line time, for example 10,000 bytes at 1 ms a byte give 10 s.
            const double wire =
                meter.LineBytes() * std::chrono::duration<double>(TVirtualMeter::ByteTime).count();
            if (int(db.UserGlucoses(user.ID).size()) != readings)
                state.SkipWithError("not every reading was stored");
            // With UseManualTime, only this plugged-to-stored span counts, not loading the program
            // or seeding the database.
            state.SetIterationTime(seconds);
            totalSeconds += seconds;
            wireSeconds += wire;
            meter.Stop();
        }
        TProgram::Unload();
    }
    state.counters["wire_s"] = wireSeconds / state.iterations();
    state.counters["total_s"] = totalSeconds / state.iterations();
    // A ratio of sums: three rounds of 36 s in all against 30 s of wire give 1.2.
    state.counters["total_per_wire"] = totalSeconds / wireSeconds;
}

BENCHMARK(PluggedDownload)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir runtime;
    // A private runtime folder readable only by its owner, set before the application object
    // exists.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qputenv("VELTRA_DMS_VIRTUAL_DEVICES", "1");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
