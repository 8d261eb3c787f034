/*
 * Draws one page of glucose readings over time in a QChart, with a shaded target band, a
 * line-and-points item and a box that explains one reading. The date navigator holds the pages:
 * FullRedraw loads every reading into it, and its change callback runs ShowPage. ShowPage sets the
 * time axis and the period, hands the page to TChartTimeLine and rescales the value axis. Every
 * drawn position comes from TChartTimeLine::Map, which uses the axes' ranges and the plot area. A
 * change to either must therefore be followed by PlotChanged and, while a box is shown, a fresh
 * Explain. View-model callbacks drive redraws, search results and image export.
 */
#include "view/widgets/v.Glucose.Chart.h"

#include "core/session/vm.Main.h"
#include "glucose/m.Measurements.Glucose.Common.h"
#include "i18n/svc.i18n.h"
#include "view/session/m.GlucoseMarkers.h"
#include "view/widgets/frDateNavigator.h"

#include "ui_v.Glucose.Chart.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QValueAxis>
#include <cmath>

namespace {

const QColor LineColour(112, 112, 112);
const QColor AxisColour(64, 64, 64);
// By TvmGlucoseChart::TPointKind.
const QColor PointColours[4] = {QColor(112, 112, 112), QColor(26, 108, 210), QColor(250, 85, 53),
                                QColor(185, 181, 130)};
// Used both as the marker diameter given to GlucoseMarkers and as the margin around the plot in
// the time line's bounds.
constexpr int PointSize = 7;
constexpr double PointOpacity = 0.58; // 42 % transparent
// The smallest box size; Explain widens and heightens it to fit the text.
constexpr int BoxWidth = 190, BoxHeight = 40;

// A nice step for about this many parts of a span: 1, 2, 2.5 or 5 times a power of ten.
double NiceStep(double span, int parts) {
    // Example: span 13.9 in 6 parts gives raw 2.32 and power 1, so the step is 2.5; span 100 gives
    // raw 16.7 and power 10, so 20. A raw of 7 exceeds 5, so 10 × power is returned. Callers pass
    // a positive span, since SetValueAxisMax raises the maximum to at least 1.
    const double raw = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (raw <= m * power)
            return m * power;
    return 10 * power;
}

} // namespace

// The box that explains one reading, joined by a dash-dot line to a ring around its point.
class TChartAnnotation : public QGraphicsItem {
public:
    // Z value 20 puts the box above the time line at 16 and the band.
    explicit TChartAnnotation(QGraphicsItem* parent = nullptr) : QGraphicsItem(parent) { setZValue(20); }

    void Set(const QRectF& box, const QPointF& point, const QString& text, const QColor& colour) {
        // The bounding rect depends on the box and the point, so the scene must be told before
        // either changes.
        prepareGeometryChange();
        FBox = box;
        FPoint = point;
        FText = text;
        FColour = colour;
    }
    const QString& Text() const { return FText; }
    const QRectF& Box() const { return FBox; }

    QRectF boundingRect() const override {
        // The box, plus a 14 px square around the point that holds the ring, widened by 2 px for
        // the 2 px box border.
        return FBox.united(QRectF(FPoint - QPointF(7, 7), QSizeF(14, 14))).adjusted(-2, -2, 2, 2);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        painter->setRenderHint(QPainter::Antialiasing);
        // The dashed line leaves the box edge that faces the point, at the point's x kept 6 px
        // inside the box. Example: a box from 100 to 290 and a point at x 50 give an anchor x of
        // 106.
        const QPointF anchor(std::clamp(FPoint.x(), FBox.left() + 6, FBox.right() - 6),
                             FPoint.y() > FBox.bottom() ? FBox.bottom() : FBox.top());
        painter->setPen(QPen(QColor(40, 40, 40), 1, Qt::DashDotLine));
        painter->drawLine(anchor, FPoint);
        QColor ring = FColour;
        ring.setAlphaF(0.54); // 46 % transparent
        painter->setPen(QPen(FColour.darker(130), 1.2));
        painter->setBrush(ring);
        painter->drawEllipse(FPoint, 5, 5);
        painter->setPen(QPen(QColor(40, 40, 40), 2));
        painter->setBrush(QColor(255, 255, 255, 240));
        painter->drawRoundedRect(FBox, 2, 2);
        painter->setPen(QColor(30, 30, 30));
        painter->drawText(FBox.adjusted(8, 2, -6, -2), Qt::AlignVCenter | Qt::AlignLeft, FText);
    }

private:
    QRectF FBox;
    QPointF FPoint;
    QString FText;
    QColor FColour;
};

