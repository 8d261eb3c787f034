/*
 * Converts glucose values between whole mg/dL, the texts shown for them in mg/dL or mmol/L, and
 * the "Lo"/"Hi" marks for values outside the meters' range, and names event markers and units.
 * Text is read by strict local parsers that throw EConvertError for anything but a complete
 * number, so callers get either a value or an exception. mg/dL to mmol/L truncates to one decimal,
 * while mmol/L to mg/dL first adds half a display step.
 */
#include "glucose/m.Measurements.Glucose.Common.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

namespace {

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Index just past the digits that start at i.
qsizetype SkipDigits(const QString& s, qsizetype i) {
    while (i < s.size() && IsDigit(s.at(i)))
        ++i;
    return i;
}

qsizetype SkipSign(const QString& s, qsizetype i) {
    return i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')) ? i + 1 : i;
}

// After trimming, only an optional sign followed by at least one digit is accepted, so "", "+" and
// "4 2" throw. toLongLong fails on 64-bit overflow, and the range check rejects values outside
// int.
int ParseInt(const QString& AText) {
    const QString s = AText.trimmed();
    const qsizetype digits = SkipSign(s, 0);
    bool ok = digits < s.size() && SkipDigits(s, digits) == s.size();
    const qlonglong v = ok ? s.toLongLong(&ok, 10) : 0;
    if (!ok || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(AText));
    return int(v);
}

// Only the language's decimal separator is taken as one; group separators are not accepted.
double ParseFloat(const QString& AText, QChar ADecimalSeparator) {
    const QString s = AText.trimmed();
    qsizetype i = SkipSign(s, 0);
    const qsizetype intStart = i;
    i = SkipDigits(s, i);
    qsizetype mantissaDigits = i - intStart;
    QString plain = s.left(i);
    if (i < s.size() && s.at(i) == ADecimalSeparator) {
        const qsizetype fracStart = ++i;
        i = SkipDigits(s, i);
        mantissaDigits += i - fracStart;
        plain += QLatin1Char('.') + s.mid(fracStart, i - fracStart);
    }
    // The mantissa needs a digit on either side of the separator, so "5" and ".5" pass but "."
    // throws.
    bool ok = mantissaDigits > 0;
    if (ok && i < s.size() && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E'))) {
        const qsizetype expStart = i;
        const qsizetype expDigits = SkipSign(s, i + 1);
        i = SkipDigits(s, expDigits);
        // An exponent needs at least one digit after its optional sign, so "1e" and "1e+" throw.
        ok = i > expDigits;
        plain += s.mid(expStart, i - expStart);
    }
    ok = ok && i == s.size();
    const double v = ok ? plain.toDouble(&ok) : 0;
    // Text that parses to a non-finite result throws as well.
    if (!ok || !std::isfinite(v))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(AText));
    return v;
}

} // namespace

std::optional<TGlucoseEvent> TGlucoseEventHelper::LabelOf(int AEventWord) {
    const TGlucoseEvents events = EventsOf(AEventWord);
    for (TGlucoseEvent e : {gePreMeal, gePostMeal, geCS})
        if (events.Contains(e))
            return e;
    return std::nullopt;
}

QString TGlucoseEventHelper::Text(TGlucoseEvent AEvent) {
    switch (AEvent) {
    case gePreMeal:
        return QCoreApplication::translate("TGlucoseEvent", "Pre-meal");
    case gePostMeal:
        return QCoreApplication::translate("TGlucoseEvent", "Post-meal");
    case geCS:
        return QStringLiteral("CS");
    }
    return {};
}

QString TGlucoseEventHelper::LabelStr(int AEventWord) {
    const std::optional<TGlucoseEvent> e = LabelOf(AEventWord);
    return e ? Text(*e) : QString();
}

bool TGlucoseValue::IsLoHi(const QString& AValue) {
    return AValue == LoStr() || AValue == HiStr();
}

