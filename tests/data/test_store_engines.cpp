// The store's operations on both of its engines, from one table of cases: the database file and a
// database on a clinic's server (the test server the test command starts). What the program sees
// must not tell them apart.
#include "DataTestHelpers.h"
#include "data/m.DB.Place.h"
#include "data/m.DB.Schema.h"
#include "data/mPostgres.h"
#include "support/PgServer.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <optional>
#include <unistd.h>

namespace {

enum class TEngine { File, Server };

class StoreEngines : public ProgramTest,
                     public ::testing::WithParamInterface<TEngine>,
                     protected TStoreMaker {
protected:
    TDB& Store() override { return *FDB; }
    void SetUp() override {
        ProgramTest::SetUp();
        if (GetParam() == TEngine::Server) {
            if (TestServerAddress().isEmpty())
                GTEST_SKIP() << "no test server (VELTRA_DMS_TEST_PG): run through ctest";
            FServer.emplace();
        }
        FSettings = ScratchDatabaseSettings(FWorkDir);
        if (FServer)
            FSettings.FileName = FServer->Address();
        Open();
    }
    void TearDown() override {
        FDB.reset();
        FServer.reset();
        ProgramTest::TearDown();
    }
    TDB& Open(TDBSettings settings) {
        FDB.reset();
        FDB = std::make_unique<TDB>(std::move(settings));
        return *FDB;
    }
    TDB& Open() { return Open(FSettings); }
    const QString& Name() const { return FSettings.FileName; }

    void Exec(const QString& sql) {
        TSqlConnection db(Name(), TSqlConnection::TOpenMode::ReadWriteCreate, 1000);
        db.Exec(sql);
    }
    qint64 Scalar(const QString& sql) {
        TSqlConnection db(Name(), TSqlConnection::TOpenMode::ReadWrite, 1000);
        TSqlStatement q = db.Prepare(sql);
        return q.Step() ? q.Int64(0) : -1;
    }
    qint64 Rows(const char* table) {
        return Scalar(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(QLatin1String(table)));
    }
    // A trigger that refuses every change of a table's rows with the text "disk trouble".
    void RefuseChangesOf(const char* table, const char* when) {
        if (GetParam() == TEngine::File)
            Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON [%2] BEGIN SELECT RAISE(ABORT, "
                                "'disk trouble'); END")
                     .arg(QLatin1String(when), QLatin1String(table)));
        else
            Exec(QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                "$$BEGIN RAISE EXCEPTION 'disk trouble'; END$$; CREATE TRIGGER refuse "
                                "BEFORE %1 ON [%2] FOR EACH ROW EXECUTE FUNCTION refuse()")
                     .arg(QLatin1String(when), QLatin1String(table)));
    }
    void AllowChangesOf(const char* table) {
        Exec(GetParam() == TEngine::File
                 ? QStringLiteral("DROP TRIGGER refuse")
                 : QStringLiteral("DROP TRIGGER refuse ON [%1]; DROP FUNCTION refuse()")
                       .arg(QLatin1String(table)));
    }

    std::optional<TScratchServerDatabase> FServer;
    TDBSettings FSettings;
    std::unique_ptr<TDB> FDB;
};

TEST_P(StoreEngines, StartMakesTheLayoutAtItsVersionAndTheNextStartKeepsTheOptions) {
    {
        TSqlConnection db(Name(), TSqlConnection::TOpenMode::ReadWrite, 1000);
        EXPECT_EQ(db.Server(), GetParam() == TEngine::Server);
        EXPECT_EQ(TSchema::UserVersion(db), TSchema::Version);
        EXPECT_FALSE(TSchema::NeedsUpgrade(db));
        for (const TTableDef* table : TSchema::Tables())
            EXPECT_TRUE(TSchema::MissingColumns(db, *table, true).isEmpty()) << table->Name;
    }
    FDB->Option().Hypo = 65;
    FDB->Option().PrinterName = QStringLiteral("Vastaanotto «2»");
    FDB->OptionUpdate();
    Open();
    EXPECT_EQ(FDB->Option().Hypo, 65);
    EXPECT_EQ(FDB->Option().PrinterName, QStringLiteral("Vastaanotto «2»"));
    EXPECT_EQ(Rows("option"), 1);
}

