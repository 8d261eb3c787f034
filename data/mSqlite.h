#pragma once

#include "core/base/mException.h"

#include <QString>
#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A failure of the database engine, with the engine's result code and a text that names the file.
class ESqlError : public EDmsError {
public:
    ESqlError(int code, const QString& message) : EDmsError(message), FCode(code) {}
    // The primary result code (SQLITE_BUSY, SQLITE_NOTADB, ...).
    int Code() const { return FCode; }

private:
    int FCode;
};

class TSqlStatement;
namespace Postgres {
class TConnection;
class TStatement;
} // namespace Postgres

// One connection to a database: a file, or a clinic server's database when the name is a
// postgresql:// address (the same statements, rewritten for the server); closed when it goes out
// of scope.
class TSqlConnection {
public:
    enum class TOpenMode { ReadOnly, ReadWrite, ReadWriteCreate };

    TSqlConnection(const QString& fileName, TOpenMode mode, int busyTimeoutMs);
    ~TSqlConnection();
    TSqlConnection(const TSqlConnection&) = delete;
    TSqlConnection& operator=(const TSqlConnection&) = delete;

    const QString& FileName() const { return FFileName; }
    // A postgresql:// (or postgres://) address names a database on a server.
    static bool IsServer(const QString& name);
    bool Server() const { return FPg != nullptr; }
    // The engine opened the file for reading only (the file or its folder is write-protected).
    bool ReadOnly() const;
    // Fit to be kept for the next operation: on a server, still connected with no transaction open
    // and no rows pending (a connection the server closed, or one a failure left inside its
    // transaction, is not).
    bool Reusable() const;

    // Runs statements without results (no values: table and column names come from constants).
    void Exec(const QString& sql);
    TSqlStatement Prepare(const QString& sql);
    qint64 LastInsertRowId() const;
    int Changes() const;

    // Raises ESqlError for a result code other than OK, ROW and DONE.
    void Check(int rc, const char* during) const;
    // The file engine's handle; null on a server.
    sqlite3* Handle() const { return FDb; }
    Postgres::TConnection* Pg() const { return FPg.get(); }

private:
    QString FFileName;
    sqlite3* FDb = nullptr;
    std::unique_ptr<Postgres::TConnection> FPg;
};

// A prepared statement with bound values; finalised when it goes out of scope.
class TSqlStatement {
public:
    TSqlStatement(const TSqlConnection& connection, const QString& sql);
    ~TSqlStatement();
    TSqlStatement(TSqlStatement&& other) noexcept;
    TSqlStatement(const TSqlStatement&) = delete;
    TSqlStatement& operator=(const TSqlStatement&) = delete;
    TSqlStatement& operator=(TSqlStatement&&) = delete;

    // Parameters are numbered from 1.
    TSqlStatement& Bind(int index, qint64 value);
    TSqlStatement& Bind(int index, int value) { return Bind(index, qint64(value)); }
    TSqlStatement& Bind(int index, const QString& value);
    TSqlStatement& BindNull(int index);

    // Next row: true while there is one.
    bool Step();
    // Runs a statement that returns no rows.
    void Execute();
    // Ready to run again with new values.
    void Reset();

    // Columns are numbered from 0; NULL reads as 0 or the empty text.
    qint64 Int64(int column) const;
    int Int(int column) const;
    QString Text(int column) const;
    // The column's text as the engine holds it, valid until the next step: no copy.
    std::string_view Utf8(int column) const;
    bool IsNull(int column) const;
    int ColumnCount() const;

private:
    const TSqlConnection* FConnection;
    sqlite3_stmt* FStmt = nullptr;
    std::unique_ptr<Postgres::TStatement> FPg;
};

// A transaction that rolls back unless committed.
class TSqlTransaction {
public:
    // Immediate transactions take the write lock at once, so a writer never waits half-way. On a
    // server the same: one writer at a time among all workstations (a lock of the server's held to
    // the end of the transaction), so a download reads the stored readings and adds the new ones
    // without another workstation's download in between. A server connection kept from an earlier
    // operation that the server has closed meanwhile (a restart, a network cut) is connected again
    // once, quietly, when its BEGIN fails: nothing of the transaction was sent yet.
    TSqlTransaction(TSqlConnection& connection, bool immediate);
    ~TSqlTransaction();
    TSqlTransaction(const TSqlTransaction&) = delete;
    TSqlTransaction& operator=(const TSqlTransaction&) = delete;

    void Commit();
    void Rollback();

private:
    TSqlConnection& FConnection;
    bool FOpen = false;
};
