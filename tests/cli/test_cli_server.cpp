// The command line on a clinic's server (the test server of the test command): a database file
// moved onto it with migrate reads back the same, and workstations downloading at once store
// every reading once.
#include "CliProcess.h"
#include "data/DataTestHelpers.h"
#include "data/m.DB.Migrate.h"
#include "support/PgServer.h"
#include "support/PluggedMeter.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// Builds a meter's readings, spaced four hours apart from first. Values stay between 80 and 249;
// for example, i = 5 gives 80 + 205 % 170 = 115. Every fourth reading (i = 0, 4, 8, …) carries
// event 0x10. The list depends only on count and first, so a longer list begins with every reading
// of a shorter one.
QList<TMeterReading> MeterReadings(int count, const QDateTime& first) {
    QList<TMeterReading> readings;
    for (int i = 0; i < count; ++i) {
        TMeterReading r;
        // The cast comes first so that the seconds are multiplied in 64 bits rather than in int.
        r.Date = first.addSecs(qint64(i) * 4 * 3600);
        r.Value = 80 + (i * 41) % 170;
        r.Event = i % 4 == 0 ? 0x10 : 0;
        readings << r;
    }
    return readings;
}

TMeterOptions Meter(const QString& id, int readings) {
    TMeterOptions o;
    o.ID = id;
    // All meters share one start time. Because of that, two meters with the same ID give the same
    // readings for the indices they have in common.
    o.Readings = MeterReadings(readings, QDateTime(QDate(2025, 6, 1), QTime(7, 30)));
    return o;
}

// Adds a scratch server database to the file database of DatabaseTest. It also points
// XDG_RUNTIME_DIR at a "desk" workstation folder for the rest of the test.
class CliServer : public DatabaseTest {
protected:
    void SetUp() override {
        // The skip happens before FServer is set, so TearDown can tell from FServer whether the
        // environment was changed.
        if (TestServerAddress().isEmpty())
            GTEST_SKIP() << "no test server (VELTRA_DMS_TEST_PG): run through ctest";
        DatabaseTest::SetUp();
        FServer.emplace();
        // the meters this process plugs are the first workstation's
        FOldRuntime = qgetenv("XDG_RUNTIME_DIR");
        // The old value is saved first so that TearDown can put it back.
        qputenv("XDG_RUNTIME_DIR", Workstation(QStringLiteral("desk")).toLocal8Bit());
    }
    void TearDown() override {
        // FServer is set only when SetUp got past the skip, so the variable is restored only when
        // it was actually overwritten.
        if (FServer)
            qputenv("XDG_RUNTIME_DIR", FOldRuntime);
        // The server is dropped before the base fixture tears down its own file database.
        FServer.reset();
        DatabaseTest::TearDown();
    }

    // A workstation: its own runtime folder (its meters, its window lock) and data folder.
    QString Workstation(const QString& name) {
        // Each workstation lives under FWorkDir/<name>/runtime. Calling this again with the same
        // name gives back the same folder.
        const QString runtime = FWorkDir.filePath(name + QStringLiteral("/runtime"));
        QDir().mkpath(runtime);
        // The folder is made usable by its owner only, as the XDG base directory rules ask of a
        // runtime folder.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return runtime;
    }

    std::unique_ptr<QProcess> Start(const QStringList& arguments, const QString& runtime = {}) {
        // Every run is given the scratch server's address. A separate runtime lets a process act
        // as another workstation.
        return StartCli(FWorkDir.path(), arguments, FServer->Address(), runtime);
    }
    // Each run may take up to 120000 ms, that is, two minutes, to finish.
    static TCliResult Finish(QProcess& p) { return FinishCli(p, 120000); }
    // The process returned by Start lives until the end of this statement, so Finish waits on it
    // before it is destroyed.
    TCliResult Cli(const QStringList& arguments) { return Finish(*Start(arguments)); }

    qint64 ServerScalar(const QString& sql) {
        TSqlConnection db(FServer->Address(), TSqlConnection::TOpenMode::ReadOnly, 1000);
        TSqlStatement q = db.Prepare(sql);
        // Returns the first column of the first row, or -1 when the query gives no row.
        return q.Step() ? q.Int64(0) : -1;
    }

