/*
 * Tests which device TDeviceSocket picks over a fake device bus, both on a search and on hot-plug
 * events, and how it reports opening and losing links. Each test fills FBus->Devices before
 * calling FindDevices or Init, then drives arrivals and removals through FBus->Emit. FChanges
 * counts every OnDeviceChange callback, so the tests can tell a real switch of device from an
 * event that changed nothing. Failed opens are checked through OnError rather than exceptions.
 */
#include "device/facade/m.DeviceSocket.h"
#include "support/TestSupport.h"
#include "tools/vmeter/mVirtualMeter.h"

#include "../device/discovery/FakeDeviceSource.h"

#include <QtTest/QTest>

namespace {

// Which device wins, on search and on hot-plug, over a bus the test decides.
class FacadeTest : public ProgramTest {
protected:
    // A fresh fake bus per test keeps listed devices and handlers from leaking between tests.
    void SetUp() override {
        ProgramTest::SetUp();
        FBus = std::make_shared<TFakeDeviceSource>();
    }
    // The facade sees only FBus as a source, and every facade built in one test bumps the same
    // FChanges counter.
    std::unique_ptr<TDeviceSocket> Facade() {
        auto facade = std::make_unique<TDeviceSocket>(TDeviceSources{FBus});
        facade->OnDeviceChange = [this] {
            ++FChanges;
        };
        return facade;
    }
    // The port goes into both DevNode and FriendlyName, e.g. "CP2102 USB to UART Bridge
    // (/dev/ttyUSB0)", so the tests can check which field Comport is taken from.
    static TLinuxDevice Cable(const QString& port = QStringLiteral("/dev/ttyUSB0")) {
        TLinuxDevice d = Port(QStringLiteral("ttyUSB0"), QStringLiteral("cp210x"), QStringLiteral("10c4"),
                              QStringLiteral("CP2102 USB to UART Bridge"));
        d.DevNode = port;
        d.FriendlyName = QStringLiteral("CP2102 USB to UART Bridge (%1)").arg(port);
        return d;
    }
    static TLinuxDevice Reader() { return Usb(QStringLiteral("1-2"), QStringLiteral("Kestrel NFC Reader")); }

