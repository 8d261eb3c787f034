// A download from the virtual cable meter reaches the logbook and the chart in the main window.
#include "ReadingSources.h"
#include "app/widgets/v.Main.h"
#include "core/session/vm.Main.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "data/mSqlite.h"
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
#include "view/widgets/v.User.Glucose.h"
#include "view/widgets/v.UserList.Form.h"

#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QProgressBar>
#include <QtTest/QTest>

namespace {

// Each test gets a database of its own, through DatabaseTest, for the window and the views to use.
class ReadingsPageTest : public DatabaseTest {};

TEST_F(ReadingsPageTest, ADownloadShowsInTheLogbookAndTheChart) {
    Ti18n i18n;
    TvMain window;
    // TResidentViews supplies the logbook and the chart that the window shows.
    TResidentViews views;
    TvGlucoseLogbook& logbook = *views.Logbook;
    TvGlucoseChart& chart = *views.Chart;
    window.show();
    // Before any download there is nothing to show, so the logbook stays hidden.
    EXPECT_FALSE(logbook.isVisible()) << "nothing to show before a download";

    TMeterOptions options;
    // Plugging the virtual cable meter in with 60 readings starts a download. The test then waits
    // up to 20 s for all 60 rows.
    options.Readings = GenerateMeterReadings(60);
    TPluggedMeter cable{options};
    ASSERT_TRUE(QTest::qWaitFor([&] { return logbook.Model()->rowCount() == 60; }, 20000));
    // Pending events are processed so that showing and layout have settled before sizes and
    // visibility are checked.
    QApplication::processEvents();
    EXPECT_TRUE(logbook.isVisible());
    EXPECT_TRUE(chart.isVisible());
    EXPECT_TRUE(window.ClientArea()->isAncestorOf(&chart));
    EXPECT_GE(chart.width(), chart.minimumSizeHint().width()) << "the chart's bar is not squeezed";
    // The newest reading, 59 of 0 to 59, sits on the top row. The date navigator stands on its
    // last entry.
    EXPECT_EQ(logbook.Model()->ReadingOfRow(0), 59) << "the newest reading on top";
    EXPECT_GT(chart.Points().size(), 0);
    EXPECT_EQ(chart.Navigator()->List().Index(), chart.Navigator()->List().Count() - 1);
    SaveScreenshot(&window, QStringLiteral("main_window_download"));
    // Each label and the navigator must be at least as wide as its size hint, so no text is cut.
    for (const char* name : {"LabelTargetGlucose", "LabelGlucoseUnit", "LabelPeriod", "FrameDateNavigator"}) {
        auto* w = chart.findChild<QWidget*>(QLatin1String(name));
        EXPECT_GE(w->width(), w->sizeHint().width()) << name << " is not cut";
    }
}

// A patient whose record is read off the window's thread: 30-minute readings from 2020 on.
int StoreLongPatient() {
    std::vector<TReading> many;
    const QDateTime start(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    // OffThreadFrom + 500 readings put the record beyond the worker threshold. Every third reading
    // is marked 0x10.
    for (int i = 0; i < TvmMain::OffThreadFrom + 500; ++i)
        many.push_back({start.addSecs(qint64(i) * 1800), 60 + i % 200, i % 3 == 0 ? 0x10 : 0});
    return StorePatient(many, 70, 180, QStringLiteral("Lena"), QStringLiteral("Holm"));
}

// The patient's page comes at once, with its name, no readings of anyone and a busy strip a screen
// reader names; the readings follow and the strip goes.
TEST_F(ReadingsPageTest, ALongRecordShowsThePageAtOnceWithABusyStrip) {
    Ti18n i18n;
    TvMain window;
    TResidentViews views;
    window.resize(1280, 800);
    window.show();
    const int shortOne = StorePatient({At(2024, 3, 4, 8, 0, 120)});
    const int lena = StoreLongPatient();
    auto* page = TvForm::GetFormsFromClass<TvUserGlucose>();
    ASSERT_TRUE(page);
    auto* strip = page->findChild<QWidget*>(QStringLiteral("PanelLoading"));
    auto* bar = page->findChild<QProgressBar*>(QStringLiteral("ProgressReadings"));
    ASSERT_TRUE(strip && bar);

    // A short record is read on the window's thread, so no strip appears and its one row is there
    // at once.
    MsgRouter().Notify(ev::enUserSelect, shortOne);
    QApplication::processEvents();
    EXPECT_FALSE(strip->isVisible()) << "a short record is shown as it is read";
    ASSERT_EQ(views.Logbook->Model()->rowCount(), 1);

    // Lena's record needs the worker, so the page shows first with her name, an empty logbook and
    // a busy strip.
    MsgRouter().Notify(ev::enUserSelect, lena); // as a double click in the patient list does
    ASSERT_TRUE(vmOf<TvmMain>().ReadingsLoading());
    EXPECT_TRUE(page->isVisible()) << "the page is there before the readings";
    EXPECT_TRUE(strip->isVisible());
    // Equal minimum and maximum give a busy bar with no percentage. No focus keeps the keyboard
    // where it was.
    EXPECT_EQ(bar->minimum(), bar->maximum()) << "a busy bar: the read tells no progress";
    EXPECT_EQ(bar->accessibleName(), QStringLiteral("Reading the patient's readings…"));
    EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus) << "the keyboard stays where it was";
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("LabelUserName"))->text(), QStringLiteral("Lena Holm"));
    EXPECT_EQ(views.Logbook->Model()->rowCount(), 0) << "the short patient's reading is not shown under Lena";
    auto* report = page->findChild<QWidget*>(QStringLiteral("ButtonExportReport"));
    // The report button stays off until the readings arrive, then it is enabled again.
    EXPECT_FALSE(report->isEnabled()) << "no report of a record still being read";
    SaveScreenshot(&window, QStringLiteral("readings_page_loading"));

    // After the worker finishes, the strip goes and all OffThreadFrom + 500 rows are shown.
    ASSERT_TRUE(QTest::qWaitFor([] { return !vmOf<TvmMain>().ReadingsLoading(); }, 30000));
    QApplication::processEvents();
    EXPECT_FALSE(strip->isVisible());
    EXPECT_TRUE(report->isEnabled());
    EXPECT_EQ(views.Logbook->Model()->rowCount(), TvmMain::OffThreadFrom + 500);
    EXPECT_TRUE(page->isVisible());
}

