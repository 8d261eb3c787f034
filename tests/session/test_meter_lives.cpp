// Meter lives end to end: the virtual meter on its cable plays a life (clock reset and set back,
// pairs in one minute, either order on the wire, cleared and full memory, a pulled cable), the
// session stores each download, and after every completed download the patient holds each
// reading the meter has held exactly once.
#include "core/base/mClock.h"
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "core/session/vm.Main.h"
#include "data/DataTestHelpers.h"
#include "data/svc.DB.h"
#include "device/discovery/mVirtualDevice.h"
#include "device/facade/m.DeviceSocket.h"
#include "support/MeterLife.h"
#include "support/PluggedMeter.h"
#include "support/TestSupport.h"

#include "../device/nfc/NfcDriver.h"

#include <QtTest/QTest>
#include <cstdio>

namespace {

class MeterLifeTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        TUser patient;
        patient.FirstName = QStringLiteral("Anna");
        FDB->Update(patient);
        FPatient = patient.ID;
        TDevice meter;
        meter.UserID = patient.ID;
        meter.DeviceIDCode = QStringLiteral("0B0C0F00112233445566778899AABBCCDDEEFF");
        FDB->Update(meter);
        TClock::SetSource([this] { return FNow; });
        MsgRouter().On(ev::enGlucoseFromUser, [this] { Stored(); });
        MsgRouter().On(ev::enDeviceClockSuspect, [this] {
            FSuspects[FLastStored] = MsgRouter().Value<TPacketSyncResult>().ClockSuspect;
        });
        MsgRouter().On(ev::enDeviceStoreFailed,
                       [this] { FFailures << MsgRouter().Value<TStoreFailure>().Detail; });
    }
    void TearDown() override {
        TClock::SetSource({});
        DatabaseTest::TearDown();
    }

    // Plays the life through the cable: one plugged meter until its cable is pulled, then a new
    // plug for the rest. Empty when every completed download was stored as it should be.
    QString Play(const QString& script, bool inOrder) {
        // a meter that was never downloaded
        ExecSql(DbFile(), QStringLiteral("DELETE FROM [glucoses]; UPDATE [devices] SET [lastValues] = '', "
                                         "[syncDate] = ''"));
        FHistory = TMeterHistory::Parse(script);
        FFindings.clear();
        FFailures.clear();
        FSuspects.clear();
        FStoredCount = 0;
        const QList<TMeterHistory::TDownload>& downloads = FHistory.Downloads();
        FInOrder = inOrder;
        qsizetype first = 0;
        while (first < downloads.size()) {
            qsizetype last = first; // the segment ends with the first cut download
            while (last + 1 < downloads.size() && downloads[last].Completed())
                ++last;
            const int completed = int(std::count_if(downloads.begin() + first, downloads.begin() + last + 1,
                                                    [](const auto& d) { return d.Completed(); }));
            FNext = first;
            FNow = downloads[first].RealTime;
            TMeterOptions options;
            options.Repeat = true;
            options.NewestFirst = FHistory.NewestFirst();
            options.Transfers = FHistory.Transfers().mid(first, last - first + 1);
            const int storedBefore = FStoredCount;
            TPluggedMeter cable(options);
            if (!QTest::qWaitFor([&] { return FStoredCount - storedBefore >= completed; }, 20000))
                return QStringLiteral("downloads %1 to %2: %3 of %4 stored; %5")
                    .arg(first + 1)
                    .arg(last + 1)
                    .arg(FStoredCount - storedBefore)
                    .arg(completed)
                    .arg(FFailures.join(u'\n'));
            if (!downloads[last].Completed()) {
                if (!QTest::qWaitFor(
                        [&] {
                            return cable.Meter().State() == TVirtualMeter::TState::Stopped &&
                                   cable.Meter().ReadingsAcknowledged() >= downloads[last].Transfer.StopAfter;
                        },
                        10000))
                    return QStringLiteral("download %1 was not cut").arg(last + 1);
            }
            cable.Unplug();
            if (!QTest::qWaitFor([&] { return !Main().CP210xConnected(); }, 5000))
                return QStringLiteral("the pulled cable was not noticed");
            first = last + 1;
        }
        QCoreApplication::processEvents(); // a clock warning of the last download is published after it
        QDateTime previous;
        for (qsizetype i = 0; i < downloads.size(); ++i) {
            if (!downloads[i].Completed())
                continue;
            const int expected = MeterLife::ExpectedClockSuspects(downloads[i], previous);
            if (FSuspects.value(int(i)) != expected)
                FFindings << QStringLiteral(
                                 "download %1: the user was told of %2 readings with a wrong clock, "
                                 "expected %3")
                                 .arg(i + 1)
                                 .arg(FSuspects.value(int(i)))
                                 .arg(expected);
            previous = downloads[i].RealTime;
        }
        return (FFindings + FFailures).join(u'\n');
    }

    TvmMain& Main() { return vmOf<TvmMain>(); }

    int FPatient = 0;
    QDateTime FNow;
    TMeterHistory FHistory;
    qsizetype FNext = 0; // the download of the life that is stored next
    int FStoredCount = 0;
    QMap<int, int> FSuspects; // download index -> readings reported with a wrong clock
    QStringList FFindings;
    QStringList FFailures;