    // Kept in an optional so it can stay empty when the test is skipped and be reset at a chosen
    // point.
    std::optional<TScratchServerDatabase> FServer;
    QByteArray FOldRuntime;
};

TEST_F(CliServer, MigrateCopiesTheFileOnceAndTheServerListsTheSame) {
    // Makes three users, where user p has p + 1 meters and 50·(p+1) readings. That is 6 meters and
    // 50 + 100 + 150 = 300 readings, the count that migrate must report.
    for (int p = 0; p < 3; ++p) {
        TUser user;
        user.FirstName =
            QStringList{QStringLiteral("Anna"), QStringLiteral("민준"), QStringLiteral("O'Hara")}[p];
        user.LastName = QStringLiteral("Berg");
        for (int m = 0; m <= p; ++m) {
            TDevice& meter = user.Devices.emplace_back();
            // Meter codes are "0A" followed by p and m; for example, p = 2 and m = 1 gives "0A21".
            meter.DeviceIDCode = QStringLiteral("0A%1%2").arg(p).arg(m);
            meter.SyncDate = QStringLiteral("2025-06-0%1 10:00:00.000").arg(m + 1);
        }
        for (int i = 0; i < 50 * (p + 1); ++i) {
            TGlucose& g = user.Glucoses.emplace_back();
            g.Value = 70 + i;
            g.Event = i % 3 == 0 ? 0x10 : 0;
            // Readings are one hour apart, starting from a fixed time.
            g.Date = StoredTime::Text(QDateTime(QDate(2025, 5, 1), QTime(8, 0)).addSecs(qint64(i) * 3600));
        }
        FDB->UserUpdate(user);
    }
    // the readings know their meters
    ExecSql(DbFile(),
            QStringLiteral("UPDATE [glucoses] SET [deviceID] = (SELECT MIN([ID]) FROM [devices] WHERE "
                           "[devices].[userID] = [glucoses].[userID])"));
    // This count and checksum of the file are the reference that both the migrate answer and the
    // server must match.
    const TDatabaseTally file = TDBMigration::Tally(DbFile());
    CloseDatabase();

    // Since no --database is given, the run targets the server. The file to move is named as an
    // argument.
    const TCliResult moved = Cli({QStringLiteral("migrate"), DbFile(), QStringLiteral("--json")});
    ASSERT_EQ(moved.Code, 0) << moved.Err.toStdString();
    EXPECT_EQ(JsonObject(moved)[QStringLiteral("readings")].toInt(), 300);
    EXPECT_EQ(JsonObject(moved)[QStringLiteral("checksum")].toString(), file.Checksum);
    // Comparing the server's tally against the file's checks more than the count and checksum in
    // the JSON answer.
    EXPECT_EQ(TDBMigration::Tally(FServer->Address()), file);

    const TCliResult onFile =
        Cli({QStringLiteral("list"), QStringLiteral("--json"), QStringLiteral("--database"), DbFile()});
    const TCliResult onServer = Cli({QStringLiteral("list"), QStringLiteral("--json")});
    ASSERT_EQ(onFile.Code, 0) << onFile.Err.toStdString();
    ASSERT_EQ(onServer.Code, 0) << onServer.Err.toStdString();
    EXPECT_EQ(onServer.Out, onFile.Out);
    EXPECT_TRUE(onServer.Out.contains(QStringLiteral("O'Hara")));

    // a second time: the server holds data, nothing is copied
    const TCliResult again = Cli({QStringLiteral("migrate"), DbFile()});
    // When the server already holds data, migrate ends with code 5 and the server's tally stays as
    // it was.
    EXPECT_EQ(again.Code, 5) << again.Err.toStdString();
    EXPECT_TRUE(again.Err.contains(QLatin1String("already holds data"))) << again.Err.toStdString();
    EXPECT_EQ(TDBMigration::Tally(FServer->Address()), file);
    // a patient made on the server after the move gets a key of its own
    {
        TPluggedMeter plugged(Meter(QStringLiteral("0B0001"), 4), QStringLiteral("srv-meter"));
        const TCliResult r =
            Cli({QStringLiteral("download"), QStringLiteral("--json"), QStringLiteral("--wait"),
                 QStringLiteral("30"), QStringLiteral("--patient"), QStringLiteral("Ola Nordmann")});
        ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
        // The migrated users take ids 1 to 3. The patient created after them must get 4, and the
        // server then counts four users.
        EXPECT_EQ(JsonObject(r)[QStringLiteral("patient")][QStringLiteral("id")].toInt(), 4);
    }
    EXPECT_EQ(ServerScalar(QStringLiteral("SELECT COUNT(*) FROM [users]")), 4);
}

