// The device dialogs in the main window, end to end with the virtual cable meter and the
// simulated NFC reader: the download manager, the write-identity dialog and the date dialog.
#include "core/base/mEvents.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "device/discovery/mVirtualDevice.h"
#include "device/facade/m.DeviceSocket.h"
#include "device/nfc/mSocket.Kestrel.v2.h"
#include "i18n/svc.i18n.h"
#include "support/MainWindowTest.h"
#include "support/ModalAnswer.h"
#include "support/NfcSim.h"
#include "support/PluggedMeter.h"
#include "tools/vmeter/mMeterFixture.h"
#include "view/session/vm.DeviceWriteDateDlg.h"
#include "view/widgets/gImgEnable.h"
#include "view/widgets/v.DeviceDownloadMgrDlg.h"
#include "view/widgets/v.DeviceWriteDateDlg.h"
#include "view/widgets/v.DeviceWriteIDDlg.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

namespace {

// Returns null for a null parent, so lookups on a closed download dialog (Current() null) give
// null instead of failing.
template <class T> T* Child(QWidget* parent, const char* name) {
    return parent ? parent->findChild<T*>(QLatin1String(name)) : nullptr;
}

// A text of the download manager in the language of the test.
QString Status(const char* text) {
    // Translating in the dialog's context makes the expected text follow whatever culture
    // SetCulture chose, so checks hold in every language.
    return QCoreApplication::translate("TvDeviceDownloadMgrDlg", text);
}

// What a dialog's widgets showed at one moment.
struct TSeen {
    // Defaults of 0 for Value and Maximum are what a snapshot holds when no dialog was up.
    QString Status;
    int Value = 0;
    int Maximum = 0;
};

class DeviceDialogTest : public MainWindowTest {
protected:
    // Language 1 is the English the screenshots name "en".
    void StartOptions(TOption& o) override { o.Language = 1; }
    void SetUp() override {
        MainWindowTest::SetUp();
        // Each of the four events appends its name to FEvents, so Count can tell how often it was
        // published during the test.
        for (const char* name : {ev::enDeviceWriteIDDlgClose, ev::enDeviceWriteID, ev::enDeviceWriteDate,
                                 ev::enGlucoseFromDevice})
            MsgRouter().On(name, [this, name] { FEvents << QLatin1String(name); });
    }
    // Counts exact matches of the event name among everything recorded since SetUp.
    int Count(const char* event) const { return int(FEvents.count(QLatin1String(event))); }
    TvmMain& Main() { return vmOf<TvmMain>(); }
    TDeviceSocket& Socket() { return modelOf<TDeviceSocket>(); }
    // Opens the date dialog (as the Time Sync button does, unless `open` does it); `whenUp` runs
    // once it is up. A dialog still up after the time is closed with Cancel, so a test that fails
    // does not hang. Whether it closed with OK.
    bool TimeSync(const std::function<void(QDialog*)>& whenUp, std::function<void()> open = {},
                  int timeoutMs = 20000) {
        bool result = false;
        auto& dialog = vmOf<TvmDeviceWriteDateDlg>();
        // Wraps the current OnDlgOpen: the wrapper calls the previous handler and keeps its return
        // in `result`. The capture named `open` is that handler, not the parameter.
        dialog.OnDlgOpen = [&, open = dialog.OnDlgOpen] {
            return result = open();
        };
        // The answer runs when a modal comes up; anything other than the date dialog fails the
        // assert.
        TModalAnswer answer([&](QWidget* modal) {
            auto* dlg = qobject_cast<TvDeviceWriteDateDlg*>(modal);
            ASSERT_TRUE(dlg);
            // The guard keeps the timeout from touching a dialog already gone. The timer has the
            // dialog as context, so it is dropped with it.
            QPointer<QDialog> guard = dlg;
            QTimer::singleShot(timeoutMs, dlg, [guard] {
                if (guard)
                    guard->reject();
            });
            whenUp(dlg);
        });
        // Either the test's own way of opening, such as clicking the Time Sync button, or the main
        // view-model's call.
        if (open)
            open();
        else
            Main().OpenDateSyncDlg();
        // Seen fails the test if no modal came up at all.
        EXPECT_TRUE(answer.Seen());
        return result;
    }

