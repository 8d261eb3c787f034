#pragma once

#include <QRectF>

class QPainter;
class TvmGlucoseInsight;

// Drawing of the glucose insight, shared by the insight tab and the report's page: plain QPainter
// calls only, so the same code draws on a widget and into a PDF. Sizes follow the rectangle's
// height (screen pixels or the report's 1/96-inch units alike); text stays text.
namespace GlucoseInsightPaint {
// The stacked bar of the five ranges with each range's name, bounds in the display unit, share
// ("% of readings") and count, and the consensus goals beside it, fitted into ARect.
void PaintRanges(QPainter& APainter, const QRectF& ARect, const TvmGlucoseInsight& AVm);
// The daily profile: 0-24 h axis, glucose axis in the display unit, target band, 5-95 and 25-75
// bands and the median per banded hour, the points of thin hours, fitted into ARect.
void PaintProfile(QPainter& APainter, const QRectF& ARect, const TvmGlucoseInsight& AVm);
// The figures block: mean, SD, CV with the 36% verdict, readings per day, days with readings, count.
void PaintFigures(QPainter& APainter, const QRectF& ARect, const TvmGlucoseInsight& AVm);
} // namespace GlucoseInsightPaint
