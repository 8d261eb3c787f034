/*
 * Lays out the printed report on an A4 sheet as a list of items: texts, table cells, pictures,
 * rules and the insight painters' blocks. Positions are in page units of 96 per inch, and the list
 * is then painted onto any paint device. Prepare must run before painting. It rebuilds the list
 * from the report view-model, whose Resolve fills each template's bracketed variables, and it adds
 * a second page through PrepareInsightPage when FInsightPage is set. Paint scales page units to a
 * target rectangle, and PaintItems draws the items of one page. Print, Image, SavePdf and SaveJpeg
 * all go through Paint, and the two save methods write a file only when rendering succeeded.
 */
#include "report/session/m.ReportPage.h"

#include "core/base/mProgram.h"
#include "i18n/svc.i18n.h"
#include "report/session/mBitmapHelper.h"
#include "report/session/vm.Glucose.ReportDlg.Chart.h"
#include "report/session/vm.Glucose.ReportDlg.h"
#include "view/session/m.GlucoseInsightPaint.h"
#include "view/session/vm.Glucose.Insight.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

namespace {

// There are 96 page units per inch, so one millimetre is 96 / 25.4 ≈ 3.78 units.
constexpr double UnitsPerInch = 96.0;
constexpr double UnitsPerMm = UnitsPerInch / 25.4;

const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);
const QColor Red(255, 0, 0);

using BitmapHelper::ColorOfBgr;

// The smallest share of its size a single-line text may shrink to so that it is not cut.
constexpr double MinFitShare = 0.6;

} // namespace

// One thing to draw. Which fields count depends on Kind, and Page picks the sheet: 0 is the first,
// 1 the insight page.
struct TReportPage::TItem {
    // kRanges, kFigures, kProfile: the insight painters' blocks on the second page
    enum TKind { kText, kImage, kRule, kRightEdge, kSquare, kCell, kRanges, kFigures, kProfile };
    TKind Kind = kText;
    int Page = 0;
    QString Name;
    QRectF Rect;
    QString Text;
    // The font's pixel size in page units, before any shrinking.
    int Px = 12;
    bool Bold = false;
    QColor Color = Qt::black;
    Qt::Alignment Align = Qt::AlignLeft | Qt::AlignTop;
    QColor Fill;        // invalid: no fill
    double GapX = 0;    // horizontal inner gap
    double Spacing = 0; // character spacing
    bool Wrap = false;  // several lines, clipped by the frame
    QImage Image;
    bool SizeToImage = false; // the frame takes the picture's size instead of scaling it
    // The line width of rules and edges, in page units.
    double Pen = 1;
};

// A4 in page units: 210 mm × 3.78 ≈ 793.7 wide, 297 mm × 3.78 ≈ 1122.5 high.
QSizeF TReportPage::PageSize() {
    return {210.0 * UnitsPerMm, 297.0 * UnitsPerMm};
}

// Qt tries the families in order for each character, so the Latin face must come before the CJK
// one.
QStringList TReportPage::FontFamilies(const QString& reportFont) {
    // Latin letters and digits come from a Latin face in front of the CJK one: the CJK faces share
    // their digit glyphs with other characters, so a PDF reader copying the text would lose them
    if (reportFont == QLatin1String("Gulim"))
        return {QStringLiteral("Liberation Sans"), reportFont};
    if (reportFont == QLatin1String("SimSun"))
        return {QStringLiteral("Liberation Serif"), reportFont};
    return {reportFont};
}

// Printed at the top right of both pages.
QString TReportPage::CompanyLine() {
    return QStringLiteral("Orvane, Inc. | www.orvane.example");
}

// The page keeps a reference to the view-model, which must outlive it. The default constructor
// uses the program's registered view-model.
TReportPage::TReportPage(TvmGlucoseReportDlg& values) : FValues(values) {}

TReportPage::TReportPage() : TReportPage(vmOf<TvmGlucoseReportDlg>()) {}

TReportPage::~TReportPage() = default;

