// The NFC link end to end: the real worker thread and the simulated reader library.
#include "NfcDriver.h"

#include "device/discovery/mVirtualDevice.h"
#include "support/TestSupport.h"

#include "../PrintQt.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The identity in most scenes; tests compare Info("ID") + Info("IDCode") with its two fields
// joined.
const QString IdLine = QStringLiteral("id 0B0C0E 00112233445566778899AABBCCDDEEFF\n");
// MeterClock fixes the simulated meter's clock and MeterTime is that moment on the host; Start
// sets the driver's Now 20 s after it.
const QString MeterClock = QStringLiteral("clock fixed 2026-12-12 10:30\n");
const QDateTime MeterTime(QDate(2026, 12, 12), QTime(10, 30));

// Reading i of "readings N": every six hours from 2026-01-01 08:00, values and markers varied.
void ExpectGenerated(const IMeasurementListPtr& list, int n) {
    // Worked case: i = 1 gives 2026-01-01 14:00, value 60 + 37 = 97 and event 0x20; i = 7 gives
    // value 60 + 259 % 240 = 79 and event 0x20. ASSERT on Count stops the loop before Datas(i)
    // could run past the list.
    ASSERT_EQ(list->Count(), n);
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list->Datas(i).Value(QStringLiteral("Date")),
                  DateTimeToText(start.addSecs(qint64(i) * 6 * 3600)));
        EXPECT_EQ(list->Datas(i).Value(QStringLiteral("Value")).toInt(), 60 + (i * 37) % 240);
        EXPECT_EQ(list->Datas(i).Value(QStringLiteral("Event")).toInt(),
                  i % 3 == 0 ? 0x10 : (i % 3 == 1 ? 0x20 : 0));
    }
}

// First and last record index of each measurement read sent, from either frame form.
QList<std::pair<int, int>> ReadRanges(const QList<TBytes>& sent) {
    QList<std::pair<int, int>> ranges;
    for (const TBytes& f : sent) {
        // A frame counts as a measurement read when it is a SIC4310 frame (starts 41B3, third byte
        // 0x15) or a 22-byte FeliCa frame (starts 50, third byte 0x06); every other sent frame is
        // skipped.
        const bool sic = f.startsWith(TBytes::fromHex("41B3")) && quint8(f.at(2)) == 0x15;
        const bool felica = f.startsWith(TBytes::fromHex("50")) && f.size() == 22 && quint8(f.at(2)) == 0x06;
        if (sic || felica) {
            // The start index sits one byte later in the SIC4310 form, and the end index is the
            // word two bytes after the start, so a 30-reading FeliCa download yields
            // {1,24},{25,30}.
            const int p = sic ? 18 : 17;
            ranges.append({WordBE(f, p), WordBE(f, p + 2)});
        }
    }
    return ranges;
}

class NfcLink : public ::testing::Test {
protected:
    // Every test starts from a reset simulator; tests that loop over cases reset again themselves,
    // since SetUp runs once per test.
    void SetUp() override { TNfcSim::Command(QStringLiteral("reset")); }
    // Destroying the driver here closes the socket before the next test resets the simulator.
    void TearDown() override { driver.reset(); }

    // The scene is sent before the driver exists, so the first poll already sees it; Now is set
    // before Connect so the date handler never answers with the construction time.
    void Start(const QString& scene, bool rejectSameDvcID = true) {
        TNfcSim::Command(MeterClock + scene);
        driver = std::make_unique<TNfcDriver>();
        driver->Now = MeterTime.addSecs(20);
        driver->Connect(rejectSameDvcID);
    }
    // Sim reads a field of the simulator's state and Info a field of the socket's info list, both
    // as strings.
    QString Sim(const char* key) { return TNfcSim::State().Value(QLatin1String(key)); }
    QString Info(const char* key) { return driver->Socket().GetInfoStrs(QLatin1String(key)); }

    std::unique_ptr<TNfcDriver> driver;
};

