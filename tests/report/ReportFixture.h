#pragma once

// The resident views a report reads (chart, statistics, the report's pies) over a scratch database
// and the localization service, with the band images and the user's settings file kept in the
// scratch folder.
#include "i18n/svc.i18n.h"
#include "report/session/m.ReportPage.h"
#include "report/session/mBitmapHelper.h"
#include "report/session/vm.BgImgDlg.h"
#include "report/session/vm.Glucose.ReportDlg.h"
#include "report/widgets/v.Glucose.ReportDlg.Chart.h"
#include "support/TestSupport.h"
#include "view/ReadingSources.h"
#include "view/session/vm.Glucose.Analyser.h"
#include "view/session/vm.Glucose.Chart.h"
#include "view/widgets/v.Glucose.Analyser.h"
#include "view/widgets/v.Glucose.Chart.h"

#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <cmath>

class ReportTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        BitmapHelper::SetProgramFolder(FWorkDir.path());
        // the user's settings file of this test only: a choice made here reaches no other run
        for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, FWorkDir.filePath(QStringLiteral("config")));
        TOption& o = FDB->Option();
        o.Language = 1;
        o.GlucoseUnit = 0;
        o.DateFormat = 0;
        o.Hypo = 70;
        o.Hyper = 180;
        o.GlucoseCntPerPeriod = 7;
        FI18n = std::make_unique<Ti18n>();
        FChart = std::make_unique<TvGlucoseChart>();
        FChart->resize(700, 400);
        FAnalysis = std::make_unique<TvGlucoseAnalyser>();
        FPies = std::make_unique<TvGlucoseReportDlgChart>();
    }
    void TearDown() override {
        FPies.reset();
        FAnalysis.reset();
        FChart.reset();
        FI18n.reset();
        BitmapHelper::SetProgramFolder({});
        DatabaseTest::TearDown();
    }

    void Prefer(int language, int unit = 0) {
        TOption& o = FDB->Option();
        o.Language = language;
        o.GlucoseUnit = unit;
        FI18n->LocalInfosAssign();
        FI18n->SetCulture(language);
        MsgRouter().Notify(ev::enLanguageChanged);
        MsgRouter().Notify(ev::enPreferencesChanged);
        QApplication::processEvents();
    }

    // What the report dialog does when it opens: the copies, the bands, the prepared page.
    std::unique_ptr<TReportPage> OpenReport(const QString& remark = {}) {
        MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
        vmOf<TvmBgImgDlg>().HeadFootDataAssign(vmOf<TvmGlucoseReportDlg>().GetLabels(QStringLiteral("Addr")));
        auto page = std::make_unique<TReportPage>();
        page->SetRemark(remark);
        page->Prepare();
        return page;
    }
    void CloseReport() { MsgRouter().Notify(ev::enGlucoseReportDlgEnd); }

    // Six weeks of four readings a day with meal markers, lows and highs, one control test.
    static std::vector<TReading> Weeks(int days = 42) {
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
                readings.push_back(TReading{QDateTime(first.addDays(d), QTime(times[s][0], times[s][1])),
                                            value, n == 41 ? 0x02 : times[s][2]});
            }
        return readings;
    }

    // Runs a poppler tool and returns its standard output.
    static QString Run(const QString& program, const QStringList& arguments) {
        QProcess p;
        p.start(program, arguments);
        EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    std::unique_ptr<Ti18n> FI18n;
    std::unique_ptr<TvGlucoseChart> FChart;
    std::unique_ptr<TvGlucoseAnalyser> FAnalysis;
    std::unique_ptr<TvGlucoseReportDlgChart> FPies;
};
