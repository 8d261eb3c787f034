/*
 * Checks the serial link's receive and send paths. TSimpleBuffer cuts an incoming byte stream into
 * frames and hands each one to OnData; TCP210xParser turns a frame into at most one typed event
 * followed by an OnData call; TCP210xPacketFactory builds the host's outgoing frames as hex text.
 * The buffer is fed every chunking, three meanings of the length byte, noise, unknown models,
 * cut-off frames and a throwing handler, and the frames it hands out must equal the ones sent.
 * LineQuiet settles a pending partial frame and Clear empties the buffer.
 */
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
const QByteArray Updated = Hex("5330041010"
                               "00AA");
// The leading 0xAC (172) is what the parser reports as an error reply.
const QByteArray ErrorReply = Hex("AC3004E001E1AA");
// TC 190, TG 170 in the long form; TG 426 in the short form without glucose
const QByteArray LipidLong = Hex("7350192100180105080000650"
                                 "0BE00AA002D"
                                 "00000000000000"
                                 "10"
                                 "00AA");
const QByteArray LipidShort = Hex("735017210018010608000"
                                  "0CD01AA0034"
                                  "00000000000000"
                                  "20"
                                  "00AA");
// result 170, bar code LOT2402A
const QByteArray HbA1c = Hex("83402220001802100A0000AA00040027"
                             "000000"
                             "4C4F5432343032412020202020202020"
                             "00AA");
const QByteArray LipidEnd = Hex("735004017071"
                                "6A");
const QByteArray End = Hex("53300410706"
                           "0AA");

// What a meter's length byte may count.
const struct TLengthCount {
    const char* name;
    int (*length)(int size);
} Counts[] = {
    {"bytes after it",
     [](int size) {
         return size - 3;
     }},
    {"whole frame",
     [](int size) {
         return size;
     }},
    {"nothing",
     [](int) {
         return 0;
     }},
};

// The frame is taken by value, so the shared constants stay unchanged.
QByteArray Counted(QByteArray frame, const TLengthCount& count) {
    frame[2] = char(count.length(int(frame.size())));
    return frame;
}

// The OnData callback captures this, so a TCollector must stay where it was constructed. Each
// frame is stored as its own copy of the buffer's bytes.
struct TCollector {
    TSimpleBuffer buffer;
    QList<QByteArray> frames;
    TCollector() {
        buffer.OnData = [this](TSimpleBuffer*, const char* data, qint64 length) {
            frames.append(QByteArray(data, length));
        };
    }
};

// Feeds the stream in pieces split at ascending cut positions. Cuts {3,5} on a 10-byte stream add
// bytes 0–2, 3–4 and 5–9, and equal cuts add an empty piece, which must be harmless.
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

// All frames are joined back to back, once for each length-byte meaning. Every pair of cuts makes
// the test quadratic in the stream length.
TEST(ReceiveBuffer, FramesSurviveEveryChunkingWhateverTheLengthByteCounts) {
    for (const TLengthCount& count : Counts) {
        QList<QByteArray> frames;
        for (const QByteArray& f : {Search, Identity, Reading170, Reading426, ErrorReply, LipidLong,
                                    LipidShort, HbA1c, Updated, LipidEnd, End})
            frames.append(Counted(f, count));
        const QByteArray stream = frames.join();
        ASSERT_EQ(FramesOf(stream, {}), frames) << count.name;
        // every pair of cut points, so every frame is cut everywhere, the 0xAA bytes inside included
        for (int a = 1; a < stream.size(); ++a)
            for (int b = a; b < stream.size(); ++b)
                ASSERT_EQ(FramesOf(stream, {a, b}), frames) << count.name << ", cuts " << a << "," << b;
        QList<int> everyByte;
        for (int i = 1; i < stream.size(); ++i)
            everyByte.append(i);
        // Adding one byte at a time means the buffer must resume mid-frame after every byte.
        EXPECT_EQ(FramesOf(stream, everyByte), frames) << count.name;
    }
}

// An HbA1c frame has no one size; where its checksum happens to be 0xAA only the length byte
// tells the checksum from the end byte.
TEST(ReceiveBuffer, LengthByteDecidesBetweenEndBytesWhereItAgrees) {
    // The 37-byte frame's checksum is 0xAA, so an end byte appears at both 36 and 37 bytes. Only a
    // length byte that agrees with one of them settles which is the end.
    const QByteArray frame = Hex("83402220001802100A0000AA00040027"
                                 "110000"
                                 "4C4F5432343032412020202020202020"
                                 "AAAA");
    for (const TLengthCount& count : {Counts[0], Counts[1]}) {
        const QByteArray counted = Counted(frame, count);
        QList<int> everyByte;
        for (int i = 1; i < counted.size(); ++i)
            everyByte.append(i);
        EXPECT_EQ(FramesOf(counted + End, everyByte), (QList<QByteArray>{counted, End})) << count.name;
    }
    // A length byte that names no end byte is not believed: the first end byte at a size of the
    // kind ends the frame. A length byte of 0 names no size at all ...
    TCollector none;
    none.buffer.Add(Counted(frame, Counts[2]));
    ASSERT_EQ(none.frames.size(), 1);
    // With a length byte of 0, the first end byte at 36 bytes closes the frame.
    EXPECT_EQ(none.frames[0], Counted(frame, Counts[2]).left(36)); // the whole record and more
    EXPECT_EQ(none.buffer.BufferSize(), 0) << "the end byte after it is dropped";
    // ... and one that promises more than comes is given up when the line goes quiet.
    TCollector more;
    QByteArray promising = frame;
    promising[2] = char(0x30);
    more.buffer.Add(promising);
    EXPECT_TRUE(more.frames.isEmpty());
    more.buffer.LineQuiet();
    // Unlike the cut-off reading dropped below, this partial frame holds an end byte at a size its
    // kind allows, so LineQuiet emits those 36 bytes and discards the rest.
    EXPECT_EQ(more.frames, QList<QByteArray>{promising.left(36)});
    EXPECT_EQ(more.buffer.BufferSize(), 0);
}

