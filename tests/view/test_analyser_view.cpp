// The statistics view inside the chart layouts: its table and counters, the period selector following
// the chart's page, and the report bracket, driven offscreen as a user and the report dialog drive it.
#include "view/ReadingViews.h"
#include "view/widgets/frDateNavigator.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Event bit flags as the readings carry them. CS is tested with a bitwise and, so a reading stays
// a control-solution test whatever meal bits it also carries.
constexpr int PreMeal = 0x10, PostMeal = 0x20, CS = 0x02;

// The week of the view-model tests: seven readings analysed (one below, four in, two above 70-180)
// and one control-solution test.
std::vector<TReading> KnownWeek() {
    // Against the fixture's 70-180 range, the analysed values 100, 200, 60, 150, 181, 70 and 180
    // sum to 941. Only 60 lies below the range and 181 and 200 above it, so both bounds count as
    // in range. The 0x30 reading carries both meal bits and lands in the pre-meal row, as that
    // row's count of 3 shows.
    return {At(2024, 3, 4, 7, 0, 100, PreMeal), At(2024, 3, 4, 9, 0, 200, PostMeal),
            At(2024, 3, 4, 12, 0, 60, PreMeal), At(2024, 3, 5, 8, 0, 150),
            At(2024, 3, 5, 19, 0, 181),         At(2024, 3, 5, 20, 0, 300, CS),
            At(2024, 3, 6, 7, 0, 70, 0x30),     At(2024, 3, 10, 13, 0, 180, PostMeal)};
}

