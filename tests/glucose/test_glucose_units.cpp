/*
 * Checks the glucose text and unit helpers. TmgdL turns integer mg/dL into mmol/L text with one
 * decimal and the caller's separator. TmmolL parses mmol/L text back to mg/dL under a
 * TFormatSettings separator and throws EConvertError on text that is not a number. Also covered
 * are the Lo/Hi texts outside 10 to 600 mg/dL, unit names and chart axis maxima, first-start
 * defaults by language code, event bits and labels, height and weight labels, and the locale
 * separator.
 */
#include "glucose/m.Measurements.Glucose.Common.h"
#include "glucose/m.i18n.Common.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Parsing takes its separator from these settings.
const TFormatSettings Point{QLatin1Char('.')};
const TFormatSettings Comma{QLatin1Char(',')};

struct TRoundTrip {
    int mgdL;
    const char* mmolL;
    int back;
};

// The two directions are not inverses; both are kept as they are.
TEST(GlucoseUnits, ConversionTableBothWays) {
    // Forward conversion divides by 18 and cuts toward zero at one decimal. For example, 250 / 18
    // = 13.88 gives "13.8", which converts back to 249, so a round trip can lose a unit.
    const TRoundTrip table[] = {
        {10, "0.5", 9},    {54, "3.0", 54},   {70, "3.8", 69},    {72, "4.0", 72},    {100, "5.5", 99},
        {126, "7.0", 126}, {140, "7.7", 139}, {180, "10.0", 180}, {250, "13.8", 249}, {600, "33.3", 600},
    };
    for (const TRoundTrip& row : table) {
        SCOPED_TRACE(row.mgdL);
        EXPECT_EQ(TmgdL::ToMmolL(row.mgdL, QLatin1Char('.')), QString::fromLatin1(row.mmolL));
        // The integer and text overloads of ToMmolL must agree.
        EXPECT_EQ(TmgdL::ToMmolL(QString::number(row.mgdL), QLatin1Char('.')),
                  QString::fromLatin1(row.mmolL));
        // ToMgdLInt returns the integer, and ToMgdL returns the same number as text.
        EXPECT_EQ(TmmolL::ToMgdLInt(QString::fromLatin1(row.mmolL), Point), row.back);
        EXPECT_EQ(TmmolL::ToMgdL(QString::fromLatin1(row.mmolL), Point), QString::number(row.back));
    }
}

TEST(GlucoseUnits, TypedMmolLValues) {
    // The parser accepts a leading or trailing separator, an exponent, a sign and surrounding
    // spaces.
    const std::pair<const char*, int> table[] = {
        {"3.9", 71}, {"11.1", 200}, {"2.8", 51},   {".5", 9},
        {"5.", 90},  {"1e1", 180},  {"-1.0", -17}, {" 7.0 ", 126},
    };
    for (const auto& [text, mgdL] : table) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TmmolL::ToMgdLInt(QString::fromLatin1(text), Point), mgdL);
        QString withComma = QString::fromLatin1(text);
        // Each case is repeated with a comma under the Comma settings, which must give the same
        // mg/dL.
        withComma.replace(QLatin1Char('.'), QLatin1Char(','));
        EXPECT_EQ(TmmolL::ToMgdLInt(withComma, Comma), mgdL);
    }
}

TEST(GlucoseUnits, ToMmolLTruncatesAndKeepsSign) {
    // Negative values keep their sign, except that -1 / 18 cuts to zero and prints "0.0". The int
    // extremes show the division does not overflow.
    const std::pair<int, const char*> table[] = {
        {71, "3.9"},
        {69, "3.8"},
        {17, "0.9"},
        {0, "0.0"},
        {-1, "0.0"},
        {-5, "-0.2"},
        {-180, "-10.0"},
        {std::numeric_limits<int>::max(), "119304647.0"},
        {std::numeric_limits<int>::min(), "-119304647.1"},
    };
    for (const auto& [mgdL, text] : table)
        EXPECT_EQ(TmgdL::ToMmolL(mgdL, QLatin1Char('.')), QString::fromLatin1(text)) << mgdL;
}

// Output uses whatever separator is passed, while parsing accepts only the one in the given
// settings and throws on the other.
TEST(GlucoseUnits, SeparatorOfTheCaller) {
    EXPECT_EQ(TmgdL::ToMmolL(100, QLatin1Char(',')), QStringLiteral("5,5"));
    EXPECT_EQ(TmgdL::ToMmolL(100, QLatin1Char('.')), QStringLiteral("5.5"));
    EXPECT_EQ(TmgdL::ToMmolLStr(126, QLatin1Char(',')), QStringLiteral("7,0"));
    // Parsing takes only the language's own separator.
    EXPECT_EQ(TmmolL::ToMgdLInt(QStringLiteral("11,1"), Comma), 200);
    EXPECT_THROW(TmmolL::ToMgdLInt(QStringLiteral("11.1"), Comma), EConvertError);
    EXPECT_THROW(TmmolL::ToMgdLInt(QStringLiteral("11,1"), Point), EConvertError);
}

