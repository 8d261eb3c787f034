#pragma once

#include "core/base/mLog.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>

class QWidget;

// Writes a PNG of the widget under the build folder's screenshots/ and returns its path.
QString SaveScreenshot(QWidget* widget, const QString& name);

// For a check that something does NOT happen, the one place a test waits a fixed time: runs the
// event loop for the whole window, which must be longer than the unwanted event would take to show
// up. `why` says how long that is; it goes into the test's report beside the window.
void StayQuiet(int windowMs, const char* why);

// Keeps every line the program logs, for tests of what it writes to its log.
class TCaptureLog : public TLog {
public:
    QStringList Lines() const;
    // How many lines contain the text.
    int Count(const QString& text) const;

protected:
    void Write(TLogKind kind, const QString& text) override;

private:
    mutable std::mutex FMutex;
    QStringList FLines;
};

// A fresh program load (router, registries, view-models) per test, in a scratch working folder.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The program's log for this test: none (the environment's sink) unless a test wants one.
    virtual std::shared_ptr<ILog> MakeLog() { return {}; }

    QTemporaryDir FWorkDir;
    QString FOldDir;
};

#include "data/svc.DB.h"

#include <memory>

// Settings that keep a database service inside a scratch folder: db.s3db and logs/ there, a
// short lock wait, English as the system language.
TDBSettings ScratchDatabaseSettings(const QTemporaryDir& folder);

// A program load plus a database service on a fresh db.s3db in the scratch folder.
class DatabaseTest : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the service again (after CloseDatabase), e.g. to see what the next start loads.
    TDB& OpenDatabase();
    void CloseDatabase() { FDB.reset(); }
    QString DbFile() const { return FWorkDir.filePath(QStringLiteral("db.s3db")); }

    std::unique_ptr<TDB> FDB;
};