    QStringList FEvents;
};

// The bar as the user sees it after every report of the download and of its way into the
// database, up to the dialog closing by itself.
TEST_F(DeviceDialogTest, DownloadManagerFollowsADownloadAndClosesByItself) {
    constexpr int Readings = 500;
    QList<TSeen> download, convert;
    // Snapshots the status text and bar of the download dialog. When there is no dialog, or it is
    // hidden, the snapshot is "(no dialog)" with zeros.
    const auto seen = [] {
        TvDeviceDownloadMgrDlg* dialog = TvDeviceDownloadMgrDlg::Current();
        auto* bar = Child<QProgressBar>(dialog, "ProgressBar");
        auto* status = Child<QLabel>(dialog, "LabelStatus");
        // A non-null bar implies a non-null dialog, so the visibility call is reached only when a
        // dialog exists.
        return bar && status && dialog->isVisible() ? TSeen{status->text(), bar->value(), bar->maximum()}
                                                    : TSeen{QStringLiteral("(no dialog)")};
    };
    MsgRouter().On(ev::enDeviceDownloadMeasure, [&] {
        download << seen();
        // Halfway through, at the 250th report, a screenshot of the bar.
        if (download.size() == Readings / 2)
            SaveScreenshot(TvDeviceDownloadMgrDlg::Current(), QStringLiteral("device_download_progress"));
    });
    QElapsedTimer sinceFinished;
    MsgRouter().On(ev::enDeviceDataConvert, [&] {
        convert << seen();
        if (convert.last().Status == Status("Synchronization finished."))
            sinceFinished.start();
    });
    TMeterOptions options;
    options.Readings = GenerateMeterReadings(Readings);
    TPluggedMeter cable(options);
    // 501 conversion reports: one per record, 500 in all, then the finished one. The wait allows
    // 60 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return convert.size() == Readings + 1; }, 60000));
    ASSERT_TRUE(sinceFinished.isValid());
    ASSERT_TRUE(TvDeviceDownloadMgrDlg::Current());
    auto* close = Child<QPushButton>(TvDeviceDownloadMgrDlg::Current(), "ButtonClose");
    // Once finished, Close is disabled while the dialog counts down to closing itself.
    EXPECT_FALSE(close->isEnabled()) << "it closes by itself now";
    ASSERT_TRUE(QTest::qWaitFor([] { return !TvDeviceDownloadMgrDlg::Current(); }, 5000));
    // 100 ms of slack on the close delay.
    EXPECT_GE(sinceFinished.elapsed(), TvDeviceDownloadMgrDlg::CloseDelayMs - 100) << "after a moment";
    EXPECT_EQ(Count(ev::enGlucoseFromDevice), 1);

    // Report 0 comes with the count, when the bar shows 0 of 500. Report k follows reading k, so
    // the last one shows 500 of 500.
    ASSERT_EQ(download.size(), Readings + 1) << "the count, then each reading";
    for (int i = 0; i < download.size(); ++i) {
        ASSERT_EQ(download[i].Status, Status("Downloading data from connected device...")) << i;
        ASSERT_EQ(download[i].Maximum, Readings) << i;
        ASSERT_EQ(download[i].Value, i) << "one step a reading, from 0";
    }
    // Reports 0 to 499 show the synchronization text. Report 500 shows "Synchronization finished."
    // at 500 of 500.
    for (int i = 0; i < convert.size(); ++i) {
        ASSERT_EQ(convert[i].Maximum, Readings) << i;
        ASSERT_EQ(convert[i].Value, i) << "one step a record, from 0";
        ASSERT_EQ(convert[i].Status, i < Readings ? Status("Download data synchronization to database...")
                                                  : Status("Synchronization finished."))
            << i;
    }
}

// A download that ends without its end frame, the cable pulled or the meter switched off (silent,
// the cable still in): the status says it failed, that nothing was stored and to plug the meter in
// again; nothing is published or stored, and the dialog closes by itself.
TEST_F(DeviceDialogTest, DownloadCutBeforeItsEndTellsNothingWasStoredAndClosesByItself) {
    // Pull chooses between pulling the cable and leaving a silent meter plugged in. Language is
    // the culture for the texts and the screenshot.
    struct TCase {
        const char* Name;
        bool Pull;
        int Language; // the screenshot's
        const char* Suffix;
    };
    // Cultures 1, 0, 3, 4 and 2 go with the suffixes en, ko, fi, sv and zh_CN. Only the Korean
    // case leaves the cable in.
    for (const TCase& c : {TCase{"cable pulled", true, 1, "en"}, TCase{"meter switched off", false, 0, "ko"},
                           TCase{"cable pulled", true, 3, "fi"}, TCase{"cable pulled", true, 4, "sv"},
                           TCase{"cable pulled", true, 2, "zh_CN"}}) {
        SCOPED_TRACE(c.Name);
        FI18n->SetCulture(c.Language);
        const QString expected = Status(
            "Download failed: it ended before the meter had sent everything (cable pulled or meter "
            "switched off). Nothing was stored from this download. Plug the meter in again to download "
            "its readings.");
        TMeterOptions options;
        options.Readings = GenerateMeterReadings(20);
        // Of 20 readings the meter sends 8. The wait below and the bar's value of 8 rest on that.
        options.StopAfter = 8;
        auto cable = std::make_unique<TPluggedMeter>(options);
        ASSERT_TRUE(QTest::qWaitFor([&] { return cable->Meter().ReadingsAcknowledged() >= 8; }, 10000));
        TvDeviceDownloadMgrDlg* dialog = TvDeviceDownloadMgrDlg::Current();
        ASSERT_TRUE(dialog);
        auto* status = Child<QLabel>(dialog, "LabelStatus");
        EXPECT_EQ(status->text(), Status("Downloading data from connected device..."));
        QElapsedTimer sinceCut;
        sinceCut.start();
        if (c.Pull)
            cable->Unplug();
        // The timeout covers the silent case: the whole silence plus 3 s.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return status->text() == expected; }, TvmMain::DownloadSilenceMs + 3000))
            << status->text().toStdString();
        if (c.Pull)
            EXPECT_LT(sinceCut.elapsed(), TvmMain::DownloadSilenceMs) << "a pulled cable is told at once";
        else // the silence counts from the last reading, a moment before this clock started
            EXPECT_GE(sinceCut.elapsed(), TvmMain::DownloadSilenceMs - 1000)
                << "a silent meter after the silence";
        EXPECT_EQ(Child<QProgressBar>(dialog, "ProgressBar")->value(), 8) << "the bar stays where it stopped";
        EXPECT_FALSE(Main().Downloading());
        EXPECT_FALSE(Main().Busy()) << "nothing is left to lose";
        QApplication::processEvents();
        // processEvents lets the layout settle. Then a label whose height is under heightForWidth
        // at its width shows its wrapped text cut.
        for (const char* name : {"Label2", "LabelStatus"}) {
            auto* w = Child<QWidget>(dialog, name);
            EXPECT_GE(w->height(), w->heightForWidth(w->width())) << c.Suffix << " " << name << " is cut";
        }
        SaveScreenshot(dialog, QStringLiteral("device_download_failed_%1").arg(QLatin1String(c.Suffix)));
        // From here the clock measures the close delay after the failure text.
        sinceCut.restart();
        ASSERT_TRUE(QTest::qWaitFor([] { return !TvDeviceDownloadMgrDlg::Current(); },
                                    TvDeviceDownloadMgrDlg::CutCloseDelayMs + 3000))
            << "it closes by itself";
        EXPECT_GE(sinceCut.elapsed(), TvDeviceDownloadMgrDlg::CutCloseDelayMs - 500)
            << "after time to read it";
        // The meter is gone before counting: no glucose event was published, and no reading of any
        // user is stored.
        cable.reset();
        EXPECT_EQ(Count(ev::enGlucoseFromDevice), 0) << "nothing of the download is published";
        int stored = 0;
        FDB->EachUserGlucose([&](const TGlucose&) { ++stored; });
        EXPECT_EQ(stored, 0);
    }
    // Back to culture 1, the one StartOptions chose.
    FI18n->SetCulture(1);
}

// A meter that announces nothing: the dialog opens empty and still closes by itself.
TEST_F(DeviceDialogTest, DownloadManagerOfAnEmptyMeterClosesByItself) {
    bool opened = false;
    // Once true, `opened` stays true; it records whether the dialog was up at any report.
    MsgRouter().On(ev::enDeviceDownloadMeasure,
                   [&] { opened = opened || TvDeviceDownloadMgrDlg::Current(); });
    // Default options: a meter with nothing to send.
    TPluggedMeter cable{TMeterOptions{}};
    // Even an empty download publishes the glucose event once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count(ev::enGlucoseFromDevice) == 1; }, 10000));
    EXPECT_TRUE(opened);
    ASSERT_TRUE(TvDeviceDownloadMgrDlg::Current());
    EXPECT_EQ(Child<QLabel>(TvDeviceDownloadMgrDlg::Current(), "LabelStatus")->text(),
              Status("Synchronization finished."));
    EXPECT_TRUE(QTest::qWaitFor([] { return !TvDeviceDownloadMgrDlg::Current(); }, 5000));
}

// A meter without identity, from its download to its identity and clock, as the user goes
// through it: each press of the power button is the meter's next conversation.
TEST_F(DeviceDialogTest, WriteIdentityDialogTakesAMeterToItsIdentityAndClock) {
    TMeterOptions options;
    options.HasIdentity = false; // model 0x30 gets no identity without asking
    options.Readings = GenerateMeterReadings(3);
    // Repeat keeps the meter talking. The first conversation downloads and writes the identity,
    // the next writes the clock.
    options.Repeat = true;
    TPluggedMeter cable(options);
    ASSERT_TRUE(QTest::qWaitFor([] { return TvDeviceWriteIDDlg::Current(); }, 10000));
    QPointer<TvDeviceWriteIDDlg> dialog = TvDeviceWriteIDDlg::Current();
    auto* ok = Child<QPushButton>(dialog, "ButtonOk");
    auto* cancel = Child<QPushButton>(dialog, "ButtonCancel");
    auto* idImage = Child<TgImgEnable>(dialog, "EnableWriteDeviceID");
    auto* dateImage = Child<TgImgEnable>(dialog, "EnableWriteDateTime");
    auto* dateLabel = Child<QLabel>(dialog, "LabelWritedDateTime");
    ASSERT_TRUE(ok && cancel && idImage && dateImage && dateLabel);
    EXPECT_TRUE(dialog->isVisible());
    // Not modal and on top, so the main window stays usable under it.
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog->parentWidget(), FWindow.get()) << "over the main window";

