#pragma once

#include "core/widgets/mvw.vForm.h"

// The one chart view and the one statistics view, wherever they are, moved into the containers of
// a layout host.
namespace GlucoseLayout {
// The statistics view; nothing when it does not exist.
TvForm* AnalysisView();
void MoveViews(QWidget* chartBox, QWidget* analysisBox);
// Each layout host announces its class once, so the hosts find each other through the view
// dictionary without knowing each other's classes.
void AddHost(const TvForm* host);
// A host whose layout became current takes the place of the other host, wherever that one is shown.
void TakePlace(TvForm* host);
} // namespace GlucoseLayout
