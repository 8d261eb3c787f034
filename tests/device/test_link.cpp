/*
 * Connects the real CP210x socket to a virtual meter over its serial port and checks whole
 * transfers from end to end. These cover reading glucose, HbA1c and lipid records, writing an
 * identity or the clock, line faults, differing length-byte conventions, rests between transfers,
 * a stalled meter and the standalone meter program. The MeterLink fixture records each socket
 * callback into counters and lists. Start builds the meter, connects the socket to the meter's
 * port and listens. WaitEnd spins a local event loop until the end callback quits it or a timer
 * does. Decode builds the list class for the reported model and loads the buffered frames.
 */
#include "device/decode/mPacket.Converter.h"
#include "device/usb/mSocket.CP210x.h"
#include "tools/vmeter/mVirtualMeter.h"

#include "PrintQt.h"
#include "support/TestSupport.h"
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Appends the name to the device data directory fixed at build time.
QString Data(const char* name) {
    return QStringLiteral(DMS_DEVICE_DATA_DIR "/") + QLatin1String(name);
}

// The real cable link on the port side of a virtual meter, with every event recorded.
class MeterLink : public ::testing::Test {
protected:
    // Every handler is set before Start connects, so no event of the first transfer is missed. The
    // scenario request is answered from the answer field, which tests set before Start to choose
    // reading, writing an ID or writing the clock. The end handler quits the waiting loop, which
    // is what lets WaitEnd return before its timeout.
    void SetUp() override {
        socket.SetOnBeginTrans([this] { ++begins; });
        socket.SetOnSendingID([this] { ++identified; });
        socket.SetOnScenarioReq([this](TPacketScenario& s) { s = answer; });
        socket.SetOnEndTrans([this](TPacketScenario s, bool success, const QByteArray&) {
            ++ends;
            endScenario = s;
            endSuccess = success;
            waiting.quit();
        });
        socket.SetOnRcvData([this](TPacketScenario, bool, const QByteArray& f) { received.append(f); });
        socket.SetOnSndData([this](TPacketScenario, const QByteArray& f) { sent.append(f); });
        socket.SetOnMeasureProgress([this](bool total, qint64 v) { progress.append({total, v}); });
        // Only outgoing steps are kept, so sentSteps lists the labels of sent packets in order.
        socket.SetOnStep([this](const QString& label, bool send, const QByteArray&) {
            if (send)
                sentSteps << label;
        });
    }
    // gtest calls this after each test, and looping tests also call it before each round. The
    // meter is checked because the first round has none yet.
    void TearDown() override {
        socket.Disconnect();
        if (meter)
            meter->Stop();
    }

    // Replacing meter destroys any previous meter. Connect takes the port from the Comport entry.
    // A failing Listen records a fatal failure and returns from Start.
    void Start(TMeterOptions options) {
        meter = std::make_unique<TVirtualMeter>(std::move(options));
        meter->Start();
        TNameValueList infos;
        infos.SetValue(QStringLiteral("Comport"), meter->PortName());
        socket.Connect(&infos);
        ASSERT_TRUE(socket.Listen());
    }
    // Runs the event loop until the transfer ends: the port's bytes are handled the moment they
    // arrive, which a meter handing over one byte at a time waits for.
    bool WaitEnd(int ms = 8000) {
        // The loop is entered only when no end has been seen yet. The single-shot timer bounds the
        // wait to ms milliseconds.
        if (ends == 0) {
            QTimer timeout;
            timeout.setSingleShot(true);
            QObject::connect(&timeout, &QTimer::timeout, &waiting, &QEventLoop::quit);
            timeout.start(ms);
            waiting.exec();
        }
        // Only the count tells the result: a timeout and a missing end both give false.
        return ends > 0;
    }
    // The Model info is read as an integer and narrowed to a byte. For example, Model=48 gives
    // 0x30, which ModelFromByte maps to M13, so the factory picks the list class for that model.
    IMeasurementListPtr Decode() {
        IMeasurementListPtr list = TMeasurementListFactory::Build(
            ModelFromByte(quint8(socket.GetInfoInts(QStringLiteral("Model")))), dcCP210x);
        list->LoadFromBytes(socket.Bytes(), 0);
        return list;
    }
    // Gathers one field from each record in list order, so a whole column is compared at once.
    static QStringList Column(const IMeasurementList& list, const char* key) {
        QStringList values;
        for (int i = 0; i < list.Count(); ++i)
            values << list.Datas(i).Value(QLatin1String(key));
        return values;
    }

