#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.Glucose.SingleView.h"

#include <memory>

namespace Ui {
class TvGlucoseSingleView;
}

// The chart layout host that shows the chart above the statistics. When it is placed and when its
// layout becomes the current one, it takes the one chart view and the one statistics view.
class TvGlucoseSingleView : public Tv<TvmGlucoseSingleView> {
    Q_OBJECT
public:
    explicit TvGlucoseSingleView(QWidget* parent = nullptr);
    ~TvGlucoseSingleView() override;

    QWidget* ChartBox() const;
    QWidget* AnalysisBox() const;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MoveViews();

    std::unique_ptr<Ui::TvGlucoseSingleView> ui;
    bool FSplitMoved = false; // the user's split is kept
};
