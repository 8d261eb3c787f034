/*
 * Ti18n holds the interface language. From the language stored in the database options, it
 * installs that language's Qt translation catalog and derives format settings (decimal point, date
 * separator, date and time patterns). It redoes both whenever enLanguageChanged is published. The
 * remaining static members give localized labels, full names in the language's order and PDF font
 * names. CurrentFmtSettings reads the live instance and falls back to the system locale before one
 * exists.
 */
#include "i18n/svc.i18n.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/m.DB.Common.h"
#include "data/svc.DB.h"
#include "glucose/m.Measurements.Glucose.Common.h"
#include "glucose/mLanguage.h"

#include <QFont>
#include <QLocale>
#include <algorithm>

// Set by the constructor and cleared by the destructor of that same instance. CurrentFmtSettings
// reads it.
Ti18n* Ti18n::FInstance = nullptr;
int Ti18n::FCurrentLanguage = TLanguage::English;

namespace {

// Per language index: its culture and its catalog.
struct TCulture {
    QLocale::Language Language;
    QLocale::Country Country;
    const char* Catalog;
};
// Indexed by language index, in the same order as TLanguage's enumeration.
constexpr TCulture Cultures[] = {
    {QLocale::Korean, QLocale::SouthKorea, "ko"}, {QLocale::English, QLocale::UnitedStates, "en"},
    {QLocale::Chinese, QLocale::China, "zh_CN"},  {QLocale::Finnish, QLocale::Finland, "fi"},
    {QLocale::Swedish, QLocale::Sweden, "sv"},    {QLocale::Italian, QLocale::Italy, "it"},
};

// An unknown index is English's culture.
const TCulture& CultureOf(int languageIndex) {
    // The round trip through the identifier maps any unknown index to English's entry, so the
    // array is never indexed out of range.
    return Cultures[TLanguage::IndexOfIdentifier(TLanguage::IdentifierOf(languageIndex))];
}

QLocale LocaleOf(int languageIndex) {
    const TCulture& culture = CultureOf(languageIndex);
    return QLocale(culture.Language, culture.Country);
}

// The first character of the locale's short date that is not part of a field.
QString DateSeparatorOf(const QLocale& locale) {
    // For a locale whose short date is "M/d/yy", this gives "/". The default "/" is used when
    // every character is a letter or a space.
    for (QChar c : locale.dateFormat(QLocale::ShortFormat))
        if (!c.isLetter() && !c.isSpace())
            return QString(c);
    return QStringLiteral("/");
}

} // namespace

// The instance is registered first, and the culture is installed before the format settings are
// built. The subscription then keeps both in line with later option changes.
Ti18n::Ti18n() {
    FInstance = this;
    SetCulture(TDB::Instance().Option().Language);
    LocalInfosAssign();
    MsgRouter().On(ev::enLanguageChanged, [this] { LocalInfosAssign(); });
}

Ti18n::~Ti18n() {
    // Qt keeps a pointer to the installed translator, so it must be removed before the unique_ptr
    // frees it.
    if (FTranslator)
        QCoreApplication::removeTranslator(FTranslator.get());
    if (FInstance == this)
        FInstance = nullptr;
}

QLocale Ti18n::CultureLocale(int languageIndex) {
    return LocaleOf(languageIndex);
}

QString Ti18n::CatalogCode(int languageIndex) {
    return QLatin1String(CultureOf(languageIndex).Catalog);
}

void Ti18n::SetCulture(int languageIndex) {
    // an unknown index is the culture of English's identifier
    const int index = TLanguage::IndexOfIdentifier(TLanguage::IdentifierOf(languageIndex));
    // An index equal to the current culture loads nothing.
    if (index == FCulture)
        return;
    auto translator = std::make_unique<QTranslator>();
    // When the catalog fails to load, the previous translator and culture stay in place, and the
    // error is only logged.
    if (!translator->load(QStringLiteral(":/i18n/veltra_%1.qm").arg(CatalogCode(index)))) {
        Log().Error(QStringLiteral("Translation catalog of language %d is missing"), FmtArgs(index));
        return;
    }
    // The old translator is removed only after the new one has loaded.
    if (FTranslator)
        QCoreApplication::removeTranslator(FTranslator.get());
    FTranslator = std::move(translator);
    QCoreApplication::installTranslator(FTranslator.get()); // re-translates every open window
    FCulture = index;
}

void Ti18n::LocalInfosAssign() {
    const TOption& option = TDB::Instance().Option();
    SetCulture(option.Language);
    // The raw option value is stored, even when SetCulture mapped it to English.
    FCurrentLanguage = option.Language;
    FFmtSettings = FormatSettingsOf(option.Language, option.DateFormat);
}

int Ti18n::SystemI18nLocalCode() {
    // This also overwrites the current language that FullName and PDFExportFontName read.
    FCurrentLanguage = TLanguage::SystemIndex();
    return FCurrentLanguage;
}

QString Ti18n::DatePatternOf(int dateFormatCode, const QString& separator) {
    static const QString patterns[] = {QStringLiteral("yyyy/mm/dd"), QStringLiteral("mm/dd/yyyy"),
                                       QStringLiteral("dd/mm/yyyy")};
    // A code outside 0..2 uses "yyyy/mm/dd". With separator "." and code 2, the result is
    // "dd.mm.yyyy".
    QString pattern = patterns[dateFormatCode >= 0 && dateFormatCode <= 2 ? dateFormatCode : 0];
    if (!separator.isEmpty())
        pattern.replace(u'/', separator);
    return pattern;
}

