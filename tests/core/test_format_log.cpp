/*
 * Checks the printf-style formatter and the logging front end. FormatArgs and Format turn a format
 * text and packed arguments into exact strings, or raise EDmsError. TLog's overloads shape packets
 * and messages into lines tagged with a kind. A subclass that overrides the Write hook captures
 * those lines in order so whole texts can be compared. The file-backed log is built from an
 * environment variable and writes only when that variable names a path.
 */
#include "core/base/mFormat.h"
#include "core/base/mLog.File.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Format, ConversionsGiveTheExactTexts) {
    struct Case {
        const char* fmt;
        TFmtArgs args;
        const char* expected;
    };
    // Each case pins one detail of the conversions. Precision pads digits but the sign stays
    // outside it, so -7 with %.3d gives -007. Precision never cuts digits, so 1234 stays whole. A
    // minus flag pads on the right. Bool prints as 1, and %% is a literal percent sign.
    const Case cases[] = {
        {"%.3d", FmtArgs(7), "007"},
        {"%.3d", FmtArgs(-7), "-007"},
        {"%.3d", FmtArgs(1234), "1234"},
        {"%-13s|", FmtArgs(QStringLiteral("M13")), "M13          |"},
        {"%.2x", FmtArgs(10), "0a"},
        {"%.2X", FmtArgs(255u), "FF"},
        {"%5d|%-5d|%05d", FmtArgs(42, 42, 42), "   42|42   |00042"},
        {"%.1f", FmtArgs(3.86), "3.9"},
        {"%s=%d%%", FmtArgs(QStringLiteral("Cnt"), true), "Cnt=1%"},
        {"[%s]Method ID is already exists", FmtArgs(QStringLiteral("x")), "[x]Method ID is already exists"},
    };
    // The format text is streamed with each failure, so a failing case names itself.
    for (const Case& c : cases)
        EXPECT_EQ(FormatArgs(QString::fromLatin1(c.fmt), c.args), QString::fromLatin1(c.expected)) << c.fmt;
}

TEST(Format, MissingOrMistypedArgumentRaises) {
    // These calls cover a missing argument, an argument of the wrong type for its conversion, a
    // lone trailing percent sign and an unknown conversion letter; each must raise rather than
    // print a partial text.
    EXPECT_THROW(Format("%d %d", 1), EDmsError);
    EXPECT_THROW(Format("%d", QStringLiteral("x")), EDmsError);
    EXPECT_THROW(Format("%s", 3), EDmsError);
    EXPECT_THROW(Format("100%"), EDmsError);
    EXPECT_THROW(Format("%q", 3), EDmsError);
}

// Keeps what the log hands to its sink.
class TCaptureLog : public TLog {
public:
    // Every line handed to the sink, with its kind, in the order written.
    std::vector<std::pair<TLogKind, QString>> Lines;

protected:
    // Overriding the sink hook keeps the text instead of writing it anywhere.
    void Write(TLogKind kind, const QString& text) override { Lines.emplace_back(kind, text); }
};

TEST(Log, PacketTextAndMessageForms) {
    TCaptureLog log;
    // In every expected line the packet appears as lowercase hex of its bytes, the same text given
    // to fromHex.
    const TBytes packet = QByteArray::fromHex("8b0aff");
    log.Snd(packet);
    log.Rcv(QStringLiteral("Cnt"), packet);
    log.Snd(false, packet);
    log.Rcv(QStringLiteral("%s.%.3d"), FmtArgs(QStringLiteral("M"), 5), packet);
    log.Msg(packet);
    log.Msg(QStringLiteral("frame"), packet);
    log.Msg(true, "ok");
    log.Msg(false, QStringLiteral("%d of %d"), FmtArgs(1, 2));
    // With an object and a packet, Error writes two lines: the message prefixed by the object's
    // class name in angle brackets, then the packet's hex alone.
    log.Error(&log, QStringLiteral("bad"), packet);
    log.Error(QStringLiteral("OnSocketError[%d]: %s"), FmtArgs(3, QStringLiteral("lost")));

    using K = TLogKind;
    // There are eleven lines for ten calls because of the two-line Error. A false flag turns Snd
    // into an Error line and Msg into a Reminder line, while true gives a Note.
    const std::vector<std::pair<TLogKind, QString>> expected = {
        {K::Snd, "[snd]8b0aff"},
        {K::Rcv, "[rcv.Cnt]8b0aff"},
        {K::Error, "[snd]8b0aff"},
        {K::Rcv, "[rcv.M.005]8b0aff"},
        {K::Info, "8b0aff"},
        {K::Info, "[frame]8b0aff"},
        {K::Note, "ok"},
        {K::Reminder, "1 of 2"},
        {K::Error, "<(anonymous namespace)::TCaptureLog> bad"},
        {K::Error, "8b0aff"},
        {K::Error, "OnSocketError[3]: lost"},
    };
    EXPECT_EQ(log.Lines, expected);
}

TEST(Log, FileSinkOnlyWhenNamed) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dms.log"));
    // With the variable unset the factory still returns a log, but an inactive one whose messages
    // go nowhere.
    qunsetenv("VELTRA_DMS_LOG");
    auto silent = TLogFile::FromEnvironment();
    EXPECT_FALSE(silent->Active());
    silent->Msg("nowhere");

    qputenv("VELTRA_DMS_LOG", path.toUtf8());
    auto log = TLogFile::FromEnvironment();
    // The variable is cleared right after the log is made, so later tests start without a file
    // sink.
    qunsetenv("VELTRA_DMS_LOG");
    ASSERT_TRUE(log->Active());
    log->Snd(QByteArray::fromHex("00aa"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Only the end of the written line is compared, since its start is not fixed by this test.
    EXPECT_TRUE(text.endsWith(QStringLiteral(" 30 [snd]00aa\n"))) << text.toStdString();
}

} // namespace