    TCP210xComportSocket socket;
    std::unique_ptr<TVirtualMeter> meter;
    QEventLoop waiting;
    // The scenario handed to the socket when it asks. Tests change it before Start.
    TPacketScenario answer = psReadMeasurements;
    int begins = 0, identified = 0, ends = 0;
    TPacketScenario endScenario = psNone;
    bool endSuccess = false;
    QList<QByteArray> received, sent;
    QList<std::pair<bool, qint64>> progress;
    QStringList sentSteps;
};

TEST_F(MeterLink, ReadsGlucoseHandedOverOneByteAtATime) {
    TMeterOptions o;
    o.Readings = LoadMeterReadings(Data("glucose.csv"));
    o.ByteAtATime = true; // 170 and 426 put an 0xAA inside their frames
    Start(o);
    ASSERT_TRUE(WaitEnd());
    EXPECT_GE(begins, 1);
    EXPECT_EQ(identified, 1);
    EXPECT_EQ(endScenario, psReadMeasurements);
    EXPECT_TRUE(endSuccess);
    // Entries appear in the order the socket set them, each ending in CRLF. Cnt=5 equals the five
    // readings in glucose.csv.
    EXPECT_EQ(socket.Infos().Text(),
              QStringLiteral("Chipset=CP210x\r\nType=83\r\nModel=48\r\nCnt=5\r\nID=0B0C0F\r\n"
                             "IDCode=00112233445566778899AABBCCDDEEFF\r\nProductName=M13\r\n"));
    ASSERT_EQ(socket.BytesCount(), 5);
    // The first event carries the total with true. Each reading then adds one event with the
    // running count and false.
    EXPECT_EQ(progress, (QList<std::pair<bool, qint64>>{
                            {true, 5}, {false, 1}, {false, 2}, {false, 3}, {false, 4}, {false, 5}}));
    const IMeasurementListPtr list = Decode();
    EXPECT_EQ(Column(*list, "Value"), (QStringList{"98", "170", "426", "55", "10"}));
    EXPECT_EQ(Column(*list, "Event"), (QStringList{"16", "32", "0", "2", "13"}));
    EXPECT_EQ(Column(*list, "Temp"), (QStringList{"215", "220", "231", "198", "4881"})); // 11 13 passed raw
    EXPECT_EQ(list->Datas(2).Value(QStringLiteral("Date")), QStringLiteral("2024-03-02 12:00:00.000"));
    ASSERT_TRUE(meter->WaitDone(2000));
    EXPECT_EQ(meter->ReadingsAcknowledged(), 5);
    EXPECT_EQ(meter->Transfers(), 1);
    const QList<QByteArray> host = meter->HostFrames();
    // The first host frame answers the search. The six after it are identical to each other.
    ASSERT_EQ(host.size(), 7);
    EXPECT_EQ(host[0], QByteArray::fromHex("53100410405"
                                           "0AA"));
    for (int i = 1; i < host.size(); ++i)
        EXPECT_EQ(host[i], QByteArray::fromHex("53100410607"
                                               "0AA"));
    // The frames the socket reports as sent are exactly those the meter received, in the same
    // order.
    EXPECT_EQ(sent, host);
    EXPECT_EQ(sentSteps.first(), QStringLiteral("Searched     "));
    EXPECT_EQ(sentSteps.last(), QStringLiteral("Received     "));
    // Five reading frames plus three other frames arrive at the socket.
    EXPECT_EQ(received.size(), 1 + 1 + 5 + 1);
}

