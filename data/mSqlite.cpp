/*
 * Gives the program one connection, statement and transaction interface over two engines. Each
 * object either drives an SQLite file directly or hands every call to the Postgres classes; which
 * one is settled in the constructor by whether FPg is set. Server failures reach callers as
 * ESqlError and are compared with SQLite primary codes (the transaction code checks SQLITE_IOERR),
 * so callers branch on one set of codes. A statement keeps a pointer to its connection, so the
 * connection must outlive it. A transaction rolls back in its destructor unless Commit or Rollback
 * ran first.
 */
#include "data/mSqlite.h"

#include "data/mPostgres.h"

#include <QDir>
#include <sqlite3.h>
#include <string>

namespace {

// Switches on the low byte, which is the primary code of an extended one, so every variant of a
// busy or corrupt code gets the same sentence. Only the default case quotes the step (during) next
// to the engine's text; SQLITE_CANTOPEN quotes the engine's text alone, and the other cases name
// only the file.
QString Explain(int rc, const QString& fileName, const char* during, const char* engineText) {
    const QString file = QDir::toNativeSeparators(fileName);
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
        return QStringLiteral("The file %1 is not a database.").arg(file);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("The database %1 is locked by another program.").arg(file);
    case SQLITE_READONLY:
        return QStringLiteral("The database %1 is read-only.").arg(file);
    case SQLITE_CORRUPT:
        return QStringLiteral("The database %1 is damaged.").arg(file);
    case SQLITE_CANTOPEN:
        return QStringLiteral("The database %1 cannot be opened (%2).")
            .arg(file, QString::fromUtf8(engineText));
    default:
        return QStringLiteral("Database %1 failed while %2: %3")
            .arg(file, QLatin1String(during), QString::fromUtf8(engineText));
    }
}

// The server's lock that writers take, the same number in every copy of the program.
constexpr qint64 WriterLockKey = 0x56656c7472614442; // "VeltraDB"

} // namespace

// A server address leaves FDb null, and that is how Handle() and ReadOnly() tell the server case
// apart. For a file, SQLITE_OPEN_NOMUTEX gives the connection no locking of its own, so only one
// thread may use it at a time. Only ReadWriteCreate may create a missing file.
TSqlConnection::TSqlConnection(const QString& fileName, TOpenMode mode, int busyTimeoutMs)
    : FFileName(fileName) {
    if (IsServer(fileName)) {
        FPg = std::make_unique<Postgres::TConnection>(fileName, mode == TOpenMode::ReadOnly, busyTimeoutMs);
        return;
    }
    int flags =
        (mode == TOpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    if (mode == TOpenMode::ReadWriteCreate)
        flags |= SQLITE_OPEN_CREATE;
    const int rc = sqlite3_open_v2(fileName.toUtf8().constData(), &FDb, flags, nullptr);
    // sqlite3_open_v2 can hand back a handle even when it fails. Its message then comes from that
    // handle, and the handle must still be closed; with no handle, the generic text for the code
    // is used.
    if (rc != SQLITE_OK) {
        const QString message =
            Explain(rc, fileName, "opening", FDb ? sqlite3_errmsg(FDb) : sqlite3_errstr(rc));
        sqlite3_close(FDb);
        FDb = nullptr;
        throw ESqlError(rc & 0xff, message);
    }
    // With extended codes turned off, the codes this connection reports are primary ones. Check
    // and Explain still mask with 0xff.
    sqlite3_extended_result_codes(FDb, 0);
    // A statement that meets another process's lock retries for up to busyTimeoutMs before it
    // fails with SQLITE_BUSY.
    sqlite3_busy_timeout(FDb, busyTimeoutMs);
    // what is deleted or replaced (a patient, an old password form) is overwritten in the file,
    // not left readable in free space
    sqlite3_exec(FDb, "PRAGMA secure_delete = ON", nullptr, nullptr, nullptr);
}

TSqlConnection::~TSqlConnection() {
    if (FDb)
        sqlite3_close_v2(FDb);
}

bool TSqlConnection::IsServer(const QString& name) {
    return Postgres::IsAddress(name);
}

bool TSqlConnection::ReadOnly() const {
    // a login the server lets read only is told at the first write
    return FDb && sqlite3_db_readonly(FDb, "main") == 1;
}

// A file connection can be reused when it is in autocommit mode, that is, when no transaction was
// left open on it. A server connection answers through Idle.
bool TSqlConnection::Reusable() const {
    return FPg ? FPg->Idle() : FDb && sqlite3_get_autocommit(FDb) != 0;
}

// ROW and DONE pass as success, so Step can tell "a row is ready" from "finished" by the code
// alone.
void TSqlConnection::Check(int rc, const char* during) const {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE)
        return;
    throw ESqlError(rc & 0xff, Explain(rc, FFileName, during, sqlite3_errmsg(FDb)));
}

