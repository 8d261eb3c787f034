// The logbook, the chart with its date navigator, the period dialog, the date entry frame and the two
// chart layouts, driven offscreen as a user drives them.
#include "support/ModalAnswer.h"
#include "view/ReadingViews.h"
#include "view/session/m.Glucose.LogbookModel.h"
#include "view/session/vm.PreferencesDlg.h"
#include "view/widgets/fmDateTalvexPeriodDlg.h"
#include "view/widgets/frDate.h"
#include "view/widgets/frDateNavigator.h"

#include "glucose/m.Measurements.Glucose.Common.h"

#include "view/session/m.GlucoseMarkers.h"
#include <QAreaSeries>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Screenshots of a 2x screen carry their scale in the name.
QString Shot(QWidget* widget, const QString& name) {
    // SaveScreenshot's result is passed on unchanged. On a screen whose devicePixelRatio is above
    // 1, "@2x" is added to the name, so "logbook_en" is saved as "logbook_en@2x".
    QApplication::processEvents(); // layouts settle as they do in the event loop
    return SaveScreenshot(widget, qApp->devicePixelRatio() > 1 ? name + QStringLiteral("@2x") : name);
}

// Clicks the middle of a column's header section. sectionViewportPosition gives the section's left
// edge in viewport coordinates, so the click lands on the right section even when the header is
// scrolled.
void ClickHeader(QTableView* grid, int column) {
    QHeaderView* header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                             header->height() / 2));
}

// Clicks column 1 of the row because columns 0, 5 and 6 are hidden. A hidden column's visualRect
// would give no usable click point.
void ClickRow(QTableView* grid, int row) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, 1)).center());
}

// Builds a mouse event and delivers it with sendEvent, so the widget has handled it before this
// returns. A move carries no button. A press carries the left button both as the button and in the
// held buttons. Any other type carries the left button with no buttons held.
void MouseTo(QWidget* widget, const QPoint& position, QEvent::Type type = QEvent::MouseMove) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position), button,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Looks a child up by object name. A missing child is reported with its name as a non-fatal
// failure, and the lookup result is returned as it is.
template <class T> T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(child) << name;
    return child;
}

// The tests read the first tab's text of the logbook pager as the sort caption. It becomes "Date",
// "Glucose", "Time" or "Event" after a click on the matching header.
QString Caption(TvGlucoseLogbook* logbook) {
    auto* pager = Child<QTabWidget>(logbook, "AdvOfficePager1");
    return pager->tabText(0);
}

// ---------------------------------------------------------------- logbook

TEST_F(ReadingViewTest, LogbookFillsNewestFirstAndHeaderClicksSortWithCaptions) {
    PublishDownload(Weeks());
    TGlucoseLogbookModel* model = FLogbook->Model();
    QTableView* grid = Grid();
    // Weeks() gives 180 readings, one row each.
    ASSERT_EQ(model->rowCount(), 180);
    // Row 0 holds reading 179, the last stored and the newest, so the first fill sorts by date
    // descending.
    EXPECT_EQ(model->ReadingOfRow(0), 179) << "newest first";
    // Columns 0, 5 and 6 stay hidden. ClickRow depends on this by aiming at column 1.
    for (int column : {0, 5, 6})
        EXPECT_TRUE(grid->isColumnHidden(column)) << column;
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("DATE"));
    EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Value"));
    EXPECT_EQ(grid->verticalHeader()->defaultSectionSize(), 24);

    // The date column starts out descending, so one click makes it ascending and reading 0 (the
    // oldest) moves to the top.
    ClickHeader(grid, 1);
    EXPECT_EQ(model->ReadingOfRow(0), 0) << "the first click flips the date to ascending";
    EXPECT_EQ(Caption(FLogbook.get()), QStringLiteral("Date"));
    ClickHeader(grid, 4);
    EXPECT_EQ(Caption(FLogbook.get()), QStringLiteral("Glucose"));
    // The seed of 1000 is taken to be above every value in Weeks(), so the loop finds the true
    // minimum to compare with the top row.
    int lowest = 1000;
    for (const TReading& r : Weeks())
        lowest = std::min(lowest, r.Value);
    EXPECT_EQ(model->data(model->index(0, 4)).toString(), QString::number(lowest)) << "lowest first";
    // The time column sorts by time of day alone. The expected text is built from an arbitrary
    // date at 07:20, so only the time part of the string matters.
    ClickHeader(grid, 2);
    EXPECT_EQ(Caption(FLogbook.get()), QStringLiteral("Time"));
    EXPECT_EQ(model->data(model->index(0, 2)).toString(),
              vmOf<TvmGlucose>().TimeStr(QDateTime(QDate(2024, 1, 1), QTime(7, 20))));
    // Sorting by the event column puts marker 0 first. It is read through MarkerRole rather than
    // as display text.
    ClickHeader(grid, 3);
    EXPECT_EQ(Caption(FLogbook.get()), QStringLiteral("Event"));
    EXPECT_EQ(model->data(model->index(0, 3), TGlucoseLogbookModel::MarkerRole).toInt(), 0);

    // Records every value published on the logbook-to-chart event from here on.
    TPublished<int> toChart(ev::enGlucoseLogbookIdxChange);
    // Row 1 is clicked while the grid is sorted by event. The published value must be the reading
    // index kept in the model, which differs from the row number in this order.
    ClickRow(grid, 1);
    ASSERT_EQ(toChart.Values.size(), 1u);
    EXPECT_EQ(toChart.Values[0], model->ReadingOfRow(1)) << "the hidden reading index";
    EXPECT_NE(toChart.Values[0], 1) << "not the row";
    Shot(FPage.get(), QStringLiteral("logbook_sorted_by_marker"));
}

// The date is shown month first here ("11/15/2019"). A sort on that text would put "01/02/2020" at
// the top. The expected order shows the sort compares the dates themselves.
TEST_F(ReadingViewTest, MonthFirstDatesSortByYearFirst) {
    Prefer(1, 0, 1);
    PublishDownload({At(2020, 1, 2, 8, 0, 100), At(2019, 12, 31, 8, 0, 110), At(2019, 11, 15, 8, 0, 120)});
    TGlucoseLogbookModel* model = FLogbook->Model();
    ClickHeader(Grid(), 1);
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), QStringLiteral("11/15/2019"));
    EXPECT_EQ(model->data(model->index(1, 1)).toString(), QStringLiteral("12/31/2019"));
    EXPECT_EQ(model->data(model->index(2, 1)).toString(), QStringLiteral("01/02/2020"))
        << "31 December 2019 before 2 January 2020";
}

