#include "device/usb/mComport.Buffer.h"
#include "device/usb/mComport.CP210xParser.h"
#include "device/usb/mPacket.Factory.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

const QByteArray Search = Hex("53300410302"
                              "0AA");
const QByteArray Identity = Hex("5330183000030B0C0F00112233445566778899AABBCCDDEEFF00AA");
const QByteArray Reading170 = Hex("53301020001803051407"
                                  "00AA"
                                  "100000190000AA"); // value 0x00AA
const QByteArray Reading426 = Hex("53301020001803051408"
                                  "01AA"
                                  "AA0000AA0000AA"); // 0xAA in event and temperature
const QByteArray LipidEnd = Hex("735004017071"
                                "6A");
const QByteArray End = Hex("53300410706"
                           "0AA");

struct TCollector {
    TSimpleBuffer buffer;
    QList<QByteArray> frames;
    TCollector() {
        buffer.OnData = [this](TSimpleBuffer*, const char* data, qint64 length) {
            frames.append(QByteArray(data, length));
        };
    }
};

QList<QByteArray> FramesOf(const QByteArray& stream, const QList<int>& cuts) {
    TCollector c;
    int from = 0;
    for (int cut : cuts) {
        c.buffer.Add(stream.mid(from, cut - from));
        from = cut;
    }
    c.buffer.Add(stream.mid(from));
    return c.frames;
}

TEST(ReceiveBuffer, WellFormedFramesSurviveEveryChunking) {
    const QList<QByteArray> frames = {Search, Identity, Reading170, Reading426, LipidEnd, End};
    const QByteArray stream = frames.join();
    ASSERT_EQ(FramesOf(stream, {}), frames);
    // every pair of cut points, so every frame is cut everywhere, the 0xAA bytes inside included
    for (int a = 1; a < stream.size(); ++a)
        for (int b = a; b < stream.size(); ++b)
            ASSERT_EQ(FramesOf(stream, {a, b}), frames) << "cuts " << a << "," << b;
    QList<int> everyByte;
    for (int i = 1; i < stream.size(); ++i)
        everyByte.append(i);
    EXPECT_EQ(FramesOf(stream, everyByte), frames);
}

TEST(ReceiveBuffer, LoneZeroIsDroppedButZeroInsideAFrameKept) {
    TCollector c;
    c.buffer.Add(Hex("00"));
    EXPECT_EQ(c.buffer.BufferSize(), 0);
    c.buffer.Add(Hex("00") + Search); // a zero before a frame in the same chunk goes too
    c.buffer.Add(Reading170.left(5)); // ... 00 at its end: kept
    EXPECT_EQ(c.buffer.BufferSize(), 5);
    c.buffer.Add(Reading170.mid(5));
    EXPECT_EQ(c.frames, (QList<QByteArray>{Search, Reading170}));
}

TEST(ReceiveBuffer, SevenByteFrameMayEndIn6A) {
    TCollector c;
    c.buffer.Add(LipidEnd.left(3));
    c.buffer.Add(LipidEnd.mid(3));
    EXPECT_EQ(c.frames, QList<QByteArray>{LipidEnd});
    TCollector eight;
    eight.buffer.Add(Hex("7350050170007"
                         "16A"));
    EXPECT_TRUE(eight.frames.isEmpty());
}

TEST(ReceiveBuffer, NoiseBetweenFramesIsDroppedAndFramesAfterItKept) {
    const QList<QByteArray> noises = {
        Hex("FF0D0A1113AA"), // line noise with a stray end byte
        Hex("AA"),           // a lone end byte
        Hex("5330102000"),   // the start of a reading cut off by a meter that was switched off
    };
    for (const QByteArray& noise : noises) {
        TCollector c;
        // the meter repeats its search until answered: the search gets through
        c.buffer.Add(noise + Search + Search + Search + Search + Search + Search);
        ASSERT_FALSE(c.frames.isEmpty()) << noise.toHex().toStdString();
        EXPECT_EQ(c.frames.last(), Search) << noise.toHex().toStdString();
        EXPECT_EQ(c.buffer.BufferSize(), 0);
    }
}

TEST(ReceiveBuffer, HeadThatNeverCompletesIsDroppedWhenTheLineIsQuiet) {
    TCollector c;
    c.buffer.Add(Hex("7C") + Reading170); // an error byte whose length byte promises 51 bytes
    EXPECT_TRUE(c.frames.isEmpty());
    c.buffer.Resync();
    EXPECT_EQ(c.frames, QList<QByteArray>{Reading170});
    EXPECT_EQ(c.buffer.BufferSize(), 0);
}

TEST(ReceiveBuffer, HandlerThatThrowsLosesOnlyItsFrame) {
    TCollector c;
    bool thrown = false;
    c.buffer.OnData = [&](TSimpleBuffer*, const char* data, qint64 length) {
        if (!thrown) {
            thrown = true;
            throw std::runtime_error("bad frame");
        }
        c.frames.append(QByteArray(data, length));
    };
    EXPECT_THROW(c.buffer.Add(Search + End.left(4)), std::runtime_error);
    c.buffer.Add(End.mid(4));
    EXPECT_EQ(c.frames, QList<QByteArray>{End});
    c.buffer.Add(Search.left(4));
    c.buffer.Clear();
    EXPECT_EQ(c.buffer.BufferSize(), 0);
    c.buffer.Add(End);
    EXPECT_EQ(c.frames.last(), End);
}