void TSqlConnection::Exec(const QString& sql) {
    if (FPg)
        return FPg->Exec(sql);
    Check(sqlite3_exec(FDb, sql.toUtf8().constData(), nullptr, nullptr, nullptr), "running a statement");
}

TSqlStatement TSqlConnection::Prepare(const QString& sql) {
    return TSqlStatement(*this, sql);
}

qint64 TSqlConnection::LastInsertRowId() const {
    return FPg ? FPg->LastInsertID : sqlite3_last_insert_rowid(FDb);
}

int TSqlConnection::Changes() const {
    return FPg ? FPg->Changes : sqlite3_changes(FDb);
}

// On a file, a failed prepare throws from here, so no statement object exists that has a null
// handle.
TSqlStatement::TSqlStatement(const TSqlConnection& connection, const QString& sql)
    : FConnection(&connection) {
    if (connection.Pg()) {
        FPg = std::make_unique<Postgres::TStatement>(*connection.Pg(), sql);
        return;
    }
    const QByteArray text = sql.toUtf8();
    connection.Check(
        sqlite3_prepare_v2(connection.Handle(), text.constData(), int(text.size()), &FStmt, nullptr),
        "preparing a statement");
}

TSqlStatement::~TSqlStatement() {
    if (FStmt)
        sqlite3_finalize(FStmt);
}

// The moved-from statement keeps its connection pointer but gives up its handle and server
// statement, so its destructor finalises nothing.
TSqlStatement::TSqlStatement(TSqlStatement&& other) noexcept
    : FConnection(other.FConnection), FStmt(std::exchange(other.FStmt, nullptr)), FPg(std::move(other.FPg)) {}

TSqlStatement& TSqlStatement::Bind(int index, qint64 value) {
    if (FPg) {
        FPg->Bind(index, QByteArray::number(value));
        return *this;
    }
    FConnection->Check(sqlite3_bind_int64(FStmt, index, value), "binding a value");
    return *this;
}

// A null QString becomes a null QByteArray. On the server, a null value would be SQL NULL
// (BindNull passes nullopt), so an empty text is bound in its place.
TSqlStatement& TSqlStatement::Bind(int index, const QString& value) {
    const QByteArray text = value.toUtf8();
    if (FPg) {
        FPg->Bind(index, text.isNull() ? QByteArray("") : text);
        return *this;
    }
    // An empty text is stored as an empty text, not as NULL.
    FConnection->Check(sqlite3_bind_text(FStmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT),
                       "binding a value");
    return *this;
}

TSqlStatement& TSqlStatement::BindNull(int index) {
    if (FPg) {
        FPg->Bind(index, std::nullopt);
        return *this;
    }
    FConnection->Check(sqlite3_bind_null(FStmt, index), "binding a value");
    return *this;
}

// On a file, Check throws for any code other than ROW or DONE, so false means the statement has
// finished.
bool TSqlStatement::Step() {
    if (FPg)
        return FPg->Step();
    const int rc = sqlite3_step(FStmt);
    FConnection->Check(rc, "reading or writing rows");
    return rc == SQLITE_ROW;
}

// Runs the statement to its end and throws away any rows it returns.
void TSqlStatement::Execute() {
    while (Step()) {
    }
}

// On a file, the bindings are cleared as well, so a parameter that is not bound again runs as NULL
// rather than with its previous value.
void TSqlStatement::Reset() {
    if (FPg)
        return FPg->Reset();
    sqlite3_reset(FStmt);
    sqlite3_clear_bindings(FStmt);
}

