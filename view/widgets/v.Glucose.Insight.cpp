/*
 * Builds the insight view: a white top bar with the period-type selector and the period label,
 * over a canvas that paints the ranges, the figures and the profile through the shared paint
 * functions, reading everything from the view-model. The constructor points three view-model
 * callbacks at Refresh, and the destructor clears them again. Refresh brings the selector, the
 * label and the canvas's accessible description up to date and schedules a repaint. Layout is
 * static, and the canvas calls it on every paint with its own size, so the painting and any other
 * caller get the same rectangles. A language change retranslates and then refreshes.
 */
#include "view/widgets/v.Glucose.Insight.h"

#include "i18n/svc.i18n.h"
#include "view/session/m.GlucoseInsightPaint.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

// Paints the insight with the shared painter, white like the statistics table.
class TInsightCanvas : public QWidget {
public:
    // The canvas keeps only a reference to the view-model, so the view-model must live at least as
    // long as the canvas.
    TInsightCanvas(QWidget* parent, const TvmGlucoseInsight& vm) : QWidget(parent), FVm(vm) {
        setObjectName(QStringLiteral("InsightCanvas"));
        setMinimumSize(560, 380);
    }

protected:
    // The layout is recomputed from the current size on each paint, so a resize needs no stored
    // rectangles. The white fill goes first because the three paint calls draw over it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // The texts follow the font set on the canvas, not the painter's default.
        painter.setFont(font());
        const TvGlucoseInsight::TParts parts = TvGlucoseInsight::Layout(size());
        GlucoseInsightPaint::PaintRanges(painter, parts.Ranges, FVm);
        GlucoseInsightPaint::PaintFigures(painter, parts.Figures, FVm);
        GlucoseInsightPaint::PaintProfile(painter, parts.Profile, FVm);
    }

private:
    const TvmGlucoseInsight& FVm;
};

TvGlucoseInsight::TvGlucoseInsight(QWidget* parent) : Tv<TvmGlucoseInsight>(parent) {
    setObjectName(QStringLiteral("vGlucoseInsight"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("PanelTop"));
    top->setStyleSheet(
        QStringLiteral("#PanelTop { background: white; border-bottom: 1px solid rgb(225, 225, 225); }"));
    auto* bar = new QHBoxLayout(top);
    bar->setContentsMargins(8, 4, 8, 4);
    bar->setSpacing(6);
    LabelPeriodType = new QLabel(top);
    LabelPeriodType->setObjectName(QStringLiteral("LabelPeriodType"));
    QFont bold = LabelPeriodType->font();
    bold.setBold(true);
    LabelPeriodType->setFont(bold);
    ComboBoxPeriodType = new QComboBox(top);
    ComboBoxPeriodType->setObjectName(QStringLiteral("ComboBoxPeriodType"));
    ComboBoxPeriodType->setMinimumWidth(140);
    // Two empty items are added here; Refresh names them by TPeriodType(0) and TPeriodType(1), so
    // an item's index is its period type.
    ComboBoxPeriodType->addItems({QString(), QString()});
    LabelPeriod = new QLabel(top);
    LabelPeriod->setObjectName(QStringLiteral("LabelPeriod"));
    LabelPeriodType->setBuddy(ComboBoxPeriodType);
    bar->addWidget(LabelPeriodType);
    bar->addWidget(ComboBoxPeriodType);
    bar->addSpacing(8);
    bar->addWidget(LabelPeriod, 1);

    // The canvas is built here because it needs the view-model reference that vm() gives.
    FCanvas = new TInsightCanvas(this, vm());
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(top);
    page->addWidget(FCanvas, 1);

    // Only these two indices reach the view-model. Refresh blocks this signal, so only the user's
    // choices get through.
    connect(ComboBoxPeriodType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index == awTotal || index == awChart)
            vm().SetPeriodType(TPeriodType(index));
    });
    TvmGlucoseInsight& m = vm();
    // each recompute raises OnValueAssigned; the range moves with an edited patient or the defaults
    m.OnValueAssigned = [this] {
        Refresh();
    };
    m.OnUserUpdated = [this] {
        Refresh();
    };
    m.OnPereferencesTargetGlucoseChagned = [this] {
        Refresh();
    };
    // Retranslate runs first so the label has its text; Refresh then fills the selector's items.
    Retranslate();
    Refresh();
}

TvGlucoseInsight::~TvGlucoseInsight() {
    // the view-model outlives its views
    TvmGlucoseInsight& m = vm();
    // If these were left set, a later recompute would call lambdas whose this is already
    // destroyed.
    m.OnValueAssigned = nullptr;
    m.OnUserUpdated = nullptr;
    m.OnPereferencesTargetGlucoseChagned = nullptr;
}

QWidget* TvGlucoseInsight::Canvas() const {
    return FCanvas;
}