// With a single reading, a click on the date header after the value header leaves the caption at
// "Glucose". Nothing is re-sorted and the caption is not renamed.
TEST_F(ReadingViewTest, DateClickWithOneReadingChangesNothing) {
    PublishDownload({At(2024, 1, 1, 8, 0, 100)});
    ClickHeader(Grid(), 4);
    ClickHeader(Grid(), 1);
    EXPECT_EQ(Caption(FLogbook.get()), QStringLiteral("Glucose"));
}

// Every key must move the current row, publish the new reading once, move the chart's annotation
// to it and bring the chart to the page that holds it.
TEST_F(ReadingViewTest, KeysMoveTheCurrentReadingAndTheChartFollows) {
    PublishDownload(Weeks());
    QTableView* grid = Grid();
    TGlucoseLogbookModel* model = FLogbook->Model();
    TfrDateNavigator* navigator = FChart->Navigator();
    auto& chart = vmOf<TvmGlucoseChart>();
    TPublished<int> toChart(ev::enGlucoseLogbookIdxChange);
    ClickRow(grid, 0);
    grid->setFocus();
    // Maps the grid's current row back to a reading index through the model.
    const auto current = [&] {
        return model->ReadingOfRow(grid->currentIndex().row());
    };
    struct TStep {
        Qt::Key Key;
        const char* What;
    };
    for (const TStep& step :
         {TStep{Qt::Key_Down, "down"}, TStep{Qt::Key_PageDown, "page down"}, TStep{Qt::Key_End, "end"},
          TStep{Qt::Key_Up, "up"}, TStep{Qt::Key_Home, "home"}}) {
        QTest::keyClick(grid, step.Key);
        ASSERT_FALSE(toChart.Values.empty());
        EXPECT_EQ(toChart.Values.back(), current()) << step.What;
        EXPECT_EQ(chart.AnnotationIdx(), current()) << step.What;
        EXPECT_TRUE(navigator->InRangeOf(current())) << step.What << ": the chart shows the reading's page";
        // Rows run newest first, so End reaches the last row, which is reading 0 and the oldest
        // page (index 0).
        if (step.Key == Qt::Key_End) {
            EXPECT_EQ(current(), 0);
            EXPECT_EQ(navigator->List().Index(), 0) << "the oldest page";
        }
    }
    // Six values means no key published twice, and the chart's reaction did not echo a second
    // value back.
    EXPECT_EQ(toChart.Values.size(), 6u) << "one click and five keys, each told once";
    EXPECT_TRUE(FChart->AnnotationVisible());
}

// A chart choice of 57 makes the logbook select the row of reading 57 in the first visible column
// (1). An unknown index (999) leaves the selection where it was. Neither choice publishes the
// logbook event, so the two views do not feed each other in a loop.
TEST_F(ReadingViewTest, TheChartsChoiceSelectsItsRowWithoutEcho) {
    PublishDownload(Weeks());
    TPublished<int> toChart(ev::enGlucoseLogbookIdxChange);
    MsgRouter().Notify(ev::enGlucoseChartIdxChange, 57);
    EXPECT_EQ(FLogbook->Model()->ReadingOfRow(Grid()->currentIndex().row()), 57);
    EXPECT_EQ(Grid()->currentIndex().column(), 1);
    MsgRouter().Notify(ev::enGlucoseChartIdxChange, 999);
    EXPECT_EQ(FLogbook->Model()->ReadingOfRow(Grid()->currentIndex().row()), 57) << "no such row: unchanged";
    EXPECT_TRUE(toChart.Values.empty());
}

TEST_F(ReadingViewTest, PreferencesRefillTheTextsInTheNewFormat) {
    // Two readings on 5 and 6 March at 07:20. The newest, at 650, lands in row 0.
    PublishDownload({At(2024, 3, 5, 7, 20, 100, 0x10), At(2024, 3, 6, 7, 20, 650, 0x20)});
    TGlucoseLogbookModel* model = FLogbook->Model();
    // After these preferences the test expects dates as "06.03.2024", a comma decimal, a dotted
    // time and a Finnish header. 650 is shown as "Hi" rather than a number, and 100 is shown as
    // "5,5". The model's texts are rebuilt in place, with no new download.
    Prefer(3, 1, 2);
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), QStringLiteral("06.03.2024"));
    EXPECT_EQ(model->data(model->index(0, 4)).toString(), QStringLiteral("Hi"));
    EXPECT_EQ(model->data(model->index(1, 4)).toString(), QStringLiteral("5,5"));
    EXPECT_EQ(model->data(model->index(1, 2)).toString(), QStringLiteral("7.20"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("PÄIVÄMÄÄRÄ"));
}

// ---------------------------------------------------------------- chart

TEST_F(ReadingViewTest, ChartShowsTheNewestPageColouredPerReading) {
    PublishDownload(Weeks());
    TfrDateNavigator* navigator = FChart->Navigator();
    // The counts fit four readings a day from 1 March to 14 April: 180 readings over 45 days. Week
    // pages counted back from 14 April give seven, and the oldest holds only 1 to 3 March.
    ASSERT_EQ(navigator->List().Count(), 7);
    EXPECT_EQ(Child<QLabel>(FChart.get(), "LabelPagePos")->text(), QStringLiteral("7/7"));
    EXPECT_EQ(Child<QLabel>(FChart.get(), "LabelPeriod")->text(), QStringLiteral("2024/04/08 ~ 2024/04/14"));
    // The period starts at the page's first reading (07:20 on 8 April), not at midnight.
    EXPECT_EQ(vmOf<TvmGlucoseChart>().Period().Min, QDateTime(QDate(2024, 4, 8), QTime(7, 20)));
    // 28 points is seven days at four readings a day.
    EXPECT_EQ(FChart->Points().size(), 28);
    // The four point kinds split the page with no overlap: their counts add up to the 28 points.
    int points = 0;
    for (int kind = 0; kind < 4; ++kind)
        points += FChart->Points(kind).size();
    EXPECT_EQ(points, 28);
    EXPECT_EQ(FChart->Points(TvmGlucoseChart::pkControl).size(), 0);
    // Each point in kinds 0 to 2 must sit in the kind given by the 70 and 180 limits. Values of
    // exactly 70 or 180 count as in range.
    for (int kind = 0; kind < 3; ++kind)
        for (const QPointF& p : FChart->Points(kind)) {
            const float value = float(p.y());
            const int expected = value < 70    ? TvmGlucoseChart::pkBelow
                                 : value > 180 ? TvmGlucoseChart::pkAbove
                                               : TvmGlucoseChart::pkInRange;
            EXPECT_EQ(kind, expected) << value;
        }
    // With auto range off, the value axis tops out 4% above 600: 600 × 1.04 = 624.
    EXPECT_NEAR(FChart->ValueAxis()->max(), 600 * 1.04, 0.01);
    EXPECT_EQ(FChart->Band()->lowerSeries()->at(0).y(), 70);
    EXPECT_EQ(FChart->Band()->upperSeries()->at(0).y(), 180);

    // the control-solution test of 11 March, on its own colour whatever its value
    navigator->LoadPageFromIndex(41);
    // Reading 41 falls on 11 March, in the 11–17 March week. That is the third page counted from
    // the oldest (1–3, 4–10, 11–17 March).
    EXPECT_EQ(Child<QLabel>(FChart.get(), "LabelPagePos")->text(), QStringLiteral("3/7"));
    EXPECT_EQ(FChart->Points(TvmGlucoseChart::pkControl).size(), 1);
    Shot(FPage.get(), QStringLiteral("readings_single_layout_page2"));
}

