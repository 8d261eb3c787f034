/*
 * Draws the four pie charts of the glucose report and keeps a memo of "key=value" label lines; the
 * view-model reads both through callbacks set up in the constructor. Fill rebuilds every series
 * from vm().Pie; it runs at construction and again through OnExportBeing before an export. Render
 * paints one chart into an image at the model's export size and scale. It then returns the chart
 * to its on-screen size. The FCharts, FSeries and FViews arrays are indexed by TPie, not by a
 * chart's position on screen.
 */
#include "report/widgets/v.Glucose.ReportDlg.Chart.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGraphicsLayout>
#include <QPainter>
#include <QPieSeries>
#include <QPlainTextEdit>

namespace {
// Layout in pixels: the charts are 150×213 at y = 11, with left edges 170 apart (11, 181, 351,
// 521), and the memo starts at y = 235.
constexpr int PanelHeight = 235;
constexpr int ChartWidth = 150;
constexpr int ChartHeight = 213;
constexpr int ChartLefts[TvmGlucoseReportDlgChart::PieCnt] = {11, 181, 351, 521};
} // namespace

TvGlucoseReportDlgChart::TvGlucoseReportDlgChart(QWidget* parent) : Tv<TvmGlucoseReportDlgChart>(parent) {
    setObjectName(QStringLiteral("vGlucoseReportDlgChart"));
    setWindowTitle(QStringLiteral("vGlucoseReportDlgChart"));
    setFixedSize(844, 530);
    // names follows the position on screen; seriesNames is read by pie index.
    const char* names[] = {"ChartMeal", "ChartTotal", "ChartHypo", "ChartHyper"};
    const char* seriesNames[] = {"PieSeriesMeal", "PieSeriesTotal", "PieSeriesHyper", "PieSeriesHypo"};
    // the page's order is meal, total, hyper, hypo; the charts stand meal, total, hypo, hyper
    const TvmGlucoseReportDlgChart::TPie placed[] = {
        TvmGlucoseReportDlgChart::pMeal, TvmGlucoseReportDlgChart::pTotal, TvmGlucoseReportDlgChart::pHypo,
        TvmGlucoseReportDlgChart::pHyper};
    for (int i = 0; i < TvmGlucoseReportDlgChart::PieCnt; ++i) {
        // Position i holds pie placed[i], so the third chart on screen is the hypo pie.
        const size_t pie = size_t(placed[i]);
        auto* chart = new QChart;
        chart->setObjectName(QLatin1String(names[i]));
        chart->setBackgroundBrush(Qt::white);
        chart->setBackgroundPen(Qt::NoPen);
        chart->setBackgroundRoundness(0);
        chart->setDropShadowEnabled(false);
        chart->legend()->hide();
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->setMargins(QMargins(1, 1, 1, 1));
        chart->layout()->setContentsMargins(0, 0, 0, 0);
        auto* series = new QPieSeries;
        series->setObjectName(QLatin1String(seriesNames[pie]));
        series->setPieSize(0.96);
        chart->addSeries(series);
        auto* view = new QChartView(chart, this);
        view->setRenderHint(QPainter::Antialiasing);
        view->setGeometry(ChartLefts[i], 11, ChartWidth, ChartHeight);
        FCharts[pie] = chart;
        FSeries[pie] = series;
        FViews[pie] = view;
    }
    FMemoTrans = new QPlainTextEdit(this);
    FMemoTrans->setObjectName(QStringLiteral("MemoTrans"));
    // The memo fills the area below the charts, 844 wide and 530 − 235 = 295 high.
    FMemoTrans->setGeometry(0, PanelHeight, 844, 530 - PanelHeight);
    Retranslate();

    TvmGlucoseReportDlgChart& m = vm();
    m.OnMealBmp = [this] {
        return Render(TvmGlucoseReportDlgChart::pMeal);
    };
    m.OnTotalBmp = [this] {
        return Render(TvmGlucoseReportDlgChart::pTotal);
    };
    // the template's crossed names: its hypo picture stands under the hyper title
    m.OnHypoBmp = [this] {
        return Render(TvmGlucoseReportDlgChart::pHyper);
    };
    m.OnHyperBmp = [this] {
        return Render(TvmGlucoseReportDlgChart::pHypo);
    };
    // The model reads label texts from the memo, so an edit made in the memo changes the labels
    // that are returned.
    m.OnLabel = [this](const QString& name) {
        return Label(name);
    };
    m.OnExportBeing = [this] {
        Fill();
    };
    // The series are filled once here, and again by OnExportBeing before each export.
    Fill();
}

