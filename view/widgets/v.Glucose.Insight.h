#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.Glucose.Insight.h"

class QComboBox;
class QLabel;
class TInsightCanvas;

// The insight view: the period selector (all readings or the chart's period) with the period the
// figures cover, and under it the readings in the five ranges beside the consensus goals, the
// figures with the CV's verdict and the daily profile, drawn as the report draws them.
class TvGlucoseInsight : public Tv<TvmGlucoseInsight> {
    Q_OBJECT
public:
    explicit TvGlucoseInsight(QWidget* parent = nullptr);
    ~TvGlucoseInsight() override;

    QComboBox* PeriodTypeBox() const { return ComboBoxPeriodType; }
    QLabel* PeriodLabel() const { return LabelPeriod; }
    // The drawn part: bar, figures and profile.
    QWidget* Canvas() const;

    // Where the three parts go in a canvas of this size: the bar at the top left, the figures under
    // it, the profile to their right; on a narrow canvas the bar over the whole width, the figures and
    // the profile side by side under it.
    struct TParts {
        QRectF Ranges, Figures, Profile;
    };
    static TParts Layout(const QSizeF& ASize);
    // What the canvas draws, in words for assistive technology: the share of readings in each range,
    // mean, SD, CV and the count.
    QString FiguresText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void Refresh();

    QLabel* LabelPeriodType = nullptr;
    QComboBox* ComboBoxPeriodType = nullptr;
    QLabel* LabelPeriod = nullptr;
    TInsightCanvas* FCanvas = nullptr;
};
