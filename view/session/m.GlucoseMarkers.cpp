#include "view/session/m.GlucoseMarkers.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>
#include <vector>

namespace GlucoseMarkers {

namespace {

// The cells of half a marker on the output where a marker of a colour is already drawn: a byte per
// cell of the points' extent, or, for an extent too large for that (points far outside the
// output), a set of the cells' numbers.
class TTakenCells {
public:
    TTakenCells(const std::vector<qint64>& cols, const std::vector<qint64>& rows, size_t kinds)
        : FKinds(kinds) {
        if (cols.empty())
            return;
        const auto [col0, col1] = std::minmax_element(cols.begin(), cols.end());
        const auto [row0, row1] = std::minmax_element(rows.begin(), rows.end());
        FCol0 = *col0;
        FRow0 = *row0;
        constexpr qint64 MaxCells = qint64(1) << 22;
        const qint64 width = *col1 - *col0 + 1, height = *row1 - *row0 + 1;
        if (width > 0 && height > 0 && width <= MaxCells / height) {
            FWidth = width;
            FGrid.assign(size_t(width * height) * kinds, 0);
        } else {
            FSets.resize(kinds);
        }
    }
    // True when the cell was free for the colour, and takes it.
    bool Take(size_t kind, qint64 col, qint64 row) {
        if (FSets.empty()) {
            quint8& cell = FGrid[size_t((row - FRow0) * FWidth + (col - FCol0)) * FKinds + kind];
            return !std::exchange(cell, quint8(1));
        }
        return FSets[kind].insert((col << 32) ^ (row & 0xffffffff)).second;
    }

private:
    size_t FKinds;
    qint64 FCol0 = 0, FRow0 = 0, FWidth = 0;
    std::vector<quint8> FGrid;
    std::vector<std::unordered_set<qint64>> FSets;
};

// In runs of a few hundred points: the stroke of one line of thousands (smoothed, or scaled for a
// picture) costs far more than the same line in pieces.
void DrawLine(QPainter& painter, const QPolygonF& points) {
    constexpr qsizetype Run = 256;
    for (qsizetype from = 0; from + 1 < points.size(); from += Run)
        painter.drawPolyline(points.constData() + from, int(std::min(Run + 1, points.size() - from)));
}

// A smoothed line of a few thousand points in pieces of a few segments: the smoothing of one long
// outline (or even of a few hundred points) costs many times that of the same outline in short
// pieces, as the rasterizer works over each outline's whole extent. The pieces meet with flat ends at
// a point, so what differs from the whole line (the joint's corner) lies within half the pen's width
// of the point, under its marker; the line's own two ends keep the pen's cap.
void DrawSmoothLine(QPainter& painter, const QPolygonF& points) {
    constexpr qsizetype Run = 8;
    if (points.size() <= Run + 1) {
        painter.drawPolyline(points);
        return;
    }
    const QPen pen = painter.pen();
    QPen cut = pen;
    cut.setCapStyle(Qt::FlatCap);
    for (qsizetype from = 0; from + 1 < points.size(); from += Run) {
        const qsizetype count = std::min(Run + 1, points.size() - from);
        painter.setPen(from == 0 || from + count == points.size() ? pen : cut);
        painter.drawPolyline(points.constData() + from, int(count));
    }
    painter.setPen(pen);
}

// One colour's marker drawn once per eighth-of-a-pixel offset used and copied to each point, in
// device pixels: the same smoothed disc within a sixteenth of a pixel of its place, without a curve
// filled per point.
class TMarkerStamp {
public:
    TMarkerStamp(const QColor& colour, double radius)
        : FColour(colour), FRadius(radius), FHalf(int(std::ceil(radius)) + 1) {}