TEST_F(ReadingViewTest, MmolBandAxisAndRangeText) {
    PublishDownload(Weeks(10));
    // After these preferences the unit label reads mmol/L. The band and axis are the mg/dL figures
    // divided by 18.
    Prefer(1, 1, 0);
    // 33.333332 is 600/18 as a float, times the same 1.04 headroom.
    EXPECT_NEAR(FChart->ValueAxis()->max(), 33.333332 * 1.04, 1e-4);
    EXPECT_NEAR(FChart->Band()->lowerSeries()->at(0).y(), 70.0 / 18, 1e-5);
    EXPECT_NEAR(FChart->Band()->upperSeries()->at(0).y(), 10.0, 1e-5);
    // The lower limit 70/18 ≈ 3.89 is shown as "3.8", while 180/18 is exactly 10.0.
    EXPECT_EQ(Child<QLabel>(FChart.get(), "LabelTargetGlucose")->text(), QStringLiteral("3.8 ~ 10.0"));
    EXPECT_EQ(Child<QLabel>(FChart.get(), "LabelGlucoseUnit")->text(), QStringLiteral("mmol/L"));
    EXPECT_EQ(FChart->Navigator()->List().Index(), FChart->Navigator()->List().Count() - 1)
        << "a change of the preferences shows the newest page again";
}

TEST_F(ReadingViewTest, AutoRangeFitsTheValueAxisToThePageAndIsKept) {
    PublishDownload(Weeks());
    Child<QToolButton>(FChart.get(), "ButtonXAxisAutoRange")->click();
    // The auto-range button fits the axis to the page's highest value plus 4%. The newest page
    // stays under 300 with this data.
    EXPECT_NEAR(FChart->ValueAxis()->max(), FChart->Navigator()->MaxValue() * 1.04, 0.01);
    EXPECT_LT(FChart->ValueAxis()->max(), 300);
    EXPECT_TRUE(modelOf<TPreferenceChart>().XAxisAutoRange());
    // The choice is kept both in the chart preference and in the stored chart settings text.
    EXPECT_TRUE(FDB->Option().ChartSettings.contains(QStringLiteral("AutoRangeX=True")));
    Child<QToolButton>(FChart.get(), "ButtonXAxisAutoRange")->click();
    // A second click returns the axis to the fixed 624.
    EXPECT_NEAR(FChart->ValueAxis()->max(), 624, 0.01);
}

TEST_F(ReadingViewTest, TheMouseExplainsTheNearestReadingAndAClickFindsItInTheLogbook) {
    PublishDownload(Weeks());
    QWidget* viewport = FChart->ChartView()->viewport();
    auto& chart = vmOf<TvmGlucoseChart>();
    // Reading 170 falls on 12 April at four readings a day.
    const int reading = 170; // 12 April, 12:50
    // The pointer lands a few pixels off the point, and the nearest reading is still chosen.
    MouseTo(viewport, FChart->PointPosition(reading) + QPoint(3, -2));
    ASSERT_TRUE(FChart->AnnotationVisible());
    EXPECT_EQ(chart.AnnotationIdx(), reading);
    // The annotation text is the date and time, a CRLF, then the value and the marker name.
    EXPECT_EQ(FChart->AnnotationText(), QStringLiteral("2024/04/12 %1\r\n%2 Pre-meal")
                                            .arg(chart.GetTimeStr(reading), chart.GetValueStr(reading)));
    Shot(FPage.get(), QStringLiteral("readings_single_layout_annotation"));

    // The box sits at a left edge of 45 pixels when the pointer is away from it.
    EXPECT_EQ(FChart->AnnotationBox().left(), 45) << "the box sits top left";
    EXPECT_GE(FChart->AnnotationBox().width(), 190);

    // the mouse where the box would be: the box moves to the top right, explaining the oldest reading
    const QPoint corner(30, 20);
    // Finds the page reading whose on-screen point is nearest the corner by straight-line pixel
    // distance. The chart must explain that same reading.
    int nearest = -1;
    double best = 1e9;
    for (const TPageItem& item : FChart->Navigator()->PageItems()) {
        const QPoint p = FChart->PointPosition(item.Index) - corner;
        if (std::hypot(p.x(), p.y()) < best) {
            best = std::hypot(p.x(), p.y());
            nearest = item.Index;
        }
    }
    MouseTo(viewport, corner);
    EXPECT_EQ(chart.AnnotationIdx(), nearest);
    // With the pointer under the box's usual spot, the box moves to the right half of the view.
    EXPECT_GT(FChart->AnnotationBox().left(), FChart->ChartView()->width() / 2);

    TPublished<int> toLogbook(ev::enGlucoseChartIdxChange);
    // The move comes first, so the press acts on the reading now being explained. The press then
    // publishes exactly that index to the logbook, which selects its row.
    MouseTo(viewport, FChart->PointPosition(reading));
    MouseTo(viewport, FChart->PointPosition(reading), QEvent::MouseButtonPress);
    ASSERT_EQ(toLogbook.Values, std::vector<int>{reading});
    EXPECT_EQ(FLogbook->Model()->ReadingOfRow(Grid()->currentIndex().row()), reading);
}

