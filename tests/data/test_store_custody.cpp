// Custody of the database file: where a start finds it, backups (made, rotated, restored), the
// upgrade in one transaction that a killed program cannot leave half-done, and a damaged file.
#include "DataTestHelpers.h"
#include "core/base/mClock.h"
#include "data/m.DB.Backup.h"
#include "data/m.DB.Place.h"
#include "data/m.DB.Schema.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest/QTest>
#include <sys/stat.h>

namespace {

mode_t Mode(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st.st_mode & 0777;
}

class StoreCustody : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        FSettings = ScratchDatabaseSettings(FWorkDir);
        QDir().mkpath(FSettings.LogFolder);
        TClock::Set(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    }
    void TearDown() override {
        TClock::Reset();
        ProgramTest::TearDown();
    }
    QString File() const { return FSettings.FileName; }
    TDBBackups Backups() const { return TDBBackups(File(), FSettings.BusyTimeoutMs); }
    std::vector<TBackupInfo> OfKind(TBackupKind kind) const {
        std::vector<TBackupInfo> list;
        for (const TBackupInfo& b : Backups().List())
            if (b.Kind == kind)
                list.push_back(b);
        return list;
    }
    static int PatientsNamed(const QString& file, const QString& name) {
        TSqlConnection db(file, TSqlConnection::TOpenMode::ReadOnly, 100);
        TSqlStatement q = db.Prepare(QStringLiteral("SELECT COUNT(*) FROM [users] WHERE [firstName] = ?1"));
        q.Bind(1, name);
        return q.Step() ? q.Int(0) : -1;
    }
    // A patient with a meter and readings.
    static int AddPatient(TDB& db, const QString& name, int readings) {
        TUser user;
        user.FirstName = name;
        user.Devices.emplace_back().DeviceIDCode = QStringLiteral("M-") + name;
        for (int i = 0; i < readings; ++i)
            user.Glucoses.emplace_back().Value = 90 + i;
        db.UserUpdate(user);
        return user.ID;
    }

    TDBSettings FSettings;
};

TEST_F(StoreCustody, BackupIsAWholePrivateCopyAndEachKindKeepsItsNewest) {
    {
        TDB db(FSettings);
        AddPatient(db, QStringLiteral("Anna"), 3);
    }
    const mode_t mask = ::umask(022); // the backups are private whatever the umask
    const QString first = Backups().Make(TBackupKind::bkDaily);
    ::umask(mask);
    EXPECT_EQ(Mode(Backups().Folder()), 0700u);
    EXPECT_EQ(Mode(first), 0600u);
    EXPECT_TRUE(TDBBackups::Check(first).Ok);
    EXPECT_EQ(PatientsNamed(first, QStringLiteral("Anna")), 1);
    EXPECT_EQ(RowCount(first, "glucoses"), 3);
    EXPECT_TRUE(
        QDir(Backups().Folder()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden).isEmpty())
        << "no temporary file stays";

    for (TBackupKind kind :
         {TBackupKind::bkDaily, TBackupKind::bkUpgrade, TBackupKind::bkDelete, TBackupKind::bkRestore}) {
        std::vector<QString> made;
        for (int i = 0; i < TDBBackups::Keep(kind) + 2; ++i) {
            TClock::Set(TClock::Now().addSecs(60));
            made.push_back(Backups().Make(kind));
        }
        const std::vector<TBackupInfo> kept = OfKind(kind);
        ASSERT_EQ(int(kept.size()), TDBBackups::Keep(kind)) << int(kind);
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(kept[i].File, made[made.size() - 1 - i])
                << "newest first, the oldest went; kind " << int(kind);
        EXPECT_EQ(kept.front().Patients, 1);
        EXPECT_EQ(kept.front().Readings, 3);
    }
}