    // After the identity write: its image is checked, OK is on and Cancel is off.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count(ev::enDeviceWriteID) == 1; }, 10000));
    EXPECT_TRUE(idImage->Value());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_TRUE(dateLabel->isEnabled());
    EXPECT_EQ(cable.Meter().ID().size(), 6);
    EXPECT_NE(cable.Meter().IDCode(), QString(32, u'A')) << "the meter holds an identity now";
    // The identity the socket reports is the 6-character ID followed by IDCode.
    EXPECT_EQ(cable.Meter().ID() + cable.Meter().IDCode(), Socket().DeviceIDCode())
        << "the one the download is filed with";
    EXPECT_EQ(Count(ev::enGlucoseFromDevice), 1) << "the readings are offered once the identity is in";
    SaveScreenshot(dialog, QStringLiteral("device_write_id_en"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return Count(ev::enDeviceWriteDate) == 1; }, 10000));
    EXPECT_TRUE(dateImage->Value());
    // The meter's clock is within 120 s of the test machine's.
    EXPECT_LT(qAbs(cable.Meter().Clock().secsTo(QDateTime::currentDateTime())), 120);

    QTest::mouseClick(ok, Qt::LeftButton);
    // `dialog` is a QPointer, so it turns null once the closed dialog is deleted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog; }, 2000)) << "freed when closed";
    EXPECT_EQ(Count(ev::enDeviceWriteIDDlgClose), 1);
    cable.Unplug();
}