// Server values arrive as text. A NULL or empty value reads as 0, and strtoll stops at the first
// non-digit. The string_view is copied into a std::string because strtoll needs a terminating
// zero.
qint64 TSqlStatement::Int64(int column) const {
    if (FPg) {
        const std::string_view v = FPg->Value(column);
        return v.empty() ? 0 : std::strtoll(std::string(v).c_str(), nullptr, 10);
    }
    return sqlite3_column_int64(FStmt, column);
}

// The 64-bit value is narrowed to int, which truncates values out of range.
int TSqlStatement::Int(int column) const {
    if (FPg)
        return int(Int64(column));
    return sqlite3_column_int(FStmt, column);
}

// A NULL column gives a null pointer on a file, and therefore a null QString rather than an empty
// one.
QString TSqlStatement::Text(int column) const {
    if (FPg) {
        const std::string_view v = FPg->Value(column);
        return QString::fromUtf8(v.data(), qsizetype(v.size()));
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStmt, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(FStmt, column)) : QString();
}

std::string_view TSqlStatement::Utf8(int column) const {
    if (FPg)
        return FPg->Value(column);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStmt, column));
    return text ? std::string_view(text, size_t(sqlite3_column_bytes(FStmt, column))) : std::string_view();
}

bool TSqlStatement::IsNull(int column) const {
    if (FPg)
        return FPg->IsNull(column);
    return sqlite3_column_type(FStmt, column) == SQLITE_NULL;
}

int TSqlStatement::ColumnCount() const {
    if (FPg)
        return FPg->ColumnCount();
    return sqlite3_column_count(FStmt);
}

// kept is true when the connection has already been used. A BEGIN that then fails with
// SQLITE_IOERR is taken to mean the server closed the connection in the meantime, so the code
// reconnects and tries BEGIN once more. On a fresh connection, or with any other code, the error
// is real and is rethrown.
TSqlTransaction::TSqlTransaction(TSqlConnection& connection, bool immediate) : FConnection(connection) {
    if (FConnection.Server()) {
        Postgres::TConnection& pg = *FConnection.Pg();
        const bool kept = !pg.Fresh();
        try {
            FConnection.Exec(QStringLiteral("BEGIN"));
        } catch (const ESqlError& e) {
            if (!kept || e.Code() != SQLITE_IOERR)
                throw;
            pg.Reconnect();
            FConnection.Exec(QStringLiteral("BEGIN"));
        }
        // The advisory lock is held until COMMIT or ROLLBACK, so writers on every workstation
        // queue here. The destructor does not run when a constructor throws, so an open BEGIN
        // whose lock request failed is rolled back here. A second failure is ignored so that the
        // first one propagates.
        if (immediate) {
            try {
                FConnection.Exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(WriterLockKey));
            } catch (const ESqlError&) {
                try {
                    FConnection.Exec(QStringLiteral("ROLLBACK"));
                } catch (const ESqlError&) {
                }
                throw;
            }
        }
        FOpen = true;
        return;
    }
    // BEGIN IMMEDIATE takes the file's write lock at once, so a writer waits, up to the busy
    // timeout, at the start rather than at its first write.
    FConnection.Exec(immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    FOpen = true;
}

TSqlTransaction::~TSqlTransaction() {
    if (!FOpen)
        return;
    if (FConnection.Server()) {
        try {
            FConnection.Exec(QStringLiteral("ROLLBACK"));
        } catch (const ESqlError&) {
            // a lost connection has rolled back on the server already
        }
        return;
    }
    // The result is ignored because a destructor cannot raise an error.
    sqlite3_exec(FConnection.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

// FOpen is cleared only after COMMIT succeeds, so if the commit throws, the destructor still rolls
// back.
void TSqlTransaction::Commit() {
    FConnection.Exec(QStringLiteral("COMMIT"));
    FOpen = false;
}

// FOpen is cleared before ROLLBACK is sent, so if the ROLLBACK throws, the destructor does not try
// again.
void TSqlTransaction::Rollback() {
    if (!FOpen)
        return;
    FOpen = false;
    FConnection.Exec(QStringLiteral("ROLLBACK"));
}
