// The all-patients spreadsheet of 10,000 and 1,000,000 readings (100 patients) against writing
// the same bytes with a plain buffered loop, and the export's peak memory at three sizes; beside
// them the stored rows read alone, the part of the export the loop does not do.
// Run: bench_export [--benchmark_filter=...]; the files go to the temporary folder (about 1 GB each).
#include "benchmarks/BenchMemory.h"
#include "benchmarks/BenchRatio.h"
#include "core/base/mClock.h"
#include "data/mSqlite.h"
#include "data/svc.DB.h"
#include "report/session/mExportWriter.h"

#include <QCoreApplication>
#include <QDir>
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

constexpr int Patients = 100;
// UTC: the stored wall-clock texts are the same whatever the time zone of the run
const QDateTime Start(QDate(2021, 1, 1), QTime(6, 0), Qt::UTC);

// Reading i of a patient: one an hour, values sweeping 40..439, the markers in turn.
int ValueOf(int i) {
    return 40 + (i * 7) % 400;
}
int EventOf(int i) {
    static const int events[] = {0, 16, 32, 2};
    return events[i % 4];
}

QDir& Folder() {
    static QTemporaryDir dir;
    static QDir folder(dir.path());
    return folder;
}

// One database service is open at a time; each size has its own file, filled once.
std::unique_ptr<TDB> GDB;
int GOpen = 0;

TDB& Store(int readings) {
    if (GOpen == readings)
        return *GDB;
    GDB.reset();
    TDBSettings settings;
    settings.FileName = Folder().filePath(QStringLiteral("db%1.s3db").arg(readings));
    settings.LogFolder = Folder().path();
    settings.SystemLanguageCode = QStringLiteral("en_US");
    const bool fill = !QFile::exists(settings.FileName);
    GDB = std::make_unique<TDB>(settings);
    GOpen = readings;
    if (!fill)
        return *GDB;
    // straight into the file, in one transaction, with memory that does not grow
    TSqlConnection db(settings.FileName, TSqlConnection::TOpenMode::ReadWrite, 2000);
    TSqlTransaction transaction(db, true);
    TSqlStatement user = db.Prepare(QStringLiteral(
        "INSERT INTO [users] ([firstName], [lastName], [email], [phonenumber], [gender], [birthdate], "
        "[height], "
        "[heightUnit], [weight], [weightUnit], [diabeticSince], [diabetesType], [hypo], [hyper]) "
        "VALUES (?1, 'Family', ?2, '010-0000', ?3, '1970-01-01 00:00:00.000', '170', 0, '65', 0, "
        "'2001-01-01 00:00:00.000', ?4, 70, 180)"));
    TSqlStatement meter = db.Prepare(
        QStringLiteral("INSERT INTO [devices] ([userID], [deviceIDCode], [serialNo]) VALUES (?1, ?2, ?2)"));
    for (int p = 1; p <= Patients; ++p) {
        user.Bind(1, QStringLiteral("Patient%1").arg(p))
            .Bind(2, QStringLiteral("p%1@mail.kr").arg(p))
            .Bind(3, p % 2)
            .Bind(4, p % 3);
        user.Execute();
        user.Reset();
        meter.Bind(1, p).Bind(2, QStringLiteral("SN%1").arg(p));
        meter.Execute();
        meter.Reset();
    }
    TSqlStatement reading =
        db.Prepare(QStringLiteral("INSERT INTO [glucoses] ([userID], [deviceID], [value], [event], [date]) "
                                  "VALUES (?1, ?1, ?2, ?3, ?4)"));
    // the patients' readings interleave, as downloads of several meters do
    for (int i = 0; i < readings / Patients; ++i) {
        const QString date = StoredTime::Text(Start.addSecs(qint64(i) * 3600));
        for (int p = 1; p <= Patients; ++p) {
            reading.Bind(1, p).Bind(2, ValueOf(i)).Bind(3, EventOf(i)).Bind(4, date);
            reading.Execute();
            reading.Reset();
        }
    }
    transaction.Commit();
    return *GDB;
}

TExportFormat Format() {
    TExportFormat fmt;
    fmt.DateFmt = QStringLiteral("yyyy/mm/dd");
    fmt.TimeFmt = QStringLiteral("HH:mm");
    return fmt;
}

QString ExportFile() {
    return Folder().filePath(QStringLiteral("export.xls"));
}
QString LoopFile() {
    return Folder().filePath(QStringLiteral("loop.xls"));
}

void Export(int readings) {
    TExcelExportWriter writer(Format());
    if (writer.Save(Store(readings), ExportFile()) != readings)
        std::abort();
}

void BM_AllPatientsExport(benchmark::State& state) {
    const int readings = int(state.range(0));
    Store(readings);
    for (auto _ : state)
        Export(readings);
    state.SetItemsProcessed(state.iterations() * readings);
    state.SetBytesProcessed(state.iterations() * QFile(ExportFile()).size());
}