TEST_F(DeviceDialogTest, WriteIdentityDialogCancelledBeforeAnythingWasWrittenStartsOver) {
    // Without Repeat the meter talks once, so no identity write can follow the readings.
    TMeterOptions options;
    options.HasIdentity = false;
    options.Readings = GenerateMeterReadings(2);
    TPluggedMeter cable(options); // pressed once: the readings, and no more
    ASSERT_TRUE(QTest::qWaitFor([] { return TvDeviceWriteIDDlg::Current(); }, 10000));
    EXPECT_EQ(Main().Sequence().Current(), hsReadMeasure) << "waiting for the identity write";
    // Cancel closes the dialog and returns the sequence to hsNone; no identity was written.
    QTest::mouseClick(Child<QPushButton>(TvDeviceWriteIDDlg::Current(), "ButtonCancel"), Qt::LeftButton);
    EXPECT_EQ(Count(ev::enDeviceWriteIDDlgClose), 1);
    EXPECT_EQ(Main().Sequence().Current(), hsNone);
    EXPECT_EQ(Count(ev::enDeviceWriteID), 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return !TvDeviceWriteIDDlg::Current(); }, 2000));
}

// Time Sync: the dialog waits for the meter's next conversation, sets its clock, and closes by
// itself with OK a moment later.
TEST_F(DeviceDialogTest, TimeSyncWritesTheClockAndClosesByItselfWithOk) {
    TMeterOptions options;
    options.Readings = GenerateMeterReadings(2);
    options.Repeat = true; // the user keeps pressing the power button
    TPluggedMeter cable(options);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count(ev::enGlucoseFromDevice) >= 1; }, 10000));
    // The strip holds the Time Sync button the test clicks below.
    auto* strip = FWindow->findChild<QFrame*>(QStringLiteral("PanelCP210x"));
    ASSERT_TRUE(strip && strip->isVisible());

    bool pending = false, cancelWhilePending = false;
    bool okAfterWrite = false, cancelAfterWrite = true, checked = false;
    QElapsedTimer sinceWritten;
    QPointer<QDialog> shown;
    // Records the buttons and the check image at the moment the clock is written, and times the
    // close from then.
    MsgRouter().On(ev::enDeviceWriteDate, [&] {
        sinceWritten.start();
        if (!shown)
            return;
        okAfterWrite = Child<QPushButton>(shown, "ButtonOk")->isEnabled();
        cancelAfterWrite = Child<QPushButton>(shown, "ButtonCancel")->isEnabled();
        checked = Child<TgImgEnable>(shown, "EnableWriteDate")->Value();
    });
    const bool result = TimeSync(
        [&](QDialog* dialog) {
            shown = dialog;
            pending = !Child<QPushButton>(dialog, "ButtonOk")->isEnabled();
            cancelWhilePending = Child<QPushButton>(dialog, "ButtonCancel")->isEnabled();
            EXPECT_EQ(dialog->parentWidget(), FWindow.get());
        },
        [&] {
            QTest::mouseClick(FWindow->findChild<QPushButton*>(QStringLiteral("ButtonCp210xTimeSync")),
                              Qt::LeftButton);
        });
    EXPECT_TRUE(result) << "closed with OK";
    // 100 ms of slack on the close delay after the write.
    EXPECT_GE(sinceWritten.elapsed(), TvDeviceWriteDateDlg::CloseDelayMs - 100) << "after a moment";
    EXPECT_TRUE(pending && cancelWhilePending) << "Ok waits for the meter, Cancel does not";
    EXPECT_TRUE(okAfterWrite && checked && !cancelAfterWrite);
    EXPECT_EQ(Count(ev::enDeviceWriteDate), 1);
    ASSERT_TRUE(cable.Meter().Clock().isValid());
    EXPECT_LT(qAbs(cable.Meter().Clock().secsTo(QDateTime::currentDateTime())), 120);
    // The write-identity close event is also published at least once along this path.
    EXPECT_GE(Count(ev::enDeviceWriteIDDlgClose), 1);
    cable.Unplug();
}

