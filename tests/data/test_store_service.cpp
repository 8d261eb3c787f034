// Operations of the database service: saving by object status, patients with their meters and
// readings, meters by identity, and storing downloads.
#include "DataTestHelpers.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "support/TestSupport.h"

namespace {

// Store() is the service that TStoreMaker's helpers (NewPatient, NewMeter and the like below) work
// on, and it is the fixture's own FDB, so rows those helpers make and rows the tests read back go
// through one TDB.
class StoreService : public DatabaseTest, protected TStoreMaker {
protected:
    TDB& Store() override { return *FDB; }
};

// Update chooses insert or update by the object's status and ID: a new object gets the first key,
// 1, and turns osClean; a second Update of the same object keeps key 1 and writes the changed last
// name; Delete removes the row and leaves the object with ID 0 and osDirty.
TEST_F(StoreService, SavingFollowsTheObjectStatus) {
    TUser user;
    user.FirstName = QStringLiteral("Anna");
    user.Hypo = 65;
    FDB->Update(user);
    EXPECT_EQ(user.ID, 1);
    EXPECT_EQ(user.ObjStatus, osClean);

    user.LastName = QStringLiteral("Berg");
    FDB->Update(user);
    EXPECT_EQ(user.ID, 1);
    // The second argument false reads the patient without its readings, as Users(false) in a later
    // test also shows.
    auto loaded = FDB->User(1, false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(std::tuple(loaded->FirstName, loaded->LastName, loaded->Hypo, loaded->ObjStatus),
              std::tuple(QStringLiteral("Anna"), QStringLiteral("Berg"), 65, osClean));

    FDB->Delete(user);
    EXPECT_EQ(std::tuple(user.ID, user.ObjStatus), std::tuple(0, osDirty));
    EXPECT_FALSE(FDB->User(1, false));
}

// The meter is built from named fields through a lookup and a patient ID of 3. ID "A1" and IDCode
// "0042" join into "A10042". HyperValue "x" is no number and reads 0. HypoEnable "True" ends up
// stored as '1', while HyperEnable "true", written in lower case, ends up stored as '0'.
TEST_F(StoreService, MeterAlarmSwitchesAreStoredAsOneAndZero) {
    TDevice meter(
        [](const QString& name) {
            static const QMap<QString, QString> info{
                {"Type", "1"},       {"Model", "13"},     {"ID", "A1"},           {"IDCode", "0042"},
                {"HypoValue", "60"}, {"HyperValue", "x"}, {"HypoEnable", "True"}, {"HyperEnable", "true"}};
            return info.value(name);
        },
        3);
    EXPECT_EQ(std::tuple(meter.UserID, meter.Kind, meter.Model, meter.DeviceIDCode, meter.Hypo, meter.Hyper),
              std::tuple(3, 1, 13, QStringLiteral("A10042"), 60, 0));
    FDB->Update(meter);
    // SQLite gives the comparison as 1 only when both columns hold the texts '1' and '0'.
    EXPECT_EQ(ScalarOf(DbFile(),
                       QStringLiteral("SELECT [hypoEnable] = '1' AND [hyperEnable] = '0' FROM [devices]")),
              1);
    std::unique_ptr<TDevice> found;
    ASSERT_TRUE(FDB->DeviceExists(QStringLiteral("A10042"), found));
    EXPECT_TRUE(found->HypoEnable);
    EXPECT_FALSE(found->HyperEnable);
}

// UserUpdate stores the patient together with its meter and reading and hands them the new key. A
// second patient with a meter of its own is there so the delete can be seen to take only this
// patient's rows: no readings are left, and one meter, the other's, stays.
TEST_F(StoreService, PatientSaveCarriesItsMeterAndReadingsAndDeleteTakesThemAlong) {
    TUser user;
    user.FirstName = QStringLiteral("Anna");
    user.Devices.emplace_back().DeviceIDCode = QStringLiteral("A10042");
    user.Glucoses.emplace_back().Value = 99;
    FDB->UserUpdate(user);
    ASSERT_GT(user.ID, 0);
    EXPECT_EQ(user.Devices[0].UserID, user.ID);
    EXPECT_EQ(user.Glucoses[0].UserID, user.ID);
    const TUser other = NewPatient("Other");
    NewMeter(other.ID, "B20001");

    auto loaded = FDB->User(user.ID, true);
    ASSERT_EQ(loaded->Devices.size(), 1u);
    ASSERT_EQ(loaded->Glucoses.size(), 1u);
    EXPECT_EQ(loaded->Glucoses[0].Value, 99);

    FDB->UserDelete(user.ID);
    EXPECT_FALSE(FDB->User(user.ID, false));
    EXPECT_EQ(RowCount(DbFile(), "glucoses"), 0);
    EXPECT_EQ(RowCount(DbFile(), "devices"), 1);
    // After the deletes only the second patient's row is left, and deleting an unknown key does
    // not change that count.
    FDB->UserDelete(12345); // no such patient: nothing happens
    EXPECT_EQ(RowCount(DbFile(), "users"), 1);
}

// The trigger refuses the reading, which is stored after the patient and its meter. The whole save
// is undone in the file, and the objects in memory are reset to ID 0, osDirty and UserID 0 as
// before the call.
TEST_F(StoreService, FailedPatientSaveStoresNothingAndRestoresTheEntities) {
    ExecSql(DbFile(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON [glucoses] "
                                     "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END"));
    TUser user;
    user.Devices.emplace_back().DeviceIDCode = QStringLiteral("A10042");
    user.Glucoses.emplace_back().Value = 99;
    EXPECT_THROW(FDB->UserUpdate(user), EDmsError);
    EXPECT_EQ(std::tuple(user.ID, user.ObjStatus, user.Devices[0].ID, user.Devices[0].UserID),
              std::tuple(0, osDirty, 0, 0));
    EXPECT_EQ(RowCount(DbFile(), "users") + RowCount(DbFile(), "devices"), 0);
}

// Meters are found by their identity code. A null meter has no patient. A meter whose patient is
// missing has no patient and is no longer found by its code.
TEST_F(StoreService, MetersByIdentityAndTheirPatients) {
    const TUser anna = NewPatient("Anna");
    NewMeter(anna.ID, "A10042");
    std::unique_ptr<TDevice> meter;
    EXPECT_FALSE(FDB->DeviceExists(QStringLiteral("NONE"), meter));
    ASSERT_TRUE(FDB->DeviceExists(QStringLiteral("A10042"), meter));
    EXPECT_TRUE(FDB->DeviceUserExists(meter.get()));
    EXPECT_FALSE(FDB->DeviceUserExists(nullptr));

    // No patient 777 exists, so this meter's patient is missing from the start.
    TDevice orphan = NewMeter(777, "C30003");
    EXPECT_FALSE(FDB->DeviceUserExists(&orphan));
    EXPECT_FALSE(FDB->DeviceExists(QStringLiteral("C30003"), meter)); // deleted with its missing patient

    // A second patient's meter with the same code makes the lookup ambiguous: it throws
    // EDuplicateDevice, which carries both patients' IDs in the order anna, bo.
    const TUser bo = NewPatient("Bo");
    NewMeter(bo.ID, "A10042");
    try {
        FDB->DeviceExists(QStringLiteral("A10042"), meter);
        ADD_FAILURE() << "two meters of one identity were accepted";
    } catch (const EDuplicateDevice& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Not expected multiple result rows "));
        EXPECT_EQ(e.UserIDs, (std::vector<int>{anna.ID, bo.ID}));
        // TStoreFailure::Of sorts the exception into a failure kind and a detail text, and the
        // detail names the code that is duplicated.
        const TStoreFailure failure = TStoreFailure::Of(e);
        EXPECT_EQ(failure.Kind, TStoreFailure::sfDuplicateDevice);
        EXPECT_TRUE(failure.Detail.contains(QStringLiteral("A10042"))) << failure.Detail.toStdString();
    }
}

// Stored holds six readings, valued 100 to 150. After the sync the meter's LastValues equals the
// packet's LastValues(), holding 5 entries, and its sync time is a text that StoredTime::Parse
// accepts.
TEST_F(StoreService, DownloadsAreStoredOnceAndLastValuesFollow) {
    const TUser anna = NewPatient("Anna");
    TDevice meter = NewMeter(anna.ID, "A10042");
    ASSERT_TRUE(FDB->DevicePacketSync(meter, Stored));
    EXPECT_EQ(StoredValues(anna.ID), (std::vector<int>{100, 110, 120, 130, 140, 150}));
    EXPECT_EQ(meter.LastValues, Stored.LastValues());
    EXPECT_EQ(meter.LastValuesCount(), 5);
    EXPECT_EQ(meter.LastValue(0).DateTime, QStringLiteral("202003050800"));
    const QString firstSync = meter.SyncDate;
    ASSERT_TRUE(StoredTime::Parse(firstSync));

    // Nothing new: no reading stored, last values and sync time written again.
    ExecSql(
        DbFile(),
        QStringLiteral("UPDATE [devices] SET [syncDate] = '' , [lastValues] = '%1'").arg(meter.LastValues));
    // The same packet again stores no reading, so the count stays at 6. The sync date is written
    // anew, since it was blanked just before and the reloaded meter's SyncDate is not empty.
    ASSERT_TRUE(FDB->DevicePacketSync(meter, Stored));
    EXPECT_EQ(StoredValues(anna.ID).size(), 6u);
    std::unique_ptr<TDevice> reloaded;
    ASSERT_TRUE(FDB->DeviceExists(QStringLiteral("A10042"), reloaded));
    EXPECT_FALSE(reloaded->SyncDate.isEmpty());

    // Only readings not yet stored are added: the first sync of `more` adds 1200, the second adds
    // just 90 and not 1200 again, which leaves eight values.
    TPacketRecords more = Stored;
    more.Records.push_back(Rec("2020-03-06 07:00:00.000", 1200));
    ASSERT_TRUE(FDB->DevicePacketSync(meter, more));
    more.Records.push_back(Rec("2020-03-06 08:00:00.000", 90));
    ASSERT_TRUE(FDB->DevicePacketSync(meter, more));
    EXPECT_EQ(StoredValues(anna.ID), (std::vector<int>{100, 110, 120, 130, 140, 150, 1200, 90}));

    // A meter that was never saved is refused with false, and the file's bytes are unchanged, so
    // not even a sync date was written.
    TDevice unowned;
    unowned.DeviceIDCode = QStringLiteral("Z9");
    const QByteArray before = FileBytes(DbFile());
    EXPECT_FALSE(FDB->DevicePacketSync(unowned, Stored));
    EXPECT_EQ(FileBytes(DbFile()), before);
}

// The first sync stores only the reading of value 100. The snapshot of the meter is what a failed
// sync must leave in memory.
TEST_F(StoreService, DownloadThatFailsPartWayIsNotStoredAtAll) {
    const TUser anna = NewPatient("Anna");
    TDevice meter = NewMeter(anna.ID, "A10042");
    ASSERT_TRUE(FDB->DevicePacketSync(meter, Download({Stored.Records[0]})));
    const TDevice before = meter;

    // the meter's own save fails after every reading was written
    ExecSql(DbFile(), QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON [devices] "
                                     "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END"));
    // The refusal on the meter's update fails the whole sync. Its kind is sfOther and its detail
    // carries the trigger's message.
    try {
        FDB->DevicePacketSync(meter, Stored);
        ADD_FAILURE() << "no error";
    } catch (const EDmsError& e) {
        EXPECT_EQ(TStoreFailure::Of(e).Kind, TStoreFailure::sfOther);
        EXPECT_TRUE(TStoreFailure::Of(e).Detail.contains(QStringLiteral("disk trouble"))) << e.what();
    }
    // Only the first reading is in the file and the meter's fields are restored, so the readings
    // written before the failure were undone with the rest.
    EXPECT_EQ(StoredValues(anna.ID), (std::vector<int>{100}));
    EXPECT_EQ(std::tuple(meter.LastValues, meter.SyncDate, meter.ObjStatus),
              std::tuple(before.LastValues, before.SyncDate, before.ObjStatus));

    // a record with an unreadable date in the middle
    ExecSql(DbFile(), QStringLiteral("DROP TRIGGER refuse"));
    // An impossible date, February 30, is put at index 3. The download is refused as a whole, so
    // not even the three readings before it are stored.
    TPacketRecords broken = Stored;
    broken.Records.insert(broken.Records.begin() + 3, Rec("2020-02-30 07:00:00.000", 77));
    try {
        FDB->DevicePacketSync(meter, broken);
        ADD_FAILURE() << "unreadable date accepted";
    } catch (const EDmsError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("unreadable date \"2020-02-30 07:00:00.000\"")))
            << e.what();
    }
    EXPECT_EQ(StoredValues(anna.ID), (std::vector<int>{100}));

    // once the fault is gone the download is stored exactly once
    ASSERT_TRUE(FDB->DevicePacketSync(meter, Stored));
    // All six readings are now stored, and 100 is there once only.
    EXPECT_EQ(StoredValues(anna.ID), (std::vector<int>{100, 110, 120, 130, 140, 150}));
}

