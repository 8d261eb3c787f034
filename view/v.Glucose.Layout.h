#pragma once

#include "core/mvw.vForm.h"

// Stands where the statistics view goes until it exists, so that both chart layouts can be
// arranged and looked at.
class TvGlucoseAnalysisPlaceholder : public TvForm {
    Q_OBJECT
public:
    explicit TvGlucoseAnalysisPlaceholder(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {600, 357}; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    class QLabel* FLabel = nullptr;
};

// The one chart view and the one statistics view, wherever they are, moved into the containers of
// a layout host.
namespace GlucoseLayout {
// The statistics view: the real one when it exists, else the placeholder; nothing when neither does.
TvForm* AnalysisView();
void MoveViews(QWidget* chartBox, QWidget* analysisBox);
// A host whose layout became current takes the place of the other host, wherever that one is shown.
void TakePlace(TvForm* host, QWidget* otherHost);
} // namespace GlucoseLayout
