/*
 * Builds the number format settings from a locale, and turns height and weight unit ordinals into
 * display text. It also maps language indexes to their first-start time and date format codes.
 */
#include "glucose/m.i18n.Common.h"

TFormatSettings TFormatSettings::FromLocale(const QLocale& ALocale) {
    TFormatSettings result;
    const QString point = ALocale.decimalPoint();
    // A decimal point longer than one character cannot fit in a QChar, so the default '.' is kept.
    if (point.size() == 1)
        result.DecimalSeparator = point.at(0);
    return result;
}

// Until the localization service supplies the language's settings, those of the default locale.

namespace {

// The text of a unit is its enumeration name.
template <class E, size_t N> QString NameOf(E AUnit, const char* const (&ANames)[N]) {
    const qint32 i = qint32(AUnit);
    // Ordinals outside the name table, negative ones included, give an empty text.
    return i >= 0 && size_t(i) < N ? QString::fromLatin1(ANames[i]) : QString();
}

QString Joined(const QString& AValue, const QString& AUnitText) {
    // With an empty unit text, the value is shown alone and without a trailing space.
    return AUnitText.isEmpty() ? AValue : AValue + QLatin1Char(' ') + AUnitText;
}

const char* const HeightNames[] = {"cm", "ft"};
const char* const WeightNames[] = {"kg", "lb"};

} // namespace

QString THeightUnitHelper::Text(THeightUnit AUnit) {
    return NameOf(AUnit, HeightNames);
}

QString THeightUnitHelper::Display(const QString& AValue, THeightUnit AUnit) {
    return Joined(AValue, Text(AUnit));
}

QString TWeightUnitHelper::Text(TWeightUnit AUnit) {
    return NameOf(AUnit, WeightNames);
}

QString TWeightUnitHelper::Display(const QString& AValue, TWeightUnit AUnit) {
    return Joined(AValue, Text(AUnit));
}

// The language code is ignored, and every language gets tfDefault.
TTimeFormat TTimeFormatHelper::CreateI18nCode(int) {
    return TTimeFormat::tfDefault;
}

// For example, Finnish (3) and Swedish (4) get code 2, and English (1) gets code 1.
int TDateFormatHelper::CreateFromI18nCode(int ACode) {
    switch (ACode) {
    case 0: // Korean
        return 0;
    case 3: // Finnish
    case 4: // Swedish
        return 2;
    default:
        return 1;
    }
}