TEST_F(NfcLink, FelicaMeterIsReadWithItsIdentity) {
    Start(QStringLiteral("tag felica\nmodel 14\nreadings 30\n") + IdLine);
    ASSERT_TRUE(driver->WaitDownloads(1));
    // The identity by which the session finds the meter's patient.
    EXPECT_EQ(Info("NFCTag"), QStringLiteral("ntFelica"));
    EXPECT_EQ(Info("NfcIDm"), QStringLiteral("012E4C1122334455"));
    EXPECT_EQ(Info("ID") + Info("IDCode"), QStringLiteral("0B0C0E00112233445566778899AABBCCDDEEFF"));
    EXPECT_EQ(Info("Chipset"), QStringLiteral("Felica"));
    EXPECT_EQ(Info("Cnt"), QStringLiteral("30"));
    EXPECT_EQ(driver->SendingIDs, 1);
    // 30 readings are read in FeliCa chunks of 24: records 1-24, then 25-30.
    EXPECT_EQ(ReadRanges(driver->Sent), (QList<std::pair<int, int>>{{1, 24}, {25, 30}}));
    // Progress first reports the chunk total (true, 2), then the number of each finished chunk.
    EXPECT_EQ(driver->Progress, (QList<std::pair<bool, qint64>>{{true, 2}, {false, 1}, {false, 2}}));
    EXPECT_EQ(driver->Socket().BytesCount(), 2);
    ExpectGenerated(driver->Downloads[0], 30);
    // No AfterIdentity steps were scripted, so neither the date nor the identity is written.
    EXPECT_EQ(driver->Ends(psWriteDate), 0);
    EXPECT_EQ(driver->Ends(psWriteID), 0);
}

TEST_F(NfcLink, Sic4310ThirteenReadingsInChunksOfSix) {
    Start(QStringLiteral("tag sic4310\nmodel 16\nreadings 13\n") + IdLine);
    ASSERT_TRUE(driver->WaitDownloads(1));
    EXPECT_EQ(Info("NFCTag"), QStringLiteral("ntSIC4310"));
    // A SIC4310 tag reports no IDm, unlike the FeliCa tag above.
    EXPECT_EQ(Info("NfcIDm"), QString());
    EXPECT_EQ(Info("Chipset"), QStringLiteral("SIC4310"));
    // Chunks of 6 here: 13 readings take three reads, the last one of a single record.
    EXPECT_EQ(ReadRanges(driver->Sent), (QList<std::pair<int, int>>{{1, 6}, {7, 12}, {13, 13}}));
    ExpectGenerated(driver->Downloads[0], 13);
}

TEST_F(NfcLink, IdentityWriteReachesTheMeterBehindEitherTag) {
    for (const char* tag : {"sic4310", "felica"}) {
        SCOPED_TRACE(tag);
        // SetUp ran only once, so each case resets the simulator itself.
        TNfcSim::Command(QStringLiteral("reset"));
        // The noid scene leaves the meter without an identity; the scripted psWriteID writes one,
        // which the simulator and the socket must then both hold.
        Start(QStringLiteral("tag %1\nmodel 16\nnoid\nreadings 5\n").arg(QLatin1String(tag)));
        driver->AfterIdentity = {psWriteID};
        ASSERT_TRUE(driver->WaitDownloads(1));
        EXPECT_EQ(driver->Ends(psWriteID), 1);
        ASSERT_EQ(driver->WrittenIDs.size(), 1);
        EXPECT_TRUE(driver->WrittenIDs[0].startsWith(QStringLiteral("0B0C0E")));
        EXPECT_EQ(Sim("id") + Sim("idcode"), driver->WrittenIDs[0]);
        EXPECT_EQ(Info("ID") + Info("IDCode"), driver->WrittenIDs[0]);
        // Closes this driver before the next case's Start replaces it.
        driver.reset();
    }
}

// The date block has no seconds and the meter starts the written minute at second 0: the
// nearest minute keeps it within half a minute of the host.
TEST_F(NfcLink, DateWriteCarriesTheNearestMinute) {
    const struct {
        int second;
        const char* written;
    } cases[] = {{0, "10:31"}, {29, "10:31"}, {30, "10:32"}, {40, "10:32"}, {59, "10:32"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        TNfcSim::Command(QStringLiteral("reset"));
        Start(QStringLiteral("tag felica\nmodel 14\nreadings 2\n") + IdLine);
        driver->AfterIdentity = {psWriteDate};
        driver->Now = QDateTime(MeterTime.date(), QTime(10, 31, c.second, 700));
        ASSERT_TRUE(driver->WaitDownloads(1));
        // The simulator stores the minute with second 0; the socket's Date info adds milliseconds.
        EXPECT_EQ(Sim("clock"), QStringLiteral("2026-12-12 %1:00").arg(QLatin1String(c.written)));
        EXPECT_EQ(Info("Date"), QStringLiteral("2026-12-12 %1:00.000").arg(QLatin1String(c.written)));
        driver.reset();
    }
    // 45 s rounds up across the end of the year to midnight.
    EXPECT_EQ(TKestrelSocket::MinuteToWrite(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 45))),
              QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
}