    // painter in device pixels
    void Draw(QPainter& painter, const QPointF& at) {
        const int qx = int(std::lround(at.x() * Phases)), qy = int(std::lround(at.y() * Phases));
        const int x = qx >= 0 ? qx / Phases : -((-qx + Phases - 1) / Phases);
        const int y = qy >= 0 ? qy / Phases : -((-qy + Phases - 1) / Phases);
        const int phase = (qy - y * Phases) * Phases + (qx - x * Phases);
        QImage& sprite = FSprites[size_t(phase)];
        if (sprite.isNull()) {
            const int side = 2 * FHalf + 2;
            sprite = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
            sprite.fill(Qt::transparent);
            QPainter dot(&sprite);
            dot.setRenderHint(QPainter::Antialiasing, true);
            dot.setPen(Qt::NoPen);
            dot.setBrush(FColour);
            dot.drawEllipse(
                QPointF(FHalf + double(phase % Phases) / Phases, FHalf + double(phase / Phases) / Phases),
                FRadius, FRadius);
        }
        painter.drawImage(QPoint(x - FHalf, y - FHalf), sprite);
    }

private:
    static constexpr int Phases = 8;
    QColor FColour;
    double FRadius;
    int FHalf;
    QImage FSprites[Phases * Phases];
};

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
    std::vector<QPointF> device(size_t(points.size()));
    std::vector<qint64> cols(device.size()), rows(device.size());
    for (size_t k = 0; k < device.size(); ++k) {
        device[k] = toDevice.map(points[qsizetype(k)]);
        cols[k] = qint64(std::floor(device[k].x() / cell));
        rows[k] = qint64(std::floor(device[k].y() / cell));
    }
    TTakenCells taken(cols, rows, drawn.Markers.size());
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
        const double deviceX = device[size_t(k)].x(), deviceY = device[size_t(k)].y();
        const qint64 x = qint64(std::floor(deviceX));
        if (group[0] < 0 || x != column) {
            flush();
            group[0] = group[1] = group[2] = group[3] = k;
            column = x;
            low = high = deviceY;
        } else {
            if (deviceY < low) {
                low = deviceY;
                group[1] = k;
            }
            if (deviceY > high) {
                high = deviceY;
                group[2] = k;
            }
            group[3] = k;
        }
        const int kind = kindOf(int(k));
        if (kind < 0 || kind >= int(drawn.Markers.size()))
            continue;
        if (!taken.Take(size_t(kind), cols[size_t(k)], rows[size_t(k)]))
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
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    const QTransform toDevice = painter.deviceTransform();
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    // device pixels: the painter of a picture of higher density scales by that density even
    // without a transform of its own
    const qreal density = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    if (points.size() <= DenseFrom) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(style.Line, 1));
        DrawSmoothLine(painter, points);
        painter.setPen(Qt::NoPen);
        // a copied marker equals the drawn one only where the transform neither turns, shears nor
        // stretches one way more than the other
        const bool round = toDevice.type() <= QTransform::TxScale &&
                           qFuzzyCompare(std::abs(toDevice.m11()), std::abs(toDevice.m22()));
        if (!raster || !round) {
            for (qsizetype k = 0; k < points.size(); ++k) {
                painter.setBrush(colour(kindOf(int(k))));
                painter.drawEllipse(points[k], style.Radius, style.Radius);
            }
            painter.restore();
            return;
        }
        std::vector<TMarkerStamp> stamps;
        for (int kind = -1; kind < style.ColourCount; ++kind)
            stamps.emplace_back(colour(kind), style.Radius * (scale > 0 ? scale : 1.0));
        painter.setTransform(QTransform::fromScale(1.0 / density, 1.0 / density));
        for (qsizetype k = 0; k < points.size(); ++k) {
            const int kind = kindOf(int(k));
            stamps[size_t(kind >= 0 && kind < style.ColourCount ? kind + 1 : 0)].Draw(
                painter, toDevice.map(points[k]));
        }
        painter.restore();
        return;
    }
    // dense: the points overlap anyway, and smoothing each of them costs seconds
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPolygonF line;
    std::vector<QPolygonF> markers;
    Thin(toDevice, points, kindOf, style, &line, &markers);
    QPen pen(style.Line, 1);
    pen.setCosmetic(true); // one device pixel wide: no stroke outline to compute for a scaled picture
    painter.setPen(pen);
    DrawLine(painter, line);
    painter.setPen(Qt::NoPen);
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
        painter.setTransform(QTransform::fromScale(1.0 / density, 1.0 / density));
        for (const QPointF& p : markers[kind])
            painter.drawImage(toDevice.map(p) - QPointF(side / 2.0, side / 2.0), sprite);
        painter.restore();
    }
    painter.restore();
}

} // namespace GlucoseMarkers