// The readings of the page as a line through coloured points, drawn in one item: filling it is a copy
// of the page, and each point takes its colour from its own reading when it is drawn.
class TChartTimeLine : public QGraphicsItem {
public:
    // kindOf turns a reading's index into its point kind, which also indexes PointColours.
    TChartTimeLine(QChart* chart, QCategoryAxis* axisX, QValueAxis* axisY, std::function<int(int)> kindOf)
        : QGraphicsItem(chart), FChart(chart), FAxisX(axisX), FAxisY(axisY), FKindOf(std::move(kindOf)) {
        setZValue(16); // above the band, below the annotation
    }

    // The page's items, oldest first.
    void SetItems(TPageList::TItems page) {
        // The navigator gives the page newest first; reversing it lets the line run left to right
        // in time.
        FItems.assign(page.rbegin(), page.rend());
        update();
    }
    const std::vector<TPageItem>& Items() const { return FItems; }
    int KindOf(const TPageItem& item) const { return FKindOf(item.Index); }

    // Where a value is drawn, in the chart's coordinates.
    QPointF Map(double x, double y) const {
        // Example: an x axis from 0 to 10 over a plot starting at 50 and 200 wide maps x 2.5 to
        // 100. Y grows upwards from the plot's bottom. A zero span puts the point on the plot's
        // left or bottom edge.
        const QRectF plot = FChart->plotArea();
        const double spanX = FAxisX->max() - FAxisX->min(), spanY = FAxisY->max() - FAxisY->min();
        return {plot.left() + (spanX > 0 ? (x - FAxisX->min()) / spanX * plot.width() : 0),
                plot.bottom() - (spanY > 0 ? (y - FAxisY->min()) / spanY * plot.height() : 0)};
    }
    void PlotChanged() {
        // The bounds follow the plot area, so a plot change needs prepareGeometryChange before the
        // repaint.
        prepareGeometryChange();
        update();
    }

    QRectF boundingRect() const override {
        return FChart->plotArea().adjusted(-PointSize, -PointSize, PointSize, PointSize);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        if (FItems.empty())
            return;
        painter->save();
        // Readings outside the axis ranges would be drawn off the plot; the clip lets them stick
        // out by at most one marker.
        painter->setClipRect(boundingRect());
        QPolygonF line;
        line.reserve(qsizetype(FItems.size()));
        for (const TPageItem& item : FItems)
            line << Map(item.Date, item.Value);
        // a dense page draws only what can be told apart (GlucoseMarkers)
        GlucoseMarkers::Draw(*painter, line, [this](int k) { return KindOf(FItems[size_t(k)]); },
                             {LineColour, PointColours, 4, PointSize / 2.0, PointOpacity});
        painter->restore();
    }

private:
    QChart* FChart;
    QCategoryAxis* FAxisX;
    QValueAxis* FAxisY;
    std::function<int(int)> FKindOf;
    std::vector<TPageItem> FItems;
};

TvGlucoseChart::TvGlucoseChart(QWidget* parent)
    : Tv<TvmGlucoseChart>(parent), ui(std::make_unique<Ui::TvGlucoseChart>()) {
    ui->setupUi(this);
    FormCreate();
}

// Each of the six view-model callbacks set in FormCreate captures this, so each is cleared here.
TvGlucoseChart::~TvGlucoseChart() {
    // the view-model outlives its views
    TvmGlucoseChart& m = vm();
    m.OnValueAssigned = nullptr;
    m.OnUserUpdated = nullptr;
    m.OnPereferencesTargetGlucoseChagned = nullptr;
    m.OnFindIdx = nullptr;
    m.OnChartBmp = nullptr;
    m.OnPreferencesChanged = nullptr;
}

TfrDateNavigator* TvGlucoseChart::Navigator() const {
    return ui->FrameDateNavigator;
}