TEST_F(ReadingViewTest, ALogbookRowOnAnotherPageSwitchesThePageFirst) {
    PublishDownload(Weeks());
    QTableView* grid = Grid();
    // Reading 2 falls on 1 March, on the oldest page. Choosing it in the logbook changes the
    // chart's page before the annotation is shown.
    ClickRow(grid, FLogbook->Model()->RowOfReading(2)); // 1 March, on the oldest page
    EXPECT_EQ(FChart->Navigator()->List().Index(), 0);
    EXPECT_EQ(Child<QLabel>(FChart.get(), "LabelPagePos")->text(), QStringLiteral("1/7"));
    EXPECT_TRUE(FChart->AnnotationVisible());
    EXPECT_TRUE(FChart->AnnotationText().startsWith(QStringLiteral("2024/03/01 ")));
    EXPECT_EQ(vmOf<TvmGlucoseChart>().Period().Min.date(), QDate(2024, 3, 1));
}

TEST_F(ReadingViewTest, APatientsReadingsOutOfTimeOrderArePagedAndColouredFromTheirOwnReadings) {
    // a newer meter stored first, an older one (all high) stored second
    std::vector<TReading> stored;
    // Storage order is not time order: 20 to 24 February come first at 100, then 1 to 5 January at
    // 300.
    for (int d = 0; d < 5; ++d)
        stored.push_back(At(2024, 2, 20 + d, 8, 0, 100));
    for (int d = 0; d < 5; ++d)
        stored.push_back(At(2024, 1, 1 + d, 8, 0, 300));
    // The patient's own limits of 70 and 180 colour the points. 100 is in range and 300 is above.
    PublishPatient(StorePatient(stored, 70, 180));
    TfrDateNavigator* navigator = FChart->Navigator();
    // Two pages: the newest holds the February readings, the one before it the January ones.
    ASSERT_EQ(navigator->List().Count(), 2);
    EXPECT_EQ(FChart->Points(TvmGlucoseChart::pkInRange).size(), 5);
    EXPECT_EQ(FChart->Points(TvmGlucoseChart::pkAbove).size(), 0);
    Child<QToolButton>(FChart.get(), "ButtonPrior")->click();
    EXPECT_EQ(FChart->Points(TvmGlucoseChart::pkAbove).size(), 5);
    EXPECT_EQ(FChart->Points(TvmGlucoseChart::pkInRange).size(), 0);
    // Stored index 7 is the third January reading (3 January, value 300). Hovering its point on
    // the older page must explain that index.
    MouseTo(FChart->ChartView()->viewport(), FChart->PointPosition(7));
    EXPECT_EQ(vmOf<TvmGlucoseChart>().AnnotationIdx(), 7);
    EXPECT_TRUE(FChart->AnnotationText().startsWith(QStringLiteral("2024/01/03 ")));
    EXPECT_TRUE(FChart->AnnotationText().contains(QStringLiteral("\r\n300 ")));
    // Reading 4 (24 February) is the newest by date, though reading 9 was stored last. The logbook
    // sorts on the dates.
    EXPECT_EQ(FLogbook->Model()->ReadingOfRow(0), 4) << "the logbook still lists newest first";
}

TEST_F(ReadingViewTest, WithoutReadingsTheChartGivesWayToTheNotice) {
    // An empty download hides the chart panel and shows the notice. The period label is disabled
    // and says there is nothing to view.
    PublishDownload({});
    EXPECT_TRUE(Child<QLabel>(FChart.get(), "PanelDataNotAssigned")->isVisible());
    EXPECT_FALSE(Child<QWidget>(FChart.get(), "PanelChart")->isVisible());
    EXPECT_FALSE(Child<QLabel>(FChart.get(), "LabelPeriod")->isEnabled());
    EXPECT_EQ(Child<QLabel>(FChart.get(), "LabelPeriod")->text(), QStringLiteral("No data to view"));
    // A later download with readings brings the chart back in place of the notice.
    PublishDownload(Weeks(3));
    EXPECT_FALSE(Child<QLabel>(FChart.get(), "PanelDataNotAssigned")->isVisible());
    EXPECT_TRUE(Child<QWidget>(FChart.get(), "PanelChart")->isVisible());
}

TEST_F(ReadingViewTest, TheChartRendersIntoABitmapOfTheAskedSize) {
    PublishDownload(Weeks());
    auto& chart = vmOf<TvmGlucoseChart>();
    // An annotation is put up first, to check that rendering the bitmap leaves it shown
    // afterwards.
    MouseTo(FChart->ChartView()->viewport(), FChart->PointPosition(170));
    ASSERT_TRUE(FChart->AnnotationVisible());
    const QSize before = FChart->ChartView()->size();
    chart.ExportRect = QSize(900, 320);
    const QImage image = chart.OnChartBmp();
    // The image has the asked logical size. Its pixel size is scaled by the image's
    // devicePixelRatio.
    EXPECT_EQ(image.size(), QSize(900, 320) * image.devicePixelRatio());
    int band = 0, point = 0;
    // Samples every second pixel. It counts exact band-colour pixels, and pixels clearly bluer
    // than red, which mark low readings.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            band += c == QColor(191, 255, 223);
            point += c.red() < 200 && c.blue() > c.red() + 60; // a low reading's blue
        }
    EXPECT_GT(band, 1000) << "the target band";
    EXPECT_GT(point, 0) << "the points";
    EXPECT_TRUE(FChart->AnnotationVisible()) << "the annotation comes back";
    // The view's own size is the same after the export as before it.
    EXPECT_EQ(FChart->ChartView()->size(), before);
    image.save(QStringLiteral(DMS_SCREENSHOT_DIR "/chart_bitmap_for_report.png"));
}

