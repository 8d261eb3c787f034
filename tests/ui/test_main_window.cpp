#include "app/v.Main.h"
#include "core/mEvents.h"
#include "data/svc.DB.h"
#include "support/PluggedMeter.h"
#include "support/TestSupport.h"

#include <QDesktopServices>
#include <QFrame>
#include <QPushButton>
#include <QScreen>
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