void TvGlucoseChart::FormCreate() {
    QFont bold = ui->LabelTargetGlucose->font();
    bold.setBold(true);
    bold.setUnderline(true);
    ui->LabelTargetGlucose->setFont(bold);
    QFont underlined = ui->LabelGlucoseUnit->font();
    underlined.setUnderline(true);
    ui->LabelGlucoseUnit->setFont(underlined);
    ui->PanelDataNotAssigned->setStyleSheet(QStringLiteral("color: rgb(120, 120, 120); background: white;"));
    ui->PanelTop->setStyleSheet(QStringLiteral("#PanelTop { background: rgb(248, 248, 248);"
                                               " border-bottom: 1px solid rgb(225, 225, 225); }"));

    FChart = new QChart;
    FChart->legend()->hide();
    FChart->setBackgroundBrush(Qt::white);
    FChart->setBackgroundRoundness(0);
    FChart->setMargins(QMargins(4, 8, 12, 2));
    FChart->setAnimationOptions(QChart::NoAnimation);
    // Axis numbers follow the chart's locale, which RefreshAxisBandLabels sets from the current
    // language.
    FChart->setLocalizeNumbers(true);
    FChart->layout()->setContentsMargins(0, 0, 0, 0);

    FAxisX = new QCategoryAxis;
    // Labels sit on the category end values, so each label that SetTimeAxis appends marks an exact
    // time.
    FAxisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    FAxisY = new QValueAxis;
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(FAxisX), static_cast<QAbstractAxis*>(FAxisY)}) {
        axis->setGridLineVisible(false);
        axis->setMinorGridLineVisible(false);
        axis->setLinePen(QPen(AxisColour, 1));
        axis->setLabelsColor(AxisColour);
    }
    // Dynamic ticks anchored at 0 fall on multiples of the interval that SetValueAxisMax sets.
    FAxisY->setTickType(QValueAxis::TicksDynamic);
    FAxisY->setTickAnchor(0);
    FChart->addAxis(FAxisX, Qt::AlignBottom);
    FChart->addAxis(FAxisY, Qt::AlignLeft);

    // the band first, so that it lies behind everything
    FBandLow = new QLineSeries(this);
    FBandHigh = new QLineSeries(this);
    // The area between the high and the low series fills the target range.
    FBand = new QAreaSeries(FBandHigh, FBandLow);
    FBand->setBrush(QColor(191, 255, 223));
    FBand->setPen(QPen(QColor(25, 25, 25, 110), 1, Qt::DashLine));
    FBand->setBorderColor(QColor(25, 25, 25, 110));
    FChart->addSeries(FBand);
    // Only the band is in the chart here; the readings are drawn by TChartTimeLine, not by a
    // series.
    for (QAbstractSeries* series : FChart->series()) {
        series->attachAxis(FAxisX);
        series->attachAxis(FAxisY);
    }

    FTimeLine = new TChartTimeLine(FChart, FAxisX, FAxisY,
                                   [&m = vm()](int index) { return int(m.PointKindOf(index)); });
    FChartView = new QChartView(FChart, ui->PanelChart);
    FChartView->setObjectName(QStringLiteral("ChartView"));
    FChartView->setRenderHint(QPainter::Antialiasing);
    FChartView->setFrameShape(QFrame::NoFrame);
    FChartView->setRubberBand(QChartView::NoRubberBand);
    FChartView->setBackgroundBrush(Qt::white);
    // Tracking on both the view and its viewport lets moves without a pressed button reach
    // eventFilter for hovering.
    FChartView->setMouseTracking(true);
    FChartView->viewport()->setMouseTracking(true);
    FChartView->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(ui->PanelChart);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FChartView);
    FAnnotation = new TChartAnnotation(FChart);
    FAnnotation->hide();
    // The chart stays hidden until FullRedraw finds readings.
    ui->PanelChart->hide();
    // the explained point moves with the plot when the chart is resized or moved to another host
    connect(FChart, &QChart::plotAreaChanged, this, [this] {
        FTimeLine->PlotChanged();
        if (FAnnotation->isVisible())
            Explain(vm().AnnotationIdx(), FBoxRight);
    });

    TfrDateNavigator* navigator = Navigator();
    navigator->OnAnnotationIdxReq = [this] {
        return vm().AnnotationIdx();
    };
    // After the page-period dialog, the box explains the given reading, which becomes the
    // annotation index, and the value axis is rescaled.
    navigator->OnPagePeriodDlgOpenAfter = [this](int value) {
        Explain(value);
        vm().SetAnnotationIdx(value);
        SetValueAxisMax();
    };
    navigator->OnPagePeriodChange = [this](int value) {
        vm().SetPagePariod(value);
    };
    navigator->OnChange = [this] {
        ShowPage();
    };

    TvmGlucoseChart& m = vm();
    m.OnValueAssigned = [this] {
        // While the place is being kept, the page and the open box survive the redraw; otherwise
        // everything is rebuilt from the first page.
        if (TvmMain::KeepingPlace())
            RedrawInPlace();
        else
            FullRedraw();
    };
    m.OnUserUpdated = [this] {
        RefreshAxisBandLabels();
        FillSeries();
    };
    // A new target range reclassifies the readings, so the band, the labels and the point colours
    // are all redone, just as after a user change.
    m.OnPereferencesTargetGlucoseChagned = m.OnUserUpdated;
    m.OnFindIdx = [this](int value) {
        // The page holding the reading is loaded first and the box placed afterwards; then the
        // index is recorded for later redraws.
        Navigator()->LoadPageFromIndex(value);
        Explain(value);
        vm().SetAnnotationIdx(value);
    };
    m.OnChartBmp = [this] {
        return ChartBmp();
    };
    m.OnPreferencesChanged = [this] {
        RefreshToggles();
    };

    // A left release on any of these opens the target dialog through eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(ui->PanelTarget), static_cast<QWidget*>(ui->LabelTargetGlucose),
                       static_cast<QWidget*>(ui->LabelGlucoseUnit)})
        w->installEventFilter(this);
    connect(ui->ButtonXAxisAutoRange, &QToolButton::toggled, this, [this](bool down) {
        // The value axis depends on the auto-range setting, so it is rescaled at once.
        vm().SetXAxisAutoRange(down);
        SetValueAxisMax();
    });
    connect(ui->ButtonTabView, &QToolButton::toggled, this,
            [this](bool down) { vm().SetChartLayout(down ? clTab : clSingle); });
    static_cast<QGridLayout*>(ui->PanelTop->layout())->setColumnStretch(1, 1);
    // A leading stretch pushes the target labels to the right of their panel.
    static_cast<QHBoxLayout*>(ui->PanelTarget->layout())->insertStretch(0);
    RefreshToggles();
    RefreshAxisBandLabels();
    Retranslate();
}