// Reads the analyser view's widgets by object name and checks them against what the chart
// view-model shows. Each test starts from the fixture's English, mg/dL and 70-180 options.
class AnalyserViewTest : public ReadingViewTest {
protected:
    template <class T> T* Child(const char* name) const {
        T* child = FAnalysis->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(child) << name;
        return child;
    }
    // Index 0 is the whole period and index 1 the chart's page, as the period-type checks below
    // rely on.
    QComboBox* Selector() const { return Child<QComboBox>("ComboBoxPeriodType"); }
    QString Label(const char* name) const { return Child<QLabel>(name)->text(); }
    QString Cell(int row, int column) const {
        const QTableWidgetItem* item = FAnalysis->Grid()->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    TvmGlucoseAnalyser& Vm() const { return FAnalysis->vm(); }
    // Readings analysed and control-solution tests among the readings within the chart's page now.
    static std::pair<int, int> OnThePage(const std::vector<TReading>& readings) {
        // Takes the page from the chart view-model at the time of the call, so it must be called
        // again after each page change to match the analyser.
        const TPeriod& page = vmOf<TvmGlucoseChart>().Period();
        std::pair<int, int> counts;
        // Readings flagged CS go to the second count and all others to the first, the same split
        // as the available and control-solution labels make.
        for (const TReading& r : readings)
            if (page.Contains(r.When))
                ++((r.Event & CS) ? counts.second : counts.first);
        return counts;
    }
    // Pixels of a cell drawn in a strong colour: blue, red, or neither.
    int ColouredPixels(int row, int column, bool blue) const {
        QTableWidget* grid = FAnalysis->Grid();
        // The grab is in device pixels while visualRect is in logical pixels. The ratio below
        // scales the cell so both agree on high-density screens.
        const QImage image = grid->viewport()->grab().toImage();
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        const qreal scale = image.devicePixelRatio();
        int n = 0;
        for (int y = int(cell.top() * scale); y < int(cell.bottom() * scale); ++y)
            for (int x = int(cell.left() * scale); x < int(cell.right() * scale); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A pixel counts as blue only when blue exceeds 180 while red and green stay under
                // 90, and as red the other way round, so dark text does not count.
                if (blue ? c.blue() > 180 && c.red() < 90 && c.green() < 90
                         : c.red() > 180 && c.blue() < 90 && c.green() < 90)
                    ++n;
            }
        return n;
    }
};

TEST_F(AnalyserViewTest, TableAndCountersOfAKnownWeek) {
    QTableWidget* grid = FAnalysis->Grid();
    EXPECT_EQ(FAnalysis->parentWidget(), FSingle->AnalysisBox()) << "the single layout shows the statistics";
    // The two header rows exist before any source is published, and the selector and its label
    // stay disabled until readings arrive.
    EXPECT_EQ(grid->rowCount(), 2) << "only the header before any source";
    EXPECT_EQ(Label("LabelTotalCnt"), QStringLiteral("-"));
    EXPECT_FALSE(Selector()->isEnabled());
    EXPECT_FALSE(Child<QLabel>("LabelAnalysisWay")->isEnabled());
    EXPECT_EQ(Selector()->currentIndex(), 0);
    EXPECT_EQ(Selector()->itemText(0), QStringLiteral("Whole period"));

    PublishDownload(KnownWeek());
    QApplication::processEvents();
    // Two header rows come first, then the four kinds in rows 2 to 5 (pre-meal, post-meal, other,
    // total), then the weekdays Monday to Sunday in rows 6 to 12.
    ASSERT_EQ(grid->rowCount(), 13);
    EXPECT_TRUE(Selector()->isEnabled());
    EXPECT_TRUE(Child<QLabel>("LabelAnalysisWay")->isEnabled());
    // The whole period runs from the date of the earliest reading to that of the latest, here
    // Monday 4 to Sunday 10 March.
    EXPECT_EQ(Selector()->itemText(0), QStringLiteral("Whole period: 2024/03/04 ~2024/03/10"));
    // The graph entry takes its dates from the chart view-model, so it matches whatever page the
    // chart opened on.
    EXPECT_EQ(Selector()->itemText(1),
              QStringLiteral("Graph: %1 ~%2")
                  .arg(vmOf<TvmGlucoseChart>().PeriodMinStr(), vmOf<TvmGlucoseChart>().PeriodMaxStr()));

    // the two header rows: five columns over both, the counts under one heading
    const std::pair<std::pair<int, int>, const char*> header[] = {{{0, 1}, "Avg"},
                                                                  {{0, 2}, "Min"},
                                                                  {{0, 3}, "Max"},
                                                                  {{0, 4}, "SD"},
                                                                  {{0, 5}, "Number of readings"},
                                                                  {{1, 5}, "Hypo"},
                                                                  {{1, 6}, "Other"},
                                                                  {{1, 7}, "Hyper"},
                                                                  {{1, 8}, "Count"}};
    for (const auto& [at, text] : header)
        EXPECT_EQ(Cell(at.first, at.second), QLatin1String(text)) << at.first << "," << at.second;
    // Columns 0 to 4 fill both header rows, while the count heading spans columns 5 to 8 above its
    // four sub-headings.
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(grid->rowSpan(0, column), 2) << column;
    EXPECT_EQ(grid->columnSpan(0, 5), 4);
    // The spanned heading has no column of its own, so its text must fit within the summed width
    // of columns 5 to 8.
    const int spanned =
        grid->columnWidth(5) + grid->columnWidth(6) + grid->columnWidth(7) + grid->columnWidth(8);
    EXPECT_GE(spanned, grid->fontMetrics().horizontalAdvance(QStringLiteral("Number of readings")));

    // Averages truncate: pre-meal 230 / 3 = 76, other 331 / 2 = 165, total 941 / 7 = 134. The SD
    // divides by n - 1: for pre-meal, 100, 60 and 70 have a mean of 76.7 and squares summing to
    // 866.7, so 866.7 / 2 = 433.3, whose root is 20.8. A day without readings shows zeros, and a
    // single reading gives an SD of 0.0.
    const std::pair<int, std::vector<const char*>> rows[] = {
        {2, {"Pre-meal", "76", "60", "100", "20.8", "1", "2", "0", "3"}},
        {3, {"Post-meal", "190", "180", "200", "14.1", "0", "1", "1", "2"}},
        {4, {"Other", "165", "150", "181", "21.9", "0", "1", "1", "2"}},
        {5, {"Total", "134", "60", "200", "57.2", "1", "4", "2", "7"}},
        {6, {"Mon", "120", "60", "200", "72.1", "1", "1", "1", "3"}},
        {9, {"Thu", "0", "0", "0", "0.0", "0", "0", "0", "0"}},
        {12, {"Sun", "180", "180", "180", "0.0", "0", "1", "0", "1"}}};
    for (const auto& [row, texts] : rows)
        for (int column = 0; column < 9; ++column)
            EXPECT_EQ(Cell(row, column), QLatin1String(texts[size_t(column)])) << row << "," << column;

    // The total counts all eight readings, the available label the seven analysed ones and the CS
    // label the one control-solution test.
    EXPECT_EQ(Label("LabelTotalCnt"), QStringLiteral("8"));
    EXPECT_EQ(Label("LabelAvailableCnt"), QStringLiteral("7"));
    EXPECT_EQ(Label("LabelCSCnt"), QStringLiteral("1"));
    for (const char* name : {"ImageAvailableCnt", "LabelAvailableCnt", "ImageCSCnt", "LabelCSCnt"})
        EXPECT_TRUE(Child<QWidget>(name)->isVisible()) << name;

    // below-range counts in blue and above-range counts in red, also on the selected row
    for (bool selected : {false, true}) {
        // Selecting the total row checks that the highlight keeps the colours of its counts.
        if (selected)
            grid->selectRow(5);
        // In the total row, the 1 below range is drawn blue and the 2 above range red, while the
        // in-range 4 uses neither colour and the "Hypo" sub-heading in row 1 is not blue.
        EXPECT_GT(ColouredPixels(5, 5, true), 0) << "hypo column, selected " << selected;
        EXPECT_GT(ColouredPixels(5, 7, false), 0) << "hyper column, selected " << selected;
        EXPECT_EQ(ColouredPixels(5, 6, true) + ColouredPixels(5, 6, false), 0) << "in range, plain";
        EXPECT_EQ(ColouredPixels(1, 5, true), 0) << "the header is black";
    }
    EXPECT_EQ(grid->horizontalScrollBar()->isVisible(), false) << "the columns fit";

    // without control-solution tests only the total is shown
    PublishDownload({At(2024, 3, 4, 7, 0, 100), At(2024, 3, 4, 8, 0, 120)});
    // The new download replaces the earlier readings. With no control-solution test among them,
    // the available and CS counters hide and only the total shows.
    QApplication::processEvents();
    EXPECT_EQ(Label("LabelTotalCnt"), QStringLiteral("2"));
    for (const char* name : {"ImageAvailableCnt", "LabelAvailableCnt", "ImageCSCnt", "LabelCSCnt"})
        EXPECT_FALSE(Child<QWidget>(name)->isVisible()) << name;
    EXPECT_EQ(Cell(5, 8), QStringLiteral("2"));
}

// With control-solution tests alone, both extra counters show, the available one reading 0, and
// the total row's average falls back to "0".
TEST_F(AnalyserViewTest, OnlyControlSolutionTestsShowBothExtraCounters) {
    PublishDownload({At(2024, 3, 4, 7, 0, 300, CS), At(2024, 3, 5, 7, 0, 40, CS)});
    QApplication::processEvents();
    EXPECT_EQ(Label("LabelTotalCnt"), QStringLiteral("2"));
    EXPECT_EQ(Label("LabelAvailableCnt"), QStringLiteral("0"));
    EXPECT_EQ(Label("LabelCSCnt"), QStringLiteral("2"));
    EXPECT_TRUE(Child<QWidget>("LabelAvailableCnt")->isVisible());
    EXPECT_TRUE(Child<QWidget>("LabelCSCnt")->isVisible());
    EXPECT_EQ(Cell(5, 1), QStringLiteral("0"));
}

// Weeks gives 45 days of four readings, 180 in all. The reading with index 41 is the one
// control-solution test, which leaves 179 analysed.
TEST_F(AnalyserViewTest, GraphFollowsTheChartsPage) {
    const std::vector<TReading> readings = Weeks();
    PublishDownload(readings);
    QApplication::processEvents();
    EXPECT_EQ(Label("LabelAvailableCnt"), QString::number(179));
    // The selector sets the view-model's period type at once, with no event processing in between.
    Selector()->setCurrentIndex(1);
    EXPECT_EQ(Vm().PeriodType(), awChart);
    const auto [analysed, tests] = OnThePage(readings);
    // The opening chart page holds some but not all of the 45 days, so its count differs from the
    // whole period's.
    ASSERT_GT(analysed, 0);
    ASSERT_LT(analysed, 179);
    EXPECT_EQ(Label("LabelAvailableCnt"), QString::number(analysed));
    EXPECT_EQ(Cell(5, 8), QString::number(analysed));

    // another page: the table follows at once, and so does the selector's text
    const QString before = Selector()->itemText(1);
    // ButtonFirst turns the chart to its first page, and the analyser follows that page.
    FChart->findChild<QToolButton*>(QStringLiteral("ButtonFirst"))->click();
    QApplication::processEvents();
    const auto [first, firstTests] = OnThePage(readings);
    // The total label counts the page's control-solution tests too, while the table's count cell
    // leaves them out.
    EXPECT_EQ(Label("LabelTotalCnt"), QString::number(first + firstTests));
    EXPECT_EQ(Cell(5, 8), QString::number(first));
    EXPECT_NE(Selector()->itemText(1), before);
    EXPECT_TRUE(Selector()->itemText(1).startsWith(QStringLiteral("Graph: 2024/03/01 ~")))
        << Selector()->itemText(1).toStdString();

    Selector()->setCurrentIndex(0);
    EXPECT_EQ(Vm().PeriodType(), awTotal);
    // Back on the whole period, the count returns to all 179 analysed readings.
    EXPECT_EQ(Cell(5, 8), QString::number(179));
}

TEST_F(AnalyserViewTest, ReportBracketShowsTheChartsPeriodAndRestoresTheChoice) {
    const std::vector<TReading> readings = Weeks();
    PublishDownload(readings);
    QApplication::processEvents();
    const int onPage = OnThePage(readings).first;

    // A report's begin switches the selector to the chart's page, so the report's figures cover
    // what the chart shows.
    MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
    EXPECT_EQ(Selector()->currentIndex(), 1);
    EXPECT_EQ(Vm().PeriodType(), awChart);
    EXPECT_EQ(Vm().LogAnalysis().TotalCnt(), onPage) << "what the report reads";
    // the export dialog announces a report of its own inside the first
    MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
    MsgRouter().Notify(ev::enGlucoseReportDlgEnd);
    EXPECT_EQ(Vm().PeriodType(), awChart) << "still inside the outer report";
    MsgRouter().Notify(ev::enGlucoseReportDlgEnd);
    EXPECT_EQ(Selector()->currentIndex(), 0);
    EXPECT_EQ(Vm().PeriodType(), awTotal);
    EXPECT_EQ(Vm().LogAnalysis().TotalCnt(), 179);
    MsgRouter().Notify(ev::enGlucoseReportDlgEnd);
    EXPECT_EQ(Selector()->currentIndex(), 0) << "an end without a begin changes nothing";

    // the user's own choice of the chart's period stays after a report
    Selector()->setCurrentIndex(1);
    // When the chart's page was already chosen before the report, the end restores that same
    // choice.
    MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
    MsgRouter().Notify(ev::enGlucoseReportDlgEnd);
    EXPECT_EQ(Selector()->currentIndex(), 1);
    EXPECT_EQ(Vm().PeriodType(), awChart);
}

// Switches to Korean with mmol/L. The selector keeps its choice, while its texts, the kind column
// and the headings are rebuilt in the new language.
TEST_F(AnalyserViewTest, PreferencesKeepTheChosenPeriodAndShowTheNewUnitAndLanguage) {
    PublishDownload(KnownWeek());
    Selector()->setCurrentIndex(1);
    Prefer(0, 1, 0);
    EXPECT_EQ(Selector()->currentIndex(), 1);
    EXPECT_EQ(Vm().PeriodType(), awChart);
    EXPECT_TRUE(Selector()->itemText(1).startsWith(QStringLiteral("그래프: ")))
        << Selector()->itemText(1).toStdString();
    EXPECT_EQ(Cell(5, 0), QStringLiteral("전체"));
    // 134 / 18 = 7.44, shown truncated to one decimal.
    EXPECT_EQ(Cell(5, 1), QStringLiteral("7.4")) << "134 mg/dL";
    EXPECT_EQ(Cell(0, 5), QStringLiteral("측정 횟수"));
    EXPECT_EQ(Child<QLabel>("LabelAnalysisWay")->text(), QStringLiteral("분석 기간: "));
}

// A download takes its range from the options, so raising the option's bound and announcing the
// change reclassifies the shown readings without publishing them again.
TEST_F(AnalyserViewTest, ANewTargetRangeMovesTheReadingsBetweenTheClassesAtOnce) {
    PublishDownload(KnownWeek());
    EXPECT_EQ(Cell(2, 5), QStringLiteral("1"));
    // the default range edited while a meter's readings are shown: 70 and 60 are now below it
    FDB->Option().Hypo = 100;
    MsgRouter().Notify(ev::enPreferencesTargetGlucoseChanged);
    EXPECT_EQ(Cell(2, 5), QStringLiteral("2")) << "pre-meal below";
    EXPECT_EQ(Cell(2, 6), QStringLiteral("1")) << "pre-meal in range: 100, the bound";
    // The total below range is 2 because 60 and 70 are the only analysed values under 100.
    EXPECT_EQ(Cell(5, 5), QStringLiteral("2"));
}

TEST_F(AnalyserViewTest, ScreenshotsInTheSingleLayoutInEveryLanguageAndNoLanguageCutsATextOrScrolls) {
    PublishDownload(KnownWeek());
    // Each language index as the options store it, paired with the code used in the screenshot
    // names.
    const std::pair<int, const char*> languages[] = {{1, "en"}, {0, "ko"}, {2, "zh_CN"},
                                                     {3, "fi"}, {4, "sv"}, {5, "it"}};
    for (const auto& [language, code] : languages) {
        Prefer(language, 0, 0);
        FAnalysis->Grid()->selectRow(5);
        QApplication::processEvents();
        {
            // High-density screens get an @2x suffix, so their captures stay apart from
            // normal-density ones.
            const QString suffix = qApp->devicePixelRatio() > 1 ? QStringLiteral("@2x") : QString();
            SaveScreenshot(FPage.get(),
                           QStringLiteral("statistics_single_layout_%1%2").arg(QLatin1String(code), suffix));
            SaveScreenshot(FAnalysis.get(),
                           QStringLiteral("statistics_%1%2").arg(QLatin1String(code), suffix));
        }
        QTableWidget* grid = FAnalysis->Grid();
        EXPECT_FALSE(grid->verticalScrollBar()->isVisible()) << code << ": the whole table shows";
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << code << ": every column shows";
        // The two header rows are measured in a demi-bold version of the grid's font, and the body
        // rows in the plain font.
        const QFont bold = [&] {
            QFont f = grid->font();
            f.setWeight(QFont::DemiBold);
            return f;
        }();
        for (int column = 0; column < 9; ++column)
            for (int row = 0; row < grid->rowCount(); ++row)
                if (grid->columnSpan(row, column) == 1 && grid->item(row, column)) {
                    const QFontMetrics metrics(row < 2 ? bold : grid->font());
                    EXPECT_LE(metrics.horizontalAdvance(grid->item(row, column)->text()),
                              grid->columnWidth(column))
                        << code << ": cell " << row << "," << column << " is not cut";
                }
        auto* selector = Child<QComboBox>("ComboBoxPeriodType");
        // A combo box narrower than its size hint would cut the period text.
        EXPECT_GE(selector->width(), selector->sizeHint().width()) << code << ": the period shows whole";
    }
}

} // namespace