TEST_P(StoreEngines, PatientsWithMetersAndReadingsAreSavedListedAndDeletedTogether) {
    TUser user;
    user.FirstName = QStringLiteral("김민준");
    user.LastName = QStringLiteral("O'Brien"); // a quote in a value is only ever bound
    user.Devices.emplace_back().DeviceIDCode = QStringLiteral("A10042");
    user.Glucoses.emplace_back().Value = 99;
    FDB->UserUpdate(user);
    EXPECT_EQ(user.ID, 1);
    EXPECT_EQ(std::tuple(user.Devices[0].UserID, user.Glucoses[0].UserID), std::tuple(1, 1));
    const TUser other = NewPatient("Other");
    EXPECT_EQ(other.ID, 2);
    NewMeter(other.ID, "B20001");

    auto loaded = FDB->User(user.ID, true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(
        std::tuple(loaded->FirstName, loaded->LastName, loaded->Devices.size(), loaded->Glucoses.size()),
        std::tuple(user.FirstName, user.LastName, size_t(1), size_t(1)));
    const std::vector<TUserSummary> list = FDB->UserSummaries();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(std::tuple(list[0].GlucoseCnt, list[0].DeviceCnt, list[1].GlucoseCnt, list[1].DeviceCnt),
              std::tuple(1, 1, 0, 1));

    FDB->UserDelete(user.ID);
    EXPECT_FALSE(FDB->User(user.ID, false));
    EXPECT_EQ(std::tuple(Rows("users"), Rows("devices"), Rows("glucoses")), std::tuple(1, 1, 0));
    // a meter whose patient is gone goes too
    TDevice orphan = NewMeter(777, "C30003");
    EXPECT_FALSE(FDB->DeviceUserExists(&orphan));
    std::unique_ptr<TDevice> meter;
    EXPECT_FALSE(FDB->DeviceExists(QStringLiteral("C30003"), meter));
}

TEST_P(StoreEngines, DownloadsAreStoredOnceInMemoryOrderWithTheLastSync) {
    const TUser anna = NewPatient("Anna");
    TDevice meter = NewMeter(anna.ID, "A10042");
    TPacketSyncResult result;
    ASSERT_TRUE(FDB->DevicePacketSync(meter, Stored, &result));
    EXPECT_EQ(std::tuple(result.Stored, result.AlreadyStored), std::tuple(6, 0));
    ASSERT_TRUE(FDB->DevicePacketSync(meter, Stored, &result));
    EXPECT_EQ(std::tuple(result.Stored, result.AlreadyStored), std::tuple(0, 6));
    TPacketRecords more = Stored;
    more.Records.push_back(Rec("2020-03-06 07:00:00.000", 1200));
    ASSERT_TRUE(FDB->DevicePacketSync(meter, more));
    EXPECT_EQ(StoredValues(anna.ID), (std::vector<int>{100, 110, 120, 130, 140, 150, 1200}));

    const TUserReadings readings = FDB->UserReadings(anna.ID);
    ASSERT_EQ(readings.Readings.size(), 7u);
    EXPECT_EQ(std::tuple(readings.Readings[2].Value, readings.Readings[2].Event), std::tuple(120, 16));
    EXPECT_TRUE(readings.OddDates.empty());
    const std::vector<TUserSummary> list = FDB->UserSummaries();
    ASSERT_EQ(list.size(), 1u);
    ASSERT_TRUE(list[0].LastSync);
    EXPECT_EQ(StoredTime::Text(*list[0].LastSync), meter.SyncDate);
    int each = 0;
    FDB->EachUserGlucose([&](const TGlucose&) { ++each; });
    EXPECT_EQ(each, 7);
}

TEST_P(StoreEngines, ADownloadThatFailsPartWayStoresNothingAndTheNextOneEverything) {
    const TUser anna = NewPatient("Anna");
    TDevice meter = NewMeter(anna.ID, "A10042");
    const TDevice before = meter;
    // the meter's own save fails after every reading was written
    RefuseChangesOf("devices", "UPDATE");
    try {
        FDB->DevicePacketSync(meter, Stored);
        ADD_FAILURE() << "no error";
    } catch (const EDmsError& e) {
        EXPECT_TRUE(TStoreFailure::IsStoreError(e));
        EXPECT_EQ(TStoreFailure::Of(e).Kind, TStoreFailure::sfOther);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("disk trouble"))) << e.what();
    }
    EXPECT_EQ(Rows("glucoses"), 0);
    EXPECT_EQ(std::tuple(meter.LastValues, meter.SyncDate, meter.ObjStatus),
              std::tuple(before.LastValues, before.SyncDate, before.ObjStatus));
    AllowChangesOf("devices");
    ASSERT_TRUE(FDB->DevicePacketSync(meter, Stored));
    EXPECT_EQ(StoredValues(anna.ID).size(), 6u);
}

