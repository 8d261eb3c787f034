/*
 * Drives the main window through a simulated meter cable, a simulated NFC reader and a database
 * locked by a second connection, and checks what the window shows and tells the user.
 * MainWindowTest supplies the database. MainWindowMessages adds a patient owning one meter and
 * makes TMessageDlg answer and record message boxes, so tests read captions, texts, buttons and
 * defaults from TMessageDlg::Shown() instead of clicking. Hardware appears asynchronously, so
 * checks wait with QTest::qWaitFor and generous timeouts. TWithoutFileOverride and TUrlCatcher
 * adjust process capabilities and desktop URL handling for the tests that need them.
 */
#include "app/widgets/v.Main.h"
#include "core/base/mEvents.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "data/mSqlite.h"
#include "data/svc.DB.h"
#include "device/discovery/mVirtualDevice.h"
#include "support/ModalAnswer.h"
#include "support/NfcSim.h"
#include "support/PluggedMeter.h"
#include "support/TestSupport.h"
#include "view/session/vm.DeviceWriteDateDlg.h"

#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Root opens any file whatever its mode: while this lives, the calling thread does not (the
// program opens its ports on the UI thread, which is the test's).
class TWithoutFileOverride {
public:
    TWithoutFileOverride() { Change(false); }
    ~TWithoutFileOverride() { Change(true); }

private:
    // Reads the thread's capability sets with capget and edits only the effective set, then writes
    // it back with capset. Version 3 uses two 32-bit words, hence data[2]. Switching on sets a bit
    // only if it is in the permitted set, so a process that never had these capabilities stays
    // unchanged. If capget fails, nothing is changed; capset's result is not checked.
    static void Change(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        if (syscall(SYS_capget, &header, data) != 0)
            return;
        for (unsigned cap : {unsigned(CAP_DAC_OVERRIDE), unsigned(CAP_DAC_READ_SEARCH)}) {
            // Capability n lives in word n/32 at bit n%32. Both DAC capabilities are numbered
            // below 32, so both land in data[0].
            const quint32 bit = 1u << (cap % 32);
            data[cap / 32].effective = on ? data[cap / 32].effective | (data[cap / 32].permitted & bit)
                                          : data[cap / 32].effective & ~bit;
        }
        syscall(SYS_capset, &header, data);
    }
};

class MainWindowTest : public DatabaseTest {};

// Receives the addresses the main window hands to the desktop.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    // Collects URLs in click order. The slot must be named open, because setUrlHandler receives
    // that method name as a string.
    QList<QUrl> Urls;
public Q_SLOTS:
    void open(const QUrl& url) { Urls << url; }
};

// With no cable the strip is hidden. Plugging the cable shows it within 5 s, and Unplug hides it
// again. Screenshots are taken in both states.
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

// After processEvents lets the tool bar lay out again, language 2 hides the video button and
// language 4 shows it. When shown, its left edge is exactly one pixel past the home button's right
// edge.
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

// A window no wider than the screen keeps its width. A narrower screen yields screen width minus
// 10: 1105 gives 1095, and 1024 gives 1014. The live part checks the same margin on the offscreen
// screen, with the window centred within one pixel.
TEST_F(MainWindowTest, WidthFitsANarrowPrimaryScreen) {
    struct Case {
        int window, screen, expected;
    } cases[] = {{1106, 1920, 1106}, {1106, 1106, 1106}, {1106, 1105, 1095}, {1106, 1024, 1014}};
    for (const Case& c : cases)
        EXPECT_EQ(TvMain::FittedWidth(c.window, c.screen), c.expected) << c.screen;

    // the offscreen screen is narrower than the window
    TvMain window;
    window.show();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_LT(screen.width(), TvMain::ClientWidth);
    EXPECT_EQ(window.frameGeometry().width(), screen.width() - 10);
    EXPECT_LE(std::abs(window.frameGeometry().center().x() - screen.center().x()), 1) << "centred";
}

