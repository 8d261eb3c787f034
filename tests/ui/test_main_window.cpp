#include "app/v.Main.h"
#include "core/mEvents.h"
#include "data/svc.DB.h"
#include "device/discovery/mVirtualDevice.h"
#include "support/NfcSim.h"
#include "support/PluggedMeter.h"
#include "support/TestSupport.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

namespace {

class MainWindowTest : public DatabaseTest {};

// Receives the addresses the main window hands to the desktop.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Urls;
public Q_SLOTS:
    void open(const QUrl& url) { Urls << url; }
};

TEST_F(MainWindowTest, MeterStripFollowsTheCable) {
    TvMain window;
    window.show();
    auto* strip = window.findChild<QFrame*>(QStringLiteral("PanelCP210x"));
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->isVisible());
    SaveScreenshot(&window, QStringLiteral("main_window"));
    TPluggedMeter cable{TMeterOptions{}};
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, 5000))
        << "plugging the cable in shows the strip";
    SaveScreenshot(&window, QStringLiteral("main_window_meter_strip"));
    cable.Unplug();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !strip->isVisible(); }, 5000)) << "pulling it hides the strip";
}

TEST_F(MainWindowTest, VideoButtonHiddenForChineseAndBackOnePixelRightOfHome) {
    TvMain window;
    window.show();
    auto* home = window.findChild<QToolButton*>(QStringLiteral("ButtonOrvHome"));
    auto* video = window.findChild<QToolButton*>(QStringLiteral("ButtonOrvYoutube"));
    ASSERT_TRUE(home && video);
    EXPECT_TRUE(video->isVisible());

    TDB::Instance().Option().Language = 2;
    MsgRouter().Notify(ev::enLanguageChanged);
    EXPECT_FALSE(video->isVisible());

    TDB::Instance().Option().Language = 4;
    MsgRouter().Notify(ev::enLanguageChanged);
    QApplication::processEvents();
    EXPECT_TRUE(video->isVisible());
    EXPECT_EQ(video->x(), home->x() + home->width() + 1);
}

TEST_F(MainWindowTest, WidthFitsANarrowPrimaryScreen) {
    struct Case {
        int window, screen, expected;
    } cases[] = {{1106, 1920, 1106}, {1106, 1106, 1106}, {1106, 1105, 1095}, {1106, 1024, 1014}};
    for (const Case& c : cases)
        EXPECT_EQ(TvMain::FittedWidth(c.window, c.screen), c.expected) << c.screen;

    // the offscreen screen is narrower than the window
    TvMain window;
    window.show();
    const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
    ASSERT_LT(screen, TvMain::ClientWidth);
    EXPECT_EQ(window.width(), screen - 10);
}

TEST_F(MainWindowTest, TopBarPublishesAndLinksOpenInTheBrowser) {
    TvMain window;
    window.show();
    int preferences = 0, about = 0;
    MsgRouter().On(ev::enPreferencesDlgOpen, [&] { ++preferences; });
    MsgRouter().On(ev::id_open_about_dlg, [&] { ++about; });
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("ButtonSetting")), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("ButtonAbout")), Qt::LeftButton);
    EXPECT_EQ(preferences, 1);
    EXPECT_EQ(about, 1);

    TUrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("ButtonOrvHome")), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("ButtonOrvYoutube")), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(catcher.Urls, (QList<QUrl>{TvmMain::HomepageUrl(), TvmMain::YoutubeUrl()}));
}

// A meter on the NFC reader that cannot be read is told in the bottom bar, without a box to
// answer, and the notice goes after a while.
TEST_F(MainWindowTest, MeterThatCannotBeReadIsToldInTheBottomBar) {
    TvMain window;
    window.show();
    auto* notice = window.findChild<QLabel*>(QStringLiteral("LabelDeviceNotice"));
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->isVisible());
    TNfcSim::Command(QStringLiteral("reset\nreadings 2\nfail reads always\ntag felica"));
    TVirtualDeviceRegistration reader(QStringLiteral("test-reader"), TVirtualDeviceKind::vdKestrel,
                                      TNfcSim::LibraryPath(),
                                      QStringLiteral("Kestrel NFC Reader (simulated)"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice->isVisible(); }, 10000));
    EXPECT_TRUE(notice->text().contains(QStringLiteral("could not be read"))) << notice->text().toStdString();
    EXPECT_FALSE(QApplication::activeModalWidget());
    SaveScreenshot(&window, QStringLiteral("main_window_meter_not_read"));
    TNfcSim::Command(QStringLiteral("tag none"));
    auto* timer = window.findChild<QTimer*>(QStringLiteral("NoticeTimer"));
    ASSERT_TRUE(timer && timer->isActive());
    EXPECT_EQ(timer->interval(), TvMain::NoticeMs);
    timer->setInterval(0); // the notice's time, run out now
    timer->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notice->isVisible(); }, 2000));
}

TEST_F(MainWindowTest, TimeSyncAsksForTheDateDialog) {
    TvMain window;
    int asked = 0;
    MsgRouter().OnRequest(ev::enDeviceWriteDateDlgOpen, [&] { return ++asked > 0; });
    window.show();
    TPluggedMeter cable{TMeterOptions{}};
    auto* strip = window.findChild<QFrame*>(QStringLiteral("PanelCP210x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, 5000));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ButtonCp210xTimeSync")), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
}

} // namespace

#include "test_main_window.moc"