TEST_F(NfcLink, AlarmLimitsAreReadBehindASic4310Chip) {
    // As the expectations show, the alarm line gives hypo enable and value, then hyper enable and
    // value.
    Start(QStringLiteral("tag sic4310\nmodel 27\nalarm 1 60 0 250\nreadings 3\n") + IdLine);
    driver->AfterIdentity = {psReadDvcPreference};
    ASSERT_TRUE(driver->WaitDownloads(1));
    EXPECT_EQ(driver->Ends(psReadDvcPreference), 1);
    EXPECT_EQ(Info("HypoEnable"), QStringLiteral("True"));
    EXPECT_EQ(Info("HypoValue"), QStringLiteral("60"));
    EXPECT_EQ(Info("HyperEnable"), QStringLiteral("False"));
    EXPECT_EQ(Info("HyperValue"), QStringLiteral("250"));
}

TEST_F(NfcLink, AlarmLimitsAreWrittenBehindASic4310Chip) {
    Start(QStringLiteral("tag sic4310\nmodel 27\nalarm 0 60 0 250\nreadings 3\n") + IdLine);
    driver->AfterIdentity = {psWriteDvcPreference};
    // The driver's handler always enables both limits, so the meter's disabled pair becomes 1 80 1
    // 200.
    driver->OptionHypo = 80;
    driver->OptionHyper = 200;
    ASSERT_TRUE(driver->WaitDownloads(1));
    EXPECT_EQ(driver->Ends(psWriteDvcPreference), 1);
    EXPECT_EQ(Sim("alarm"), QStringLiteral("1 80 1 200"));
}

// What the tag in the field can carry out; a FeliCa tag has no frames for the alarm limits.
TEST_F(NfcLink, WhatEachTagCanCarryOut) {
    Start(QStringLiteral("tag none\n"));
    // Waits for a first cycle, so that CanRun answers after a poll has found no tag.
    ASSERT_TRUE(driver->WaitFor([&] { return driver->Begins > 0; }));
    const TPacketScenario all[] = {
        psRead,    psWrite,     psReadDvcInfo,       psReadMeasurements, psReadDvcPreference,
        psWriteID, psWriteDate, psWriteDvcPreference};
    for (TPacketScenario s : all)
        EXPECT_FALSE(driver->Socket().CanRun(s)) << NameOf(s).toStdString() << " without a tag";
    // The tag is changed in the simulator without reconnecting; the running socket picks it up on
    // its next poll.
    TNfcSim::Command(QStringLiteral("tag felica\nmodel 27\nreadings 1\n") + IdLine);
    ASSERT_TRUE(driver->WaitDownloads(1));
    // Behind FeliCa, only block write and both preference steps are refused; block read is
    // allowed.
    for (TPacketScenario s : all)
        EXPECT_EQ(driver->Socket().CanRun(s),
                  s != psWrite && s != psReadDvcPreference && s != psWriteDvcPreference)
            << NameOf(s).toStdString() << " behind a FeliCa tag";
    EXPECT_TRUE(driver->Socket().CanRun(psNone));
    TNfcSim::Command(QStringLiteral("tag none"));
    // Waiting for the loss first makes the SIC4310 tag a new arrival that is read, giving the
    // second download.
    ASSERT_TRUE(driver->WaitFor([&] { return Info("LostRfSignal") == QStringLiteral("True"); }));
    TNfcSim::Command(QStringLiteral("tag sic4310"));
    ASSERT_TRUE(driver->WaitDownloads(2));
    for (TPacketScenario s : all)
        EXPECT_TRUE(driver->Socket().CanRun(s)) << NameOf(s).toStdString() << " behind a SIC4310 chip";
}

