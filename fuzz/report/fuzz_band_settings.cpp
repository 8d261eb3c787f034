// Header and footer settings texts and band image bytes, as a stored option or a chosen file gives
// them: a settings text either applies whole or raises and changes nothing, and what the band writes
// back reads again to the same text; image bytes either decode or leave the picture untouched.
#include "glucose/m.Preference.h"
#include "report/session/m.BgImgSentence.h"
#include "report/session/mBitmapHelper.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // fonts of the band's sentence
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QImage before = image;
    if (!BitmapHelper::LoadFromStream(image, bytes) && image != before)
        std::abort();
    BitmapHelper::FormatOf(bytes);

    // a band without a picture: nothing is drawn, only the settings are read and written
    TBgImgSentence band;
    band.SetPreference(TBgImgSentence::FooterDefaultText());
    const QString defaults = band.Preference();
    try {
        band.SetPreference(QString::fromUtf8(bytes));
    } catch (const EBgImgSentence&) {
        if (band.Preference() != defaults)
            std::abort();
        return 0;
    } catch (const EPreferenceText&) {
        if (band.Preference() != defaults)
            std::abort();
        return 0;
    }
    const QString written = band.Preference();
    band.SetPreference(written);
    if (band.Preference() != written)
        std::abort();
    return 0;
}
