/*
 * Checks how a single device record is classified and how TLinuxDeviceList gathers records from
 * several sources. The record tests run DeviceClassKindOf, DeviceRoleOf and the text accessors
 * over a table of cases. The fixture tests fill two fake sources, a bus and a virtual one, then
 * call ClearAndSearch and check the order, indexing, role lookup and what happens when a source
 * fails. Keys walks the whole list through Exists.
 */
#include "FakeDeviceSource.h"
#include "device/discovery/mDeviceList.Linux.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// One table row: a record and the class kind and role the classifiers must give it. Name labels
// any failure through SCOPED_TRACE.
struct TRoleCase {
    const char* Name;
    TLinuxDevice Device;
    TDeviceClassKind Kind;
    TDeviceRole Role;
};

// Takes the record by value, so change edits a copy. The capture-less lambdas passed below convert
// to this function pointer.
TLinuxDevice Without(TLinuxDevice d, void (*change)(TLinuxDevice&)) {
    change(d);
    return d;
}

} // namespace

TEST(DeviceRecord, ClassKindAndRoleFollowDriverVendorAndProduct) {
    // The role follows driver "cp210x" or vendor 10c4, in either letter case, but only for ports.
    // drKestrel needs a USB record whose product contains "Kestrel" with exactly that
    // capitalisation. A missing key, a port without a node, or a kind other than dkPorts or dkUSB
    // makes the record unusable, so it classifies as dkNone.
    const TRoleCase cases[] = {
        {"cable by driver", Port("ttyUSB0", "cp210x"), dkPorts, TDeviceRole::drCP210x},
        {"cable by vendor", Port("ttyUSB1", "", "10C4"), dkPorts, TDeviceRole::drCP210x},
        {"cable by vendor, other driver", Port("ttyUSB2", "usbserial", "10c4"), dkPorts,
         TDeviceRole::drCP210x},
        {"other serial adapter", Port("ttyUSB3", "ftdi_sio", "0403", "FT232R USB UART"), dkPorts,
         TDeviceRole::drNone},
        {"on-board serial port", Port("ttyS0", "serial8250"), dkPorts, TDeviceRole::drNone},
        {"serial port named Kestrel", Port("ttyACM0", "cdc_acm", "1234", "Kestrel"), dkPorts,
         TDeviceRole::drNone},
        {"reader", Usb("1-2", "Kestrel NFC Reader"), dkUSB, TDeviceRole::drKestrel},
        {"reader text in other case", Usb("1-3", "KESTREL reader"), dkUSB, TDeviceRole::drNone},
        {"USB device of the cable's vendor", Usb("1-4", "CP2102 USB to UART Bridge Controller", "10c4"),
         dkUSB, TDeviceRole::drNone},
        {"no key", Without(Port("ttyUSB4", "cp210x"), [](TLinuxDevice& d) { d.Key.clear(); }), dkNone,
         TDeviceRole::drNone},
        {"port without node", Without(Port("ttyUSB5", "cp210x"), [](TLinuxDevice& d) { d.DevNode.clear(); }),
         dkNone, TDeviceRole::drNone},
        {"no class", Without(Usb("1-5", "Kestrel"), [](TLinuxDevice& d) { d.Kind = dkNone; }), dkNone,
         TDeviceRole::drNone},
        {"unknown class",
         Without(Usb("1-6", "Kestrel"), [](TLinuxDevice& d) { d.Kind = TDeviceClassKind(3); }), dkNone,
         TDeviceRole::drNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(DeviceClassKindOf(c.Device), c.Kind);
        EXPECT_EQ(DeviceRoleOf(c.Device), c.Role);
        if (c.Kind == dkNone) {
            // An unusable record yields nothing the facade could act on.
            EXPECT_EQ(DeviceKeyOf(c.Device), QString());
            EXPECT_EQ(DeviceDescOf(c.Device), QString());
            EXPECT_EQ(FriendlyNameOf(c.Device), QString());
        } else {
            EXPECT_EQ(DeviceKeyOf(c.Device), c.Device.Key);
            EXPECT_EQ(DeviceDescOf(c.Device), c.Device.Description);
            EXPECT_EQ(FriendlyNameOf(c.Device), c.Device.FriendlyName);
        }
    }
    // drNone has no name and maps to an empty string.
    EXPECT_EQ(DeviceRoleName(TDeviceRole::drCP210x), QStringLiteral("CP210x"));
    EXPECT_EQ(DeviceRoleName(TDeviceRole::drKestrel), QStringLiteral("Kestrel"));
    EXPECT_EQ(DeviceRoleName(TDeviceRole::drNone), QString());
}

TEST(DeviceRecord, ComPortOfFindsTheDevicePathOrTheComName) {
    // A "/dev/" path wins wherever it appears. Otherwise a word "COM", "Com" or "com" followed by
    // digits is taken, while a mixed case such as "cOM3" finds nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"CP2102 USB to UART Bridge Controller (/dev/ttyUSB0)", "/dev/ttyUSB0"},
        {"Virtual meter (/dev/pts/7)", "/dev/pts/7"},
        {"/dev/ttyUSB3", "/dev/ttyUSB3"},
        {"Communications adapter (/dev/ttyS1)", "/dev/ttyS1"}, // the path wins over "Com"
        {"Silicon Labs CP210x USB to UART Bridge (COM7)", "COM7"},
        {"port Com12 here", "Com12"},
        {"com3", "com3"},
        {"cOM3", ""},
        {"no port in here", ""},
        {"", ""},
    };
    for (const auto& [text, port] : cases)
        EXPECT_EQ(ComPortOf(QString::fromUtf8(text)), QString::fromUtf8(port)) << text;
}