// Whatever its kind, a failed step is reported as failed, so the owner never waits on it, and
// the meter is tried again only after a rest.
TEST_F(NfcLink, FailedStepEndsAsFailedAndTheNextTryWaitsARest) {
    const struct {
        const char* scene;
        QList<TPacketScenario> afterIdentity;
        TPacketScenario failed;
    } cases[] = {
        {"tag felica\nmodel 14\nfail info", {}, psReadDvcInfo},
        {"tag felica\nmodel 14\nfail measure", {}, psReadMeasurements},
        {"tag sic4310\nmodel 16\nfail measure", {}, psReadMeasurements},
        {"tag sic4310\nmodel 27\nfail pref", {psReadDvcPreference}, psReadDvcPreference},
        // a meter that is no alarm model: its reply does not read as alarm limits
        {"tag sic4310\nmodel 16", {psReadDvcPreference}, psReadDvcPreference},
        // a FeliCa tag has no frame for it: the command cannot even be built
        {"tag felica\nmodel 27", {psReadDvcPreference}, psReadDvcPreference},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        TNfcSim::Command(QStringLiteral("reset"));
        Start(QLatin1String(c.scene) + QStringLiteral("\nreadings 30\n") + IdLine);
        driver->AfterIdentity = c.afterIdentity;
        // Waits for the case's failed end, as logged by EndTrans.
        ASSERT_TRUE(driver->WaitFor([&] { return driver->Ends(c.failed, false) >= 1; }));
        // Takes the first failed end of any kind in the log; its time is when the failure was
        // handed back.
        const qint64 failedAt =
            std::find_if(driver->EndList.begin(), driver->EndList.end(), [](const auto& e) {
                return !e.Success;
            })->AtMs;
        // BeginAtMs.last() grows only with a new begin, so this waits for the first poll after the
        // failure.
        ASSERT_TRUE(driver->WaitFor([&] { return driver->BeginAtMs.last() > failedAt; }));
        const qint64 nextPoll = *std::find_if(driver->BeginAtMs.begin(), driver->BeginAtMs.end(),
                                              [&](qint64 at) { return at > failedAt; });
        // 10 ms of slack for timer granularity against CycleRestMs.
        EXPECT_GE(nextPoll - failedAt, TKestrelSocket::CycleRestMs - 10);
        driver.reset();
    }
}

TEST_F(NfcLink, SameMeterLeftInTheFieldIsNotAnnouncedAgain) {
    Start(QStringLiteral("tag felica\nmodel 14\nreadings 3\n") + IdLine);
    ASSERT_TRUE(driver->WaitDownloads(1));
    const int infos = driver->Ends(psReadDvcInfo);
    // Identified again every cycle after a rest, but neither announced nor read again.
    ASSERT_TRUE(driver->WaitFor([&] { return driver->Ends(psReadDvcInfo) >= infos + 2; }));
    EXPECT_EQ(driver->SendingIDs, 1);
    EXPECT_EQ(driver->Downloads.size(), 1);
    // Stays at 1: no second download reached the meter.
    EXPECT_EQ(Sim("measurereads"), QStringLiteral("1"));
    EXPECT_EQ(Info("LostRfSignal"), QStringLiteral("False"));

    TNfcSim::Command(QStringLiteral("tag none"));
    ASSERT_TRUE(driver->WaitFor([&] { return Info("LostRfSignal") == QStringLiteral("True"); }));
    // Taking the tag away and back makes the same meter new again, giving a second announcement
    // and download.
    TNfcSim::Command(QStringLiteral("tag felica"));
    ASSERT_TRUE(driver->WaitDownloads(2));
    EXPECT_EQ(driver->SendingIDs, 2);
    ExpectGenerated(driver->Downloads[1], 3);
}

TEST_F(NfcLink, WithoutRejectSameDvcIDEveryIdentityIsAnnounced) {
    Start(QStringLiteral("tag felica\nmodel 14\nreadings 3\n") + IdLine, false);
    // With rejection off, the same meter left in the field is announced and downloaded again in
    // later cycles.
    ASSERT_TRUE(driver->WaitDownloads(2));
    EXPECT_GE(driver->SendingIDs, 2);
}