private:
    // A download was stored: it is the next completed one of the life.
    void Stored() {
        const QList<TMeterHistory::TDownload>& downloads = FHistory.Downloads();
        while (FNext < downloads.size() && !downloads[FNext].Completed())
            ++FNext;
        if (FNext >= downloads.size()) {
            FFindings << QStringLiteral("a download the life does not have was stored");
            return;
        }
        const TMeterHistory::TDownload& d = downloads[FNext];
        const QStringList stored = MeterLife::Readings(FDB->UserGlucoses(FPatient));
        const QStringList held = MeterLife::Readings(d.Held);
        if (const QString difference = MeterLife::Difference(stored, held); !difference.isEmpty())
            FFindings << QStringLiteral("after download %1:\n%2").arg(FNext + 1).arg(difference);
        else if (FInOrder && MeterLife::MinuteOrder(stored) != MeterLife::MinuteOrder(held))
            FFindings << QStringLiteral(
                             "after download %1 the readings are not in the order the meter took them")
                             .arg(FNext + 1);
        FLastStored = int(FNext); // for the clock report that follows
        ++FStoredCount;
        ++FNext;
        if (FNext < downloads.size())
            FNow = downloads[FNext].RealTime;
    }

    int FLastStored = -1;
    bool FInOrder = true;
};

struct TLife {
    const char* Name;
    const char* Script;
};

// Each life in one order on the wire; the two orders alternate, and the re-test pairs come in both
// (the store's tests play every life in both).
const TLife Lives[] = {
    {"clock reset after the 10th reading, then 15 and 18 readings",
     "oldest-first; measure 10; reset-clock; measure 5; download; measure 3; download"},
    {"clock set back one hour among the stored readings",
     "newest-first; measure 6; download; measure 2 20; clock-back 60; measure 3 10; download; measure 2; "
     "download"},
    {"clock set back ten minutes by Time Sync",
     "oldest-first; clock-ahead 10; measure 5 3; download; time-sync; measure 3 2; download"},
    {"pairs in one minute, oldest first",
     "oldest-first; measure 3; pair; download; pair same; measure 2; download; pair; download"},
    {"pairs in one minute, newest first",
     "newest-first; measure 3; pair; download; pair same; measure 2; download; pair; download"},
    {"memory cleared",
     "newest-first; measure 8; download; clear; measure 4; download; clear; download; measure 1; "
     "download"},
    {"full memory dropping its oldest",
     "oldest-first; capacity 10; measure 10; download; measure 7; download; measure 12; download"},
    {"downloads cut by a pulled cable",
     "newest-first; measure 8; download cut 3; measure 2; download; measure 1; download cut 5; download"},
    {"all of it",
     "oldest-first; capacity 12; measure 10; reset-clock; pair; download cut 4; measure 3; download; "
     "clear; reset-clock; measure 2; download; reset-clock; measure 2; download"},
};

TEST_F(MeterLifeTest, TableOfLives) {
    for (const TLife& life : Lives) {
        const QString outcome = Play(QLatin1String(life.Script), true);
        EXPECT_TRUE(outcome.isEmpty()) << life.Name << "\n" << outcome.toStdString();
    }
}

