// Which records of a download are stored: in the meter's memory order, against the readings
// already stored for the meter, whatever the meter's clock did; and meter lives played into the
// store through the real cable decoder.
#include "DataTestHelpers.h"
#include "core/base/mClock.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "device/decode/mPacket.Converter.h"
#include "support/MeterLife.h"
#include "support/PgServer.h"
#include "support/TestSupport.h"
#include "tools/vmeter/mMeterHistory.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

// A reading named by its value, taken `minutes` after 2024-03-05 08:00 (negative: earlier).
struct TR {
    int Minutes;
    int Value;
    int Event = 0;
};

QString DateOf(int minutes) {
    // Minutes become seconds after the base time, written in the stored date layout; 90 gives
    // 2024-03-05 09:30:00.000.
    return StoredTime::Text(QDateTime(QDate(2024, 3, 5), QTime(8, 0)).addSecs(qint64(minutes) * 60));
}

TPacketRecord Record(const TR& r) {
    return {DateOf(r.Minutes), QString::number(r.Value), QString::number(r.Event)};
}

// A download as the cable decoder delivers it: decoded from the last frame to the first, then
// sorted by date when that order is not already oldest first.
TPacketRecords Decoded(const std::vector<TR>& memory, bool sendsNewestFirst) {
    // When the meter sends newest first, the decoder's reversal restores memory order. When it
    // sends oldest first, the decoded list comes out newest first.
    std::vector<TR> decoded = memory; // the decoder reverses the arrival order
    if (!sendsNewestFirst)
        std::reverse(decoded.begin(), decoded.end());
    // byDate holds decoded positions sorted by minute. The stable sort keeps readings of the same
    // minute in decoded order.
    std::vector<int> byDate(decoded.size());
    std::iota(byDate.begin(), byDate.end(), 0);
    std::stable_sort(byDate.begin(), byDate.end(),
                     [&](int a, int b) { return decoded[size_t(a)].Minutes < decoded[size_t(b)].Minutes; });
    TPacketRecords list;
    list.Order.resize(decoded.size());
    for (size_t position = 0; position < byDate.size(); ++position) {
        list.Records.push_back(Record(decoded[size_t(byDate[position])]));
        // Order maps each decoded position to the record's index after sorting. Decoded [C at
        // Reset, B at 60, A at 0] sorts to [C, A, B], so Order is [0, 2, 1].
        list.Order[size_t(byDate[position])] = int(position);
    }
    return list;
}

std::vector<TReadingKey> Keys(const std::vector<TR>& readings) {
    std::vector<TReadingKey> keys;
    for (const TR& r : readings)
        keys.push_back({*StoredTime::Key(DateOf(r.Minutes)), r.Value, r.Event});
    return keys;
}

// The plan returns record indices; this turns them into values so each expectation can be written
// as values.
std::vector<int> Values(const TPacketRecords& list, const std::vector<int>& indices) {
    std::vector<int> values;
    for (int i : indices)
        values.push_back(list.Records[size_t(i)].Value.toInt());
    return values;
}

// The download moment given to the plan: one day and four hours after the base time.
const QDateTime Now(QDate(2024, 3, 6), QTime(12, 0));

TDevice Meter(const QString& lastValues = {}, const QString& syncDate = {}) {
    TDevice meter;
    // A fixed meter row; only the last values and the sync date vary between tests.
    meter.ID = 1;
    meter.UserID = 1;
    meter.DeviceIDCode = QStringLiteral("0B0C0F00");
    meter.LastValues = lastValues;
    meter.SyncDate = syncDate;
    return meter;
}

// That is 2,196,000 minutes before the base time.
constexpr int Reset = -60 * 24 * 1525; // a battery change: the clock restarts about four years back

struct TPlanCase {
    const char* Name;
    std::vector<TR> Stored; // the meter's stored readings, oldest stored first
    std::vector<TR> Memory; // what the meter holds, oldest recorded first
    std::vector<int> New;   // values of the readings to store, in memory order
};