TEST_F(NfcLink, TagLeavingMidReadStoresNothingAndIsReadWholeNextTime) {
    // The tag leaves partway through the 60-reading download, before all three chunks of 24, 24
    // and 12 are read.
    Start(QStringLiteral("tag felica\nmodel 14\nreadings 60\nleave-after-reads 1\n") + IdLine);
    ASSERT_TRUE(driver->WaitFor(
        [&] { return Sim("tag") == QStringLiteral("none") && Info("LostRfSignal") == "True"; }));
    // Partial data is not decoded: the download ends as failed and Downloads stays empty.
    ASSERT_TRUE(driver->WaitFor([&] { return driver->Ends(psReadMeasurements, false) == 1; }))
        << "the download ends as failed";
    EXPECT_EQ(driver->Downloads.size(), 0);
    EXPECT_EQ(driver->Ends(psReadMeasurements), 0);
    TNfcSim::Command(QStringLiteral("tag felica"));
    ASSERT_TRUE(driver->WaitDownloads(1));
    ExpectGenerated(driver->Downloads[0], 60);
    // The second, whole download reports chunk 3 last.
    EXPECT_EQ(driver->Progress.last(), (std::pair<bool, qint64>{false, 3}));
}

TEST_F(NfcLink, FailedCommandOnTheSameMeterIsRetriedOnTheNextCycle) {
    Start(QStringLiteral("tag felica\nmodel 14\nreadings 30\nfail measure\n") + IdLine);
    // 8 s leaves time for the failed cycle, the rest and the retry; the same meter is announced a
    // second time for that retry.
    ASSERT_TRUE(driver->WaitDownloads(1, 8000));
    ExpectGenerated(driver->Downloads[0], 30);
    EXPECT_EQ(driver->SendingIDs, 2);
}

TEST_F(NfcLink, MeterWithoutReadingsEndsAnEmptyDownload) {
    Start(QStringLiteral("tag felica\nmodel 14\nreadings 0\n") + IdLine);
    // Waits for a successful end of the readings step, since zero readings send no read command.
    ASSERT_TRUE(driver->WaitFor([&] { return driver->Ends(psReadMeasurements) == 1; }));
    EXPECT_TRUE(driver->EndList.last().Success);
    ASSERT_EQ(driver->Downloads.size(), 1);
    EXPECT_EQ(driver->Downloads[0]->Count(), 0);
    EXPECT_EQ(Sim("measurereads"), QStringLiteral("0"));
    // Only the total is reported, as zero chunks.
    EXPECT_EQ(driver->Progress, (QList<std::pair<bool, qint64>>{{true, 0}}));
}

TEST_F(NfcLink, FailedWriteIsReportedAndTheNextCycleWritesAgain) {
    // Without IdLine the meter has no identity, so after the failed write the next cycle writes
    // again.
    Start(QStringLiteral("tag sic4310\nmodel 16\nnoid\nreadings 2\nfail write\n"));
    driver->AfterIdentity = {psWriteID};
    // Counts only the successful write, which comes from a later cycle; 8 s allows for it.
    ASSERT_TRUE(driver->WaitFor([&] { return driver->Ends(psWriteID) == 1; }, 8000));
    const auto firstWrite = std::find_if(driver->EndList.begin(), driver->EndList.end(),
                                         [](const TNfcDriver::TEnd& e) { return e.Scenario == psWriteID; });
    EXPECT_FALSE(firstWrite->Success);
    EXPECT_EQ(driver->Ends(psWriteID, false), 1);
    // The meter holds the identity of the last write.
    EXPECT_EQ(Sim("id") + Sim("idcode"), driver->WrittenIDs.last());
}

TEST_F(NfcLink, ExceptionInAnOwnersHandlerKeepsTheWorkerPolling) {
    Start(QStringLiteral("tag sic4310\nmodel 16\nreadings 8\n") + IdLine);
    int requests = 0;
    // The first identity request and the request for the readings raise.
    driver->BeforeAnswer = [&](TPacketScenario&) -> bool {
        ++requests;
        // Returning false on the other requests lets the driver's script answer; a throw goes up
        // into the socket's handler call.
        if (requests == 1 || requests == 3)
            throw std::runtime_error("owner failed");
        return false;
    };
    // Five requests show that cycles go on past both throws; the failed readings request means
    // nothing is downloaded.
    ASSERT_TRUE(driver->WaitFor([&] { return requests >= 5; }));
    EXPECT_EQ(driver->SendingIDs, 1);
    EXPECT_EQ(driver->Downloads.size(), 0);
    // The worker still polls: the meter taken away and back is read.
    TNfcSim::Command(QStringLiteral("tag none"));
    ASSERT_TRUE(driver->WaitFor([&] { return Info("LostRfSignal") == QStringLiteral("True"); }));
    TNfcSim::Command(QStringLiteral("tag sic4310"));
    ASSERT_TRUE(driver->WaitDownloads(1));
    ExpectGenerated(driver->Downloads[0], 8);
}