// The same bytes from the same rules, with fwrite through a buffer of the same size: the floor
// that the disk and the text set.
void PlainLoop(int readings) {
    FILE* f = std::fopen(QFile::encodeName(LoopFile()).constData(), "wb");
    static char buffer[256 * 1024];
    std::setvbuf(f, buffer, _IOFBF, sizeof buffer);
    const std::string created = TXmlSpreadsheetWriter::XmlDateTime(TClock::Now()).toStdString();
    std::fprintf(
        f,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<?mso-application progid=\"Excel.Sheet\"?>\r\n"
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\r\n"
        " xmlns:c=\"urn:schemas-microsoft-com:office:component:spreadsheet\"\r\n"
        " xmlns:html=\"http://www.w3.org/TR/REC-html40\" "
        "xmlns:o=\"urn:schemas-microsoft-com:office:office\"\r\n"
        " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"\r\n"
        " xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\r\n"
        "<DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">\r\n"
        "  <Author>Talvex DMS</Author>\r\n\t<LastAuthor>Talvex DMS</LastAuthor>\r\n"
        "\t<Created>%s</Created>\r\n\t<LastSaved>%s</LastSaved>\r\n</DocumentProperties>\r\n"
        "<Worksheet ss:Name=\"Sheet1\">\r\n<Table>\r\n<Row>\r\n",
        created.c_str(), created.c_str());
    for (int c = 0; c < TExcelExportWriter::ColumnCount; ++c)
        std::fprintf(f, "<Cell><Data ss:Type=\"String\">%s</Data></Cell>\r\n",
                     TExcelExportWriter::Title(c).toUtf8().constData());
    std::fputs("</Row>\r\n", f);
    const char* types[] = {"1", "2", "Other"};
    const char* events[] = {"", "1", "2", ""};
    int number = 0;
    const int perPatient = readings / Patients;
    for (int p = 1; p <= Patients; ++p)
        for (int i = 0; i < perPatient; ++i) {
            // the fields by arithmetic: one an hour from 06:00 of the first day; the name as English
            // writes it, given name first
            const QDate d = Start.date().addDays((6 + i) / 24);
            const int hour = (6 + i) % 24;
            const int value = ValueOf(i);
            const int range = value >= 180 ? 2 : value <= 70 ? 1 : 0;
            const char* cell = "\t<Cell><Data ss:Type=\"String\">";
            const char* end = "</Data></Cell>\r\n";
            std::fprintf(
                f,
                "<Row>\r\n%s%d%s%sPatient%d Family%s%sp%d@mail.kr%s%s010-0000%s%s%s%s"
                "%s1970-01-01 00:00:00.000%s%s%s%s170%s%s65%s%s%s%s%s2001-01-01 00:00:00.000%s"
                "%s180%s%s70%s%s%04d/%02d/%02d%s%s%02d:00%s%s%s%s%s%d%s%s%d%s%s%d%s%s%d%s%sSN%d%s</Row>\r\n",
                cell, number++, end, cell, p, end, cell, p, end, cell, end, cell, p % 2 == 0 ? "2" : "1", end,
                cell, end, cell, end, cell, end, cell, end, cell, types[p % 3], end, cell, end, cell, end,
                cell, end, cell, d.year(), d.month(), d.day(), end, cell, hour, end, cell, events[i % 4], end,
                cell, value, end, cell, range == 1, end, cell, range == 0, end, cell, range == 2, end, cell,
                p, end);
        }
    std::fputs("</Table>\r\n</Worksheet>\r\n</Workbook>", f);
    std::fclose(f);
}

void BM_PlainBufferedLoop(benchmark::State& state) {
    const int readings = int(state.range(0));
    for (auto _ : state)
        PlainLoop(readings);
    state.SetItemsProcessed(state.iterations() * readings);
    state.SetBytesProcessed(state.iterations() * QFile(LoopFile()).size());
}

// What bounds the export from below besides the writing: the rows read back from the store patient
// by patient, as the export reads them, and nothing done with them.
void BM_StoredRowsRead(benchmark::State& state) {
    const int readings = int(state.range(0));
    TDB& db = Store(readings);
    for (auto _ : state) {
        qint64 sum = 0;
        db.EachUserGlucose([&](const TGlucose& reading) { sum += reading.Value + reading.Date.size(); });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * readings);
}

BENCHMARK(BM_AllPatientsExport)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainBufferedLoop)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StoredRowsRead)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

bool SameBytes(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd())
        if (fa.read(1 << 20) != fb.read(1 << 20))
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TClock::Set(QDateTime(QDate(2026, 5, 18), QTime(14, 25, 1, 123))); // both files get the same times
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("TZ %s\n", qEnvironmentVariableIsSet("TZ") ? qgetenv("TZ").constData() : "unset");
    std::printf("\nratio (goal at most 1.3):\n");
    reporter.Ratio("all-patients export / plain buffered loop, 1,000,000",
                   "BM_AllPatientsExport/1000000/iterations:3", "BM_PlainBufferedLoop/1000000/iterations:3");
    reporter.Ratio("all-patients export / plain buffered loop, 10,000",
                   "BM_AllPatientsExport/10000/iterations:3", "BM_PlainBufferedLoop/10000/iterations:3");
    std::printf("what bounds it: reading the rows back from the store, without writing them\n");
    reporter.Ratio("stored rows read alone / plain buffered loop, 1,000,000",
                   "BM_StoredRowsRead/1000000/iterations:3", "BM_PlainBufferedLoop/1000000/iterations:3");
    if (QFile::exists(ExportFile()) && QFile::exists(LoopFile()))
        std::printf("the export and the loop wrote the same bytes: %s (%lld bytes)\n",
                    SameBytes(ExportFile(), LoopFile()) ? "yes" : "NO", QFile(ExportFile()).size());
    std::printf("\npeak memory of one export above what was resident before it:\n");
    for (int readings : {10'000, 100'000, 1'000'000}) {
        Store(readings);
        std::printf("  %9d readings: %ld KiB\n", readings, PeakKiB([&] { Export(readings); }));
    }
    GDB.reset();
    QFile::remove(ExportFile());
    QFile::remove(LoopFile());
    benchmark::Shutdown();
    return 0;
}
