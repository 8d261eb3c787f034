#include "support/PgServer.h"

#include "data/mSqlite.h"

#include <QtGlobal>
#include <atomic>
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