TEST_F(NfcLink, NoTagIsPolledAboutTenTimesASecond) {
    QElapsedTimer clock;
    clock.start();
    Start(QStringLiteral("tag none\n"));
    // a loaded machine polls less often, never more: five polls take at least four rests
    ASSERT_TRUE(driver->WaitFor([&] { return driver->Begins >= 5; }));
    // 350 rather than 400 ms leaves slack below four rests of about 100 ms.
    EXPECT_GE(clock.elapsed(), 350);
    EXPECT_EQ(driver->SendingIDs, 0);
    EXPECT_EQ(Info("LostRfSignal"), QStringLiteral("True"));
    EXPECT_EQ(Info("NFCTag"), QStringLiteral("ntNone"));
}

TEST_F(NfcLink, BlockReadAndWrite) {
    Start(QStringLiteral("tag sic4310\nmodel 16\n") + IdLine);
    QList<TPacketScenario> script = {psWrite, psRead};
    // Returning true always bypasses the driver's script, even for the first request: the cycle
    // writes a block, reads it back, then gets psNone.
    driver->BeforeAnswer = [&](TPacketScenario& s) {
        s = script.isEmpty() ? psNone : script.takeFirst();
        return true;
    };
    ASSERT_TRUE(driver->WaitFor([&] { return driver->Ends(psRead) == 1; }));
    // The block the simulator stored equals the bytes the read ended with, showing the round trip.
    EXPECT_EQ(Sim("block53"), QStringLiteral("00000004000118087276000000070100"));
    EXPECT_EQ(driver->LastEndBytes, TBytes::fromHex("00000004000118087276000000070100"));
}

TEST_F(NfcLink, DisconnectStopsListening) {
    Start(QStringLiteral("tag none\n"));
    ASSERT_TRUE(driver->WaitFor([&] { return driver->Begins > 0; }));
    // After Disconnect, Pause must report the worker paused.
    driver->Socket().Disconnect();
    EXPECT_TRUE(driver->Socket().Thread().Pause());
    StayQuiet(150, "a poll under way when the thread paused ends within one poll period (100 ms)");
    const int begins = driver->Begins;
    StayQuiet(300, "a thread still listening begins a poll every 100 ms, so three would show");
    EXPECT_EQ(driver->Begins, begins);
    TNfcSim::Command(QStringLiteral("tag felica\nmodel 14\nreadings 2\n") + IdLine);
    // Connect(nullptr) is accepted here because the first Connect assigned the info list; a socket
    // never given one throws.
    driver->Socket().Connect(nullptr);
    ASSERT_TRUE(driver->WaitDownloads(1));
}

TEST_F(NfcLink, ClosingWithATagInTheFieldEndsWithinOneSecond) {
    for (bool duringWriteRest : {false, true}) {
        SCOPED_TRACE(duringWriteRest);
        TNfcSim::Command(QStringLiteral("reset"));
        Start(QStringLiteral("tag felica\nmodel 14\nreadings 300\n") + IdLine);
        // A 2 s write rest, longer than the 1 s limit below, makes the write case check that
        // closing does not wait out the rest.
        driver->Socket().Thread().SetWriteRestMs(2000);
        if (duringWriteRest)
            driver->AfterIdentity = {psWriteDate};
        ASSERT_TRUE(
            driver->WaitFor([&] { return driver->Ends(duringWriteRest ? psWriteDate : psReadDvcInfo) > 0; }));
        // No more events are handled: the worker is blocked handing one over, or resting.
        QElapsedTimer timer;
        timer.start();
        // Destroying the driver stops the worker and closes the reader, and portopen 0 confirms
        // the port was released.
        driver.reset();
        EXPECT_LT(timer.elapsed(), 1000);
        EXPECT_EQ(Sim("portopen"), QStringLiteral("0"));
    }
}