QString TmgdL::Value(int AmgdL) {
    return QString::number(AmgdL);
}

int TmgdL::Value(const QString& AmgdL) {
    return ParseInt(AmgdL);
}

QString TmgdL::ValueStr(int AmgdL) {
    if (AmgdL >= GlucoseLo && AmgdL <= GlucoseHi)
        return Value(AmgdL);
    // This is reached only outside GlucoseLo..GlucoseHi, so any value of at least GlucoseLo lies
    // above GlucoseHi: 601 gives "Hi" and 9 gives "Lo".
    return AmgdL > GlucoseLo - 1 ? TGlucoseValue::HiStr() : TGlucoseValue::LoStr();
}

QString TmgdL::ToMmolL(int AmgdL, QChar ADecimalSeprator) {
    // Tenths of mmol/L, truncated toward zero: integer division gives exactly the truncated
    // quotient of the floating-point division, for every 32-bit input.
    const qint64 tenths = qint64(AmgdL) * 10 / 18;
    // Sign and magnitude are printed separately. For example, -5 gives tenths -2 and "-0.2", which
    // dividing the signed value would print without its minus.
    const qint64 magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 10) +
           ADecimalSeprator + QString::number(magnitude % 10);
}

QString TmgdL::ToMmolL(const QString& AmgdL, QChar ADecimalSeprator) {
    return ToMmolL(Value(AmgdL), ADecimalSeprator);
}

QString TmgdL::ToMmolLStr(int AmgdL, QChar ADecimalSeprator) {
    if (AmgdL >= GlucoseLo && AmgdL <= GlucoseHi)
        return ToMmolL(AmgdL, ADecimalSeprator);
    return AmgdL > GlucoseLo - 1 ? TGlucoseValue::HiStr() : TGlucoseValue::LoStr();
}

int TmmolL::ToMgdLInt(const QString& AmmolL, const TFormatSettings& AFmt) {
    // Half a display step up, then a hair more so that exact products do not truncate one short.
    const double shifted = ParseFloat(AmmolL, AFmt.DecimalSeparator) + 0.05;
    // For example, "3.0" gives 3.05 × 18 = 54.9, truncated to 54; "3.9" gives 71.1, which becomes
    // 71.
    const double mgdL = std::trunc(shifted * 18.0 + 0.0000001);
    // The check is done in double before the cast, because converting an out-of-range double to
    // int is undefined behaviour.
    if (mgdL < std::numeric_limits<int>::min() || mgdL > std::numeric_limits<int>::max())
        throw EConvertError(QStringLiteral("'%1' is out of the glucose range").arg(AmmolL));
    return int(mgdL);
}

QString TmmolL::ToMgdL(const QString& AmmolL, const TFormatSettings& AFmt) {
    return QString::number(ToMgdLInt(AmmolL, AFmt));
}

QString TmmolL::ToMgdLStr(const QString& AmmolL, const TFormatSettings& AFmt) {
    return TGlucoseValue::IsLoHi(AmmolL) ? AmmolL : ToMgdL(AmmolL, AFmt);
}

QString TGlucoseUnitHelper::Text(TGlucoseUnit AUnit) {
    switch (AUnit) {
    case guMgdL:
        return QStringLiteral("mg/dL");
    case guMmolL:
        return QStringLiteral("mmol/L");
    }
    return {};
}

TGlucoseUnit TGlucoseUnitHelper::CreateFromI18nCode(int ACode) {
    // Finnish and Swedish clinics report mmol/L; Italian ones, like the rest, mg/dL.
    return ACode == 3 || ACode == 4 ? guMmolL : guMgdL;
}

float TGlucoseUnitHelper::AxisMax(TGlucoseUnit AUnit) {
    switch (AUnit) {
    case guMgdL:
        return float(GlucoseHi);
    case guMmolL:
        // In mmol/L the top of the axis is GlucoseHi / 18, about 33.3.
        return float(GlucoseHi) / 18.0f;
    }
    return 0.0f;
}