// Over the NFC reader the clock is set the next time the meter is laid on, whether it was off
// or not.
TEST_F(DeviceDialogTest, TimeSyncSetsTheClockOfAnNfcMeterLaidOnAgain) {
    // The simulated reader starts with two readings and a FeliCa tag laid on.
    TNfcSim::Command(QStringLiteral("reset\nreadings 2\ntag felica"));
    TVirtualDeviceRegistration reader(QStringLiteral("test-reader"), TVirtualDeviceKind::vdKestrel,
                                      TNfcSim::LibraryPath(),
                                      QStringLiteral("Kestrel NFC Reader (simulated)"));
    // The device socket must have become the Kestrel socket before its thread can be set.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dynamic_cast<TKestrelSocket*>(Socket().Socket()); }, 5000));
    dynamic_cast<TKestrelSocket*>(Socket().Socket())->Thread().SetWriteRestMs(200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Count(ev::enGlucoseFromDevice) >= 1; }, 10000));
    EXPECT_EQ(TNfcSim::Count("datewrites"), 0) << "its clock was right";
    // The tag is lifted, and the test waits until the socket reports no tag.
    TNfcSim::Command(QStringLiteral("tag none"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Socket().Info().Value(QStringLiteral("NFCTag")) == NameOf(ntNone); }, 5000));

    // Laying the tag on again while the dialog is up gives the one clock write counted below.
    const bool result = TimeSync([](QDialog*) { TNfcSim::Command(QStringLiteral("tag felica")); });
    EXPECT_TRUE(result);
    EXPECT_EQ(TNfcSim::Count("datewrites"), 1);
    TNfcSim::Command(QStringLiteral("tag none"));
}

