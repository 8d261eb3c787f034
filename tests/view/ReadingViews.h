#pragma once

// The resident reading views as the main routine creates them, arranged like the patient reading
// page (logbook left, chart layout host right), over a scratch database and the localization service.
#include "i18n/svc.i18n.h"
#include "support/TestSupport.h"
#include "view/ReadingSources.h"
#include "view/widgets/v.Glucose.Analyser.h"
#include "view/widgets/v.Glucose.Chart.h"
#include "view/widgets/v.Glucose.Logbook.h"
#include "view/widgets/v.Glucose.SingleView.h"
#include "view/widgets/v.Glucose.TabView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTableView>
#include <QtTest/QTest>
#include <cmath>

class ReadingViewTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        TOption& o = FDB->Option();
        o.Language = 1;
        o.GlucoseUnit = 0;
        o.DateFormat = 0;
        o.Hypo = 70;
        o.Hyper = 180;
        o.GlucoseCntPerPeriod = 7;
        FI18n = std::make_unique<Ti18n>();
        FTab = std::make_unique<TvGlucoseTabView>();
        FSingle = std::make_unique<TvGlucoseSingleView>();
        FLogbook = std::make_unique<TvGlucoseLogbook>();
        FChart = std::make_unique<TvGlucoseChart>();
        FAnalysis = std::make_unique<TvGlucoseAnalyser>();
        FPage = std::make_unique<QWidget>();
        FPage->resize(1106, 640);
        auto* layout = new QHBoxLayout(FPage.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(1);
        FLogbookPanel = new QWidget(FPage.get());
        FLogbookPanel->setFixedWidth(373);
        FViewPanel = new QWidget(FPage.get());
        layout->addWidget(FLogbookPanel);
        layout->addWidget(FViewPanel, 1);
        TvForm::PlaceOn(FLogbook.get(), FLogbookPanel);
        TvForm::PlaceOn(FSingle.get(), FViewPanel);
        FPage->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // views first: they live inside one another
        FAnalysis.reset();
        FChart.reset();
        FLogbook.reset();
        FSingle.reset();
        FTab.reset();
        FPage.reset();
        FI18n.reset();
        DatabaseTest::TearDown();
    }

    // Switches language, unit and date format the way the preferences dialog does.
    void Prefer(int language, int unit, int dateFormat) {
        TOption& o = FDB->Option();
        o.Language = language;
        o.GlucoseUnit = unit;
        o.DateFormat = dateFormat;
        FI18n->LocalInfosAssign();
        MsgRouter().Notify(ev::enLanguageChanged);
        MsgRouter().Notify(ev::enPreferencesChanged);
        QApplication::processEvents();
    }

    // A patient's month and a half: four readings a day with meal markers, a few lows and highs,
    // one control-solution test.
    static std::vector<TReading> Weeks(int days = 45) {
        std::vector<TReading> readings;
        const QDate first(2024, 3, 1);
        const int times[][3] = {{7, 20, 0x10}, {9, 40, 0x20}, {12, 50, 0x10}, {19, 15, 0}};
        for (int d = 0; d < days; ++d)
            for (int s = 0; s < 4; ++s) {
                const int n = d * 4 + s;
                int value = 118 + int(42 * std::sin(n * 0.9) + 30 * std::sin(n * 0.23)) + (s == 1 ? 45 : 0);
                if (n % 23 == 7)
                    value = 58;
                if (n % 31 == 12)
                    value = 246;
                int event = times[s][2];
                if (n == 41) {
                    value = 131;
                    event = 0x02;
                }
                readings.push_back(
                    TReading{QDateTime(first.addDays(d), QTime(times[s][0], times[s][1])), value, event});
            }
        return readings;
    }

    QTableView* Grid() const { return FLogbook->findChild<QTableView*>(QStringLiteral("printgrid")); }

    std::unique_ptr<Ti18n> FI18n;
    std::unique_ptr<QWidget> FPage;
    QWidget* FLogbookPanel = nullptr;
    QWidget* FViewPanel = nullptr;
    std::unique_ptr<TvGlucoseTabView> FTab;
    std::unique_ptr<TvGlucoseSingleView> FSingle;
    std::unique_ptr<TvGlucoseLogbook> FLogbook;
    std::unique_ptr<TvGlucoseChart> FChart;
    std::unique_ptr<TvGlucoseAnalyser> FAnalysis;
};

// What the router carries of one event, as the view-models publish it.
template <class T> class TPublished {
public:
    // Heard before the view-models, whose handlers may publish in turn and so reuse the payload slot.
    explicit TPublished(const char* name) {
        MsgRouter().OnBefore(name, [this] { Values.push_back(MsgRouter().Value<T>()); });
    }
    std::vector<T> Values;
};
