#pragma once

#include <QColor>
#include <QPolygonF>
#include <QTransform>
#include <functional>
#include <vector>

class QPainter;

// The readings of a chart as a line through coloured points, drawn with plain QPainter calls for the
// chart on screen and its picture in the report. A page of a few thousand readings is drawn point by
// point (the line in short pieces, each marker a copy of one smoothed disc per colour); a denser one draws
// only what can be told apart on the output: the line through at most four points per pixel column (first,
// lowest, highest, last), and per colour one marker per cell of half a marker, drawn colour by colour.
// Drawing then costs about what the plot's area allows, not what the number of readings asks.
namespace GlucoseMarkers {

struct TStyle {
    QColor Line;
    const QColor* Colours = nullptr; // by kind
    int ColourCount = 0;
    double Radius = 3.5;
    double Opacity = 1.0;
};

// Up to this many points every marker is drawn on its own, smoothed.
inline constexpr int DenseFrom = 5000;

// points in drawing order; kindOf(k) the colour index of point k.
void Draw(QPainter& painter, const QPolygonF& points, const std::function<int(int)>& kindOf,
          const TStyle& style);

// What Draw puts on the output for the points (for tests and benchmarks): the line's points and the
// markers per colour.
struct TDrawn {
    int LinePoints = 0;
    std::vector<int> Markers; // by kind
};
TDrawn Thin(const QTransform& toDevice, const QPolygonF& points, const std::function<int(int)>& kindOf,
            const TStyle& style, QPolygonF* line = nullptr, std::vector<QPolygonF>* markers = nullptr);

} // namespace GlucoseMarkers
