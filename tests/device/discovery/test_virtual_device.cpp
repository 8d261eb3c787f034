/*
 * Tests the discovery of virtual devices announced as JSON files in a folder. TPty opens a real
 * pseudo-terminal whose other end is registered as a virtual cable, and SetUp creates an empty
 * file that is registered as a reader library. A TVirtualDeviceRegistration's file exists while it
 * lives and is gone once it is destroyed. TVirtualDeviceSource reads that folder for
 * TLinuxDeviceList and TLinuxDeviceObserver. The tests cover listing, refusal of bad names and
 * paths, ignoring bad or stale files, folder watching, the default folder under XDG_RUNTIME_DIR,
 * the environment gate in DefaultDeviceSources, and refusal of libraries others may write.
 */
#include "device/discovery/mDeviceList.Linux.h"
#include "device/discovery/mDeviceObserver.Linux.h"
#include "device/discovery/mDeviceSource.Default.h"
#include "device/discovery/mDeviceSource.Virtual.h"
#include "device/discovery/mVirtualDevice.h"

#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// The meter end of a pseudo-terminal; the other end is the port discovery should find.
class TPty {
public:
    // posix_openpt, grantpt and unlockpt must all succeed before ptsname names the other end. If
    // any step fails FPort stays empty, and SetUp then fails the test.
    TPty() {
        FMaster = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (FMaster >= 0 && ::grantpt(FMaster) == 0 && ::unlockpt(FMaster) == 0)
            FPort = QString::fromLocal8Bit(::ptsname(FMaster));
    }
    ~TPty() {
        if (FMaster >= 0)
            ::close(FMaster);
    }
    QString Port() const { return FPort; }
    // Succeeds only if one write call takes every byte. Bytes written to the master end are read
    // from the port named by FPort.
    bool Write(const QByteArray& bytes) const {
        return ::write(FMaster, bytes.data(), bytes.size()) == bytes.size();
    }

private:
    int FMaster = -1;
    QString FPort;
};

class VirtualDeviceTest : public ::testing::Test {
protected:
    // Members initialise in declaration order, so FDir exists before FFolder and FLibrary take
    // paths from it. FFolder itself is not created here.
    QTemporaryDir FDir;
    QString FFolder = FDir.filePath(QStringLiteral("devices"));
    TPty FPty;
    QString FLibrary = FDir.filePath(QStringLiteral("reader.so"));

    // Creates FLibrary as an empty regular file, so the reader registrations point at an existing
    // file.
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        ASSERT_FALSE(FPty.Port().isEmpty());
        QFile lib(FLibrary);
        ASSERT_TRUE(lib.open(QIODevice::WriteOnly));
    }

    // Prepares the folder first because FFolder may not exist yet. An ASSERT failure here leaves
    // only this helper, not the test.
    void WriteFile(const QString& name, const QByteArray& content) {
        ASSERT_TRUE(TVirtualDeviceRegistry::PrepareFolder(FFolder));
        QFile f(QDir(FFolder).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
};

// Builds a registration file by hand, with pathKey choosing the field name. For example,
// Json("cp210x", "device", "/dev/pts/3") gives {"kind": "cp210x", "device": "/dev/pts/3",
// "description": "x", "pid": N}, where N defaults to this process, so the file counts as live.
QByteArray Json(const QString& kind, const QString& pathKey, const QString& path, qint64 pid = ::getpid()) {
    return QStringLiteral(R"({"kind": "%1", "%2": "%3", "description": "x", "pid": %4})")
        .arg(kind, pathKey, path)
        .arg(pid)
        .toUtf8();
}

constexpr qint64 NoSuchProcess = 2147483000; // beyond any pid_max

} // namespace

