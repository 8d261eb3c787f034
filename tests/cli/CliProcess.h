#pragma once

// The command line's process as the tests run it: in the test's working folder, with the test's
// own data folder and settings, the virtual devices honoured, and its output and exit code read
// back whole.
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

struct TCliResult {
    int Code = -1;
    QString Out;
    QString Err;
};

// Starts veltra-dms-cli in workDir on database unless the arguments name one, with the meters and
// the window's lock of runtime (the test process's runtime folder when empty).
inline std::unique_ptr<QProcess> StartCli(const QDir& workDir, QStringList arguments, const QString& database,
                                          const QString& runtime = {}) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), workDir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), workDir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"),
               runtime.isEmpty() ? qEnvironmentVariable("XDG_RUNTIME_DIR") : runtime);
    env.insert(QStringLiteral("VELTRA_DMS_VIRTUAL_DEVICES"), QStringLiteral("1"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(workDir.path());
    if (!arguments.contains(QStringLiteral("--database")))
        arguments << QStringLiteral("--database") << database;
    p->start(QStringLiteral(DMS_CLI), arguments);
    return p;
}

// Waits for the command's end: its exit code (-1 when it crashed or did not end), its output and
// its messages.
inline TCliResult FinishCli(QProcess& p, int timeoutMs) {
    EXPECT_TRUE(p.waitForFinished(timeoutMs)) << p.arguments().join(u' ').toStdString();
    TCliResult result;
    result.Code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    result.Out = QString::fromUtf8(p.readAllStandardOutput());
    result.Err = QString::fromUtf8(p.readAllStandardError());
    return result;
}

// The --json answer of a command that answers with one object.
inline QJsonObject JsonObject(const TCliResult& r) {
    return QJsonDocument::fromJson(r.Out.toUtf8()).object();
}