TEST_F(MeterLink, ReadingsEndOldestFirstInEitherSendingOrder) {
    // Each round tears down the previous meter and resets ends so that WaitEnd waits again. Both
    // sending orders must decode to the same oldest-first dates.
    for (bool newestFirst : {false, true}) {
        TearDown();
        ends = 0;
        TMeterOptions o;
        o.Readings = GenerateMeterReadings(3);
        o.NewestFirst = newestFirst;
        Start(o);
        ASSERT_TRUE(WaitEnd());
        const IMeasurementListPtr list = Decode();
        EXPECT_EQ(Column(*list, "Date"), (QStringList{"2024-01-01 00:00:00.000", "2024-01-01 01:00:00.000",
                                                      "2024-01-01 02:00:00.000"}))
            << "newest first " << newestFirst;
    }
}

TEST_F(MeterLink, ReadsHbA1cAndEveryHostFrameCarriesTheDeviceType) {
    TMeterOptions o;
    o.Model = 0x40;
    o.Readings = LoadMeterReadings(Data("hba1c.csv"));
    Start(o);
    ASSERT_TRUE(WaitEnd());
    // The type 131 is 0x83, the same value that the first byte of every host frame must carry.
    EXPECT_EQ(socket.GetInfoStrs(QStringLiteral("Type")), QStringLiteral("131"));
    const IMeasurementListPtr list = Decode();
    // Model byte 0x40 makes the factory build the HbA1c list.
    ASSERT_TRUE(dynamic_cast<TCP210xHbA1cList*>(list.get()));
    EXPECT_EQ(Column(*list, "Value"), (QStringList{"57", "62"}));
    EXPECT_EQ(Column(*list, "BarCode"), (QStringList{"LOT2402A", "LOT2402B"}));
    for (const QByteArray& f : meter->HostFrames())
        EXPECT_EQ(quint8(f[0]), 0x83);
}

TEST_F(MeterLink, ReadsLipidPanelsLongShortAndSingle) {
    TMeterOptions o;
    o.Model = 0x50;
    o.Readings = LoadMeterReadings(Data("lipid.json"));
    o.ByteAtATime = true;
    Start(o);
    ASSERT_TRUE(WaitEnd()); // the analyser's 7-byte end frame closes with 0x6A
    const IMeasurementListPtr list = Decode();
    ASSERT_TRUE(dynamic_cast<TCP210xCholesterolList*>(list.get()));
    EXPECT_EQ(Column(*list, "TestedKind"), (QStringList{"ctkMulti", "ctkMulti", "ctkHDL"}));
    // The second panel is the short form without glucose, so it reads 0. The third is a single HDL
    // test, with only HDL set.
    EXPECT_EQ(Column(*list, "BloodGlucose"), (QStringList{"101", "0", "0"}));
    EXPECT_EQ(Column(*list, "TotalCholesterol"), (QStringList{"190", "205", "0"}));
    EXPECT_EQ(Column(*list, "Triglycerides"), (QStringList{"170", "426", "0"}));
    EXPECT_EQ(Column(*list, "HDLCholesterol"), (QStringList{"45", "52", "61"}));
    EXPECT_EQ(Column(*list, "Event"), (QStringList{"16", "32", "0"}));
}

TEST_F(MeterLink, WritesAFreshIdentityIntoAMeterWithout) {
    TMeterOptions o;
    o.HasIdentity = false;
    answer = psWriteID;
    QString id, code;
    // Inside the request the socket still holds the all-A IDCode that the meter reported. The
    // generated GUID code and ID are handed back, and the meter must end up storing them.
    socket.SetOnDeviceIDReq([&](QString& i, QString& c) {
        EXPECT_EQ(socket.GetInfoStrs(QStringLiteral("IDCode")), QString(32, u'A'));
        TDeviceIDGenerator::Get(digkGUID, TDeviceModel::M13, code, id);
        i = id;
        c = code;
        return true;
    });
    Start(o);
    ASSERT_TRUE(WaitEnd());
    EXPECT_EQ(endScenario, psWriteID);
    ASSERT_TRUE(meter->WaitDone(2000));
    EXPECT_EQ(meter->ID(), QStringLiteral("0B0C0F"));
    EXPECT_EQ(meter->IDCode(), code);
    EXPECT_EQ(socket.GetInfoStrs(QStringLiteral("IDCode")), code);
    const QList<QByteArray> host = meter->HostFrames();
    // Three host frames: the search answer, the ID write that starts 53 10 16 40, and a last
    // frame. No reading is buffered in a write scenario.
    ASSERT_EQ(host.size(), 3);
    EXPECT_EQ(host[1].left(4), QByteArray::fromHex("53101640"));
    EXPECT_EQ(host[2], QByteArray::fromHex("53100410607"
                                           "0AA"));
    EXPECT_EQ(socket.BytesCount(), 0);
}