TEST_F(VirtualDeviceTest, ARegisteredMeterIsListedLikeACableAndItsPortOpens) {
    TLinuxDeviceList list({std::make_shared<TVirtualDeviceSource>(FFolder)});
    {
        // The registration lives only inside this block, and its file is the name plus ".json" in
        // FFolder.
        TVirtualDeviceRegistration reg(QStringLiteral("vmeter"), TVirtualDeviceKind::vdCP210x, FPty.Port(),
                                       QStringLiteral("Virtual glucose meter"), FFolder);
        EXPECT_EQ(QFileInfo(reg.FileName()).fileName(), QStringLiteral("vmeter.json"));
        // 0x0077 covers the group and other bits of QFileDevice::Permissions, so both the file and
        // the folder must be owner-only.
        EXPECT_EQ(QFile::permissions(reg.FileName()) & 0x0077, 0); // nobody else may read or plant it
        EXPECT_EQ(QFile::permissions(FFolder) & 0x0077, 0);

        // Only the virtual source feeds this list, so exactly one record is expected.
        list.ClearAndSearch({dkPorts, dkUSB});
        ASSERT_EQ(list.Count(), 1);
        const TLinuxDevice* cable = list.FirstOf(TDeviceRole::drCP210x);
        ASSERT_NE(cable, nullptr);
        EXPECT_TRUE(cable->Virtual);
        EXPECT_EQ(DeviceKeyOf(*cable), QStringLiteral("virtual:vmeter"));
        EXPECT_EQ(DeviceClassKindOf(*cable), dkPorts);
        EXPECT_EQ(DeviceDescOf(*cable), QStringLiteral("Virtual glucose meter"));
        // The cable's list text is "description (port)", with the pty path as the port.
        EXPECT_EQ(list.Texts(0), QStringLiteral("Virtual glucose meter (%1)").arg(FPty.Port()));

        // The port discovery names is the meter's: bytes the meter sends arrive on it.
        QSerialPort port(ComPortOf(FriendlyNameOf(*cable)));
        ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
        port.setBaudRate(38400);
        ASSERT_TRUE(FPty.Write("\x02\x10\x03"));
        QByteArray got;
        // Bytes may arrive in pieces, so readAll is polled. qWaitFor keeps the event loop running
        // and fails after its default timeout.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            got += port.readAll();
            return got.size() >= 3;
        }));
        EXPECT_EQ(got, QByteArray("\x02\x10\x03"));
    }
    // The registration's destruction removed its file, so a new search finds nothing and the
    // folder is empty.
    list.ClearAndSearch({dkPorts, dkUSB});
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(QDir(FFolder).isEmpty());
}

TEST_F(VirtualDeviceTest, ARegisteredReaderIsListedWithItsLibrary) {
    TVirtualDeviceRegistration reg(QStringLiteral("nfc-sim"), TVirtualDeviceKind::vdKestrel, FLibrary, {},
                                   FFolder);
    TLinuxDeviceList list({std::make_shared<TVirtualDeviceSource>(FFolder)});
    list.ClearAndSearch({dkPorts, dkUSB});
    ASSERT_EQ(list.Count(), 1);
    const TLinuxDevice* reader = list.FirstOf(TDeviceRole::drKestrel);
    ASSERT_NE(reader, nullptr);
    // A reader carries its library path and is a USB record, so it has no friendly name.
    EXPECT_EQ(reader->LibraryPath, FLibrary);
    EXPECT_EQ(DeviceClassKindOf(*reader), dkUSB);
    EXPECT_TRUE(DeviceDescOf(*reader).contains(QLatin1String("Kestrel"))); // the default description
    EXPECT_EQ(FriendlyNameOf(*reader), QString());
}

TEST_F(VirtualDeviceTest, RegistrationRefusesWhatCannotBeFound) {
    // The refused cases are: names that are empty, contain a slash or start with a dot; port paths
    // that are relative, missing or empty; and a folder given as a reader library.
    const struct {
        const char* Name;
        TVirtualDeviceKind Kind;
        QString Path;
    } cases[] = {
        {"", TVirtualDeviceKind::vdCP210x, FPty.Port()},
        {"../escape", TVirtualDeviceKind::vdCP210x, FPty.Port()},
        {"a/b", TVirtualDeviceKind::vdCP210x, FPty.Port()},
        {".hidden", TVirtualDeviceKind::vdCP210x, FPty.Port()},
        {"meter", TVirtualDeviceKind::vdCP210x, QStringLiteral("pts/0")},
        {"meter", TVirtualDeviceKind::vdCP210x, QStringLiteral("/dev/no-such-port")},
        {"meter", TVirtualDeviceKind::vdCP210x, QString()},
        {"reader", TVirtualDeviceKind::vdKestrel, FDir.path()}, // a folder is no library
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The object is built as a temporary, so only its constructor runs, and that constructor
        // must throw. The check after the loop accepts a folder that is absent or empty.
        EXPECT_THROW(TVirtualDeviceRegistration(QString::fromUtf8(c.Name), c.Kind, c.Path, {}, FFolder),
                     EVirtualDevice);
    }
    EXPECT_FALSE(QDir(FFolder).exists() && !QDir(FFolder).isEmpty());

    // A name held by a running process stays with it; one left by an ended process is taken over.
    TVirtualDeviceRegistration first(QStringLiteral("meter"), TVirtualDeviceKind::vdCP210x, FPty.Port(), {},
                                     FFolder);
    // A second "meter" registration is refused while the first is alive, and the first file
    // survives the refusal.
    EXPECT_THROW(TVirtualDeviceRegistration(QStringLiteral("meter"), TVirtualDeviceKind::vdCP210x,
                                            FPty.Port(), {}, FFolder),
                 EVirtualDevice);
    EXPECT_TRUE(QFile::exists(first.FileName()));
    // This file's pid names no running process, so the test expects the "stale" name to be taken
    // over without error.
    WriteFile(QStringLiteral("stale.json"), Json("cp210x", "device", FPty.Port(), NoSuchProcess));
    EXPECT_NO_THROW(TVirtualDeviceRegistration(QStringLiteral("stale"), TVirtualDeviceKind::vdCP210x,
                                               FPty.Port(), {}, FFolder));
}

