#include "support/PgServer.h"

#include "data/mSqlite.h"

#include <QProcess>
#include <QtGlobal>
#include <atomic>
#include <gtest/gtest.h>
#include <unistd.h>

QString TestServerAddress() {
    return qEnvironmentVariable("VELTRA_DMS_TEST_PG");
}

namespace {

// The address with another database name in place of the one after the slashes.
QString WithDatabase(const QString& address, const QString& name) {
    const qsizetype start = address.indexOf(QLatin1Char('/'), address.indexOf(QLatin1String("://")) + 3);
    const qsizetype end = address.indexOf(QLatin1Char('?'), start);
    return address.left(start + 1) + name + (end < 0 ? QString() : address.mid(end));
}

} // namespace

TScratchServerDatabase::TScratchServerDatabase() {
    static std::atomic<int> next{0};
    // made of the process number and a counter only, so it is safe in the statement's text
    FName = QStringLiteral("dms_test_%1_%2").arg(::getpid()).arg(++next);
    TSqlConnection admin(TestServerAddress(), TSqlConnection::TOpenMode::ReadWrite, 5000);
    admin.Exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(FName));
    FAddress = WithDatabase(TestServerAddress(), FName);
}

TScratchServerDatabase::~TScratchServerDatabase() {
    try {
        TSqlConnection admin(TestServerAddress(), TSqlConnection::TOpenMode::ReadWrite, 5000);
        admin.Exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(FName));
    } catch (const std::exception&) {
        // the server is stopped at the end of the run, and its databases with it
    }
}

TOwnServer::TOwnServer(const QString& name)
    : FFolder(QStringLiteral("/tmp/veltra-dms-%1-%2").arg(name).arg(::getpid())) {
    Script("start");
}

TOwnServer::~TOwnServer() {
    Script("stop");
}

void TOwnServer::Script(const char* what) const {
    QProcess p;
    p.start(QStringLiteral(DMS_PG_SERVER_SCRIPT), {QLatin1String(what), FFolder});
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << what << ": " << p.readAllStandardError().toStdString();
}

void TOwnServer::Control(const char* what) const {
    // the cluster's pg_ctl found as the script finds it, run as the script runs the server
    QProcess p;
    p.start(
        QStringLiteral("sh"),
        {QStringLiteral("-c"), QStringLiteral("d=$(pg_config --bindir); [ -x \"$d/pg_ctl\" ] || d=$(ls -d "
                                              "/usr/lib/postgresql/*/bin | sort -V | tail -n 1); "
                                              "u=; [ $(id -u) -eq 0 ] && u='setpriv --reuid=nobody "
                                              "--regid=nogroup --clear-groups --'; "
                                              "$u \"$d/pg_ctl\" -D %1/data -l %1/server.log -w -m immediate "
                                              "-o \"-k %1 -c listen_addresses=\" %2")
                                   .arg(FFolder, QLatin1String(what))});
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << what << ": " << p.readAllStandardError().toStdString();
}

QString TOwnServer::Address() const {
    return QStringLiteral("postgresql:///postgres?host=%1&user=dms").arg(FFolder);
}
