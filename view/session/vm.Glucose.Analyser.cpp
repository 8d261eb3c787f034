/*
 * Keeps a TLogAnalysis of the current glucose source up to date and turns it into the texts of the
 * statistics table. Router events call Redraw, which recalculates and then raises OnValueAssigned.
 * Recalculate records in FFiguresOf what the figures were computed for. It skips all work when
 * nothing relevant changed, and adds only the new tail when the list grew. Under awChart the
 * figures follow the period last announced by the chart.
 */
#include "view/session/vm.Glucose.Analyser.h"

#include "core/base/mEvents.h"
#include "core/base/mFormat.h"
#include "core/base/mProgram.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "i18n/svc.i18n.h"

#include <QLocale>
#include <limits>

TvmGlucoseAnalyser::TvmGlucoseAnalyser() {
    // a reading chosen in the logbook or the chart may have turned the chart's page
    for (const char* name : {ev::enGlucoseLogbookIdxChange, ev::enGlucoseChartIdxChange})
        Subscribe(name, [this] { Redraw(); });
    Subscribe(ev::enGlucoseChartPeriodChange, [this] {
        // Stored even under awTotal, so a later switch to awChart already has the period.
        FPeriod = MsgRouter().Value<TPeriod>();
        Redraw();
    });
    Subscribe(ev::enGlucoseReportDlgBegin, [this] { Raise(OnExportBegin); });
    Subscribe(ev::enGlucoseReportDlgEnd, [this] { Raise(OnExportEnd); });
    // the figures again in the new unit and language
    Subscribe(ev::enPreferencesChanged, [this] {
        if (GlucosesAssigned())
            Redraw();
    });
}

void TvmGlucoseAnalyser::Redraw() {
    Recalculate();
    Raise(OnValueAssigned);
}

// Equal only when source, count, target range, period type and both day bounds all match; any
// difference forces a recalculation.
bool TvmGlucoseAnalyser::TFiguresKey::operator==(const TFiguresKey& other) const {
    // the source by owner, so a freed list whose address comes back is not taken for it
    return !Source.owner_before(other.Source) && !other.Source.owner_before(Source) && Count == other.Count &&
           Hypo == other.Hypo && Hyper == other.Hyper && Type == other.Type && From == other.From &&
           To == other.To;
}

void TvmGlucoseAnalyser::Recalculate() {
    if (!GlucosesAssigned())
        return;
    // The figures depend on the readings, the range and the period alone: a selection, a page turn
    // under "Total" or a new language leaves them as they are.
    TFiguresKey key{Glucose(), Count(), FHypo, FHyper, FPeriodType, 0, 0};
    // Under awChart without a valid period both bounds stay 0, and the branches below then add no
    // reading, which leaves the figures empty.
    if (FPeriodType == awChart && FPeriod.Min.isValid() && FPeriod.Max.isValid()) {
        key.From = FPeriod.Min.date().toJulianDay();
        key.To = FPeriod.Max.date().toJulianDay();
    }
    if (FFiguresOf && *FFiguresOf == key)
        return;
    // A list that grew by a download since the figures were made: only its new readings are added.
    int from = 0;
    // When range, type and bounds are unchanged and the current list shares its first Count
    // readings with the cached source, the old sums are kept and the addition starts at Count. For
    // example, with figures for 120 readings, a download of 30 more and SharedPrefix reporting
    // 120, only indices 120 to 149 are added.
    if (FFiguresOf && FFiguresOf->Source && FFiguresOf->Hypo == key.Hypo && FFiguresOf->Hyper == key.Hyper &&
        FFiguresOf->Type == key.Type && FFiguresOf->From == key.From && FFiguresOf->To == key.To &&
        Glucose()->SharedPrefix(*FFiguresOf->Source) == FFiguresOf->Count)
        from = FFiguresOf->Count;
    if (from == 0)
        FLogAnalysis.Clear(FHypo, FHyper);
    if (FPeriodType == awTotal) {
        ForEachReading(from,
                       [this](int, const TCompactReading& r) { FLogAnalysis.Add(r.Value, r.Event, r.At); });
    } else if (key.From != 0) {
        // From the start of the first day to the end of the last, by the readings' day fields.
        ForEachReading(from, [&](int, const TCompactReading& r) {
            // Compared by day only, so every reading of the first and of the last day counts,
            // whatever its time.
            if (key.From <= r.At.Day && r.At.Day <= key.To)
                FLogAnalysis.Add(r.Value, r.Event, r.At);
        });
    }
    // Calc runs after every addition pass, including an incremental one, so the derived figures
    // cover all readings added so far.
    FLogAnalysis.Calc();
    // The key holds the source through its shared_ptr, so the next call can still test
    // SharedPrefix against it.
    FFiguresOf = std::move(key);
}

