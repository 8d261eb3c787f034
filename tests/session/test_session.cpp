/*
 * End-to-end tests of a meter download, plus clock-tolerance checks on TvmMain. Each test plugs a
 * virtual meter with TPluggedMeter and drives it through the facade and the main view-model. It
 * then checks three things: the order of routed events recorded in FEvents, what the database
 * holds, and the view-model's sequence. SetUp must register the router handlers before a cable is
 * plugged, because the tests wait on FEvents counts. Closing a cable's scope unplugs it, so tests
 * wait for CP210xConnected to drop before plugging the next meter.
 */
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "core/session/vm.Main.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "data/svc.DB.h"
#include "device/facade/m.DeviceSocket.h"
#include "support/PluggedMeter.h"
#include "support/TestSupport.h"
#include "view/session/vm.DeviceWriteDateDlg.h"

#include <QtTest/QTest>

namespace {

// A stored device is matched by this ID followed by the 32-character ID code; a meter plugged with
// default options is found under this pair.
const QString MeterID = QStringLiteral("0B0C0F");
const QString MeterIDCode = QStringLiteral("00112233445566778899AABBCCDDEEFF");

// A download end to end: the virtual meter on a pseudo-terminal, discovery, the facade, the
// session of the main view-model and the database file.
class SessionTest : public DatabaseTest {
protected:
    // Hands the fixture's capture log to DatabaseTest, so tests can count logged entries such as
    // "OnEndTrans".
    std::shared_ptr<ILog> MakeLog() override { return FLog; }
    void SetUp() override {
        DatabaseTest::SetUp();
        // Each listed event appends its name to FEvents, so tests can compare the exact order; the
        // name is captured by value because the loop variable changes.
        for (const char* name :
             {ev::enUserAssigned, ev::enGlucoseFromUser, ev::enGlucoseFromDevice, ev::enGlucoseTimeLineDraw,
              ev::enDeviceWriteIDDlgOpen, ev::enDeviceWriteID, ev::enDeviceWriteDate})
            MsgRouter().On(name, [this, name] { FEvents << QLatin1String(name); });
        // A second handler on the same event keeps the adapter published with it, so the test can
        // read the downloaded values afterwards.
        MsgRouter().On(ev::enGlucoseFromDevice,
                       [this] { FDownload = MsgRouter().Value<std::shared_ptr<IGlucoseAdater>>(); });
    }

    // With repeat set, the virtual meter downloads again after each transfer, which is how the
    // tests check that repeated downloads store nothing twice.
    static TMeterOptions Meter(int readings, bool repeat = false) {
        TMeterOptions options;
        options.Readings = GenerateMeterReadings(readings);
        options.Repeat = repeat;
        return options;
    }
    // The device row carries the default identity, so a default meter is known and its readings go
    // under this patient; user.ID is the one Update assigned.
    int NewPatientWithMeter() {
        TUser user;
        user.FirstName = QStringLiteral("Anna");
        FDB->Update(user);
        TDevice meter;
        meter.UserID = user.ID;
        meter.DeviceIDCode = MeterID + MeterIDCode;
        FDB->Update(meter);
        return user.ID;
    }
    int Stored(int userID) { return int(FDB->UserGlucoses(userID).size()); }
    // qWaitFor keeps processing events while it polls; it returns false once the timeout, 10 s by
    // default, passes without count occurrences.
    bool WaitFor(const QString& event, int count = 1, int timeoutMs = 10000) {
        return QTest::qWaitFor([&] { return FEvents.count(event) >= count; }, timeoutMs);
    }
    TvmMain& Main() { return vmOf<TvmMain>(); }
    TDeviceSocket& Socket() { return modelOf<TDeviceSocket>(); }

    QStringList FEvents;
    std::shared_ptr<IGlucoseAdater> FDownload;
    std::shared_ptr<TCaptureLog> FLog = std::make_shared<TCaptureLog>();
};

TEST_F(SessionTest, KnownMeterStoresOnlyNewReadingsUnderItsPatient) {
    const int patient = NewPatientWithMeter();
    {
        TPluggedMeter cable(Meter(12, true));
        ASSERT_TRUE(WaitFor(QStringLiteral("enGlucoseTimeLineDraw")));
        // A known meter goes straight to its patient: the user is assigned and the glucoses arrive
        // as the user's, without enGlucoseFromDevice.
        EXPECT_EQ(FEvents, (QStringList{"enUserAssigned", "enGlucoseFromUser", "enGlucoseTimeLineDraw"}));
        EXPECT_EQ(Stored(patient), 12);
        EXPECT_EQ(Main().Glucoses()->Count(), 12);
        // hsNone means the sequence is idle once the download is stored.
        EXPECT_EQ(Main().Sequence().Current(), hsNone);

        // the meter downloads again: nothing new to store (the host has taken the second download
        // when the third has ended)
        ASSERT_TRUE(QTest::qWaitFor([&] { return cable.Meter().Transfers() >= 3; }, 10000));
        EXPECT_EQ(Stored(patient), 12);
    }
    // Leaving the block destroyed the cable; waiting for the disconnect makes the next plug a new
    // connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Main().CP210xConnected(); }, 5000));
    // the first meter's repeats may have been drawn two or three times: wait for the next drawing
    const int drawn = int(FEvents.count(QStringLiteral("enGlucoseTimeLineDraw")));
    // Fifteen generated readings repeat the first twelve, so three are new.
    TPluggedMeter cable(Meter(15));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cable.Meter().Transfers() >= 1; }, 10000));
    ASSERT_TRUE(WaitFor(QStringLiteral("enGlucoseTimeLineDraw"), drawn + 1));
    // the meter has sent its end when the host is still at it: the store is what counts
    EXPECT_TRUE(QTest::qWaitFor([&] { return Stored(patient) >= 15; }, 10000));
    EXPECT_EQ(Stored(patient), 15) << "only the three new readings were added";
    // Neither meter was unknown, so no download was ever published for assignment.
    EXPECT_TRUE(FEvents.filter(QStringLiteral("FromDevice")).isEmpty());
}

