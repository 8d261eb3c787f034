#include "core/base/mClock.h"
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "core/session/vm.Main.h"
#include "data/svc.DB.h"
#include "device/discovery/mVirtualDevice.h"
#include "device/facade/m.DeviceSocket.h"
#include "device/nfc/mSocket.Kestrel.v2.h"
#include "support/NfcSim.h"
#include "support/PluggedMeter.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QtTest/QTest>

namespace {

const QString SimMeterIDCode = QStringLiteral("123456A0A1A2A3A4A5A6A7A8A9AAABACADAEAF");

// A meter laid on the simulated NFC reader, end to end: discovery of the reader, the facade,
// the NFC link's worker thread, the session of the main view-model and the database file.
class NfcSessionTest : public DatabaseTest {
protected:
    std::shared_ptr<ILog> MakeLog() override { return FLog; }
    void SetUp() override {
        DatabaseTest::SetUp();
        TNfcSim::Command(QStringLiteral("reset"));
        for (const char* name : {ev::enGlucoseTimeLineDraw, ev::enDeviceWriteID, ev::enDeviceWriteDate,
                                 ev::enDeviceReadFailed, ev::enDeviceWriteIDDlgOpen, ev::enGlucoseFromDevice})
            MsgRouter().On(name, [this, name] { FEvents << QLatin1String(name); });
        // how many identity reads the meter had seen when its readings were published
        MsgRouter().On(ev::enGlucoseTimeLineDraw,
                       [this] { FInfoReadsAtDraw << TNfcSim::Count("inforeads"); });
        MsgRouter().On(ev::enDeviceReadFailed, [this] { FInfoReadsAtNotice << TNfcSim::Count("inforeads"); });
    }
    void TearDown() override {
        TClock::Reset();
        TNfcSim::Command(QStringLiteral("tag none"));
        FReader.reset();
        DatabaseTest::TearDown();
    }
    void PlugReader(const QString& library = TNfcSim::LibraryPath()) {
        FReader = std::make_unique<TVirtualDeviceRegistration>(
            QStringLiteral("test-reader"), TVirtualDeviceKind::vdKestrel, library,
            QStringLiteral("Kestrel NFC Reader (simulated)"));
    }
    // The reader found and its link open; writes rest a little only, so the tests run faster.
    void PlugWorkingReader() {
        PlugReader();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Nfc() != nullptr; }, 5000));
        Nfc()->Thread().SetWriteRestMs(200);
    }
    TKestrelSocket* Nfc() { return dynamic_cast<TKestrelSocket*>(Socket().Socket()); }
    TDeviceSocket& Socket() { return modelOf<TDeviceSocket>(); }
    TvmMain& Main() { return vmOf<TvmMain>(); }

    int PatientWithMeter(const QString& deviceIDCode = SimMeterIDCode) {
        TUser user;
        user.FirstName = QStringLiteral("Anna");
        FDB->Update(user);
        TDevice meter;
        meter.UserID = user.ID;
        meter.DeviceIDCode = deviceIDCode;
        FDB->Update(meter);
        return user.ID;
    }
    int Stored(int userID) { return int(FDB->UserGlucoses(userID).size()); }
    int Count(const char* event) const { return int(FEvents.count(QLatin1String(event))); }
    bool WaitFor(const char* event, int count = 1, int timeoutMs = 10000) {
        return QTest::qWaitFor([&] { return Count(event) >= count; }, timeoutMs);
    }
    bool WaitSim(const char* key, int count, int timeoutMs = 10000) {
        return QTest::qWaitFor([&] { return TNfcSim::Count(key) >= count; }, timeoutMs);
    }
    // Takes the meter off the reader and waits until a poll has found the field empty.
    void Lift() {
        TNfcSim::Command(QStringLiteral("tag none"));
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return Socket().Info().Value(QStringLiteral("NFCTag")) == NameOf(ntNone); }, 5000));
    }
    // The program's clock and the one the simulated meter counts from, stood at the same moment.
    static void SetTime(const QString& dateTime) {
        TClock::Set(QDateTime::fromString(dateTime, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        TNfcSim::Command(QStringLiteral("now ") + dateTime);
    }

    std::shared_ptr<TCaptureLog> FLog = std::make_shared<TCaptureLog>();
    std::unique_ptr<TVirtualDeviceRegistration> FReader;
    QStringList FEvents;
    QList<int> FInfoReadsAtDraw;
    QList<int> FInfoReadsAtNotice;
};

TEST_F(NfcSessionTest, FelicaMeterIsReadIntoItsPatient) {
    const int patient = PatientWithMeter();
    TNfcSim::Command(QStringLiteral("readings 10\ntag felica"));
    PlugWorkingReader();
    ASSERT_TRUE(WaitFor(ev::enGlucoseTimeLineDraw));
    EXPECT_EQ(Stored(patient), 10);
    EXPECT_EQ(Socket().Drv(), dcFelica);
}

// Only an automatic-ID model read through the SIC4310 chip gets an identity, without asking.
TEST_F(NfcSessionTest, MeterWithoutIdentityGetsOneOnlyBehindASic4310Chip) {
    PlugWorkingReader();
    TNfcSim::Command(QStringLiteral("model 14\nnoid\nreadings 3\ntag sic4310"));
    ASSERT_TRUE(WaitFor(ev::enDeviceWriteID));
    EXPECT_NE(TNfcSim::State().Value(QStringLiteral("id")), QStringLiteral("AAAAAA"));
    EXPECT_EQ(Socket().Drv(), dcSIC4310);
    EXPECT_EQ(Count(ev::enGlucoseFromDevice), 1) << "the readings are offered for a patient";

    Lift();
    TNfcSim::Command(QStringLiteral("reset\nmodel 14\nnoid\nreadings 3\ntag felica"));
    ASSERT_TRUE(WaitSim("measurereads", 1));
    ASSERT_TRUE(WaitSim("inforeads", 3)) << "the meter lies there, read";
    EXPECT_EQ(Count(ev::enDeviceWriteID), 1);
    EXPECT_EQ(Count(ev::enDeviceWriteIDDlgOpen), 0);
    EXPECT_EQ(TNfcSim::State().Value(QStringLiteral("idcode")), QString(32, u'A'));
}

// A meter whose clock is off gets it set, and its readings come in the same tap.
TEST_F(NfcSessionTest, ClockOffIsSetAndTheReadingsComeInTheSameTap) {
    const int felica = PatientWithMeter();
    const int sic4310 = PatientWithMeter(QStringLiteral("654321B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF"));
    PlugWorkingReader();
    TNfcSim::Command(QStringLiteral("readings 6\nclock offset -300\ntag felica"));
    ASSERT_TRUE(WaitFor(ev::enGlucoseTimeLineDraw));
    EXPECT_EQ(Stored(felica), 6);
    EXPECT_EQ(FInfoReadsAtDraw.last(), 1) << "one identity read: the meter was not lifted";

    Lift();
    TNfcSim::Command(
        QStringLiteral("reset\nid 654321 B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF\nmodel 16\nreadings 7\n"
                       "clock offset 400\ntag sic4310"));
    ASSERT_TRUE(WaitFor(ev::enGlucoseTimeLineDraw, 2));
    EXPECT_EQ(Stored(sic4310), 7);
    EXPECT_EQ(FInfoReadsAtDraw.last(), 1);

    EXPECT_EQ(FEvents.filter(QRegularExpression(QStringLiteral("enDeviceWriteDate|enGlucoseTimeLineDraw"))),
              (QStringList{"enDeviceWriteDate", "enGlucoseTimeLineDraw", "enDeviceWriteDate",
                           "enGlucoseTimeLineDraw"}));
    const QDateTime clock =
        QDateTime::fromString(TNfcSim::State().Value(QStringLiteral("clock")), Qt::ISODate);
    EXPECT_LE(qAbs(clock.secsTo(QDateTime::currentDateTime())), 31) << "set to the nearest minute";
}

// The clock the meter reported when it was laid on is not read again while it lies there, so a
// host clock running on does not set it again; laid on anew, it is checked anew.
TEST_F(NfcSessionTest, ClockIsWrittenAtMostOnceEachTimeTheMeterIsLaidOn) {
    PatientWithMeter();
    PlugWorkingReader();
    SetTime(QStringLiteral("2026-03-10 10:30:05"));
    TNfcSim::Command(QStringLiteral("readings 3\nclock offset -300\ntag felica"));
    ASSERT_TRUE(WaitFor(ev::enGlucoseTimeLineDraw));
    EXPECT_EQ(TNfcSim::Count("datewrites"), 1);

    SetTime(QStringLiteral("2026-03-10 10:36:05"));
    const int reads = TNfcSim::Count("inforeads");
    ASSERT_TRUE(WaitSim("inforeads", reads + 3));
    EXPECT_EQ(TNfcSim::Count("datewrites"), 1);
    EXPECT_EQ(Count(ev::enDeviceWriteDate), 1);

    Lift();
    TNfcSim::Command(QStringLiteral("clock offset -300\ntag felica"));
    ASSERT_TRUE(WaitFor(ev::enGlucoseTimeLineDraw, 2));
    ASSERT_TRUE(WaitSim("inforeads", TNfcSim::Count("inforeads") + 3));
    EXPECT_EQ(TNfcSim::Count("datewrites"), 2);
}

// The meter reports its clock cut to the minute, and a write can only set whole minutes. A
// meter set by the program is not set again on a later tap; one really off is.
TEST_F(NfcSessionTest, ClockReportedToTheMinuteIsSetOnlyWhenReallyOff) {
    const struct {
        int offset;       // the meter's clock against the host's at the first tap
        int firstSecond;  // the host's second at the first tap, 10:30
        int secondSecond; // and at a second tap, 10:35 (-1: none)
        int writes;
    } cases[] = {
        {-300, 40, 12, 1}, // written at second 40, tapped again early in a later minute
        {-300, 20, 12, 1}, // written at second 20
        {-300, 40, 55, 1}, //
        {-300, 55, 50, 1}, // written late in a minute, tapped late in a later one
        {-62, 40, -1, 1},  // really 62 seconds slow
        {62, 12, -1, 1},   // really 62 seconds fast
        {-100, 12, -1, 1}, //
        {0, 12, -1, 0},    // on time, early in the minute: it reports 10:30 at 10:30:12
        {0, 58, -1, 0},    // and late in it
        {30, 31, -1, 0},   // within half a minute, as the program sets it
        {-30, 29, -1, 0},  //
    };
    PlugWorkingReader();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.offset << " s off at second " << c.firstSecond << ", " << c.secondSecond);
        Lift();
        TNfcSim::Command(QStringLiteral("reset\nmodel 14\nreadings 2\nclock offset %1").arg(c.offset));
        SetTime(QStringLiteral("2026-03-10 10:30:%1").arg(c.firstSecond, 2, 10, QLatin1Char('0')));
        TNfcSim::Command(QStringLiteral("tag felica"));
        ASSERT_TRUE(WaitSim("measurereads", 1)) << "the readings come last in a tap";
        if (c.secondSecond >= 0) {
            Lift();
            SetTime(QStringLiteral("2026-03-10 10:35:%1").arg(c.secondSecond, 2, 10, QLatin1Char('0')));
            TNfcSim::Command(QStringLiteral("tag felica"));
            ASSERT_TRUE(WaitSim("measurereads", 2));
        }
        EXPECT_EQ(TNfcSim::Count("datewrites"), c.writes) << TNfcSim::State().Text().toStdString();
    }
}