void TvGlucoseChart::RefreshToggles() {
    // Signals are held so that showing the view-model's settings doesn't write them back through
    // the toggled slots.
    const QSignalBlocker autoRange(ui->ButtonXAxisAutoRange);
    const QSignalBlocker tab(ui->ButtonTabView);
    ui->ButtonXAxisAutoRange->setChecked(vm().XAxisAutoRange());
    ui->ButtonTabView->setChecked(vm().ChartLayout() == clTab);
}

void TvGlucoseChart::RefreshAxisBandLabels() {
    // No real maximum equals -1, so SetValueAxisMax always recomputes the axis here.
    FAxisMax = -1;
    SetValueAxisMax();
    const double low = vm().Hypo(), high = vm().Hyper();
    // wider than any page, so that only the two bounds show
    const double left = FFrom - 1e5, right = FTo + 1e5;
    FBandLow->replace(QList<QPointF>{{left, low}, {right, low}});
    FBandHigh->replace(QList<QPointF>{{left, high}, {right, high}});
    ui->LabelTargetGlucose->setText(QStringLiteral("%1 ~ %2").arg(vm().HypoStr(), vm().HyperStr()));
    ui->LabelGlucoseUnit->setText(vm().GlucoseUnitStr());
    // the bar makes room for longer texts even while the chart is not shown
    ui->LabelTargetGlucose->updateGeometry();
    ui->LabelGlucoseUnit->updateGeometry();
    ui->PanelTarget->updateGeometry();
    // The chart's number locale follows the current interface language.
    FChart->setLocale(Ti18n::CultureLocale(Ti18n::CurrentLanguageIndex()));
}