// A second connection holds an exclusive transaction, so the sync fails with sfLocked and a
// message about another program. Once that connection rolls back, the meter's LastValues is still
// empty and the same download stores all six readings.
TEST_F(StoreService, LockedDatabaseFailsTheOperationClearlyAndLosesNothing) {
    const TUser anna = NewPatient("Anna");
    TDevice meter = NewMeter(anna.ID, "A10042");
    TSqlConnection other(DbFile(), TSqlConnection::TOpenMode::ReadWrite, 100);
    other.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
    try {
        FDB->DevicePacketSync(meter, Stored);
        ADD_FAILURE() << "no error";
    } catch (const EDmsError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("locked by another program"))) << e.what();
        EXPECT_EQ(TStoreFailure::Of(e).Kind, TStoreFailure::sfLocked);
    }
    other.Exec(QStringLiteral("ROLLBACK"));
    EXPECT_TRUE(meter.LastValues.isEmpty());
    ASSERT_TRUE(FDB->DevicePacketSync(meter, Stored));
    EXPECT_EQ(StoredValues(anna.ID).size(), 6u);
}

// Anna's third download repeats value 1, already stored, and adds 3 with an earlier date. It is
// stored after 1, so Users(true) gives 1 then 3. Users(false) carries no readings. Each patient
// keeps its own meter and readings.
TEST_F(StoreService, AllPatientsWithRelationsAndReadingOrder) {
    const TUser anna = NewPatient("Anna");
    const TUser bo = NewPatient("Bo");
    TDevice annaMeter = NewMeter(anna.ID, "A1");
    TDevice boMeter = NewMeter(bo.ID, "B1");
    ASSERT_TRUE(FDB->DevicePacketSync(annaMeter, Download({Rec("2020-03-05 09:00:00.000", 1)})));
    ASSERT_TRUE(FDB->DevicePacketSync(boMeter, Download({Rec("2020-03-05 09:00:00.000", 2)})));
    // the meter's clock was set back: stored order, not measurement order
    ASSERT_TRUE(FDB->DevicePacketSync(
        annaMeter, Download({Rec("2020-03-05 09:00:00.000", 1), Rec("2019-01-01 09:00:00.000", 3)})));
    std::vector<TUser> users = FDB->Users(true);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].Devices.size(), 1u);
    ASSERT_EQ(users[0].Glucoses.size(), 2u);
    EXPECT_EQ(std::pair(users[0].Glucoses[0].Value, users[0].Glucoses[1].Value), std::pair(1, 3));
    EXPECT_EQ(users[1].Glucoses.size(), 1u);
    EXPECT_TRUE(FDB->Users(false)[0].Glucoses.empty());
    EXPECT_EQ(FDB->Devices(true).size(), 2u);
    EXPECT_EQ(FDB->UserDevices(bo.ID).size(), 1u);
    ASSERT_TRUE(users[0].LatestSyncTime());

    // The reversed list has its higher ID first, and UserGlucoseSort puts the lower ID back in
    // front.
    std::vector<TGlucose> list = FDB->UserGlucoses(anna.ID);
    std::reverse(list.begin(), list.end());
    TDB::UserGlucoseSort(list);
    EXPECT_LT(list[0].ID, list[1].ID);
}