// Over a FeliCa tag the alarm limits of an alarm meter cannot be read: that step is left out
// (and logged once), and the readings come on the first tap.
TEST_F(NfcSessionTest, AlarmModelBehindAFelicaTagIsReadOnTheFirstTap) {
    const int patient = PatientWithMeter();
    TOption& option = FDB->Option();
    option.Hypo = 70;
    option.Hyper = 180;
    FDB->OptionUpdate();
    PlugWorkingReader();
    TNfcSim::Command(QStringLiteral("model 27\nalarm 1 60 1 200\nreadings 5\ntag felica"));
    ASSERT_TRUE(WaitFor(ev::enGlucoseTimeLineDraw, 1, 5000));
    EXPECT_EQ(Stored(patient), 5);
    EXPECT_EQ(FInfoReadsAtDraw.last(), 1);
    ASSERT_TRUE(WaitSim("inforeads", 4));
    EXPECT_EQ(TNfcSim::Count("prefreads"), 0);
    EXPECT_EQ(Count(ev::enGlucoseTimeLineDraw), 1) << "read once, not again while it lies there";
    EXPECT_EQ(FLog->Count(QStringLiteral("cannot be read through this tag")), 1);
    EXPECT_EQ(std::pair(option.Hypo, option.Hyper), std::pair(70, 180));
}