TEST_F(CliServer, MigrateRefusesADamagedOrMissingFile) {
    CloseDatabase();
    const TCliResult missing =
        Cli({QStringLiteral("migrate"), FWorkDir.filePath(QStringLiteral("none.s3db"))});
    // A file that does not exist ends migrate with code 1.
    EXPECT_EQ(missing.Code, 1) << missing.Err.toStdString();
    QFile damaged(DbFile());
    ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
    damaged.seek(damaged.size() / 2);
    // Overwrites 4096 bytes in the middle of the file with one repeated byte, so the file can no
    // longer be read as a database.
    damaged.write(QByteArray(4096, '\x5a'));
    damaged.close();
    const TCliResult r = Cli({QStringLiteral("migrate"), DbFile()});
    // A damaged file gives code 9, and no table may be left behind on the server.
    EXPECT_EQ(r.Code, 9) << r.Err.toStdString();
    // nothing was made on the server
    EXPECT_EQ(
        ServerScalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = "
                                    "current_schema()")),
        0);
}

// Two workstations download the same meter at the same moment, and a third another meter of the
// same patient: every reading is stored once.
TEST_F(CliServer, WorkstationsDownloadingAtOnceStoreEveryReadingOnce) {
    CloseDatabase();
    const QStringList download = {QStringLiteral("download"), QStringLiteral("--json"),
                                  QStringLiteral("--wait"), QStringLiteral("60")};
    int patient = 0;
    {
        // the meters are known: one download each files them under the patient
        TPluggedMeter a(Meter(QStringLiteral("0C0001"), 3), QStringLiteral("srv-a"));
        // The first download creates the patient from its name. The second files meter 0C0002
        // under that patient by its id.
        const TCliResult r =
            Cli(download + QStringList{QStringLiteral("--patient"), QStringLiteral("Anna Berg")});
        ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
        patient = JsonObject(r)[QStringLiteral("patient")][QStringLiteral("id")].toInt();
    }
    {
        TPluggedMeter b(Meter(QStringLiteral("0C0002"), 2), QStringLiteral("srv-b"));
        const TCliResult r =
            Cli(download + QStringList{QStringLiteral("--patient"), QString::number(patient)});
        ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    }
    const QString desk1 = Workstation(QStringLiteral("desk1")), desk2 = Workstation(QStringLiteral("desk2")),
                  room = Workstation(QStringLiteral("room"));
    // The desk folder is kept so this process can return to it once the workstations' meters are
    // plugged.
    const QByteArray desk = qgetenv("XDG_RUNTIME_DIR");
    std::vector<std::unique_ptr<TPluggedMeter>> meters;
    for (const auto& [runtime, id, count] :
         {std::tuple(desk1, "0C0001", 40), std::tuple(desk2, "0C0001", 40), std::tuple(room, "0C0002", 30)}) {
        // Each meter is plugged while XDG_RUNTIME_DIR names its workstation's folder, so it shows
        // up only there.
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        meters.push_back(
            std::make_unique<TPluggedMeter>(Meter(QLatin1String(id), count), QStringLiteral("srv")));
    }
    qputenv("XDG_RUNTIME_DIR", desk);
    std::vector<std::unique_ptr<QProcess>> runs;
    // All three processes are started before any is waited on, so their downloads overlap.
    for (const QString& runtime : {desk1, desk2, room})
        runs.push_back(Start(download, runtime));
    // (each answer's "stored" is the patient's count before and after, which the others' downloads
    // change too: the server's rows are what tells)
    for (auto& run : runs) {
        const TCliResult r = Finish(*run);
        ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
        EXPECT_EQ(JsonObject(r)[QStringLiteral("patient")][QStringLiteral("id")].toInt(), patient);
    }
    // The meters stay plugged until every process has finished.
    meters.clear();
    // 0C0001's 40 readings include the 3 stored earlier, and 0C0002's 30 include its 2. Stored
    // once each, that makes 40 + 30 rows. The DISTINCT count below must match, so no row is
    // repeated.
    EXPECT_EQ(ServerScalar(QStringLiteral("SELECT COUNT(*) FROM [glucoses]")), 40 + 30);
    EXPECT_EQ(
        ServerScalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT [deviceID], [date], [value], "
                                    "[event] FROM [glucoses]) AS once")),
        40 + 30);
    EXPECT_EQ(ServerScalar(QStringLiteral("SELECT COUNT(*) FROM [devices]")), 2);
}