TEST_F(MeterLink, WritesTheMeterClock) {
    answer = psWriteDate;
    socket.SetOnDateTimeReq([](QDateTime& d) { d = QDateTime(QDate(2020, 3, 5), QTime(14, 7)); });
    Start(TMeterOptions{});
    ASSERT_TRUE(WaitEnd());
    ASSERT_TRUE(meter->WaitDone(2000));
    EXPECT_EQ(meter->Clock(), QDateTime(QDate(2020, 3, 5), QTime(14, 7)));
    // The second host frame is the clock write, compared byte for byte.
    EXPECT_EQ(meter->HostFrames().value(1), QByteArray::fromHex("5310134144415445323032303033303531343037"
                                                                "51AA"));
    EXPECT_EQ(meter->Transfers(), 1);
}

// Each fault runs a fresh meter with six generated readings. Every fault must still yield one
// identification, model 48 and every reading value in order.
TEST_F(MeterLink, LineFaultsLoseNoReading) {
    const struct {
        const char* name;
        std::function<void(TMeterOptions&)> set;
    } faults[] = {
        {"lone zero",
         [](TMeterOptions& o) {
             o.LoneZero = true;
         }},
        {"garbage",
         [](TMeterOptions& o) {
             o.Garbage = DefaultMeterGarbage();
         }},
        {"garbage byte by byte",
         [](TMeterOptions& o) {
             o.Garbage = DefaultMeterGarbage();
             o.ByteAtATime = true;
         }},
        {"error reply",
         [](TMeterOptions& o) {
             o.ErrorReply = true;
         }},
        {"stray error byte",
         [](TMeterOptions& o) {
             o.Garbage = QByteArray("\x7C");
         }}, // cleared by the quiet line
        {"unknown model 0x99",
         [](TMeterOptions& o) {
             o.UnknownModel = true;
         }},
    };
    for (const auto& fault : faults) {
        // Tearing down drops the previous meter and port. The counters are reset so this round's
        // end is the one awaited.
        TearDown();
        ends = identified = 0;
        TMeterOptions o;
        o.Readings = GenerateMeterReadings(6); // 170 and 426 among them
        fault.set(o);
        Start(o);
        ASSERT_TRUE(WaitEnd()) << fault.name;
        EXPECT_EQ(identified, 1) << fault.name; // the 0x99 identification is dropped without an event
        EXPECT_EQ(socket.GetInfoStrs(QStringLiteral("Model")), QStringLiteral("48")) << fault.name;
        const IMeasurementListPtr list = Decode();
        QStringList expected;
        for (const TMeterReading& r : o.Readings)
            expected << QString::number(r.Value);
        EXPECT_EQ(Column(*list, "Value"), expected) << fault.name;
    }
}