// Behind a SIC4310 chip, in one tap: the clock, then the alarm limits, then the readings.
TEST_F(NfcSessionTest, AlarmMeterLimitsAreTakenIntoTheOptions) {
    const int patient = PatientWithMeter();
    TOption& option = FDB->Option();
    option.Hypo = 70;
    option.Hyper = 180;
    FDB->OptionUpdate();
    PlugWorkingReader();
    TNfcSim::Command(
        QStringLiteral("model 27\nalarm 1 60 1 200\nreadings 2\nclock offset -300\ntag sic4310"));
    ASSERT_TRUE(WaitFor(ev::enGlucoseTimeLineDraw));
    EXPECT_EQ(Stored(patient), 2);
    EXPECT_EQ(FInfoReadsAtDraw.last(), 1);
    EXPECT_EQ(TNfcSim::Count("prefreads"), 1);
    EXPECT_EQ(Count(ev::enDeviceWriteDate), 1);
    EXPECT_EQ(std::pair(option.Hypo, option.Hyper), std::pair(60, 200));
    CloseDatabase();
    const TOption& stored = OpenDatabase().Option();
    EXPECT_EQ(std::pair(stored.Hypo, stored.Hyper), std::pair(60, 200)) << "saved";
}

// Alarm limits that are neither set nor the defaults are left alone, and the readings still come.
TEST_F(NfcSessionTest, AlarmLimitsNeitherSetNorDefaultDoNotHoldUpTheReadings) {
    const int patient = PatientWithMeter();
    PlugWorkingReader();
    TNfcSim::Command(QStringLiteral("model 27\nalarm 0 0 1 220\nreadings 4\ntag sic4310"));
    ASSERT_TRUE(WaitFor(ev::enGlucoseTimeLineDraw, 1, 5000));
    EXPECT_EQ(Stored(patient), 4);
    EXPECT_EQ(TNfcSim::Count("prefreads"), 1);
}

