#pragma once

#include "core/base/mException.h"
#include "glucose/m.i18n.Common.h"

#include <QChar>
#include <QString>
#include <optional>

// Text that is not the number a conversion expects.
class EConvertError : public EDmsError {
public:
    using EDmsError::EDmsError;
};

// Display unit of glucose values; stored as its ordinal. Values are always kept in whole mg/dL.
enum TGlucoseUnit : qint32 { guMgdL = 0, guMmolL = 1 };

// Bits of a reading's event word that the glucose domain reads; each member's ordinal is its bit.
enum TGlucoseEvent : qint32 { geCS = 1, gePreMeal = 4, gePostMeal = 5 };

constexpr int GlucoseEventBit(TGlucoseEvent AEvent) {
    return 1 << AEvent;
}

class TGlucoseEvents {
public:
    constexpr TGlucoseEvents() = default;
    constexpr explicit TGlucoseEvents(int ABits)
        : FBits(ABits & (GlucoseEventBit(geCS) | GlucoseEventBit(gePreMeal) | GlucoseEventBit(gePostMeal))) {}

    constexpr bool Contains(TGlucoseEvent AEvent) const { return (FBits & GlucoseEventBit(AEvent)) != 0; }
    constexpr int Bits() const { return FBits; }
    constexpr bool operator==(const TGlucoseEvents&) const = default;

private:
    int FBits = 0;
};

constexpr TGlucoseEvents EventsOf(int AEventWord) {
    return TGlucoseEvents(AEventWord);
}

struct TGlucoseEventHelper {
    // The one marker shown for a reading: pre-meal, then post-meal, then control solution.
    static std::optional<TGlucoseEvent> LabelOf(int AEventWord);
    // "Pre-meal" and "Post-meal" translated; "CS" as is.
    static QString Text(TGlucoseEvent AEvent);
    // Text of LabelOf, empty for a reading without marker.
    static QString LabelStr(int AEventWord);
};

// Smallest and largest glucose the meters measure, mg/dL.
constexpr int GlucoseLo = 10;
constexpr int GlucoseHi = 600;

struct TGlucoseValue {
    static QString LoStr() { return QStringLiteral("Lo"); }
    static QString HiStr() { return QStringLiteral("Hi"); }
    static bool IsLoHi(const QString& AValue);
};

struct TmgdL {
    static QString Value(int AmgdL);
    static int Value(const QString& AmgdL);
    // The value, or "Lo"/"Hi" outside the measurable range.
    static QString ValueStr(int AmgdL);
    // Truncates to one decimal; 71 gives 3.9.
    static QString ToMmolL(int AmgdL, QChar ADecimalSeprator = CurrentFmtSettings().DecimalSeparator);
    static QString ToMmolL(const QString& AmgdL,
                           QChar ADecimalSeprator = CurrentFmtSettings().DecimalSeparator);
    static QString ToMmolLStr(int AmgdL, QChar ADecimalSeprator = CurrentFmtSettings().DecimalSeparator);
};

struct TmmolL {
    static QString ToMgdL(const QString& AmmolL, const TFormatSettings& AFmt = CurrentFmtSettings());
    static int ToMgdLInt(const QString& AmmolL, const TFormatSettings& AFmt = CurrentFmtSettings());
    // "Lo" and "Hi" pass unchanged.
    static QString ToMgdLStr(const QString& AmmolL, const TFormatSettings& AFmt = CurrentFmtSettings());
};

struct TGlucoseUnitHelper {
    // "mg/dL" or "mmol/L"; empty for an unknown ordinal.
    static QString Text(TGlucoseUnit AUnit);
    // Default unit of a first start for a language index.
    static TGlucoseUnit CreateFromI18nCode(int ACode);
    // Top of the glucose axis in the unit; 0 for an unknown ordinal.
    static float AxisMax(TGlucoseUnit AUnit);
};