TEST(HostFrames, BuiltAsTheMeterExpects) {
    TPacketValues v;
    v.Header = 0x53;
    v.DateTime = QDateTime(QDate(2020, 3, 5), QTime(14, 7));
    EXPECT_EQ(TCP210xPacketFactory::Build(cpWriteDate, v).Data,
              QStringLiteral("5310134144415445323032303033303531343037"
                             "51AA"));
    EXPECT_EQ(TCP210xPacketFactory::Build(cpSearched, v).Data, QStringLiteral("53100410405"
                                                                              "0AA"));
    v.Header = 0x83;
    EXPECT_EQ(TCP210xPacketFactory::Build(cpReceived, v).Data, QStringLiteral("83100410607"
                                                                              "0AA"));
    v.ID = QStringLiteral("0B0C0F");
    v.IDCode = QStringLiteral("0123456789ABCDEF0123456789abcdef");
    const TPacket id = TCP210xPacketFactory::Build(cpWriteID, v);
    EXPECT_EQ(id.Kind, cpWriteID);
    const QByteArray bytes = QByteArray::fromHex(id.Data.toLatin1());
    ASSERT_EQ(bytes.size(), 25);
    EXPECT_EQ(bytes.left(4), Hex("83101640"));
    EXPECT_EQ(bytes.mid(4, 19), Hex("0B0C0F0123456789ABCDEF0123456789ABCDEF"));
    quint8 x = 0x40;
    for (char b : bytes.mid(4, 19))
        x ^= quint8(b);
    EXPECT_EQ(quint8(bytes[23]), x);
    EXPECT_EQ(quint8(bytes[24]), 0xAA);
    EXPECT_TRUE(TCP210xPacketFactory::Build(cpEndComm, v).Data.isEmpty());
    v.IDCode.chop(1);
    EXPECT_THROW(TCP210xPacketFactory::Build(cpWriteID, v), EDmsError);
    v.DateTime = {};
    EXPECT_THROW(TCP210xPacketFactory::Build(cpWriteDate, v), EDmsError);
}

TEST(FrameParser, OneEventPerKind) {
    const struct {
        QByteArray frame;
        const char* event;
        const char* label;
    } rows[] = {
        {Search, "searched", "SearchingHOST"},
        {Identity, "id", "SendingID    "},
        {Reading170, "measure", "SendData     "},
        {Hex("73501921"), "measure", "SendData     "},
        {Hex("5330041010"
             "00AA"),
         "updated", "Updated      "},
        {End, "end", "End_Comm     "},
        {LipidEnd, "end", "None         "},
        {Hex("53500401700"
             "0AA"),
         "", "None         "},
        {Hex("5330041040"), "", "None         "},
        {Hex("53304499"), "", "None         "},
    };
    for (const auto& r : rows) {
        TCP210xParser parser;
        QStringList events;
        QString label;
        parser.OnSearched = [&](TCP210xParser*, const QByteArray&) {
            events << "searched";
        };
        parser.OnSendingID = [&](TCP210xParser*, const QByteArray&) {
            events << "id";
        };
        parser.OnMeasureData = [&](TCP210xParser*, const QByteArray&) {
            events << "measure";
        };
        parser.OnUpdated = [&](TCP210xParser*) {
            events << "updated";
        };
        parser.OnEndComm = [&](TCP210xParser*) {
            events << "end";
        };
        parser.OnData = [&](TCP210xParser*, const QByteArray&) {
            events << "data";
        };
        parser.OnStepLog = [&](const QString& l, bool send, const QByteArray&) {
            label = l;
            EXPECT_FALSE(send);
        };
        parser.Parse(r.frame);
        QStringList expected;
        if (*r.event)
            expected << r.event;
        expected << "data";
        EXPECT_EQ(events, expected) << r.frame.toHex().toStdString();
        EXPECT_EQ(label, QString::fromLatin1(r.label)) << r.frame.toHex().toStdString();
    }
}

TEST(FrameParser, ErrorRepliesUnknownModelsAndShortFrames) {
    TCP210xParser parser;
    int data = 0, errors = 0;
    parser.OnData = [&](TCP210xParser*, const QByteArray&) {
        ++data;
    };
    parser.OnError = [&](TCP210xParser*, int code, const QString& text) {
        ++errors;
        EXPECT_EQ(code, TCP210xParser::ErrorReply);
        EXPECT_EQ(text, QStringLiteral("not LHeader.Header: 172"));
    };
    parser.Parse(Hex("AC3004E001E1AA"));
    EXPECT_EQ(errors, 1);
    try {
        parser.Parse(Hex("53990410302"
                         "0AA"));
        ADD_FAILURE();
    } catch (const EDmsError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("This model(99) is not supported"));
    }
    EXPECT_THROW(parser.Parse(Hex("533004")), EDmsError);
    EXPECT_EQ(data, 0);
}

} // namespace
