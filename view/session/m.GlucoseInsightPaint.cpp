/*
 * Paints three parts of a glucose insight, each into its own rectangle: the reading ranges with
 * consensus goals, the summary figures, and the daily profile. Each public entry goes through
 * PaintPart. PaintPart saves the painter, turns on antialiasing, and either draws the part or
 * prints a centred notice when the period holds no reading. Each part derives its font size from
 * its box: Ranges and Figures start from a size based on the box height and shrink one unit at a
 * time until their measured columns fit the width. Profile takes the smallest of a height-based
 * size, a width-based size and 13. All text is drawn through DrawLine, which shortens a line with
 * an ellipsis, or DrawWrapped.
 */
#include "view/session/m.GlucoseInsightPaint.h"

#include "view/session/vm.Glucose.Insight.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Colours that stay apart on screen and in a grey print: dark red, red, green, amber, orange.
QColor RangeColour(TReadingRange ARange) {
    switch (ARange) {
    case rrVeryLow:
        return {139, 10, 20};
    case rrLow:
        return {222, 52, 48};
    case rrTarget:
        return {48, 160, 76};
    case rrHigh:
        return {243, 183, 0};
    case rrVeryHigh:
        return {236, 110, 20};
    }
    // This grey is returned only for a value outside the five named ranges.
    return Qt::gray;
}

const QColor Ink(33, 33, 33);
const QColor Muted(100, 100, 100);
const QColor Rule(200, 200, 200);
const QColor MetColour(24, 128, 56);
const QColor MissedColour(190, 30, 30);
const QColor Band95(196, 216, 240);
const QColor Band50(110, 155, 214);
const QColor MedianColour(16, 48, 120);
const QColor TargetFill(222, 242, 222);
const QColor TargetEdge(48, 160, 76);
const QColor PointColour(60, 60, 60);

QString NoReadingsStr() {
    return QCoreApplication::translate("GlucoseInsightPaint", "No readings in this period");
}

QString ShareStr() {
    return QCoreApplication::translate("GlucoseInsightPaint", "% of readings");
}

QString ReadingsStr() {
    return QCoreApplication::translate("GlucoseInsightPaint", "Readings");
}

// The painter's family at a size in the painter's units: pixels on screen, 1/96 inch on a page.
QFont FontOf(const QPainter& APainter, double ASize, bool ABold = false) {
    QFont font = APainter.font();
    // Rounded to whole pixels and never below 1, since a pixel size of 0 is not usable.
    font.setPixelSize(std::max(1, int(std::lround(ASize))));
    font.setBold(ABold);
    return font;
}

QFontMetricsF MetricsOf(const QPainter& APainter, const QFont& AFont) {
    // Measuring against the painter's device keeps widths right on a printer, whose resolution
    // differs from the screen's. Without a device, default metrics are used.
    return APainter.device() ? QFontMetricsF(AFont, APainter.device()) : QFontMetricsF(AFont);
}

double TextWidth(const QPainter& APainter, const QFont& AFont, const QString& AText) {
    return MetricsOf(APainter, AFont).horizontalAdvance(AText);
}

