#pragma once

#include "core/base/mException.h"
#include "report/session/m.BgImgSentence.Common.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

class EBitmapHelper : public EDmsError {
public:
    using EDmsError::EDmsError;
};

class EFileNotExists : public EBitmapHelper {
public:
    explicit EFileNotExists(const QString& file);
};

class EStreamSizeIsNotEnough : public EBitmapHelper {
public:
    EStreamSizeIsNotEnough();
};

// A file that exists but cannot be read, or whose bytes hold no picture we can decode.
class EImageNotReadable : public EBitmapHelper {
public:
    explicit EImageNotReadable(const QString& file);
};

// Pictures of the report's header and footer bands: recognising and loading image bytes, where the
// band images live, and the texts of the band settings.
namespace BitmapHelper {

enum TImageFormat { ifNone, ifTiff, ifBmp, ifJpeg, ifPng, ifMetafile, ifGif, ifIcon };

// The format the first bytes announce; a buffer shorter than 44 bytes announces none.
TImageFormat FormatOf(const QByteArray& bytes);
// Decodes recognised bytes into image; false (image untouched) when the format is not recognised
// or the bytes do not decode.
bool LoadFromStream(QImage& image, const QByteArray& bytes);
// Raises EFileNotExists for a missing file and EImageNotReadable when it cannot be opened;
// otherwise as LoadFromStream.
bool LoadFromFile(QImage& image, const QString& file);
// The whole file; EFileNotExists or EImageNotReadable when it cannot be read.
QByteArray ReadFile(const QString& file);
// Width and height of the picture in a file; 0 by 0 when missing or not recognised.
QSize ImageSizeOfFile(const QString& file);

// Where the user's band images are written ("Header.bmp", "Footer.bmp"), with a trailing
// separator: the user's application data folder unless a folder was set (tests, portable runs).
QString ProgramFolder();
void SetProgramFolder(const QString& folder);
// The installed default band pictures.
QString HeaderDefaultPath();
QString FooterDefaultPath();
// The user's image when it exists, else the installed default.
QString HeaderImagePath();
QString FooterImagePath();

// Settings-text forms. The readers return nothing for a text that names no known value.
QString FontStylesToText(TFontStyles styles);
std::optional<TFontStyles> FontStylesFromText(const QString& text);
QString VerticalAlignToText(TVerticalAlign align);
std::optional<TVerticalAlign> VerticalAlignFromText(const QString& text);
QString HorizontalAlignToText(THorizontalAlign align);
std::optional<THorizontalAlign> HorizontalAlignFromText(const QString& text);
// "$00BBGGRR"; reading also takes the toolkit's colour names (clBlack, clWhite, ...).
QString ColorToText(const QColor& color);
std::optional<QColor> ColorFromText(const QString& text);
// A colour written as $00BBGGRR, as the report's template gives its fills.
QColor ColorOfBgr(unsigned value);

} // namespace BitmapHelper