// A dense page (a year of readings every ten minutes) draws only what can be told apart, and the
// rare readings stay: each of the few lows and highs among tens of thousands in range is on the
// picture in its colour, and the picture still shows the band and the line.
TEST_F(ReadingViewTest, ADensePageKeepsEveryRareReadingInItsColour) {
    // Pages of 365 days make the whole year one page.
    FDB->Option().GlucoseCntPerPeriod = 365;
    std::vector<TReading> year;
    const QDateTime start(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC);
    // 52,000 readings ten minutes apart span about 361 days. Their values 100 + (i·37 mod 60) stay
    // between 100 and 159, all in range.
    for (int i = 0; i < 52'000; ++i)
        year.push_back({start.addSecs(qint64(i) * 600), 100 + (i * 37) % 60, 0});
    // Three lows of 40 and, below, one high of 400 are planted among them.
    const int lows[] = {5'000, 26'000, 51'990};
    for (int i : lows)
        year[size_t(i)].Value = 40;
    year[size_t(40'000)].Value = 400;
    PublishDownload(year);
    ASSERT_GT(FChart->Navigator()->PageItems().size(), 50'000u) << "one page holds the year";
    auto& chart = vmOf<TvmGlucoseChart>();
    chart.ExportRect = QSize(900, 320);
    // on screen, and at the report's density (three pixels to the unit), counted on every third pixel
    for (const int scale : {0, 3}) {
        chart.ExportScale = scale;
        const QImage image = chart.OnChartBmp();
        const int step = std::max(scale, 1);
        int band = 0, blue = 0, red = 0;
        for (int y = 0; y < image.height(); y += step)
            for (int x = 0; x < image.width(); x += step) {
                const QColor c = image.pixelColor(x, y);
                band += c == QColor(191, 255, 223);
                blue += c.blue() > c.red() + 60 && c.blue() > c.green();
                red += c.red() > c.blue() + 80 && c.red() > c.green() + 60;
            }
        EXPECT_GT(band, 1000) << "the target band, scale " << scale;
        // Each marker covers several pixels, so three lows give at least 3 × 4 blue pixels.
        EXPECT_GE(blue, 3 * 4) << "the three lows, each a marker of several pixels, scale " << scale;
        EXPECT_GE(red, 4) << "the one high, scale " << scale;
        image.save(QStringLiteral(DMS_SCREENSHOT_DIR "/chart_dense_year%1.png")
                       .arg(scale > 0 ? QStringLiteral("_x%1").arg(scale) : QString()));
    }
    // Resets the scale so later renders use the on-screen density.
    chart.ExportScale = 0;

    // what is drawn: one line point per pixel it passes, markers bounded by the plot, every rare one kept
    QPolygonF points;
    std::vector<int> kinds;
    // Rebuilds the page as (date, value) points with each point's kind, the same input the chart
    // hands to the thinning step.
    for (const TPageItem& item : FChart->Navigator()->PageItems()) {
        points << QPointF(item.Date, item.Value);
        kinds.push_back(chart.PointKindOf(item.Index));
    }
    // The colours are left default, as only the counts returned by Thin are checked here.
    const QColor colours[4];
    // Maps the date span onto 900 pixels. It maps values onto 300 pixels, flipped so that 600
    // lands at y 0 and 0 at y 300. In the mapping, y' = (600 − y)/2, so the high of 400 lands at
    // 100 and a low of 40 at 280.
    const QTransform toPlot =
        QTransform::fromScale(900.0 / (points.back().x() - points.front().x()), -300.0 / 600)
            .translate(-points.front().x(), -600);
    const GlucoseMarkers::TDrawn drawn = GlucoseMarkers::Thin(
        toPlot, points, [&](int k) { return kinds[size_t(k)]; }, {QColor(), colours, 4, 3.5, 1.0});
    // 901 pixel columns (0 to 900 inclusive), each passed by at most four line points.
    EXPECT_LE(drawn.LinePoints, 4 * 901) << "at most four per pixel column";
    // Every rare reading is kept: exactly three lows and one high.
    EXPECT_EQ(drawn.Markers[TvmGlucoseChart::pkBelow], 3);
    EXPECT_EQ(drawn.Markers[TvmGlucoseChart::pkAbove], 1);
    // In-range markers are bounded by a grid of cells 1.75 pixels wide, half the 3.5 radius. That
    // gives (900/1.75 + 1) × (300/1.75 + 1) at most. The lower bound of half the columns shows
    // they are thinned, not dropped.
    EXPECT_LE(drawn.Markers[TvmGlucoseChart::pkInRange], (900 / 1.75 + 1) * (300 / 1.75 + 1));
    EXPECT_GT(drawn.Markers[TvmGlucoseChart::pkInRange], 900 / 1.75 / 2)
        << "the in-range readings still show";
}

// A page of a few hundred readings draws every marker as a copy of one drawn disc: on the screen and
// at the report's density (three pixels to the unit), under a moved plot and a clip, opaque and
// translucent, the picture is the one of every marker and the whole line drawn on their own.
TEST(GlucoseMarkersTest, ASparsePageLooksAsEachMarkerDrawnOnItsOwn) {
    // 300 points, 1.07 apart from x 4.3, on a sine between about 15 and 105 plus small offsets.
    // Every fifth point has kind −1, and the rest cycle through the four colours.
    const QColor line(112, 112, 112);
    const QColor colours[4] = {QColor(112, 112, 112), QColor(26, 108, 210), QColor(250, 85, 53),
                               QColor(185, 181, 130)};
    QPolygonF points;
    std::vector<int> kinds;
    for (int k = 0; k < 300; ++k) {
        points << QPointF(4.3 + k * 1.07, 60 + 45 * std::sin(k * 0.9) + (k % 7) * 0.37);
        kinds.push_back(k % 5 == 4 ? -1 : k % 4); // -1: drawn in the line's colour
    }
    // The clip cuts some points and the line ends, so the comparison also covers drawing under a
    // clip.
    const QRectF clip(10, 8, 300, 100);
    for (const qreal density : {1.0, 3.0})
        for (const double opacity : {1.0, 0.58}) {
            // The buffer is sized in device pixels and told its ratio, so both painters work in
            // the same logical units at either density.
            QImage drawn(QSize(340, 130) * density, QImage::Format_ARGB32_Premultiplied);
            drawn.setDevicePixelRatio(density);
            drawn.fill(Qt::white);
            QImage expected = drawn.copy();
            {
                QPainter painter(&drawn);
                painter.translate(7.25, 3.6);
                painter.setClipRect(clip);
                GlucoseMarkers::Draw(painter, points, [&](int k) { return kinds[size_t(k)]; },
                                     {line, colours, 4, 3.5, opacity});
            }
            {
                QPainter painter(&expected);
                painter.translate(7.25, 3.6);
                painter.setClipRect(clip);
                painter.setRenderHint(QPainter::Antialiasing, true);
                painter.setPen(QPen(line, 1));
                painter.drawPolyline(points);
                painter.setPen(Qt::NoPen);
                for (qsizetype k = 0; k < points.size(); ++k) {
                    QColor c = kinds[size_t(k)] < 0 ? line : colours[kinds[size_t(k)]];
                    c.setAlphaF(float(opacity));
                    painter.setBrush(c);
                    painter.drawEllipse(points[k], 3.5, 3.5);
                }
            }
            // Counts pixels that differ by more than 24 levels on any channel and keeps the
            // largest difference. It also counts how many reference pixels are not white, for
            // scale.
            int marked = 0, apart = 0, worst = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x) {
                    const QColor a = drawn.pixelColor(x, y), b = expected.pixelColor(x, y);
                    const int diff = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                               std::abs(a.blue() - b.blue())});
                    worst = std::max(worst, diff);
                    apart += diff > 24;
                    marked += b != QColor(Qt::white);
                }
            const QString shot = QStringLiteral("x%1_opacity%2").arg(density).arg(opacity);
            // At least a tenth of the picture must be drawn, so a blank result cannot pass as a
            // match.
            EXPECT_GT(marked, drawn.width() * drawn.height() / 10) << qPrintable(shot);
            // smoothing of a copy differs from a drawn disc by a few levels at its rim, the pieces of
            // the line only at a joint, under its marker
            EXPECT_LT(apart, marked / 200) << qPrintable(shot);
            EXPECT_LE(worst, 64) << qPrintable(shot);
            drawn.save(QStringLiteral(DMS_SCREENSHOT_DIR "/chart_sparse_markers_%1.png").arg(shot));
        }
}

TEST_F(ReadingViewTest, TheRangeTextOpensTheRangeDialogOfTheDefaults) {
    int asked = 0;
    // the preferences dialog, opened at the target range
    vmOf<TvmPreferencesDlg>().OnDlgOpen = [&](bool focusHypo) {
        EXPECT_TRUE(focusHypo);
        ++asked;
        FDB->Option().Hypo = 65;
        return true;
    };
    PublishDownload(Weeks(3));
    // A click on the range text opens the dialog once. The chart then rereads the limits, so the
    // label and the band's lower edge both show 65.
    QTest::mouseClick(Child<QLabel>(FChart.get(), "LabelTargetGlucose"), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Child<QLabel>(FChart.get(), "LabelTargetGlucose")->text(), QStringLiteral("65 ~ 180"));
    EXPECT_EQ(FChart->Band()->lowerSeries()->at(0).y(), 65);
}

// ---------------------------------------------------------------- navigator and period dialog

TEST_F(ReadingViewTest, NavigatorPagesTheFirstSecondEighthAndNinthOfJanuary) {
    // Four readings: 1, 2, 8 and 9 January. The page period is a week, and they split into two
    // pages: 8–9 January newest, then 1–2 January.
    PublishDownload({At(2024, 1, 1, 8, 0, 100), At(2024, 1, 2, 8, 0, 110), At(2024, 1, 8, 8, 0, 120),
                     At(2024, 1, 9, 8, 0, 130)});
    TfrDateNavigator* navigator = FChart->Navigator();
    // On the last page, First and Prior are on and Next and Last are off. After Prior this
    // reverses.
    EXPECT_EQ(Child<QLabel>(navigator, "LabelPagePos")->text(), QStringLiteral("2/2"));
    EXPECT_TRUE(Child<QToolButton>(navigator, "ButtonFirst")->isEnabled());
    EXPECT_TRUE(Child<QToolButton>(navigator, "ButtonPrior")->isEnabled());
    EXPECT_FALSE(Child<QToolButton>(navigator, "ButtonNext")->isEnabled());
    EXPECT_FALSE(Child<QToolButton>(navigator, "ButtonLast")->isEnabled());
    EXPECT_EQ(FChart->Points().size(), 2);
    // Records each period published when the page changes.
    TPublished<TPeriod> periods(ev::enGlucoseChartPeriodChange);
    Child<QToolButton>(navigator, "ButtonPrior")->click();
    EXPECT_EQ(Child<QLabel>(navigator, "LabelPagePos")->text(), QStringLiteral("1/2"));
    ASSERT_EQ(periods.Values.size(), 1u);
    // The published period of the older page runs from 1 to 2 January.
    EXPECT_EQ(periods.Values[0].Min.date(), QDate(2024, 1, 1));
    EXPECT_EQ(periods.Values[0].Max.date(), QDate(2024, 1, 2));
    EXPECT_FALSE(Child<QToolButton>(navigator, "ButtonFirst")->isEnabled());
    EXPECT_TRUE(Child<QToolButton>(navigator, "ButtonLast")->isEnabled());
    Child<QToolButton>(navigator, "ButtonLast")->click();
    EXPECT_EQ(periods.Values.back().Min.date(), QDate(2024, 1, 8));
}

// With one reading, all four paging buttons are off. The track bar and the period buttons stay on,
// since the period can still change.
TEST_F(ReadingViewTest, NavigatorWithOneReading) {
    PublishDownload({At(2024, 1, 1, 8, 0, 100)});
    TfrDateNavigator* navigator = FChart->Navigator();
    EXPECT_EQ(Child<QLabel>(navigator, "LabelPagePos")->text(), QStringLiteral("1/1"));
    for (const char* name : {"ButtonFirst", "ButtonPrior", "ButtonNext", "ButtonLast"})
        EXPECT_FALSE(Child<QToolButton>(navigator, name)->isEnabled()) << name;
    EXPECT_TRUE(Child<QSlider>(navigator, "TrackBar")->isEnabled());
    EXPECT_TRUE(Child<QToolButton>(navigator, "ButtonPageDec")->isEnabled());
    EXPECT_TRUE(Child<QToolButton>(navigator, "ButtonPageInc")->isEnabled());
}

TEST_F(ReadingViewTest, TrackBarAndItsButtonsChangeThePeriodAndKeepIt) {
    PublishDownload(Weeks());
    TfrDateNavigator* navigator = FChart->Navigator();
    // One step up from the week page gives 14 days. 45 days then need four pages, and the newest
    // (index 3) is shown.
    Child<QToolButton>(navigator, "ButtonPageInc")->click();
    EXPECT_EQ(Child<QLabel>(navigator, "LabelPagePeriod")->text(), QStringLiteral("14"));
    EXPECT_EQ(navigator->List().Count(), 4);
    EXPECT_EQ(navigator->List().Index(), 3) << "the newest page";
    EXPECT_EQ(FDB->Option().GlucoseCntPerPeriod, 14);
    // Track bar position 3 gives 90 days, and the 45 days fit one page.
    Child<QSlider>(navigator, "TrackBar")->setValue(3);
    EXPECT_EQ(navigator->PagePeriod(), 90);
    EXPECT_EQ(Child<QLabel>(navigator, "LabelPagePos")->text(), QStringLiteral("1/1"));
    // The step up stops at 90. A step down from 90 gives 30.
    Child<QToolButton>(navigator, "ButtonPageInc")->click();
    EXPECT_EQ(navigator->PagePeriod(), 90) << "the last preset is the longest";
    Child<QToolButton>(navigator, "ButtonPageDec")->click();
    EXPECT_EQ(navigator->PagePeriod(), 30);
    // Reopening the database shows the last period was written to the stored options.
    CloseDatabase();
    OpenDatabase();
    EXPECT_EQ(FDB->Option().GlucoseCntPerPeriod, 30) << "saved";
}

// Works the period dialog: the custom box takes a typed number, then Ok.
void TypeCustom(QWidget* dialog, const QString& digits) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("EditCustom"));
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClicks(edit, digits);
}