void TvGlucoseChart::FullRedraw() {
    RefreshAxisBandLabels();
    const int count = vm().Count();
    ui->LabelPeriod->setEnabled(count > 0);
    if (count == 0)
        ui->LabelPeriod->setText(tr("No data to view"));
    TfrDateNavigator* navigator = Navigator();
    const TvmGlucoseChart& m = vm(); // found once: the registry is asked by name
    // Every reading goes into the navigator in time order, between BeginUpdate and EndUpdate.
    navigator->BeginUpdate(m.PagePariod(), m.DateNavigatorCapacity());
    for (int index : m.TimeOrder())
        navigator->Add(index, m.GetValueToChartX(index), m.DayTimeOf(index));
    navigator->EndUpdate();
    // With no readings, the placeholder panel takes the chart's place and only the description is
    // updated.
    ui->PanelDataNotAssigned->setVisible(count == 0);
    ui->PanelChart->setVisible(count > 0);
    if (count == 0)
        Describe();
}

void TvGlucoseChart::RedrawInPlace() {
    const TPageList& pages = Navigator()->List();
    // An empty list also counts as being on the last page.
    const bool newest = pages.Count() == 0 || pages.Index() == pages.Count() - 1;
    const TPageItem* first = Navigator()->FirstPageItem();
    const int kept = first ? first->Index : -1;
    const bool explained = FAnnotation->isVisible();
    const int annotation = vm().AnnotationIdx();
    FullRedraw();
    // Only a page other than the last is restored, found again by its first item.
    if (!newest && kept >= 0)
        Navigator()->LoadPageFromIndex(kept);
    // The box comes back on the same side only if its reading is still in the navigator's range.
    if (explained && Navigator()->InRangeOf(annotation)) {
        Explain(annotation, FBoxRight);
        vm().SetAnnotationIdx(annotation);
    }
}

void TvGlucoseChart::ShowPage() {
    const TPageItem* newest = Navigator()->FirstPageItem();
    const TPageItem* oldest = Navigator()->LastPageItem();
    // An empty page leaves the axes, the period and the box as they were.
    if (!newest || !oldest)
        return;
    // The first page item is the newest and the last the oldest, so the axis runs from the last
    // item to the first.
    SetTimeAxis(oldest->Date, newest->Date);
    vm().SetPeriod(TPeriod{TDayTime::ToDateTime(oldest->Date), TDayTime::ToDateTime(newest->Date)});
    ui->LabelPeriod->setText(QStringLiteral("%1 ~ %2").arg(vm().PeriodMinStr(), vm().PeriodMaxStr()));
    // A new page drops the old box and moves the annotation index to the page's oldest reading.
    vm().SetAnnotationIdx(oldest->Index);
    FAnnotation->hide();
    FillSeries();
    // Called after the points are in, so an auto range works from the new page's data.
    SetValueAxisMax();
    Describe();
}

void TvGlucoseChart::FillSeries() {
    FTimeLine->SetItems(Navigator()->PageItems());
}

// Copies of the drawn points in series order, oldest first, with no box or colour data.
QList<QPointF> TvGlucoseChart::Points() const {
    QList<QPointF> points;
    for (const TPageItem& item : FTimeLine->Items())
        points << QPointF(item.Date, item.Value);
    return points;
}

// Only the points whose reading has the given kind, in the same order.
QList<QPointF> TvGlucoseChart::Points(int kind) const {
    QList<QPointF> points;
    for (const TPageItem& item : FTimeLine->Items())
        if (FTimeLine->KindOf(item) == kind)
            points << QPointF(item.Date, item.Value);
    return points;
}