// Meters differ in what their length byte counts: the bytes after it, the whole frame, nothing.
// Every reading arrives once all the same, handed over a byte at a time between line noise,
// 0xAA inside values included.
TEST_F(MeterLink, DownloadsWhateverTheLengthByteCounts) {
    // Three meters are each run under three length conventions. Every round delivers byte by byte
    // between the default garbage.
    TMeterOptions glucose;
    glucose.Readings = GenerateMeterReadings(6); // 170 first, 426 last
    TMeterOptions a1c;
    a1c.Model = 0x40;
    a1c.Readings = LoadMeterReadings(Data("hba1c.csv"));
    {
        // a checksum of 0xAA puts two end bytes in a row: only the length byte tells them apart
        const TVirtualMeter builder(a1c);
        // r refers into a1c itself, so the adjusted reading is what the HbA1c round below sends.
        // builder only renders frames and is gone at the closing brace.
        TMeterReading& r = a1c.Readings[0];
        // Raises the temperature one step at a time until byte 35 of the frame is 0xAA. The bound
        // of 1000 ends the loop if no value gets there, and the ASSERT then fails.
        while (quint8(builder.ReadingFrame(r).at(35)) != 0xAA && r.Temp < 1000)
            ++r.Temp;
        ASSERT_EQ(quint8(builder.ReadingFrame(r).at(35)), 0xAA);
    }
    TMeterOptions lipid;
    lipid.Model = 0x50;
    lipid.Readings = LoadMeterReadings(Data("lipid.json"));
    QStringList glucoseValues;
    for (const TMeterReading& r : glucose.Readings)
        glucoseValues << QString::number(r.Value);
    const struct {
        const char* name;
        TMeterOptions options;
        const char* key;
        QStringList values;
    } meters[] = {
        {"glucose", glucose, "Value", glucoseValues},
        {"HbA1c", a1c, "BarCode", {"LOT2402A", "LOT2402B"}},
        {"lipid", lipid, "Triglycerides", {"170", "426", "0"}},
    };
    const std::pair<TLengthByte, const char*> counts[] = {
        {TLengthByte::AfterLength, "after"}, {TLengthByte::WholeFrame, "whole"}, {TLengthByte::Zero, "zero"}};
    // Three conventions times three meters give nine rounds. name tags every failure with both.
    for (const auto& [count, countName] : counts)
        for (const auto& m : meters) {
            const std::string name = std::string(m.name) + ", length byte " + countName;
            TearDown();
            ends = identified = 0;
            TMeterOptions o = m.options;
            o.LengthByte = count;
            o.ByteAtATime = true;
            o.Garbage = DefaultMeterGarbage();
            Start(o);
            ASSERT_TRUE(WaitEnd()) << name;
            EXPECT_EQ(identified, 1) << name;
            EXPECT_TRUE(endSuccess) << name;
            // One buffered frame per reading shows that none was lost or doubled despite the
            // noise.
            EXPECT_EQ(socket.BytesCount(), o.Readings.size()) << name;
            const IMeasurementListPtr list = Decode();
            EXPECT_EQ(Column(*list, m.key), m.values) << name;
            if (o.Model == 0x50) { // the short form has no glucose
                EXPECT_EQ(Column(*list, "BloodGlucose"), (QStringList{"101", "0", "0"})) << name;
            }
            ASSERT_TRUE(meter->WaitDone(2000)) << name;
            // The meter must also have had every reading acknowledged, within a single transfer.
            EXPECT_EQ(meter->ReadingsAcknowledged(), o.Readings.size()) << name;
            EXPECT_EQ(meter->Transfers(), 1) << name;
        }
}

// Writing the clock is repeated for the whole-frame and zero conventions, byte by byte.
// WritesTheMeterClock covers the default options.
TEST_F(MeterLink, WritesWhateverTheLengthByteCounts) {
    answer = psWriteDate;
    socket.SetOnDateTimeReq([](QDateTime& d) { d = QDateTime(QDate(2020, 3, 5), QTime(14, 7)); });
    for (TLengthByte count : {TLengthByte::WholeFrame, TLengthByte::Zero}) {
        TearDown();
        ends = 0;
        TMeterOptions o;
        o.LengthByte = count;
        o.ByteAtATime = true;
        Start(o);
        ASSERT_TRUE(WaitEnd()) << int(count);
        EXPECT_EQ(endScenario, psWriteDate) << int(count);
        ASSERT_TRUE(meter->WaitDone(2000)) << int(count);
        EXPECT_EQ(meter->Clock(), QDateTime(QDate(2020, 3, 5), QTime(14, 7))) << int(count);
        // search answered, clock written, update done acknowledged
        EXPECT_EQ(meter->HostFrames().size(), 3) << int(count);
        EXPECT_EQ(meter->Transfers(), 1) << int(count);
    }
}

// The meter announces ten readings but sends three before its end frame. The end still counts as
// success, Cnt keeps 10, and the first progress event reports 10 as the total.
TEST_F(MeterLink, EndBeforeTheAnnouncedCountIsStillAnEnd) {
    TMeterOptions o;
    o.Readings = GenerateMeterReadings(3);
    o.AnnouncedCount = 10;
    Start(o);
    ASSERT_TRUE(WaitEnd());
    EXPECT_TRUE(endSuccess);
    EXPECT_EQ(socket.GetInfoInts(QStringLiteral("Cnt")), 10);
    EXPECT_EQ(socket.BytesCount(), 3);
    EXPECT_EQ(progress.first(), (std::pair<bool, qint64>{true, 10}));
}

