#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

struct pg_conn;
struct pg_result;

// The clinic server's side of TSqlConnection and TSqlStatement: a libpq connection and its
// prepared statements. Only mSqlite.cpp uses it; the store's statements are written once, with
// bracketed names and numbered parameters, and rewritten here for the server.
namespace Postgres {

// A database name that is a server address (postgresql:// or postgres://).
bool IsAddress(const QString& name);
// The statement as the server reads it: [name] as "name", ?N as $N, a bare ? numbered in order, an
// INTEGER PRIMARY KEY as an identity key; texts in quotes stay as they are.
QString Rewrite(const QString& sql);

class TConnection {
public:
    // Connects with libpq's own sources of the password (~/.pgpass, PGPASSFILE, a service file);
    // an address that carries a password itself is refused. Raises ESqlError.
    TConnection(const QString& address, bool readOnly, int busyTimeoutMs);
    ~TConnection();
    TConnection(const TConnection&) = delete;
    TConnection& operator=(const TConnection&) = delete;

    void Exec(const QString& sql);
    // Runs a statement and raises ESqlError unless it succeeded; the caller frees the result.
    pg_result* Run(pg_result* result, const char* during) const;
    [[noreturn]] void Fail(pg_result* result, const char* during) const;
    pg_conn* Handle() const { return FConn; }
    const QString& Address() const { return FAddress; }
    QByteArray NextStatementName() { return "s" + QByteArray::number(++FStatements); }
    qint64 LastInsertID = 0;
    int Changes = 0;

private:
    QString FAddress;
    pg_conn* FConn = nullptr;
    int FStatements = 0;
};

class TStatement {
public:
    TStatement(TConnection& connection, const QString& sql);
    ~TStatement();
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;

    void Bind(int index, std::optional<QByteArray> value);
    bool Step();
    void Reset();
    bool IsNull(int column) const;
    std::string_view Value(int column) const;
    int ColumnCount() const;

private:
    void Clear();

    TConnection& FConnection;
    QByteArray FName;
    bool FInsert = false;
    int FParams = 0;
    std::vector<std::optional<QByteArray>> FValues;
    pg_result* FResult = nullptr;
    int FRow = -1;
    int FRows = 0;
};

} // namespace Postgres
