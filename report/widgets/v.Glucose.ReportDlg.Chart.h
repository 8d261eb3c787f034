#pragma once

#include "core/widgets/mvw.vForm.h"
#include "report/session/vm.Glucose.ReportDlg.Chart.h"

#include <array>

class QChart;
class QChartView;
class QPieSeries;
class QPlainTextEdit;

// The report's chart page, never shown: the four pies drawn by the chart platform into images of
// the size the report asks for, and the memo of the report's translated labels (key=value lines).
class TvGlucoseReportDlgChart : public Tv<TvmGlucoseReportDlgChart> {
    Q_OBJECT
public:
    explicit TvGlucoseReportDlgChart(QWidget* parent = nullptr);
    ~TvGlucoseReportDlgChart() override;

    QChart* Chart(TvmGlucoseReportDlgChart::TPie pie) const { return FCharts.at(size_t(pie)); }
    QPieSeries* Series(TvmGlucoseReportDlgChart::TPie pie) const { return FSeries.at(size_t(pie)); }
    QPlainTextEdit* MemoTrans() const { return FMemoTrans; }
    // The value of the memo's line whose key is name; empty when none.
    QString Label(const QString& name) const;
    // Refills the four pies from the view-model's copy of the statistics.
    void Fill();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    QImage Render(TvmGlucoseReportDlgChart::TPie pie) const;

    std::array<QChart*, TvmGlucoseReportDlgChart::PieCnt> FCharts{};
    std::array<QChartView*, TvmGlucoseReportDlgChart::PieCnt> FViews{};
    std::array<QPieSeries*, TvmGlucoseReportDlgChart::PieCnt> FSeries{};
    QPlainTextEdit* FMemoTrans = nullptr;
};