TEST_F(MeterLink, MeterThatStopsMidTransferNeverEndsIt) {
    TMeterOptions o;
    o.Readings = GenerateMeterReadings(5);
    o.StopAfter = 2;
    Start(o);
    // Polls the buffer instead of calling WaitEnd, because this transfer never ends.
    ASSERT_TRUE(QTest::qWaitFor([this] { return socket.BytesCount() == 2; }, 5000));
    ASSERT_TRUE(meter->WaitDone(2000));
    EXPECT_EQ(meter->State(), TVirtualMeter::TState::Stopped);
    // no rule ends a silent transfer: nothing waits for it
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(socket.BytesCount(), 2);
}

// With psReadDvcInfo answered, nothing follows the identification. The meter gives up after its
// 300 ms answer timeout and fails with that message.
TEST_F(MeterLink, AnswerWithoutAScenarioSendsNothing) {
    answer = psReadDvcInfo;
    TMeterOptions o;
    o.AnswerTimeoutMs = 300;
    Start(o);
    // WaitDone(0) is polled inside qWaitFor so that the event loop keeps running while the meter
    // times out.
    ASSERT_TRUE(QTest::qWaitFor([this] { return meter->WaitDone(0); }, 5000));
    EXPECT_EQ(meter->State(), TVirtualMeter::TState::Failed);
    EXPECT_EQ(meter->ErrorText(), QStringLiteral("the host did not answer the identification"));
    EXPECT_EQ(identified, 1);
    EXPECT_EQ(meter->HostFrames().size(), 1); // the answer to the search only
}

TEST_F(MeterLink, PacedMeterTakesWireTime) {
    TMeterOptions o;
    o.Readings = GenerateMeterReadings(10);
    o.Paced = true;
    QElapsedTimer clock;
    clock.start();
    Start(o);
    ASSERT_TRUE(WaitEnd());
    ASSERT_TRUE(meter->WaitDone(2000));
    // The least possible time is the bytes the meter put on the line times ByteTime in
    // nanoseconds. For example, 400 bytes at 1000 ns each need at least 0.4 ms.
    const qint64 wireNs = meter->LineBytes() * TVirtualMeter::ByteTime.count();
    EXPECT_GE(clock.nsecsElapsed(), wireNs);
    EXPECT_EQ(socket.BytesCount(), 10);
}

// A meter that rests between transfers, as one whose button is pressed for each download: the
// rest keeps it quiet, runs out by itself, or ends at a press.
TEST_F(MeterLink, RestsBetweenTransfersUntilThePauseEndsOrItsButtonIsPressed) {
    struct Case {
        const char* Name;
        int PauseMs;
        bool Press;
    };
    // This loop never calls TearDown, so each round resets its own counters and disconnects and
    // stops its meter at the end.
    for (const Case& c :
         {Case{"the pause runs out", 400, false}, Case{"a press ends the rest", 60000, true}}) {
        SCOPED_TRACE(c.Name);
        TMeterOptions o;
        o.Readings = GenerateMeterReadings(3);
        o.Repeat = true;
        o.RepeatPauseMs = c.PauseMs;
        ends = begins = 0;
        Start(o);
        ASSERT_TRUE(WaitEnd());
        QElapsedTimer rest;
        // The clock starts once the host sees the end, possibly after the meter's pause began.
        rest.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return meter->Resting(); }, 2000));
        if (c.Press) {
            StayQuiet(500, "a resting meter that still searched would begin its next transfer within its "
                           "100 ms search interval");
            EXPECT_EQ(begins, 1) << "no search while resting";
            meter->Press();
        }
        // begins reaching 2 marks the second transfer, and three buffered readings show it
        // completed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return begins == 2 && socket.BytesCount() == 3; }, 5000));
        if (!c.Press)
            EXPECT_GE(rest.elapsed(), c.PauseMs - 50) << "the next transfer waited for the pause";
        else
            EXPECT_LT(rest.elapsed(), 5000) << "the press, not the pause, ended the rest";
        EXPECT_EQ(meter->Transfers(), 1) << "the second one is under way";
        socket.Disconnect();
        meter->Stop();
    }
}