// Worked example for a 1000×600 canvas: the inner area is 976×576, which is wide. Then left =
// min(488, 620) = 488 and rangesH = 322.56. Ranges is 488×322.56 at (12, 12). Figures starts at y
// = 352.56 and is 235.44 high. Profile starts at x = 12 + 488 + 27 = 527 and is 461 wide, over the
// full height.
TvGlucoseInsight::TParts TvGlucoseInsight::Layout(const QSizeF& ASize) {
    const double margin = 12, gap = 18;
    const QRectF all(margin, margin, ASize.width() - 2 * margin, ASize.height() - 2 * margin);
    TParts parts;
    // The test uses the inner width, so a canvas needs to be at least 924 pixels wide for the wide
    // arrangement.
    if (all.width() >= 900) {
        const double left = std::min(all.width() * 0.5, 620.0);
        const double rangesH = all.height() * 0.56;
        parts.Ranges = QRectF(all.left(), all.top(), left, rangesH);
        parts.Figures = QRectF(all.left(), all.top() + rangesH + gap, left, all.height() - rangesH - gap);
        parts.Profile =
            QRectF(all.left() + left + gap * 1.5, all.top(), all.width() - left - gap * 1.5, all.height());
    } else {
        // the bar over the whole width; under it the figures beside the profile
        const double rangesH = all.height() * 0.42, figuresW = all.width() * 0.34;
        parts.Ranges = QRectF(all.left(), all.top(), all.width(), rangesH);
        const double below = parts.Ranges.bottom() + gap;
        parts.Figures = QRectF(all.left(), below, figuresW, all.bottom() - below);
        parts.Profile =
            QRectF(all.left() + figuresW + gap, below, all.width() - figuresW - gap, all.bottom() - below);
    }
    return parts;
}

void TvGlucoseInsight::Refresh() {
    const TvmGlucoseInsight& m = vm();
    {
        // a report may have switched the period type: the selector shows the one computed
        const QSignalBlocker blocker(ComboBoxPeriodType);
        // With the signals blocked, neither the text changes nor setCurrentIndex call
        // SetPeriodType again.
        for (int i = 0; i < ComboBoxPeriodType->count(); ++i)
            ComboBoxPeriodType->setItemText(i, Ti18n::GetPeriodTypeStr(TPeriodType(i)));
        ComboBoxPeriodType->setCurrentIndex(m.PeriodType());
    }
    // With no readings the selector is disabled, but the label and the canvas are still refreshed.
    const bool readings = m.Count() > 0;
    LabelPeriodType->setEnabled(readings);
    ComboBoxPeriodType->setEnabled(readings);
    LabelPeriod->setText(m.PeriodStr());
    FCanvas->setAccessibleName(tr("Glucose ranges and figures"));
    FCanvas->setAccessibleDescription(FiguresText());
    FCanvas->update();
}

QString TvGlucoseInsight::FiguresText() const {
    const TvmGlucoseInsight& m = vm();
    const TGlucoseInsight& insight = m.Insight();
    // Translates in the paint functions' context, so these words match the drawn ones and share
    // their translations.
    const auto painted = [](const char* text) {
        return QCoreApplication::translate("GlucoseInsightPaint", text);
    };
    // An empty period gives this single line and no figures.
    if (insight.Count() == 0)
        return painted("No readings in this period");
    const auto figure = [](const QString& name, const QString& value) {
        return tr("%1: %2", "a figure's name and its value").arg(name, value);
    };
    const QString unit = m.GlucoseUnitStr();
    QStringList lines;
    // the ranges from the highest down, as the bar shows them
    for (TReadingRange range : {rrVeryHigh, rrHigh, rrTarget, rrLow, rrVeryLow})
        lines << figure(TvmGlucoseInsight::RangeName(range) +
                            QStringLiteral(" (%1 %2)").arg(m.RangeBoundsStr(range), unit),
                        m.PercentStr(insight.RangePercent(range)));
    lines << figure(painted("Mean"), m.MeanStr() + QLatin1Char(' ') + unit)
          << figure(painted("SD"), m.SDStr() + QLatin1Char(' ') + unit) << figure(painted("CV"), m.CVStr())
          << figure(painted("Readings per day"), m.ReadingsPerDayStr())
          << figure(painted("Readings"), QString::number(insight.Count()));
    // For a non-empty period there are ten lines: the five ranges, then mean, SD, CV, readings per
    // day and the count.
    return lines.join(QLatin1Char('\n'));
}

void TvGlucoseInsight::Retranslate() {
    LabelPeriodType->setText(tr("Period:"));
}

// Retranslate updates the label. Refresh updates the selector items and the accessible
// description.
void TvGlucoseInsight::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        Refresh();
    }
    Tv<TvmGlucoseInsight>::changeEvent(event);
}