    std::shared_ptr<TFakeDeviceSource> FBus;
    int FChanges = 0;
};

TEST_F(FacadeTest, SearchPrefersTheReaderOverTheCable) {
    struct Case {
        bool cable, reader;
        TDvcChipset drv;
    } cases[] = {
        {false, false, dcNone}, {true, false, dcCP210x}, {false, true, dcSIC4310}, {true, true, dcSIC4310}};
    // The bus is cleared and a new facade built for each row, so an earlier row's devices cannot
    // decide a later one.
    for (const Case& c : cases) {
        FBus->Devices.clear();
        if (c.cable)
            FBus->Devices.push_back(Cable());
        if (c.reader)
            FBus->Devices.push_back(Reader());
        auto facade = Facade();
        facade->FindDevices();
        EXPECT_EQ(facade->Drv(), c.drv) << c.cable << c.reader;
        EXPECT_FALSE(facade->Socket()) << "a search opens nothing";
        EXPECT_EQ(facade->Model(), TDeviceModel::mdNone);
        EXPECT_EQ(facade->HypoStr(), c.drv == dcNone ? QStringLiteral("0") : QString());
    }
}

// A search would pick the reader here, but a cable that arrives afterwards replaces it and counts
// as exactly one change.
TEST_F(FacadeTest, OnArrivalTheCableWins) {
    FBus->Devices = {Reader()};
    auto facade = Facade();
    facade->FindDevices();
    FBus->Emit(TDeviceAction::daArrived, Cable());
    EXPECT_EQ(facade->Drv(), dcCP210x);
    EXPECT_EQ(facade->Comport(), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(FChanges, 1);
    EXPECT_FALSE(facade->Socket()) << "arrival never opens a link";

    // Neither a duplicate cable arrival nor a reader arrival raises FChanges past 1.
    FBus->Emit(TDeviceAction::daArrived, Cable());  // already listed
    FBus->Emit(TDeviceAction::daArrived, Reader()); // ignored while the cable is listed
    EXPECT_EQ(FChanges, 1);
    EXPECT_EQ(facade->Drv(), dcCP210x);
}

// A cable's product name is the device's own text: one that names another port opens that port
// neither on arrival nor on a search.
TEST_F(FacadeTest, ThePortIsTheDeviceNodeNotAPathInTheProductName) {
    TLinuxDevice evil = Cable();
    // The product text names other ports, yet Comport must still be the DevNode /dev/ttyUSB0.
    evil.Product = evil.Description = QStringLiteral("Cable /dev/ttyS0 (/dev/ttyS1)");
    evil.FriendlyName = QStringLiteral("%1 (%2)").arg(evil.Description, evil.DevNode);
    FBus->Devices = {evil};
    auto facade = Facade();
    facade->FindDevices();
    EXPECT_EQ(facade->Comport(), QStringLiteral("/dev/ttyUSB0"));
    // The second facade starts with an empty bus, so this cable reaches it only as an arrival.
    FBus->Devices.clear();
    auto arriving = Facade();
    arriving->FindDevices();
    FBus->Emit(TDeviceAction::daArrived, evil);
    EXPECT_EQ(arriving->Comport(), QStringLiteral("/dev/ttyUSB0"));
}

TEST_F(FacadeTest, RemovalReleasesTheLinkWhateverItsKind) {
    // The virtual meter supplies a port that Init can really open, unlike the search-only tests.
    TVirtualMeter meter{TMeterOptions{}};
    meter.Start();
    FBus->Devices = {Cable(meter.PortName())};
    auto facade = Facade();
    facade->Init(false);
    ASSERT_EQ(facade->Drv(), dcCP210x);
    ASSERT_TRUE(facade->Socket());
    EXPECT_TRUE(facade->Enabled());

    // the reader goes while the cable link exists: the link object is released all the same
    FBus->Emit(TDeviceAction::daRemoved, Reader());
    EXPECT_FALSE(facade->Socket());
    EXPECT_EQ(facade->Drv(), dcNone);
    EXPECT_EQ(FChanges, 1);
    // The cable's own removal changes nothing more, because the link was already dropped.
    FBus->Emit(TDeviceAction::daRemoved, Cable(meter.PortName()));
    EXPECT_EQ(FChanges, 1) << "nothing is connected any more";
    meter.Stop();
}

// The reader goes while the cable is listed too, so nothing is connected; the cable pulled then
// is unlisted all the same, and its return is an arrival again.
TEST_F(FacadeTest, DeviceGoneWhileNothingIsConnectedIsSeenWhenItComesBack) {
    // No search is run, so the facade learns of devices only through the emitted events.
    auto facade = Facade();
    FBus->Emit(TDeviceAction::daArrived, Reader());
    FBus->Emit(TDeviceAction::daArrived, Cable());
    FBus->Emit(TDeviceAction::daRemoved, Reader());
    ASSERT_EQ(facade->Drv(), dcNone);
    const int changes = FChanges;
    FBus->Emit(TDeviceAction::daRemoved, Cable());
    EXPECT_TRUE(facade->DeviceList().isEmpty());
    EXPECT_EQ(FChanges, changes) << "nothing was connected";
    FBus->Emit(TDeviceAction::daArrived, Cable());
    EXPECT_EQ(facade->Drv(), dcCP210x);
    EXPECT_EQ(FChanges, changes + 1);
}

TEST_F(FacadeTest, PortThatWillNotOpenIsReportedNotThrown) {
    // The path does not exist, so Init must hand the failure to OnError with the path in the
    // message and leave the facade disabled.
    FBus->Devices = {Cable(QStringLiteral("/dev/does-not-exist"))};
    auto facade = Facade();
    QString error;
    facade->OnError = [&](int, const QString& message) {
        error = message;
    };
    EXPECT_NO_THROW(facade->Init(false));
    EXPECT_TRUE(error.contains(QStringLiteral("does-not-exist"))) << error.toStdString();
    EXPECT_FALSE(facade->Enabled());
}

} // namespace
