#include "view/widgets/v.Glucose.Layout.h"

#include "view/widgets/v.Glucose.Analyser.h"
#include "view/widgets/v.Glucose.Chart.h"

namespace GlucoseLayout {

TvForm* AnalysisView() {
    return TvForm::GetFormsFromClass<TvGlucoseAnalyser>();
}

void MoveViews(QWidget* chartBox, QWidget* analysisBox) {
    if (TvGlucoseChart* chart = TvForm::GetFormsFromClass<TvGlucoseChart>())
        TvForm::PlaceOn(chart, chartBox);
    if (TvForm* analysis = AnalysisView())
        TvForm::PlaceOn(analysis, analysisBox);
}

void TakePlace(TvForm* host, QWidget* otherHost) {
    if (!otherHost || !otherHost->parentWidget() || otherHost->isHidden())
        return;
    QWidget* place = otherHost->parentWidget();
    otherHost->hide();
    TvForm::PlaceOn(host, place);
}

} // namespace GlucoseLayout
