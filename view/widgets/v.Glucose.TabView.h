#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.Glucose.TabView.h"

#include <memory>

namespace Ui {
class TvGlucoseTabView;
}

// The chart layout host that shows the chart and the statistics on two tabs. When it is placed and when its
// layout becomes the current one, it takes the one chart view and the one statistics view.
class TvGlucoseTabView : public Tv<TvmGlucoseTabView> {
    Q_OBJECT
public:
    explicit TvGlucoseTabView(QWidget* parent = nullptr);
    ~TvGlucoseTabView() override;

    QWidget* ChartBox() const;
    QWidget* AnalysisBox() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void MoveViews();

    std::unique_ptr<Ui::TvGlucoseTabView> ui;
};