TEST(PacketSyncPlan, StoresWhatTheMeterHoldsBeyondItsStoredReadingsInMemoryOrder) {
    const std::vector<TR> ten = {{0, 100},   {60, 101},  {120, 102}, {180, 103}, {240, 104},
                                 {300, 105}, {360, 106}, {420, 107}, {480, 108}, {540, 109}};
    auto plus = [](std::vector<TR> a, const std::vector<TR>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    auto from = [](const std::vector<TR>& a, size_t first) {
        return std::vector<TR>(a.begin() + first, a.end());
    };
    const std::vector<TR> afterReset = {
        {Reset, 200}, {Reset + 30, 201}, {Reset + 90, 202}, {Reset + 95, 203}, {Reset + 200, 204}};
    const std::vector<TR> later = {{Reset + 300, 205}, {Reset + 400, 206}, {Reset + 500, 207}};
    // Each case gives the stored readings, the meter's memory and the values expected new. After a
    // reset following the tenth reading, 15 readings are stored and the memory holds 18, so only
    // 205, 206 and 207 are new. A reading stored once but held twice in memory is stored once
    // more. With a memory that overflowed or was cleared, every reading not matched against the
    // stored ones is new.
    const TPlanCase cases[] = {
        {"empty download", ten, {}, {}},
        {"first download, dates jumping back",
         {},
         plus(ten, afterReset),
         {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 200, 201, 202, 203, 204}},
        {"the same memory again", ten, ten, {}},
        {"clock reset after the 10th reading: 15, then 18 readings",
         plus(ten, afterReset),
         plus(plus(ten, afterReset), later),
         {205, 206, 207}},
        {"nothing new since a clock reset", plus(ten, afterReset), plus(ten, afterReset), {}},
        {"clock set back an hour among the stored readings",
         ten,
         plus(ten, {{500, 110}, {520, 111}, {600, 112}}),
         {110, 111, 112}},
        {"clock set back before every stored reading", ten, plus(ten, {{-30, 110}, {-20, 111}}), {110, 111}},
        {"a pair in one minute, then more",
         plus(ten, {{600, 110}, {600, 111}}),
         plus(ten, {{600, 110}, {600, 111}, {600, 112}, {700, 113}}),
         {112, 113}},
        {"a genuine second identical reading",
         plus(ten, {{600, 110}}),
         plus(ten, {{600, 110}, {600, 110}}),
         {110}},
        {"full memory dropped its oldest for seven new",
         ten,
         plus(from(ten, 7),
              {{600, 110}, {660, 111}, {720, 112}, {780, 113}, {840, 114}, {900, 115}, {960, 116}}),
         {110, 111, 112, 113, 114, 115, 116}},
        {"full memory overflowed since the last download",
         ten,
         {{600, 110}, {660, 111}, {720, 112}},
         {110, 111, 112}},
        {"memory cleared", ten, {{600, 110}, {660, 111}}, {110, 111}},
        {"memory cleared and the clock reset", ten, afterReset, {200, 201, 202, 203, 204}},
        // an older program stored each download by date, the clock reset ones first
        {"stored by date before",
         plus(afterReset, ten),
         plus(from(ten, 2), plus(afterReset, later)),
         {205, 206, 207}},
    };
    for (const TPlanCase& c : cases)
        for (const bool newestFirst : {false, true}) {
            const TPacketRecords list = Decoded(c.Memory, newestFirst);
            const TPacketSyncPlan plan = TDB::PacketSyncPlan(Meter(), list, Keys(c.Stored), Now);
            EXPECT_EQ(Values(list, plan.New), c.New) << c.Name << (newestFirst ? ", newest first" : "");
            // With more than two readings the plan can tell the sending order; Reversed is true
            // when the meter sends oldest first.
            if (c.Memory.size() > 2) {
                EXPECT_EQ(plan.Reversed, !newestFirst) << c.Name << ": the order the meter sends";
            }
        }
}

TEST(PacketSyncPlan, AFirstDownloadOfOneMinuteStoredTheWrongWayRoundIsNotStoredAgain) {
    // nothing told the order of the first download: it was stored as decoded
    const std::vector<TR> first = {{0, 100}, {0, 101}};
    const TPacketRecords firstList = Decoded(first, false);
    const TPacketSyncPlan firstPlan = TDB::PacketSyncPlan(Meter(), firstList, {}, Now);
    std::vector<TR> stored;
    // Both are stored as minute-0 readings, in whatever order the plan chose.
    for (int value : Values(firstList, firstPlan.New))
        stored.push_back({0, value});
    EXPECT_EQ(stored.size(), 2u);
    // The next download holds the pair plus two later readings. The pair must match what was
    // stored whatever its order, which leaves 102 and 103.
    const TPacketRecords list = Decoded({{0, 100}, {0, 101}, {30, 102}, {60, 103}}, false);
    EXPECT_EQ(Values(list, TDB::PacketSyncPlan(Meter(), list, Keys(stored), Now).New),
              (std::vector<int>{102, 103}));
}

struct TLastValuesCase {
    const char* Name;
    std::vector<TR> Before; // the download whose last values the meter row holds
    std::vector<TR> Memory;
    std::vector<int> New;
};

// Readings another program stored carry no meter number of ours: the last values it wrote are
// all there is to go by.
TEST(PacketSyncPlan, WithNothingOfTheMeterStoredItsLastValuesMarkWhatWasStored) {
    // Six readings an hour apart, the third with event 16, stand for the download whose last
    // values the meter row holds.
    const std::vector<TR> six = {{0, 100}, {60, 110}, {120, 120, 16}, {180, 130}, {240, 140}, {300, 150}};
    const TLastValuesCase cases[] = {
        {"same download again", six, six, {}},
        {"two new records",
         six,
         {six[0], six[1], six[2], six[3], six[4], six[5], {1440, 90}, {1500, 95}},
         {90, 95}},
        {"memory cleared", six, {{10000, 100}, {10060, 101}}, {100, 101}},
        // the items reach past the end of this download: the unchecked ones count as found
        {"items past the end", six, {six[0], six[1], six[2]}, {}},
        {"same minute told apart by value", {{0, 100}, {0, 101}}, {{0, 100}, {0, 101}, {0, 102}}, {102}},
        // items carry 999 for values above 998
        {"value above 998", {six[0], {30, 1200}}, {six[0], {30, 1200}, six[1]}, {110}},
        {"event above 99", {six[0], {30, 80, 130}}, {six[0], {30, 80, 130}, six[1]}, {110}},
    };
    for (const TLastValuesCase& c : cases) {
        TPacketRecords before;
        for (const TR& r : c.Before)
            before.Records.push_back(Record(r));
        TPacketRecords list;
        for (const TR& r : c.Memory)
            list.Records.push_back(Record(r));
        // The meter's LastValues text is built from Before, as a sync would write it, and no
        // stored keys are passed.
        const TPacketSyncPlan plan = TDB::PacketSyncPlan(Meter(before.LastValues()), list, {}, Now);
        EXPECT_EQ(Values(list, plan.New), c.New) << c.Name;
    }
    TPacketRecords seconds;
    seconds.Records = {
        {QStringLiteral("2024-03-05 08:00:30.000"), QStringLiteral("100"), QStringLiteral("0")}};
    // The item keeps minutes only, 202403050800, while the record is at 08:00:30, so the record
    // counts as new.
    EXPECT_EQ(TDB::PacketSyncPlan(Meter(QStringLiteral("20240305080010000")), seconds, {}, Now).New.size(),
              1u)
        << "differing seconds do not match";
}

TEST(PacketSyncPlan, UnreadableLastValuesStandForNothing) {
    TPacketRecords list;
    list.Records = {Record({0, 100}), Record({60, 101})};
    for (const char* lastValues :
         {"2020030507001001", "202003050700100,202003050800110", "202013450700100000"}) {
        // With nothing stored, both records are new.
        EXPECT_EQ(TDB::PacketSyncPlan(Meter(QLatin1String(lastValues)), list, {}, Now).New.size(), 2u)
            << lastValues;
        // With the minute-0 reading of 100 stored, only record 1 is new.
        EXPECT_EQ(TDB::PacketSyncPlan(Meter(QLatin1String(lastValues)), list, Keys({{0, 100}}), Now).New,
                  (std::vector<int>{1}))
            << "the stored readings decide";
    }
}

TEST(PacketSyncPlan, NewReadingsWhoseDatesCannotBeRightAreCounted) {
    const QString previousSync = StoredTime::Text(Now.addDays(-1));
    struct TClockCase {
        const char* Name;
        std::vector<TR> Stored;
        std::vector<TR> Memory;
        QString Sync;
        int Suspect;
    };
    // now is the number of minutes from the base time to Now, 28 hours or 1680. sync is one day
    // earlier, 240: the previous download's time in the same units.
    const int now = int(QDateTime(QDate(2024, 3, 5), QTime(8, 0)).secsTo(Now) / 60);
    const int sync = now - 24 * 60;
    // An hour ahead and 50 minutes before the previous download are tolerated, but three hours is
    // not. On a first download, with no sync date, readings far in the past are not counted. After
    // a previous download the two reset readings are counted. Readings already stored are never
    // counted.
    const TClockCase cases[] = {
        {"on time", {}, {{sync + 10, 100}, {now - 10, 101}}, previousSync, 0},
        {"an hour ahead (summer time)", {}, {{now + 60, 100}}, previousSync, 0},
        {"three hours ahead", {}, {{now + 180, 100}, {now + 190, 101}}, previousSync, 2},
        {"50 minutes before the previous download (summer time, a Time Sync)",
         {},
         {{sync - 50, 100}},
         previousSync,
         0},
        {"three hours before the previous download", {}, {{sync - 180, 100}}, previousSync, 1},
        // nothing but now to go by
        {"a battery change on a first download", {}, {{sync, 100}, {Reset, 101}, {Reset + 30, 102}}, {}, 0},
        {"a battery change since the previous download",
         {},
         {{sync + 60, 100}, {Reset, 101}, {Reset + 30, 102}},
         previousSync,
         2},
        {"readings stored before are not counted again",
         {{Reset, 101}},
         {{Reset, 101}, {now - 5, 102}},
         previousSync,
         0},
    };
    for (const TClockCase& c : cases) {
        const TPacketRecords list = Decoded(c.Memory, false);
        const TPacketSyncPlan plan = TDB::PacketSyncPlan(Meter({}, c.Sync), list, Keys(c.Stored), Now);
        EXPECT_EQ(plan.ClockSuspect, c.Suspect) << c.Name;
        // FirstClockSuspect is set exactly when some reading was counted.
        EXPECT_EQ(plan.FirstClockSuspect >= 0, c.Suspect > 0) << c.Name;
    }
}

// ---- meter lives played into the store

QByteArray GlucoseFrame(const TMeterReading& r) {
    // A fixed frame start is followed by the date and minute as single bytes, with the year less
    // 2000. Then come the value in two bytes, high byte first, the event byte and a fixed tail.
    QByteArray f = QByteArray::fromHex("5330102000");
    const QDate d = r.Date.date();
    const QTime t = r.Date.time();
    f.append(char(d.year() - 2000)).append(char(d.month())).append(char(d.day()));
    f.append(char(t.hour())).append(char(t.minute()));
    f.append(char(r.Value >> 8)).append(char(r.Value & 0xFF)).append(char(r.Event));
    f.append(QByteArray::fromHex("0000E6000"
                                 "0AA"));
    return f;
}

// The store's side of a meter's life: each completed download goes through the real cable
// decoder into DevicePacketSync at the download's moment, into the file or a clinic's server.
class StoreHistory : public DatabaseTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // With a true parameter the store is a scratch server database instead of the file;
        // without a test server address the run is skipped.
        if (GetParam()) {
            if (TestServerAddress().isEmpty())
                GTEST_SKIP() << "no test server (VELTRA_DMS_TEST_PG): run through ctest";
            CloseDatabase();
            FServer.emplace();
            TDBSettings settings = ScratchDatabaseSettings(FWorkDir);
            settings.FileName = FServer->Address();
            FDB = std::make_unique<TDB>(settings);
        }
        // Each run files one patient and one meter, and the meter takes the patient ID read after
        // Update.
        TUser patient;
        FDB->Update(patient);
        FMeter.UserID = patient.ID;
        FMeter.DeviceIDCode = QStringLiteral("0B0C0F00112233445566778899AABBCCDDEEFF");
        FDB->Update(FMeter);
    }
    void TearDown() override {
        // Resetting the clock source ends the fixed time that Play sets.
        TClock::SetSource({});
        DatabaseTest::TearDown();
        FServer.reset();
    }
    void ForgetReadings() {
        // Deletes the stored readings outside the service and clears the meter's last values and
        // sync date in memory, so the next life starts as a first download.
        ExecSql(FDB->FileName(), QStringLiteral("DELETE FROM [glucoses]"));
        FMeter.LastValues.clear();
        FMeter.SyncDate.clear();
    }

    // Empty when every completed download left the meter's readings stored each once (and, with
    // inOrder, in the order the meter took them).
    QString Play(const TMeterHistory& history, bool inOrder = false) {
        QDateTime previous;
        int number = 0;
        for (const TMeterHistory::TDownload& d : history.Downloads()) {
            ++number;
            if (!d.Completed())
                continue; // the cable was pulled: the session never reaches the store
            TBytesList frames;
            for (const TMeterReading& r : d.Transfer.Memory)
                frames.append(GlucoseFrame(r));
            // A meter that sends newest first delivers its frames in reverse memory order.
            if (history.NewestFirst())
                std::reverse(frames.begin(), frames.end());
            auto list = std::make_shared<TCP210xGlucoseList>();
            list->LoadFromBytes(frames, 0);
            // The store's clock reads the download's moment, so its sync date and clock checks see
            // the time the download happened.
            TClock::SetSource([at = d.RealTime] { return at; });
            TPacketSyncResult result;
            if (!FDB->DevicePacketSync(FMeter, TMeasurementRecords(list), &result))
                return QStringLiteral("download %1 was refused").arg(number);
            // The stored readings must equal, each once, those that the meter's life says are held
            // by now.
            const QStringList stored = MeterLife::Readings(FDB->UserGlucoses(FMeter.UserID));
            const QStringList held = MeterLife::Readings(d.Held);
            if (const QString difference = MeterLife::Difference(stored, held); !difference.isEmpty())
                return QStringLiteral("after download %1:\n%2").arg(number).arg(difference);
            if (inOrder && MeterLife::MinuteOrder(stored) != MeterLife::MinuteOrder(held))
                return QStringLiteral("after download %1, stored in the order\n%2\nnot\n%3")
                    .arg(number)
                    .arg(stored.join(u'\n'), held.join(u'\n'));
            // The count the sync reports must equal the number of readings new in this download.
            if (result.Stored != d.New.size())
                return QStringLiteral("download %1 reported %2 stored").arg(number).arg(result.Stored);
            // The expected count of clock-suspect readings depends on this download and on the
            // moment of the previous completed one.
            if (const int expected = MeterLife::ExpectedClockSuspects(d, previous);
                result.ClockSuspect != expected)
                return QStringLiteral("download %1: %2 readings with a wrong clock, expected %3")
                    .arg(number)
                    .arg(result.ClockSuspect)
                    .arg(expected);
            // Only completed downloads move the previous moment forward.
            previous = d.RealTime;
        }
        return {};
    }

    TDevice FMeter;
    std::optional<TScratchServerDatabase> FServer;
};