TvGlucoseReportDlgChart::~TvGlucoseReportDlgChart() {
    // After the program is unloaded, the view-model is not touched.
    if (!TProgram::Loaded())
        return;
    TvmGlucoseReportDlgChart& m = vm();
    m.OnMealBmp = nullptr;
    m.OnTotalBmp = nullptr;
    m.OnHypoBmp = nullptr;
    m.OnHyperBmp = nullptr;
    m.OnLabel = nullptr;
    m.OnExportBeing = nullptr;
}

void TvGlucoseReportDlgChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    Tv<TvmGlucoseReportDlgChart>::changeEvent(event);
}

void TvGlucoseReportDlgChart::Retranslate() {
    // the titles exist but are not drawn
    FCharts[TvmGlucoseReportDlgChart::pMeal]->setTitle(tr("Meal analysis"));
    FCharts[TvmGlucoseReportDlgChart::pTotal]->setTitle(tr("Integrated Analysis"));
    FCharts[TvmGlucoseReportDlgChart::pHypo]->setTitle(tr("Hypo analysis"));
    FCharts[TvmGlucoseReportDlgChart::pHyper]->setTitle(tr("Hyper analysis"));
    // With a transparent brush, the titles stay set but no title is visible.
    for (QChart* chart : FCharts)
        chart->setTitleBrush(Qt::transparent);
    QStringList text;
    // Each pair from LabelTable becomes one "key=value" line, which Label parses back.
    for (const auto& [key, value] : TvmGlucoseReportDlgChart::LabelTable())
        text << key + QLatin1Char('=') + value;
    FMemoTrans->setPlainText(text.join(QLatin1Char('\n')));
}

// The first line whose text before its first '=' equals name wins. The value keeps any later '=',
// so for name "A", "A=b=c" gives "b=c". No match gives an empty string.
QString TvGlucoseReportDlgChart::Label(const QString& name) const {
    const QStringList lines = FMemoTrans->toPlainText().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq) == name)
            return line.mid(eq + 1);
    }
    return {};
}

void TvGlucoseReportDlgChart::Fill() {
    for (int p = 0; p < TvmGlucoseReportDlgChart::PieCnt; ++p) {
        const auto pie = TvmGlucoseReportDlgChart::TPie(p);
        const TvmGlucoseReportDlgChart::TPieSlices slices = vm().Pie(pie);
        QPieSeries* series = FSeries[size_t(p)];
        // Clearing first keeps a refill from adding a second set of slices.
        series->clear();
        for (int s = 0; s < TvmGlucoseReportDlgChart::SliceCnt; ++s) {
            // Each pie always gets SliceCnt slices, taking their texts and counts from the model
            // and their colours by slice index.
            auto* slice = new QPieSlice(slices.Texts[size_t(s)], slices.Counts[size_t(s)]);
            slice->setLabelVisible(false);
            slice->setColor(TvmGlucoseReportDlgChart::SliceColor(s));
            // a slice of no readings takes no room and draws no edge
            slice->setBorderColor(slices.Counts[size_t(s)] > 0 ? QColor(Qt::lightGray)
                                                               : QColor(Qt::transparent));
            slice->setBorderWidth(1);
            series->append(slice);
        }
    }
}

QImage TvGlucoseReportDlgChart::Render(TvmGlucoseReportDlgChart::TPie pie) const {
    QChart* chart = FCharts[size_t(pie)];
    // An empty ExportRect falls back to the on-screen view's size, and an ExportScale of zero or
    // less falls back to the screen's pixel ratio. For example, 150×213 at ratio 2 gives a
    // 300×426-pixel image that the painter treats as 150×213.
    const QSize size = vm().ExportRect.isEmpty() ? FViews[size_t(pie)]->size() : vm().ExportRect;
    const qreal ratio = vm().ExportScale > 0 ? vm().ExportScale : devicePixelRatioF();
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    // The chart is resized and its layout activated before rendering, so it is laid out at the
    // export size. The old size is restored afterwards, leaving the on-screen view unchanged.
    const QSizeF before = chart->size();
    chart->resize(size);
    if (chart->layout())
        chart->layout()->activate();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The source rectangle starts at the chart's own position in the scene, so only this chart
        // is copied.
        chart->scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)),
                               QRectF(chart->pos(), QSizeF(size)));
    }
    chart->resize(before);
    if (chart->layout())
        chart->layout()->activate();
    return image;
}