TEST_F(VirtualDeviceTest, FilesThatAreNoLiveRegistrationAreIgnored) {
    // None of these counts: invalid JSON, a non-object, truncated text, an unknown kind, a
    // relative or missing port, a kestrel entry giving its file under "device", a dead or absent
    // pid, a name starting with a dash, and names that do not end in ".json".
    const std::pair<const char*, QByteArray> cases[] = {
        {"garbage.json", "not json at all"},
        {"array.json", "[1, 2, 3]"},
        {"truncated.json", Json("cp210x", "device", FPty.Port()).left(20)},
        {"unknown-kind.json", Json("pl2303", "device", FPty.Port())},
        {"relative.json", Json("cp210x", "device", "pts/0")},
        {"missing-port.json", Json("cp210x", "device", "/dev/no-such-port")},
        {"port-as-library.json", Json("kestrel", "device", FLibrary)},
        {"ended.json", Json("cp210x", "device", FPty.Port(), NoSuchProcess)},
        {"no-pid.json", R"({"kind": "cp210x", "device": "/dev/null"})"},
        {"-dash.json", Json("cp210x", "device", FPty.Port())},
        {"good.txt", Json("cp210x", "device", FPty.Port())},
        {"good.json.tmp", Json("cp210x", "device", FPty.Port())},
    };
    for (const auto& [name, content] : cases)
        WriteFile(QString::fromUtf8(name), content);
    TVirtualDeviceSource source(FFolder);
    // With only these files present, nothing is listed and no exception escapes.
    EXPECT_EQ(source.Present(), std::vector<TLinuxDevice>{});

    WriteFile(QStringLiteral("good.json"), Json("cp210x", "device", FPty.Port()));
    ASSERT_EQ(source.Present().size(), 1u);
    // A valid file is listed with key "virtual:" plus its base name, so good.json becomes
    // "virtual:good".
    EXPECT_EQ(source.Present()[0].Key, QStringLiteral("virtual:good"));
}

