// The insight tab: readings in the consensus ranges beside the goals, mean, SD and CV with the 36%
// verdict, days with readings and the daily profile, for a patient whose readings are known.
#include "support/MainWindowTest.h"
#include "view/ReadingViews.h"
#include "view/session/m.Glucose.LogbookModel.h"
#include "view/session/m.GlucoseInsightPaint.h"
#include "view/widgets/v.Glucose.Insight.h"
#include "view/widgets/v.User.Glucose.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTabWidget>

namespace {

// A paint device that keeps the texts drawn on it, in drawing order.
class TTextCapture : public QPaintDevice {
public:
    explicit TTextCapture(const QSize& ASize) : FSize(ASize) {}
    QPaintEngine* paintEngine() const override { return &FEngine; }
    const QStringList& Texts() const { return FEngine.Texts; }

protected:
    int metric(PaintDeviceMetric AMetric) const override {
        switch (AMetric) {
        case PdmWidth:
            return FSize.width();
        case PdmHeight:
            return FSize.height();
        case PdmWidthMM:
            return FSize.width() * 254 / 960;
        case PdmHeightMM:
            return FSize.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class TEngine : public QPaintEngine {
    public:
        TEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& AItem) override { Texts << AItem.text(); }
        Type type() const override { return QPaintEngine::User; }
        QStringList Texts;
    };
    QSize FSize;
    mutable TEngine FEngine;
};

// The texts a paint left, in drawing order.
struct TDrawn {
    QStringList Texts;
    bool Has(const QString& AText) const { return Texts.contains(AText); }
    bool HasPart(const QString& AText) const { return Texts.join(u'\n').contains(AText); }
};

class InsightViewTest : public ReadingViewTest {
protected:
    void SetUp() override {
        ReadingViewTest::SetUp();
        FInsight = std::make_unique<TvGlucoseInsight>();
        FInsight->resize(1000, 560);
        FInsight->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        FInsight.reset();
        ReadingViewTest::TearDown();
    }

    // What the drawn part shows now.
    TDrawn Drawn() const {
        TTextCapture capture(FInsight->Canvas()->size());
        FInsight->Canvas()->render(&capture);
        return {capture.Texts()};
    }

    // Three days, ten readings, one in each outer range, six in range and a control-solution test:
    // mean 1365 / 10 = 136.5 mg/dL, SD sqrt(45902.5 / 9) = 71.4, CV 52.3% (unstable).
    static std::vector<TReading> ThreeDays() {
        return {
            At(2024, 3, 4, 7, 10, 50),       At(2024, 3, 4, 9, 30, 65),   At(2024, 3, 4, 12, 40, 100),
            At(2024, 3, 4, 19, 5, 150),      At(2024, 3, 5, 7, 20, 200),  At(2024, 3, 5, 9, 45, 300),
            At(2024, 3, 5, 13, 0, 120),      At(2024, 3, 5, 18, 30, 130), At(2024, 3, 6, 7, 0, 110),
            At(2024, 3, 6, 8, 0, 131, 0x02), At(2024, 3, 6, 20, 15, 140),
        };
    }

