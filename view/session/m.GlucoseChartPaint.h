#pragma once

#include <QRectF>

class QPainter;
class TvmGlucoseChart;

// The glucose chart of the chart's period with plain QPainter calls, for a report made where no
// chart view renders it (the command line): the target band between its dashed bounds, the
// readings as a line through points coloured as the chart colours them, a date axis and a glucose
// axis in the display unit.
namespace GlucoseChartPaint {
void Paint(QPainter& APainter, const QRectF& ARect, const TvmGlucoseChart& AVm);
} // namespace GlucoseChartPaint
