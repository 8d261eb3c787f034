#include "core/mEvents.h"
#include "core/mProgram.h"
#include "core/vm.Main.h"
#include "data/svc.DB.h"
#include "device/discovery/mVirtualDevice.h"
#include "device/m.DeviceSocket.h"
#include "support/TestSupport.h"

#include "../device/nfc/NfcDriver.h"

#include <QtTest/QTest>

namespace {

// A meter laid on the simulated NFC reader, end to end: discovery of the reader, the facade,
// the NFC link's worker thread, the session of the main view-model and the database file.
class NfcSessionTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        MsgRouter().On(ev::enGlucoseTimeLineDraw, [this] { ++FDraws; });
        MsgRouter().On(ev::enDeviceWriteID, [this] { ++FIDWrites; });
    }
    void TearDown() override {
        TNfcSim::Command(QStringLiteral("tag none"));
        FReader.reset();
        DatabaseTest::TearDown();
    }
    void PlugReader() {
        FReader = std::make_unique<TVirtualDeviceRegistration>(
            QStringLiteral("test-reader"), TVirtualDeviceKind::vdKestrel, TNfcSim::LibraryPath(),
            QStringLiteral("Kestrel NFC Reader (simulated)"));
        ASSERT_TRUE(QTest::qWaitFor([] { return modelOf<TDeviceSocket>().Socket() != nullptr; }, 5000));
    }
    std::unique_ptr<TVirtualDeviceRegistration> FReader;
    int FDraws = 0;
    int FIDWrites = 0;
};

TEST_F(NfcSessionTest, FelicaMeterIsReadIntoItsPatient) {
    TUser user;
    user.FirstName = QStringLiteral("Anna");
    FDB->Update(user);
    TDevice meter;
    meter.UserID = user.ID;
    meter.DeviceIDCode = QStringLiteral("123456A0A1A2A3A4A5A6A7A8A9AAABACADAEAF");
    FDB->Update(meter);

    TNfcSim::Command(QStringLiteral("reset\nreadings 10\ntag felica"));
    PlugReader();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FDraws > 0; }, 10000));
    EXPECT_EQ(FDB->UserGlucoses(user.ID).size(), 10u);
}

TEST_F(NfcSessionTest, AutomaticIDModelBehindSic4310GetsAnIdentityWithoutAsking) {
    int dialogs = 0;
    MsgRouter().On(ev::enDeviceWriteIDDlgOpen, [&] { ++dialogs; });
    TNfcSim::Command(QStringLiteral("reset\nmodel 14\nnoid\nreadings 3\ntag sic4310"));
    PlugReader();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FIDWrites > 0; }, 10000));
    EXPECT_EQ(dialogs, 0);
    const TNameValueList scene = TNfcSim::State();
    EXPECT_NE(scene.Value(QStringLiteral("id")), QStringLiteral("AAAAAA")) << scene.Text().toStdString();
    EXPECT_EQ(modelOf<TDeviceSocket>().Drv(), dcSIC4310);
}

} // namespace

namespace {

// The 61/62-second edge is checked on TvmMain::ClockOff; the meter's clock block holds whole minutes.
TEST_F(NfcSessionTest, ClockOnTimeIsLeftClockMinutesOffIsSet) {
    int dateWrites = 0;
    MsgRouter().On(ev::enDeviceWriteDate, [&] { ++dateWrites; });
    TNfcSim::Command(QStringLiteral("reset\nreadings 2\nclock now\ntag felica"));
    PlugReader();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FDraws > 0; }, 10000))
        << "the readings come without a date write";
    EXPECT_EQ(dateWrites, 0);

    TNfcSim::Command(QStringLiteral("tag none"));
    QTest::qWait(300);
    TNfcSim::Command(
        QStringLiteral("id 654321 B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF\nclock offset -300\ntag felica"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dateWrites > 0; }, 10000));
    const QDateTime clock =
        QDateTime::fromString(TNfcSim::State().Value(QStringLiteral("clock")), Qt::ISODate);
    EXPECT_LT(qAbs(clock.secsTo(QDateTime::currentDateTime())), 120) << TNfcSim::State().Text().toStdString();
}

} // namespace

namespace {

TEST_F(NfcSessionTest, AlarmMeterLimitsAreTakenIntoTheOptions) {
    TOption& option = FDB->Option();
    option.Hypo = 70;
    option.Hyper = 180;
    FDB->OptionUpdate();
    TNfcSim::Command(QStringLiteral("reset\nmodel 27\nalarm 1 60 1 200\nreadings 2\ntag sic4310"));
    PlugReader();
    ASSERT_TRUE(QTest::qWaitFor([&] { return FDraws > 0; }, 10000))
        << "the readings follow the preference read";
    EXPECT_EQ(std::pair(option.Hypo, option.Hyper), std::pair(60, 200));
    CloseDatabase();
    const TOption& stored = OpenDatabase().Option();
    EXPECT_EQ(std::pair(stored.Hypo, stored.Hyper), std::pair(60, 200)) << "saved";
}

} // namespace