    std::unique_ptr<TvGlucoseInsight> FInsight;
};

TEST_F(InsightViewTest, KnownReadingsShowTheirRangesGoalsAndFigures) {
    PublishPatient(StorePatient(ThreeDays(), 70, 180));
    QApplication::processEvents();
    EXPECT_TRUE(FInsight->PeriodTypeBox()->isEnabled());
    EXPECT_EQ(FInsight->PeriodTypeBox()->currentText(), QStringLiteral("Whole period"));
    EXPECT_EQ(FInsight->PeriodLabel()->text(), QStringLiteral("2024/03/04 ~ 2024/03/06"));

    const TDrawn drawn = Drawn();
    // a row per range: name, bounds, share, count; the unit over the bounds
    EXPECT_TRUE(drawn.Has(QStringLiteral("mg/dL")));
    struct TRow {
        const char *Name, *Bounds, *Share, *Count;
    };
    const TRow rows[] = {
        {"Very high", ">250", "10.0%", "1"},  {"High", "181-250", "10.0%", "1"},
        {"In range", "70-180", "60.0%", "6"}, {"Low", "54-69", "10.0%", "1"},
        {"Very low", "<54", "10.0%", "1"},
    };
    for (const TRow& row : rows) {
        const int at = int(drawn.Texts.indexOf(QLatin1String(row.Name)));
        ASSERT_GE(at, 0) << row.Name << " in " << drawn.Texts.join(u'|').toStdString();
        ASSERT_LT(at + 3, drawn.Texts.size());
        EXPECT_EQ(drawn.Texts[at + 1], QLatin1String(row.Bounds)) << row.Name;
        EXPECT_EQ(drawn.Texts[at + 2], QLatin1String(row.Share)) << row.Name;
        EXPECT_EQ(drawn.Texts[at + 3], QLatin1String(row.Count)) << row.Name;
    }
    // the goals with what the period reached: below 70 is 20% (goal <4%), above 180 is 20% (<25%)
    for (const char* goal : {"In range (70-180)", "Below range (<70)", "Very low (<54)", "Above range (>180)",
                             "Very high (>250)", ">70%", "<4%", "<1%", "<25%", "<5%", "20.0%"})
        EXPECT_TRUE(drawn.Has(QLatin1String(goal))) << goal;
    EXPECT_TRUE(drawn.Has(QStringLiteral("% of readings")));
    EXPECT_TRUE(drawn.HasPart(QStringLiteral("not time in range")));
    // the figures: the control-solution test is left out
    for (const char* text : {"136.5", "71.4", "52.3%", "unstable (>36%)", "3.3", "3 of 3", "10", "36%",
                             "Readings per day", "Days with readings", "control solution left out: 1"})
        EXPECT_TRUE(drawn.Has(QLatin1String(text))) << text;
    EXPECT_FALSE(drawn.HasPart(QString::fromUtf8("stable (≤")));
    EXPECT_TRUE(drawn.HasPart(QStringLiteral("Percentiles: linear interpolation between order statistics")));
    EXPECT_TRUE(drawn.Has(QStringLiteral("Target range 70-180")));
    EXPECT_FALSE(drawn.HasPart(QStringLiteral("No readings in this period")));
}

// The chart's page holds the three days' ten readings but not one two weeks before; two readings of
// one day make a stable CV.
TEST_F(InsightViewTest, ThePeriodTypeChoosesTheDaysCounted) {
    std::vector<TReading> readings = ThreeDays();
    readings.insert(readings.begin(), At(2024, 2, 20, 8, 0, 90));
    PublishPatient(StorePatient(readings));
    QApplication::processEvents();
    EXPECT_EQ(FInsight->PeriodLabel()->text(), QStringLiteral("2024/02/20 ~ 2024/03/06"));
    TDrawn drawn = Drawn();
    EXPECT_TRUE(drawn.Has(QStringLiteral("4 of 16")));
    EXPECT_TRUE(drawn.Has(QStringLiteral("0.7"))) << "11 readings over 16 days";

    FInsight->PeriodTypeBox()->setCurrentIndex(awChart);
    QApplication::processEvents();
    EXPECT_EQ(FInsight->vm().PeriodType(), awChart);
    // the newest page: seven calendar days back from the newest reading, from its oldest reading on
    EXPECT_EQ(FInsight->PeriodLabel()->text(), QStringLiteral("2024/03/04 ~ 2024/03/06"));
    drawn = Drawn();
    EXPECT_TRUE(drawn.Has(QStringLiteral("3 of 3")));
    EXPECT_TRUE(drawn.Has(QStringLiteral("3.3"))) << "10 readings over 3 days";
    EXPECT_TRUE(drawn.Has(QStringLiteral("52.3%")));

    // a patient with two readings on one day: mean 125, SD 21.2, CV 17.0%
    PublishPatient(StorePatient({At(2024, 3, 6, 8, 0, 110), At(2024, 3, 6, 20, 0, 140)}));
    FInsight->PeriodTypeBox()->setCurrentIndex(awTotal);
    QApplication::processEvents();
    drawn = Drawn();
    for (const char* text : {"125.0", "21.2", "17.0%", "stable (≤36%)", "1 of 1", "2.0"})
        EXPECT_TRUE(drawn.Has(QString::fromUtf8(text))) << text;
}

TEST_F(InsightViewTest, MmolShowsTheRangesInItsOwnBounds) {
    PublishPatient(StorePatient(ThreeDays()));
    Prefer(1, 1, 0);
    const TDrawn drawn = Drawn();
    for (const char* text :
         {"<3.0", "3.0-3.8", "3.9-10.0", "10.1-13.9", ">13.9", "In range (3.9-10.0)", "Below range (<3.9)",
          "Above range (>10.0)", "7.6", "4.0", "52.3%", "60.0%", "mmol/L", "Daily profile (mmol/L)"})
        EXPECT_TRUE(drawn.Has(QLatin1String(text))) << text;
    EXPECT_FALSE(drawn.HasPart(QStringLiteral("mg/dL")));
    EXPECT_FALSE(drawn.HasPart(QStringLiteral("70-180")));

    // the decimal comma of Finnish reaches the bounds and the figures
    Prefer(3, 1, 0);
    const TDrawn finnish = Drawn();
    EXPECT_TRUE(finnish.Has(QStringLiteral("3,9-10,0")));
    EXPECT_TRUE(finnish.Has(QStringLiteral("7,6")));
}

TEST_F(InsightViewTest, APeriodWithoutReadingsSaysSo) {
    PublishPatient(StorePatient({}));
    QApplication::processEvents();
    TDrawn drawn = Drawn();
    EXPECT_EQ(drawn.Texts.count(QStringLiteral("No readings in this period")), 3) << "bar, figures, profile";
    EXPECT_FALSE(drawn.Has(QStringLiteral("% of readings")));
    EXPECT_FALSE(FInsight->PeriodTypeBox()->isEnabled());
    EXPECT_TRUE(FInsight->PeriodLabel()->text().isEmpty());

    // control-solution tests alone are no readings either
    PublishPatient(StorePatient({At(2024, 3, 6, 8, 0, 131, 0x02)}));
    QApplication::processEvents();
    drawn = Drawn();
    EXPECT_EQ(drawn.Texts.count(QStringLiteral("No readings in this period")), 3);
}

// An hour with five readings gets its bands and median; a thinner hour shows its readings as points.
TEST_F(InsightViewTest, ProfileBandsOnlyHoursWithFiveReadings) {
    // pixels of the colour inside the plot (heading, axis labels and legend left out)
    const auto pixels = [this](const QColor& AColour) {
        QImage image(1000, 520, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        GlucoseInsightPaint::PaintProfile(painter, QRectF(0, 0, 1000, 520), FInsight->vm());
        painter.end();
        int found = 0;
        for (int y = 40; y < 380; ++y)
            for (int x = 80; x < 990; ++x) {
                const QColor c = image.pixelColor(x, y);
                found += std::abs(c.red() - AColour.red()) + std::abs(c.green() - AColour.green()) +
                                     std::abs(c.blue() - AColour.blue()) <
                                 12
                             ? 1
                             : 0;
            }
        return found;
    };
    const QColor median(16, 48, 120), point(60, 60, 60);
    std::vector<TReading> thin;
    for (int d = 0; d < 4; ++d)
        thin.push_back(At(2024, 3, 1 + d, 22, 5 * d, 150 + 20 * d));
    PublishPatient(StorePatient(thin));
    QApplication::processEvents();
    EXPECT_EQ(pixels(median), 0) << "four readings in the hour: no median";
    EXPECT_GT(pixels(point), 20);

    std::vector<TReading> banded = thin;
    banded.push_back(At(2024, 3, 5, 22, 40, 120));
    PublishPatient(StorePatient(banded));
    QApplication::processEvents();
    EXPECT_EQ(FInsight->vm().Insight().Hour(22).Count, 5) << "a reading at 22:00 belongs to 22 h";
    EXPECT_GT(pixels(median), 20) << "five readings: the median";
    EXPECT_EQ(pixels(point), 0) << "and no single points";
}

// Drawn on a page as the report draws (1/96-inch units on a 1200 dpi PDF), the texts stay text and
// the sizes follow the units: a reader of the file finds the figures.
TEST_F(InsightViewTest, OnAPdfPageTheTextStaysText) {
    PublishPatient(StorePatient(ThreeDays(), 70, 180));
    QApplication::processEvents();
    const QString pdf = FWorkDir.filePath(QStringLiteral("insight.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        painter.scale(1200.0 / 96, 1200.0 / 96);
        GlucoseInsightPaint::PaintRanges(painter, QRectF(48, 60, 698, 300), FInsight->vm());
        GlucoseInsightPaint::PaintFigures(painter, QRectF(48, 390, 330, 210), FInsight->vm());
        GlucoseInsightPaint::PaintProfile(painter, QRectF(48, 630, 698, 420), FInsight->vm());
    }
    const auto run = [](const QString& AProgram, const QStringList& AArguments) {
        QProcess p;
        p.start(AProgram, AArguments);
        EXPECT_TRUE(p.waitForFinished(60000)) << AProgram.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    for (const char* expected : {"% of readings", "Consensus goals", "In range (70-180)", ">70%", "60.0%",
                                 "136.5", "71.4", "52.3%", "unstable (>36%)", "3 of 3", "not time in range",
                                 "Median", "Percentiles: linear interpolation between order statistics"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // the page as a reader sees it
    QDir().mkpath(QStringLiteral(DMS_SCREENSHOT_DIR));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-singlefile"),
         pdf, QStringLiteral(DMS_SCREENSHOT_DIR "/insight_pdf_page")});
}

// The reading page: the logbook and chart on the first tab, the insight on the second, in the main
// window as the program builds it; screenshots of a realistic patient in English and Korean.
class InsightPageTest : public MainWindowTest {
protected:
    void StartOptions(TOption& o) override {
        o.Language = 1;
        o.GlucoseUnit = 0;
        o.DateFormat = 0;
        o.GlucoseCntPerPeriod = 14;
    }

    // Four weeks of three to six readings a day: fasting, after breakfast, lunch, afternoon, dinner,
    // late; the night and the late evening hold only a few readings.
    static std::vector<TReading> FourWeeks() {
        std::vector<TReading> readings;
        unsigned seed = 12345;
        const auto noise = [&seed](int spread) {
            seed = seed * 1103515245u + 12345u;
            return int((seed >> 16) % unsigned(2 * spread + 1)) - spread;
        };
        struct TSlot {
            int Hour, Base, Spread, Event;
        };
        const TSlot times[] = {{7, 132, 30, 0x10},  {9, 178, 45, 0x20},  {12, 140, 35, 0x10},
                               {15, 165, 50, 0x20}, {18, 150, 40, 0x10}, {22, 160, 45, 0}};
        for (int d = 0; d < 28; ++d) {
            const int count = 3 + (d * 5 + d / 3) % 4; // 3..6
            const int pick[][6] = {{0, 2, 4}, {0, 1, 2, 4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5}};
            for (int i = 0; i < count; ++i) {
                const TSlot& s = times[pick[count - 3][i]];
                int value = s.Base + noise(s.Spread);
                if (d % 9 == 4 && i == 0)
                    value = 61; // a morning low now and then
                if (d % 11 == 6 && i == 1)
                    value = 292;
                readings.push_back(At(2024, 2, 1, s.Hour, 5 + (noise(25) + 25), value, s.Event));
                readings.back().When = readings.back().When.addDays(d);
            }
            if (d % 10 == 3) // a night reading: a thin hour
                readings.push_back(At(2024, 2, 1 + d, 3, 15, d == 13 ? 48 : 96 + d));
        }
        return readings;
    }
};

TEST_F(InsightPageTest, ScreenshotOfTheInsightTab) {
    PublishPatient(StorePatient(FourWeeks(), 80, 160, QStringLiteral("Mirja"), QStringLiteral("Lahti")));
    QApplication::processEvents();
    TvUserGlucose& page = *FViews->UserGlucose;
    ASSERT_TRUE(page.isVisible());
    QTabWidget* tabs = page.Tabs();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->currentIndex(), int(TvUserGlucose::tbLogbook)) << "the logbook stays the first sight";
    EXPECT_TRUE(FViews->Logbook->isVisible());
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Logbook and chart"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Ranges and profile"));
    EXPECT_FALSE(FViews->Insight->isVisible());

    tabs->setCurrentIndex(TvUserGlucose::tbInsight);
    QApplication::processEvents();
    ASSERT_TRUE(FViews->Insight->isVisible());
    EXPECT_TRUE(tabs->widget(TvUserGlucose::tbInsight)->isAncestorOf(FViews->Insight.get()));
    // the offscreen screen is 800 pixels wide: first the page as narrow as that, then at its own width
    SaveScreenshot(FWindow.get(), QStringLiteral("insight_tab_narrow_en"));
    FWindow->resize(TvMain::ClientWidth, FWindow->height());
    QApplication::processEvents();
    EXPECT_GE(FViews->Insight->Canvas()->width(), 900) << "bar and profile side by side";
    SaveScreenshot(FWindow.get(), QStringLiteral("insight_tab_en"));

    FDB->Option().Language = 0;
    FI18n->LocalInfosAssign();
    MsgRouter().Notify(ev::enLanguageChanged);
    MsgRouter().Notify(ev::enPreferencesChanged);
    QApplication::processEvents();
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("범위 및 프로필"));
    EXPECT_EQ(FViews->Insight->PeriodTypeBox()->itemText(0), Ti18n::GetPeriodTypeStr(awTotal));
    SaveScreenshot(FWindow.get(), QStringLiteral("insight_tab_ko"));
    // the whole period is named as a period, not as a sum
    for (const auto& [language, code, period] :
         {std::tuple{3, "fi", "Koko jakso"}, std::tuple{4, "sv", "Hela perioden"},
          std::tuple{2, "zh_CN", "全部时间段"}}) {
        FDB->Option().Language = language;
        FI18n->LocalInfosAssign();
        MsgRouter().Notify(ev::enLanguageChanged);
        MsgRouter().Notify(ev::enPreferencesChanged);
        QApplication::processEvents();
        EXPECT_EQ(FViews->Insight->PeriodTypeBox()->itemText(0), QString::fromUtf8(period)) << code;
        // the label takes the width of its new word once the layout has run
        auto* label = FViews->Insight->findChild<QLabel*>(QStringLiteral("LabelPeriodType"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return label->width() >= label->sizeHint().width(); }, 2000))
            << code;
        SaveScreenshot(FWindow.get(), QStringLiteral("insight_tab_%1").arg(QLatin1String(code)));
    }

    // back on the first tab the logbook is where it was
    tabs->setCurrentIndex(TvUserGlucose::tbLogbook);
    QApplication::processEvents();
    EXPECT_TRUE(FViews->Logbook->isVisible());
    EXPECT_EQ(FViews->Logbook->Model()->rowCount(), int(FourWeeks().size()));
}

} // namespace