// One line of text in the box, shortened with an ellipsis rather than running over its neighbour.
void DrawLine(QPainter& APainter, const QRectF& ABox, int AAlign, const QString& AText, const QFont& AFont,
              const QColor& AColour) {
    APainter.setFont(AFont);
    APainter.setPen(AColour);
    // The extra half unit keeps a text measured exactly at the box width from being elided by
    // rounding.
    const QString text = MetricsOf(APainter, AFont).elidedText(AText, Qt::ElideRight, ABox.width() + 0.5);
    APainter.drawText(ABox, AAlign | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

// Wrapped text from the box's top; returns the height used.
double DrawWrapped(QPainter& APainter, const QRectF& ABox, const QString& AText, const QFont& AFont,
                   const QColor& AColour, int AAlign = Qt::AlignLeft) {
    APainter.setFont(AFont);
    APainter.setPen(AColour);
    // Measured with the same flags used for drawing, so the height returned is the height the
    // drawn text actually takes.
    const QRectF used = MetricsOf(APainter, AFont).boundingRect(ABox, AAlign | Qt::TextWordWrap, AText);
    APainter.drawText(ABox, AAlign | Qt::AlignTop | Qt::TextWordWrap, AText);
    return used.height();
}

double WrappedHeight(const QPainter& APainter, double AWidth, const QString& AText, const QFont& AFont) {
    // A box a million units tall leaves the height unbounded, so only the width decides where
    // lines break.
    return MetricsOf(APainter, AFont)
        .boundingRect(QRectF(0, 0, AWidth, 1e6), Qt::AlignLeft | Qt::TextWordWrap, AText)
        .height();
}

// Nothing to draw: the period holds no reading. Says so in the middle of the box.
bool PaintedEmpty(QPainter& APainter, const QRectF& ARect, const TvmGlucoseInsight& AVm) {
    if (AVm.Insight().Count() > 0)
        return false;
    // The notice font is a tenth of the box height, kept between 9 and 16.
    const double size = std::clamp(ARect.height() / 10.0, 9.0, 16.0);
    const QFont font = FontOf(APainter, size);
    const double height = WrappedHeight(APainter, ARect.width(), NoReadingsStr(), font);
    // The box starts half the text height above the centre, and one extra font size at the bottom
    // keeps the last line from being clipped.
    DrawWrapped(APainter, QRectF(ARect.left(), ARect.center().y() - height / 2, ARect.width(), height + size),
                NoReadingsStr(), font, Muted, Qt::AlignHCenter);
    return true;
}

QString UnitStr(const TvmGlucoseInsight& AVm) {
    return TGlucoseUnitHelper::Text(AVm.Unit());
}

// A value of the glucose axis in the display unit: whole mg/dL or mmol/L with one decimal.
QString AxisStr(const TvmGlucoseInsight& AVm, double AmgdL) {
    if (AVm.Unit() != guMmolL)
        return QString::number(std::lround(AmgdL));
    // QString::number always writes '.', so it is swapped for the user's decimal separator; for
    // example, 5.6 becomes 5,6 where a comma is set.
    QString text = QString::number(AVm.Shown(AmgdL), 'f', 1);
    text.replace(QLatin1Char('.'), AVm.FmtSettings().DecimalSeparator);
    return text;
}

// The goal's glucose bounds as the ranges it adds up: "<70", "70-180", ">180" and so on.
QString GoalBoundsStr(const TvmGlucoseInsight& AVm, TRangeGoal AGoal) {
    // A goal that covers one range shows that range's own bounds. A goal spanning several ranges
    // shows the open side of the target bounds instead.
    const TRangeGoalInfo g = RangeGoalInfo(AGoal);
    if (g.First == g.Last)
        return AVm.RangeBoundsStr(g.First);
    const QString target = AVm.RangeBoundsStr(rrTarget);
    const int dash = int(target.indexOf(QLatin1Char('-')));
    // A target text without a dash cannot be split, so the goal gets no bounds.
    if (dash < 0)
        return {};
    // With the target as "70-180", a goal that starts at very low gives "<70", and any other
    // multi-range goal gives ">180".
    if (g.First == rrVeryLow)
        return QLatin1Char('<') + target.left(dash);
    return QLatin1Char('>') + target.mid(dash + 1);
}

// A tick for a goal met, a cross for one missed: told apart by shape as well as colour.
void DrawVerdict(QPainter& APainter, const QPointF& ACentre, double ASize, bool AMet) {
    const double h = ASize / 2;
    QPen pen(AMet ? MetColour : MissedColour, std::max(1.0, ASize / 6));
    pen.setCapStyle(Qt::RoundCap);
    APainter.setPen(pen);
    APainter.setBrush(Qt::NoBrush);
    if (AMet) {
        // The tick is a short stroke down from the left, then a long stroke up to the right, all
        // inside a square of ASize.
        const QPointF points[] = {ACentre + QPointF(-h, 0), ACentre + QPointF(-h / 3, h * 0.7),
                                  ACentre + QPointF(h, -h * 0.8)};
        APainter.drawPolyline(points, 3);
    } else {
        APainter.drawLine(ACentre + QPointF(-h * 0.8, -h * 0.8), ACentre + QPointF(h * 0.8, h * 0.8));
        APainter.drawLine(ACentre + QPointF(-h * 0.8, h * 0.8), ACentre + QPointF(h * 0.8, -h * 0.8));
    }
}

} // namespace

namespace GlucoseInsightPaint {
namespace {

// Draws a stacked bar of the five reading ranges, with one text row per range beside it. Each row
// shows the range's name, bounds, share and count, then the consensus goal it is read against,
// that goal's limit, its share and a verdict.
void DrawRanges(QPainter& APainter, const QRectF& ARect, const TvmGlucoseInsight& AVm,
                const TGlucoseInsight& insight) {
    const QString unit = UnitStr(AVm);
    const QString goalsHeading = QCoreApplication::translate("GlucoseInsightPaint", "Consensus goals");
    const QString note = QCoreApplication::translate(
        "GlucoseInsightPaint", "Fingerstick readings: shares of readings, not time in range.");

    // rows from the top: the highest range first, so the lowest sits at the bottom of the bar
    struct TRow {
        TReadingRange Range;
        TRangeGoal Goal;
        QString Name, Bounds, Share, Count, GoalName, GoalLimit, GoalShare;
        std::optional<bool> Met;
    };
    // Rows run from the top of the bar, so very high comes first. The array must hold exactly
    // ReadingRangeCnt entries.
    const std::array<std::pair<TReadingRange, TRangeGoal>, ReadingRangeCnt> order = {{
        {rrVeryHigh, rgVeryHigh},
        {rrHigh, rgAboveTarget},
        {rrTarget, rgTarget},
        {rrLow, rgBelowTarget},
        {rrVeryLow, rgVeryLow},
    }};
    std::vector<TRow> rows;
    for (const auto& [range, goal] : order) {
        TRow row{range, goal, {}, {}, {}, {}, {}, {}, {}, {}};
        row.Name = TvmGlucoseInsight::RangeName(range);
        row.Bounds = AVm.RangeBoundsStr(range);
        row.Share = AVm.PercentStr(insight.RangePercent(range));
        row.Count = QString::number(insight.RangeCount(range));
        // The goal text is the goal's name followed by its bounds in brackets, for example
        // "(<70)".
        row.GoalName = TvmGlucoseInsight::GoalName(goal) + QStringLiteral(" (") + GoalBoundsStr(AVm, goal) +
                       QLatin1Char(')');
        row.GoalLimit = TvmGlucoseInsight::GoalLimitStr(goal);
        row.GoalShare = AVm.PercentStr(insight.GoalPercent(goal));
        // Met may be empty, and then no verdict is drawn for the row.
        row.Met = insight.GoalMet(goal);
        rows.push_back(row);
    }

    // the font: as large as the height allows, then a pixel smaller until the widest row fits
    const double barW = std::clamp(ARect.width() * 0.06, 12.0, 30.0);
    double nameW = 0, boundsW = 0, shareW = 0, countW = 0, goalNameW = 0, goalLimitW = 0, goalShareW = 0;
    const auto measure = [&](double ASize) {
        const QFont plain = FontOf(APainter, ASize);
        const QFont bold = FontOf(APainter, ASize, true);
        // Each column starts from the width of its own header, so headers are never narrower than
        // their columns need. The goals heading counts at only 55% of its width, because it is
        // drawn across the whole goal area.
        nameW = 0, boundsW = TextWidth(APainter, plain, unit), shareW = TextWidth(APainter, bold, ShareStr());
        countW = TextWidth(APainter, plain, ReadingsStr());
        goalNameW = TextWidth(APainter, bold, goalsHeading) * 0.55, goalLimitW = 0, goalShareW = 0;
        for (const TRow& row : rows) {
            nameW = std::max(nameW, TextWidth(APainter, bold, row.Name));
            boundsW = std::max(boundsW, TextWidth(APainter, plain, row.Bounds));
            shareW = std::max(shareW, TextWidth(APainter, bold, row.Share));
            countW = std::max(countW, TextWidth(APainter, plain, row.Count));
            goalNameW = std::max(goalNameW, TextWidth(APainter, plain, row.GoalName));
            goalLimitW = std::max(goalLimitW, TextWidth(APainter, bold, row.GoalLimit));
            goalShareW = std::max(goalShareW, TextWidth(APainter, plain, row.GoalShare));
        }
        // gaps in font sizes: leader, name-bounds, bounds-share, share-count, count-goals, inside the
        // goals, the tick
        const double gaps = 1.6 + 0.6 + 0.9 + 0.7 + 1.6 + 0.6 + 0.6 + 0.5 + 1.0;
        return barW + nameW + boundsW + shareW + countW + goalNameW + goalLimitW + goalShareW + gaps * ASize +
               2;
    };
    // The start size is a thirteenth of the height, between 5 and 14. A height of 130 starts at
    // 10. The size then drops by one until the row width fits or the size reaches 5; at 5, any
    // overflow is left to DrawLine's ellipsis.
    double size = std::floor(std::clamp(ARect.height() / 13.0, 5.0, 14.0));
    while (measure(size) > ARect.width() && size > 5.0)
        size -= 1.0;

    const QFont plain = FontOf(APainter, size);
    const QFont bold = FontOf(APainter, size, true);
    const QFont small = FontOf(APainter, size * 0.85);

    const double headerH = size * 1.7;
    const double noteH = WrappedHeight(APainter, ARect.width(), note, small);
    const QRectF bar(ARect.left() + 1, ARect.top() + headerH, barW,
                     std::max(size * 5, ARect.height() - headerH - noteH - size * 0.8));
    // Rows split the bar evenly, whatever the segment heights, so each row is joined to its
    // segment by a leader line.
    const double rowH = bar.height() / ReadingRangeCnt;

    // column edges
    const double nameX = bar.right() + size * 1.6;
    const double boundsX = nameX + nameW + size * 0.6;
    const double shareX = boundsX + boundsW + size * 0.9;
    const double countX = shareX + shareW + size * 0.7;
    const double goalX = countX + countW + size * 1.6;
    const double goalLimitX = goalX + goalNameW + size * 0.6;
    const double goalShareX = goalLimitX + goalLimitW + size * 0.6;
    const double tickX = goalShareX + goalShareW + size * 0.5;

    // header
    const double headTop = ARect.top();
    // The share heading is right-aligned over the share values, with four font sizes of spare room
    // to its left in case it is wider than the column.
    DrawLine(APainter, QRectF(shareX - size * 4, headTop, shareW + size * 4, headerH), Qt::AlignRight,
             ShareStr(), bold, Ink);
    DrawLine(APainter, QRectF(boundsX, headTop, boundsW + 1, headerH), Qt::AlignLeft, unit, plain, Muted);
    DrawLine(APainter, QRectF(countX, headTop, countW + size, headerH), Qt::AlignLeft, ReadingsStr(), plain,
             Muted);
    DrawLine(APainter, QRectF(goalX, headTop, ARect.right() - goalX, headerH), Qt::AlignLeft, goalsHeading,
             bold, Ink);
    APainter.setPen(QPen(Rule, 1));
    // A thin rule separates the range columns from the goal columns.
    APainter.drawLine(QPointF(goalX - size * 0.8, bar.top()), QPointF(goalX - size * 0.8, bar.bottom()));

    // the bar: segments in proportion, a reading's range never thinner than a hairline
    std::array<double, ReadingRangeCnt> heights{};
    double sum = 0;
    for (int r = 0; r < ReadingRangeCnt; ++r) {
        const double share = insight.RangePercent(TReadingRange(r)) / 100.0 * bar.height();
        // A range with at least one reading gets at least 2 units; a range with none gets 0.
        heights[size_t(r)] = insight.RangeCount(TReadingRange(r)) > 0 ? std::max(share, 2.0) : 0.0;
        sum += heights[size_t(r)];
    }
    std::array<double, ReadingRangeCnt> middles{};
    double y = bar.bottom();
    // Range 0 is drawn at the bottom and each next range is stacked above it. The middle of each
    // segment is kept as the target for its leader line.
    for (int r = 0; r < ReadingRangeCnt; ++r) {
        // Heights are scaled by bar height over sum, so the segments fill the bar exactly. In a
        // bar of 100 with shares of 0.5% and 99.5%, the heights 2 and 99.5 sum to 101.5 and become
        // about 1.97 and 98.03.
        const double h = sum > 0 ? heights[size_t(r)] * bar.height() / sum : 0;
        const QRectF segment(bar.left(), y - h, bar.width(), h);
        APainter.fillRect(segment, RangeColour(TReadingRange(r)));
        middles[size_t(r)] = y - h / 2;
        y -= h;
    }
    APainter.setPen(QPen(Qt::white, 1));
    y = bar.bottom();
    // White separators go only at inner boundaries. A boundary within half a unit of either end of
    // the bar comes from empty ranges there and is skipped.
    for (int r = 0; r + 1 < ReadingRangeCnt; ++r) {
        y -= sum > 0 ? heights[size_t(r)] * bar.height() / sum : 0;
        if (y > bar.top() + 0.5 && y < bar.bottom() - 0.5)
            APainter.drawLine(QPointF(bar.left(), y), QPointF(bar.right(), y));
    }
    APainter.setPen(QPen(Muted, 0.8));
    APainter.setBrush(Qt::NoBrush);
    APainter.drawRect(bar);

    // a row per range, led to its segment; the goal beside the range it is read against
    for (size_t i = 0; i < rows.size(); ++i) {
        const TRow& row = rows[i];
        const double rowY = bar.top() + rowH * double(i);
        const double mid = rowY + rowH / 2;
        APainter.setPen(QPen(Muted, 0.8));
        // Each leader runs out from its segment's middle, bends towards its row's middle, and ends
        // just before the row's colour square.
        const QPointF leader[] = {QPointF(bar.right() + 1, middles[size_t(row.Range)]),
                                  QPointF(bar.right() + size * 0.7, middles[size_t(row.Range)]),
                                  QPointF(bar.right() + size * 1.1, mid), QPointF(nameX - size * 0.25, mid)};
        APainter.drawPolyline(leader, 4);
        APainter.fillRect(QRectF(nameX - size * 0.25 - size * 0.5, mid - size * 0.25, size * 0.5, size * 0.5),
                          RangeColour(row.Range));
        // Only the top of this rectangle, the row's y, is used.
        const QRectF line(0, rowY, 0, rowH);
        DrawLine(APainter, QRectF(nameX, line.top(), nameW + 1, rowH), Qt::AlignLeft, row.Name, bold, Ink);
        DrawLine(APainter, QRectF(boundsX, line.top(), boundsW + 1, rowH), Qt::AlignLeft, row.Bounds, plain,
                 Muted);
        DrawLine(APainter, QRectF(shareX, line.top(), shareW + 1, rowH), Qt::AlignRight, row.Share, bold,
                 Ink);
        DrawLine(APainter, QRectF(countX, line.top(), countW + 1, rowH), Qt::AlignLeft, row.Count, plain,
                 Muted);
        DrawLine(APainter, QRectF(goalX, line.top(), goalNameW + 1, rowH), Qt::AlignLeft, row.GoalName, plain,
                 Ink);
        DrawLine(APainter, QRectF(goalLimitX, line.top(), goalLimitW + 1, rowH), Qt::AlignRight,
                 row.GoalLimit, bold, Ink);
        DrawLine(APainter, QRectF(goalShareX, line.top(), goalShareW + 1, rowH), Qt::AlignRight,
                 row.GoalShare, plain, Muted);
        if (row.Met)
            DrawVerdict(APainter, QPointF(tickX + size * 0.5, mid), size * 0.75, *row.Met);
    }

    // The note sits at the very bottom, in the height that was held back when sizing the bar.
    DrawWrapped(APainter, QRectF(ARect.left(), ARect.bottom() - noteH, ARect.width(), noteH + 1), note, small,
                Muted);
}

void DrawFigures(QPainter& APainter, const QRectF& ARect, const TvmGlucoseInsight& AVm,
                 const TGlucoseInsight& insight) {
    const QString unit = UnitStr(AVm);
    // The limit text is the stable-CV limit followed by a percent sign. It is used both in the CV
    // verdict and as the label on the scale.
    const QString limit = QString::number(StableCvLimit) + QLatin1Char('%');
    const std::optional<double> cv = insight.CV();
    QString verdict;
    // With no CV, the verdict stays empty and the CV row shows no extra text.
    if (cv)
        verdict = CvStable(*cv) ? QCoreApplication::translate("GlucoseInsightPaint", "stable") +
                                      QStringLiteral(" (\u2264") + limit + QLatin1Char(')')
                                : QCoreApplication::translate("GlucoseInsightPaint", "unstable") +
                                      QStringLiteral(" (>") + limit + QLatin1Char(')');

    struct TFigure {
        QString Label, Value, Extra;
    };
    const std::vector<TFigure> figures = {
        {QCoreApplication::translate("GlucoseInsightPaint", "Mean"), AVm.MeanStr(), unit},
        {QCoreApplication::translate("GlucoseInsightPaint", "SD"), AVm.SDStr(), unit},
        {QCoreApplication::translate("GlucoseInsightPaint", "CV"), AVm.CVStr(), verdict},
        {QCoreApplication::translate("GlucoseInsightPaint", "Readings per day"), AVm.ReadingsPerDayStr(), {}},
        {QCoreApplication::translate("GlucoseInsightPaint", "Days with readings"),
         QCoreApplication::translate("GlucoseInsightPaint", "%1 of %2")
             .arg(insight.DaysWithReadings())
             .arg(insight.PeriodDays()),
         {}},
        {ReadingsStr(), QString::number(insight.Count()),
         insight.CSCnt() > 0
             ? QCoreApplication::translate("GlucoseInsightPaint", "control solution left out: %1")
                   .arg(insight.CSCnt())
             : QString()},
    };
    // This must be the index of the CV entry in figures (the third entry), since the scale is
    // drawn under that row.
    const int cvRow = 2;
    // the CV's scale under its row takes about two lines
    const double lines = double(figures.size()) + 2.2;
    double labelW = 0, valueW = 0, extraW = 0;
    const auto measure = [&](double ASize) {
        labelW = valueW = extraW = 0;
        for (const TFigure& f : figures) {
            labelW = std::max(labelW, TextWidth(APainter, FontOf(APainter, ASize), f.Label));
            valueW = std::max(valueW, TextWidth(APainter, FontOf(APainter, ASize, true), f.Value));
            extraW = std::max(extraW, TextWidth(APainter, FontOf(APainter, ASize, true), f.Extra));
        }
        // A row's width is the widest label, value and extra text, plus 1.8 font sizes of gaps and
        // 2 units.
        return labelW + valueW + extraW + ASize * 1.8 + 2;
    };
    // A height of 200 gives 200 / (8.2 * 1.45), about 16.8, which is clamped to 13.
    double size = std::floor(std::clamp(ARect.height() / (lines * 1.45), 5.0, 13.0));
    while (measure(size) > ARect.width() && size > 5.0)
        size -= 1.0;
    const QFont plain = FontOf(APainter, size);
    const QFont bold = FontOf(APainter, size, true);
    const QFont small = FontOf(APainter, size * 0.8);
    // Rows share the height, but are never taller than twice the font size.
    const double rowH = std::min(ARect.height() / lines, size * 2.0);
    const double valueX = ARect.left() + labelW + size;
    const double extraX = valueX + valueW + size * 0.6;

    double y = ARect.top();
    for (size_t i = 0; i < figures.size(); ++i) {
        const TFigure& f = figures[i];
        DrawLine(APainter, QRectF(ARect.left(), y, labelW + 1, rowH), Qt::AlignLeft, f.Label, plain, Muted);
        DrawLine(APainter, QRectF(valueX, y, valueW + 1, rowH), Qt::AlignRight, f.Value, bold, Ink);
        QColor extra = Muted;
        // Only the CV's verdict is coloured: green when stable, red when not.
        if (int(i) == cvRow && cv)
            extra = CvStable(*cv) ? MetColour : MissedColour;
        DrawLine(APainter, QRectF(extraX, y, ARect.right() - extraX, rowH), Qt::AlignLeft, f.Extra,
                 int(i) == cvRow ? bold : plain, extra);
        y += rowH;
        // Every row but the CV row ends here; the CV row goes on to draw its scale in the space
        // reserved below it.
        if (int(i) != cvRow)
            continue;
        // the CV on a scale with the 36% line: stable to its left, unstable to its right
        const double top = std::max(60.0, std::ceil(cv.value_or(0) / 10.0) * 10.0 + 10.0);
        const QRectF scale(valueX - valueW, y + size * 0.95, ARect.right() - (valueX - valueW) - size,
                           size * 0.55);
        const auto xOf = [&](double percent) {
            // Percentages are clamped to the scale, so a CV above the top sits at its right end.
            return scale.left() + scale.width() * std::clamp(percent, 0.0, top) / top;
        };
        const double lineX = xOf(StableCvLimit);
        // Left of the limit line is filled green for stable, right of it red for unstable.
        APainter.fillRect(QRectF(scale.left(), scale.top(), lineX - scale.left(), scale.height()),
                          QColor(214, 236, 218));
        APainter.fillRect(QRectF(lineX, scale.top(), scale.right() - lineX, scale.height()),
                          QColor(246, 214, 210));
        APainter.setPen(QPen(Ink, std::max(1.0, size / 8)));
        APainter.drawLine(QPointF(lineX, scale.top() - size * 0.25),
                          QPointF(lineX, scale.bottom() + size * 0.1));
        // The limit's label sits in the row space just above the scale, centred on its line.
        DrawLine(APainter, QRectF(lineX - size * 3, y, size * 6, size * 0.9), Qt::AlignHCenter, limit, small,
                 Ink);
        if (cv) {
            const double x = xOf(*cv);
            QPolygonF marker;
            // A small triangle points up at the CV's position from below the scale.
            marker << QPointF(x, scale.top() + size * 0.05)
                   << QPointF(x - size * 0.4, scale.bottom() + size * 0.5)
                   << QPointF(x + size * 0.4, scale.bottom() + size * 0.5);
            APainter.setPen(Qt::NoPen);
            APainter.setBrush(CvStable(*cv) ? MetColour : MissedColour);
            APainter.drawPolygon(marker);
            APainter.setBrush(Qt::NoBrush);
        }
        // Steps past the scale's 2.2 rows, so the next figure starts below it.
        y += rowH * 2.2;
    }
}

void DrawProfile(QPainter& APainter, const QRectF& ARect, const TvmGlucoseInsight& AVm,
                 const TGlucoseInsight& insight) {
    // The font is the smallest of a 22nd of the height, 13 and a 45th of the width, but never
    // below 5.
    const double size = std::max(5.0, std::min({ARect.height() / 22.0, 13.0, ARect.width() / 45.0}));
    const QFont plain = FontOf(APainter, size);
    const QFont bold = FontOf(APainter, size * 1.1, true);
    const QFont small = FontOf(APainter, size * 0.85);

    const QString heading = QCoreApplication::translate("GlucoseInsightPaint", "Daily profile") +
                            QStringLiteral(" (") + UnitStr(AVm) + QLatin1Char(')');
    const QString method = QCoreApplication::translate(
        "GlucoseInsightPaint", "Percentiles: linear interpolation between order statistics");

    // the glucose axis: the usual 350 mg/dL unless readings go higher, never above the chart's top
    double highest = AVm.HyperValue();
    for (int h = 0; h < 24; ++h) {
        const THourProfile& hour = insight.Hour(h);
        if (hour.Banded())
            highest = std::max(highest, hour.Quantiles[4]);
        for (const auto& point : hour.Points)
            highest = std::max(highest, double(point.second));
    }
    // The cap puts GlucoseMax on the same scale as the plotted values by dividing it by
    // Shown(1.0).
    const double cap = AVm.GlucoseMax() / AVm.Shown(1.0);
    // Below 330 the axis stays at 350. Above it, the top is the next multiple of 50 at or above
    // the highest value plus 10: 342 gives ceil(352 / 50) * 50 = 400. The result never exceeds the
    // cap.
    const double top = std::min(cap, highest > 330 ? std::ceil((highest + 10) / 50) * 50 : 350.0);

    // legend items: a swatch and a word each, flowing over as many lines as the width needs
    enum TSwatch { swMedian, swBand50, swBand95, swTarget, swPoint };
    struct TItem {
        TSwatch Swatch;
        QString Text;
    };
    const std::vector<TItem> legend = {
        {swMedian, QCoreApplication::translate("GlucoseInsightPaint", "Median")},
        {swBand50, QCoreApplication::translate("GlucoseInsightPaint", "25-75%")},
        {swBand95, QCoreApplication::translate("GlucoseInsightPaint", "5-95%")},
        {swTarget, QCoreApplication::translate("GlucoseInsightPaint", "Target range") + QLatin1Char(' ') +
                       AVm.HypoStr() + QLatin1Char('-') + AVm.HyperStr()},
        {swPoint,
         QCoreApplication::translate("GlucoseInsightPaint", "Single readings (hours with fewer than %1)")
             .arg(ProfileMinReadings)},
    };
    const double swatchW = size * 1.6;
    std::vector<std::pair<QPointF, const TItem*>> placed;
    double legendLines = 1;
    {
        double x = 0;
        for (const TItem& item : legend) {
            const double w = swatchW + size * 0.4 + TextWidth(APainter, small, item.Text) + size * 1.2;
            // An item moves to a new line only when it is not the first on its line and would run
            // past the width, so an item wider than the box still gets a line of its own.
            if (x > 0 && x + w > ARect.width()) {
                x = 0;
                legendLines += 1;
            }
            // Positions are offsets from the left edge and the legend's top. The pointers point
            // into legend, which lives until the function returns.
            placed.push_back({QPointF(x, (legendLines - 1) * size * 1.4), &item});
            x += w;
        }
    }
    const double headingH = size * 1.9;
    const double legendH = legendLines * size * 1.4;
    const double methodH = WrappedHeight(APainter, ARect.width(), method, small);
    const double xLabelsH = size * 1.6;

    // y labels: the consensus bounds first, then the axis ends, each only where it has room
    std::vector<double> ticks = {70, 180, 250, 54, 0, top};
    double labelW = 0;
    for (double t : ticks)
        labelW = std::max(labelW, TextWidth(APainter, plain, AxisStr(AVm, t)));
    // The plot starts after the y labels, keeps half the width of "24:00" free on the right for
    // the last hour label, and is never shorter than four font sizes.
    const QRectF plot(
        ARect.left() + labelW + size * 0.6, ARect.top() + headingH,
        ARect.width() - labelW - size * 0.6 - TextWidth(APainter, small, QStringLiteral("24:00")) / 2,
        std::max(size * 4, ARect.height() - headingH - xLabelsH - legendH - methodH - size * 0.6));
    const auto yOf = [&](double mgdL) {
        return plot.bottom() - plot.height() * std::clamp(mgdL, 0.0, top) / top;
    };
    const auto xOf = [&](double hours) {
        return plot.left() + plot.width() * hours / 24.0;
    };

    DrawLine(APainter, QRectF(ARect.left(), ARect.top(), ARect.width(), headingH * 0.85), Qt::AlignLeft,
             heading, bold, Ink);

    // target band, then the grid of the consensus bounds
    const double hypo = AVm.HypoValue(), hyper = AVm.HyperValue();
    // The band is drawn only when its bounds are in order.
    if (hyper > hypo) {
        const QRectF band(plot.left(), yOf(hyper), plot.width(), yOf(hypo) - yOf(hyper));
        APainter.fillRect(band, TargetFill);
        APainter.setPen(QPen(TargetEdge, std::max(0.8, size / 10)));
        APainter.drawLine(band.topLeft(), band.topRight());
        APainter.drawLine(band.bottomLeft(), band.bottomRight());
    }
    QPen grid(Rule, 0.8, Qt::DashLine);
    std::vector<std::pair<double, double>> labelled; // y spans taken by labels
    for (double t : ticks) {
        const double y = yOf(t);
        // Zero and the top lie on the frame, so they get a label but no grid line.
        if (t > 0 && t < top) {
            APainter.setPen(grid);
            APainter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
        const double half = size * 0.6;
        // Each label covers 0.6 font sizes above and below its tick, and it is drawn only if that
        // span overlaps no label drawn before it.
        const bool free = std::none_of(labelled.begin(), labelled.end(), [&](const auto& span) {
            return y + half > span.first && y - half < span.second;
        });
        if (!free)
            continue;
        labelled.push_back({y - half, y + half});
        DrawLine(APainter, QRectF(ARect.left(), y - size, labelW, size * 2), Qt::AlignRight, AxisStr(AVm, t),
                 plain,
                 t == 54 || t == 70 ? RangeColour(rrLow)
                                    : (t == 180 || t == 250 ? QColor(170, 95, 0) : Muted));
    }

    // the bands and the median over each run of banded hours, from the run's first hour's start to its
    // last hour's end through the hours' middles
    APainter.save();
    APainter.setClipRect(plot);
    int h = 0;
    // Walks the day in runs of consecutive banded hours; hours that are not banded are skipped
    // here and drawn as points below.
    while (h < 24) {
        if (!insight.Hour(h).Banded()) {
            ++h;
            continue;
        }
        int last = h;
        while (last + 1 < 24 && insight.Hour(last + 1).Banded())
            ++last;
        // A curve starts at the start of the run's first hour at that hour's value, passes each
        // hour's middle, and ends at the end of the last hour at its value. A run over hours 6 to
        // 8 passes x = 6, 6.5, 7.5, 8.5 and 9.
        const auto curve = [&](int q) {
            QPolygonF line;
            line << QPointF(xOf(h), yOf(insight.Hour(h).Quantiles[size_t(q)]));
            for (int i = h; i <= last; ++i)
                line << QPointF(xOf(i + 0.5), yOf(insight.Hour(i).Quantiles[size_t(q)]));
            line << QPointF(xOf(last + 1), yOf(insight.Hour(last).Quantiles[size_t(q)]));
            return line;
        };
        const auto band = [&](int lower, int upper, const QColor& colour) {
            // The polygon is the upper curve forwards and then the lower curve backwards, which
            // closes the area between them.
            QPolygonF area = curve(upper);
            const QPolygonF bottom = curve(lower);
            for (auto it = bottom.rbegin(); it != bottom.rend(); ++it)
                area << *it;
            APainter.setPen(Qt::NoPen);
            APainter.setBrush(colour);
            APainter.drawPolygon(area);
        };
        // Quantile pairs 0 and 4 give the 5-95% band, 1 and 3 the 25-75% band, and 2 the median.
        // The wider band is painted first so the narrower one lies on top.
        band(0, 4, Band95);
        band(1, 3, Band50);
        APainter.setBrush(Qt::NoBrush);
        APainter.setPen(
            QPen(MedianColour, std::max(1.5, size / 5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        APainter.drawPolyline(curve(2));
        h = last + 1;
    }
    // thin hours: their readings alone
    APainter.setPen(QPen(Qt::white, std::max(0.5, size / 14)));
    APainter.setBrush(PointColour);
    const double radius = std::max(1.5, size * 0.22);
    // The first value of each point, divided by 60, is used as hours from midnight without adding
    // the hour, so it is placed by its own time.
    for (int hour = 0; hour < 24; ++hour)
        for (const auto& [minute, value] : insight.Hour(hour).Points)
            APainter.drawEllipse(QPointF(xOf(minute / 60.0), yOf(value)), radius, radius);
    APainter.restore();

    // frame and the hours of the day
    APainter.setPen(QPen(Muted, 0.8));
    APainter.setBrush(Qt::NoBrush);
    APainter.drawRect(plot);
    // Hours are labelled every 3 when a label with 40% spare fits into an eighth of the plot,
    // otherwise every 6.
    const double labelHours =
        TextWidth(APainter, small, QStringLiteral("00:00")) * 1.4 < plot.width() / 8 ? 3 : 6;
    for (int hour = 0; hour <= 24; ++hour) {
        const double x = xOf(hour);
        const bool labelled = std::fmod(hour, labelHours) == 0;
        APainter.setPen(QPen(Muted, 0.8));
        APainter.drawLine(QPointF(x, plot.bottom()),
                          QPointF(x, plot.bottom() + size * (labelled ? 0.4 : 0.2)));
        if (labelled)
            DrawLine(APainter, QRectF(x - size * 3, plot.bottom() + size * 0.35, size * 6, size * 1.2),
                     Qt::AlignHCenter, QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')), small,
                     Muted);
    }

    // legend and the method
    const double legendTop = plot.bottom() + xLabelsH;
    for (const auto& [at, item] : placed) {
        const QRectF swatch(ARect.left() + at.x(), legendTop + at.y() + size * 0.2, swatchW, size * 0.9);
        switch (item->Swatch) {
        case swMedian:
            APainter.setPen(QPen(MedianColour, std::max(1.5, size / 5)));
            APainter.drawLine(QPointF(swatch.left(), swatch.center().y()),
                              QPointF(swatch.right(), swatch.center().y()));
            break;
        case swBand50:
            APainter.fillRect(swatch, Band50);
            break;
        case swBand95:
            APainter.fillRect(swatch, Band95);
            break;
        case swTarget:
            APainter.fillRect(swatch, TargetFill);
            APainter.setPen(QPen(TargetEdge, 0.8));
            APainter.drawLine(swatch.topLeft(), swatch.topRight());
            APainter.drawLine(swatch.bottomLeft(), swatch.bottomRight());
            break;
        case swPoint:
            APainter.setPen(Qt::NoPen);
            APainter.setBrush(PointColour);
            APainter.drawEllipse(swatch.center(), radius, radius);
            APainter.setBrush(Qt::NoBrush);
            break;
        }
        // The text box runs from just after the swatch to the right edge of the part.
        DrawLine(APainter,
                 QRectF(swatch.right() + size * 0.4, legendTop + at.y(), ARect.right() - swatch.right(),
                        size * 1.3),
                 Qt::AlignLeft, item->Text, small, Ink);
    }
    // The method note fills the bottom of the part, in the height held back when sizing the plot.
    DrawWrapped(APainter, QRectF(ARect.left(), ARect.bottom() - methodH, ARect.width(), methodH + 1), method,
                small, Muted);
}

// Draws one part of the insight on a painter state of its own, or says in its box that the period
// holds no reading.
void PaintPart(QPainter& APainter, const QRectF& ARect, const TvmGlucoseInsight& AVm,
               void (*ADraw)(QPainter&, const QRectF&, const TvmGlucoseInsight&, const TGlucoseInsight&)) {
    APainter.save();
    APainter.setRenderHint(QPainter::Antialiasing);
    // The empty check runs first, so the drawing functions always receive an insight with at least
    // one reading.
    if (!PaintedEmpty(APainter, ARect, AVm))
        ADraw(APainter, ARect, AVm, AVm.Insight());
    APainter.restore();
}

} // namespace

// Each public entry paints one part into its own rectangle; the three can be placed on a page
// independently of one another.
void PaintRanges(QPainter& APainter, const QRectF& ARect, const TvmGlucoseInsight& AVm) {
    PaintPart(APainter, ARect, AVm, DrawRanges);
}

void PaintFigures(QPainter& APainter, const QRectF& ARect, const TvmGlucoseInsight& AVm) {
    PaintPart(APainter, ARect, AVm, DrawFigures);
}

void PaintProfile(QPainter& APainter, const QRectF& ARect, const TvmGlucoseInsight& AVm) {
    PaintPart(APainter, ARect, AVm, DrawProfile);
}

} // namespace GlucoseInsightPaint
