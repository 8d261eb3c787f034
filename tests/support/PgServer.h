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

// A server of one test alone, in its own folder under /tmp, for a test that stops, restarts or
// kills the server under the program (the shared test server stays up for the others). Started
// by the constructor, stopped by the destructor.
class TOwnServer {
public:
    explicit TOwnServer(const QString& name);
    ~TOwnServer();
    TOwnServer(const TOwnServer&) = delete;
    TOwnServer& operator=(const TOwnServer&) = delete;

    // The cluster's own pg_ctl: "stop", "start" or "restart"; a stop is immediate and ends every
    // session at once, as a crash or a power cut would.
    void Control(const char* what) const;
    // postgresql:///postgres?host=FOLDER&user=dms
    QString Address() const;

private:
    void Script(const char* what) const;
    QString FFolder;
};
