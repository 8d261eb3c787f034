#pragma once

#include <QByteArray>
#include <QString>
#include <deque>
#include <map>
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

class TStatement;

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
    qint64 LastInsertID = 0;
    int Changes = 0;

    // Nothing has been asked since the connection was made.
    bool Fresh() const { return FFresh; }
    // Connected, with no transaction open and no result pending: fit for the next operation.
    bool Idle() const;
    // A new connection in place of one the server closed; the prepared statements go with the old.
    void Reconnect();

    // A statement prepared once per connection, by its text as the store writes it.
    struct TPrepared {
        QByteArray Name;
        int Params = 0;
        int Columns = 0;
        bool Insert = false;
    };
    const TPrepared& Prepared(const QString& sql);

    // The statement whose rows are still coming. Before the connection is asked anything else the
    // rest of them is read ahead and kept by the statement, which goes on handing them over.
    void Streaming(TStatement* statement) { FStreaming = statement; }
    void FinishStreaming();

private:
    void Connect();

    QString FAddress;
    bool FReadOnly = false;
    int FBusyTimeoutMs = 0;
    pg_conn* FConn = nullptr;
    mutable bool FFresh = true;
    std::map<QString, TPrepared> FPrepared;
    int FStatements = 0;
    TStatement* FStreaming = nullptr;
};

// Rows come one at a time as the server sends them (libpq's single-row mode), so a long read
// never holds its whole result in memory; statements that write run as one exchange.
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

    // Reads the rest of the rows ahead, for the connection to be free for another statement.
    void Park();
    // Reads the rest of the rows and drops them, with those read ahead.
    void Drop();

private:
    std::vector<const char*> Values() const;
    void Clear();
    bool StepWhole();
    bool StepStreamed();

    TConnection& FConnection;
    TConnection::TPrepared FPrepared;
    std::vector<std::optional<QByteArray>> FValues;
    pg_result* FResult = nullptr;
    int FRow = -1;
    int FRows = 0;
    bool FStarted = false;
    bool FStreamDone = false;
    std::deque<pg_result*> FParked;
};

} // namespace Postgres