TEST_F(MainWindowTest, TopBarPublishesAndLinksOpenInTheBrowser) {
    TvMain window;
    window.show();
    // The Setting and About buttons publish router events rather than opening dialogs here. Each
    // click must be counted exactly once.
    int preferences = 0, about = 0;
    MsgRouter().On(ev::enPreferencesDlgOpen, [&] { ++preferences; });
    MsgRouter().On(ev::id_open_about_dlg, [&] { ++about; });
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("ButtonSetting")), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("ButtonAbout")), Qt::LeftButton);
    EXPECT_EQ(preferences, 1);
    EXPECT_EQ(about, 1);

    TUrlCatcher catcher;
    // Sends https URLs to catcher.open instead of a browser. The handler is unset at once, so
    // later tests are unaffected. The expected list follows the click order.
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
    // The simulator script makes every read of the present tag fail. Registering the reader
    // afterwards starts the attempt.
    TNfcSim::Command(QStringLiteral("reset\nreadings 2\nfail reads always\ntag felica"));
    TVirtualDeviceRegistration reader(QStringLiteral("test-reader"), TVirtualDeviceKind::vdKestrel,
                                      TNfcSim::LibraryPath(),
                                      QStringLiteral("Kestrel NFC Reader (simulated)"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice->isVisible(); }, 10000));
    EXPECT_TRUE(notice->text().contains(QStringLiteral("could not be read"))) << notice->text().toStdString();
    // The failure is told only in the bottom bar: no modal box may be open.
    EXPECT_FALSE(QApplication::activeModalWidget());
    SaveScreenshot(&window, QStringLiteral("main_window_meter_not_read"));
    // The tag is removed, so no further failed read happens while the timer is shortened.
    TNfcSim::Command(QStringLiteral("tag none"));
    auto* timer = window.findChild<QTimer*>(QStringLiteral("NoticeTimer"));
    ASSERT_TRUE(timer && timer->isActive());
    EXPECT_EQ(timer->interval(), TvMain::NoticeMs);
    // With interval 0 and a restart, the timer fires on the next event loop pass, so the hide is
    // checked without waiting NoticeMs.
    timer->setInterval(0); // the notice's time, run out now
    timer->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notice->isVisible(); }, 2000));
}

TEST_F(MainWindowTest, TimeSyncAsksForTheDateDialog) {
    TvMain window;
    int asked = 0;
    // Replaces the dialog opener with a counter that returns true without showing anything. The
    // Time Sync button on the strip must call it exactly once.
    vmOf<TvmDeviceWriteDateDlg>().OnDlgOpen = [&] {
        return ++asked > 0;
    };
    window.show();
    TPluggedMeter cable{TMeterOptions{}};
    auto* strip = window.findChild<QFrame*>(QStringLiteral("PanelCP210x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, 5000));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("ButtonCp210xTimeSync")), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
}

// What the window tells about downloads; message boxes are answered by the test.
class MainWindowMessages : public MainWindowTest {
protected:
    // AnswerWith() with no answers starts recording message boxes. A patient is stored, and then a
    // meter row with this DeviceIDCode is linked to that patient.
    void SetUp() override {
        MainWindowTest::SetUp();
        TMessageDlg::AnswerWith();
        TUser patient;
        FDB->Update(patient);
        FPatient = patient.ID;
        TDevice meter;
        meter.UserID = patient.ID;
        meter.DeviceIDCode = QStringLiteral("0B0C0F00112233445566778899AABBCCDDEEFF");
        FDB->Update(meter);
    }
    // Recording stops before the base fixture tears the database down.
    void TearDown() override {
        TMessageDlg::StopAnswering();
        MainWindowTest::TearDown();
    }
    // Counts the readings stored under the fixture's patient.
    int Stored() { return int(FDB->UserGlucoses(FPatient).size()); }
    int FPatient = 0;
};

// A second connection holds an exclusive transaction, so storing the download fails. The warning
// must give the cause, say that the readings remain on the meter, tell the user what to do, and
// name the database file. Releasing the lock lets a later download store all 5.
TEST_F(MainWindowMessages, DownloadThatCannotBeStoredIsExplainedAndTheNextOneStores) {
    TvMain window;
    window.show();
    auto other = std::make_unique<TSqlConnection>(DbFile(), TSqlConnection::TOpenMode::ReadWrite, 100);
    other->Exec(QStringLiteral("BEGIN EXCLUSIVE"));
    TMeterOptions options;
    options.Readings = GenerateMeterReadings(5);
    // Repeat makes the meter offer its readings again on later downloads. The download after the
    // lock depends on this.
    options.Repeat = true;
    TPluggedMeter cable(options);
    ASSERT_TRUE(QTest::qWaitFor([] { return !TMessageDlg::Shown().isEmpty(); }, 10000));
    const TMessageDlg::TShown box = TMessageDlg::Shown().first();
    EXPECT_EQ(box.Caption, QStringLiteral("Readings not stored"));
    EXPECT_EQ(box.Icon, QMessageBox::Warning);
    for (const char* part : {"because another program is using the database",
                             "They are still on the meter, and nothing of this download was stored.",
                             "Close the other program, then download the meter again.", "db.s3db"})
        EXPECT_TRUE(box.Text.contains(QLatin1String(part))) << box.Text.toStdString();
    other.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Stored() == 5; }, 10000))
        << "the download after the lock stores all";
}