TEST_P(StoreEngines, AWriterHeldElsewhereFailsTheDownloadAsLockedAndLosesNothing) {
    const TUser anna = NewPatient("Anna");
    TDevice meter = NewMeter(anna.ID, "A10042");
    {
        TSqlConnection other(Name(), TSqlConnection::TOpenMode::ReadWrite, 100);
        TSqlTransaction writing(other, true);
        try {
            FDB->DevicePacketSync(meter, Stored);
            ADD_FAILURE() << "no error";
        } catch (const EDmsError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("locked by another program"))) << e.what();
            EXPECT_EQ(TStoreFailure::Of(e).Kind, TStoreFailure::sfLocked);
        }
    }
    EXPECT_TRUE(meter.LastValues.isEmpty());
    ASSERT_TRUE(FDB->DevicePacketSync(meter, Stored));
    EXPECT_EQ(StoredValues(anna.ID).size(), 6u);
}

// A database of the first layout (no upgrade column, no index, no version), with one patient.
TEST_P(StoreEngines, AnOlderLayoutIsUpgradedInOneTransactionOrNotAtAll) {
    FDB.reset();
    for (const TTableDef* table : TSchema::Tables())
        Exec(QStringLiteral("DROP TABLE [%1]").arg(QLatin1String(table->Name)));
    Exec(GetParam() == TEngine::File
             ? QStringLiteral("PRAGMA user_version = 0")
             : QStringLiteral("DROP TABLE [%1]").arg(QLatin1String(TSchema::VersionTable)));
    for (const TTableDef* table : TSchema::Tables()) {
        TTableDef first{table->Name, {}};
        for (const TColumnDef& c : table->Columns)
            if (!c.Upgraded)
                first.Columns.push_back(c);
        Exec(TSchema::CreateSql(first));
    }
    Exec(QStringLiteral("INSERT INTO [users] ([ID], [firstName]) VALUES (7, 'Anna')"));

    TDBSettings stopped = FSettings;
    stopped.InsideUpgrade = [](TSqlConnection&, int step) {
        if (step == 3)
            throw EDmsError(QStringLiteral("cut off"));
    };
    EXPECT_THROW(Open(stopped), EDmsError);
    {
        TSqlConnection db(Name(), TSqlConnection::TOpenMode::ReadWrite, 1000);
        EXPECT_EQ(TSchema::UserVersion(db), 0);
        EXPECT_FALSE(TSchema::ColumnsOf(db, QStringLiteral("users")).contains(QStringLiteral("phonenumber")));
        EXPECT_FALSE(TSchema::IndexExists(db, "glucosesByUser"));
    }

    Open();
    TSqlConnection db(Name(), TSqlConnection::TOpenMode::ReadWrite, 1000);
    EXPECT_EQ(TSchema::UserVersion(db), TSchema::Version);
    EXPECT_FALSE(TSchema::NeedsUpgrade(db));
    auto anna = FDB->User(7, false);
    ASSERT_TRUE(anna);
    EXPECT_EQ(anna->FirstName, QStringLiteral("Anna"));
    // the key the engine gives next follows the stored ones
    EXPECT_GT(NewPatient("Bo").ID, GetParam() == TEngine::File ? 7 : 0);
}