void TvmGlucoseAnalyser::SetPeriodType(TPeriodType AType) {
    if (AType == FPeriodType)
        return;
    FPeriodType = AType;
    Redraw();
}

namespace {

QString SliceFmt(const QString& AWord) {
    // Format's first pass inserts the word and turns the doubled signs into a placeholder and a
    // literal percent sign. SliceStr later fills in the percentage, giving (12.5%)Hypo.
    return Format(QStringLiteral("(%%s%%%%)%s"), AWord);
}

} // namespace

QString TvmGlucoseAnalyser::FmtPreMeal() const {
    return SliceFmt(Ti18n::EventPreMealStr());
}

QString TvmGlucoseAnalyser::FmtPostMeal() const {
    return SliceFmt(Ti18n::EventPostMealStr());
}

QString TvmGlucoseAnalyser::FmtOther() const {
    return SliceFmt(Ti18n::OtherStr());
}

QString TvmGlucoseAnalyser::FmtTarget() const {
    return SliceFmt(Ti18n::TargetStr());
}

QString TvmGlucoseAnalyser::FmtHypo() const {
    return SliceFmt(Ti18n::HypoStr());
}

QString TvmGlucoseAnalyser::FmtHyper() const {
    return SliceFmt(Ti18n::HyperStr());
}

QString TvmGlucoseAnalyser::PercentStr(int ACount, int ATotal) const {
    // For example, 3 of 8 gives 37.5, while a zero count or a zero total gives 0.0 instead of a
    // division.
    const double share = ACount >= 1 && ATotal >= 1 ? double(ACount) / double(ATotal) * 100.0 : 0.0;
    QString text = QString::number(share, 'f', 1);
    // QString::number always writes a dot, which is swapped for the configured decimal separator,
    // so 37.5 may show as 37,5.
    text.replace(QLatin1Char('.'), FmtSettings().DecimalSeparator);
    return text;
}

QString TvmGlucoseAnalyser::SliceStr(const QString& AFmt, const QString& APercent) {
    return Format(AFmt, APercent);
}

