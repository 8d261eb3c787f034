#pragma once

#include "core/base/mException.h"
#include "glucose/m.Measurements.Glucose.Reading.h"

#include <QDateTime>
#include <array>
#include <vector>

// Rows and columns of the statistics table.
enum TAnalyserRow { arPreMeal, arPostMeal, arOther, arTotal };
enum TAnalyserCol { acKind, acAvg, acMin, acMax, acSD, acHypo, acOther, acHyper, acCount };
// All readings of the source, or only those of the period the chart shows.
enum TPeriodType { awTotal, awChart };

class ELogAnalysisError : public EDmsError {
public:
    using EDmsError::EDmsError;
};

// A minimum still at this mark has seen no value.
constexpr int AnalysisNoMin = 65535;

// Sample standard deviation of single-precision values; 0 for fewer than two.
float SampleStdDev(const std::vector<float>& AValues);

// Figures of one weekday.
class TDayInfos {
public:
    TDayInfos() = default;

    void Init();
    void Add(int AValue);
    void Calc();

    // 0 while the day has no value.
    int Min() const { return FMin >= AnalysisNoMin ? 0 : FMin; }
    int Cnt() const { return int(FValues.size()); }
    const std::vector<float>& Values() const { return FValues; }

    float StdDev = 0;
    int Avg = 0;
    qint64 Sum = 0;
    int Max = 0;
    int Other = 0; // in range
    int Hypo = 0;
    int Hyper = 0;

private:
    int FMin = AnalysisNoMin;
    std::vector<float> FValues;
};

// Statistics of a run of readings in mg/dL: cleared, fed one reading at a time, then calculated.
// Control-solution tests are only counted. A plain value: copies are independent.
class TLogAnalysis {
public:
    // Sums and counts of one range class, by meal marker.
    struct TItem {
        qint64 PreMeal = 0;
        int PreMealCnt = 0;
        qint64 PostMeal = 0;
        int PostMealCnt = 0;
        qint64 Other = 0;
        int OtherCnt = 0;

        int TotalCnt() const { return PreMealCnt + PostMealCnt + OtherCnt; }
        qint64 Total() const { return PreMeal + PostMeal + Other; }
        void Clear() { *this = TItem(); }
    };

    TLogAnalysis() { Clear(0, 0); }

    // Both bounds belong to the target range.
    void Clear(int AHypo, int AHyper);
    // The weekday and the first and last moment are read from the date's fields.
    void Add(int AValue, int AEvent, const TReadingTime& AAt);
    // An invalid date-time is an ELogAnalysisError.
    void Add(int AValue, int AEvent, const QDateTime& ADate);
    void Calc();

    // 0 is Monday, 6 Sunday.
    const TDayInfos& DayInfos(int ADay) const;

    int PreMealTotalCnt() const { return Hypo.PreMealCnt + Hyper.PreMealCnt + Others.PreMealCnt; }
    int PostMealTotalCnt() const { return Hypo.PostMealCnt + Hyper.PostMealCnt + Others.PostMealCnt; }
    int OtherTotalCnt() const { return Hypo.OtherCnt + Hyper.OtherCnt + Others.OtherCnt; }
    int TotalCnt() const { return Hypo.TotalCnt() + Hyper.TotalCnt() + Others.TotalCnt(); }
    int PreMealTotalAvg() const;
    int PostMealTotalAvg() const;
    int OhterTotalAvg() const;
    int TotalAvg() const;

    // Minima read 0 while there is no value.
    int Min() const { return ShownMin(FMin); }
    int PreMealMin() const { return ShownMin(FPreMealMin); }
    int PostMealMin() const { return ShownMin(FPostMealMin); }
    int OtherMin() const { return ShownMin(FOtherMin); }

    int HypoBound() const { return FHypo; }
    int HyperBound() const { return FHyper; }
    QDateTime StartOfDay() const { return FStartOfDay.DateTime(); }
    QDateTime EndOfDay() const { return FEndOfDay.DateTime(); }
    const std::vector<float>& TotalValues() const { return FTotalSdtDev; }

    int Max = 0;
    int PreMealMax = 0;
    int PostMealMax = 0;
    int OtherMax = 0;
    TItem Hypo;   // below the range
    TItem Hyper;  // above the range
    TItem Others; // inside the range
    int CSCnt = 0;
    float TotalStdDev = 0;
    float PreMealStdDev = 0;
    float PostMealStdDev = 0;
    float OtherStdDev = 0;

private:
    static int ShownMin(int AMin) { return AMin >= AnalysisNoMin ? 0 : AMin; }

    int FHypo = 0;
    int FHyper = 0;
    int FMin = AnalysisNoMin;
    int FPreMealMin = AnalysisNoMin;
    int FPostMealMin = AnalysisNoMin;
    int FOtherMin = AnalysisNoMin;
    TReadingTime FStartOfDay;
    TReadingTime FEndOfDay;
    std::vector<float> FTotalSdtDev;
    std::vector<float> FPreStdDev;
    std::vector<float> FPostStdDev;
    std::vector<float> FOtherStdDev;
    std::array<TDayInfos, 7> FDays; // Monday first
};