// Random lives through the cable: VELTRA_RANDOM_CABLE_LIVES sets how many (the suite runs a few),
// VELTRA_RANDOM_SEED the first seed.
TEST_F(MeterLifeTest, RandomLives) {
    const int lives = qEnvironmentVariableIsSet("VELTRA_RANDOM_CABLE_LIVES")
                          ? qEnvironmentVariableIntValue("VELTRA_RANDOM_CABLE_LIVES")
                          : 2;
    const quint32 first = quint32(qEnvironmentVariableIntValue("VELTRA_RANDOM_SEED")) + 1000;
    int failed = 0, downloads = 0;
    for (int i = 0; i < lives; ++i) {
        const QString script = TMeterHistory::RandomScript(first + quint32(i), 8);
        const QString outcome = Play(script, false);
        downloads += int(FHistory.Downloads().size());
        EXPECT_TRUE(outcome.isEmpty()) << script.toStdString() << "\n" << outcome.toStdString();
        failed += !outcome.isEmpty();
    }
    std::printf("random meter lives through the cable: %d lives, %d downloads, %d failed\n", lives, downloads,
                failed);
}

// The NFC path takes the same rule: a meter whose clock was reset before its last download and
// that took a re-test pair since, laid on the reader.
class NfcMeterLifeTest : public MeterLifeTest {
protected:
    void TearDown() override {
        TNfcSim::Command(QStringLiteral("tag none"));
        FReader.reset();
        MeterLifeTest::TearDown();
    }
    std::unique_ptr<TVirtualDeviceRegistration> FReader;
};

TEST_F(NfcMeterLifeTest, ReadingsOfAClockResetMeterAreStoredOnce) {
    const QString identity =
        QStringLiteral("123456A0A1A2A3A4A5A6A7A8A9AAABACADAEAF"); // the simulated meter's
    ExecSql(DbFile(), QStringLiteral("UPDATE [devices] SET [deviceIDCode] = '%1'").arg(identity));
    FHistory = TMeterHistory::Parse(
        QStringLiteral("measure 10; reset-clock; measure 5; download; pair; measure 3; download"));
    const TMeterHistory::TDownload& earlier = FHistory.Downloads()[0];
    const TMeterHistory::TDownload& now = FHistory.Downloads()[1];

    // the first download was stored at an earlier tap, in the order the meter holds it
    TPacketRecords stored;
    for (const TMeterReading& r : earlier.Transfer.Memory)
        stored.Records.push_back(
            {StoredTime::Text(r.Date), QString::number(r.Value), QString::number(r.Event)});
    std::unique_ptr<TDevice> meter;
    ASSERT_TRUE(FDB->DeviceExists(identity, meter));
    FNow = earlier.RealTime;
    ASSERT_TRUE(FDB->DevicePacketSync(*meter, stored));

    QStringList scene{QStringLiteral("reset"), QStringLiteral("clock now")};
    for (const TMeterReading& r : now.Transfer.Memory)
        scene << QStringLiteral("reading %1 %2 %3")
                     .arg(r.Date.toString(QStringLiteral("yyyy-MM-dd HH:mm")))
                     .arg(r.Value)
                     .arg(r.Event);
    scene << QStringLiteral("tag felica");
    TNfcSim::Command(scene.join(u'\n'));
    FNext = 1;
    FNow = now.RealTime;
    FReader = std::make_unique<TVirtualDeviceRegistration>(
        QStringLiteral("test-reader"), TVirtualDeviceKind::vdKestrel, TNfcSim::LibraryPath(),
        QStringLiteral("Kestrel NFC Reader (simulated)"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return FStoredCount > 0; }, 10000))
        << FFailures.join(u'\n').toStdString();
    EXPECT_TRUE(FFindings.isEmpty()) << FFindings.join(u'\n').toStdString();
    EXPECT_EQ(MeterLife::Readings(FDB->UserGlucoses(FPatient)), MeterLife::Readings(now.Held));
    // the user is told once the download is through
    ASSERT_TRUE(QTest::qWaitFor([&] { return FSuspects.contains(1); }, 5000));
    EXPECT_EQ(FSuspects.value(1), MeterLife::ExpectedClockSuspects(now, earlier.RealTime))
        << "the new readings carry the reset clock's dates";
    EXPECT_GT(FSuspects.value(1), 0);
}

} // namespace
