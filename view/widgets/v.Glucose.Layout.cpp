/*
 * Moves the single chart view and the single analysis view between layout hosts. Hosts register
 * their class names through AddHost. TakePlace walks those names, skipping the caller's own class,
 * to the first host that is shown inside a parent; it hides that host and places the caller in the
 * same parent. MoveViews then puts each view that exists into the box it is given.
 */
#include "view/widgets/v.Glucose.Layout.h"

#include "view/widgets/v.Glucose.Analyser.h"
#include "view/widgets/v.Glucose.Chart.h"

#include <QStringList>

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

namespace {
QStringList& HostClasses() {
    // A function-local static: it is built on first use and shared by all callers, and the order
    // of registration decides which host TakePlace tries first.
    static QStringList classes;
    return classes;
}
} // namespace

void AddHost(const TvForm* host) {
    const QString name = QString::fromLatin1(host->metaObject()->className());
    if (!HostClasses().contains(name))
        HostClasses().append(name);
}

void TakePlace(TvForm* host) {
    const QString own = QString::fromLatin1(host->metaObject()->className());
    for (const QString& name : HostClasses()) {
        // The caller's own class is skipped, so a host never replaces itself.
        QWidget* otherHost = name == own ? nullptr : TvForm::GetFormsFormName(name);
        if (!otherHost || !otherHost->parentWidget() || otherHost->isHidden())
            continue;
        QWidget* place = otherHost->parentWidget();
        otherHost->hide();
        TvForm::PlaceOn(host, place);
        return;
    }
}

} // namespace GlucoseLayout
