/*
 * Keeps one report band as a settings text of key=value lines and composes it into an image.
 * SetPreference checks every key and value before it changes anything, and only then applies them.
 * Each setter that changes a value, both background assignments and SetPreference end in Compose.
 * Compose writes the current state back into the settings list, decodes the background from the
 * image file's bytes or from a BMP made from the plain colour, draws the sentence inside the
 * margins and calls OnChange. A plain colour background takes its pixel size from SetRgbSize, so
 * that call must come before BgRgbAssign.
 */
#include "report/session/m.BgImgSentence.h"

#include "core/base/mFormat.h"
#include "report/session/mBitmapHelper.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSaveFile>

namespace {

// The class name put into the exception messages.
const QString ClassName = QStringLiteral("TBgImgSentence");

// Each of these eleven keys must be present in a settings text. SetPreference reports all the
// missing ones in one exception.
const QStringList& RequiredKeys() {
    static const QStringList keys{QStringLiteral("Margin"),
                                  QStringLiteral("BackgroundKind"),
                                  QStringLiteral("BackgroundColor"),
                                  QStringLiteral("SentenceDisplay"),
                                  QStringLiteral("VerticalAlign"),
                                  QStringLiteral("HorizontalAlign"),
                                  QStringLiteral("FontName"),
                                  QStringLiteral("FontSize"),
                                  QStringLiteral("FontColor"),
                                  QStringLiteral("FontStyles"),
                                  QStringLiteral("Value")};
    return keys;
}

// Turns the Margin and FontSize texts into integers. Surrounding blanks are dropped and text that
// is not a whole number gives 0: " 12 " gives 12, "abc" gives 0.
int IntOf(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace

// The message joins the key names with commas: keys Margin and Value give
// "TBgImgSentence::Keys[Margin,Value] does not exists."
EPreferenceKeyNotExists::EPreferenceKeyNotExists(const QString& className, const QStringList& keys)
    : EBgImgSentence(
          Format(QStringLiteral("%s::Keys[%s] does not exists."), className, keys.join(QLatin1Char(',')))) {}

EPreferenceValueInvalid::EPreferenceValueInvalid(const QString& className, const QStringList& keys)
    : EBgImgSentence(
          Format(QStringLiteral("%s::Values[%s] are not valid."), className, keys.join(QLatin1Char(',')))) {}

// This family stays until a settings text or SetFontName names another; an empty FontName keeps
// it.
TBgImgSentence::TBgImgSentence() {
    FFont.setFamily(QStringLiteral("Tahoma"));
}

// A settings text with all eleven keys. Its empty FontName leaves the current family when the text
// is applied.
QString TBgImgSentence::HeaderDefaultText() {
    return QStringLiteral(
        "Margin=10\r\nBackgroundKind=0\r\nBackgroundColor=$00FFFFFF\r\nSentenceDisplay=False\r\n"
        "VerticalAlign=vaCenter\r\nHorizontalAlign=haLeft\r\nFontName=\r\nFontSize=36\r\n"
        "FontColor=$00000000\r\nFontStyles=\r\nValue=Veltra DMS");
}

// Uses the header's keys, with a smaller margin and font size and the sentence shown. Value is
// empty, so the default sentence is drawn.
QString TBgImgSentence::FooterDefaultText() {
    return QStringLiteral(
        "Margin=4\r\nBackgroundKind=0\r\nBackgroundColor=$00FFFFFF\r\nSentenceDisplay=True\r\n"
        "VerticalAlign=vaCenter\r\nHorizontalAlign=haLeft\r\nFontName=\r\nFontSize=24\r\n"
        "FontColor=$00FFFFFF\r\nFontStyles=\r\nValue=");
}

// Each setter returns at once on an unchanged value, so Compose and OnChange run only for a real
// change.
void TBgImgSentence::SetVerticalAlign(TVerticalAlign value) {
    if (value == FVerticalAlign)
        return;
    FVerticalAlign = value;
    Compose();
}

void TBgImgSentence::SetHorizontalAlign(THorizontalAlign value) {
    if (value == FHorizontalAlign)
        return;
    FHorizontalAlign = value;
    Compose();
}

// An empty name is ignored just like an unchanged one, so the font always keeps a family.
void TBgImgSentence::SetFontName(const QString& value) {
    if (value.isEmpty() || value == FFont.family())
        return;
    FFont.setFamily(value);
    Compose();
}

void TBgImgSentence::SetFontSize(int value) {
    if (value == FFontSize)
        return;
    FFontSize = value;
    Compose();
}

void TBgImgSentence::SetFontColor(const QColor& value) {
    if (value == FFontColor)
        return;
    FFontColor = value;
    Compose();
}

void TBgImgSentence::SetFontStyles(TFontStyles value) {
    if (value == FFontStyles)
        return;
    FFontStyles = value;
    Compose();
}

void TBgImgSentence::SetValue(const QString& value) {
    if (value == FValue)
        return;
    FValue = value;
    Compose();
}

void TBgImgSentence::SetBgKind(TBackgroundKind value) {
    if (value == FBgKind)
        return;
    FBgKind = value;
    Compose();
}

void TBgImgSentence::SetSentenceDisplay(bool value) {
    if (value == FSentenceDisplay)
        return;
    FSentenceDisplay = value;
    Compose();
}

// Only stores the size, clamping negative sides to 0. Nothing is recomposed: a new size shows at
// the next BgRgbAssign, or at a SetPreference with the colour kind.
void TBgImgSentence::SetRgbSize(const QSize& size) {
    FRgbWidth = std::max(0, size.width());
    FRgbHeight = std::max(0, size.height());
}

void TBgImgSentence::SetPreference(const QString& text) {
    // The text is parsed into a key list; missing keys are checked before any value.
    TSettingsList list;
    list.SetLinesText(text);
    QStringList missing;
    for (const QString& key : RequiredKeys())
        if (!list.Contains(key))
            missing << key;
    if (!missing.isEmpty())
        throw EPreferenceKeyNotExists(ClassName, missing);

    // read everything first, so that a bad value changes nothing
    QStringList invalid;
    // After trimming, only exactly 0 or 1 names a background kind; "2" or an empty value is
    // invalid.
    const QString kindText = list.Value(QStringLiteral("BackgroundKind")).trimmed();
    TBackgroundKind kind = bkImage;
    if (kindText == QLatin1String("1"))
        kind = bkColor;
    else if (kindText != QLatin1String("0"))
        invalid << QStringLiteral("BackgroundKind");
    // Each checked value adds its key to the list on failure, so one exception names every bad key
    // at once.
    const auto bgColor = BitmapHelper::ColorFromText(list.Value(QStringLiteral("BackgroundColor")));
    if (!bgColor)
        invalid << QStringLiteral("BackgroundColor");
    const auto vertical = BitmapHelper::VerticalAlignFromText(list.Value(QStringLiteral("VerticalAlign")));
    if (!vertical)
        invalid << QStringLiteral("VerticalAlign");
    const auto horizontal =
        BitmapHelper::HorizontalAlignFromText(list.Value(QStringLiteral("HorizontalAlign")));
    if (!horizontal)
        invalid << QStringLiteral("HorizontalAlign");
    const auto fontColor = BitmapHelper::ColorFromText(list.Value(QStringLiteral("FontColor")));
    if (!fontColor)
        invalid << QStringLiteral("FontColor");
    const auto styles = BitmapHelper::FontStylesFromText(list.Value(QStringLiteral("FontStyles")));
    if (!styles)
        invalid << QStringLiteral("FontStyles");
    if (!invalid.isEmpty())
        throw EPreferenceValueInvalid(ClassName, invalid);

    // The apply phase. Margin and FontSize are not checked and become 0 when they are not numbers.
    FPreference = list;
    FBgKind = kind;
    FBgRgb = *bgColor;
    FMargin = IntOf(list.Value(QStringLiteral("Margin")));
    // Any text other than True, in any letter case, turns the sentence off.
    FSentenceDisplay = list.Value(QStringLiteral("SentenceDisplay"))
                           .trimmed()
                           .compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    FVerticalAlign = *vertical;
    FHorizontalAlign = *horizontal;
    if (const QString name = list.Value(QStringLiteral("FontName")); !name.isEmpty())
        FFont.setFamily(name);
    FFontSize = IntOf(list.Value(QStringLiteral("FontSize")));
    FFontColor = *fontColor;
    FFontStyles = *styles;
    FValue = list.Value(QStringLiteral("Value"));
    // A colour band first regenerates its colour bitmap from the new colour. An image band
    // recomposes from the image bytes it already holds.
    if (FBgKind == bkColor)
        BgRgbAssign(FBgRgb);
    else
        Compose();
}

void TBgImgSentence::BgBmpAssign(const QString& fileName) {
    // The bytes are decoded once into a throwaway image only to prove they are a picture. A file
    // that fails leaves the stored bytes and the band unchanged.
    const QByteArray bytes = BitmapHelper::ReadFile(fileName);
    QImage probe;
    if (!BitmapHelper::LoadFromStream(probe, bytes))
        throw EImageNotReadable(fileName);
    BgBmpAssign(bytes);
}

void TBgImgSentence::BgBmpAssign(const QByteArray& bytes) {
    // No check here: when the bytes do not decode, Compose keeps the image composed before.
    FBgImgStream = bytes;
    Compose();
}

void TBgImgSentence::BgBmpSaveToFile(const QString& fileName) const {
    // A colour background has no image bytes to save, so nothing is written and nothing is raised.
    if (FBgKind != bkImage)
        return;
    // The save file writes to a temporary file and replaces the target only on commit, so a failed
    // or short write leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(FBgImgStream) != FBgImgStream.size() || !file.commit())
        throw EBgImgSentence(Format(QStringLiteral("%s cannot be written."), fileName));
}

void TBgImgSentence::BgRgbAssign(const QColor& color) {
    FBgRgb = color;
    // The image is at least 1 by 1 so it can be created and filled. Its BMP bytes are stored only
    // when both sides given to SetRgbSize are positive. Otherwise the stream stays empty and
    // Compose leaves the band without an image.
    QImage plain(std::max(1, FRgbWidth), std::max(1, FRgbHeight), QImage::Format_RGB32);
    plain.fill(color);
    FBgRGBStream.clear();
    if (FRgbWidth > 0 && FRgbHeight > 0) {
        QBuffer buffer(&FBgRGBStream);
        buffer.open(QIODevice::WriteOnly);
        plain.save(&buffer, "BMP");
    }
    Compose();
}

QFont TBgImgSentence::CanvasFont() const {
    QFont font = FFont;
    // A size of 0, as a non-numeric FontSize gives, is drawn at 1 point.
    font.setPointSize(std::max(1, FFontSize));
    // Each style bit sets one font flag: FontStyles 5 (1 + 4) is bold and underlined.
    font.setBold(FFontStyles & fsBold);
    font.setItalic(FFontStyles & fsItalic);
    font.setUnderline(FFontStyles & fsUnderline);
    font.setStrikeOut(FFontStyles & fsStrikeOut);
    return font;
}

// Margin is not written back, so the list keeps the Margin text of the last SetPreference. This
// runs at the start of every composition, which keeps Preference() in step with each setter.
void TBgImgSentence::WritePreference() {
    FPreference.SetValue(QStringLiteral("BackgroundKind"), QString::number(int(FBgKind)));
    FPreference.SetValue(QStringLiteral("BackgroundColor"), BitmapHelper::ColorToText(FBgRgb));
    FPreference.SetValue(QStringLiteral("SentenceDisplay"),
                         FSentenceDisplay ? QStringLiteral("True") : QStringLiteral("False"));
    FPreference.SetValue(QStringLiteral("VerticalAlign"), BitmapHelper::VerticalAlignToText(FVerticalAlign));
    FPreference.SetValue(QStringLiteral("HorizontalAlign"),
                         BitmapHelper::HorizontalAlignToText(FHorizontalAlign));
    FPreference.SetValue(QStringLiteral("FontName"), FFont.family());
    FPreference.SetValue(QStringLiteral("FontSize"), QString::number(FFontSize));
    FPreference.SetValue(QStringLiteral("FontColor"), BitmapHelper::ColorToText(FFontColor));
    FPreference.SetValue(QStringLiteral("FontStyles"), BitmapHelper::FontStylesToText(FFontStyles));
    FPreference.SetValue(QStringLiteral("Value"), FValue);
}

void TBgImgSentence::Compose() {
    WritePreference();
    QImage loaded;
    if (FBgKind == bkColor && FBgRGBStream.isEmpty())
        FBgImg = QImage(); // no picture to take the size from: the band is empty
    else if (BitmapHelper::LoadFromStream(loaded, FBgKind == bkImage ? FBgImgStream : FBgRGBStream))
        FBgImg = loaded.convertToFormat(QImage::Format_RGB32);
    // points of the sentence are counted at 96 dpi whatever density the file declares
    FBgImg.setDotsPerMeterX(3780);
    FBgImg.setDotsPerMeterY(3780);
    // The margin insets all four sides. The rectangle runs from point to point, so a 718 by 111
    // band with margin 10 gives corners (10,10) and (708,101), which is 699 by 92 pixels.
    FTextRect = QRect(QPoint(FMargin, FMargin), QPoint(FBgImg.width() - FMargin, FBgImg.height() - FMargin));
    if (FSentenceDisplay && !FBgImg.isNull()) {
        // These arrays are indexed by the alignment enums' values 0 to 2, so their order must
        // match the enums' order.
        static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        static constexpr Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
        QPainter painter(&FBgImg);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(CanvasFont());
        painter.setPen(FFontColor);
        // The clip keeps a sentence that is too long or too tall inside the margins.
        painter.setClipRect(FTextRect);
        // An empty Value shows the sentence set by DefaultValueAssign.
        const QString text = FValue.isEmpty() ? FDefaultValue : FValue;
        painter.drawText(FTextRect,
                         int(horizontal[FHorizontalAlign] | vertical[FVerticalAlign]) | Qt::TextSingleLine,
                         text);
    }
    // Called after every composition, including the one a SetPreference causes.
    if (OnChange)
        OnChange();
}