// pictureScale is passed to the chart and to each pie the view-model renders. The font substitutes
// are installed first. The list and the page count are reset, so a second call rebuilds everything
// instead of adding to the old items.
void TReportPage::Prepare(double pictureScale) {
    Ti18n::InstallFontSubstitutes();
    FItems.clear();
    FPageCount = 1;

    // Adds a text item whose template is resolved at once. It hands back the item so the caller
    // can set one more field, such as GapX or Fill, right away.
    const auto text = [&](const char* name, QRectF rect, const QString& templ, int px, bool bold,
                          const QColor& color = Qt::black,
                          Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
        TItem& item = FItems.emplace_back();
        item.Kind = TItem::kText;
        item.Name = QLatin1String(name);
        item.Rect = rect;
        item.Text = FValues.Resolve(templ);
        item.Px = px;
        item.Bold = bold;
        item.Color = color;
        item.Align = align;
        return std::ref(item);
    };
    const auto image = [&](const char* name, QRectF rect, QImage picture, bool sizeToImage) {
        TItem& item = FItems.emplace_back();
        item.Kind = TItem::kImage;
        item.Name = QLatin1String(name);
        item.Rect = rect;
        item.Image = std::move(picture);
        item.SizeToImage = sizeToImage;
    };
    // Rounds a frame to whole pixels for the pictures: the chart frame of 528.97 × 171.56 asks for
    // 529 × 172.
    const auto whole = [](const QRectF& rect) {
        return QSize(int(std::lround(rect.width())), int(std::lround(rect.height())));
    };

    text("Memo9", {481.35, 16.76, 270.77, 18.90}, CompanyLine(), 11, true, Silver,
         Qt::AlignRight | Qt::AlignBottom);
    // The header and footer pictures are scaled into their frames, not sized to them.
    image("ImageHeader", {34.02, 35.65, 718.00, 111.00}, FValues.ImgHeader(), false);
    text("Memo1", {407.53, 157.72, 321.92, 18.90},
         QStringLiteral("[BirthDate]: [UserBirthdate] ( [UserGender] )"), 15, true, Grey,
         Qt::AlignRight | Qt::AlignTop)
        .get()
        .GapX = 4;
    text("Memo2", {74.02, 177.61, 317.48, 26.46},
         QStringLiteral("[Name]: [UserName]") + QString(10, QLatin1Char(' ')), 21, true);
    text("Memo13", {408.19, 184.39, 321.26, 22.68}, QStringLiteral("[DateOfService]: [DayOfTreatment]"), 15,
         true, Grey, Qt::AlignRight | Qt::AlignBottom)
        .get()
        .GapX = 4;
    {
        TItem& rule = FItems.emplace_back();
        rule.Kind = TItem::kRule;
        rule.Name = QStringLiteral("Line3");
        rule.Rect = {74.56, 206.07, 316.57, 0};
        rule.Pen = 2;
    }
    text("Memo14", {74.05, 219.09, 597.17, 18.90},
         QStringLiteral("[GlucoseGraph] ( [StartPeriod] ~ [EndPeriod] )"), 15, true);
    const QRectF chartRect(84.02, 239.66, 528.97, 171.56);
    image("ImageChart", chartRect, FValues.ChartBmp(whole(chartRect), pictureScale), false);
    const Qt::Alignment centred = Qt::AlignCenter;
    text("Memo6", {612, 244, 120, 20}, QStringLiteral("[Legend]"), 12, true, Qt::white, centred).get().Fill =
        ColorOfBgr(0x00C68100);
    text("Memo5", {612, 264, 120, 20}, QStringLiteral("[Hypo]: [UserHypo]"), 12, true, Qt::black, centred)
        .get()
        .Fill = ColorOfBgr(0x00E9D2BD);
    text("Memo4", {612, 284, 120, 20}, QStringLiteral("[Hyper]: [UserHyper]"), 12, true, Qt::black, centred)
        .get()
        .Fill = ColorOfBgr(0x00E9D2BD);
    text("Memo15", {74.84, 415.50, 597.17, 18.90},
         QStringLiteral("[AnalysisMatrix] ( [StartPeriod] ~ [EndPeriod] )"), 15, true);

    // the statistics table: a header of two levels, four marker rows, a small gap, seven weekdays
    static constexpr double lefts[9] = {86.02,  205.54, 270.01, 330.48, 390.95,
                                        451.54, 512.01, 572.48, 632.95};
    static constexpr double widths[9] = {119.37, 64.47, 60.47, 60.47, 60.47, 60.47, 60.47, 60.47, 60.47};
    // top is the header's top edge, high is the first header level (two rows tall), and low is one
    // row.
    constexpr double top = 438.74, high = 37.80, low = 18.90;
    // Adds a table cell. Header cells get the header fill. Body cells right of the first column
    // get an inner gap of 7 units; first-column body cells get neither.
    const auto cell = [&](const QString& name, QRectF rect, const QString& templ, const QColor& color,
                          bool header) {
        TItem& item = FItems.emplace_back();
        item.Kind = TItem::kCell;
        item.Name = name;
        item.Rect = rect;
        item.Text = FValues.Resolve(templ);
        item.Px = 12;
        item.Color = color;
        item.Align = Qt::AlignCenter;
        if (header)
            item.Fill = ColorOfBgr(0x00E9D2BD);
        else if (rect.left() > lefts[0])
            item.GapX = 7;
    };
    // Head0 is the empty corner above the row titles.
    cell(QStringLiteral("Head0"), {lefts[0], top, widths[0], high}, {}, Qt::black, true);
    const char* heads[] = {"[Avg]", "[Min]", "[Max]", "[SD]"};
    for (int c = 1; c <= 4; ++c)
        cell(QStringLiteral("Head%1").arg(c), {lefts[c], top, widths[c], high}, QLatin1String(heads[c - 1]),
             Qt::black, true);
    // The count heading spans columns 5 to 8, 632.95 + 60.47 − 451.54 = 241.88 units wide and one
    // row high. The four count headings sit under it.
    cell(QStringLiteral("HeadCount"), {lefts[5], top, lefts[8] + widths[8] - lefts[5], low},
         QStringLiteral("[MeasurementCnt]"), Qt::black, true);
    const char* counts[] = {"[Hypo]", "[Target]", "[Hyper]", "[Sum]"};
    for (int c = 5; c <= 8; ++c)
        cell(QStringLiteral("Head%1").arg(c), {lefts[c], top + low, widths[c], low},
             QLatin1String(counts[c - 5]), Qt::black, true);
    // Rows 0 to 3 start right under the header (438.74 + 37.80 = 476.54). Rows 4 to 10 start at
    // 554.91, 2.77 units below where row 4 would begin (476.54 + 4 × 18.90 = 552.14).
    for (int r = 0; r < 11; ++r) {
        const double y = r < 4 ? 476.54 + r * low : 554.91 + (r - 4) * low;
        for (int c = 0; c < 9; ++c) {
            // Columns 5 and 7, under the Hypo and Hyper count headings, get their own text
            // colours.
            const QColor color = c == 5 ? ColorOfBgr(0x00D26C1A) : c == 7 ? Red : QColor(Qt::black);
            // Each cell's template is its own coordinates, resolved by the view-model: column 2,
            // row 5 is "[2,5]".
            cell(QStringLiteral("Cell%1,%2").arg(c).arg(r), {lefts[c], y, widths[c], low},
                 QStringLiteral("[%1,%2]").arg(c).arg(r), color, false);
        }
    }

    // the four pies with their titles and three legend lines each
    static constexpr double pieLefts[4] = {68.43, 236.21, 403.74, 571.52};
    const char* titles[] = {"[Meal Analysis]", "[Integrated Analysis]", "[Hyper Analysis]",
                            "[Hypo Analysis]"};
    const char* titleNames[] = {"Memo10", "Memo11", "Memo12", "Memo125"};
    for (int i = 0; i < 4; ++i)
        text(titleNames[i], {pieLefts[i], 690.00, 162.52, 18.90}, QLatin1String(titles[i]), 15, false);
    // The pies take their pictures' own size instead of being scaled. 158.52 × 130.00 rounds to
    // 159 × 130.
    const QSize pieSize = whole(QRectF(0, 0, 158.52, 130.00));
    image("ImageMeal", {pieLefts[0], 712.43, 158.52, 130.00}, FValues.MealBmp(pieSize, pictureScale), true);
    image("ImageTotal", {pieLefts[1], 712.43, 158.52, 130.00}, FValues.TotalBmp(pieSize, pictureScale), true);
    image("ImageHypo", {pieLefts[2], 712.43, 158.52, 130.00}, FValues.HypoBmp(pieSize, pictureScale), true);
    image("ImageHyper", {pieLefts[3], 712.43, 158.52, 130.00}, FValues.HyperBmp(pieSize, pictureScale), true);
    static const char* const legends[4][3] = {
        {"[ChartMealAnalysisPreValue]", "[ChartMealAnalysisPostValue]", "[ChartMealAnalysisEtcValue]"},
        {"[ChartTotalAnalysisHypoValue]", "[ChartTotalAnalysisHyperValue]",
         "[ChartTotalAnalysisTargetValue]"},
        {"[ChartHyperAnalysisPreValue]", "[ChartHyperAnalysisPostValue]", "[ChartHyperAnalysisEtcValue]"},
        {"[ChartHypoAnalysisPreValue]", "[ChartHypoAnalysisPostValue]", "[ChartHypoAnalysisEtcValue]"}};
    static constexpr double squareLefts[4] = {82, 250, 418, 586};
    for (int col = 0; col < 4; ++col)
        for (int line = 0; line < 3; ++line) {
            TItem& square = FItems.emplace_back();
            square.Kind = TItem::kSquare;
            square.Name = QStringLiteral("Square%1,%2").arg(col).arg(line);
            // Rows are 20 units apart. The legend text starts 11 units right of the 12-unit square
            // and 2 units higher, so both are centred on the same height (854 + 6 = 852 + 8).
            square.Rect = {squareLefts[col], 854.0 + 20 * line, 12, 12};
            // The fill is the chart's slice colour for the same index, 0 to 2.
            square.Fill = TvmGlucoseReportDlgChart::SliceColor(line);
            TItem& legend = text("", {squareLefts[col] + 12 + 11, 852.0 + 20 * line, 132, 16},
                                 QLatin1String(legends[col][line]), 9, false, Qt::black,
                                 Qt::AlignLeft | Qt::AlignVCenter);
            // The name is set here because the helper takes a character literal. Text finds the
            // legends under these names.
            legend.Name = QStringLiteral("Legend%1,%2").arg(col).arg(line);
        }

    text("Memo3", {75.59, 914.84, 175.62, 18.46}, QStringLiteral("<[Remark]>"), 15, true);
    {
        // Only the right edge of this box is drawn.
        TItem& box = FItems.emplace_back();
        box.Kind = TItem::kRightEdge;
        box.Name = QStringLiteral("Shape3");
        box.Rect = {74.02, 933.97, 656.00, 106.39};
        box.Color = Silver;
        box.Pen = 2;
    }
    {
        // Built directly instead of through the text helper, so the typed remark never passes
        // through Resolve. It is the only item with Wrap set.
        TItem& note = FItems.emplace_back();
        note.Kind = TItem::kText;
        note.Name = QStringLiteral("MemoRemark");
        note.Rect = {78.00, 938.00, 647.62, 98.46};
        note.Text = FRemark; // typed by the user: no variables
        note.Px = 15;
        note.Bold = true;
        note.Wrap = true;
    }
    text("Memo8", {73.91, 1043.40, 655.43, 11.34},
         QStringLiteral("[DeviceList][DeviceCnt]: [DeviceCommaStr]"), 9, false, Grey,
         Qt::AlignLeft | Qt::AlignVCenter);
    image("ImageFooter", {34.02, 1058.86, 718.00, 37.00}, FValues.ImgFooter(), false);

    // The insight page is added last, so its items follow the first page's; each item's Page keeps
    // the pages apart.
    if (FInsightPage)
        PrepareInsightPage();
    // Line breaks become Unicode line separators in the wrapping remark, which drawText breaks on.
    // Elsewhere they become spaces, so a single-line text is measured and drawn as one line.
    for (TItem& item : FItems)
        item.Text.replace(QLatin1Char('\n'), item.Wrap ? QChar(QChar::LineSeparator) : QLatin1Char(' '));
    FPrepared = true;
}

