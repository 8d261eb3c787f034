/*
 * Checks TLinuxDeviceObserver over two fake sources. SetUp wires all four callbacks to append
 * "<event> <description>" to FCalls, and the two sender callbacks also check that the sender is
 * this observer, so each test compares the exact sequence of calls. Tests register classes with
 * AddNotifycation, drive the fakes' Emit, and check filtering by class, the resolving of key-only
 * removals against records seen earlier, the dropping of bad records, and that sources are watched
 * only while some class is registered.
 */
#include "FakeDeviceSource.h"
#include "device/discovery/mDeviceObserver.Linux.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Records every call of the four events in order, as "<event> <description>".
class ObserverTest : public ::testing::Test {
protected:
    std::shared_ptr<TFakeDeviceSource> FBus = std::make_shared<TFakeDeviceSource>();
    std::shared_ptr<TFakeDeviceSource> FVirtual = std::make_shared<TFakeDeviceSource>();
    std::unique_ptr<TLinuxDeviceObserver> FObserver;
    QStringList FCalls;

    TLinuxDevice FCable = Port("ttyUSB0", "cp210x", "10c4", "CP2102 USB to UART Bridge Controller");
    TLinuxDevice FReader = Usb("1-2", "Kestrel NFC Reader");

    void SetUp() override {
        FObserver = std::make_unique<TLinuxDeviceObserver>(TDeviceSources{FBus, FVirtual});
        // record returns one callback per event name. event points at a string literal, so it
        // stays valid for the callback's whole life.
        auto record = [this](const char* event) {
            return [this, event](TLinuxDeviceObserver* sender, const TLinuxDevice& d) {
                EXPECT_EQ(sender, FObserver.get());
                FCalls << QStringLiteral("%1 %2").arg(QLatin1String(event), DeviceDescOf(d));
            };
        };
        FObserver->OnArrived = record("arrived");
        FObserver->OnRemoved = record("removed");
        // The Proc variants receive no sender, only the record.
        FObserver->OnArrivedProc = [this](const TLinuxDevice& d) {
            FCalls << "arrivedProc " + DeviceDescOf(d);
        };
        FObserver->OnRemovedProc = [this](const TLinuxDevice& d) {
            FCalls << "removedProc " + DeviceDescOf(d);
        };
    }
};

} // namespace

TEST_F(ObserverTest, ReportsOnlyTheRegisteredClassesInEventOrder) {
    // Only ports are registered, so the reader's arrival is dropped. The cable fires OnArrived
    // before OnArrivedProc.
    ASSERT_TRUE(FObserver->AddNotifycation(dkPorts));
    FBus->Emit(TDeviceAction::daArrived, FReader);
    FBus->Emit(TDeviceAction::daArrived, FCable);
    EXPECT_EQ(FCalls, (QStringList{"arrived CP2102 USB to UART Bridge Controller",
                                   "arrivedProc CP2102 USB to UART Bridge Controller"}));

    FCalls.clear();
    ASSERT_TRUE(FObserver->AddNotifycation(dkUSB));
    // A removal from the second source is also reported once dkUSB is registered.
    FVirtual->Emit(TDeviceAction::daRemoved, FReader);
    EXPECT_EQ(FCalls, (QStringList{"removed Kestrel NFC Reader", "removedProc Kestrel NFC Reader"}));

    // dkNone cannot be registered.
    EXPECT_FALSE(FObserver->AddNotifycation(dkNone));
}

TEST_F(ObserverTest, RemovalResolvesTheRecordSeenWhilePresent) {
    // This cable is already present before registration and never arrives. Its key-only removal is
    // still resolved later, so the test expects the observer to take Present's records when it
    // registers.
    TLinuxDevice presentAtStart = Port("ttyUSB1", "", "10c4", "CP2104 USB to UART Bridge Controller");
    FBus->Devices = {presentAtStart};
    ASSERT_TRUE(FObserver->AddNotifycation(dkPorts));
    FBus->Emit(TDeviceAction::daArrived, FCable);

    TLinuxDevice removed;
    FObserver->OnRemovedProc = [&](const TLinuxDevice& d) {
        removed = d;
    };
    // The system tells only the key of a device that has gone.
    FBus->Emit(TDeviceAction::daRemoved, KeyOnly(FCable));
    // The bare key is resolved to the full record seen on arrival, so the role and port can still
    // be derived from it.
    EXPECT_EQ(removed, FCable);
    EXPECT_EQ(DeviceRoleOf(removed), TDeviceRole::drCP210x);
    EXPECT_EQ(ComPortOf(FriendlyNameOf(removed)), QStringLiteral("/dev/ttyUSB0"));

    FBus->Emit(TDeviceAction::daRemoved, KeyOnly(presentAtStart));
    EXPECT_EQ(removed, presentAtStart);

    // Once removed it is forgotten: a second removal of the bare key reports nothing.
    removed = {};
    FBus->Emit(TDeviceAction::daRemoved, KeyOnly(presentAtStart));
    EXPECT_EQ(removed, TLinuxDevice{});
}

TEST_F(ObserverTest, BadRecordsAreNotReported) {
    ASSERT_TRUE(FObserver->AddNotifycation(dkPorts));
    ASSERT_TRUE(FObserver->AddNotifycation(dkUSB));
    TLinuxDevice noNode = FCable;
    noNode.DevNode.clear();
    TLinuxDevice noKey = FReader;
    noKey.Key.clear();
    TLinuxDevice noClass = FReader;
    noClass.Kind = dkNone;
    // Each bad record is emitted as both an arrival and a removal. A record with no node, no key
    // or no class must produce no call at all.
    for (const auto& d : {noNode, noKey, noClass}) {
        FBus->Emit(TDeviceAction::daArrived, d);
        FBus->Emit(TDeviceAction::daRemoved, d);
    }
    EXPECT_EQ(FCalls, QStringList{});
}

TEST_F(ObserverTest, WatchesWhileAClassIsRegistered) {
    // Only the bus can watch, and registration still succeeds through it.
    FVirtual->CanWatch = false;
    ASSERT_TRUE(FObserver->AddNotifycation(dkPorts));
    ASSERT_TRUE(FObserver->AddNotifycation(dkUSB));
    EXPECT_TRUE(FBus->Watching());

    // With dkPorts dropped, a cable arrival is ignored, but the bus stays watched for dkUSB.
    FObserver->RemoveNotification(dkPorts);
    FBus->Emit(TDeviceAction::daArrived, FCable);
    EXPECT_EQ(FCalls, QStringList{});
    EXPECT_TRUE(FBus->Watching());

    FObserver->RemoveNotification(dkUSB);
    EXPECT_FALSE(FBus->Watching());

    // Destroying the observer while a class is still registered must leave no handler on the bus.
    ASSERT_TRUE(FObserver->AddNotifycation(dkUSB));
    FObserver.reset();
    EXPECT_FALSE(FBus->Watching());
}

TEST_F(ObserverTest, NoSourceThatCanWatchMeansNoRegistration) {
    // AddNotifycation fails only while neither source accepts Watch.
    FBus->CanWatch = false;
    FVirtual->CanWatch = false;
    EXPECT_FALSE(FObserver->AddNotifycation(dkPorts));
    FBus->CanWatch = true;
    EXPECT_TRUE(FObserver->AddNotifycation(dkPorts));
}