// While the login prompt is up nothing is opened, downloaded or stored; the meter plugged during it
// is downloaded once the password is accepted, without plugging it again.
TEST_F(MainWindowMessages, AMeterPluggedDuringTheLoginIsDownloadedOnlyAfterIt) {
    // The lock is written to the file with OptionUpdate, so show() raises the login prompt.
    FDB->Option().PasswordUse = 1;
    FDB->Option().SetPassword(QStringLiteral("Secret"));
    FDB->OptionUpdate();
    TMeterOptions options;
    options.Readings = GenerateMeterReadings(5);
    std::unique_ptr<TPluggedMeter> cable;
    // -1 tells "callback never ran" apart from a real zero.
    int downloadsDuringPrompt = -1;
    int storedDuringPrompt = -1;
    // Runs while the prompt is open: it plugs the cable and stays quiet for 2.5 s, longer than the
    // discovery and first-readings times given in the reason. It then records downloads and stored
    // readings, which must both be 0, before accepting the password.
    TModalAnswer login([&](QWidget* dialog) {
        cable = std::make_unique<TPluggedMeter>(options);
        StayQuiet(2500, "discovery reports a plugged cable within half a second, and an opened meter "
                        "sends its first readings within a second");
        downloadsDuringPrompt = cable->Meter().Downloads();
        storedDuringPrompt = Stored();
        auto* input = qobject_cast<QInputDialog*>(dialog);
        ASSERT_TRUE(input);
        input->setTextValue(QStringLiteral("Secret"));
        input->accept();
    });
    TvMain window;
    window.show();
    ASSERT_TRUE(login.Seen());
    EXPECT_FALSE(window.LoginFailed());
    EXPECT_EQ(downloadsDuringPrompt, 0);
    EXPECT_EQ(storedDuringPrompt, 0);
    // After the login, the cable plugged during the prompt is downloaded without being plugged
    // again, within 15 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Stored() == 5; }, 15000)) << "downloaded after the login";
}

// For four causes, each text must say the readings are still on the meter and must end with its
// detail. The first two paragraphs must differ across all four causes: after removeDuplicates,
// four texts remain.
TEST_F(MainWindowMessages, EachCauseHasItsOwnExplanation) {
    QStringList texts;
    for (const auto kind : {TStoreFailure::sfLocked, TStoreFailure::sfReadOnly,
                            TStoreFailure::sfDuplicateDevice, TStoreFailure::sfOther}) {
        const QString text = TvMain::StoreFailedText({kind, QStringLiteral("detail %1").arg(int(kind))});
        EXPECT_TRUE(text.contains(QStringLiteral("still on the meter"))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("detail %1").arg(int(kind)))) << text.toStdString();
        // Paragraphs 0 and 1 are kept and the trailing detail is left out, so differing details
        // cannot make two texts look distinct.
        texts << text.section(QStringLiteral("\n\n"), 0, 1);
    }
    texts.removeDuplicates();
    EXPECT_EQ(texts.size(), 4) << "why and what to do differ by cause";
}