// A meter that cannot be read is tried again after each rest, not at once, and the user is told
// once each time it is laid on; one that fails a single time is simply read on the next try.
TEST_F(NfcSessionTest, MeterThatCannotBeReadIsTriedAtTheRestPaceAndReportedOnce) {
    const int patient = PatientWithMeter();
    PlugWorkingReader();
    // every read fails; or the identity is read and every read of the readings fails
    for (const char* failing : {"reads", "measure"}) {
        SCOPED_TRACE(failing);
        const int notices = Count(ev::enDeviceReadFailed);
        TNfcSim::Command(
            QStringLiteral("reset\nreadings 5\nfail %1 always\ntag felica").arg(QLatin1String(failing)));
        ASSERT_TRUE(WaitFor(ev::enDeviceReadFailed, notices + 1));
        EXPECT_EQ(FInfoReadsAtNotice.last(), TvmMain::FailedTriesBeforeNotice);

        const int reads = TNfcSim::Count("inforeads");
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(WaitSim("inforeads", reads + 5));
        EXPECT_GE(timer.elapsed(), 4 * TKestrelSocket::CycleRestMs - 50) << "one try a rest at most";
        EXPECT_EQ(Count(ev::enDeviceReadFailed), notices + 1);

        Lift();
        TNfcSim::Command(QStringLiteral("tag felica"));
        ASSERT_TRUE(WaitFor(ev::enDeviceReadFailed, notices + 2)) << "laid on again, and still failing";
        Lift();
    }
    EXPECT_EQ(Stored(patient), 0);

    TNfcSim::Command(QStringLiteral("reset\nreadings 5\nfail measure 1\ntag felica"));
    ASSERT_TRUE(WaitFor(ev::enGlucoseTimeLineDraw));
    EXPECT_EQ(Stored(patient), 5);
    EXPECT_EQ(Count(ev::enDeviceReadFailed), 4);
}

