#pragma once

#include "core/base/mException.h"
#include "glucose/m.Preference.h"
#include "report/session/m.BgImgSentence.Common.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

class EBgImgSentence : public EDmsError {
public:
    using EDmsError::EDmsError;
};

// A settings text lacks keys; nothing was changed.
class EPreferenceKeyNotExists : public EBgImgSentence {
public:
    EPreferenceKeyNotExists(const QString& className, const QStringList& keys);
};

// A settings text gives a key a value that names nothing (an unknown alignment, colour, style or
// background kind); nothing was changed.
class EPreferenceValueInvalid : public EBgImgSentence {
public:
    EPreferenceValueInvalid(const QString& className, const QStringList& keys);
};

// One band of the printed report (header or footer): a background, an image file's bytes or a plain
// colour, with an optional one-line sentence drawn over it. Every change recomposes the band.
class TBgImgSentence {
public:
    TBgImgSentence();

    // The composed band: what the report prints.
    const QImage& BgBmp() const { return FBgImg; }
    QColor BgRgb() const { return FBgRgb; }
    TVerticalAlign VerticalAlign() const { return FVerticalAlign; }
    void SetVerticalAlign(TVerticalAlign value);
    THorizontalAlign HorizontalAlign() const { return FHorizontalAlign; }
    void SetHorizontalAlign(THorizontalAlign value);
    QString FontName() const { return FFont.family(); }
    // An empty name is ignored.
    void SetFontName(const QString& value);
    // Points.
    int FontSize() const { return FFontSize; }
    void SetFontSize(int value);
    QColor FontColor() const { return FFontColor; }
    void SetFontColor(const QColor& value);
    TFontStyles FontStyles() const { return FFontStyles; }
    void SetFontStyles(TFontStyles value);
    QString Value() const { return FValue; }
    void SetValue(const QString& value);
    QString DefaultValue() const { return FDefaultValue; }
    QSize Size() const { return FBgImg.size(); }
    int Width() const { return FBgImg.width(); }
    int Height() const { return FBgImg.height(); }
    TBackgroundKind BgKind() const { return FBgKind; }
    void SetBgKind(TBackgroundKind value);
    bool SentenceDisplay() const { return FSentenceDisplay; }
    void SetSentenceDisplay(bool value);
    int Margin() const { return FMargin; }
    QRect TextRect() const { return FTextRect; }
    // The background image file's bytes exactly as read.
    const QByteArray& BgImgStream() const { return FBgImgStream; }

    // The settings text, key=value lines each ended by CR LF.
    QString Preference() const { return FPreference.LinesText(); }
    // Checks and applies a settings text. Raises EPreferenceKeyNotExists or EPreferenceValueInvalid
    // and changes nothing when it cannot be applied whole.
    void SetPreference(const QString& text);

    std::function<void()> OnChange;

    // Takes the file's bytes as the background image. A missing file raises EFileNotExists, a file
    // that cannot be read or holds no picture we decode raises EImageNotReadable; either leaves the
    // band as it was.
    void BgBmpAssign(const QString& fileName);
    void BgBmpAssign(const QByteArray& bytes);
    // Writes the background image's bytes unchanged, replacing the file; nothing while the band
    // uses a plain colour. Raises EBgImgSentence when the file cannot be written.
    void BgBmpSaveToFile(const QString& fileName) const;
    void BgRgbAssign(const QColor& color);
    // The sentence shown while Value is empty; takes effect at the next composition.
    void DefaultValueAssign(const QString& text) { FDefaultValue = text; }
    // Size of a plain colour background, in pixels.
    void SetRgbSize(const QSize& size);

    static QString HeaderDefaultText();
    static QString FooterDefaultText();

private:
    void Compose();
    void WritePreference();
    QFont CanvasFont() const;

    int FMargin = 3;
    QColor FBgRgb = Qt::white;
    QImage FBgImg;
    QByteArray FBgImgStream;
    QByteArray FBgRGBStream;
    TBackgroundKind FBgKind = bkImage;
    TSettingsList FPreference;
    QRect FTextRect;
    bool FSentenceDisplay = false;
    THorizontalAlign FHorizontalAlign = haLeft;
    QString FValue;
    QString FDefaultValue;
    TVerticalAlign FVerticalAlign = vaCenter;
    int FRgbWidth = 0;
    int FRgbHeight = 0;
    QFont FFont;
    int FFontSize = 8;
    QColor FFontColor = Qt::black;
    TFontStyles FFontStyles = 0;
};
