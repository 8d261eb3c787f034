/*
 * Runs copies of a small probe program, each in its own QProcess, to check single-instance
 * behaviour. A new start of the same executable name ends an older copy, even a hung one. If the
 * older copy is busy, the new start gives way instead. The fixture gives every run a temporary
 * XDG_RUNTIME_DIR and copies the probe under two names into a temporary bin folder. It kills any
 * probe still running at teardown. Start waits for a probe's first output and checks the word it
 * begins with.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FRuntime.isValid());
        // The runtime folder gets owner-only permissions, as a private runtime folder has.
        QFile::setPermissions(FRuntime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // DMS_PROBE is the probe's path fixed at build time. Two copies under different names let
        // a test see that only the same name is affected.
        ASSERT_TRUE(QFile::copy(QStringLiteral(DMS_PROBE), Exe(QStringLiteral("veltra-probe"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(DMS_PROBE), Exe(QStringLiteral("other-probe"))));
    }
    void TearDown() override {
        for (auto& p : FProcesses)
            if (p->state() != QProcess::NotRunning) {
                // Probes still running are killed, so none outlives its test.
                p->kill();
                p->waitForFinished(2000);
            }
    }
    QString Exe(const QString& name) const { return FBin.filePath(name); }

    QProcess* Start(const QString& name, const QStringList& args = {}, const char* says = "started") {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The probe keeps its socket and lock files under this folder.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntime.path());
        p->setProcessEnvironment(env);
        p->start(Exe(name), args);
        EXPECT_TRUE(p->waitForStarted(5000));
        // The probe writes a word once it has settled, so its first output tells whether it
        // started, gave way or did something else.
        EXPECT_TRUE(p->waitForReadyRead(10000)) << "no answer from " << name.toStdString();
        EXPECT_TRUE(p->readAllStandardOutput().startsWith(says));
        FProcesses.push_back(std::move(p));
        return FProcesses.back().get();
    }

    QTemporaryDir FRuntime;
    QTemporaryDir FBin;
    std::vector<std::unique_ptr<QProcess>> FProcesses;
};

TEST_F(SingleInstanceTest, NewStartEndsOlderCopyOfSameExecutableOnly) {
    QProcess* older = Start(QStringLiteral("veltra-probe"));
    QProcess* other = Start(QStringLiteral("other-probe"));
    QProcess* newer = Start(QStringLiteral("veltra-probe"));
    // The new copy ends the older one instead of exiting itself, and the older one exits normally
    // rather than crashing.
    EXPECT_TRUE(older->waitForFinished(15000)) << "the older copy must be gone";
    EXPECT_EQ(older->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(newer->state(), QProcess::Running);
    EXPECT_EQ(other->state(), QProcess::Running) << "another executable name is not affected";
}

TEST_F(SingleInstanceTest, HungCopyIsTerminated) {
    // With --ignore-quit the older copy does not end when asked, so the new start must terminate
    // it.
    QProcess* hung = Start(QStringLiteral("veltra-probe"), {QStringLiteral("--ignore-quit")});
    QProcess* newer = Start(QStringLiteral("veltra-probe"));
    EXPECT_TRUE(hung->waitForFinished(15000));
    EXPECT_EQ(newer->state(), QProcess::Running);
}

// A copy in the middle of a transfer or an edit stays; the new start gives way and ends.
TEST_F(SingleInstanceTest, ABusyCopyStaysAndTheNewStartGivesWay) {
    QProcess* busy = Start(QStringLiteral("veltra-probe"), {QStringLiteral("--busy")});
    QProcess* newer = Start(QStringLiteral("veltra-probe"), {}, "gave-way");
    EXPECT_TRUE(newer->waitForFinished(5000));
    // The copy that gave way exits with code 1, and the busy copy prints that it stayed.
    EXPECT_EQ(newer->exitCode(), 1);
    EXPECT_TRUE(busy->waitForReadyRead(5000));
    EXPECT_TRUE(busy->readAllStandardOutput().startsWith("stayed"));
    EXPECT_EQ(busy->state(), QProcess::Running) << "no signal for a copy that answers";
}

// The lock and the socket are in the user's private runtime folder, not in a shared one.
TEST_F(SingleInstanceTest, TheSocketAndTheLockAreInThePrivateRuntimeFolder) {
    Start(QStringLiteral("veltra-probe"));
    const QStringList names = QDir(FRuntime.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    // Both files are named from the executable name and the user ID; the lock adds a .lock suffix.
    EXPECT_TRUE(names.contains(QStringLiteral("veltra-dms-veltra-probe-%1").arg(::getuid())))
        << names.join(u',').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("veltra-dms-veltra-probe-%1.lock").arg(::getuid())));
}

TEST_F(SingleInstanceTest, StaleLockOfCrashedCopyNeverBlocks) {
    QProcess* crashed = Start(QStringLiteral("veltra-probe"));
    ::kill(pid_t(crashed->processId()), SIGKILL);
    ASSERT_TRUE(crashed->waitForFinished(3000));
    EXPECT_FALSE(QDir(FRuntime.path()).entryList({QStringLiteral("*.lock")}).isEmpty())
        << "the lock is left behind";
    // A new start must run despite the leftover lock, so a lock file alone never counts as a
    // running copy.
    QProcess* next = Start(QStringLiteral("veltra-probe"));
    EXPECT_EQ(next->state(), QProcess::Running);
}

} // namespace
