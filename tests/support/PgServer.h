#pragma once

#include <QString>

// The test server the test command starts (scripts/pg-test-server.sh through a ctest fixture):
// its address from VELTRA_DMS_TEST_PG, empty when the test runs without it.
QString TestServerAddress();

// A fresh, empty database on the test server for one test, dropped at its end.
class TScratchServerDatabase {
public:
    TScratchServerDatabase();
    ~TScratchServerDatabase();
    TScratchServerDatabase(const TScratchServerDatabase&) = delete;
    TScratchServerDatabase& operator=(const TScratchServerDatabase&) = delete;

    // postgresql:///NAME?host=...&user=...
    const QString& Address() const { return FAddress; }

private:
    QString FName;
    QString FAddress;
};