// A 0x00 byte outside a frame is discarded, but Reading170's fifth byte is 0x00 and must stay
// buffered as part of the frame.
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

// The 7-byte lipid end frame closes with 0x6A instead of 0xAA, and an 8-byte frame ending in 0x6A
// is not taken as a frame.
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

// Noise may swallow some of the repeated searches, which is why six follow it. The last frame must
// still be Search, with nothing left buffered.
TEST(ReceiveBuffer, NoiseBetweenFramesIsDroppedAndFramesAfterItKept) {
    const QList<QByteArray> noises = {
        Hex("FF0D0A1113AA"), // line noise with a stray end byte
        Hex("AA"),           // a lone end byte
        Hex("5330102000"),   // the start of a reading cut off by a meter that was switched off
        Hex("7C"),           // a stray error byte: no model byte follows it
        Hex("53AC8C"),       // stray device type bytes
    };
    for (const QByteArray& noise : noises) {
        TCollector c;
        // the meter repeats its search until answered: the search gets through
        c.buffer.Add(noise + Search + Search + Search + Search + Search + Search);
        ASSERT_FALSE(c.frames.isEmpty()) << noise.toHex().toStdString();
        EXPECT_EQ(c.frames.last(), Search) << noise.toHex().toStdString();
        EXPECT_EQ(c.buffer.BufferSize(), 0);
    }
    // bytes before a frame that only looks like one do not take the frame with them
    for (const QByteArray& noise : {Hex("7C"), Hex("53"), Hex("5330"), Hex("533018")}) {
        TCollector c;
        c.buffer.Add(noise + Identity + Reading426);
        EXPECT_EQ(c.frames, (QList<QByteArray>{Identity, Reading426})) << noise.toHex().toStdString();
    }
}

// Changing byte 1 to 0x99 gives an unknown model. The whole frame is skipped, and the Identity
// frame after it is still found.
TEST(ReceiveBuffer, FrameOfAnUnknownModelIsNoFrame) {
    QByteArray unknown = Identity;
    unknown[1] = char(0x99);
    TCollector c;
    c.buffer.Add(unknown + Identity);
    EXPECT_EQ(c.frames, QList<QByteArray>{Identity});
}

// 12 of Reading170's 19 bytes stay pending until LineQuiet. Having no end byte, they are discarded
// rather than emitted, and the buffer then accepts a fresh frame.
TEST(ReceiveBuffer, FrameCutOffIsDroppedWhenTheLineIsQuiet) {
    TCollector c;
    c.buffer.Add(Reading170.left(12)); // the meter was switched off
    EXPECT_TRUE(c.frames.isEmpty());
    EXPECT_EQ(c.buffer.BufferSize(), 12);
    c.buffer.LineQuiet();
    EXPECT_TRUE(c.frames.isEmpty());
    EXPECT_EQ(c.buffer.BufferSize(), 0);
    c.buffer.Add(Search);
    EXPECT_EQ(c.frames, QList<QByteArray>{Search});
}

// The exception from OnData escapes Add and loses the Search frame. The first four End bytes from
// the same chunk stay buffered, since the rest of End alone completes a frame.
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
    // Clear discards the partial Search, so the End added next is read as a frame of its own.
    c.buffer.Clear();
    EXPECT_EQ(c.buffer.BufferSize(), 0);
    c.buffer.Add(End);
    EXPECT_EQ(c.frames.last(), End);
}

// Build returns a TPacket whose Data field holds the frame as hex text and whose Kind field holds
// the request kind.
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
    // The 3 ID bytes and 16 IDCode bytes make 19. The lower-case hex digits parse to the same
    // bytes as the upper-case ones.
    EXPECT_EQ(bytes.mid(4, 19), Hex("0B0C0F0123456789ABCDEF0123456789ABCDEF"));
    // The checksum starts at 0x40 and XORs the 19 data bytes. It sits at index 23, before the 0xAA
    // end byte.
    quint8 x = 0x40;
    for (char b : bytes.mid(4, 19))
        x ^= quint8(b);
    EXPECT_EQ(quint8(bytes[23]), x);
    EXPECT_EQ(quint8(bytes[24]), 0xAA);
    // cpEndComm builds no frame and returns empty data.
    EXPECT_TRUE(TCP210xPacketFactory::Build(cpEndComm, v).Data.isEmpty());
    v.IDCode.chop(1);
    // An IDCode of 31 hex digits and an invalid DateTime both throw EDmsError.
    EXPECT_THROW(TCP210xPacketFactory::Build(cpWriteID, v), EDmsError);
    v.DateTime = {};
    EXPECT_THROW(TCP210xPacketFactory::Build(cpWriteDate, v), EDmsError);
}

// Each row pairs a frame with its expected event and its 13-character log label. Every frame,
// known or not, also triggers OnData after any event. The 4-byte lipid frame shows that the parser
// classifies frames by their leading bytes.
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
        // An empty event means the frame must raise only the generic data call.
        if (*r.event)
            expected << r.event;
        expected << "data";
        EXPECT_EQ(events, expected) << r.frame.toHex().toStdString();
        EXPECT_EQ(label, QString::fromLatin1(r.label)) << r.frame.toHex().toStdString();
    }
}

// An 0xAC header goes to OnError with the code ErrorReply and the header in decimal. An unknown
// model 0x99 throws with the model in hex, a 3-byte frame throws, and none of the three reaches
// OnData.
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