// The program's own button: Enter on its standard input ends a rest of ten minutes.
TEST_F(MeterLink, TheProgramTakesEnterForItsButton) {
    QProcess program;
    // The program generates two readings, repeats, and rests 600 s between transfers. Its first
    // stdout line is the port name to connect to.
    program.start(QStringLiteral(DMS_VMETER),
                  {QStringLiteral("--generate"), QStringLiteral("2"), QStringLiteral("--repeat"),
                   QStringLiteral("--pause"), QStringLiteral("600")});
    ASSERT_TRUE(program.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.canReadLine(); }, 5000));
    const QString port = QString::fromLocal8Bit(program.readLine()).trimmed();
    TNameValueList infos;
    infos.SetValue(QStringLiteral("Comport"), port);
    socket.Connect(&infos);
    ASSERT_TRUE(socket.Listen());
    ASSERT_TRUE(WaitEnd());
    QByteArray said;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Stderr is accumulated because each read drains it.
            said += program.readAllStandardError();
            return said.contains("resting 600.0 s");
        },
        5000))
        << said.constData();
    EXPECT_EQ(begins, 1);
    // A newline on stdin acts as the meter's button.
    program.write("\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return begins == 2 && socket.BytesCount() == 2; }, 5000))
        << begins << " " << socket.BytesCount() << " " << program.readAllStandardError().constData();
    socket.Disconnect();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(5000));

    // a pause that is not a number of seconds is refused before the meter starts
    QProcess refused;
    refused.start(QStringLiteral(DMS_VMETER), {QStringLiteral("--pause"), QStringLiteral("soon")});
    ASSERT_TRUE(refused.waitForFinished(5000));
    EXPECT_EQ(refused.exitCode(), 2);
    EXPECT_TRUE(refused.readAllStandardError().contains("--pause must be a number of seconds"));
}

// Connect throws with that message when given no infos, and also throws for a port that does not
// exist. Listen then returns false.
TEST(CableLink, ConnectFailuresAreClear) {
    TCP210xComportSocket socket;
    try {
        socket.Connect(nullptr);
        ADD_FAILURE();
    } catch (const EDmsError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("AInfos parameter is not assigned"));
    }
    TNameValueList infos;
    infos.SetValue(QStringLiteral("Comport"), QStringLiteral("/dev/ttyNoSuchPort"));
    EXPECT_THROW(socket.Connect(&infos), EDmsError);
    EXPECT_FALSE(socket.Listen());
}

TEST(MeterFixture, UnreadableFixtureNamesItsLine) {
    try {
        LoadMeterReadings(Data("bad-date.csv"));
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        // The message must name the file, the line and the offending text.
        EXPECT_NE(
            QString::fromUtf8(e.what()).indexOf(QStringLiteral("bad-date.csv:3: 'yesterday' is not a date")),
            -1)
            << e.what();
    }
    // The second lipid entry is the short multi-test form.
    EXPECT_EQ(LoadMeterReadings(Data("lipid.json")).value(1).Kind, QStringLiteral("multi-short"));
}

} // namespace

namespace {

// A meter keeps searching while the host is busy (at start-up, say); the searches that piled up
// belong to one transfer and begin it once.
TEST_F(MeterLink, SearchesQueuedWhileTheHostWasBusyBeginOneTransfer) {
    TMeterOptions o;
    o.Readings = GenerateMeterReadings(3);
    o.SearchIntervalMs = 20;
    Start(o);
    QThread::msleep(150); // the UI thread is busy (not a wait for a result): the searches pile up in the port
    ASSERT_TRUE(WaitEnd());
    // Several searches waited in the port, yet only one begin event fired.
    EXPECT_EQ(begins, 1);
    EXPECT_TRUE(endSuccess);
    EXPECT_EQ(socket.BytesCount(), 3);
}

} // namespace