QString TvmGlucoseAnalyser::GetCells(TAnalyserRow ARow, TAnalyserCol ACol) const {
    const TLogAnalysis& a = FLogAnalysis;
    // the row's figure in the order pre-meal, post-meal, other, total
    const auto pick = [ARow](auto pre, auto post, auto other, auto total) {
        switch (ARow) {
        case arPreMeal:
            return pre;
        case arPostMeal:
            return post;
        case arOther:
            return other;
        case arTotal:
            break;
        }
        return total;
    };
    const auto count = [](int n) {
        return QString::number(n);
    };
    switch (ACol) {
    case acKind:
        return Ti18n::GetAnalyserRowStr(ARow);
    case acAvg:
        return GlucoseStr(pick(a.PreMealTotalAvg(), a.PostMealTotalAvg(), a.OhterTotalAvg(), a.TotalAvg()));
    case acMin:
        return GlucoseStr(pick(a.PreMealMin(), a.PostMealMin(), a.OtherMin(), a.Min()));
    case acMax:
        return GlucoseStr(pick(a.PreMealMax, a.PostMealMax, a.OtherMax, a.Max));
    case acSD:
        return GlucoseFloatStr(pick(a.PreMealStdDev, a.PostMealStdDev, a.OtherStdDev, a.TotalStdDev));
    case acHypo:
        return count(pick(a.Hypo.PreMealCnt, a.Hypo.PostMealCnt, a.Hypo.OtherCnt, a.Hypo.TotalCnt()));
    case acOther:
        return count(pick(a.Others.PreMealCnt, a.Others.PostMealCnt, a.Others.OtherCnt, a.Others.TotalCnt()));
    case acHyper:
        return count(pick(a.Hyper.PreMealCnt, a.Hyper.PostMealCnt, a.Hyper.OtherCnt, a.Hyper.TotalCnt()));
    case acCount:
        return count(pick(a.PreMealTotalCnt(), a.PostMealTotalCnt(), a.OtherTotalCnt(), a.TotalCnt()));
    }
    return {};
}

QString TvmGlucoseAnalyser::GetCellDayStrs(int ADay, TAnalyserCol ACol) const {
    const TDayInfos& day = FLogAnalysis.DayInfos(ADay);
    switch (ACol) {
    case acKind:
        // QLocale numbers the weekdays from 1 for Monday, so ADay 0 shows Monday.
        return Ti18n::CultureLocale(Ti18n::CurrentLanguageIndex()).dayName(ADay + 1, QLocale::ShortFormat);
    case acAvg:
        return GlucoseStr(day.Avg);
    case acMin:
        return GlucoseStr(day.Min());
    case acMax:
        return GlucoseStr(day.Max);
    case acSD:
        return GlucoseFloatStr(day.StdDev);
    case acHypo:
        return QString::number(day.Hypo);
    case acOther:
        return QString::number(day.Other);
    case acHyper:
        return QString::number(day.Hyper);
    case acCount:
        return QString::number(day.Cnt());
    }
    return {};
}

QString TvmGlucoseAnalyser::GetColStrs(TAnalyserCol ACol) {
    static const char* const names[ColAnalyserCnt] = {"Kind", "Avg",   "Min",   "Max",  "SD",
                                                      "Hypo", "Other", "Hyper", "Count"};
    return ACol >= 0 && ACol < ColAnalyserCnt ? QLatin1String(names[ACol]) : QString();
}

QString TvmGlucoseAnalyser::GetPeriodOfTypeStr(int Index) const {
    // Only the two known period types have names; any other index gives an empty text.
    return Index == awTotal || Index == awChart ? Ti18n::GetPeriodTypeStr(TPeriodType(Index)) : QString();
}

QString TvmGlucoseAnalyser::GetPeriodOfType(int Index) const {
    QDateTime first, last;
    if (Index == awTotal) {
        // a patient's readings of several meters are stored out of time order: the earliest and the
        // latest, not the first and the last stored
        const int count = Count();
        if (count == 0)
            return {};
        // Each seed is the extreme day value in its direction, so the first reading replaces both.
        TReadingTime earliest{std::numeric_limits<qint32>::max(), 0},
            latest{std::numeric_limits<qint32>::min(), 0};
        ForEachReading([&](int, const TCompactReading& r) {
            earliest = std::min(earliest, r.At);
            latest = std::max(latest, r.At);
        });
        first = TDayTime::ToDateTime(DayTimeOf(earliest));
        last = TDayTime::ToDateTime(DayTimeOf(latest));
    } else if (Index == awChart) {
        if (!FPeriod.Min.isValid() || !FPeriod.Max.isValid())
            return {};
        first = FPeriod.Min;
        last = FPeriod.Max;
    } else {
        return {};
    }
    return Format(QStringLiteral("%s ~%s"), DateStr(first), DateStr(last));
}