TEST_F(MainWindowMessages, ReadingsWithAWrongClockOfferTheTimeSync) {
    TvMain window;
    TResidentViews views;
    // the real date dialog, counted
    int dateDialogs = 0;
    bool synced = false;
    auto& dateDlg = vmOf<TvmDeviceWriteDateDlg>();
    // The original opener is captured by value as open. The wrapper counts calls and stores the
    // result in synced, so the real date dialog still runs.
    dateDlg.OnDlgOpen = [&, open = dateDlg.OnDlgOpen] {
        ++dateDialogs;
        return synced = open();
    };
    window.show();
    // a meter whose clock runs a day ahead: three readings, then two more
    QList<TMeterReading> ahead = GenerateMeterReadings(5);
    // Five readings a day ahead of now, ten minutes apart.
    for (int i = 0; i < ahead.size(); ++i)
        ahead[i].Date = QDateTime::currentDateTime().addDays(1).addSecs(i * 600);
    TMeterOptions options;
    options.Repeat = true;
    // The first transfer brings readings 1 to 3. The next two bring all five, so the second
    // transfer adds readings 4 and 5 beyond what is stored.
    options.Transfers = {{ahead.mid(0, 3), -1}, {ahead, -1}, {ahead, -1}};
    // The first clock question is answered No and the second Yes, so only the second leads to the
    // date dialog.
    TMessageDlg::AnswerWith({QMessageBox::No, QMessageBox::Yes});
    TPluggedMeter cable(options);
    ASSERT_TRUE(QTest::qWaitFor([] { return TMessageDlg::Shown().size() >= 2; }, 10000));
    for (const TMessageDlg::TShown& question : TMessageDlg::Shown()) {
        EXPECT_EQ(question.Caption, QStringLiteral("Meter clock"));
        EXPECT_EQ(question.Buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(question.Default, QMessageBox::No);
    }
    // each question names the first reading of its own download (a day ahead of now, so the second
    // download's may fall on the day after when the test runs late in the evening)
    EXPECT_TRUE(
        TMessageDlg::Shown()[0].Text.contains(ahead[0].Date.toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    EXPECT_TRUE(
        TMessageDlg::Shown()[1].Text.contains(ahead[3].Date.toString(QStringLiteral("yyyy-MM-dd HH:mm"))))
        << "the second download brought readings 4 and 5";
    // All five readings are stored with the meter's dates, whatever the answers.
    EXPECT_EQ(Stored(), 5) << "the readings are stored with the meter's dates";
    ASSERT_TRUE(QTest::qWaitFor([&] { return synced; }, 10000)) << "the date dialog closes by itself with OK";
    EXPECT_EQ(dateDialogs, 1) << "only Yes starts the Time Sync";
    ASSERT_TRUE(cable.Meter().Clock().isValid());
    // After the sync, the meter's clock must be within 120 s of now.
    EXPECT_LT(qAbs(cable.Meter().Clock().secsTo(QDateTime::currentDateTime())), 120);
}

// The port is chmodded to 0 and the DAC capabilities are dropped, so opening it fails even as
// root. The message must name the cause, the dialout group and the port without its /dev/ prefix,
// and nothing may be stored.
TEST_F(MainWindowMessages, ACablePortThisAccountMayNotOpenIsExplained) {
    TvMain window;
    window.show();
    TMeterOptions options;
    options.Readings = GenerateMeterReadings(3);
    TVirtualMeter meter(options);
    meter.Start();
    ASSERT_EQ(::chmod(meter.PortName().toLocal8Bit().constData(), 0), 0);
    // Must take effect before the cable is registered, because the window opens the port on this
    // thread.
    TWithoutFileOverride asUser;
    TVirtualDeviceRegistration cable(QStringLiteral("locked-meter"), TVirtualDeviceKind::vdCP210x,
                                     meter.PortName(), QStringLiteral("Virtual meter"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !TMessageDlg::Shown().isEmpty(); }, 10000));
    const TMessageDlg::TShown& shown = TMessageDlg::Shown().first();
    EXPECT_EQ(shown.Caption, QStringLiteral("Meter cable"));
    EXPECT_TRUE(shown.Text.contains(QStringLiteral("no permission"))) << shown.Text.toStdString();
    EXPECT_TRUE(shown.Text.contains(QStringLiteral("dialout group")));
    EXPECT_TRUE(shown.Text.contains(QString(meter.PortName()).remove(QStringLiteral("/dev/"))))
        << "the port is named: " << shown.Text.toStdString();
    EXPECT_EQ(Stored(), 0);
}

// Concrete subclass, so the test can call TvmHasOption's methods directly.
class OptionViewModel : public TvmHasOption {};

// Under another connection's exclusive lock, SetChartLayout returns false and shows exactly one
// Preferences message. ChartLayout stays clSingle, so the refused value is not kept.
TEST_F(MainWindowMessages, ASettingTheDatabaseRefusedIsExplained) {
    TvMain window;
    window.show();
    OptionViewModel options;
    TSqlConnection other(DbFile(), TSqlConnection::TOpenMode::ReadWrite, 100);
    other.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
    EXPECT_FALSE(options.SetChartLayout(clTab));
    ASSERT_EQ(TMessageDlg::Shown().size(), 1);
    EXPECT_EQ(TMessageDlg::Shown()[0].Caption, QStringLiteral("Preferences"));
    EXPECT_TRUE(TMessageDlg::Shown()[0].Text.startsWith(QStringLiteral("The setting could not be saved")));
    EXPECT_EQ(options.ChartLayout(), clSingle);
}

} // namespace

#include "test_main_window.moc"
