#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.Glucose.Chart.h"

#include <QChart>
#include <QChartView>
#include <memory>

class QAreaSeries;
class QCategoryAxis;
class QValueAxis;
class TChartAnnotation;
class TChartTimeLine;
class TfrDateNavigator;
namespace Ui {
class TvGlucoseChart;
}

// The glucose chart: one page of days of the current source as a time line over the target band,
// each point coloured by its reading, with the date navigator, the target range (click to edit it)
// and the auto-range and layout toggles in its top bar. The mouse explains the nearest reading; a
// click shows that reading in the logbook.
class TvGlucoseChart : public Tv<TvmGlucoseChart> {
    Q_OBJECT
public:
    explicit TvGlucoseChart(QWidget* parent = nullptr);
    ~TvGlucoseChart() override;

    TfrDateNavigator* Navigator() const;
    QChartView* ChartView() const { return FChartView; }
    QChart* Chart() const { return FChart; }
    QValueAxis* ValueAxis() const { return FAxisY; }
    // The points of the page shown (day-time, chart value), oldest first, and those of one colour
    // class (TvmGlucoseChart::TPointKind) as they are drawn now.
    QList<QPointF> Points() const;
    QList<QPointF> Points(int kind) const;
    QAreaSeries* Band() const { return FBand; }
    // Whether the annotation is up, and its text.
    bool AnnotationVisible() const;
    QString AnnotationText() const;
    // The annotation's box, in the chart's coordinates.
    QRectF AnnotationBox() const;
    // Where a reading of the page shown is drawn, in the chart view's coordinates.
    QPoint PointPosition(int readingIndex) const;
    // Fills the time line with the page shown; the points are coloured when they are drawn.
    void FillSeries();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void RefreshAxisBandLabels();
    void FullRedraw();
    // The same after another workstation's download: the page stays (the newest page takes the new
    // readings), and so does the explained reading.
    void RedrawInPlace();
    void ShowPage();
    void SetTimeAxis(double from, double to);
    void SetValueAxisMax();
    // Explains a reading; the box goes to the top-right corner when the mouse is near its usual place.
    void Explain(int index, bool boxRight = false);
    void MouseMoved(const QPoint& position);
    void RefreshToggles();
    QImage ChartBmp();
    void Retranslate();
    // A narrow chart shows the period and the target range on a line of their own under the navigator.
    void ArrangeTopBar();
    // The page's figures in words for assistive technology, which cannot read a drawing.
    void Describe();

    std::unique_ptr<Ui::TvGlucoseChart> ui;
    QChart* FChart = nullptr;
    QChartView* FChartView = nullptr;
    QValueAxis* FAxisY = nullptr;
    QCategoryAxis* FAxisX = nullptr;
    TChartTimeLine* FTimeLine = nullptr;
    class QLineSeries* FBandLow = nullptr;
    class QLineSeries* FBandHigh = nullptr;
    QAreaSeries* FBand = nullptr;
    TChartAnnotation* FAnnotation = nullptr;
    double FAxisMax = -1;      // the value-axis maximum last set
    double FFrom = 0, FTo = 0; // time axis
    bool FBoxRight = false;    // the annotation box sits in the top-right corner
};