// Below 10 prints "Lo" and above 600 prints "Hi" in both units, including 0, negatives and int
// max. Both ends are still printed as numbers.
TEST(GlucoseUnits, MeasurableRangeLimits) {
    struct {
        int mgdL;
        const char* mgdLText;
        const char* mmolLText;
    } table[] = {
        {9, "Lo", "Lo"},
        {10, "10", "0.5"},
        {600, "600", "33.3"},
        {601, "Hi", "Hi"},
        {0, "Lo", "Lo"},
        {-40, "Lo", "Lo"},
        {std::numeric_limits<int>::max(), "Hi", "Hi"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.mgdL);
        EXPECT_EQ(TmgdL::ValueStr(row.mgdL), QString::fromLatin1(row.mgdLText));
        EXPECT_EQ(TmgdL::ToMmolLStr(row.mgdL, QLatin1Char('.')), QString::fromLatin1(row.mmolLText));
    }
}

// IsLoHi needs exact, case-sensitive text with no spaces. ToMgdLStr passes Lo and Hi through
// unchanged, while ToMgdL treats them as numbers and throws.
TEST(GlucoseUnits, LoHiAreExactTexts) {
    const std::pair<const char*, bool> table[] = {
        {"Lo", true}, {"Hi", true}, {"lo", false}, {"HI", false}, {"Lo ", false}, {"", false}, {"5.5", false},
    };
    for (const auto& [text, loHi] : table)
        EXPECT_EQ(TGlucoseValue::IsLoHi(QString::fromLatin1(text)), loHi) << text;

    EXPECT_EQ(TmmolL::ToMgdLStr(QStringLiteral("Lo"), Point), QStringLiteral("Lo"));
    EXPECT_EQ(TmmolL::ToMgdLStr(QStringLiteral("Hi"), Point), QStringLiteral("Hi"));
    EXPECT_EQ(TmmolL::ToMgdLStr(QStringLiteral("5.5"), Point), QStringLiteral("99"));
    EXPECT_THROW(TmmolL::ToMgdLStr(QStringLiteral("lo"), Point), EConvertError);
    EXPECT_THROW(TmmolL::ToMgdL(QStringLiteral("Lo"), Point), EConvertError);
}

// Integer text in either direction: output is never grouped. Parsing accepts a sign, spaces and
// leading zeros, but refuses decimals, hex, a bare sign and anything outside the int range.
TEST(GlucoseUnits, IntegerTexts) {
    EXPECT_EQ(TmgdL::Value(123), QStringLiteral("123"));
    EXPECT_EQ(TmgdL::Value(12345), QStringLiteral("12345")); // never grouped
    const std::pair<const char*, int> good[] = {{"42", 42}, {"+7", 7}, {"-3", -3}, {" 8 ", 8}, {"007", 7}};
    for (const auto& [text, value] : good)
        EXPECT_EQ(TmgdL::Value(QString::fromLatin1(text)), value) << text;
    for (const char* bad : {"", "abc", "12a", "1.5", "0x10", "--1", "+", "2147483648", "-2147483649"}) {
        EXPECT_THROW(TmgdL::Value(QString::fromLatin1(bad)), EConvertError) << bad;
        EXPECT_THROW(TmgdL::ToMmolL(QString::fromLatin1(bad), QLatin1Char('.')), EConvertError) << bad;
    }
    try {
        TmgdL::Value(QStringLiteral("abc"));
    } catch (const EConvertError& e) {
        // The message quotes the rejected input.
        EXPECT_EQ(e.Message(), QStringLiteral("'abc' is not a valid integer value"));
    }
}

TEST(GlucoseUnits, MmolLTextThatIsNoNumberFails) {
    // Besides malformed text, nan, inf, "1e999" (beyond double) and "1e20" are refused, as is a
    // trailing unit name.
    for (const char* bad : {"", "abc", ".", "1..2", "1.2.3", "1,2", "1e", "1e+", "e5", "nan", "inf", "1e999",
                            "1e20", "-1e20", "5.5 mmol"}) {
        EXPECT_THROW(TmmolL::ToMgdLInt(QString::fromLatin1(bad), Point), EConvertError) << bad;
    }
    try {
        TmmolL::ToMgdL(QStringLiteral("x"), Point);
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'x' is not a valid floating point value"));
    }
}