void TvGlucoseChart::SetTimeAxis(double from, double to) {
    FFrom = from;
    FTo = to;
    // Times are in days, so 1/24 is one hour. Example: 100 to 101 gives a pad of max(0.03,
    // 0.0417), an axis from 99.958 to 101.042 and a span of about 1.08.
    const double pad = std::max((to - from) * 0.03, 1.0 / 24);
    const double min = from - pad, max = to + pad;
    // Old labels are removed first, since a category axis keeps whatever was appended before.
    for (const QString& label : FAxisX->categoriesLabels())
        FAxisX->remove(label);
    FAxisX->setRange(min, max);
    // The first category starts at the axis minimum, so the first label's range begins at the left
    // edge.
    FAxisX->setStartValue(min);
    FTimeLine->PlotChanged();
    const double span = max - min;
    // the labels must differ, even when an hour comes twice
    int serial = 0;
    // Each label gets one more invisible filler character than the one before, because a category
    // axis rejects a label it already holds.
    const auto unique = [&serial](const QString& text) {
        return text + QString(serial++, QChar(0x200B));
    };
    if (span <= 2.0) {
        double hours = 1;
        // For the 1.08-day span, 1 h gives 26 labels, 2 h gives 13 and 3 h gives 8.7, so 4 h (6.5)
        // is the first step with at most 8. Labels at midnight show the date instead of the time.
        for (double step : {1.0, 2.0, 3.0, 4.0, 6.0, 12.0, 24.0}) {
            hours = step;
            if (span * 24 / step <= 8)
                break;
        }
        for (double t = std::ceil(min * 24 / hours) * hours / 24; t <= max; t += hours / 24) {
            const QDateTime moment = TDayTime::ToDateTime(t);
            FAxisX->append(
                unique(moment.time() == QTime(0, 0) ? vm().DateStr(moment.date()) : vm().TimeStr(moment)), t);
        }
    } else {
        qint64 days = 1;
        // Example: a 10-day span gives 10 labels at 1 day, so 2 days (5 labels) is the first step
        // with at most 6.
        for (qint64 step : {1, 2, 3, 7, 14, 30, 61, 91, 182, 365}) {
            days = step;
            if (span / double(step) <= 6)
                break;
        }
        // Labels start on the first whole day after the axis minimum and then fall on every
        // step-th day.
        for (qint64 day = TDayTime::DayOf(min) + 1; double(day) <= max; ++day)
            if ((day - TDayTime::DayOf(min) - 1) % days == 0)
                FAxisX->append(unique(vm().DateStr(TDayTime::ToDateTime(double(day)).date())), double(day));
    }
    // This also stretches the band over the new FFrom and FTo and resets the value axis.
    RefreshAxisBandLabels();
}

void TvGlucoseChart::SetValueAxisMax() {
    double max = vm().GlucoseMax();
    if (vm().XAxisAutoRange() && Navigator()->List().Count() > 0)
        max = Navigator()->MaxValue();
    // If the page or the setting gives no positive maximum, the setting is used, or 1 when it is
    // not positive either.
    if (max <= 0)
        max = vm().GlucoseMax() > 0 ? vm().GlucoseMax() : 1;
    if (max == FAxisMax)
        return;
    FAxisMax = max;
    // Example: a maximum of 13.9 gives a step of 2.5, shown with one decimal and an axis from
    // -0.083 to 14.46; 300 gives 50, shown without decimals.
    const double step = NiceStep(max, 6);
    FAxisY->setTickInterval(step);
    FAxisY->setLabelFormat(step == std::floor(step) ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
    // room for the points on the edges: above and a little below
    FAxisY->setRange(-max * 0.006, max * 1.04);
    FTimeLine->PlotChanged();
    // The axis change moved the point, so an open box is placed again on its side.
    if (FAnnotation->isVisible())
        Explain(vm().AnnotationIdx(), FBoxRight);
}

void TvGlucoseChart::Explain(int index, bool boxRight) {
    // An index outside the readings is ignored and leaves any shown box unchanged.
    if (index < 0 || index > vm().Count() - 1)
        return;
    const QPointF point = FTimeLine->Map(vm().DayTimeOf(index), vm().GetValueToChartX(index));
    const QString text = QStringLiteral("%1 %2\r\n%3 %4")
                             .arg(vm().GetDateStr(index), vm().GetTimeStr(index), vm().GetValueStr(index),
                                  vm().GetEventStr(index));
    const QFontMetrics metrics(FChart->font());
    // Each text line needs its width plus 16 px of padding, and the box is at least two text lines
    // plus 8 px tall.
    QSize size(BoxWidth, BoxHeight);
    for (const QString& line : text.split(QStringLiteral("\r\n")))
        size.setWidth(std::max(size.width(), metrics.horizontalAdvance(line) + 16));
    size.setHeight(std::max(size.height(), 2 * metrics.height() + 8));
    const QRectF plot = FChart->plotArea();
    // On the right side the box ends 14 px before the chart's right edge; on the left it starts 45
    // px in. Both sit 4 px below the plot top.
    const QPointF corner = boxRight ? QPointF(FChart->size().width() - size.width() - 14, plot.top() + 4)
                                    : QPointF(45, plot.top() + 4);
    // Remembered so that later replacements from plot and axis changes keep the box on the same
    // side.
    FBoxRight = boxRight;
    FAnnotation->Set(QRectF(corner, size), point, text, PointColours[vm().PointKindOf(index)]);
    FAnnotation->show();
}

void TvGlucoseChart::MouseMoved(const QPoint& position) {
    const QPointF scene = FChartView->mapToScene(position);
    int nearest = -1;
    // Distances are rounded to whole pixels and compared with a strict less-than, so a tie keeps
    // the earlier point.
    qint64 best = std::numeric_limits<qint64>::max();
    // in the order of the series (oldest first): the first of equally near points wins
    const TPageList::TItems items = Navigator()->PageItems();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const QPointF p = FChart->mapToScene(FTimeLine->Map(it->Date, it->Value));
        const qint64 d = qRound64(std::hypot(p.x() - scene.x(), p.y() - scene.y()));
        if (d < best) {
            best = d;
            nearest = it->Index;
        }
    }
    // With an empty page nothing is found and the box stays as it was.
    if (nearest < 0 || !Navigator()->InRangeOf(nearest))
        return;
    const QPointF inChart = FChart->mapFromScene(scene);
    // The box moves to the right while the cursor is in the chart's top-left 275×45 corner, where
    // the left box would sit.
    Explain(nearest, QRectF(0, 0, 275, 45).contains(inChart));
    vm().SetAnnotationIdx(nearest);
}