// Points FInsight at the registered insight view-model so the insight blocks can paint. It builds
// page 1, the second sheet, with the same company line, header, name, date, rule and footer as the
// first page.
void TReportPage::PrepareInsightPage() {
    FInsight = &vmOf<TvmGlucoseInsight>();
    FPageCount = 2;
    const auto add = [&](TItem::TKind kind, const char* name, QRectF rect) -> TItem& {
        TItem& item = FItems.emplace_back();
        item.Kind = kind;
        item.Page = 1;
        item.Name = QLatin1String(name);
        item.Rect = rect;
        return item;
    };
    // Unlike Prepare's helper, this one takes finished text, so callers resolve any template
    // themselves.
    const auto text = [&](const char* name, QRectF rect, const QString& value, int px, bool bold,
                          const QColor& color = Qt::black,
                          Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) -> TItem& {
        TItem& item = add(TItem::kText, name, rect);
        item.Text = value;
        item.Px = px;
        item.Bold = bold;
        item.Color = color;
        item.Align = align;
        return item;
    };
    // Translates in the TReportPage context.
    const auto tr = [](const char* source) {
        return QCoreApplication::translate("TReportPage", source);
    };

    // the bands and the patient's line as on the first page
    text("Page2Company", {481.35, 16.76, 270.77, 18.90}, CompanyLine(), 11, true, Silver,
         Qt::AlignRight | Qt::AlignBottom);
    add(TItem::kImage, "Page2Header", {34.02, 35.65, 718.00, 111.00}).Image = FValues.ImgHeader();
    text("Page2Name", {74.02, 177.61, 317.48, 26.46},
         FValues.Resolve(QStringLiteral("[Name]: [UserName]")) + QString(10, QLatin1Char(' ')), 21, true);
    text("Page2Date", {408.19, 184.39, 321.26, 22.68},
         FValues.Resolve(QStringLiteral("[DateOfService]: [DayOfTreatment]")), 15, true, Grey,
         Qt::AlignRight | Qt::AlignBottom)
        .GapX = 4;
    add(TItem::kRule, "Page2Rule", {74.56, 206.07, 316.57, 0}).Pen = 2;

    // the period is the chart's during the report: the same as the first page's
    const QString period = FInsight->PeriodStr();
    // Without a period the title stands alone; with one, the period follows it in parentheses.
    text("Page2Title", {74.05, 219.09, 656.00, 18.90},
         period.isEmpty() ? tr("Glucose ranges and daily profile")
                          : QStringLiteral("%1 ( %2 )").arg(tr("Glucose ranges and daily profile"), period),
         15, true);

    // The ranges' bar with its table and the goals needs the whole width to stay legible in print
    // (beside the figures its text would shrink to about 6 units); the figures follow under it,
    // then the daily profile. The painters write their notes themselves, as on the insight tab:
    // readings are not time in range, and how the percentiles are computed.
    add(TItem::kRanges, "Page2Ranges", {74.0, 250.0, 656.0, 280.0});
    add(TItem::kFigures, "Page2Figures", {74.0, 548.0, 430.0, 170.0});
    add(TItem::kProfile, "Page2Profile", {74.0, 732.0, 656.0, 305.0});

    add(TItem::kImage, "Page2Footer", {34.02, 1058.86, 718.00, 37.00}).Image = FValues.ImgFooter();
}

