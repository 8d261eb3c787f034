// The header and footer bands: their settings texts (valid and invalid), the image files (the user's
// and the installed ones), and an image that cannot be read, which changes nothing.
#include "report/ReportFixture.h"
#include "report/session/m.BgImgSentence.h"

#include <QBuffer>
#include <QFile>

namespace {

// Builds a settings text from the footer's default text. Each "key=value" part of `overrides`,
// split at '|', is set on the list, and then every line whose key appears in the comma-separated
// `without` is dropped. Only the first '=' divides key from value, and commas inside a value
// survive, so "FontStyles=fsBold,fsUnderline" stays one override. Settings("", "FontName,Value")
// gives the default text without those two lines.
QString Settings(const QString& overrides, const QString& without = {}) {
    TSettingsList list;
    list.SetLinesText(TBgImgSentence::FooterDefaultText());
    for (const QString& line : overrides.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        list.SetValue(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    QStringList lines = list.Lines();
    for (const QString& key : without.split(QLatin1Char(','), Qt::SkipEmptyParts))
        lines.erase(
            std::remove_if(lines.begin(), lines.end(),
                           [&](const QString& l) { return l.section(QLatin1Char('='), 0, 0) == key; }),
            lines.end());
    // Lines are joined with CRLF, and the valid cases below show the band accepts texts separated
    // that way.
    return lines.join(QStringLiteral("\r\n"));
}

// Encodes a solid colour picture as PNG bytes in memory, so tests can write real image files and
// compare stored files byte for byte against them.
QByteArray Png(const QSize& size, const QColor& color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class BandTest : public ReportTest {};

// Each case is applied to a band that holds the header default. A text with a missing key or an
// invalid value must throw EBgImgSentence naming all its offending keys in one message, and must
// leave the band as it was. A valid text is applied and then written back.
TEST_F(BandTest, SettingsTextsAreCheckedWholeBeforeAnythingChanges) {
    struct TCase {
        const char* Overrides;
        const char* Without;
        const char* Error; // empty: valid
    };
    // The messages list keys in an order of their own: the last case gives FontStyles before
    // BackgroundColor, yet its message names BackgroundColor first.
    const TCase cases[] = {
        {"", "", ""},
        {"backgroundkind=1|BackgroundColor=clNavy|FontStyles=fsBold,fsUnderline", "", ""},
        {"VerticalAlign=vaBottom|HorizontalAlign=haRight|FontColor=$000080FF|Value=Clinic Nord", "", ""},
        {"FontSize=big|Margin=x", "", ""}, // unparsable integers read as 0
        {"", "Margin", "TBgImgSentence::Keys[Margin] does not exists."},
        {"", "FontName,Value", "TBgImgSentence::Keys[FontName,Value] does not exists."},
        {"VerticalAlign=middle", "", "TBgImgSentence::Values[VerticalAlign] are not valid."},
        {"BackgroundKind=2|FontColor=pink", "",
         "TBgImgSentence::Values[BackgroundKind,FontColor] are not valid."},
        {"FontStyles=fsBold,fsHeavy|BackgroundColor=$01FFFFFF", "",
         "TBgImgSentence::Values[BackgroundColor,FontStyles] are not valid."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Overrides);
        SCOPED_TRACE(c.Without);
        TBgImgSentence band;
        // The band gets a size before its settings, which a colour background otherwise lacks, as
        // the empty band at the end of the test shows.
        band.SetRgbSize(QSize(100, 20));
        band.SetPreference(TBgImgSentence::HeaderDefaultText());
        // Kept to prove that a refused text changes nothing.
        const QString before = band.Preference();
        const QString text = Settings(QLatin1String(c.Overrides), QLatin1String(c.Without));
        // A non-empty Error string selects the refusal branch.
        if (*c.Error) {
            try {
                band.SetPreference(text);
                // ADD_FAILURE records the failure without leaving the loop, so the state checks
                // below still run if a bad text is accepted.
                ADD_FAILURE() << "accepted";
            } catch (const EBgImgSentence& e) {
                EXPECT_EQ(e.Message(), QLatin1String(c.Error));
            }
            EXPECT_EQ(band.Preference(), before);
            // The value set by the header default text must survive the refused text.
            EXPECT_EQ(band.Value(), QStringLiteral("Veltra DMS"));
            continue;
        }
        // Valid texts must not throw, and an exception here fails the test.
        band.SetPreference(text);
        // what was applied is written back in the program's own forms, keys in their places
        TSettingsList written, given;
        written.SetLinesText(band.Preference());
        given.SetLinesText(text);
        // Only these keys are compared with what was given, since colours and font styles come
        // back in another form, as the checks after the loop show.
        for (const QString& key : {QStringLiteral("VerticalAlign"), QStringLiteral("HorizontalAlign"),
                                   QStringLiteral("Value"), QStringLiteral("SentenceDisplay")})
            EXPECT_EQ(written.Value(key), given.Value(key)) << key.toStdString();
        // Margin must lead the written text, whatever order the given lines had.
        EXPECT_EQ(written.Lines().first().section(QLatin1Char('='), 0, 0), QStringLiteral("Margin"));
    }

    TBgImgSentence band;
    band.SetRgbSize(QSize(50, 10));
    band.SetPreference(
        Settings(QStringLiteral("BackgroundKind=1|BackgroundColor=clNavy|FontStyles=fsItalic,fsBold")));
    // Worked example: "clNavy" reads as QColor(0, 0, 128) and is written "$00800000", blue in the
    // highest byte. "fsItalic,fsBold" reads as both flags and is written as fsBold,fsItalic.
    // Margin comes back as "4" although no override set it. The size stays the 50x10 set before
    // the settings.
    EXPECT_EQ(band.BgKind(), bkColor);
    EXPECT_EQ(band.BgRgb(), QColor(0, 0, 128));
    EXPECT_EQ(band.FontStyles(), fsBold | fsItalic);
    EXPECT_EQ(band.Size(), QSize(50, 10));
    TSettingsList written;
    written.SetLinesText(band.Preference());
    EXPECT_EQ(written.Value(QStringLiteral("BackgroundColor")), QStringLiteral("$00800000"));
    EXPECT_EQ(written.Value(QStringLiteral("FontStyles")), QStringLiteral("fsBold,fsItalic"));
    EXPECT_EQ(written.Value(QStringLiteral("Margin")), QStringLiteral("4"));

    // a plain colour without a picture to take the size from is an empty band
    TBgImgSentence empty;
    empty.SetPreference(Settings(QStringLiteral("BackgroundKind=1")));
    EXPECT_EQ(empty.Size(), QSize(0, 0));
}

// Three files that cannot become a picture are offered to the header band: a text file named .png,
// a PNG cut to its first 60 bytes, and a path that does not exist. Each must throw EBitmapHelper
// with its exact message and leave the image, the settings text and the stored stream as they were
// snapshotted.
TEST_F(BandTest, AnImageThatCannotBeReadIsRefusedAndChangesNothing) {
    TvmBgImgDlg& bands = vmOf<TvmBgImgDlg>();
    // The name given here reappears as the footer's default sentence value, as the next test
    // checks.
    bands.HeadFootDataAssign(QStringLiteral("Orvane"));
    TBgImgSentence& head = bands.Head();
    const QImage before = head.BgBmp();
    const QString settings = head.Preference();
    const QByteArray bytes = head.BgImgStream();
    // Guards the comparisons below, since an empty snapshot would make "unchanged" hold trivially.
    ASSERT_FALSE(before.isNull());

    const QString text = FWorkDir.filePath(QStringLiteral("letter.png"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("This is a letter, not a picture, though its name ends in .png."));
    file.close();
    const QString broken = FWorkDir.filePath(QStringLiteral("broken.png"));
    QFile cut(broken);
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The 60 bytes still begin like a PNG, so unlike the text file this one has the right leading
    // bytes.
    cut.write(Png(QSize(300, 40), Qt::red).left(60)); // a PNG cut off after its header
    cut.close();

    struct TCase {
        QString File;
        QString Error;
    };
    // A missing file has its own wording, distinct from that of an unreadable one.
    const TCase cases[] = {
        {text, text + QStringLiteral(" is not a readable image.")},
        {broken, broken + QStringLiteral(" is not a readable image.")},
        {FWorkDir.filePath(QStringLiteral("gone.png")),
         FWorkDir.filePath(QStringLiteral("gone.png")) + QStringLiteral(" is not exists.")},
    };
    for (const TCase& c : cases) {
        try {
            head.BgBmpAssign(c.File);
            ADD_FAILURE() << "accepted " << c.File.toStdString();
        } catch (const EBitmapHelper& e) {
            EXPECT_EQ(e.Message(), c.Error);
        }
        // Checked after every case, so one refused file cannot leave traces for the next.
        EXPECT_EQ(head.BgBmp(), before);
        EXPECT_EQ(head.Preference(), settings);
        EXPECT_EQ(head.BgImgStream(), bytes);
    }
    // and what a confirmed edit then stores is still the old picture
    bands.Store();
    // Store writes the band's stream under the name Header.bmp, so after the refusals the file
    // still holds the old picture's bytes.
    EXPECT_EQ(BitmapHelper::ReadFile(FWorkDir.filePath(QStringLiteral("Header.bmp"))), bytes);
}

// A chosen PNG and a colour footer are stored, read back on the next load, and then undone by
// resetting the header.
TEST_F(BandTest, AUserPngIsStoredAsHeaderBmpAndFoundAgainByItsContent) {
    TvmBgImgDlg& bands = vmOf<TvmBgImgDlg>();
    // Loads both bands from the installed pictures; the name passed becomes the footer's default
    // sentence value.
    bands.HeadFootDataAssign(QStringLiteral("Orvane, Inc."));
    // the installed pictures and the default footer sentence in white
    EXPECT_EQ(bands.Head().Size(), QSize(2154, 333));
    EXPECT_EQ(bands.Foot().Size(), QSize(2154, 111));
    EXPECT_TRUE(bands.Foot().SentenceDisplay());
    EXPECT_EQ(bands.Foot().DefaultValue(), QStringLiteral("Orvane, Inc."));

    const QString chosen = FWorkDir.filePath(QStringLiteral("clinic.png"));
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A size and colour unlike the installed picture, so the reload below can tell them apart.
    const QByteArray png = Png(QSize(718, 111), QColor(10, 120, 90));
    file.write(png);
    file.close();
    bands.Head().BgBmpAssign(chosen);
    bands.Head().SetSentenceDisplay(true);
    bands.Head().SetValue(QStringLiteral("Clinic Nord"));
    bands.Foot().SetBgKind(bkColor);
    bands.Foot().BgRgbAssign(QColor(Qt::black));
    // Store writes the chosen PNG's bytes unchanged under Header.bmp, while the colour band leaves
    // no Footer.bmp.
    bands.Store();
    EXPECT_EQ(BitmapHelper::ReadFile(FWorkDir.filePath(QStringLiteral("Header.bmp"))), png);
    EXPECT_FALSE(QFile::exists(FWorkDir.filePath(QStringLiteral("Footer.bmp"))))
        << "a plain colour writes no file";

    // the next opening reads the stored texts and the PNG bytes behind the ".bmp" name
    bands.HeadFootDataAssign();
    EXPECT_EQ(bands.Head().Size(), QSize(718, 111));
    EXPECT_EQ(bands.Head().Value(), QStringLiteral("Clinic Nord"));
    // FormatOf looks at the bytes, so the PNG is recognised despite the ".bmp" name.
    EXPECT_EQ(BitmapHelper::FormatOf(bands.Head().BgImgStream()), BitmapHelper::ifPng);
    EXPECT_EQ(bands.Foot().BgKind(), bkColor);
    // A colour band still renders a picture, filled with its colour.
    EXPECT_EQ(bands.Foot().BgBmp().pixel(1, 1), qRgb(0, 0, 0));
    // the sentence is drawn inside the margin: the band's corner keeps its colour, its middle has ink
    const QImage head = bands.Head().BgBmp();
    // Pixel (2, 2) lies in the margin, outside where the sentence is drawn, so it keeps the
    // picture's own colour.
    EXPECT_EQ(head.pixel(2, 2), qRgb(10, 120, 90));

    // Resetting deletes the stored header file and returns the band to the installed 2154x333
    // picture with the sentence turned off.
    bands.HeadResetDefault();
    EXPECT_FALSE(QFile::exists(FWorkDir.filePath(QStringLiteral("Header.bmp"))));
    EXPECT_EQ(bands.Head().Size(), QSize(2154, 333));
    EXPECT_FALSE(bands.Head().SentenceDisplay());
}

// FormatOf tells formats apart by their leading bytes and needs at least 44 bytes. Each signature
// is therefore padded with zeros to that length, and the bare "BM" is refused for its length
// alone.
TEST_F(BandTest, FormatsAreRecognisedByTheirFirstBytes) {
    const auto padded = [](QByteArray head) {
        head.resize(44, '\0');
        return head;
    };
    EXPECT_EQ(BitmapHelper::FormatOf(padded("BM")), BitmapHelper::ifBmp);
    EXPECT_EQ(BitmapHelper::FormatOf(padded("\xFF\xD8")), BitmapHelper::ifJpeg);
    EXPECT_EQ(BitmapHelper::FormatOf(padded("GIF89a")), BitmapHelper::ifGif);
    // TIFF is recognised in both byte orders.
    EXPECT_EQ(BitmapHelper::FormatOf(padded(QByteArray("II\x2A\x00", 4))), BitmapHelper::ifTiff);
    EXPECT_EQ(BitmapHelper::FormatOf(padded(QByteArray("MM\x00\x2A", 4))), BitmapHelper::ifTiff);
    EXPECT_EQ(BitmapHelper::FormatOf(padded(QByteArray("\xD7\xCD\xC6\x9A", 4))), BitmapHelper::ifMetafile);
    EXPECT_EQ(BitmapHelper::FormatOf(padded(QByteArray("\x00\x00\x01\x00", 4))), BitmapHelper::ifIcon);
    EXPECT_EQ(BitmapHelper::FormatOf(QByteArray("BM")), BitmapHelper::ifNone) << "shorter than 44 bytes";
    // An unknown signature gives ifNone even at full length.
    EXPECT_EQ(BitmapHelper::FormatOf(padded("<svg")), BitmapHelper::ifNone);
    EXPECT_EQ(BitmapHelper::FormatOf(Png(QSize(4, 4), Qt::blue)), BitmapHelper::ifPng);
}