// With a server the options row holds the clinic's defaults, and each workstation's own choices
// stay in its settings file; the server's login is the lock. With a file the row holds all of it.
TEST_P(StoreEngines, ClinicDefaultsAreSharedAndAWorkstationKeepsItsOwnChoices) {
    const bool server = GetParam() == TEngine::Server;
    const auto workstation = [this](const char* name) {
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, FWorkDir.filePath(QLatin1String(name)));
    };
    workstation("desk");
    FDB->Option().Language = 3;
    FDB->Option().PrinterName = QStringLiteral("Desk");
    FDB->Option().Hypo = 65;
    FDB->OptionUpdate();
    FDB->Option().Language = 4;
    FDB->Option().PrinterName = QStringLiteral("Desk laser");
    FDB->Option().Hypo = 60;
    FDB->Option().PasswordUse = 1;
    FDB->Option().SetPassword(QStringLiteral("sala"));
    FDB->OptionUpdate();

    workstation("room");
    Open();
    EXPECT_EQ(FDB->Option().Hypo, 60);
    EXPECT_EQ(std::tuple(FDB->Option().Language, FDB->Option().PrinterName),
              server ? std::tuple(3, QStringLiteral("Desk")) : std::tuple(4, QStringLiteral("Desk laser")));
    EXPECT_EQ(FDB->Option().PasswordUse, server ? 0 : 1);

    workstation("desk");
    Open();
    EXPECT_EQ(std::tuple(FDB->Option().Language, FDB->Option().PrinterName, FDB->Option().Hypo),
              std::tuple(4, QStringLiteral("Desk laser"), 60));
}

// A meter's download filed under a patient by two saves, each made before the other's was stored
// (two workstations): the second save finds the meter registered and takes its row, download state
// and all; filed under another patient meanwhile, the second save is refused whole.
TEST_P(StoreEngines, AMeterFiledTwiceAtOnceIsRegisteredOnce) {
    TUser anna = NewPatient("Anna");
    const auto filing = [](TUser& user) {
        TDevice& meter = user.Devices.emplace_back();
        meter.DeviceIDCode = QStringLiteral("0D0001");
        return &meter;
    };
    TUser first = anna, second = anna;
    TDevice* firstMeter = filing(first);
    TDevice* secondMeter = filing(second);
    FDB->UserUpdate(first);
    ASSERT_TRUE(FDB->DevicePacketSync(*firstMeter, Stored));
    FDB->UserUpdate(second);
    EXPECT_EQ(secondMeter->ID, firstMeter->ID);
    EXPECT_EQ(std::tuple(secondMeter->SyncDate, secondMeter->LastValues),
              std::tuple(firstMeter->SyncDate, firstMeter->LastValues));
    TPacketSyncResult result;
    ASSERT_TRUE(FDB->DevicePacketSync(*secondMeter, Stored, &result));
    EXPECT_EQ(std::tuple(result.Stored, result.AlreadyStored), std::tuple(0, 6));
    EXPECT_EQ(std::tuple(Rows("devices"), Rows("glucoses")), std::tuple(1, 6));

    TUser other;
    other.FirstName = QStringLiteral("Bo");
    TDevice* otherMeter = filing(other);
    try {
        FDB->UserUpdate(other);
        ADD_FAILURE() << "filed under a second patient";
    } catch (const EDmsError& e) {
        EXPECT_TRUE(TStoreFailure::IsStoreError(e)) << e.what();
        EXPECT_TRUE(
            e.Message().contains(QStringLiteral("registered for the patient numbered %1").arg(anna.ID)))
            << e.what();
    }
    EXPECT_EQ(std::tuple(other.ID, otherMeter->ID, otherMeter->UserID), std::tuple(0, 0, 0));
    EXPECT_EQ(std::tuple(Rows("users"), Rows("devices")), std::tuple(1, 1));
}

