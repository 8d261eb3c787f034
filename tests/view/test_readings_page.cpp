// A download from the virtual cable meter reaches the logbook and the chart in the main window.
#include "app/widgets/v.Main.h"
#include "i18n/svc.i18n.h"
#include "support/PluggedMeter.h"
#include "support/TestSupport.h"
#include "tools/vmeter/mMeterFixture.h"
#include "view/session/m.Glucose.LogbookModel.h"
#include "view/widgets/frDateNavigator.h"
#include "view/widgets/v.Glucose.Analyser.h"
#include "view/widgets/v.Glucose.Chart.h"
#include "view/widgets/v.Glucose.Logbook.h"
#include "view/widgets/v.Glucose.SingleView.h"
#include "view/widgets/v.Glucose.TabView.h"

#include <QLineSeries>
#include <QtTest/QTest>

namespace {

class ReadingsPageTest : public DatabaseTest {};

TEST_F(ReadingsPageTest, ADownloadShowsInTheLogbookAndTheChart) {
    Ti18n i18n;
    TvMain window;
    TResidentViews views;
    TvGlucoseLogbook& logbook = *views.Logbook;
    TvGlucoseChart& chart = *views.Chart;
    window.show();
    EXPECT_FALSE(logbook.isVisible()) << "nothing to show before a download";

    TMeterOptions options;
    options.Readings = GenerateMeterReadings(60);
    TPluggedMeter cable{options};
    ASSERT_TRUE(QTest::qWaitFor([&] { return logbook.Model()->rowCount() == 60; }, 20000));
    QApplication::processEvents();
    EXPECT_TRUE(logbook.isVisible());
    EXPECT_TRUE(chart.isVisible());
    EXPECT_TRUE(window.ClientArea()->isAncestorOf(&chart));
    EXPECT_GE(chart.width(), chart.minimumSizeHint().width()) << "the chart's bar is not squeezed";
    EXPECT_EQ(logbook.Model()->ReadingOfRow(0), 59) << "the newest reading on top";
    EXPECT_GT(chart.Points().size(), 0);
    EXPECT_EQ(chart.Navigator()->List().Index(), chart.Navigator()->List().Count() - 1);
    SaveScreenshot(&window, QStringLiteral("main_window_download"));
    for (const char* name : {"LabelTargetGlucose", "LabelGlucoseUnit", "LabelPeriod", "FrameDateNavigator"}) {
        auto* w = chart.findChild<QWidget*>(QLatin1String(name));
        EXPECT_GE(w->width(), w->sizeHint().width()) << name << " is not cut";
    }
}

} // namespace
