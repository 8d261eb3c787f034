// The store's connection to a clinic's server: kept from one operation to the next on the
// service's thread, given up when the server closed it (a restart between two operations is
// connected again without the user seeing it), never shared with another thread or with an
// operation started inside another, and a long read streamed row by row.
#include "DataTestHelpers.h"
#include "data/svc.DB.h"
#include "support/PgServer.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <unistd.h>

namespace {

TPacketRecords Readings(int count, int offsetHours = 0) {
    TPacketRecords list;
    const QDateTime start(QDate(2024, 1, 1), QTime(6, 0), Qt::UTC);
    for (int i = 0; i < count; ++i)
        list.Records.push_back({StoredTime::Text(start.addSecs(qint64(i + offsetHours) * 3600)),
                                QString::number(60 + i % 300), QString::number(i % 3 == 0 ? 16 : 32)});
    return list;
}

qint64 Scalar(const QString& address, const QString& sql) {
    TSqlConnection db(address, TSqlConnection::TOpenMode::ReadWrite, 1000);
    TSqlStatement q = db.Prepare(sql);
    return q.Step() ? q.Int64(0) : -1;
}

// The program's connections to the database other than the one asking.
qint64 ProgramConnections(const QString& address) {
    return Scalar(address, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = "
                                          "current_database() AND application_name = 'veltra-dms' AND "
                                          "pid <> pg_backend_pid()"));
}

class ServerConnection : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (TestServerAddress().isEmpty())
            GTEST_SKIP() << "no test server (VELTRA_DMS_TEST_PG): run through ctest";
        FServer.emplace();
        FSettings = ScratchDatabaseSettings(FWorkDir);
        FSettings.FileName = FServer->Address();
        FDB = std::make_unique<TDB>(FSettings);
    }
    void TearDown() override {
        FDB.reset();
        FServer.reset();
        ProgramTest::TearDown();
    }
    const QString& Address() const { return FSettings.FileName; }

    std::optional<TScratchServerDatabase> FServer;
    TDBSettings FSettings;
    std::unique_ptr<TDB> FDB;
};

TEST_F(ServerConnection, OperationsOfTheServiceThreadShareOneConnectionAndOthersGetTheirOwn) {
    TUser anna;
    anna.FirstName = QStringLiteral("Anna");
    anna.Devices.emplace_back().DeviceIDCode = QStringLiteral("A10042");
    FDB->UserUpdate(anna);
    ASSERT_TRUE(FDB->DevicePacketSync(anna.Devices[0], Readings(3000)));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(FDB->UserReadings(anna.ID).Readings.size(), 3000u);
        EXPECT_EQ(FDB->UserReadingCount(anna.ID), 3000);
        EXPECT_EQ(FDB->UserSummaries().size(), 1u);
    }
    EXPECT_EQ(ProgramConnections(Address()), 1) << "one connection kept, none left behind";

    // an operation inside another's read, while the kept connection is still reading its rows:
    // a connection of its own, gone at its end
    int each = 0;
    FDB->EachUserGlucose([&](const TGlucose& g) {
        if (each++ == 10) {
            auto user = FDB->User(g.UserID, true);
            ASSERT_TRUE(user);
            EXPECT_EQ(user->Glucoses.size(), 3000u);
        }
    });
    EXPECT_EQ(each, 3000);
    EXPECT_EQ(ProgramConnections(Address()), 1);

    // a worker reads on a connection of its own while the service's thread goes on reading
    std::atomic<int> workerCount{-1};
    std::thread worker([&] {
        int sum = 0;
        for (int i = 0; i < 20; ++i)
            sum += int(TDB::ReadUserReadings(Address(), 1000, anna.ID).Readings.size());
        workerCount = sum;
    });
    int mainCount = 0;
    for (int i = 0; i < 20; ++i)
        mainCount += FDB->UserReadingCount(anna.ID);
    worker.join();
    EXPECT_EQ(std::tuple(mainCount, workerCount.load()), std::tuple(20 * 3000, 20 * 3000));
    EXPECT_EQ(ProgramConnections(Address()), 1);
}