bool TvGlucoseChart::AnnotationVisible() const {
    return FAnnotation->isVisible();
}

QString TvGlucoseChart::AnnotationText() const {
    return FAnnotation->Text();
}

QRectF TvGlucoseChart::AnnotationBox() const {
    return FAnnotation->Box();
}

QPoint TvGlucoseChart::PointPosition(int readingIndex) const {
    // Chart coordinates go through the scene to the view, giving the point's position in the view
    // widget.
    const QPointF inChart = FTimeLine->Map(vm().DayTimeOf(readingIndex), vm().GetValueToChartX(readingIndex));
    return FChartView->mapFromScene(FChart->mapToScene(inChart));
}

QImage TvGlucoseChart::ChartBmp() {
    // An empty ExportRect exports at the view's size, and a non-positive ExportScale uses the
    // screen's pixel ratio. Example: 600×400 at scale 2 makes a 1200×800 image.
    const QSize size = vm().ExportRect.isEmpty() ? FChartView->size() : vm().ExportRect;
    const qreal ratio = vm().ExportScale > 0 ? vm().ExportScale : devicePixelRatioF();
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    const bool annotated = FAnnotation->isVisible();
    const QSizeF before = FChart->size();
    // Hidden before the resize: the plot-area handler only re-explains a visible box, so it won't
    // show the box again during the export.
    FAnnotation->hide();
    struct TRestore {
        std::function<void()> F;
        ~TRestore() { F(); }
    } restore{[&] {
        FChart->resize(before);
        if (FChart->layout())
            FChart->layout()->activate();
        FAnnotation->setVisible(annotated);
    }};
    FChart->resize(size);
    // Activating the layout at once recomputes the plot area at the export size before rendering.
    if (FChart->layout())
        FChart->layout()->activate();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the chart's own area of the scene is rendered, at the export size.
    FChart->scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)),
                            QRectF(FChart->pos(), QSizeF(size)));
    return image;
}

bool TvGlucoseChart::eventFilter(QObject* watched, QEvent* event) {
    // On the chart, a move updates the hover box and a left press asks the view-model to find the
    // reading in the logbook; neither event is consumed.
    if (watched == FChartView->viewport()) {
        if (event->type() == QEvent::MouseMove)
            MouseMoved(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::MouseButtonPress &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            vm().FindInLogbook();
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Any other filtered widget is one of the target labels or their panel: a left release
        // there opens the target dialog and is consumed.
        vm().OpenTargetGlucoseDlg();
        return true;
    }
    if (watched == ui->PanelTarget && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return, Enter or Space on the target panel opens the same dialog from the keyboard.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            vm().OpenTargetGlucoseDlg();
            return true;
        }
    }
    return Tv<TvmGlucoseChart>::eventFilter(watched, event);
}

void TvGlucoseChart::resizeEvent(QResizeEvent* event) {
    Tv<TvmGlucoseChart>::resizeEvent(event);
    ArrangeTopBar();
}