// FList is built over both fakes in that order. SetUp gives the bus a reader, an on-board port, a
// port with no node and a cable, and gives the virtual source one cable whose key starts with
// "virtual:".
class DeviceListTest : public ::testing::Test {
protected:
    std::shared_ptr<TFakeDeviceSource> FBus = std::make_shared<TFakeDeviceSource>();
    std::shared_ptr<TFakeDeviceSource> FVirtual = std::make_shared<TFakeDeviceSource>();
    // Members initialise in declaration order, so both sources exist before FList takes them.
    TLinuxDeviceList FList{{FBus, FVirtual}};

    void SetUp() override {
        TLinuxDevice bad = Port("ttyUSB9", "cp210x");
        bad.DevNode.clear();
        FBus->Devices = {Usb("1-2", "Kestrel NFC Reader"), Port("ttyS0", "serial8250"), bad,
                         Port("ttyUSB0", "cp210x", "10c4", "CP2102 USB to UART Bridge Controller")};
        TLinuxDevice virtualCable = Port("pts/3", "cp210x", {}, "Virtual meter");
        virtualCable.Key = QStringLiteral("virtual:vmeter");
        FVirtual->Devices = {virtualCable};
    }

    // Collects the keys in list order. Returning false from the predicate makes Exists visit every
    // record.
    QStringList Keys() const {
        QStringList keys;
        FList.Exists([&](const TLinuxDevice& d, int) {
            keys << d.Key;
            return false;
        });
        return keys;
    }
};

TEST_F(DeviceListTest, ListsClassByClassInSearchOrderAndLeavesBadRecordsOut) {
    // Ports from all sources come first, then USB: bus ttyS0 and ttyUSB0 at 0 and 1 (the nodeless
    // port is dropped), the virtual cable at 2, and the reader at 3.
    FList.ClearAndSearch({dkPorts, dkUSB});
    ASSERT_EQ(FList.Count(), 4);
    EXPECT_EQ(Keys(), (QStringList{FBus->Devices[1].Key, FBus->Devices[3].Key,
                                   QStringLiteral("virtual:vmeter"), FBus->Devices[0].Key}));
    // A USB device has no friendly name: it is listed with its description.
    EXPECT_EQ(FList.Texts(3), QStringLiteral("Kestrel NFC Reader"));
    EXPECT_EQ(FList.Texts(1), QStringLiteral("CP2102 USB to UART Bridge Controller (/dev/ttyUSB0)"));
    // Out-of-range indices give nullptr or empty text instead of failing.
    EXPECT_EQ(FList.Devices(-1), nullptr);
    EXPECT_EQ(FList.Devices(4), nullptr);
    EXPECT_EQ(FList.Texts(4), QString());

    // The first cable found on the bus wins over the virtual one listed after it.
    const TLinuxDevice* cable = FList.FirstOf(TDeviceRole::drCP210x);
    ASSERT_NE(cable, nullptr);
    EXPECT_EQ(ComPortOf(FriendlyNameOf(*cable)), QStringLiteral("/dev/ttyUSB0"));
    ASSERT_NE(FList.FirstOf(TDeviceRole::drKestrel), nullptr);
    EXPECT_EQ(FList.FirstOf(TDeviceRole::drKestrel)->Key, FBus->Devices[0].Key);

    // One class only: indices stay those of the whole list, the walk stops at the first true.
    std::vector<int> seen;
    // Only the reader at whole-list index 3 is visited, and its true result makes Exists return
    // true.
    EXPECT_TRUE(FList.Exists(dkUSB, [&](const TLinuxDevice&, int i) {
        seen.push_back(i);
        return true;
    }));
    EXPECT_EQ(seen, std::vector<int>{3});
    seen.clear();
    // ttyS0 at index 0 is not a cable, so the walk goes on. ttyUSB0 at 1 returns true and stops it
    // before the virtual cable at 2.
    EXPECT_TRUE(FList.Exists(dkPorts, [&](const TLinuxDevice& d, int i) {
        seen.push_back(i);
        return DeviceRoleOf(d) == TDeviceRole::drCP210x;
    }));
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    // No record has driver pl2303, so the full walk returns false.
    EXPECT_FALSE(
        FList.Exists([](const TLinuxDevice& d, int) { return d.Driver == QLatin1String("pl2303"); }));
}

TEST_F(DeviceListTest, SearchOfOneClassAndClear) {
    // Searching only USB leaves every cable out, so drCP210x finds nothing. Kinds reports the
    // classes of the last search.
    FList.ClearAndSearch({dkUSB});
    ASSERT_EQ(FList.Count(), 1);
    EXPECT_EQ(FList.FirstOf(TDeviceRole::drCP210x), nullptr);
    EXPECT_EQ(FList.Kinds(), std::vector<TDeviceClassKind>{dkUSB});

    // Clear empties a list that a full search has filled, so role lookup finds nothing afterwards.
    FList.ClearAndSearch({dkPorts, dkUSB});
    FList.Clear();
    EXPECT_EQ(FList.Count(), 0);
    EXPECT_EQ(FList.FirstOf(TDeviceRole::drKestrel), nullptr);
}

TEST_F(DeviceListTest, AFailingSourceIsReportedAfterTheOthersAreListed) {
    // The bus throws during the search. The expected message puts "Device search failed: " before
    // the source's own text.
    FBus->Fails = true;
    try {
        FList.ClearAndSearch({dkPorts, dkUSB});
        FAIL() << "no error raised";
    } catch (const EDeviceSearch& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Device search failed: the fake bus is down"));
    }
    // The virtual source listed its cable even though the bus failed before it.
    ASSERT_EQ(FList.Count(), 1);
    EXPECT_EQ(FList.Devices(0)->Key, QStringLiteral("virtual:vmeter"));
}
