#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// Number format of the interface language, as far as glucose texts need it.
struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char('.');
    QString DateSeparator = QStringLiteral("/");
    // Stored form: "yyyy/mm/dd" with the date separator; "mm" is the month.
    QString ShortDateFormat = QStringLiteral("yyyy/mm/dd");
    // QTime pattern of the language's short time.
    QString ShortTimeFormat = QStringLiteral("HH:mm");

    static TFormatSettings FromLocale(const QLocale& ALocale);
};

// The format settings of the current interface language (the system's before the localization
// service exists).
TFormatSettings CurrentFmtSettings();

// Height and weight are stored as typed text next to the unit ordinal; a unit change only
// relabels the number.
enum class THeightUnit : qint32 { cm = 0, ft = 1 };
enum class TWeightUnit : qint32 { kg = 0, lb = 1 };

// Times always follow the language's short time format; the stored kind only records the default.
enum class TTimeFormat : qint32 { tfDefault = 0 };

struct THeightUnitHelper {
    // "cm" or "ft"; empty for an ordinal outside the enumeration.
    static QString Text(THeightUnit AUnit);
    // "172 cm"; the value alone when the unit is unknown.
    static QString Display(const QString& AValue, THeightUnit AUnit);
};

struct TWeightUnitHelper {
    static QString Text(TWeightUnit AUnit);
    static QString Display(const QString& AValue, TWeightUnit AUnit);
};

struct TTimeFormatHelper {
    static TTimeFormat CreateI18nCode(int ACode);
};

// Date format codes: 0 "yyyy/mm/dd", 1 "mm/dd/yyyy", 2 "dd/mm/yyyy".
struct TDateFormatHelper {
    // Default code of a first start for a language index.
    static int CreateFromI18nCode(int ACode);
};