// As in the demo: the reader found through its registration, the meter set by the control file.
TEST_F(NfcLink, ReaderAnnouncedToDiscoveryAndDrivenByTheControlFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Registers the simulator library as a Kestrel reader in the temporary folder, where discovery
    // can find it.
    TVirtualDeviceRegistration reg(QStringLiteral("nfcsim"), TVirtualDeviceKind::vdKestrel,
                                   TNfcSim::LibraryPath(), QString(), folder.path());
    // Read parses the registration file back, and its LibraryPath is what the driver loads.
    const std::optional<TLinuxDevice> reader = TVirtualDeviceRegistry::Read(reg.FileName());
    ASSERT_TRUE(reader.has_value());
    ASSERT_EQ(DeviceRoleOf(*reader), TDeviceRole::drKestrel);

    QFile control(TNfcSim::ControlFile());
    // Commands go through the control file here instead of TNfcSim::Command.
    auto append = [&](const QString& lines) {
        ASSERT_TRUE(control.open(QIODevice::Append));
        control.write(lines.toLatin1());
        control.close();
    };
    append(QStringLiteral("reset\ntag sic4310\nmodel 16\nreadings 4\n") + MeterClock + IdLine);
    driver = std::make_unique<TNfcDriver>(reader->LibraryPath);
    driver->Connect();
    // The results are kept and the control file removed before any assertion, since a failing
    // ASSERT would return before the removal.
    const bool downloaded = driver->WaitDownloads(1);
    append(QStringLiteral("tag none\n"));
    const bool lost = driver->WaitFor([&] { return Info("LostRfSignal") == QStringLiteral("True"); });
    control.remove();
    ASSERT_TRUE(downloaded);
    EXPECT_TRUE(lost);
    ExpectGenerated(driver->Downloads[0], 4);
}

TEST(NfcReader, UnavailableReaderRaisesAtCreation) {
    TNfcSim::Command(QStringLiteral("reset\nreader off"));
    // With the reader off, a missing library and the simulator library alike fail at construction.
    for (const QString& path : {QStringLiteral("/nonexistent/libkestrelreader.so"), TNfcSim::LibraryPath()}) {
        SCOPED_TRACE(path.toStdString());
        try {
            TKestrelSocket socket(path);
            FAIL();
        } catch (const EKestrelDllInitFailed& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("KestrelDll initailization filed"));
        }
    }
    TNfcSim::Command(QStringLiteral("reader on"));
    TKestrelSocket socket(TNfcSim::LibraryPath());
    EXPECT_EQ(socket.Thread().KestrelVersion(), QStringLiteral("7"));
    // Connect needs an info list, and a list lacking the expected keys is refused too.
    EXPECT_THROW(socket.Connect(nullptr), EInfosNotAssigned);
    TNameValueList noBeep;
    EXPECT_THROW(socket.Connect(&noBeep), EInfosKeyValueNotExists);
}

TEST(NfcReader, LibraryWithoutTheReaderFunctionsIsNotUsed) {
    TKestrelDll dll(QStringLiteral(DMS_NOT_A_READER_LIBRARY));
    EXPECT_FALSE(dll.Loaded());
    // The load error names the missing entry point.
    EXPECT_TRUE(dll.LoadError().contains(QStringLiteral("DE_InitPort"))) << dll.LoadError().toStdString();
    EXPECT_FALSE(dll.InitPort());
}

TEST(NfcReader, LibraryPathSetting) {
    EXPECT_TRUE(TKestrelDll::DefaultLibraryPath().endsWith(QStringLiteral("libkestrelreader.so")));
    EXPECT_EQ(TKestrelDll::LibraryPath(), TKestrelDll::DefaultLibraryPath());
    TKestrelDll::SetLibraryPath(TNfcSim::LibraryPath());
    EXPECT_EQ(TKestrelDll::LibraryPath(), TNfcSim::LibraryPath());
    TNfcSim::Command(QStringLiteral("reset"));
    EXPECT_NE(TKestrelSocket::Make(), nullptr); // an empty path means the setting
    // SetLibraryPath is a static setting, so clearing it here keeps it from reaching later tests.
    TKestrelDll::SetLibraryPath(QString());
    // Make returns nullptr instead of throwing for a library that cannot be loaded.
    EXPECT_EQ(TKestrelSocket::Make(QStringLiteral("/nonexistent/libkestrelreader.so")), nullptr);
}

} // namespace