// Damages one page of the readings' table in the file, away from the index of patients: counting a
// patient's readings still works, reading them fails.
void DamageReadingsTable(const QString& file) {
    qint64 pageSize = 0, page = 0;
    {
        TSqlConnection db(file, TSqlConnection::TOpenMode::ReadOnly, 2000);
        TSqlStatement size = db.Prepare(QStringLiteral("PRAGMA page_size"));
        ASSERT_TRUE(size.Step());
        pageSize = size.Int64(0);
        // dbstat lists the leaf pages of glucoses. OFFSET 20 picks the 21st, which is not among
        // the pages counting a patient's readings needs.
        TSqlStatement leaf = db.Prepare(
            QStringLiteral("SELECT [pageno] FROM [dbstat] WHERE [name] = 'glucoses' AND [pagetype] = 'leaf' "
                           "ORDER BY [pageno] LIMIT 1 OFFSET 20"));
        ASSERT_TRUE(leaf.Step());
        page = leaf.Int64(0);
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Pages are numbered from 1, so page n starts at (n - 1) × page size. The whole page is
    // overwritten with 0xff bytes.
    ASSERT_TRUE(f.seek((page - 1) * pageSize));
    ASSERT_EQ(f.write(QByteArray(int(pageSize), '\xff')), pageSize);
}

// The worker's read fails: the store failure box says the patient was not opened and why, nothing of
// the record is shown, and the window is back at the patient list, which still works.
TEST_F(ReadingsPageTest, ALongRecordThatCannotBeReadShowsTheStoreFailureBox) {
    Ti18n i18n;
    TvMain window;
    TResidentViews views;
    window.resize(1280, 800);
    window.show();
    const int shortOne = StorePatient({At(2024, 3, 4, 8, 0, 120)});
    const int lena = StoreLongPatient();
    MsgRouter().Notify(ev::enUserSelect, shortOne);
    QApplication::processEvents();
    // The damage is done after the short patient is shown, so the long patient's worker read is
    // what fails.
    DamageReadingsTable(DbFile());

    // Every message box shown from here on is recorded. TMessageDlg::Shown() returns them once the
    // worker has finished.
    TMessageDlg::AnswerWith();
    MsgRouter().Notify(ev::enUserSelect, lena);
    ASSERT_TRUE(QTest::qWaitFor([] { return !vmOf<TvmMain>().ReadingsLoading(); }, 30000));
    QApplication::processEvents();
    const QList<TMessageDlg::TShown> shown = TMessageDlg::Shown();
    TMessageDlg::StopAnswering();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].Caption, QStringLiteral("Patient not opened"));
    EXPECT_TRUE(shown[0].Text.contains(QStringLiteral("The database reported an error")))
        << shown[0].Text.toStdString();
    EXPECT_TRUE(shown[0].Text.contains(QStringLiteral("is damaged")))
        << "the store's own words: " << shown[0].Text.toStdString();

    auto* page = TvForm::GetFormsFromClass<TvUserGlucose>();
    auto* list = TvForm::GetFormsFromClass<TvUserListForm>();
    EXPECT_FALSE(page->isVisible());
    // isVisibleTo(page) checks the strip itself, not just its hidden page, so a strip left
    // switched on would fail here.
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("PanelLoading"))->isVisibleTo(page));
    EXPECT_TRUE(list->isVisible()) << "back at the patient list";
    EXPECT_EQ(views.Logbook->Model()->rowCount(), 0) << "no reading of anyone under Lena";
    SaveScreenshot(&window, QStringLiteral("readings_page_read_failed"));

    // the window goes on: another patient opens as before
    MsgRouter().Notify(ev::enUserSelect, shortOne);
    QApplication::processEvents();
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(views.Logbook->Model()->rowCount(), 1);
}

} // namespace
