#include "view/session/m.GlucoseMarkers.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace GlucoseMarkers {

namespace {

// A cell of the output as one number: column and row packed.
qint64 CellOf(const QPointF& device, double size) {
    const qint64 col = qint64(std::floor(device.x() / size));
    const qint64 row = qint64(std::floor(device.y() / size));
    return (col << 32) ^ (row & 0xffffffff);
}

// In runs of a few hundred points: the stroke of one line of thousands (smoothed, or scaled for a
// picture) costs far more than the same line in pieces.
void DrawLine(QPainter& painter, const QPolygonF& points) {
    constexpr qsizetype Run = 256;
    for (qsizetype from = 0; from + 1 < points.size(); from += Run)
        painter.drawPolyline(points.constData() + from, int(std::min(Run + 1, points.size() - from)));
}

} // namespace

TDrawn Thin(const QTransform& toDevice, const QPolygonF& points, const std::function<int(int)>& kindOf,
            const TStyle& style, QPolygonF* line, std::vector<QPolygonF>* markers) {
    TDrawn drawn;
    drawn.Markers.assign(size_t(std::max(style.ColourCount, 0)), 0);
    if (markers)
        markers->assign(size_t(std::max(style.ColourCount, 0)), QPolygonF());
    // a marker closer than half a marker to one of its colour already drawn adds nothing visible
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    const double cell = std::max(1.0, style.Radius * (scale > 0 ? scale : 1.0) / 2.0);
    std::vector<std::unordered_set<qint64>> seen(drawn.Markers.size());
    // the line keeps, of the points in one pixel column, the first, the lowest, the highest and the
    // last, in their order: the stroke covers the same pixels
    qsizetype group[4] = {-1, -1, -1, -1}; // first, lowest, highest, last of the current column
    qint64 column = 0;
    double low = 0, high = 0;
    const auto flush = [&] {
        if (group[0] < 0)
            return;
        std::sort(std::begin(group), std::end(group));
        qsizetype last = -1;
        for (qsizetype k : group)
            if (k != last) {
                ++drawn.LinePoints;
                if (line)
                    *line << points[k];
                last = k;
            }
    };
    for (qsizetype k = 0; k < points.size(); ++k) {
        const QPointF device = toDevice.map(points[k]);
        const qint64 x = qint64(std::floor(device.x()));
        if (group[0] < 0 || x != column) {
            flush();
            group[0] = group[1] = group[2] = group[3] = k;
            column = x;
            low = high = device.y();
        } else {
            if (device.y() < low) {
                low = device.y();
                group[1] = k;
            }
            if (device.y() > high) {
                high = device.y();
                group[2] = k;
            }
            group[3] = k;
        }
        const int kind = kindOf(int(k));
        if (kind < 0 || kind >= int(seen.size()))
            continue;
        if (!seen[size_t(kind)].insert(CellOf(device, cell)).second)
            continue;
        ++drawn.Markers[size_t(kind)];
        if (markers)
            (*markers)[size_t(kind)] << points[k];
    }
    flush();
    return drawn;
}

void Draw(QPainter& painter, const QPolygonF& points, const std::function<int(int)>& kindOf,
          const TStyle& style) {
    if (points.isEmpty())
        return;
    painter.save();
    const auto colour = [&](int kind) {
        QColor c = kind >= 0 && kind < style.ColourCount ? style.Colours[kind] : style.Line;
        c.setAlphaF(float(style.Opacity));
        return c;
    };
    if (points.size() <= DenseFrom) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(style.Line, 1));
        DrawLine(painter, points);
        painter.setPen(Qt::NoPen);
        for (qsizetype k = 0; k < points.size(); ++k) {
            painter.setBrush(colour(kindOf(int(k))));
            painter.drawEllipse(points[k], style.Radius, style.Radius);
        }
        painter.restore();
        return;
    }
    // dense: the points overlap anyway, and smoothing each of them costs seconds
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPolygonF line;
    std::vector<QPolygonF> markers;
    const QTransform toDevice = painter.deviceTransform();
    Thin(toDevice, points, kindOf, style, &line, &markers);
    QPen pen(style.Line, 1);
    pen.setCosmetic(true); // one device pixel wide: no stroke outline to compute for a scaled picture
    painter.setPen(pen);
    DrawLine(painter, line);
    painter.setPen(Qt::NoPen);
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    for (size_t kind = 0; kind < markers.size(); ++kind) {
        if (markers[kind].isEmpty())
            continue;
        if (!raster) {
            painter.setBrush(colour(int(kind)));
            for (const QPointF& p : markers[kind])
                painter.drawEllipse(p, style.Radius, style.Radius);
            continue;
        }
        // on a picture or the screen each marker of a colour is the same few pixels: drawn once and
        // copied, instead of a curve filled for every one of thousands
        const double radius = style.Radius * (scale > 0 ? scale : 1.0);
        const int side = int(std::ceil(2 * radius)) + 2;
        QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
        sprite.fill(Qt::transparent);
        {
            QPainter dot(&sprite);
            dot.setRenderHint(QPainter::Antialiasing, true);
            dot.setPen(Qt::NoPen);
            dot.setBrush(colour(int(kind)));
            dot.drawEllipse(QPointF(side / 2.0, side / 2.0), radius, radius);
        }
        painter.save();
        painter.resetTransform();
        for (const QPointF& p : markers[kind])
            painter.drawImage(toDevice.map(p) - QPointF(side / 2.0, side / 2.0), sprite);
        painter.restore();
    }
    painter.restore();
}

} // namespace GlucoseMarkers