TEST_F(StoreCustody, DailyBackupAtTheFirstStartOfEachDayOfAFileThatExisted) {
    { TDB db(FSettings); }
    EXPECT_TRUE(OfKind(TBackupKind::bkDaily).empty()) << "a new file has nothing to keep";
    { TDB db(FSettings); }
    { TDB db(FSettings); }
    EXPECT_EQ(OfKind(TBackupKind::bkDaily).size(), 1u);
    TClock::Set(QDateTime(QDate(2026, 3, 3), QTime(0, 5)));
    { TDB db(FSettings); }
    EXPECT_EQ(OfKind(TBackupKind::bkDaily).size(), 2u);
}

TEST_F(StoreCustody, DeleteOfAPatientKeepsABackupHoldingThePatient) {
    TDB db(FSettings);
    const int anna = AddPatient(db, QStringLiteral("Anna"), 4);
    AddPatient(db, QStringLiteral("Bob"), 2);
    db.UserDelete(anna);
    EXPECT_EQ(PatientsNamed(File(), QStringLiteral("Anna")), 0);
    const std::vector<TBackupInfo> kept = OfKind(TBackupKind::bkDelete);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(PatientsNamed(kept[0].File, QStringLiteral("Anna")), 1);
    EXPECT_EQ(std::pair(kept[0].Patients, kept[0].Readings), std::pair(2, 6));

    db.UserDelete(12345); // no such patient: no backup either
    EXPECT_EQ(OfKind(TBackupKind::bkDelete).size(), 1u);

    // no backup, no delete: a file stands where the backups folder should be
    ASSERT_TRUE(QDir(Backups().Folder()).removeRecursively());
    {
        QFile blocker(Backups().Folder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const int carl = AddPatient(db, QStringLiteral("Carl"), 1);
    EXPECT_THROW(db.UserDelete(carl), EDmsError);
    EXPECT_EQ(PatientsNamed(File(), QStringLiteral("Carl")), 1);
    QFile::remove(Backups().Folder());
}

TEST_F(StoreCustody, RestoreBringsBackTheBackupAndKeepsWhatItReplaced) {
    TDB db(FSettings);
    AddPatient(db, QStringLiteral("Anna"), 2);
    const QString backup = Backups().Make(TBackupKind::bkDaily);
    AddPatient(db, QStringLiteral("Bob"), 5);

    TClock::Set(TClock::Now().addSecs(60));
    const QString kept = Backups().Restore(backup);
    EXPECT_EQ(PatientsNamed(File(), QStringLiteral("Anna")), 1);
    EXPECT_EQ(PatientsNamed(File(), QStringLiteral("Bob")), 0);
    EXPECT_EQ(RowCount(File(), "glucoses"), 2);
    EXPECT_EQ(PatientsNamed(kept, QStringLiteral("Bob")), 1) << "the replaced content is a backup";
    ASSERT_EQ(OfKind(TBackupKind::bkRestore).size(), 1u);
    EXPECT_EQ(db.Users(false).size(), 1u) << "the open service reads the restored file";

    // a backup that is not a database is refused, and the file stays
    QFile junk(Backups().Folder() + QStringLiteral("/junk.s3db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(8192, 'x'));
    junk.close();
    const QByteArray before = FileBytes(File());
    EXPECT_THROW(Backups().Restore(junk.fileName()), EDmsError);
    EXPECT_EQ(FileBytes(File()), before);
}

// Bytes overwritten in the middle of the readings table's page: the start calls the file damaged
// by name; the newest good backup takes its place and the damaged file stays beside it.
TEST_F(StoreCustody, DamagedFileIsNamedAndItsNewestGoodBackupTakesItsPlace) {
    {
        TDB db(FSettings);
        AddPatient(db, QStringLiteral("Anna"), 40);
    }
    { TDB db(FSettings); } // the day's backup
    const qint64 root =
        ScalarOf(File(), QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'glucoses'"));
    const qint64 pageSize = ScalarOf(File(), QStringLiteral("PRAGMA page_size"));
    QByteArray bytes = FileBytes(File());
    ASSERT_GT(bytes.size(), root * pageSize);
    for (qint64 i = (root - 1) * pageSize + 8; i < (root - 1) * pageSize + 200; ++i)
        bytes[i] = char(0xA5);
    {
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    try {
        TDB db(FSettings);
        FAIL() << "a damaged file started";
    } catch (const EDatabaseDamaged& e) {
        EXPECT_EQ(e.FileName, File());
        EXPECT_TRUE(e.Message().contains(File())) << e.what();
    }
    EXPECT_EQ(FileBytes(File()), bytes) << "the failed start changed nothing";
    EXPECT_EQ(OfKind(TBackupKind::bkDaily).size(), 1u) << "no backup of a damaged file";

    const std::optional<TBackupInfo> good = Backups().NewestGood();
    ASSERT_TRUE(good);
    const QString aside = Backups().RestoreDamaged(good->File);
    EXPECT_EQ(FileBytes(aside), bytes) << "the damaged file is kept, renamed";
    EXPECT_TRUE(aside.startsWith(File() + QStringLiteral(".damaged-")));
    TDB db(FSettings);
    ASSERT_EQ(db.Users(true).size(), 1u);
    EXPECT_EQ(db.Users(true)[0].Glucoses.size(), 40u);
}

TEST_F(StoreCustody, UpgradeIsOneTransactionAfterABackupAndMarksTheVersion) {
    ExecSql(File(), Fixture(QStringLiteral("schema_oldest.sql")));
    const QByteArray before = FileBytes(File());
    { TDB db(FSettings); }
    EXPECT_EQ(ScalarOf(File(), QStringLiteral("PRAGMA user_version")), TSchema::Version);
    const std::vector<TBackupInfo> kept = OfKind(TBackupKind::bkUpgrade);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(FileBytes(kept[0].File).size(), before.size());
    EXPECT_EQ(ScalarOf(kept[0].File, QStringLiteral("PRAGMA user_version")), 0) << "the layout before";

    // a step that fails half-way (the meters are a view, which takes no column) undoes the steps
    // before it and the file stays as it was
    QFile::remove(File());
    ExecSql(
        File(),
        Fixture(QStringLiteral("schema_oldest.sql"))
                .replace(QStringLiteral("CREATE TABLE [devices]"), QStringLiteral("CREATE TABLE [devices0]"))
                .replace(QStringLiteral("INSERT INTO [devices]"), QStringLiteral("INSERT INTO [devices0]")) +
            QStringLiteral("CREATE VIEW [devices] AS SELECT * FROM [devices0];"));
    const QByteArray refused = FileBytes(File());
    EXPECT_THROW(TDB db(FSettings), EDmsError);
    EXPECT_EQ(FileBytes(File()), refused);
    TSqlConnection check(File(), TSqlConnection::TOpenMode::ReadOnly, 100);
    EXPECT_FALSE(TSchema::ColumnsOf(check, QStringLiteral("users")).contains(QStringLiteral("phonenumber")))
        << "the step before the failed one was undone";
}

// A file of version 11 (readings indexed by the meter alone) gets the index by meter and patient
// in the same one transaction after a backup; the old index goes, the readings stay, and a meter's
// download is looked up through the new index.
TEST_F(StoreCustody, VersionElevenFileGetsTheMeterAndPatientIndexInOneTransaction) {
    ExecSql(File(), Fixture(QStringLiteral("schema_meter_index_alone.sql")));
    auto indexes = [&](const QString& file) {
        TSqlConnection db(file, TSqlConnection::TOpenMode::ReadOnly, 100);
        TSqlStatement q = db.Prepare(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'glucoses' "
                           "ORDER BY name"));
        QStringList names;
        while (q.Step())
            names << q.Text(0);
        return names;
    };
    {
        TDB db(FSettings);
        std::unique_ptr<TDevice> meter;
        ASSERT_TRUE(db.DeviceExists(QStringLiteral("A10042"), meter));
        TPacketRecords again;
        again.Records = {
            {QStringLiteral("2020-03-05 12:10:00.000"), QStringLiteral("180"), QStringLiteral("32")},
            {QStringLiteral("2020-03-05 18:00:00.000"), QStringLiteral("99"), QStringLiteral("0")}};
        TPacketSyncResult result;
        ASSERT_TRUE(db.DevicePacketSync(*meter, again, &result));
        EXPECT_EQ(result.AlreadyStored, 1) << "the stored reading was found through the new index";
        EXPECT_EQ(result.Stored, 1);
    }
    EXPECT_EQ(ScalarOf(File(), QStringLiteral("PRAGMA user_version")), TSchema::Version);
    EXPECT_EQ(indexes(File()),
              (QStringList{QStringLiteral("glucosesByMeter"), QStringLiteral("glucosesByUser")}));
    EXPECT_EQ(RowCount(File(), "glucoses"), 3);
    TSqlConnection check(File(), TSqlConnection::TOpenMode::ReadOnly, 100);
    TSqlStatement plan =
        check.Prepare(QStringLiteral("EXPLAIN QUERY PLAN SELECT [date] FROM [glucoses] WHERE [deviceID] = 1 "
                                     "AND [userID] = 1 ORDER BY [ID] DESC"));
    QString steps;
    while (plan.Step())
        steps += plan.Text(3) + QLatin1Char(';');
    EXPECT_TRUE(steps.contains(QStringLiteral("glucosesByMeter"))) << steps.toStdString();
    EXPECT_FALSE(steps.contains(QStringLiteral("ORDER BY")))
        << "read in order off the index: " << steps.toStdString();

    const std::vector<TBackupInfo> kept = OfKind(TBackupKind::bkUpgrade);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ScalarOf(kept[0].File, QStringLiteral("PRAGMA user_version")), 11) << "the layout before";
    EXPECT_EQ(indexes(kept[0].File),
              (QStringList{QStringLiteral("glucosesByDevice"), QStringLiteral("glucosesByUser")}));
}

struct TKillCase {
    const char* Fixture;
    int Step;   // the statement inside the transaction after which the program is killed
    bool Flush; // the changed pages already written into the file
};

// A start killed (SIGKILL) in the middle of the upgrade leaves the file as it was, byte for
// byte, once the engine has read its journal back; the next start upgrades it.
TEST_F(StoreCustody, UpgradeKilledHalfWayLeavesTheFileAsItWasAndTheNextStartUpgrades) {
    const TKillCase cases[] = {{"schema_oldest.sql", 1, false},
                               {"schema_oldest.sql", 14, true},
                               {"schema_before_alarms.sql", 2, false},
                               {"schema_before_alarms.sql", 3, true},
                               {"schema_made_elsewhere.sql", 2, true},
                               // the new index made and the old one dropped, the version not yet set
                               {"schema_meter_index_alone.sql", 3, true}};
    for (const TKillCase& c : cases) {
        const QString name = QStringLiteral("%1 after step %2%3")
                                 .arg(QLatin1String(c.Fixture))
                                 .arg(c.Step)
                                 .arg(c.Flush ? QStringLiteral(" (pages written)") : QString());
        QFile::remove(File());
        ExecSql(File(), Fixture(QLatin1String(c.Fixture)));
        const QByteArray original = FileBytes(File());

        QProcess probe;
        QStringList args{File(), QString::number(c.Step)};
        if (c.Flush)
            args << QStringLiteral("flush");
        probe.start(QStringLiteral(DMS_UPGRADE_PROBE), args);
        ASSERT_TRUE(probe.waitForStarted(10000)) << name.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return probe.readAllStandardOutput().contains("inside"); }, 60000))
            << name.toStdString() << ": " << probe.readAllStandardError().toStdString();
        ::kill(pid_t(probe.processId()), SIGKILL);
        ASSERT_TRUE(probe.waitForFinished(10000));
        EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit) << name.toStdString();

        const QString journal = File() + QStringLiteral("-journal");
        EXPECT_TRUE(QFile::exists(journal)) << name.toStdString() << ": killed inside the transaction";
        if (c.Flush)
            EXPECT_NE(FileBytes(File()), original) << name.toStdString() << ": the pages reached the file";
        else
            EXPECT_EQ(FileBytes(File()), original) << name.toStdString();
        // the next opening applies a journal that reached the disk; one that never did is not applied
        ScalarOf(File(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        EXPECT_EQ(FileBytes(File()), original) << name.toStdString();
        const qint64 users = RowCount(File(), "users");

        TDB db(FSettings);
        EXPECT_EQ(ScalarOf(File(), QStringLiteral("PRAGMA user_version")), TSchema::Version)
            << name.toStdString();
        TSqlConnection check(File(), TSqlConnection::TOpenMode::ReadOnly, 100);
        for (const TTableDef* table : TSchema::Tables())
            EXPECT_TRUE(TSchema::MissingColumns(check, *table, true).isEmpty()) << name.toStdString();
        EXPECT_EQ(RowCount(File(), "users"), users) << name.toStdString();
    }
}

// The default place is the data folder whatever the working folder; an older db.s3db in the
// working folder is found unless it is that very file.
TEST_F(StoreCustody, PlaceIsTheDataFolderAndAnOldFileInTheWorkingFolderIsFound) {
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(FWorkDir.filePath(QStringLiteral("share"))));
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString dataFile = QDir(data).filePath(QStringLiteral("db.s3db"));
    const QString home = FWorkDir.filePath(QStringLiteral("home"));
    const QString other = FWorkDir.filePath(QStringLiteral("other"));
    QDir().mkpath(home);
    QDir().mkpath(other);

    const mode_t mask = ::umask(022);
    const TDatabasePlace fromHome = TDatabasePlace::Resolve({}, home);
    ::umask(mask);
    EXPECT_EQ(fromHome.File, dataFile);
    EXPECT_TRUE(QFileInfo(fromHome.File).isAbsolute());
    EXPECT_EQ(TDatabasePlace::Resolve({}, other).File, dataFile) << "the same file from another folder";
    EXPECT_EQ(Mode(data), 0700u);
    EXPECT_EQ(fromHome.Old, TDatabasePlace::olNone);

    const TDatabasePlace named = TDatabasePlace::Resolve(QStringLiteral("../clinic.s3db"), home);
    EXPECT_EQ(named.File, FWorkDir.filePath(QStringLiteral("clinic.s3db")));
    EXPECT_TRUE(named.Named);

    // an earlier version's file in the working folder, and none in the data folder: it can be moved
    const QString oldFile = QDir(home).filePath(QStringLiteral("db.s3db"));
    ExecSql(oldFile, Fixture(QStringLiteral("schema_oldest.sql")));
    TDatabasePlace place = TDatabasePlace::Resolve({}, home);
    EXPECT_EQ(std::pair(place.Old, place.OldFile), std::pair(TDatabasePlace::olOnlyOld, oldFile));
    EXPECT_EQ(TDatabasePlace::Resolve(QStringLiteral("db.s3db"), home).Old, TDatabasePlace::olNone)
        << "named: nothing to tell";
    place.MoveOld();
    EXPECT_FALSE(QFile::exists(oldFile));
    EXPECT_EQ(PatientsNamed(dataFile, QStringLiteral("Anna")), 1);
    EXPECT_EQ(Mode(dataFile), 0600u);

    // both: the data folder's is opened and the old one named
    ExecSql(oldFile, Fixture(QStringLiteral("schema_oldest.sql")));
    place = TDatabasePlace::Resolve({}, home);
    EXPECT_EQ(std::pair(place.Old, place.File), std::pair(TDatabasePlace::olBeside, dataFile));
    EXPECT_THROW(place.MoveOld(), EDmsError) << "never over the data folder's file";
    EXPECT_TRUE(QFile::exists(oldFile));

    // started in the data folder itself (the menu entry): one file, nothing to tell
    EXPECT_EQ(TDatabasePlace::Resolve({}, data).Old, TDatabasePlace::olNone);
    qputenv("XDG_DATA_HOME", oldData);
    if (oldData.isEmpty())
        qunsetenv("XDG_DATA_HOME");
}

} // namespace
