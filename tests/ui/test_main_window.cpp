#include "app/v.Main.h"
#include "support/TestSupport.h"

#include <QFrame>

namespace {

class MainWindowTest : public DatabaseTest {};

TEST_F(MainWindowTest, MeterStripFollowsTheCable) {
    TvMain window;
    window.show();
    auto* strip = window.findChild<QFrame*>(QStringLiteral("PanelCP210x"));
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->isVisible());
    SaveScreenshot(&window, QStringLiteral("main_window"));
    vmOf<TvmMain>().SetCP210xConnected(true);
    EXPECT_TRUE(strip->isVisible());
    SaveScreenshot(&window, QStringLiteral("main_window_meter_strip"));
    vmOf<TvmMain>().SetCP210xConnected(false);
    EXPECT_FALSE(strip->isVisible());
}

} // namespace
