// A second start of the real program: it replaces an idle copy, and gives way to a copy in the
// middle of a download, which finishes it and stays.
#include "core/base/mProgram.h"
#include "core/session/vm.Main.h"
#include "data/mSqlite.h"
#include "data/svc.DB.h"
#include "support/PluggedMeter.h"
#include "support/TestSupport.h"
#include "tools/vmeter/mMeterFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <memory>
#include <vector>

namespace {

// With pacing on, this count sets how long the download runs: long enough that the second start
// lands while it is still going, and Stored() must reach exactly this number before the idle half
// of the test begins.
constexpr int Readings = 6000; // paced at the wire's speed: a download of about half a minute

// Runs the built program as separate processes whose home, config, data and log paths all point
// into one temporary folder; the test watches them only through their log files, their exit state
// and the shared database file.
class SecondStartTest : public DatabaseTest {
protected:
    // Stores a patient and a meter tied to it, then closes the test's own connection so that no
    // open handle of the test sits on the file the copies will use.
    void SetUp() override {
        DatabaseTest::SetUp();
        // the meter belongs to a patient, so its download is stored without a question
        TUser patient;
        FDB->Update(patient);
        FPatient = patient.ID;
        TDevice meter;
        meter.UserID = patient.ID;
        meter.DeviceIDCode = QStringLiteral("0B0C0F00112233445566778899AABBCCDDEEFF");
        FDB->Update(meter);
        CloseDatabase();
        // Without a valid temporary folder, every copy's HOME and log paths would point nowhere.
        ASSERT_TRUE(FHome.isValid());
        // the test's own program load sees the meter too; only the copies may open it
        vmOf<TvmMain>().HoldDevices(true);
    }
    // Kills any copy still running and waits up to five seconds for each before the base tear-down
    // runs, so no copy outlives the test.
    void TearDown() override {
        for (auto& p : FCopies)
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        DatabaseTest::TearDown();
    }

    // The QProcess is owned by FCopies so that TearDown can reach it. The raw pointer stays valid
    // when the vector grows, because only the unique_ptr moves, not the process object.
    QProcess* StartCopy(const QString& log) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), FHome.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), FHome.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), FHome.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("VELTRA_DMS_LOG"), FHome.filePath(log));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(FWorkDir.path());
        p->start(QStringLiteral(DMS_PROGRAM), {QStringLiteral("--database"), DbFile()});
        // EXPECT rather than ASSERT, so a copy that failed to start is still stored in FCopies for
        // TearDown.
        EXPECT_TRUE(p->waitForStarted(10000));
        FCopies.push_back(std::move(p));
        return FCopies.back().get();
    }
    // Returns an empty string while the log file does not exist yet, so a poll made before the
    // copy has written anything simply keeps waiting.
    QString Log(const QString& log) const {
        QFile f(FHome.filePath(log));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Counts the stored readings through a separate connection that waits up to 2000 ms. It gives
    // -1 when the open fails or no row comes back, which the poll treats as not done.
    qint64 Stored() const {
        try {
            TSqlConnection db(DbFile(), TSqlConnection::TOpenMode::ReadWrite, 2000);
            TSqlStatement q = db.Prepare(QStringLiteral("SELECT COUNT(*) FROM [glucoses]"));
            return q.Step() ? q.Int64(0) : -1;
        } catch (const EDmsError&) {
            return -1; // the running copy holds the file for a moment
        }
    }

    QTemporaryDir FHome;
    std::vector<std::unique_ptr<QProcess>> FCopies;
    int FPatient = 0;
};

TEST_F(SecondStartTest, ABusyCopyFinishesItsDownloadAndAnIdleOneIsReplaced) {
    QProcess* first = StartCopy(QStringLiteral("first.log"));
    // The first copy must have its main window up before the meter is plugged, so that it is the
    // copy that takes the download.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Log(QStringLiteral("first.log")).contains(QLatin1String("Main window shown")); },
        30000));
    TMeterOptions options;
    options.Readings = GenerateMeterReadings(Readings);
    options.Paced = true;
    TPluggedMeter cable(options);
    // Once the meter reports a download, the first copy is busy, which is the case the second
    // start must meet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cable.Meter().Downloads() > 0; }, 30000))
        << "the download began";

    QProcess* second = StartCopy(QStringLiteral("second.log"));
    // The failure message, built only when this assertion fails, carries the second copy's stderr
    // and the last 3000 characters of both logs.
    ASSERT_TRUE(second->waitForFinished(30000))
        << "the second start gives way\n"
        << second->readAllStandardError().toStdString() << "\nfirst:\n"
        << Log(QStringLiteral("first.log")).right(3000).toStdString() << "\nsecond:\n"
        << Log(QStringLiteral("second.log")).right(3000).toStdString();
    EXPECT_EQ(second->exitCode(), 0);
    // On success, this is the first read of stderr, because the message above is not evaluated
    // unless the assertion fails.
    EXPECT_TRUE(second->readAllStandardError().contains("is already running and is busy"));
    EXPECT_EQ(first->state(), QProcess::Running) << "the busy copy is neither asked again nor killed";
    EXPECT_TRUE(Log(QStringLiteral("first.log")).contains(QLatin1String("it stays and comes to the front")));

    // Allows up to two minutes for every paced reading to arrive; a -1 from a busy file only
    // prolongs the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Stored() == Readings; }, 120000)) << "the download is complete";
    EXPECT_EQ(first->state(), QProcess::Running);

    // once idle, the next start replaces it
    cable.Unplug();
    QProcess* third = StartCopy(QStringLiteral("third.log"));
    // A normal exit within 30 s, rather than a kill, shows that the third start asked the idle
    // first copy to quit and it did.
    EXPECT_TRUE(first->waitForFinished(30000)) << "an idle copy goes";
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit) << "asked, not killed";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Log(QStringLiteral("third.log")).contains(QLatin1String("Main window shown")); },
        30000));
    EXPECT_EQ(third->state(), QProcess::Running);
}

} // namespace
