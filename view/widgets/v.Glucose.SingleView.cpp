/*
 * Hosts the one chart view above the one statistics view in a splitter. It registers with
 * GlucoseLayout and sets two callbacks: placement only moves the views into its panels, while a
 * view-model change first takes the layout's place and then moves them. Resizing sets the split
 * while FSplitMoved is false.
 */
#include "view/widgets/v.Glucose.SingleView.h"

#include "view/widgets/v.Glucose.Layout.h"

#include "ui_v.Glucose.SingleView.h"

#include <QEvent>
#include <QSplitter>

TvGlucoseSingleView::TvGlucoseSingleView(QWidget* parent)
    : Tv<TvmGlucoseSingleView>(parent), ui(std::make_unique<Ui::TvGlucoseSingleView>()) {
    ui->setupUi(this);
    FOnPlaceOn = [this] {
        MoveViews();
    };
    GlucoseLayout::AddHost(this);
    vm().OnChange = [this] {
        GlucoseLayout::TakePlace(this);
        MoveViews();
    };
}

TvGlucoseSingleView::~TvGlucoseSingleView() {
    // The change callback captures this, so it is cleared with the widget.
    vm().OnChange = nullptr;
}

QWidget* TvGlucoseSingleView::ChartBox() const {
    return ui->PanelChart;
}

QWidget* TvGlucoseSingleView::AnalysisBox() const {
    return ui->PanelAnalysis;
}

void TvGlucoseSingleView::MoveViews() {
    GlucoseLayout::MoveViews(ui->PanelChart, ui->PanelAnalysis);
}

void TvGlucoseSingleView::resizeEvent(QResizeEvent* event) {
    Tv<TvmGlucoseSingleView>::resizeEvent(event);
    if (FSplitMoved)
        return;
    // the statistics as high as their whole table needs, at most 357 pixels, while the chart keeps
    // at least half
    const int height = ui->SplitterSingle->height();
    const TvForm* view = GlucoseLayout::AnalysisView();
    // For example, a 600-pixel splitter with a hint of 250 gives 350 and 250. A 400-pixel one with
    // no statistics view asks for 357 but gets 200 and 200.
    const int wanted = std::min(357, view ? view->sizeHint().height() : 357);
    const int analysis = std::min(wanted, height / 2);
    ui->SplitterSingle->setSizes({height - analysis, analysis});
}

void TvGlucoseSingleView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    Tv<TvmGlucoseSingleView>::changeEvent(event);
}