// The open patient's list: stored order, fields read from the texts, and every date text given
// back as it was stored, including the ones that are not in the stored form or cannot be read.
TEST_F(StoreService, OpenPatientsListKeepsStoredOrderFieldsAndEveryDateText) {
    const TUser anna = NewPatient("Anna");
    const TUser bo = NewPatient("Bo");
    // Each case gives a stored date text, a value and the hour the list should read from that
    // text.
    struct TCase {
        const char* Date;
        int Value;
        int Hour; // -1: not readable
    } cases[] = {
        {"2026-03-29 02:30:00.000", 101, 2},    // in the hour summer time skips
        {"2019-01-01 09:00:00.000", 102, 9},    // the meter's clock set back: stored, not time order
        {"2020/03/05T07:41:09,120", 103, 7},    // readable, not the stored form: kept as it is
        {"not a date", 104, -1},                // unreadable: the moment of loading
        {"2020-03-05 07:41:09.120xyz", 105, 7}, // readable with a tail: kept as it is
        {"2026-10-25 02:30:00.000", 106, 2},
    };
    // Bo's readings are saved before and after Anna's, so her rows sit between his in the table
    // and the list must pick out only hers.
    TUser other = bo;
    other.Glucoses.emplace_back().Date = QStringLiteral("2021-01-01 00:00:00.000");
    FDB->UserUpdate(other);
    TUser filled = anna;
    for (const TCase& c : cases) {
        TGlucose& g = filled.Glucoses.emplace_back();
        g.Value = c.Value;
        // Odd values get event 16 and even ones 32, so 101 is 16 and 102 is 32.
        g.Event = c.Value % 2 ? 16 : 32;
        g.Date = QLatin1String(c.Date);
    }
    FDB->UserUpdate(filled);
    other.Glucoses.emplace_back().Date = QStringLiteral("2022-01-01 00:00:00.000");
    FDB->UserUpdate(other);

    // An unreadable date takes the time at which the list is loaded, so the list is built between
    // two clock readings, and the check below allows one second on each side.
    const QDateTime before = QDateTime::currentDateTime();
    const TGlucoseDbAdater list(anna.ID);
    const QDateTime after = QDateTime::currentDateTime();
    // Six, not eight: Bo's two readings are left out.
    ASSERT_EQ(list.Count(), int(std::size(cases))) << "only the patient's own readings";
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const TCase& c = cases[i];
        SCOPED_TRACE(c.Date);
        EXPECT_EQ(list.GetValue(i), c.Value);
        EXPECT_EQ(list.GetEvent(i), c.Value % 2 ? 16 : 32);
        // The date comes back as the exact stored text, tail and odd separators included.
        EXPECT_EQ(list.GetDate(i), QLatin1String(c.Date));
        const TReadingTime at = list.GetReadingTime(i);
        if (c.Hour >= 0) {
            EXPECT_EQ(at.Hour(), c.Hour);
        } else {
            EXPECT_TRUE(before.addSecs(-1) <= at.DateTime() && at.DateTime() <= after.addSecs(1))
                << at.Text().toStdString();
        }
    }
    EXPECT_EQ(TGlucoseDbAdater(9999).Count(), 0) << "a patient that does not exist has none";
}