// The lives of the table tests in the session (through the cable) are checked here too, and
// every one of them either way round.
const char* const Lives[] = {
    "measure 10; reset-clock; measure 5; download; measure 3; download",
    "measure 6; download; measure 2 20; clock-back 60; measure 3 10; download; measure 2; download",
    "clock-ahead 10; measure 5 3; download; time-sync; measure 3 2; download",
    "measure 3; pair; download; pair same; measure 2; download; pair; download",
    "measure 8; download; clear; measure 4; download; clear; download; measure 1; download",
    "capacity 10; measure 10; download; measure 7; download; measure 12; download",
    "measure 8; download cut 3; measure 2; download; measure 1; download cut 5; download",
    "capacity 12; measure 10; reset-clock; pair; download cut 4; measure 3; download; clear; reset-clock; "
    "measure 2; download; reset-clock; measure 2; download",
    // the first download, a lone pair, cannot tell the order; then the full memory drops half of it
    "capacity 6; pair; download; measure 5; download; download",
};

// Each life runs once with each sending order put in front of its script, and the stored order is
// checked too.
TEST_P(StoreHistory, TableOfMeterLives) {
    for (const char* life : Lives)
        for (const char* order : {"oldest-first", "newest-first"}) {
            ForgetReadings();
            const QString script = QStringLiteral("%1; %2").arg(QLatin1String(order), QLatin1String(life));
            const QString outcome = Play(TMeterHistory::Parse(script), true);
            EXPECT_TRUE(outcome.isEmpty()) << script.toStdString() << "\n" << outcome.toStdString();
        }
}