// The three dialogs in English and Finnish (the longest texts), for a look at what is cut.
TEST_F(DeviceDialogTest, Screenshots) {
    // Culture 0 with suffix ko runs along with the English and Finnish rounds.
    for (const auto& [language, suffix] : {std::pair{1, "en"}, std::pair{3, "fi"}, std::pair{0, "ko"}}) {
        FI18n->SetCulture(language);
        // Drives the download dialog by notifications alone, with no meter: a start report with
        // 500, then 320 steps, leaving the bar at 320 of 500.
        MsgRouter().Notify(ev::enDeviceDownloadMeasure, TProgressInfo{true, 500});
        for (int i = 0; i < 320; ++i)
            MsgRouter().Notify(ev::enDeviceDownloadMeasure, TProgressInfo{false, i + 1});
        TvDeviceDownloadMgrDlg* download = TvDeviceDownloadMgrDlg::Current();
        ASSERT_TRUE(download);
        // Each widget must be at least as tall as its text needs at its width, and no narrower
        // than its minimum size hint.
        for (const char* name : {"Label2", "LabelStatus", "Label1", "ButtonClose"}) {
            auto* w = Child<QWidget>(download, name);
            EXPECT_GE(w->height(), w->heightForWidth(w->width())) << suffix << " " << name << " is cut";
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << suffix << " " << name << " is cut";
        }
        QApplication::processEvents();
        SaveScreenshot(download, QStringLiteral("device_download_%1").arg(QLatin1String(suffix)));
        // Closed before the next dialog, so each screenshot shows one dialog.
        download->close();

        // Opening, then a WriteID notification, shows the identity step as done.
        MsgRouter().Notify(ev::enDeviceWriteIDDlgOpen);
        MsgRouter().Notify(ev::enDeviceWriteID);
        TvDeviceWriteIDDlg* writeID = TvDeviceWriteIDDlg::Current();
        ASSERT_TRUE(writeID);
        QApplication::processEvents();
        for (const char* name : {"LabelSubject", "LabelWriteDeviceID", "LabelWritedDateTime"}) {
            auto* w = Child<QLabel>(writeID, name);
            EXPECT_GE(w->height(), w->heightForWidth(w->width())) << suffix << " " << name << " is cut";
        }
        SaveScreenshot(writeID, QStringLiteral("device_write_id_%1").arg(QLatin1String(suffix)));
        writeID->close();

        // The date dialog is modal, so shots are taken inside the answer: one waiting, one after a
        // WriteDate notification marks the clock written.
        TModalAnswer answer([&](QWidget* modal) {
            QApplication::processEvents();
            for (const char* name : {"LabelSubject", "LabelWriteDeviceID"}) {
                auto* w = Child<QLabel>(modal, name);
                EXPECT_GE(w->height(), w->heightForWidth(w->width())) << suffix << " " << name << " is cut";
            }
            SaveScreenshot(modal, QStringLiteral("device_write_date_%1").arg(QLatin1String(suffix)));
            MsgRouter().Notify(ev::enDeviceWriteDate);
            QApplication::processEvents();
            SaveScreenshot(modal, QStringLiteral("device_write_date_done_%1").arg(QLatin1String(suffix)));
        });
        // Excute returns once the modal date dialog is gone; true is expected, as it closes itself
        // with OK after the write (see TimeSyncWritesTheClockAndClosesByItselfWithOk).
        EXPECT_TRUE(MsgRouter().Excute(ev::enDeviceWriteDateDlgOpen));
        EXPECT_TRUE(answer.Seen());
    }
    // Back to culture 1, the one StartOptions chose.
    FI18n->SetCulture(1);
}

} // namespace
