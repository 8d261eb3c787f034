#pragma once

#include "device/mTypes.h"
#include "glucose/m.Measurements.Glucose.Analyser.h"
#include "view/session/vm.Glucose.h"

#include <memory>
#include <optional>

// The statistics view-model: the analysis of the current source by meal marker and by weekday,
// over all readings or only those of the period the chart shows, as the texts of the table.
class TvmGlucoseAnalyser : public TvmGlucose {
public:
    TvmGlucoseAnalyser();

    static constexpr int RowAnalyserCnt = 4;
    static constexpr int RowDayCnt = 7;
    static constexpr int RowCnt = RowAnalyserCnt + RowDayCnt;
    static constexpr int ColAnalyserCnt = 9;
    static constexpr int PeriodTypeCnt = 2;

    // A report begins or ends: the view shows the chart's period meanwhile.
    TProc OnExportBegin;
    TProc OnExportEnd;

    // The chart's period, as last announced.
    const TPeriod& Period() const { return FPeriod; }
    TPeriodType PeriodType() const { return FPeriodType; }
    // A change recomputes and redraws.
    void SetPeriodType(TPeriodType AType);
    const TLogAnalysis& LogAnalysis() const { return FLogAnalysis; }
    const TLogAnalysis& Analysis() const { return FLogAnalysis; }
    int CSCnt() const { return FLogAnalysis.CSCnt; }

    // Label formats of percentage slices: one text placeholder for the percentage, then the word,
    // as in (12.5%)Hypo.
    QString FmtPreMeal() const;
    QString FmtPostMeal() const;
    QString FmtOther() const;
    QString FmtTarget() const;
    QString FmtHypo() const;
    QString FmtHyper() const;
    // The share of ACount in ATotal in per cent with one decimal; 0.0 when either is below 1.
    QString PercentStr(int ACount, int ATotal) const;
    // A slice label: one of the formats above filled with a percentage text.
    static QString SliceStr(const QString& AFmt, const QString& APercent);

    // Texts of the table: the four marker rows, the seven weekdays (0 Monday) and the column names.
    QString GetCells(TAnalyserRow ARow, TAnalyserCol ACol) const;
    QString GetCellDayStrs(int ADay, TAnalyserCol ACol) const;
    static QString GetColStrs(TAnalyserCol ACol);
    // The period types' names, and their periods as "first ~last" date texts (empty without dates).
    QString GetPeriodOfTypeStr(int Index) const;
    QString GetPeriodOfType(int Index) const;

protected:
    void Recalculate() override;

private:
    void Redraw();

    // What the figures were computed for.
    struct TFiguresKey {
        // held while the figures are its: a download to the open patient adds only its readings
        std::shared_ptr<IGlucoseAdater> Source;
        int Count = 0;
        int Hypo = 0;
        int Hyper = 0;
        TPeriodType Type = awTotal;
        qint64 From = 0; // the chart's first and last day (Julian), 0 for all readings
        qint64 To = 0;
        bool operator==(const TFiguresKey& other) const;
    };

    TPeriod FPeriod;
    TLogAnalysis FLogAnalysis;
    std::optional<TFiguresKey> FFiguresOf;
    TPeriodType FPeriodType = awTotal;
};