// Meters differ in what their length byte counts: either way a download handed over byte by
// byte, with 0xAA inside its values, stores every reading once under the meter's patient.
TEST_F(SessionTest, MeterOfEitherLengthCountStoresEveryReadingOnce) {
    // Both rounds send the same readings; the expected keys are cut to the minute, as the stored
    // dates are below.
    const QList<TMeterReading> sent = GenerateMeterReadings(6); // 170 and 426 among them
    QStringList expected;
    for (const TMeterReading& r : sent)
        expected
            << QStringLiteral("%1 %2").arg(r.Date.toString(QStringLiteral("yyyy-MM-dd HH:mm"))).arg(r.Value);
    int round = 0;
    // FEvents keeps growing across rounds, so round n waits for the nth drawing; each round has
    // its own patient and ID code so stored readings do not mix.
    for (TLengthByte count : {TLengthByte::WholeFrame, TLengthByte::AfterLength}) {
        ++round;
        TUser user;
        user.FirstName = QStringLiteral("Patient %1").arg(round);
        FDB->Update(user);
        TMeterOptions options = Meter(6);
        // The round number is padded with zeros to 32 digits, e.g. round 1 gives 31 zeros followed
        // by "1".
        options.IDCode = QStringLiteral("%1").arg(round, 32, 10, QLatin1Char('0'));
        options.LengthByte = count;
        options.ByteAtATime = true;
        TDevice device;
        device.UserID = user.ID;
        device.DeviceIDCode = MeterID + options.IDCode;
        FDB->Update(device);
        {
            TPluggedMeter cable(options);
            ASSERT_TRUE(WaitFor(QStringLiteral("enGlucoseTimeLineDraw"), round)) << round;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Main().CP210xConnected(); }, 5000));
        QStringList stored;
        for (const TGlucose& g : FDB->UserGlucoses(user.ID))
            stored << QStringLiteral("%1 %2").arg(g.Date.left(16)).arg(g.Value);
        stored.sort();
        EXPECT_EQ(stored, expected) << round;
    }
}

// Without a device row the download is published for assignment instead of stored.
TEST_F(SessionTest, UnknownMeterPublishesTheDownload) {
    TPluggedMeter cable(Meter(7));
    ASSERT_TRUE(WaitFor(QStringLiteral("enGlucoseTimeLineDraw")));
    EXPECT_EQ(FEvents, (QStringList{"enGlucoseFromDevice", "enGlucoseTimeLineDraw"}));
    ASSERT_TRUE(FDownload);
    ASSERT_EQ(FDownload->Count(), 7);
    const QList<TMeterReading> sent = GenerateMeterReadings(7);
    EXPECT_EQ(FDownload->GetValue(0), sent[0].Value);
    EXPECT_EQ(FDownload->GetDateTime(0).date(), sent[0].Date.date());
    EXPECT_TRUE(FDB->Users(false).empty()) << "nothing is stored for a meter nobody owns";
}

TEST_F(SessionTest, MeterWhosePatientIsGoneIsTreatedAsUnknown) {
    const int patient = NewPatientWithMeter();
    // Deleting the patient leaves no device row, so one pointing at the missing user is written
    // back.
    FDB->UserDelete(patient);
    TDevice orphan;
    orphan.UserID = patient;
    orphan.DeviceIDCode = MeterID + MeterIDCode;
    FDB->Update(orphan);
    TPluggedMeter cable(Meter(3));
    ASSERT_TRUE(WaitFor(QStringLiteral("enGlucoseFromDevice")));
    std::unique_ptr<TDevice> found;
    EXPECT_FALSE(FDB->DeviceExists(MeterID + MeterIDCode, found)) << "the orphaned meter row is deleted";
}