TEST_F(ReadingViewTest, PeriodDialogOfThreeDaysKeepsTheTrackBarAndTheExplainedReading) {
    PublishDownload(Weeks());
    // Reading 100 falls on 26 March. Clicking its row makes it the explained reading before the
    // period changes.
    ClickRow(Grid(), FLogbook->Model()->RowOfReading(100)); // 26 March
    TfrDateNavigator* navigator = FChart->Navigator();
    const int trackBar = Child<QSlider>(navigator, "TrackBar")->value();
    // Works the modal dialog when it opens: it types 3 days and presses Ok.
    TModalAnswer answer([](QWidget* dialog) {
        TypeCustom(dialog, QStringLiteral("3"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
    });
    // A click on the period label opens the dialog.
    QTest::mouseClick(Child<QLabel>(navigator, "LabelPagePeriod"), Qt::LeftButton);
    ASSERT_TRUE(answer.Seen());
    EXPECT_EQ(answer.Caption(), QStringLiteral("Period dialog"));
    EXPECT_EQ(navigator->PagePeriod(), 3);
    EXPECT_EQ(Child<QLabel>(navigator, "LabelPagePeriod")->text(), QStringLiteral("3"));
    // 3 matches no preset, so the track bar keeps its old position.
    EXPECT_EQ(Child<QSlider>(navigator, "TrackBar")->value(), trackBar) << "3 is no preset";
    // The new page is the one holding the explained reading, and the annotation stays on it.
    EXPECT_TRUE(navigator->InRangeOf(100)) << "the page of the explained reading";
    EXPECT_EQ(vmOf<TvmGlucoseChart>().AnnotationIdx(), 100);
    EXPECT_TRUE(FChart->AnnotationVisible());
    EXPECT_EQ(FDB->Option().GlucoseCntPerPeriod, 3);

    // A click on the day unit label opens the same dialog. Escape cancels it and leaves 3 in
    // place.
    TModalAnswer cancel([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QTest::mouseClick(Child<QLabel>(navigator, "LabelDayUnit"), Qt::LeftButton);
    ASSERT_TRUE(cancel.Seen());
    EXPECT_EQ(navigator->PagePeriod(), 3);
}

TEST_F(ReadingViewTest, PeriodDialogCases) {
    // Each case gives the period the dialog opens with and the actions taken in it. It also gives
    // the expected return and the period afterwards.
    struct TCase {
        int Opened;
        std::function<void(QWidget*)> Work;
        bool Confirmed;
        int Result;
    };
    // Presses Ok when it is enabled and rejects the dialog otherwise, so a case never leaves the
    // modal open.
    const auto ok = [](QWidget* dialog) {
        auto* button = dialog->findChild<QPushButton*>(QStringLiteral("ButtonOk"));
        if (button->isEnabled())
            QTest::mouseClick(button, Qt::LeftButton);
        else
            static_cast<QDialog*>(dialog)->reject();
    };
    const TCase cases[] = {
        {45,
         [](QWidget* dialog) {
             EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("RadioButtonCustom"))->isChecked());
             EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("EditCustom"))->text(),
                       QStringLiteral("45"));
             EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("ButtonOk"))->isEnabled());
             static_cast<QDialog*>(dialog)->reject();
         },
         false, 45},
        {7,
         [&](QWidget* dialog) {
             EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("RadioButton7"))->isChecked());
             // Typing 0 switches to the custom choice and turns Ok off. Enter then leaves the
             // dialog open. After "x12" is typed the box yields 12, which Ok confirms.
             TypeCustom(dialog, QStringLiteral("0"));
             EXPECT_TRUE(dialog->findChild<QRadioButton*>(QStringLiteral("RadioButtonCustom"))->isChecked());
             EXPECT_FALSE(dialog->findChild<QPushButton*>(QStringLiteral("ButtonOk"))->isEnabled())
                 << "0 days";
             QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("EditCustom")), Qt::Key_Return);
             EXPECT_TRUE(dialog->isVisible()) << "Enter does nothing while Ok is off";
             TypeCustom(dialog, QStringLiteral("x12"));
             ok(dialog);
         },
         true, 12},
        {14,
         [](QWidget* dialog) {
             auto* preset = dialog->findChild<QRadioButton*>(QStringLiteral("RadioButton30"));
             // The click lands 8 pixels in, on the radio button's indicator. Choosing the 30
             // preset copies 30 into the custom box, and Return confirms it.
             QTest::mouseClick(preset, Qt::LeftButton, {}, QPoint(8, preset->height() / 2));
             EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("EditCustom"))->text(),
                       QStringLiteral("30"));
             QTest::keyClick(preset, Qt::Key_Return);
         },
         true, 30},
        {7, [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }, false, 7},
    };
    for (const TCase& c : cases) {
        int period = c.Opened;
        TModalAnswer answer(c.Work);
        // Open takes the period by reference and returns whether it was confirmed. In every case
        // above, a cancel leaves the period as it was opened.
        EXPECT_EQ(TfmDateTalvexPeriodDlg::Open(period), c.Confirmed) << "opened with " << c.Opened;
        EXPECT_TRUE(answer.Seen());
        EXPECT_EQ(period, c.Result) << "opened with " << c.Opened;
    }
}