TEST_F(VirtualDeviceTest, ArrivalAndRemovalThroughTheFolderWatcher) {
    TLinuxDeviceObserver observer({std::make_shared<TVirtualDeviceSource>(FFolder)});
    std::vector<TLinuxDevice> arrived, removed;
    observer.OnArrivedProc = [&](const TLinuxDevice& d) {
        arrived.push_back(d);
    };
    observer.OnRemovedProc = [&](const TLinuxDevice& d) {
        removed.push_back(d);
    };
    ASSERT_TRUE(observer.AddNotifycation(dkPorts));
    ASSERT_TRUE(observer.AddNotifycation(dkUSB));

    // The broken file written first must produce no arrival.
    WriteFile(QStringLiteral("broken.json"), "{");
    auto reg =
        std::make_unique<TVirtualDeviceRegistration>(QStringLiteral("vmeter"), TVirtualDeviceKind::vdCP210x,
                                                     FPty.Port(), QStringLiteral("Virtual meter"), FFolder);
    // Events come through the folder watcher, so each wait runs the event loop for up to 5000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !arrived.empty(); }, 5000));
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(DeviceRoleOf(arrived[0]), TDeviceRole::drCP210x);
    EXPECT_EQ(ComPortOf(FriendlyNameOf(arrived[0])), FPty.Port());

    auto reader = std::make_unique<TVirtualDeviceRegistration>(
        QStringLiteral("reader"), TVirtualDeviceKind::vdKestrel, FLibrary, QString(), FFolder);
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrived.size() == 2; }, 5000));
    EXPECT_EQ(DeviceRoleOf(arrived[1]), TDeviceRole::drKestrel);

    // Destroying the registration deletes its file, and the removal reported equals the record
    // that arrived.
    reg.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !removed.empty(); }, 5000));
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0], arrived[0]);
    // a last registration marks the end: whatever else was coming or going came before it
    auto marker = std::make_unique<TVirtualDeviceRegistration>(
        QStringLiteral("marker"), TVirtualDeviceKind::vdKestrel, FLibrary, QString(), FFolder);
    // Waiting for the marker and then checking exact counts shows that the broken file and the
    // reader caused no extra events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return arrived.size() >= 3; }, 5000));
    EXPECT_EQ(arrived.size(), 3u);
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(VirtualDeviceTest, TheDefaultFolderIsInTheUserRuntimeFolder) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // XDG_RUNTIME_DIR is saved and put back so later tests see the original. A null value means it
    // was unset.
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // Read while the variable points at the temporary folder, and compared only after restoring.
    const QString folder = TVirtualDeviceRegistry::DefaultFolder();
    {
        // With no folder argument, both the registration and TVirtualDeviceSource() use the
        // default folder.
        TVirtualDeviceRegistration reg(QStringLiteral("vmeter"), TVirtualDeviceKind::vdCP210x, FPty.Port());
        EXPECT_EQ(reg.FileName(), runtime.filePath(QStringLiteral("veltra-dms/devices/vmeter.json")));
        EXPECT_EQ(TVirtualDeviceSource().Present().size(), 1u);
    }
    EXPECT_EQ(TVirtualDeviceSource().Present().size(), 0u);
    if (old.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", old);
    EXPECT_EQ(folder, runtime.filePath(QStringLiteral("veltra-dms/devices")));
}

// A meter announced for the demo or a test is picked up only by a copy started for them, never by
// another copy of the same user that happens to run.
TEST_F(VirtualDeviceTest, OnlyACopyStartedForTheDemoOrTheTestsHonoursVirtualDevices) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray oldGate = qgetenv("VELTRA_DMS_VIRTUAL_DEVICES");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    {
        TVirtualDeviceRegistration reg(QStringLiteral("vmeter"), TVirtualDeviceKind::vdCP210x, FPty.Port());
        // The gate opens only for exactly "1". An unset variable, an empty value, "0" and "yes"
        // all keep the virtual meter out of DefaultDeviceSources.
        for (const char* gate : std::initializer_list<const char*>{"1", nullptr, "", "0", "yes"}) {
            SCOPED_TRACE(gate ? gate : "unset");
            if (gate)
                qputenv("VELTRA_DMS_VIRTUAL_DEVICES", gate);
            else
                qunsetenv("VELTRA_DMS_VIRTUAL_DEVICES");
            TLinuxDeviceList list(DefaultDeviceSources());
            list.ClearAndSearch({dkPorts, dkUSB});
            const TLinuxDevice* cable = list.FirstOf(TDeviceRole::drCP210x);
            // The test counts the meter as seen only if the first cable's node is this test's pty,
            // so a real cable on the machine does not count.
            const bool seen = cable && cable->DevNode == FPty.Port();
            EXPECT_EQ(seen, gate && QByteArray(gate) == "1");
        }
    }
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    qputenv("VELTRA_DMS_VIRTUAL_DEVICES", oldGate);
}

// A reader library is code the program loads: one that others may change is refused.
TEST_F(VirtualDeviceTest, AReaderLibraryOthersMayChangeIsRefused) {
    TVirtualDeviceRegistration reg(QStringLiteral("nfc-sim"), TVirtualDeviceKind::vdKestrel, FLibrary, {},
                                   FFolder);
    // Write permission for the group or for others makes Read refuse the registration and fill
    // reason. Owner-only permissions are accepted again after the loop.
    for (const auto extra : {QFile::WriteOther, QFile::WriteGroup}) {
        ASSERT_TRUE(QFile::setPermissions(FLibrary, QFile::ReadOwner | QFile::WriteOwner | extra));
        QString reason;
        EXPECT_FALSE(TVirtualDeviceRegistry::Read(reg.FileName(), &reason));
        EXPECT_TRUE(reason.contains(QLatin1String("others may change it"))) << reason.toStdString();
    }
    ASSERT_TRUE(QFile::setPermissions(FLibrary, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_TRUE(TVirtualDeviceRegistry::Read(reg.FileName()));
}