// Looks up the first item with that name on either page; no match gives an empty text. The text
// returned is the resolved one, with its line breaks already replaced.
QString TReportPage::Text(const QString& objectName) const {
    for (const TItem& item : FItems)
        if (item.Name == objectName)
            return item.Text;
    return {};
}

// Scales page units to the target: a 1654 × 2339 target gives about 2.08 in each direction. The
// save and restore keep the caller's painter transform.
void TReportPage::Paint(QPainter& painter, const QRectF& target, int page) const {
    painter.save();
    painter.translate(target.topLeft());
    const QSizeF paper = PageSize();
    painter.scale(target.width() / paper.width(), target.height() / paper.height());
    PaintItems(painter, page);
    painter.restore();
}

void TReportPage::PaintItems(QPainter& painter, int page) const {
    // The families are worked out once per paint from the view-model's report font.
    const QStringList families = FontFamilies(FValues.PDFFontName());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const TItem& item : FItems) {
        // Items of other pages are skipped, so each page is painted alone.
        if (item.Page != page)
            continue;
        switch (item.Kind) {
        case TItem::kRanges:
        case TItem::kFigures:
        case TItem::kProfile: {
            // Without PrepareInsightPage there is no insight view-model, and these blocks draw
            // nothing.
            if (!FInsight)
                break;
            // the painters draw in the painter's font family: the report font of the language
            painter.save();
            QFont font;
            font.setFamilies(families);
            font.setHintingPreference(QFont::PreferNoHinting);
            painter.setFont(font);
            if (item.Kind == TItem::kRanges)
                GlucoseInsightPaint::PaintRanges(painter, item.Rect, *FInsight);
            else if (item.Kind == TItem::kFigures)
                GlucoseInsightPaint::PaintFigures(painter, item.Rect, *FInsight);
            else
                GlucoseInsightPaint::PaintProfile(painter, item.Rect, *FInsight);
            painter.restore();
            break;
        }
        case TItem::kImage: {
            if (item.Image.isNull())
                break;
            // The size in page units: a picture of 318 pixels with a device pixel ratio of 2
            // counts as 159 units.
            const QSizeF units = item.Image.size() / item.Image.devicePixelRatio();
            QRectF frame = item.Rect;
            if (item.SizeToImage) {
                // The picture is placed at the frame's top left at its own size.
                frame.setSize(units);
            } else {
                // scaled into the frame keeping its proportions, centred across it
                const QSizeF fitted = units.scaled(item.Rect.size(), Qt::KeepAspectRatio);
                // The picture is top-aligned, so unused height stays below it. A 718 × 100 picture
                // in a 718 × 111 frame leaves 11 units at the bottom.
                frame = QRectF(item.Rect.left() + (item.Rect.width() - fitted.width()) / 2, item.Rect.top(),
                               fitted.width(), fitted.height());
            }
            painter.drawImage(frame, item.Image);
            break;
        }
        case TItem::kRule:
            // Only the top edge is drawn, and flat caps end the line exactly at the rectangle's
            // ends.
            painter.setPen(QPen(Qt::black, item.Pen, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(item.Rect.topLeft(), item.Rect.topRight());
            break;
        case TItem::kRightEdge:
            painter.setPen(QPen(item.Color, item.Pen, Qt::SolidLine, Qt::FlatCap));
            // Only the right edge of the rectangle is drawn.
            painter.drawLine(item.Rect.topRight(), item.Rect.bottomRight());
            break;
        case TItem::kSquare:
            painter.fillRect(item.Rect, item.Fill);
            break;
        case TItem::kText:
        case TItem::kCell: {
            // The fill and the cell border are drawn even when the text is empty, so empty cells
            // keep their grid.
            if (item.Fill.isValid())
                painter.fillRect(item.Rect, item.Fill);
            if (item.Kind == TItem::kCell) {
                painter.setPen(QPen(Grey, 1));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(item.Rect);
            }
            if (item.Text.isEmpty())
                break;
            QFont font;
            font.setFamilies(families);
            font.setPixelSize(item.Px);
            font.setBold(item.Bold);
            font.setHintingPreference(QFont::PreferNoHinting);
            if (item.Spacing != 0)
                font.setLetterSpacing(QFont::AbsoluteSpacing, item.Spacing);
            // GapX insets the left and right sides only.
            const QRectF inner = item.Rect.adjusted(item.GapX, 0, -item.GapX, 0);
            if (!item.Wrap) {
                // a long text (a long name, a long translation) shrinks rather than being cut
                const double room = inner.width();
                // Measured on the trimmed text, so blanks at the ends (such as the name line's ten
                // trailing spaces) do not force a shrink.
                double width = QFontMetricsF(font).horizontalAdvance(item.Text.trimmed());
                // Shrinks one pixel at a time down to MinFitShare of the size, but never below 5:
                // Px 15 stops at 9, Px 9 at 5. A text still too wide at that size is drawn at it
                // and clipped.
                while (width > room && font.pixelSize() > std::max(5, int(item.Px * MinFitShare))) {
                    font.setPixelSize(font.pixelSize() - 1);
                    width = QFontMetricsF(font).horizontalAdvance(item.Text.trimmed());
                }
            }
            Qt::Alignment align = item.Align;
            // a face with a tall line (the CJK faces) stays inside a tight frame: centred, not hung
            if (!item.Wrap && QFontMetricsF(font).height() > inner.height())
                align = (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
            painter.setFont(font);
            painter.setPen(item.Color);
            painter.save();
            // A wrapping text is clipped to its inner frame. A single line may run 2 units past
            // the frame sideways and 4 units up and down, so glyph edges are not cut.
            painter.setClipRect(item.Wrap ? inner : item.Rect.adjusted(-2, -4, 2, 4));
            const int flags = int(align) | (item.Wrap ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine));
            painter.drawText(inner, flags, item.Text);
            painter.restore();
            break;
        }
        }
    }
}

bool TReportPage::Print(QPagedPaintDevice& device) const {
    // the whole sheet: a printer then takes no margins of its own (its full-page mode)
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The sheet in device pixels at the device's logical resolution; the PDF writer at 1200 dpi
    // gives about 9921 × 14031.
    const QRect paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
    for (int page = 0; page < FPageCount; ++page) {
        // Each page after the first needs a new device page. A failure ends the painter and
        // reports false.
        if (page > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        Paint(painter, QRectF(QPointF(0, 0), QSizeF(paper.size())), page);
    }
    // The result of ending the painter is returned as the outcome.
    return painter.end();
}

// Renders one page to an RGB image. At 200 dpi the sheet is 793.7 × 200/96 ≈ 1653.5, rounded to
// 1654 wide, and 1122.5 × 200/96 ≈ 2338.6, rounded to 2339 high.
QImage TReportPage::Image(int dpi, int page) const {
    const QSizeF paper = PageSize() * (dpi / UnitsPerInch);
    QImage image(QSize(int(std::lround(paper.width())), int(std::lround(paper.height()))),
                 QImage::Format_RGB32);
    // The density is stored with the image: 200 dpi is 200 / 0.0254 ≈ 7874 dots per metre.
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // An RGB32 image starts uninitialised, so the sheet is filled white first.
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, QRectF(QPointF(0, 0), QSizeF(image.size())), page);
    return image;
}

namespace {

// Writes the file under a temporary name beside the chosen one and gives it that name only when
// every byte is written: a full disk leaves an older file of that name as it was. A disk that fills
// up half-way makes a short write, which the save file alone does not count as a failure.
bool WriteWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // On a short write or a failed flush, cancelling discards the temporary file, so the target
    // keeps its old content.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

bool TReportPage::SavePdf(const QString& path) const {
    // The document is built in memory first, so nothing reaches the disk unless printing
    // succeeded.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        // the writer ends the document when it goes
        QPdfWriter writer(&pdf);
        // At 1200 dpi the device's pixel grid is fine, and Print scales the page units to it.
        writer.setResolution(1200);
        writer.setTitle(QStringLiteral("Veltra DMS Report"));
        writer.setCreator(QStringLiteral("Orvane, Inc"));
        painted = Print(writer);
    }
    // The buffer is read only after the writer's scope has closed, when the document is complete.
    return painted && WriteWhole(path, pdf.data());
}

bool TReportPage::SaveJpeg(const QString& path, int quality, int page) const {
    // Pages run from 0 to FPageCount − 1: page 0 only, or pages 0 and 1 with the insight page.
    if (page < 0 || page >= FPageCount)
        return false;
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    // The page is rendered at 200 dpi and encoded in memory. Quality is held to 10..100, so 5
    // becomes 10 and 150 becomes 100. The file is written only when encoding succeeded.
    return Image(200, page).save(&jpeg, "JPG", std::clamp(quality, 10, 100)) && WriteWhole(path, jpeg.data());
}
