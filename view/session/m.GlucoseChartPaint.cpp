/*
 * Draws the glucose chart of a view-model's period onto any painter, within the given rectangle.
 * The time axis runs from midnight of the period's first day to the last millisecond of its last
 * day. The glucose axis runs from zero to a rounded top above the hyper bound and the highest
 * reading shown. The target band and its dashed bounds are painted first, then the axes and
 * labels, then the readings in time order as a line and points drawn by GlucoseMarkers. The
 * painter's state is saved at the start and restored at the end, so the caller's font, clip and
 * hints are left as they were.
 */
#include "view/session/m.GlucoseChartPaint.h"

#include "view/session/m.GlucoseMarkers.h"
#include "view/session/vm.Glucose.Chart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QColor LineColour(112, 112, 112);
const QColor AxisColour(64, 64, 64);
const QColor BandColour(191, 255, 223);
const QColor PointColours[4] = {QColor(112, 112, 112), QColor(26, 108, 210), QColor(250, 85, 53),
                                QColor(185, 181, 130)};

} // namespace

namespace GlucoseChartPaint {

void Paint(QPainter& APainter, const QRectF& ARect, const TvmGlucoseChart& AVm) {
    const TPeriod& period = AVm.Period();
    // Without both ends of the period there is no time axis, so nothing is drawn.
    if (!period.Min.isValid() || !period.Max.isValid())
        return;
    // Whole days: a reading at any time on the last day still falls inside the span.
    const double first = TDayTime::FromFields(period.Min.date(), QTime(0, 0));
    const double last = TDayTime::FromFields(period.Max.date(), QTime(23, 59, 59, 999));
    std::vector<int> shown;
    // The top starts at the hyper bound, so the target band always fits on the axis even when
    // every reading lies below it.
    double top = AVm.Hyper();
    for (int index : AVm.TimeOrder()) {
        const double at = AVm.DayTimeOf(index);
        if (at < first || at > last)
            continue;
        shown.push_back(index);
        top = std::max(top, double(AVm.GetValueToChartX(index)));
    }
    // This only happens when nothing was shown and the hyper bound is not positive; the fallback
    // keeps the division by top in map from dividing by zero.
    if (top <= 0)
        top = AVm.GlucoseMax();
    // a round top a little above the highest value
    const double step = top > 100 ? 50 : (top > 20 ? 5 : 1);
    // Five percent of headroom, rounded up to the step: 189 gives ceil(198.45 / 50) * 50 = 200,
    // and 12 gives ceil(12.6) = 13.
    top = std::ceil(top * 1.05 / step) * step;

    APainter.save();
    APainter.setRenderHint(QPainter::Antialiasing, true);
    QFont font = APainter.font();
    font.setPixelSize(std::max(8, int(ARect.height() / 22)));
    APainter.setFont(font);
    const QFontMetricsF metrics(font);
    const QString topText = QString::number(top);
    // The left margin fits the top label, the widest of the tick labels, and the bottom margin
    // fits one line of dates.
    const QRectF plot =
        ARect.adjusted(metrics.horizontalAdvance(topText) + 8, 6, -8, -(metrics.height() + 6));
    const auto map = [&](double x, double y) {
        return QPointF(plot.left() + (x - first) / (last - first) * plot.width(),
                       plot.bottom() - y / top * plot.height());
    };

    const double low = AVm.Hypo(), high = AVm.Hyper();
    APainter.fillRect(QRectF(map(first, high), map(last, low)), BandColour);
    APainter.setPen(QPen(QColor(25, 25, 25, 110), 1, Qt::DashLine));
    APainter.drawLine(map(first, high), map(last, high));
    APainter.drawLine(map(first, low), map(last, low));

    APainter.setPen(QPen(AxisColour, 1));
    APainter.drawLine(plot.bottomLeft(), plot.bottomRight());
    APainter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (int t = 0; t <= 4; ++t) {
        const double value = top * t / 4;
        const QPointF at = map(first, value);
        APainter.drawLine(at, at - QPointF(4, 0));
        APainter.drawText(QRectF(ARect.left(), at.y() - metrics.height() / 2, plot.left() - ARect.left() - 6,
                                 metrics.height()),
                          Qt::AlignRight | Qt::AlignVCenter, QString::number(value, 'g', 4));
    }
    const qint64 days = TDayTime::DayOf(last) - TDayTime::DayOf(first) + 1;
    qint64 every = 1;
    // The first candidate that leaves at most six labels wins, using integer division. For 30
    // days, 30/1, 30/2 and 30/3 are all too many, but 30/7 = 4 fits, so a date label is drawn
    // every 7 days. If no candidate fits, the loop ends on 365.
    for (qint64 candidate : {1, 2, 3, 7, 14, 30, 61, 91, 182, 365}) {
        every = candidate;
        if (days / candidate <= 6)
            break;
    }
    for (qint64 day = 0; day < days; day += every) {
        const double x = first + double(day);
        const QPointF at = map(x, 0);
        APainter.drawLine(at, at + QPointF(0, 4));
        APainter.drawText(QRectF(at.x() - 60, plot.bottom() + 4, 120, metrics.height()), Qt::AlignHCenter,
                          AVm.DateStr(TDayTime::ToDateTime(x).date()));
    }

    // The clip is four units wider than the plot, so point markers centred on its edges are not
    // cut in half.
    APainter.setClipRect(plot.adjusted(-4, -4, 4, 4));
    QPolygonF line;
    line.reserve(qsizetype(shown.size()));
    for (int index : shown)
        line << map(AVm.DayTimeOf(index), AVm.GetValueToChartX(index));
    // a dense page draws only what can be told apart, as the window's chart does
    GlucoseMarkers::Draw(APainter, line, [&](int k) { return AVm.PointKindOf(shown[size_t(k)]); },
                         {LineColour, PointColours, 4, std::max(1.5, ARect.height() / 120), 1.0});
    APainter.restore();
}

} // namespace GlucoseChartPaint
