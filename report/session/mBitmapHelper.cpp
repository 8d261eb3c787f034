/*
 * Recognises picture bytes by their leading signature and decodes them with Qt's image readers. It
 * also finds the header and footer band pictures, taking the user's file in the program folder
 * when it exists and otherwise a resource default, and turns band settings (font styles,
 * alignments, colours) into text and back. FormatOf feeds both LoadFromStream and ImageSizeOfFile,
 * while ReadFile raises the exceptions that LoadFromFile passes on. The program folder is one
 * process-wide string, so SetProgramFolder changes where HeaderImagePath and FooterImagePath look
 * for Header.bmp and Footer.bmp.
 */
#include "report/session/mBitmapHelper.h"

#include "core/base/mFormat.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStandardPaths>
#include <QtEndian>
#include <array>

EFileNotExists::EFileNotExists(const QString& file)
    : EBitmapHelper(Format(QStringLiteral("%s is not exists."), file)) {}

EStreamSizeIsNotEnough::EStreamSizeIsNotEnough()
    : EBitmapHelper(QStringLiteral("AStream size is not enough")) {}

EImageNotReadable::EImageNotReadable(const QString& file)
    : EBitmapHelper(Format(QStringLiteral("%s is not a readable image."), file)) {}

namespace BitmapHelper {

namespace {

// FormatOf rejects shorter buffers before any signature test, which keeps the 8-byte PNG compare
// and the read at offset 40 inside the buffer.
constexpr int MinHeaderBytes = 44;

// A function-local static, so the override exists on first use whatever the initialisation order;
// empty means no override.
QString& FolderOverride() {
    static QString folder;
    return folder;
}

// Gives the reader name Qt's image plugins take; null for metafiles and ifNone, which every caller
// treats as not loadable.
const char* FormatName(TImageFormat format) {
    switch (format) {
    case ifTiff:
        return "tiff";
    case ifBmp:
        return "bmp";
    case ifJpeg:
        return "jpeg";
    case ifPng:
        return "png";
    case ifGif:
        return "gif";
    case ifIcon:
        return "ico";
    case ifMetafile: // no reader for Windows metafiles here
    case ifNone:
        break;
    }
    return nullptr;
}

struct TNamedColor {
    const char* Name;
    unsigned Bgr;
};

// The toolkit's colour identifiers and their $00BBGGRR values.
constexpr std::array<TNamedColor, 22> NamedColors{{
    {"clBlack", 0x000000},  {"clMaroon", 0x000080},  {"clGreen", 0x008000},      {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080},  {"clTeal", 0x808000},       {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},     {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},       {"clWhite", 0xFFFFFF},
    {"clLtGray", 0xC0C0C0}, {"clDkGray", 0x808080},  {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},  {"clMedGray", 0xA4A0A0},
}};

} // namespace

// The order of the tests matters: the icon test only checks for a 16-bit 1 at offset 2, so it
// comes last. For example, bytes starting 'G','I','F' give ifGif before it is reached, and bytes
// 00 00 01 00 give ifIcon. A metafile is either the fixed first 32-bit value or a first value of 1
// with " EMF" at offset 40.
TImageFormat FormatOf(const QByteArray& bytes) {
    if (bytes.size() < MinHeaderBytes)
        return ifNone;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (b[0] == 'I' && b[1] == 'I' && b[2] == 42)
        return ifTiff;
    if (b[0] == 'M' && b[1] == 'M' && b[2] == 0 && b[3] == 42)
        return ifTiff;
    if (b[0] == 'B' && b[1] == 'M')
        return ifBmp;
    if (b[0] == 0xFF && b[1] == 0xD8)
        return ifJpeg;
    static const unsigned char png[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    if (std::equal(png, png + 8, b))
        return ifPng;
    const quint32 first = qFromLittleEndian<quint32>(b);
    if (first == 0x9AC6CDD7u || (first == 1 && bytes.mid(40, 4) == " EMF"))
        return ifMetafile;
    if (b[0] == 'G' && b[1] == 'I' && b[2] == 'F')
        return ifGif;
    if (qFromLittleEndian<quint16>(b + 2) == 1)
        return ifIcon;
    return ifNone;
}

// Decodes into a temporary so image is assigned only on success, and passes the detected format so
// Qt does not probe again.
bool LoadFromStream(QImage& image, const QByteArray& bytes) {
    const char* format = FormatName(FormatOf(bytes));
    if (!format)
        return false;
    QImage decoded;
    if (!decoded.loadFromData(bytes, format) || decoded.isNull())
        return false;
    image = decoded;
    return true;
}

// The existence check separates a missing file (EFileNotExists) from one that exists but cannot be
// opened (EImageNotReadable).
QByteArray ReadFile(const QString& file) {
    if (!QFile::exists(file))
        throw EFileNotExists(file);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw EImageNotReadable(file);
    return f.readAll();
}

// Exceptions from ReadFile propagate; a readable file whose bytes are unrecognised or do not
// decode gives false instead.
bool LoadFromFile(QImage& image, const QString& file) {
    return LoadFromStream(image, ReadFile(file));
}

// Never throws. An open failure, an unknown format or a reader that cannot tell the size all give
// 0 by 0.
QSize ImageSizeOfFile(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {0, 0};
    const QByteArray bytes = f.readAll();
    const char* format = FormatName(FormatOf(bytes));
    if (!format)
        return {0, 0};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    return size.isValid() ? size : QSize(0, 0);
}

// Ensures a trailing '/', e.g. "/data" becomes "/data/", so callers can append a file name
// directly.
QString ProgramFolder() {
    QString folder = FolderOverride();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void SetProgramFolder(const QString& folder) {
    FolderOverride() = folder;
}

QString HeaderDefaultPath() {
    return QStringLiteral(":/report/HeaderDefault.png");
}

QString FooterDefaultPath() {
    return QStringLiteral(":/report/FooterDefault.png");
}

// Only existence is checked; a Header.bmp that does not decode is still returned in place of the
// default.
QString HeaderImagePath() {
    const QString user = ProgramFolder() + QStringLiteral("Header.bmp");
    return QFile::exists(user) ? user : HeaderDefaultPath();
}

QString FooterImagePath() {
    const QString user = ProgramFolder() + QStringLiteral("Footer.bmp");
    return QFile::exists(user) ? user : FooterDefaultPath();
}

namespace {
// The order of this list is the order FontStylesToText writes, e.g. bold plus underline gives
// "fsBold,fsUnderline".
constexpr std::array<std::pair<TFontStyle, const char*>, 4> StyleNames{
    {{fsBold, "fsBold"}, {fsItalic, "fsItalic"}, {fsUnderline, "fsUnderline"}, {fsStrikeOut, "fsStrikeOut"}}};
constexpr std::array<const char*, 3> VerticalNames{"vaTop", "vaCenter", "vaBottom"};
constexpr std::array<const char*, 3> HorizontalNames{"haLeft", "haCenter", "haRight"};

// The index in names becomes the enum value, so each array must list names in enum order; matching
// trims and ignores case, e.g. " VACENTER " gives value 1.
template <class E, size_t N>
std::optional<E> EnumOf(const std::array<const char*, N>& names, const QString& text) {
    for (size_t i = 0; i < N; ++i)
        if (text.trimmed().compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return E(i);
    return std::nullopt;
}
} // namespace

QString FontStylesToText(TFontStyles styles) {
    QStringList names;
    for (const auto& [bit, name] : StyleNames)
        if (styles & bit)
            names << QLatin1String(name);
    return names.join(QLatin1Char(','));
}

// Empty parts are skipped, so "" gives no styles and "fsBold,,fsItalic" is accepted; a repeated
// name ORs the same bit again, and one unknown part rejects the whole text.
std::optional<TFontStyles> FontStylesFromText(const QString& text) {
    TFontStyles styles = 0;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool known = false;
        for (const auto& [bit, name] : StyleNames)
            if (part.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                styles |= bit;
                known = true;
            }
        if (!known)
            return std::nullopt;
    }
    return styles;
}

// at() throws std::out_of_range for a value beyond the three names.
QString VerticalAlignToText(TVerticalAlign align) {
    return QLatin1String(VerticalNames.at(size_t(align)));
}

std::optional<TVerticalAlign> VerticalAlignFromText(const QString& text) {
    return EnumOf<TVerticalAlign>(VerticalNames, text);
}

QString HorizontalAlignToText(THorizontalAlign align) {
    return QLatin1String(HorizontalNames.at(size_t(align)));
}

std::optional<THorizontalAlign> HorizontalAlignFromText(const QString& text) {
    return EnumOf<THorizontalAlign>(HorizontalNames, text);
}

// The low byte is red, the next green, the next blue, and the top byte is ignored; e.g. 0x0080FF
// gives red 255, green 128, blue 0.
QColor ColorOfBgr(unsigned value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Alpha is dropped, and the value is zero-padded to 8 upper-case hex digits, e.g. pure red gives
// "$000000FF".
QString ColorToText(const QColor& color) {
    const unsigned bgr = unsigned(color.blue()) << 16 | unsigned(color.green()) << 8 | unsigned(color.red());
    return QStringLiteral("$%1").arg(bgr, 8, 16, QLatin1Char('0')).toUpper();
}

// The hex form needs '$' and exactly 8 digits, so "$0000FF" falls through to the name lookup and
// returns nothing.
std::optional<QColor> ColorFromText(const QString& text) {
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('$')) && t.size() == 9) {
        bool ok = false;
        const uint value = t.mid(1).toUInt(&ok, 16);
        // the top byte names system colours and palette entries, which a band cannot use
        if (ok && (value >> 24) == 0)
            return ColorOfBgr(value);
        return std::nullopt;
    }
    for (const TNamedColor& c : NamedColors)
        if (t.compare(QLatin1String(c.Name), Qt::CaseInsensitive) == 0)
            return ColorOfBgr(c.Bgr);
    return std::nullopt;
}

} // namespace BitmapHelper
