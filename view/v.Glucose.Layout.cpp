/*
 * Provides a placeholder form for the statistics slot and helpers that place the chart form and
 * the statistics form into a layout host's containers. Another helper hides one host and puts
 * another in its parent. The forms are looked up through TvForm by name or by class.
 */
#include "view/v.Glucose.Layout.h"

#include "view/v.Glucose.Chart.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

TvGlucoseAnalysisPlaceholder::TvGlucoseAnalysisPlaceholder(QWidget* parent) : TvForm(parent) {
    setObjectName(QStringLiteral("vGlucoseAnalysisPlaceholder"));
    // Auto-fill with a white window colour makes the placeholder paint a solid white area instead
    // of the parent's background.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    FLabel = new QLabel(this);
    FLabel->setAlignment(Qt::AlignCenter);
    FLabel->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150);"));
    layout->addWidget(FLabel);
    // The label text is set here and again on every language change.
    Retranslate();
}

void TvGlucoseAnalysisPlaceholder::Retranslate() {
    FLabel->setText(tr("Statistics"));
}

void TvGlucoseAnalysisPlaceholder::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TvForm::changeEvent(event);
}

namespace GlucoseLayout {

TvForm* AnalysisView() {
    // The form registered under that name wins. The placeholder is used only when the lookup finds
    // nothing or finds something that is not a TvForm.
    if (auto* real = qobject_cast<TvForm*>(TvForm::GetFormsFormName(QStringLiteral("TvGlucoseAnalyser"))))
        return real;
    return TvForm::GetFormsFromClass<TvGlucoseAnalysisPlaceholder>();
}

void MoveViews(QWidget* chartBox, QWidget* analysisBox) {
    // Each view is moved only when found, so a missing chart leaves chartBox as it was.
    if (TvGlucoseChart* chart = TvForm::GetFormsFromClass<TvGlucoseChart>())
        TvForm::PlaceOn(chart, chartBox);
    if (TvForm* analysis = AnalysisView())
        TvForm::PlaceOn(analysis, analysisBox);
}

void TakePlace(TvForm* host, QWidget* otherHost) {
    // A missing, unparented or already hidden other host means there is no place to take, so a
    // repeated call changes nothing.
    if (!otherHost || !otherHost->parentWidget() || otherHost->isHidden())
        return;
    QWidget* place = otherHost->parentWidget();
    // The other host is hidden before the host is placed into the same parent, so only one of them
    // is shown there.
    otherHost->hide();
    TvForm::PlaceOn(host, place);
}

} // namespace GlucoseLayout