// The server ends the connection while a download is written (here the backend is ended from
// inside, at the fourth reading): the store's failure, nothing of it stored, the meter as it was;
// the next operation connects again and stores everything.
TEST_F(ServerConnection, AConnectionLostInsideAWriteFailsItWholeAndTheNextOperationConnectsAgain) {
    TUser anna;
    anna.FirstName = QStringLiteral("Anna");
    anna.Devices.emplace_back().DeviceIDCode = QStringLiteral("A10042");
    FDB->UserUpdate(anna);
    TDevice& meter = anna.Devices[0];
    const TDevice before = meter;
    {
        TSqlConnection admin(Address(), TSqlConnection::TOpenMode::ReadWrite, 1000);
        admin.Exec(QStringLiteral(
            "CREATE FUNCTION cut() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN IF NEW.value = 130 THEN "
            "PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(5); END IF; RETURN NEW; "
            "END$$; CREATE TRIGGER cut BEFORE INSERT ON [glucoses] FOR EACH ROW EXECUTE FUNCTION cut()"));
    }
    try {
        FDB->DevicePacketSync(meter, Stored);
        ADD_FAILURE() << "no error";
    } catch (const EDmsError& e) {
        EXPECT_TRUE(TStoreFailure::IsStoreError(e)) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("was lost"))) << e.what();
    }
    EXPECT_EQ(Scalar(Address(), QStringLiteral("SELECT COUNT(*) FROM [glucoses]")), 0);
    EXPECT_EQ(std::tuple(meter.LastValues, meter.SyncDate, meter.ObjStatus),
              std::tuple(before.LastValues, before.SyncDate, before.ObjStatus));
    {
        TSqlConnection admin(Address(), TSqlConnection::TOpenMode::ReadWrite, 1000);
        admin.Exec(QStringLiteral("DROP TRIGGER cut ON [glucoses]; DROP FUNCTION cut()"));
    }
    ASSERT_TRUE(FDB->DevicePacketSync(meter, Stored));
    EXPECT_EQ(FDB->UserReadings(anna.ID).Readings.size(), 6u);
    EXPECT_EQ(ProgramConnections(Address()), 1);
}

// A server of this test alone, restarted between two operations of one program: the next
// operation, a read or a download, is done on a new connection without a word; while the server
// is down an operation fails as the store's failure, and once it is back the next one succeeds.
TEST(ServerRestart, TheNextOperationAfterARestartConnectsAgainAndSucceeds) {
    if (TestServerAddress().isEmpty())
        GTEST_SKIP() << "no test server (VELTRA_DMS_TEST_PG): run through ctest";
    const TOwnServer server(QStringLiteral("pgrestart"));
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
        ASSERT_TRUE(db.DevicePacketSync(anna.Devices[0], Readings(10)));

        server.Control("restart");
        // a read
        EXPECT_EQ(db.UserReadings(anna.ID).Readings.size(), 10u);
        server.Control("restart");
        // a download: its transaction had not begun, so it is begun again on the new connection
        TPacketSyncResult result;
        ASSERT_TRUE(db.DevicePacketSync(anna.Devices[0], Readings(20), &result));
        EXPECT_EQ(std::tuple(result.Stored, result.AlreadyStored), std::tuple(10, 10));
        EXPECT_EQ(ProgramConnections(address), 1);

        server.Control("stop");
        try {
            db.UserReadingCount(anna.ID);
            ADD_FAILURE() << "read without a server";
        } catch (const EDmsError& e) {
            EXPECT_TRUE(TStoreFailure::IsStoreError(e)) << e.what();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("cannot be reached"))) << e.what();
        }
        server.Control("start");
        EXPECT_EQ(db.UserReadingCount(anna.ID), 20);
        ASSERT_TRUE(db.DevicePacketSync(anna.Devices[0], Readings(21), &result));
        EXPECT_EQ(result.Stored, 1);
    }
}

} // namespace
