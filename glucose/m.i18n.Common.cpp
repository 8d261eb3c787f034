#include "glucose/m.i18n.Common.h"

TFormatSettings TFormatSettings::FromLocale(const QLocale& ALocale) {
    TFormatSettings result;
    const QString point = ALocale.decimalPoint();
    if (point.size() == 1)
        result.DecimalSeparator = point.at(0);
    return result;
}

TFormatSettings CurrentFmtSettings() {
    return TFormatSettings::FromLocale(QLocale());
}

namespace {
QString Joined(const QString& AValue, const QString& AUnitText) {
    return AUnitText.isEmpty() ? AValue : AValue + QLatin1Char(' ') + AUnitText;
}
} // namespace

QString THeightUnitHelper::Text(THeightUnit AUnit) {
    switch (AUnit) {
    case THeightUnit::cm:
        return QStringLiteral("cm");
    case THeightUnit::ft:
        return QStringLiteral("ft");
    }
    return {};
}

QString THeightUnitHelper::Display(const QString& AValue, THeightUnit AUnit) {
    return Joined(AValue, Text(AUnit));
}

QString TWeightUnitHelper::Text(TWeightUnit AUnit) {
    switch (AUnit) {
    case TWeightUnit::kg:
        return QStringLiteral("kg");
    case TWeightUnit::lb:
        return QStringLiteral("lb");
    }
    return {};
}

QString TWeightUnitHelper::Display(const QString& AValue, TWeightUnit AUnit) {
    return Joined(AValue, Text(AUnit));
}

TTimeFormat TTimeFormatHelper::CreateI18nCode(int) {
    return TTimeFormat::tfDefault;
}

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
