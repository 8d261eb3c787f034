#pragma once

#include "core/session/vm.Common.h"
#include "glucose/m.Measurements.Glucose.Analyser.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <array>
#include <functional>
#include <utility>
#include <vector>

// The report's chart page: the four pies (meal, integrated, hyper and hypo analysis) of the
// statistics copied when a report opens, and the report's label texts. Its view renders the pies.
class TvmGlucoseReportDlgChart : public Tvm {
public:
    enum TPie { pMeal = 0, pTotal = 1, pHyper = 2, pHypo = 3 };
    static constexpr int PieCnt = 4;
    static constexpr int SliceCnt = 3;

    // One pie: three slices in the order of the slice colours, their counts, labels and base.
    struct TPieSlices {
        std::array<int, SliceCnt> Counts{};
        std::array<QString, SliceCnt> Texts;
        int Base = 0;
    };

    TvmGlucoseReportDlgChart();
    ~TvmGlucoseReportDlgChart() override;

    // The slice colours, also the report's legend squares: blue, red-orange, light grey.
    static QColor SliceColor(int slice);

    // The copy of the statistics taken at "enGlucoseReportDlgBegin".
    const TLogAnalysis& Analysis() const { return FLogAnalysis; }
    // For callers that analyse readings themselves.
    void SetAnalysis(const TLogAnalysis& analysis) { FLogAnalysis = analysis; }

    QString FmtPreMeal() const;
    QString FmtPostMeal() const;
    QString FmtOther() const;
    QString FmtTarget() const;
    QString FmtHypo() const;
    QString FmtHyper() const;
    // Count over base in per cent with one decimal and the user's decimal separator; 0.0 when either
    // is below 1.
    static QString PercentStr(int count, int base);
    TPieSlices Pie(TPie pie) const;
    // A pie drawn with plain QPainter calls into an image of ExportRect's size at ExportScale, for
    // a report made where no chart view renders them (the command line).
    QImage PieImage(TPie pie) const;
    // The report's label table, key and translated text, in the language in use.
    static std::vector<std::pair<QString, QString>> LabelTable();
    // The translated label of a key of that table; empty for an unknown key.
    static QString DefaultLabel(const QString& name);

    // Render the meal, integrated, hyper and hypo pies into an image of ExportRect's size; the
    // caller owns it. OnHypoBmp renders the hyper pie and OnHyperBmp the hypo pie, crossing the
    // report's crossed picture names back.
    std::function<QImage()> OnMealBmp;
    std::function<QImage()> OnTotalBmp;
    std::function<QImage()> OnHypoBmp;
    std::function<QImage()> OnHyperBmp;
    // The translated label of a key of the report's label table; empty for an unknown key.
    std::function<QString(const QString&)> OnLabel;
    // Refill the pies from Analysis.
    TProc OnExportBeing;
    // Size of the next image in report units, and how many pixels an image gives each unit
    // (0: the screen's own density).
    QSize ExportRect;
    qreal ExportScale = 0;

private:
    TLogAnalysis FLogAnalysis;
    TNotifyProc FBegin;
};
