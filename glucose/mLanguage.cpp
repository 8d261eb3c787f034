/*
 * Maps language indexes to identifiers and back, and turns system locale codes into indexes. It
 * also forwards a language index to the helpers that pick the default glucose unit and date
 * format.
 */
#include "glucose/mLanguage.h"

#include "glucose/m.Measurements.Glucose.Common.h"

#include <QLocale>
#include <array>

namespace {
// The array position is the language index.
constexpr std::array<int, 6> Identifiers{1042, 1033, 2052, 1035, 1053, 1040};
}

int TLanguage::IdentifierOf(int index) {
    // For example, index 9 or -1 gives 1033, the value at English's position.
    return index >= 0 && index < int(Identifiers.size()) ? Identifiers[size_t(index)] : 1033;
}

int TLanguage::IndexOfIdentifier(int identifier) {
    for (size_t i = 0; i < Identifiers.size(); ++i)
        if (Identifiers[i] == identifier)
            return int(i);
    return English;
}

int TLanguage::IndexOfCode(const QString& code) {
    const QString c = code.toLower();
    // The codes are lowercased before the substring checks, so "ko_KR" and "KO" both match Korean.
    if (c.contains(QLatin1String("ko")) || c.contains(QLatin1String("kr")))
        return Korean;
    if (c == QLatin1String("cn") || c == QLatin1String("chn") || c.contains(QLatin1String("zh")))
        return Chinese;
    // "sv_FI" is Finnish: the checks keep this order.
    if (c.contains(QLatin1String("fi")))
        return Finnish;
    if (c.contains(QLatin1String("sv")))
        return Swedish;
    // This check is reached only after the Finnish and Swedish checks, so a code containing both
    // "it" and "sv" is Swedish.
    if (c.contains(QLatin1String("it")))
        return Italian;
    return English;
}

QString TLanguage::SystemCode() {
    return QLocale::system().name();
}

int TLanguage::SystemIndex() {
    return IndexOfCode(SystemCode());
}

int TLanguage::DefaultGlucoseUnit(int index) {
    return TGlucoseUnitHelper::CreateFromI18nCode(index);
}

int TLanguage::DefaultDateFormat(int index) {
    return TDateFormatHelper::CreateFromI18nCode(index);
}
