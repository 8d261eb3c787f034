/*
 * Hosts the one chart view and the one statistics view on two tab pages. It registers with
 * GlucoseLayout and, on placement or a view-model change, moves both views into those pages; a
 * change first takes the layout's place.
 */
#include "view/widgets/v.Glucose.TabView.h"

#include "view/widgets/v.Glucose.Layout.h"

#include "ui_v.Glucose.TabView.h"

#include <QEvent>

TvGlucoseTabView::TvGlucoseTabView(QWidget* parent)
    : Tv<TvmGlucoseTabView>(parent), ui(std::make_unique<Ui::TvGlucoseTabView>()) {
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

// The change callback captures this, so it is removed here.
TvGlucoseTabView::~TvGlucoseTabView() {
    vm().OnChange = nullptr;
}

QWidget* TvGlucoseTabView::ChartBox() const {
    return ui->TabSheetChart;
}

QWidget* TvGlucoseTabView::AnalysisBox() const {
    return ui->TabSheetAnalysisMatrix;
}

void TvGlucoseTabView::MoveViews() {
    GlucoseLayout::MoveViews(ui->TabSheetChart, ui->TabSheetAnalysisMatrix);
}

void TvGlucoseTabView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    Tv<TvmGlucoseTabView>::changeEvent(event);
}