// The session first writes an ID to a meter that has none, then publishes the download and sets
// the clock.
TEST_F(SessionTest, MeterWithoutIdentityGetsOneAndItsClockSet) {
    TMeterOptions options = Meter(2, true);
    options.HasIdentity = false; // model 0x30 is no automatic-ID model
    TPluggedMeter cable(options);
    ASSERT_TRUE(WaitFor(QStringLiteral("enDeviceWriteIDDlgOpen")));
    EXPECT_EQ(Main().Sequence().Current(), hsReadMeasure) << "the position waits for the write";
    ASSERT_TRUE(WaitFor(QStringLiteral("enDeviceWriteDate")));
    EXPECT_EQ(FEvents.mid(0, 3),
              (QStringList{"enDeviceWriteIDDlgOpen", "enDeviceWriteID", "enGlucoseFromDevice"}));
    EXPECT_EQ(cable.Meter().ID().size(), 6);
    EXPECT_EQ(cable.Meter().IDCode().size(), 32);
    // The written code must not be 32 'A' characters.
    EXPECT_NE(cable.Meter().IDCode(), QString(32, u'A'));
    // The meter's clock must be within two minutes of the host's.
    EXPECT_LT(qAbs(cable.Meter().Clock().secsTo(QDateTime::currentDateTime())), 120);
}

TEST_F(SessionTest, TimeSyncFromTheStripSetsTheMeterClock) {
    int asked = 0;
    // the dialog answers at once here; the dialog itself is tested with the main window
    vmOf<TvmDeviceWriteDateDlg>().OnDlgOpen = [&] {
        // Counts each opening and answers yes, since asked is at least 1 after the increment.
        return ++asked > 0;
    };
    TPluggedMeter cable(Meter(1, true));
    ASSERT_TRUE(WaitFor(QStringLiteral("enGlucoseTimeLineDraw")));
    // Opening the dialog asks OnDlgOpen once and moves the sequence to hsWriteDate.
    Main().OpenDateSyncDlg();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Main().Sequence().Current(), hsWriteDate);
    ASSERT_TRUE(WaitFor(QStringLiteral("enDeviceWriteDate")));
    EXPECT_TRUE(cable.Meter().Clock().isValid());
}

TEST_F(SessionTest, CablePulledMidDownloadStoresNothingAndTheNextPlugInDownloads) {
    const int patient = NewPatientWithMeter();
    {
        TMeterOptions options = Meter(20);
        // The meter stops after eight readings, so the download never completes before the cable
        // is pulled.
        options.StopAfter = 8;
        TPluggedMeter cable(options);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Main().CP210xConnected(); }, 5000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return cable.Meter().ReadingsAcknowledged() >= 8; }, 10000));
        cable.Unplug();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Main().CP210xConnected(); }, 5000));
    }
    // A partial download neither stores nor publishes anything, and the next full plug-in stores
    // all twenty.
    EXPECT_EQ(Stored(patient), 0);
    EXPECT_TRUE(FEvents.isEmpty());
    TPluggedMeter again(Meter(20));
    ASSERT_TRUE(WaitFor(QStringLiteral("enGlucoseTimeLineDraw")));
    EXPECT_EQ(Stored(patient), 20);
}

TEST_F(SessionTest, UndecodableDownloadEndsAsFailedAndStoresNothing) {
    TMeterOptions options = Meter(4);
    options.Readings[2].Date = QDateTime(); // the meter's memory holds a reading with month 0
    TPluggedMeter cable(options);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Main().CP210xConnected(); }, 5000));
    // The session logs OnEndTrans when the transfer ends; the checks after it confirm that a
    // failed decode leaves no packets, no users and the sequence back at position 0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FLog->Count(QStringLiteral("OnEndTrans")) >= 1; }, 10000));
    EXPECT_TRUE(FEvents.isEmpty()) << "nothing published";
    EXPECT_FALSE(Socket().Packets());
    EXPECT_EQ(Main().Sequence().PosByIdx(), 0) << "the session starts over";
    EXPECT_TRUE(FDB->Users(false).empty());
}

TEST(SessionClock, SixtyTwoSecondsOffNeedsAWrite) {
    const QDateTime now = QDateTime::currentDateTime();
    // Off only from 62 seconds in either direction: 61 and -61 pass, 62 and -62 fail.
    for (const auto& [offset, off] :
         {std::pair{0, false}, {61, false}, {-61, false}, {62, true}, {-62, true}})
        EXPECT_EQ(TvmMain::ClockOff(now.addSecs(offset), now), off) << offset;
    // 61.999 s counts as 61 whole seconds, so it is not off.
    EXPECT_FALSE(TvmMain::ClockOff(now.addMSecs(61999), now)) << "whole seconds count";
}

// A clock reported cut to the minute stands somewhere in that minute: it is judged by the middle.
TEST(SessionClock, ClockReportedToTheMinuteIsJudgedByTheMiddleOfIt) {
    // The reported 10:30 is taken as 10:30:30. At -32 s, now is 10:29:28, 62 s before the middle,
    // so it is off; at -31 s the gap is 61 s. At 92 s, now is 10:31:32, 62 s after the middle, so
    // it is off; at 91 s it is not.
    const QDateTime minute(QDate(2026, 3, 10), QTime(10, 30));
    for (const auto& [nowSecond, off] :
         {std::pair{-32, true}, {-31, false}, {0, false}, {59, false}, {91, false}, {92, true}})
        EXPECT_EQ(TvmMain::ReportedClockOff(minute, minute.addSecs(nowSecond)), off) << nowSecond;
}

} // namespace
