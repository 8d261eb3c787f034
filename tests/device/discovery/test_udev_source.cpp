#include "device/discovery/mDeviceList.Linux.h"
#include "device/discovery/mDeviceObserver.Linux.h"
#include "device/discovery/mDeviceSource.Default.h"
#include "device/discovery/mDeviceSource.Udev.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

// Runs against this machine's own devices, which may be none of ours.
TEST(UdevSource, EnumeratesEverySerialPortOfTheMachine) {
    TUdevDeviceSource source;
    std::vector<TLinuxDevice> present;
    ASSERT_NO_THROW(present = source.Present());
    QStringList nodes;
    for (const auto& d : present) {
        SCOPED_TRACE(d.Key.toStdString());
        EXPECT_NE(DeviceClassKindOf(d), dkNone);
        EXPECT_TRUE(d.Key.startsWith(QLatin1String("/sys/")));
        EXPECT_FALSE(d.Virtual);
        EXPECT_FALSE(DisplayTextOf(d).isEmpty());
        if (d.Kind == dkPorts) {
            EXPECT_EQ(ComPortOf(d.FriendlyName), d.DevNode);
            nodes << d.DevNode;
        }
    }
    // Every tty backed by hardware is a serial port in the list; consoles and terminals are not.
    QStringList expected;
    const auto ttys = QDir(QStringLiteral("/sys/class/tty"))
                          .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const auto& tty : ttys)
        if (QFileInfo::exists(tty.filePath() + QStringLiteral("/device")))
            expected << QStringLiteral("/dev/") + tty.fileName();
    nodes.sort();
    expected.sort();
    EXPECT_EQ(nodes, expected);

    // Hot-plug may be unavailable (no udev daemon in a container); asking must not fail.
    TLinuxDeviceObserver observer({std::make_shared<TUdevDeviceSource>()});
    observer.AddNotifycation(dkPorts);
    observer.RemoveNotification(dkPorts);
}

TEST(UdevSource, TheDefaultSourcesSearchTogether) {
    TLinuxDeviceList list(DefaultDeviceSources());
    EXPECT_NO_THROW(list.ClearAndSearch({dkPorts, dkUSB}));
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_NE(DeviceClassKindOf(*list.Devices(i)), dkNone);
}