void TvGlucoseChart::ArrangeTopBar() {
    auto* grid = static_cast<QGridLayout*>(ui->PanelTop->layout());
    // Everything on one line needs the margins, four spacings and the hinted widths of the five
    // bar widgets.
    int needed =
        grid->contentsMargins().left() + grid->contentsMargins().right() + 4 * grid->horizontalSpacing();
    for (QWidget* w :
         {static_cast<QWidget*>(ui->FrameDateNavigator), static_cast<QWidget*>(ui->LabelPeriod),
          static_cast<QWidget*>(ui->PanelTarget), static_cast<QWidget*>(ui->ButtonXAxisAutoRange),
          static_cast<QWidget*>(ui->ButtonTabView)})
        needed += w->sizeHint().width();
    const bool twoLines = width() < needed;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(ui->LabelPeriod), &row, &column, &rowSpan, &columnSpan);
    // The period label's row shows the current arrangement; nothing moves if it already fits the
    // width.
    if (twoLines == (row == 1))
        return;
    grid->removeWidget(ui->LabelPeriod);
    grid->removeWidget(ui->PanelTarget);
    if (twoLines) {
        grid->addWidget(ui->LabelPeriod, 1, 0);
        grid->addWidget(ui->PanelTarget, 1, 1); // one cell: a spanning item may get less than its minimum
    } else {
        grid->addWidget(ui->LabelPeriod, 0, 1);
        grid->addWidget(ui->PanelTarget, 0, 2);
    }
}

void TvGlucoseChart::Retranslate() {
    // Only the placeholder text depends on the language; a real period is kept as it is.
    if (vm().Count() == 0)
        ui->LabelPeriod->setText(tr("No data to view"));
    Describe();
}

void TvGlucoseChart::Describe() {
    TvmGlucoseChart& m = vm();
    // The accessible description summarises the shown page for screen readers.
    FChartView->setAccessibleName(tr("Glucose chart"));
    // the readings of the page shown, control-solution tests left out as the statistics do
    int count = 0, below = 0, above = 0, lowest = -1, highest = -1;
    double sum = 0;
    // without readings the time line still holds the page of the source before: nothing to tell
    static const std::vector<TPageItem> none;
    for (const TPageItem& item : m.Count() > 0 ? FTimeLine->Items() : none) {
        const TvmGlucoseChart::TPointKind kind = m.PointKindOf(item.Index);
        if (kind == TvmGlucoseChart::pkControl)
            continue;
        const int value = m.GetValue(item.Index);
        // Lowest and highest are kept as reading indices and compared through GetValue.
        if (lowest < 0 || value < m.GetValue(lowest))
            lowest = item.Index;
        if (highest < 0 || value > m.GetValue(highest))
            highest = item.Index;
        sum += value;
        ++count;
        below += kind == TvmGlucoseChart::pkBelow ? 1 : 0;
        above += kind == TvmGlucoseChart::pkAbove ? 1 : 0;
    }
    // No readings left after skipping control tests counts as no data too.
    if (count == 0 || m.Count() == 0) {
        FChartView->setAccessibleDescription(tr("No data to view"));
        return;
    }
    // Example: values 100, 120 and 131 average 117, shown as is or converted by TmgdL::ToMmolL
    // when the unit is guMmolL.
    const int mean = int(std::lround(sum / count));
    const QString average = m.GlucoseUnit() == guMmolL ? TmgdL::ToMmolL(mean) : QString::number(mean);
    FChartView->setAccessibleDescription(
        tr("From %1 to %2: %3 readings, lowest %4, highest %5, average %6 %7; %8 below the target range, %9 "
           "above it.")
            .arg(m.PeriodMinStr(), m.PeriodMaxStr(), QString::number(count), m.GetValueStr(lowest),
                 m.GetValueStr(highest), average, m.GlucoseUnitStr(), QString::number(below),
                 QString::number(above)));
}

void TvGlucoseChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi would reset the period label to its designer text, so the current period
        // is saved and put back; Retranslate then supplies the placeholder when there are no
        // readings.
        const QString period = ui->LabelPeriod->text();
        ui->retranslateUi(this);
        ui->LabelPeriod->setText(period);
        Retranslate();
    }
    Tv<TvmGlucoseChart>::changeEvent(event);
}