// A download stored for the open patient is appended to the patient's list by reading only the new
// readings: the list is then the same as one read whole.
TEST_F(StoreService, OpenPatientsListTakesADownloadByItsNewReadingsAlone) {
    // The list before the download holds Anna's six readings. Bo's reading is stored between her
    // two syncs, so the rows read after them include one that is not hers.
    const TUser anna = NewPatient("Anna");
    const TUser bo = NewPatient("Bo");
    TDevice annaMeter = NewMeter(anna.ID, "A1");
    TDevice boMeter = NewMeter(bo.ID, "B1");
    ASSERT_TRUE(FDB->DevicePacketSync(annaMeter, Stored));
    const TGlucoseDbAdater before(anna.ID);
    ASSERT_EQ(before.Count(), 6);
    ASSERT_TRUE(FDB->DevicePacketSync(boMeter, Download({Rec("2020-03-06 07:00:00.000", 99)})));
    ASSERT_TRUE(FDB->DevicePacketSync(
        annaMeter, Download({Rec("2020-03-05 12:00:00.000", 150), Rec("2020-03-06 08:00:00.000", 160),
                             Rec("2020-03-06 09:00:00.000", 170, 32)})));
    // Built from `before` and Anna's ID, `after` must match `whole`, which is read in full, value
    // by value, event by event and date by date.
    const TGlucoseDbAdater after(before, anna.ID);
    const TGlucoseDbAdater whole(anna.ID);
    // The 12:00 reading valued 150 is already stored, so six plus two new readings makes eight.
    ASSERT_EQ(after.Count(), 8) << "the two new readings, not the one already stored nor the other patient's";
    ASSERT_EQ(whole.Count(), after.Count());
    for (int i = 0; i < whole.Count(); ++i) {
        EXPECT_EQ(after.GetValue(i), whole.GetValue(i)) << i;
        EXPECT_EQ(after.GetEvent(i), whole.GetEvent(i)) << i;
        EXPECT_EQ(after.GetDate(i), whole.GetDate(i)) << i;
    }
    EXPECT_EQ(before.Count(), 6) << "the list on screen until then is left as it was";
    // The earlier list is Anna's, so a list for Bo built from it holds just his one reading.
    EXPECT_EQ(TGlucoseDbAdater(before, bo.ID).Count(), 1) << "another patient is read whole";
}

} // namespace
