/*
 * Gives tests a recorded fixed wait, widget screenshots, a mutex-guarded log that keeps every
 * line, and fixtures that load the program in a scratch working folder. DatabaseTest wraps
 * ProgramTest: the program loads before the database opens, and the database closes before the
 * program unloads.
 */
#include "support/TestSupport.h"

#include "app/session/mLoadOrder.h"
#include "app/session/mPreferenceStore.h"
#include "core/base/mProgram.h"

#include <QDir>
#include <QTest>
#include <QWidget>

void StayQuiet(int windowMs, const char* why) {
    ::testing::Test::RecordProperty(
        "quiet_window", QStringLiteral("%1 ms: %2").arg(windowMs).arg(QLatin1String(why)).toStdString());
    // Processes events meanwhile.
    QTest::qWait(windowMs);
}

QString SaveScreenshot(QWidget* widget, const QString& name) {
    QDir().mkpath(QStringLiteral(DMS_SCREENSHOT_DIR));
    const QString path = QStringLiteral(DMS_SCREENSHOT_DIR "/%1.png").arg(name);
    EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
    return path;
}

QStringList TCaptureLog::Lines() const {
    std::lock_guard lock(FMutex);
    return FLines;
}

int TCaptureLog::Count(const QString& text) const {
    std::lock_guard lock(FMutex);
    // Matches lines containing the text anywhere, case-sensitively; each matching line counts
    // once.
    return int(FLines.filter(text).size());
}

void TCaptureLog::Write(TLogKind, const QString& text) {
    std::lock_guard lock(FMutex);
    FLines << text;
}

void ProgramTest::SetUp() {
    ASSERT_TRUE(FWorkDir.isValid());
    FOldDir = QDir::currentPath();
    // Relative paths the program uses then land in the scratch folder until TearDown restores the
    // old one.
    QDir::setCurrent(FWorkDir.path());
    TProgram::Load(ProgramLoadOrder(), MakeLog());
}

void ProgramTest::TearDown() {
    TProgram::Unload();
    QDir::setCurrent(FOldDir);
}

TDBSettings ScratchDatabaseSettings(const QTemporaryDir& folder) {
    TDBSettings settings;
    settings.FileName = folder.filePath(QStringLiteral("db.s3db"));
    settings.LogFolder = folder.filePath(QStringLiteral("logs"));
    settings.BusyTimeoutMs = 100;
    settings.SystemLanguageCode = QStringLiteral("en_US");
    return settings;
}

void DatabaseTest::SetUp() {
    ProgramTest::SetUp();
    OpenDatabase();
}

void DatabaseTest::TearDown() {
    CloseDatabase();
    ProgramTest::TearDown();
}

TDB& DatabaseTest::OpenDatabase() {
    // Releases the old service before the new one opens the same db.s3db.
    FDB.reset();
    FDB = std::make_unique<TDB>(ScratchDatabaseSettings(FWorkDir));
    BindPreferences(*FDB);
    return *FDB;
}