TEST_F(ReadingViewTest, PeriodDialogScreenshots) {
    // Language 1 gives the English shot and language 0 the Korean one. Each dialog is opened with
    // 45 and rejected once captured.
    for (const auto& [language, name] :
         {std::pair{1, "period_dialog_en"}, std::pair{0, "period_dialog_ko"}}) {
        Prefer(language, 0, 0);
        int period = 45;
        TModalAnswer answer([name = QLatin1String(name)](QWidget* dialog) {
            Shot(dialog, name);
            static_cast<QDialog*>(dialog)->reject();
        });
        TfmDateTalvexPeriodDlg::Open(period);
        EXPECT_TRUE(answer.Seen());
    }
}

// ---------------------------------------------------------------- date entry frame

TEST_F(ReadingViewTest, DateFrameFollowsThePatternAndReadsItsThreeLists) {
    TfrDate frame;
    frame.show();
    // With nothing picked the frame does not validate, and Date returns the 100-01-01 value.
    EXPECT_FALSE(frame.Validate());
    EXPECT_EQ(frame.Date(), QDate(100, 1, 1)) << "nothing picked";
    auto* year = Child<QComboBox>(&frame, "ComboBoxYear");
    auto* month = Child<QComboBox>(&frame, "ComboBoxMonth");
    auto* day = Child<QComboBox>(&frame, "ComboBoxDay");
    // The year list holds 101 years, the current year first.
    EXPECT_EQ(year->count(), 101);
    EXPECT_EQ(year->itemText(0), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(year->placeholderText(), QStringLiteral("Year"));

    int changes = 0;
    // Counts change notifications, so the next step can check that SetDate raises at least one.
    frame.OnChange = [&] {
        ++changes;
    };
    frame.SetDate(QDate(1980, 6, 15));
    EXPECT_TRUE(frame.Validate());
    EXPECT_EQ(frame.Date(), QDate(1980, 6, 15));
    EXPECT_GT(changes, 0);
    // 1800 is not among the listed years, so nothing is picked and validation fails.
    frame.SetDate(QDate(1800, 6, 15));
    EXPECT_FALSE(frame.Validate()) << "a year outside the list picks nothing";

    // 1 February 2001 is set, and then day index 30 (the 31st) is chosen. Date throws
    // EConvertError for 31 February instead of returning a date.
    frame.SetDate(QDate(2001, 2, 1));
    day->setCurrentIndex(30);
    EXPECT_THROW(frame.Date(), EConvertError) << "31 February";

    struct TCase {
        int Language, Code;
        std::vector<QComboBox*> Order;
        const char* January;
    };
    // Each case pairs format settings with the expected left-to-right order of the three lists and
    // the name of the first month.
    const TCase cases[] = {{1, 1, {month, day, year}, "January"},
                           {3, 2, {day, month, year}, "tammikuu"},
                           {0, 0, {year, month, day}, "1월"}};
    for (const TCase& c : cases) {
        frame.SetFmtSettings(Ti18n::FormatSettingsOf(c.Language, c.Code), c.Language);
        QApplication::processEvents();
        EXPECT_LT(c.Order[0]->x(), c.Order[1]->x()) << c.Code;
        EXPECT_LT(c.Order[1]->x(), c.Order[2]->x()) << c.Code;
        // The first two lists stand exactly one pixel apart, whatever their order.
        EXPECT_EQ(c.Order[1]->x() - (c.Order[0]->x() + c.Order[0]->width()), 1) << "one pixel apart";
        EXPECT_EQ(month->itemText(0), QString::fromUtf8(c.January)) << c.Language;
    }
    // Disabling the frame disables its lists.
    frame.SetEnabled(false);
    EXPECT_FALSE(year->isEnabled());
}

// ---------------------------------------------------------------- layouts and screenshots

TEST_F(ReadingViewTest, TheLayoutToggleMovesTheOneChartAndStatisticsBetweenTheHosts) {
    PublishDownload(Weeks());
    // Picks a row, so the check below can see whether the page survives the move.
    ClickRow(Grid(), 3);
    const int page = FChart->Navigator()->List().Index();
    EXPECT_EQ(FChart->parentWidget(), FSingle->ChartBox());
    EXPECT_EQ(FAnalysis->parentWidget(), FSingle->AnalysisBox());

    auto* toggle = Child<QToolButton>(FChart.get(), "ButtonTabView");
    // The toggle sets the tab layout. The single chart and the statistics move into the tab host,
    // which takes the single host's place in the panel.
    toggle->click();
    QApplication::processEvents();
    EXPECT_EQ(modelOf<TPreferenceChart>().Layout(), clTab);
    EXPECT_EQ(FChart->parentWidget(), FTab->ChartBox());
    EXPECT_EQ(FAnalysis->parentWidget(), FTab->AnalysisBox());
    EXPECT_EQ(FTab->parentWidget(), FViewPanel) << "the tab host takes the single host's place";
    EXPECT_TRUE(FTab->isVisible());
    EXPECT_FALSE(FSingle->isVisible());
    EXPECT_TRUE(FChart->isVisible());
    // The same page is still shown and the logbook keeps its 180 rows. The widgets were moved, not
    // rebuilt or reloaded.
    EXPECT_EQ(FChart->Navigator()->List().Index(), page) << "nothing reloaded";
    EXPECT_EQ(FLogbook->Model()->rowCount(), 180);
    EXPECT_EQ(Child<QTabWidget>(FTab.get(), "PageControl")->tabText(0), QStringLiteral("Graph"));

    // Toggling again moves both back and hides the tab host.
    toggle->click();
    QApplication::processEvents();
    EXPECT_EQ(FChart->parentWidget(), FSingle->ChartBox());
    EXPECT_TRUE(FSingle->isVisible());
    EXPECT_FALSE(FTab->isVisible());
}

TEST_F(ReadingViewTest, ScreenshotsOfBothLayoutsInEnglishAndKorean) {
    PublishDownload(Weeks());
    for (const auto& [language, code] : {std::pair{1, "en"}, std::pair{0, "ko"}}) {
        Prefer(language, 0, 0);
        // Row 5 is chosen and its reading is hovered, so each screenshot shows a selected row and
        // an annotation.
        ClickRow(Grid(), 5);
        MouseTo(FChart->ChartView()->viewport(), FChart->PointPosition(FLogbook->Model()->ReadingOfRow(5)));
        QApplication::processEvents();
        Shot(FPage.get(), QStringLiteral("readings_single_layout_%1").arg(QLatin1String(code)));
        Shot(FLogbook.get(), QStringLiteral("logbook_%1").arg(QLatin1String(code)));
        Child<QToolButton>(FChart.get(), "ButtonTabView")->click();
        QApplication::processEvents();
        Shot(FPage.get(), QStringLiteral("readings_tab_layout_%1").arg(QLatin1String(code)));
        // The second tab holds the statistics. The first tab is restored afterwards.
        Child<QTabWidget>(FTab.get(), "PageControl")->setCurrentIndex(1);
        Shot(FPage.get(), QStringLiteral("readings_tab_layout_statistics_%1").arg(QLatin1String(code)));
        Child<QTabWidget>(FTab.get(), "PageControl")->setCurrentIndex(0);
        // The single layout is restored, so the next language starts from the same state.
        Child<QToolButton>(FChart.get(), "ButtonTabView")->click();
        QApplication::processEvents();
    }
    // The loop ends on Korean, so the tab text is the Korean one.
    EXPECT_EQ(Child<QTabWidget>(FTab.get(), "PageControl")->tabText(0), QStringLiteral("그래프"));
}

} // namespace