// Two processes find a meter unknown and then both file it under the patient, as two workstations
// downloading a new meter at the same moment: one meter row, each reading once.
TEST_P(StoreEngines, ANewMeterFiledByTwoProcessesAtOnceIsRegisteredOnce) {
    const TUser anna = NewPatient("Anna");
    FDB.reset();
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < 2; ++i) {
        auto& p = writers.emplace_back(std::make_unique<QProcess>());
        p->start(QStringLiteral(DMS_STORE_WRITER),
                 {Name(), FWorkDir.filePath(QStringLiteral("logs")), QStringLiteral("0D0001"),
                  QStringLiteral("300"), QString::number(anna.ID)});
    }
    for (auto& p : writers) {
        ASSERT_TRUE(p->waitForReadyRead(60000)) << p->readAllStandardError().toStdString();
        ASSERT_EQ(p->readLine().trimmed(), QByteArray("unknown"));
    }
    for (auto& p : writers)
        p->write("file it\n");
    int stored = 0;
    for (auto& p : writers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        const QString out = QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        ASSERT_EQ(p->exitCode(), 0) << out.toStdString() << p->readAllStandardError().toStdString();
        stored += out.toInt();
    }
    EXPECT_EQ(stored, 300);
    EXPECT_EQ(std::tuple(Rows("devices"), Rows("glucoses")), std::tuple(1, 300));
}

// Workstations storing downloads at the same moment: four processes the same long download of one
// meter, two more the downloads of a second meter of the same patient. Each reading is stored once
// and every download lands whole.
TEST_P(StoreEngines, DownloadsStoredAtOnceByManyProcessesStoreEachReadingOnce) {
    const TUser anna = NewPatient("Anna");
    NewMeter(anna.ID, "A10042");
    NewMeter(anna.ID, "B20001");
    FDB.reset();
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const auto& [meter, readings] :
         {std::pair("A10042", 1500), std::pair("A10042", 1500), std::pair("B20001", 1200),
          std::pair("A10042", 1500), std::pair("B20001", 1200), std::pair("A10042", 1500)}) {
        auto& p = writers.emplace_back(std::make_unique<QProcess>());
        p->start(QStringLiteral(DMS_STORE_WRITER), {Name(), FWorkDir.filePath(QStringLiteral("logs")),
                                                    QLatin1String(meter), QString::number(readings)});
    }
    int stored = 0;
    for (auto& p : writers) {
        ASSERT_TRUE(p->waitForFinished(120000));
        const QString out = QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        ASSERT_EQ(p->exitCode(), 0) << out.toStdString() << p->readAllStandardError().toStdString();
        stored += out.toInt();
    }
    EXPECT_EQ(stored, 1500 + 1200);
    EXPECT_EQ(Rows("glucoses"), 1500 + 1200);
    EXPECT_EQ(Scalar(QStringLiteral(
                  "SELECT COUNT(*) FROM (SELECT DISTINCT [deviceID], [date] FROM [glucoses]) AS once")),
              1500 + 1200);
}