// Unknown unit values give an empty name and an axis maximum of 0. The mmol/L axis is 600 / 18 as
// a float.
TEST(GlucoseUnits, UnitTextsAndAxis) {
    EXPECT_EQ(TGlucoseUnitHelper::Text(guMgdL), QStringLiteral("mg/dL"));
    EXPECT_EQ(TGlucoseUnitHelper::Text(guMmolL), QStringLiteral("mmol/L"));
    EXPECT_EQ(TGlucoseUnitHelper::Text(TGlucoseUnit(2)), QString());
    EXPECT_EQ(TGlucoseUnitHelper::Text(TGlucoseUnit(-1)), QString());
    EXPECT_EQ(TGlucoseUnitHelper::AxisMax(guMgdL), 600.0f);
    EXPECT_EQ(TGlucoseUnitHelper::AxisMax(guMmolL), 33.333332f);
    EXPECT_EQ(TGlucoseUnitHelper::AxisMax(TGlucoseUnit(5)), 0.0f);
}

// Language codes 3 and 4 start with mmol/L and date format 2, and code 0 keeps mg/dL with date
// format 0. Every other code, including -1 and 7, falls back to mg/dL with format 1. The time
// format is always tfDefault.
TEST(GlucoseUnits, FirstStartDefaultsByLanguage) {
    struct {
        int language;
        TGlucoseUnit unit;
        int dateFormat;
    } table[] = {
        {0, guMgdL, 0},  {1, guMgdL, 1}, {2, guMgdL, 1}, {3, guMmolL, 2},
        {4, guMmolL, 2}, {5, guMgdL, 1}, {7, guMgdL, 1}, {-1, guMgdL, 1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.language);
        EXPECT_EQ(TGlucoseUnitHelper::CreateFromI18nCode(row.language), row.unit);
        EXPECT_EQ(TDateFormatHelper::CreateFromI18nCode(row.language), row.dateFormat);
        EXPECT_EQ(TTimeFormatHelper::CreateI18nCode(row.language), TTimeFormat::tfDefault);
    }
}

TEST(GlucoseEvents, BitsAndLabelPrecedence) {
    // EventsOf keeps only the bits 0x02, 0x10 and 0x20, so 0xFF reduces to 0x32.
    EXPECT_EQ(EventsOf(0xFF).Bits(), 0x32);
    EXPECT_TRUE(EventsOf(0x02).Contains(geCS));
    EXPECT_TRUE(EventsOf(0x10).Contains(gePreMeal));
    EXPECT_TRUE(EventsOf(0x20).Contains(gePostMeal));
    EXPECT_FALSE(EventsOf(0x0D).Contains(geCS));

    // Label precedence is Pre-meal, then Post-meal, then CS. Any other bit is ignored, and 0x40
    // alone gives no label at all.
    const std::pair<int, const char*> table[] = {
        {0x00, ""},         {0x02, "CS"},        {0x10, "Pre-meal"}, {0x20, "Post-meal"}, {0x30, "Pre-meal"},
        {0x12, "Pre-meal"}, {0x22, "Post-meal"}, {0x32, "Pre-meal"}, {0xCD, ""},          {0x01, ""},
    };
    for (const auto& [word, label] : table)
        EXPECT_EQ(TGlucoseEventHelper::LabelStr(word), QString::fromLatin1(label)) << word;
    EXPECT_FALSE(TGlucoseEventHelper::LabelOf(0x40).has_value());
}

// Display only appends the unit name after a space without converting the value, and an unknown
// unit leaves the value bare.
TEST(LocaleVocabulary, HeightAndWeightOnlyRelabel) {
    EXPECT_EQ(THeightUnitHelper::Display(QStringLiteral("5.9"), THeightUnit::ft), QStringLiteral("5.9 ft"));
    EXPECT_EQ(THeightUnitHelper::Display(QStringLiteral("5.9"), THeightUnit::cm), QStringLiteral("5.9 cm"));
    EXPECT_EQ(THeightUnitHelper::Display(QStringLiteral("172"), THeightUnit(2)), QStringLiteral("172"));
    EXPECT_EQ(TWeightUnitHelper::Display(QStringLiteral("70"), TWeightUnit::kg), QStringLiteral("70 kg"));
    EXPECT_EQ(TWeightUnitHelper::Display(QStringLiteral("70"), TWeightUnit::lb), QStringLiteral("70 lb"));
    EXPECT_EQ(TWeightUnitHelper::Text(TWeightUnit(-1)), QString());
}

// FromLocale takes the decimal separator from QLocale, so the comma locales here give ','.
TEST(LocaleVocabulary, DecimalSeparatorFromLocale) {
    EXPECT_EQ(TFormatSettings::FromLocale(QLocale::c()).DecimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(TFormatSettings::FromLocale(QLocale(QLocale::Finnish)).DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(TFormatSettings::FromLocale(QLocale(QLocale::Italian)).DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(TFormatSettings::FromLocale(QLocale(QLocale::Korean)).DecimalSeparator, QLatin1Char('.'));
}

} // namespace