TFormatSettings Ti18n::FormatSettingsOf(int languageIndex, int dateFormatCode) {
    const QLocale locale = LocaleOf(languageIndex);
    TFormatSettings fmt = TFormatSettings::FromLocale(locale);
    fmt.DateSeparator = DateSeparatorOf(locale);
    fmt.ShortDateFormat = DatePatternOf(dateFormatCode, fmt.DateSeparator);
    fmt.ShortTimeFormat = locale.timeFormat(QLocale::ShortFormat);
    return fmt;
}

// The order matters here. For "yyyy/mm/dd hh:nn", mm first becomes MM (the month), then nn becomes
// mm (minutes). Reversed, the minutes would turn into months.
QString Ti18n::QtPattern(const QString& pattern) {
    // the stored form writes the month as "mm" in a date and minutes as "nn"
    QString result = pattern;
    result.replace(QStringLiteral("mm"), QStringLiteral("MM"));
    result.replace(QStringLiteral("nn"), QStringLiteral("mm"));
    return result;
}

QString Ti18n::HypoFilterFmt() {
    // Only %1 and %2 are filled in, so "%s" stays in the text for a later formatting step.
    return QStringLiteral("%1 ( %2 < %s)").arg(HypoStr(), tr("Glucose"));
}

QString Ti18n::HyperFilterFmt() {
    return QStringLiteral("%1 ( %2 > %s)").arg(HyperStr(), tr("Glucose"));
}

QString Ti18n::EventPreMealStr() {
    return TGlucoseEventHelper::Text(gePreMeal);
}

QString Ti18n::EventPostMealStr() {
    return TGlucoseEventHelper::Text(gePostMeal);
}

QString Ti18n::GlucoseEventStr(int eventWord) {
    return TGlucoseEventHelper::LabelStr(eventWord);
}

void Ti18n::GenderStr(int gender, QString& text) {
    // Any other gender value leaves text unchanged.
    if (gender == 0)
        text = tr("Female");
    else if (gender == 1)
        text = tr("Male");
}

QString Ti18n::DiabetesTypeStr(int type) {
    switch (type) {
    case 0:
        return tr("Type1");
    case 1:
        return tr("Type2");
    case 2:
        return tr("Other", "diabetes type");
    default:
        return {};
    }
}

QString Ti18n::GetAnalyserRowStr(TAnalyserRow row) {
    switch (row) {
    case arPreMeal:
        return EventPreMealStr();
    case arPostMeal:
        return EventPostMealStr();
    case arOther:
        return OtherStr();
    case arTotal:
        return tr("Total", "statistics row");
    }
    return {};
}

QString Ti18n::GetPeriodTypeStr(TPeriodType type) {
    switch (type) {
    case awTotal:
        return tr("Total", "whole period");
    case awChart:
        return tr("Graph");
    }
    return {};
}

QString Ti18n::FullName(const QString& first, const QString& last) {
    return FullName(first, last, FCurrentLanguage);
}

namespace {
// Hangul or Han throughout: such names are written as one word.
bool WrittenAsOneWord(const QString& name) {
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.script() == QChar::Script_Hangul || c.script() == QChar::Script_Han;
    });
}
} // namespace

QString Ti18n::FullName(const QString& first, const QString& last, int languageIndex) {
    const QString given = first.trimmed(), family = last.trimmed();
    // With one part empty, the other part is returned alone, with no separating space.
    if (given.isEmpty() || family.isEmpty())
        return given.isEmpty() ? family : given;
    // a name written in Hangul or Han is written so in any language: nobody writes 민준 김
    if (WrittenAsOneWord(family) && WrittenAsOneWord(given))
        return family + given;
    // Korean and Chinese put the family name first. For given "Anna" and family "Berg", English
    // gives "Anna Berg".
    if (languageIndex != TLanguage::Korean && languageIndex != TLanguage::Chinese)
        return given + u' ' + family;
    // a name in the Latin alphabet keeps its space in the family-first order ("Berg Anna")
    return family + u' ' + given;
}

QString Ti18n::PDFExportFontName() {
    switch (FCurrentLanguage) {
    case TLanguage::Korean:
        return QStringLiteral("Gulim");
    case TLanguage::Chinese:
        return QStringLiteral("SimSun");
    case TLanguage::Italian:
        return QStringLiteral("Arial");
    default:
        return QStringLiteral("MS Sans Serif");
    }
}

// Each name that PDFExportFontName can return is mapped to fallback families, and so is Tahoma.
void Ti18n::InstallFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("Gulim"), {QStringLiteral("Noto Sans CJK KR")});
    QFont::insertSubstitutions(QStringLiteral("SimSun"),
                               {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
}

QString Ti18n::DateStr(const QString& stored) const {
    if (stored.isEmpty())
        return {};
    // An empty stored value gives an empty text and is never parsed.
    return DateStr(StoredTime::ParseOrNow(stored));
}

QString Ti18n::DateStr(const QDateTime& value) const {
    // Without a configured pattern, the default locale's short format is used.
    if (DateFmt().isEmpty())
        return QLocale().toString(value, QLocale::ShortFormat);
    return value.toString(QtPattern(DateFmt()));
}

TFormatSettings CurrentFmtSettings() {
    // Before a Ti18n exists, the default locale's settings are used.
    if (Ti18n* i18n = Ti18n::Instance())
        return i18n->FmtSettings();
    return TFormatSettings::FromLocale(QLocale());
}
