// Downloads that cannot be stored, end to end through the cable: the session says why, stores
// nothing of the download, and the next download once the cause is gone stores all of it.
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "core/session/vm.Main.h"
#include "data/DataTestHelpers.h"
#include "data/svc.DB.h"
#include "support/MeterLife.h"
#include "support/PluggedMeter.h"
#include "support/TestSupport.h"

#include <QtTest/QTest>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const QString Identity = QStringLiteral("0B0C0F00112233445566778899AABBCCDDEEFF");

class StoreFailureTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        FPatient = NewPatientWithMeter("Anna");
        MsgRouter().On(ev::enDeviceStoreFailed, [this] {
            FFailures.append(MsgRouter().Value<TStoreFailure>());
            if (FOnFailure)
                FOnFailure();
        });
        MsgRouter().On(ev::enGlucoseFromUser, [this] { ++FStored; });
    }

    int NewPatientWithMeter(const char* name) {
        TUser user;
        user.FirstName = QLatin1String(name);
        FDB->Update(user);
        TDevice meter;
        meter.UserID = user.ID;
        meter.DeviceIDCode = Identity;
        FDB->Update(meter);
        return user.ID;
    }

    // A meter that downloads the same twelve readings twice.
    static TMeterOptions TwoDownloads() {
        TMeterOptions options;
        options.Repeat = true;
        const QList<TMeterReading> readings = GenerateMeterReadings(12);
        options.Transfers = {{readings, -1}, {readings, -1}};
        return options;
    }

    // The first download fails for the cause, the handler takes the cause away, the second stores.
    void ExpectFailureThenRecovery(TStoreFailure::TKind kind, const char* detail) {
        TPluggedMeter cable(TwoDownloads());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !FFailures.isEmpty(); }, 10000)) << "no failure published";
        EXPECT_EQ(FFailures[0].Kind, kind) << FFailures[0].Detail.toStdString();
        EXPECT_TRUE(FFailures[0].Detail.contains(QLatin1String(detail))) << FFailures[0].Detail.toStdString();
        EXPECT_EQ(FStored, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return FStored > 0; }, 10000))
            << "the next download was not stored";
        EXPECT_EQ(FFailures.size(), 1);
        EXPECT_EQ(MeterLife::Readings(FDB->UserGlucoses(FPatient)),
                  MeterLife::Readings(GenerateMeterReadings(12)));
    }

    int FPatient = 0;
    int FStored = 0;
    QList<TStoreFailure> FFailures;
    std::function<void()> FOnFailure; // takes the cause away
};

TEST_F(StoreFailureTest, DatabaseLockedByAnotherProgram) {
    auto other = std::make_unique<TSqlConnection>(DbFile(), TSqlConnection::TOpenMode::ReadWrite, 100);
    other->Exec(QStringLiteral("BEGIN EXCLUSIVE"));
    FOnFailure = [&] {
        other.reset();
    }; // the other program ends
    ExpectFailureThenRecovery(TStoreFailure::sfLocked, "locked by another program");
}

// A database file nobody may write to, root included (which file modes alone do not stop).
class TReadOnlyFile {
public:
    explicit TReadOnlyFile(const QString& file) : FFile(QFile::encodeName(file)) {
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (geteuid() == 0)
            FImmutable = SetImmutable(true);
    }
    ~TReadOnlyFile() { Release(); }
    bool Holds() const { return geteuid() != 0 || FImmutable; }
    void Release() {
        if (FImmutable)
            SetImmutable(false);
        FImmutable = false;
        QFile::setPermissions(QFile::decodeName(FFile),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }

private:
    bool SetImmutable(bool on) {
        const int fd = ::open(FFile.constData(), O_RDONLY);
        int flags = 0;
        bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0)
            ::close(fd);
        return done;
    }
    QByteArray FFile;
    bool FImmutable = false;
};

TEST_F(StoreFailureTest, ReadOnlyFile) {
    TReadOnlyFile readOnly(DbFile());
    if (!readOnly.Holds())
        GTEST_SKIP() << "this file system lets root write to any file";
    FOnFailure = [&] {
        readOnly.Release();
    };
    ExpectFailureThenRecovery(TStoreFailure::sfReadOnly, "read-only");
}

TEST_F(StoreFailureTest, TwoStoredMetersWithOneIdentity) {
    NewPatientWithMeter("Bo");
    FOnFailure = [&] {
        // the meter is taken off the patient it does not belong to
        ExecSql(DbFile(), QStringLiteral("DELETE FROM [devices] WHERE [userID] <> %1").arg(FPatient));
    };
    ExpectFailureThenRecovery(TStoreFailure::sfDuplicateDevice, "stored for each of the patients");
}

// Last values another program garbled do not keep a meter from downloading: the stored readings
// say what is stored, and the next download writes the last values anew.
TEST_F(StoreFailureTest, UnreadableLastValuesDoNotStopADownload) {
    const QList<TMeterReading> readings = GenerateMeterReadings(12);
    for (const int storedBefore : {0, 9}) {
        ExecSql(DbFile(), QStringLiteral("DELETE FROM [glucoses]; UPDATE [devices] SET [lastValues] = "
                                         "'2024010100,garbled,202413450700100000'"));
        std::unique_ptr<TDevice> meter;
        ASSERT_TRUE(FDB->DeviceExists(Identity, meter));
        TPacketRecords earlier;
        for (const TMeterReading& r : readings.mid(0, storedBefore))
            earlier.Records.push_back(
                {StoredTime::Text(r.Date), QString::number(r.Value), QString::number(r.Event)});
        const QString garbled = meter->LastValues;
        ASSERT_TRUE(FDB->DevicePacketSync(*meter, earlier));
        ExecSql(DbFile(), QStringLiteral("UPDATE [devices] SET [lastValues] = '%1'").arg(garbled));

        FStored = 0;
        TMeterOptions options;
        options.Readings = readings;
        TPluggedMeter cable(options);
        ASSERT_TRUE(QTest::qWaitFor([&] { return FStored > 0; }, 10000)) << storedBefore;
        EXPECT_TRUE(FFailures.isEmpty());
        EXPECT_EQ(MeterLife::Readings(FDB->UserGlucoses(FPatient)), MeterLife::Readings(readings))
            << storedBefore;
        ASSERT_TRUE(FDB->DeviceExists(Identity, meter));
        EXPECT_EQ(meter->LastValuesCount(), 5);
        cable.Unplug();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vmOf<TvmMain>().CP210xConnected(); }, 5000));
    }
}

} // namespace