// Random lives: VELTRA_RANDOM_LIVES sets how many (the suite runs a fixed number), and
// VELTRA_RANDOM_SEED the first seed.
TEST_P(StoreHistory, RandomMeterLives) {
    // When the variable is unset, 15 lives are played.
    const int lives = qEnvironmentVariableIsSet("VELTRA_RANDOM_LIVES")
                          ? qEnvironmentVariableIntValue("VELTRA_RANDOM_LIVES")
                          : 15;
    // An unset seed reads as 0, and life i uses seed first + i.
    const quint32 first = quint32(qEnvironmentVariableIntValue("VELTRA_RANDOM_SEED"));
    int failed = 0, downloads = 0;
    for (int i = 0; i < lives; ++i) {
        ForgetReadings();
        const QString script = TMeterHistory::RandomScript(first + quint32(i), 10);
        const TMeterHistory history = TMeterHistory::Parse(script);
        downloads += int(history.Downloads().size());
        // Random lives check the stored set and the counts, but not the order.
        const QString outcome = Play(history);
        EXPECT_TRUE(outcome.isEmpty()) << script.toStdString() << "\n" << outcome.toStdString();
        failed += !outcome.isEmpty();
    }
    std::printf("random meter lives in the store: %d lives, %d downloads, %d failed\n", lives, downloads,
                failed);
}

// Runs every StoreHistory test against the file and against the server, named File and Server.
INSTANTIATE_TEST_SUITE_P(Engines, StoreHistory, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Server") : std::string("File");
                         });

} // namespace