// A meter no workstation has seen before, downloaded at three workstations at the same moment and
// filed by each under the same patient: the meter is registered once, each reading stored once, and
// its next download goes to the patient without a word. (Three meters in turn: the moments at
// which the workstations file do not always meet.)
TEST_F(CliServer, ANewMeterDownloadedAtWorkstationsAtOnceIsRegisteredOnce) {
    CloseDatabase();
    const QStringList download = {QStringLiteral("download"), QStringLiteral("--json"),
                                  QStringLiteral("--wait"), QStringLiteral("60")};
    int patient = 0;
    {
        // A known meter, 0D0009 with 2 readings, creates the patient. This gives the 1 and the 2
        // in the totals below.
        TPluggedMeter known(Meter(QStringLiteral("0D0009"), 2), QStringLiteral("srv-a"));
        const TCliResult r =
            Cli(download + QStringList{QStringLiteral("--patient"), QStringLiteral("Anna Berg")});
        ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
        patient = JsonObject(r)[QStringLiteral("patient")][QStringLiteral("id")].toInt();
    }
    const QStringList workstations = {Workstation(QStringLiteral("desk1")),
                                      Workstation(QStringLiteral("desk2")),
                                      Workstation(QStringLiteral("room"))};
    const QByteArray desk = qgetenv("XDG_RUNTIME_DIR");
    const QStringList identities = {QStringLiteral("0D0001"), QStringLiteral("0D0002"),
                                    QStringLiteral("0D0003")};
    for (const QString& identity : identities) {
        // The vector is declared inside the loop, so each identity's meters are unplugged before
        // the next identity is plugged.
        std::vector<std::unique_ptr<TPluggedMeter>> meters;
        for (const QString& runtime : workstations) {
            qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
            meters.push_back(std::make_unique<TPluggedMeter>(Meter(identity, 40), QStringLiteral("srv")));
        }
        qputenv("XDG_RUNTIME_DIR", desk);
        std::vector<std::unique_ptr<QProcess>> runs;
        for (const QString& runtime : workstations)
            runs.push_back(Start(
                download + QStringList{QStringLiteral("--patient"), QString::number(patient)}, runtime));
        for (auto& run : runs) {
            const TCliResult r = Finish(*run);
            ASSERT_EQ(r.Code, 0) << identity.toStdString() << ": " << r.Err.toStdString();
            EXPECT_EQ(JsonObject(r)[QStringLiteral("patient")][QStringLiteral("id")].toInt(), patient);
        }
    }
    // Each of 0D0001 to 0D0003 must be registered once, and its 40 readings stored once.
    EXPECT_EQ(ServerScalar(QStringLiteral("SELECT COUNT(*) FROM [devices]")), 1 + 3);
    EXPECT_EQ(ServerScalar(QStringLiteral("SELECT COUNT(*) FROM [glucoses]")), 2 + 3 * 40);
    EXPECT_EQ(ServerScalar(
                  QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT [deviceID], [date], [value], [event] "
                                 "FROM [glucoses]) AS once")),
              2 + 3 * 40);
    // a meter's next download knows its patient
    TPluggedMeter later(Meter(QStringLiteral("0D0001"), 41), QStringLiteral("srv-later"));
    // No --patient is passed, so the patient must come from the meter's registration.
    const TCliResult again = Cli(download);
    ASSERT_EQ(again.Code, 0) << again.Err.toStdString();
    EXPECT_EQ(JsonObject(again)[QStringLiteral("patient")][QStringLiteral("id")].toInt(), patient);
    // The 41 readings start with the 40 already stored, so only the last one is new.
    EXPECT_EQ(ServerScalar(QStringLiteral("SELECT COUNT(*) FROM [glucoses]")), 2 + 3 * 40 + 1);
}

} // namespace