TEST_F(NfcSessionTest, IdentityWriteThatFailsIsDoneOnTheNextTry) {
    PlugWorkingReader();
    TNfcSim::Command(QStringLiteral("model 14\nnoid\nreadings 2\nfail write\ntag sic4310"));
    ASSERT_TRUE(WaitFor(ev::enDeviceWriteID));
    ASSERT_TRUE(WaitSim("inforeads", TNfcSim::Count("inforeads") + 2));
    EXPECT_EQ(Count(ev::enDeviceWriteID), 1);
    EXPECT_EQ(TNfcSim::State().Value(QStringLiteral("id")) + TNfcSim::State().Value(QStringLiteral("idcode")),
              Socket().DeviceIDCode());
}

const QString CableID = QStringLiteral("0B0C0F");
const QString CableIDCode = QStringLiteral("00112233445566778899AABBCCDDEEFF");

TMeterOptions CableMeter(int readings, const QString& id = CableID) {
    TMeterOptions options;
    options.ID = id;
    options.Readings = GenerateMeterReadings(readings);
    return options;
}

// A reader that is announced but cannot be used leaves the meter cable to the meter: a library
// that is none, or a reader that will not open.
TEST_F(NfcSessionTest, ReaderThatCannotBeOpenedLeavesTheCableToTheMeter) {
    QFile notALibrary(FWorkDir.filePath(QStringLiteral("libkestrel-broken.so")));
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("not a shared object");
    notALibrary.close();
    const struct {
        QString library;
        const char* scene;
        QString cableID;
    } cases[] = {{notALibrary.fileName(), "reader on", QStringLiteral("0B0C01")},
                 {TNfcSim::LibraryPath(), "reader off", QStringLiteral("0B0C02")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        const int patient = PatientWithMeter(c.cableID + CableIDCode);
        TNfcSim::Command(QLatin1String(c.scene));
        const int unusable = FLog->Count(QStringLiteral("NFC reader unavailable"));
        PlugReader(c.library);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return FLog->Count(QStringLiteral("NFC reader unavailable")) > unusable; }, 5000));
        const int draws = Count(ev::enGlucoseTimeLineDraw);
        {
            TPluggedMeter cable(CableMeter(4, c.cableID));
            ASSERT_TRUE(WaitFor(ev::enGlucoseTimeLineDraw, draws + 1));
            EXPECT_EQ(Stored(patient), 4);
            EXPECT_TRUE(Main().CP210xConnected());
            EXPECT_GE(FLog->Count(QStringLiteral("the meter cable is used")), 1);

            // as at start: a search prefers the reader, and opening it falls back to the cable
            Socket().FindDevices();
            ASSERT_EQ(Socket().Drv(), dcSIC4310);
            Main().DeviceFind();
            EXPECT_EQ(Socket().Drv(), dcCP210x);
            EXPECT_TRUE(Main().CP210xConnected()) << "the meter strip shows";
        }
        FReader.reset();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Socket().DeviceList().isEmpty(); }, 5000));
    }
    TNfcSim::Command(QStringLiteral("reader on"));
}

// The reader goes while the cable is plugged in too: nothing is open then. The cable pulled at
// that time is still seen to go, so plugging it back in is seen as well.
TEST_F(NfcSessionTest, CablePulledWhileNoLinkIsOpenIsSeenWhenPluggedBackIn) {
    const int patient = PatientWithMeter(CableID + CableIDCode);
    PlugWorkingReader();
    {
        TPluggedMeter cable(CableMeter(3));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return Socket().DeviceList().contains(QStringLiteral("CP210x")); }, 5000));
        ASSERT_TRUE(Nfc()) << "the reader wins";
        FReader.reset();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Socket().Socket() && Socket().Drv() == dcNone; }, 5000));
        cable.Unplug();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Socket().DeviceList().isEmpty(); }, 5000));
    }
    EXPECT_EQ(Stored(patient), 0);
    TPluggedMeter again(CableMeter(3));
    ASSERT_TRUE(WaitFor(ev::enGlucoseTimeLineDraw));
    EXPECT_TRUE(Main().CP210xConnected());
    EXPECT_EQ(Stored(patient), 3);
}

} // namespace