// A server of this test alone, stopped hard in the middle of a download and started again: the
// download fails as the store's failure and leaves nothing, the next one stores everything.
TEST(ServerFaults, AServerKilledMidDownloadKeepsNothingOfItAndTheNextDownloadStoresAll) {
    if (TestServerAddress().isEmpty())
        GTEST_SKIP() << "no test server (VELTRA_DMS_TEST_PG): run through ctest";
    const TOwnServer server(QStringLiteral("pgkill"));
    const QString address = server.Address();
    QTemporaryDir logs;
    TDBSettings settings;
    settings.FileName = address;
    settings.LogFolder = logs.path();
    settings.BusyTimeoutMs = 1000;
    settings.SystemLanguageCode = QStringLiteral("en_US");
    {
        TDB db(settings);
        TUser anna;
        anna.FirstName = QStringLiteral("Anna");
        anna.Devices.emplace_back().DeviceIDCode = QStringLiteral("A10042");
        db.UserUpdate(anna);
    }
    // a long download from another process, the server stopped under it
    QProcess writer;
    writer.start(QStringLiteral(DMS_STORE_WRITER),
                 {address, logs.path(), QStringLiteral("A10042"), QStringLiteral("20000")});
    ASSERT_TRUE(writer.waitForStarted());
    // stopped once the writer holds the writers' lock, inside its download's transaction
    QElapsedTimer waited;
    waited.start();
    for (bool inside = false; !inside && waited.elapsed() < 60000; QThread::msleep(20)) {
        TSqlConnection watch(address, TSqlConnection::TOpenMode::ReadOnly, 1000);
        TSqlStatement q = watch.Prepare(
            QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND granted"));
        inside = q.Step() && q.Int(0) > 0;
    }
    QThread::msleep(200);
    server.Control("stop");
    ASSERT_TRUE(writer.waitForFinished(120000));
    const QString said = QString::fromUtf8(writer.readAllStandardOutput());
    EXPECT_EQ(writer.exitCode(), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("was lost"))) << said.toStdString();
    // while it is down: the store's clear failure
    try {
        TDB db(settings);
        ADD_FAILURE() << "opened without a server";
    } catch (const EDmsError& e) {
        EXPECT_TRUE(TStoreFailure::IsStoreError(e)) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("cannot be reached"))) << e.what();
    }
    server.Control("start");
    {
        TDB db(settings);
        EXPECT_EQ(db.UserReadings(1).Readings.size(), 0u) << "a part of the cut download was kept";
        std::unique_ptr<TDevice> meter;
        ASSERT_TRUE(db.DeviceExists(QStringLiteral("A10042"), meter));
        EXPECT_TRUE(meter->SyncDate.isEmpty());
    }
    writer.start(QStringLiteral(DMS_STORE_WRITER),
                 {address, logs.path(), QStringLiteral("A10042"), QStringLiteral("20000")});
    ASSERT_TRUE(writer.waitForFinished(120000));
    EXPECT_EQ(QString::fromUtf8(writer.readAllStandardOutput()).trimmed(), QStringLiteral("20000"));
}

INSTANTIATE_TEST_SUITE_P(Engines, StoreEngines, ::testing::Values(TEngine::File, TEngine::Server),
                         [](const ::testing::TestParamInfo<TEngine>& info) {
                             return info.param == TEngine::File ? std::string("File") : std::string("Server");
                         });

TEST(ServerAddress, StatementsAreRewrittenForTheServerAndValuesStayBound) {
    EXPECT_EQ(Postgres::Rewrite(
                  QStringLiteral("SELECT [ID] FROM [users] WHERE [a] = ?1 AND [b] = '[x]?' AND c = ?")),
              QStringLiteral("SELECT \"ID\" FROM \"users\" WHERE \"a\" = $1 AND \"b\" = '[x]?' AND c = $2"));
    EXPECT_EQ(
        Postgres::Rewrite(QStringLiteral("CREATE TABLE [t] ([ID] INTEGER PRIMARY KEY, [v] TEXT)")),
        QStringLiteral("CREATE TABLE \"t\" (\"ID\" integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, "
                       "\"v\" TEXT)"));
}

TEST(ServerAddress, IsKeptAsGivenAndAPasswordInItIsRefused) {
    const TDatabasePlace place = TDatabasePlace::Resolve(
        QStringLiteral("postgresql://db.clinic.example/dms?sslmode=require"), QStringLiteral("/tmp"));
    EXPECT_EQ(place.File, QStringLiteral("postgresql://db.clinic.example/dms?sslmode=require"));
    EXPECT_TRUE(place.Named);
    EXPECT_TRUE(TSqlConnection::IsServer(place.File));
    EXPECT_FALSE(TSqlConnection::IsServer(QStringLiteral("/srv/postgresql/db.s3db")));
    for (const char* address : {"postgresql://nurse:secret@db.clinic.example/dms",
                                "postgres://db.clinic.example/dms?user=nurse&password=secret"}) {
        try {
            TSqlConnection db(QLatin1String(address), TSqlConnection::TOpenMode::ReadWrite, 100);
            ADD_FAILURE() << address << " was used";
        } catch (const ESqlError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("~/.pgpass"))) << e.what();
            EXPECT_FALSE(e.Message().contains(QStringLiteral("secret"))) << e.what();
        }
    }
}

} // namespace
