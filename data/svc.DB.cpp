/*
 * Implements TDB, the process's single store service over either a database file or a clinic
 * server. Each public operation opens a TSession, which borrows a connection, begins a transaction
 * (a writing one takes the writers' lock), prepares statements by their text, and either commits
 * or rolls back. On rollback it restores the IDs and statuses of the entities it touched. Entities
 * map to columns through TMap field lists that serve both binding and reading, so their order must
 * match the table definition. Construction checks the database, upgrades its schema, backs up a
 * file once a day and loads the options before the instance can be reached through Instance().
 */
#include "data/svc.DB.h"

#include "core/base/mClock.h"
#include "core/base/mParams.h"
#include "core/base/mProgram.h"
#include "data/m.DB.Schema.h"
#include "data/m.DB.Workstation.h"
#include "data/mPostgres.Listen.h"
#include "data/mSqlite.h"
#include "glucose/mLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <map>
#include <set>
#include <sqlite3.h>
#include <thread>
#include <unistd.h>
#include <unordered_map>

// Set at the end of a constructor that succeeds and cleared by that same object's destructor, so
// at most one TDB can be registered at a time.
TDB* TDB::FInstance = nullptr;

namespace {

// Column values of an entity, in the order of its table definition; one field list serves
// binding and reading.
struct TBinder {
    TSqlStatement& Query;
    // Parameters are numbered from 1 and the number advances with each field. After Fields has
    // run, Index is the number of the next parameter, which Save uses for the row's ID.
    int Index = 1;
    TBinder& operator()(const QString& v) {
        Query.Bind(Index++, v);
        return *this;
    }
    TBinder& operator()(int v) {
        Query.Bind(Index++, v);
        return *this;
    }
    // A bool is stored as 1 or 0.
    TBinder& operator()(bool v) { return (*this)(int(v ? 1 : 0)); }
};

struct TReader {
    const TSqlStatement& Query;
    int Index = 1; // column 0 is [ID]
    TReader& operator()(QString& v) {
        v = Query.Text(Index++);
        return *this;
    }
    TReader& operator()(int& v) {
        v = Query.Int(Index++);
        return *this;
    }
    TReader& operator()(bool& v) {
        // Any stored value other than 1, NULL included, reads as false.
        v = Query.Int(Index++) == 1;
        return *this;
    }
};

// The quick check's problems for the start's message, empty when the file is sound. The first
// few lines say enough: a damaged page can give hundreds.
QString QuickCheckSummary(TSqlConnection& db) {
    // A single problem can span several lines, so the problems are joined and split again before
    // the list is cut. For example, 10 lines give the first 4 followed by "(6 more)".
    const QStringList problems = QuickCheckProblems(db);
    if (problems.isEmpty())
        return {};
    QStringList lines = problems.join(QLatin1Char('\n')).split(QLatin1Char('\n'));
    if (lines.size() > 4)
        lines = lines.mid(0, 4) << QStringLiteral("(%1 more)").arg(lines.size() - 4);
    return lines.join(QLatin1Char('\n'));
}

// Only the specialisations below are defined, so loading or saving an entity type that has none
// fails to compile.
template <class T> struct TMap;

template <> struct TMap<TUser> {
    static const TTableDef& Table() { return TSchema::Users(); }
    template <class V> static void Fields(V& v, auto& u) {
        // The order must match the table definition's columns, because ColumnNames and these
        // fields are paired by position when statements are built.
        v(u.FirstName)(u.LastName)(u.Email)(u.Gender)(u.Birthdate)(u.Height)(u.HeightUnit)(u.Weight)(
            u.WeightUnit)(u.DiabeticSince)(u.DiabetesType)(u.Hypo)(u.Hyper)(u.Phonenumber);
    }
};

template <> struct TMap<TDevice> {
    static const TTableDef& Table() { return TSchema::Devices(); }
    template <class V> static void Fields(V& v, auto& d) {
        v(d.UserID)(d.Kind)(d.Model)(d.DeviceIDCode)(d.LastValues)(d.SyncDate)(d.SerialNo)(d.Hyper)(d.Hypo)(
            d.HypoEnable)(d.HyperEnable);
    }
};

template <> struct TMap<TGlucose> {
    static const TTableDef& Table() { return TSchema::Glucoses(); }
    template <class V> static void Fields(V& v, auto& g) {
        v(g.UserID)(g.DeviceID)(g.Value)(g.Event)(g.Date);
    }
};

// The options row takes its password through the stored (enciphered) form.
template <> struct TMap<TOption> {
    static const TTableDef& Table() { return TSchema::Options(); }
    // The password passes through a local copy. Binding reads the copy; reading fills it.
    // SetStoredPassword then writes it back, which after binding stores the same text again.
    template <class V> static void Fields(V& v, TOption& o) {
        QString password = o.StoredPassword();
        v(o.Language)(o.TimeFormat)(o.DateFormat)(o.PrinterName)(o.Hypo)(o.Hyper)(o.HypoColor)(o.HyperColor)(
            o.GlucoseUnit)(password)(o.GlucoseCntPerPeriod)(o.Addr)(o.PasswordUse)(o.UsersSortBy)(
            o.ExportKind)(o.ExportJpegQuality)(o.HeadSettings)(o.FootSettings)(o.PDFSettings)(
            o.ChartSettings);
        o.SetStoredPassword(password);
    }
};

// Bracketed names are the form the statements are written in; on a server they are rewritten as
// quoted names.
QString Name(const char* name) {
    return QStringLiteral("[%1]").arg(QLatin1String(name));
}

QStringList ColumnNames(const TTableDef& table) {
    QStringList names;
    for (const TColumnDef& c : table.Columns)
        names << Name(c.Name);
    return names;
}

// [ID] comes first, which is why TReader starts at column 1. The where text goes before ORDER BY,
// so rows always come back in ID order.
QString SelectSql(const TTableDef& table, const QString& where = {}) {
    return QStringLiteral("SELECT [ID], %1 FROM %2 %3 ORDER BY [ID]")
        .arg(ColumnNames(table).join(QStringLiteral(", ")), Name(table.Name), where);
}

// Values are numbered ?1..?N in column order. With withID, [ID] is added last as ?N+1, which
// matches Save binding the ID at binder.Index. For example, a table of 3 columns gives (?1, ?2,
// ?3, ?4) with [ID] as ?4.
QString InsertSql(const TTableDef& table, bool withID) {
    QStringList names = ColumnNames(table);
    QStringList values;
    for (int i = 1; i <= names.size(); ++i)
        values << QStringLiteral("?%1").arg(i);
    if (withID) {
        names << QStringLiteral("[ID]");
        values << QStringLiteral("?%1").arg(names.size());
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(Name(table.Name), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

// For example, three columns give "SET a = ?1, b = ?2, c = ?3 WHERE [ID] = ?4". The ID is bound
// after the fields, just as in an insert that carries its ID.
QString UpdateSql(const TTableDef& table) {
    QStringList sets;
    const QStringList names = ColumnNames(table);
    for (int i = 0; i < names.size(); ++i)
        sets << QStringLiteral("%1 = ?%2").arg(names[i]).arg(i + 1);
    return QStringLiteral("UPDATE %1 SET %2 WHERE [ID] = ?%3")
        .arg(Name(table.Name), sets.join(QStringLiteral(", ")))
        .arg(names.size() + 1);
}

QString DeleteSql(const TTableDef& table) {
    return QStringLiteral("DELETE FROM %1 WHERE [ID] = ?1").arg(Name(table.Name));
}

// The statements of an entity type, built once.
template <class T> struct TSql {
    // Only the options row is inserted with an explicit ID; every other table lets the engine
    // assign one.
    static const QString& Insert() {
        static const QString sql = InsertSql(TMap<T>::Table(), std::is_same_v<T, TOption>);
        return sql;
    }
    static const QString& Update() {
        static const QString sql = UpdateSql(TMap<T>::Table());
        return sql;
    }
    static const QString& Delete() {
        static const QString sql = DeleteSql(TMap<T>::Table());
        return sql;
    }
};

// The row is marked clean, so a later Save of it writes nothing until the caller changes its
// status.
template <class T> T ReadRow(const TSqlStatement& q) {
    T entity;
    entity.ID = q.Int(0);
    TReader reader{q};
    TMap<T>::Fields(reader, entity);
    entity.ObjStatus = osClean;
    return entity;
}

} // namespace

// The server connection of the service's own thread, lent to one operation at a time: a server's
// connection costs a round trip or more (TLS: several), a file's next to nothing.
struct TDB::TKeptConnection {
    // Records the thread that built the TDB. Only that thread borrows this connection; other
    // threads open one of their own for each operation.
    const std::thread::id Owner = std::this_thread::get_id();
    std::unique_ptr<TSqlConnection> Db;
    // True while a session holds the connection, so a session nested inside it on the same thread
    // opens its own connection instead.
    bool Lent = false;
};

// One unit of work: a connection and a transaction. Without Commit the transaction rolls back
// and the entities touched get back the ID, status and owner they had.
class TDB::TSession {
    // The connection of one operation: the kept one when it is free and this is its thread, else one
    // of the operation's own. Given back, a kept connection the operation left broken or inside a
    // transaction is dropped, and the next operation connects anew.
    class TLent {
    public:
        // The kept connection is created when it is first lent, and again after a broken one has
        // been dropped.
        TLent(TDB::TKeptConnection* kept, const TDBSettings& settings) {
            if (kept && kept->Owner == std::this_thread::get_id() && !kept->Lent) {
                if (!kept->Db)
                    kept->Db = std::make_unique<TSqlConnection>(
                        settings.FileName, TSqlConnection::TOpenMode::ReadWrite, settings.BusyTimeoutMs);
                kept->Lent = true;
                FKept = kept;
                FDb = kept->Db.get();
                return;
            }
            FOwn = std::make_unique<TSqlConnection>(settings.FileName, TSqlConnection::TOpenMode::ReadWrite,
                                                    settings.BusyTimeoutMs);
            FDb = FOwn.get();
        }
        // TLent is destroyed after the session's transaction has ended, so a connection that is
        // not reusable here was left broken or inside a transaction, and it is dropped.
        ~TLent() {
            if (!FKept)
                return;
            if (!FKept->Db->Reusable())
                FKept->Db.reset();
            FKept->Lent = false;
        }
        TLent(const TLent&) = delete;
        TLent& operator=(const TLent&) = delete;

        TSqlConnection& Db() const { return *FDb; }

    private:
        TDB::TKeptConnection* FKept = nullptr;
        std::unique_ptr<TSqlConnection> FOwn;
        TSqlConnection* FDb = nullptr;
    };

public:
    // The members must stay in declaration order: FDb is taken from FLent, and FTransaction is
    // begun on FDb. Without a commit, the transaction is rolled back before the connection is
    // given back.
    TSession(const TDB& db, bool write)
        : FLent(db.FKept.get(), db.FSettings), FDb(FLent.Db()), FTransaction(FDb, write) {}
    // Undo steps run in reverse order of registration, so an entity that was remembered several
    // times ends with the ID and status it had before the session began.
    ~TSession() {
        if (FCommitted)
            return;
        FStatements.clear();
        for (auto it = FUndo.rbegin(); it != FUndo.rend(); ++it)
            (*it)();
    }

    // Announce runs inside the transaction that is still open, so other workstations hear of the
    // change only if COMMIT succeeds. If COMMIT throws, FCommitted stays false and the destructor
    // restores the entities.
    void Commit() {
        FStatements.clear();
        // the other workstations hear of it when, and only if, it is committed
        if (!FChanged.empty() && FDb.Pg())
            Postgres::Announce(*FDb.Pg(), FChanged);
        FTransaction.Commit();
        FCommitted = true;
    }

    // Statements are cached by their text for the life of the session, and each request resets the
    // statement. A caller must therefore bind every parameter again; on a file, the old bindings
    // are cleared. References stay valid because std::map does not move its elements.
    TSqlStatement& Statement(const QString& sql) {
        auto it = FStatements.find(sql);
        if (it == FStatements.end())
            it = FStatements.emplace(sql, FDb.Prepare(sql)).first;
        it->second.Reset();
        return it->second;
    }

    void OnRollback(std::function<void()> undo) { FUndo.push_back(std::move(undo)); }

    // A patient's row, meters or readings written: announced on a server at the commit.
    void Changed(const char* table, int userID) {
        if (FDb.Server())
            FChanged.emplace(table, userID);
    }
    // A patient is announced under its own ID, and a meter or reading under its owner. The options
    // row is never announced.
    template <class T> void Changed(const T& e) {
        if constexpr (std::is_same_v<T, TUser>)
            Changed(TMap<T>::Table().Name, e.ID);
        else if constexpr (!std::is_same_v<T, TOption>)
            Changed(TMap<T>::Table().Name, e.UserID);
    }

    // The entity is remembered before its status changes, so a rollback restores the status it had
    // before this call.
    template <class T> void Mark(T& e, TdormObjectStatus status) {
        Remember(e);
        e.ObjStatus = status;
    }

    // The values bind to ?1, ?2, ... in argument order, and the rows come back in ID order.
    template <class T, class... A> std::vector<T> Load(const QString& where = {}, const A&... values) {
        TSqlStatement& q = Statement(SelectSql(TMap<T>::Table(), where));
        int index = 1;
        (q.Bind(index++, values), ...);
        std::vector<T> rows;
        while (q.Step())
            rows.push_back(ReadRow<T>(q));
        return rows;
    }

    // An entity that does not outlive the session (trackChanges false) needs no restoring.
    template <class T> void Save(T& e, bool trackChanges = true) {
        const TTableDef& table = TMap<T>::Table();
        switch (e.ObjStatus) {
        // A clean entity writes nothing and is not announced.
        case osClean:
            return;
        case osUnknown:
            throw EDmsError(
                QStringLiteral("An entity of status osUnknown cannot be saved to %1").arg(table.Name));
        // After a delete, the entity becomes an unsaved new one (ID 0, dirty), so saving it again
        // inserts it afresh. Changed runs before the ID is cleared, so a deleted patient is
        // announced under its real ID.
        case osDeleted: {
            TSqlStatement& q = Statement(TSql<T>::Delete());
            q.Bind(1, e.ID);
            q.Execute();
            Changed(e);
            if (trackChanges)
                Remember(e);
            e.ID = 0;
            e.ObjStatus = osDirty;
            return;
        }
        case osDirty:
            break;
        }
        constexpr bool fixedKey = std::is_same_v<T, TOption>; // the next start loads the options row by key 1
        TSqlStatement& q = Statement(e.ID == 0 ? TSql<T>::Insert() : TSql<T>::Update());
        TBinder binder{q};
        TMap<T>::Fields(binder, e);
        // An update binds the ID as the WHERE parameter after the fields. An options row being
        // inserted binds 1, so it is always stored as row 1.
        if (e.ID != 0 || fixedKey)
            q.Bind(binder.Index, e.ID != 0 ? e.ID : 1);
        q.Execute();
        // Only an insert gives the entity a new identity. Remembering it lets a rollback set the
        // ID back to 0, so a later retry inserts again.
        if (e.ID == 0) {
            if (trackChanges)
                Remember(e);
            e.ID = int(FDb.LastInsertRowId());
            e.ObjStatus = osClean;
        }
        Changed(e);
    }

    // The patient, then its meters and readings with its ID; on delete the lists go first.
    void SaveUser(TUser& user) {
        // The patient's status is read before saving, because Save turns a deleted entity into a
        // dirty one. Owned meters and readings are each saved according to their own status, after
        // their userID has been set to the patient's ID.
        const bool deleting = user.ObjStatus == osDeleted;
        if (!deleting)
            Save(user);
        SaveOwned(user, user.Devices);
        SaveOwned(user, user.Glucoses);
        if (deleting)
            Save(user);
    }

    TSqlConnection& Db() { return FDb; }

private:
    template <class T> void Remember(T& e) {
        // The undo step captures the entity by reference, so any entity saved with trackChanges
        // must still exist when the session ends.
        OnRollback([&e, id = e.ID, status = e.ObjStatus] {
            e.ID = id;
            e.ObjStatus = status;
        });
    }

    template <class T> void SaveOwned(const TUser& user, std::vector<T>& list) {
        for (T& e : list) {
            // The owner is set before every save and put back on rollback. A new patient's meters
            // and readings thus get the ID that the patient's insert has just assigned.
            OnRollback([&e, old = e.UserID] { e.UserID = old; });
            e.UserID = user.ID;
            if constexpr (std::is_same_v<T, TDevice>)
                RegisterOnce(user, e);
            Save(e);
        }
    }

    // A meter new to this save that another save registered in the meantime (one meter downloaded
    // at two workstations at once, each filing it under the patient) is that stored row: looked up
    // under the writers' lock this save holds, so a meter is registered once. Its stored download
    // state stays; registered for another patient, the save is refused whole.
    void RegisterOnce(const TUser& user, TDevice& meter) {
        // Only a meter not yet stored, about to be inserted and carrying an identity code is
        // looked up. Any other meter saves as it is.
        if (meter.ID != 0 || meter.ObjStatus != osDirty || meter.DeviceIDCode.isEmpty())
            return;
        const std::vector<TDevice> stored =
            Load<TDevice>(QStringLiteral("WHERE [deviceIDCode] = ?1"), meter.DeviceIDCode);
        if (stored.empty())
            return;
        const auto own =
            std::find_if(stored.begin(), stored.end(), [&](const TDevice& d) { return d.UserID == user.ID; });
        // If no stored row belongs to this patient, the meter is registered elsewhere. The message
        // names the first stored owner, and the throw rolls back the whole session.
        if (own == stored.end())
            throw ESqlError(SQLITE_CONSTRAINT,
                            QStringLiteral("The meter %1 was registered for the patient numbered %2 in the "
                                           "meantime; nothing was saved.")
                                .arg(meter.DeviceIDCode)
                                .arg(stored.front().UserID));
        // Taking the stored row's ID turns the coming insert into an update of that row. Its last
        // values and sync date are kept, and the whole meter is restored on rollback.
        OnRollback([&meter, before = meter] { meter = before; });
        meter.ID = own->ID;
        meter.LastValues = own->LastValues;
        meter.SyncDate = own->SyncDate;
    }

    TLent FLent;
    TSqlConnection& FDb;
    TSqlTransaction FTransaction;
    std::map<QString, TSqlStatement> FStatements;
    std::vector<std::function<void()>> FUndo;
    // Each pair of table and patient is recorded once, however many rows of it were written.
    std::set<Postgres::TChange> FChanged;
    bool FCommitted = false;
};

// A kept connection exists only for a server, where connecting is costly. FInstance is set last,
// so a constructor that fails registers nothing.
TDB::TDB(TDBSettings settings) : FSettings(std::move(settings)) {
    if (FInstance)
        throw EDmsError(QStringLiteral("A database is already open"));
    if (TSqlConnection::IsServer(FSettings.FileName))
        FKept = std::make_unique<TKeptConnection>();
    FormCreate();
    FInstance = this;
}

TDB::~TDB() {
    if (FInstance == this)
        FInstance = nullptr;
}

TDB& TDB::Instance() {
    if (!FInstance)
        throw EDmsError(QStringLiteral("No database is open"));
    return *FInstance;
}

bool TDB::Exists() {
    return FInstance != nullptr;
}

void TDB::FormCreate() {
    DeleteLogFiles();
    // a server's database is made by the clinic's IT and backed up by the server's own tools
    const bool server = TSqlConnection::IsServer(FSettings.FileName);
    // A server's database always counts as existing, so a failed start never deletes anything on a
    // server and no daily backup is made there.
    const bool existed = server || QFileInfo::exists(FSettings.FileName);
    try {
        CheckFile();
        UpgradeFile(existed);
    } catch (...) {
        // A file this start created is removed, along with its journal, so that a failed first
        // start leaves nothing half-made behind.
        if (!existed) {
            QFile::remove(FSettings.FileName);
            QFile::remove(FSettings.FileName + QStringLiteral("-journal"));
        }
        throw;
    }
    if (existed && !server) {
        // a day without a backup is worth a start, but not a refused one
        try {
            Backups().MakeDailyOnce();
        } catch (const EDmsError& e) {
            Log().Error(QStringLiteral("The day's backup of %1 cannot be made: %2")
                            .arg(FSettings.FileName, e.Message()));
        }
    }
    LoadOptions();
}

// Deletes every *.log file, hidden ones included, in the log folder, or in the data folder when
// none is set. The log named by the environment variable is kept. A file that cannot be deleted is
// logged, and the start continues.
void TDB::DeleteLogFiles() {
    const QDir folder(FSettings.LogFolder.isEmpty() ? TParams::DataPath() : FSettings.LogFolder);
    // The log this run already writes to stays.
    const QString active = qEnvironmentVariable("VELTRA_DMS_LOG");
    const QString activePath = active.isEmpty() ? QString() : QFileInfo(active).absoluteFilePath();
    for (const QFileInfo& file :
         folder.entryInfoList({QStringLiteral("*.log")}, QDir::Files | QDir::Hidden)) {
        if (file.absoluteFilePath() == activePath)
            continue;
        if (!QFile::remove(file.absoluteFilePath()))
            Log().Error(QStringLiteral("The old log file %1 cannot be deleted").arg(file.absoluteFilePath()));
    }
}

// Everything that can make the start fail is checked before the first write.
void TDB::CheckFile() {
    const QString& fileName = FSettings.FileName;
    // The server check runs in a read transaction. Tables that do not exist yet are skipped,
    // because the upgrade creates them.
    if (TSqlConnection::IsServer(fileName)) {
        TSqlConnection db(fileName, TSqlConnection::TOpenMode::ReadWrite, FSettings.BusyTimeoutMs);
        TSqlTransaction transaction(db, false);
        for (const TTableDef* table : TSchema::Tables())
            if (!TSchema::ColumnsOf(db, QLatin1String(table->Name)).isEmpty())
                if (const QStringList missing = TSchema::MissingColumns(db, *table, false);
                    !missing.isEmpty())
                    throw EDmsError(
                        QStringLiteral("The table [%1] of the database %2 lacks the columns %3.")
                            .arg(QLatin1String(table->Name), fileName, missing.join(QStringLiteral(", "))));
        return;
    }
    const QFileInfo info(fileName);
    const bool existed = info.exists();
    if (existed && !info.isFile())
        throw EDmsError(QStringLiteral("The database %1 is not a file.").arg(fileName));
    // Writing needs the folder too (for the journal); checked with the effective user, as the engine opens.
    if (faccessat(AT_FDCWD, QFile::encodeName(info.absolutePath()).constData(), W_OK, AT_EACCESS) != 0)
        throw EDmsError(QStringLiteral("The folder of the database %1 is read-only.").arg(fileName));
    TSqlConnection db(
        fileName, existed ? TSqlConnection::TOpenMode::ReadWrite : TSqlConnection::TOpenMode::ReadWriteCreate,
        FSettings.BusyTimeoutMs);
    if (db.ReadOnly())
        throw EDmsError(QStringLiteral("The database %1 is read-only.").arg(fileName));
    try {
        // The immediate transaction holds the write lock while the check runs. It is rolled back
        // at the end, so the check writes nothing.
        TSqlTransaction transaction(db, true);
        if (existed) {
            if (const QString problems = QuickCheckSummary(db); !problems.isEmpty())
                throw EDatabaseDamaged(fileName, problems);
        }
        for (const TTableDef* table : TSchema::Tables()) {
            if (TSchema::ColumnsOf(db, QLatin1String(table->Name)).isEmpty())
                continue; // created by the upgrade
            if (const QStringList missing = TSchema::MissingColumns(db, *table, false); !missing.isEmpty())
                throw EDmsError(
                    QStringLiteral("The table [%1] of the database %2 lacks the columns %3.")
                        .arg(QLatin1String(table->Name), fileName, missing.join(QStringLiteral(", "))));
        }
        transaction.Rollback();
    } catch (const ESqlError& e) {
        // Damage that shows up as SQLITE_CORRUPT while reading is reported as a damaged database,
        // just as the quick check's findings are.
        if (e.Code() == SQLITE_CORRUPT)
            throw EDatabaseDamaged(fileName, e.Message());
        throw;
    }
}

void TDB::UpgradeFile(bool existed) {
    TSqlConnection db(FSettings.FileName, TSqlConnection::TOpenMode::ReadWrite, FSettings.BusyTimeoutMs);
    if (!TSchema::NeedsUpgrade(db))
        return;
    // A database without any table of the schema is either new or empty, so it gets no backup
    // before the upgrade. A server is never backed up here.
    bool hasTables = false;
    for (const TTableDef* table : TSchema::Tables())
        hasTables = hasTables || !TSchema::ColumnsOf(db, QLatin1String(table->Name)).isEmpty();
    if (existed && hasTables && !db.Server()) {
        try {
            Backups().Make(TBackupKind::bkUpgrade);
        } catch (const EDmsError& e) {
            throw EDmsError(
                QStringLiteral("The database %1 needs an upgrade, and no backup of it could be made "
                               "first, so it was not upgraded: %2")
                    .arg(FSettings.FileName, e.Message()));
        }
    }
    // The whole upgrade, together with its checks, runs in one immediate transaction, so any
    // failure leaves the database as it was before.
    TSqlTransaction transaction(db, true);
    try {
        // InsideUpgrade, when set, is called at each step with the upgrading connection.
        TSchema::Upgrade(db, [this, &db](int step) {
            if (FSettings.InsideUpgrade)
                FSettings.InsideUpgrade(db, step);
        });
        // A table whose stored layout the engine reads differently from its records passes the
        // check before the upgrade, and adding a column to it leaves the file malformed: the
        // upgraded file is checked, and its options row read, before anything is committed.
        if (const QString problems = QuickCheckSummary(db); !problems.isEmpty())
            throw EDatabaseDamaged(FSettings.FileName, problems);
        // Reading every column of every options row makes a malformed record raise SQLITE_CORRUPT
        // before the commit.
        TSqlStatement options = db.Prepare(QStringLiteral("SELECT * FROM [option]"));
        while (options.Step())
            for (int column = 0; column < options.ColumnCount(); ++column)
                options.Text(column);
    } catch (const ESqlError& e) {
        if (e.Code() == SQLITE_CORRUPT)
            throw EDatabaseDamaged(FSettings.FileName, e.Message());
        throw;
    }
    transaction.Commit();
    Log().Msg(
        QStringLiteral("Database %1 brought to version %2").arg(FSettings.FileName).arg(TSchema::Version));
}

void TDB::LoadOptions() {
    // When there is no row 1, defaults are built from the configured or system language. They are
    // not written here; the first OptionUpdate inserts them as row 1.
    FOption = OptionByID(1);
    if (!FOption) {
        const int language = FSettings.SystemLanguageCode.isEmpty()
                                 ? TLanguage::SystemIndex()
                                 : TLanguage::IndexOfCode(FSettings.SystemLanguageCode);
        FOption = std::make_unique<TOption>();
        FOption->PasswordUse = 0;
        FOption->GlucoseUnit = TLanguage::DefaultGlucoseUnit(language);
        FOption->GlucoseCntPerPeriod = 7;
        FOption->Hypo = 70;
        FOption->Hyper = 180;
        FOption->Language = language;
        FOption->DateFormat = TLanguage::DefaultDateFormat(language);
        FOption->TimeFormat = 0;
        FOption->ExportKind = 0;
        FOption->ExportJpegQuality = 90;
    }
    if (TSqlConnection::IsServer(FSettings.FileName)) {
        WorkstationChoices::Apply(*FOption);
        // the server's login decides who opens the clinic's database: the program's lock is not asked
        FOption->PasswordUse = 0;
    }
    // An export quality of 0 is treated as unset and becomes 90.
    if (FOption->ExportJpegQuality == 0)
        FOption->ExportJpegQuality = 90;
    // A snapshot of the last stored state, which OptionUpdate copies back into FOption when saving
    // fails.
    FOptionSaved = *FOption;
}

// Mark registers the undo step before changing the status, so a failed save or commit leaves the
// entity as it was.
template <class T> void TDB::UpdateOne(T& entity, TdormObjectStatus status) {
    TSession session(*this, true);
    session.Mark(entity, status);
    if constexpr (std::is_same_v<T, TUser>)
        session.SaveUser(entity);
    else
        session.Save(entity);
    session.Commit();
}

void TDB::Update(TUser& user) {
    UpdateOne(user, osDirty);
}
void TDB::Update(TDevice& device) {
    UpdateOne(device, osDirty);
}
void TDB::Update(TGlucose& glucose) {
    UpdateOne(glucose, osDirty);
}
void TDB::Delete(TUser& user) {
    // The backup is made before the session opens, outside the delete's transaction.
    BackupBeforeDelete(user.ID);
    UpdateOne(user, osDeleted);
}
void TDB::Delete(TDevice& device) {
    UpdateOne(device, osDeleted);
}
void TDB::Delete(TGlucose& glucose) {
    UpdateOne(glucose, osDeleted);
}
void TDB::OptionUpdate() {
    try {
        if (TSqlConnection::IsServer(FSettings.FileName)) {
            // the clinic's row keeps the clinic's choices of the workstation's own; this
            // workstation's go to its settings file
            TOption row = *FOption;
            if (const std::unique_ptr<TOption> stored = OptionByID(1))
                WorkstationChoices::Take(row, *stored);
            UpdateOne(row, osDirty);
            WorkstationChoices::Keep(*FOption);
            FOption->ID = row.ID;
            FOption->ObjStatus = osClean;
        } else {
            UpdateOne(*FOption, osDirty);
        }
    } catch (const EDmsError& e) {
        *FOption = FOptionSaved;
        throw EOptionNotSaved(QCoreApplication::translate("TDB",
                                                          "The setting could not be saved to the database, "
                                                          "so the previous setting is kept.") +
                              QStringLiteral("\n\n") + e.Message());
    }
    FOptionSaved = *FOption;
}

// The patient and each of its meters are marked dirty and written. The readings are saved only
// according to the status they already have.
void TDB::UserUpdate(TUser& user) {
    TSession session(*this, true);
    for (TDevice& device : user.Devices)
        session.Mark(device, osDirty);
    session.Mark(user, osDirty);
    session.SaveUser(user);
    session.Commit();
}

void TDB::BackupBeforeDelete(int userID) {
    // A backup is made only for a file, and only when the patient exists; User reads it in its own
    // session first.
    if (userID > 0 && !TSqlConnection::IsServer(FSettings.FileName) && User(userID, false))
        Backups().Make(TBackupKind::bkDelete);
}

// Rows are deleted by patient with three statements rather than entity by entity. A patient that
// does not exist ends the session without a commit, so nothing changes. Only the patient is
// announced.
void TDB::UserDelete(int userID) {
    BackupBeforeDelete(userID);
    TSession session(*this, true);
    if (session.Load<TUser>(QStringLiteral("WHERE [ID] = ?1"), userID).empty())
        return;
    for (const char* table : {"devices", "glucoses"}) {
        TSqlStatement& q =
            session.Statement(QStringLiteral("DELETE FROM [%1] WHERE [userID] = ?1").arg(table));
        q.Bind(1, userID);
        q.Execute();
    }
    TSqlStatement& q = session.Statement(QStringLiteral("DELETE FROM [users] WHERE [ID] = ?1"));
    q.Bind(1, userID);
    q.Execute();
    session.Changed("users", userID);
    session.Commit();
}

void TDB::UserGlucoseSort(std::vector<TGlucose>& list) {
    // Sorting by ID puts the readings in the order they were stored.
    std::sort(list.begin(), list.end(), [](const TGlucose& a, const TGlucose& b) { return a.ID < b.ID; });
}

// If more than one stored meter has the code, EDuplicateDevice is raised with every owner. If none
// has it, false is returned and meter is left untouched.
bool TDB::DeviceExists(const QString& deviceIDCode, std::unique_ptr<TDevice>& meter) {
    TSession session(*this, false);
    std::vector<TDevice> found =
        session.Load<TDevice>(QStringLiteral("WHERE [deviceIDCode] = ?1"), deviceIDCode);
    if (found.size() > 1) {
        std::vector<int> userIDs;
        for (const TDevice& device : found)
            userIDs.push_back(device.UserID);
        throw EDuplicateDevice(deviceIDCode, std::move(userIDs));
    }
    if (found.empty())
        return false;
    meter = std::make_unique<TDevice>(std::move(found.front()));
    return true;
}

// A meter whose patient no longer exists is deleted in a writing session and false is returned.
// The caller's meter then has ID 0 and a dirty status.
bool TDB::DeviceUserExists(TDevice* meter) {
    if (!meter)
        return false;
    TSession session(*this, true);
    if (!session.Load<TUser>(QStringLiteral("WHERE [ID] = ?1"), meter->UserID).empty())
        return true;
    session.Mark(*meter, osDeleted);
    session.Save(*meter);
    session.Commit();
    return false;
}

namespace {

// A single unreadable date stops the whole download, and the 1-based reading number appears in the
// message. An unreadable value or event counts as 0.
TReadingKey KeyOf(const TPacketRecord& record, const TDevice& meter, int index) {
    const std::optional<qint64> time = StoredTime::Key(record.Date);
    if (!time)
        throw EDmsError(
            QStringLiteral("Reading %1 of the download from meter %2 has the unreadable date \"%3\"; "
                           "nothing of the download was stored.")
                .arg(index + 1)
                .arg(meter.DeviceIDCode, record.Date));
    return {*time, IntOrZero(record.Value), IntOrZero(record.Event)};
}

// Last-values items as keys; a text that cannot be read stands for nothing (the stored readings
// are what counts, and the next download writes it anew).
std::vector<TReadingKey> LastValueKeys(const TDevice& meter) {
    // One item that cannot be read throws away every key, not just its own.
    std::vector<TReadingKey> keys;
    try {
        for (const QString& text : TLastValue::Items(meter.LastValues)) {
            const TLastValue item = TLastValue::Parse(text);
            const std::optional<qint64> time = StoredTime::MinuteKey(item.DateTime);
            if (!time)
                throw ELastValues(QStringLiteral("unreadable time \"%1\"").arg(item.DateTime));
            keys.push_back({*time, item.Value, item.Event});
        }
    } catch (const ELastValues& e) {
        Log().Error(QStringLiteral("The last values of meter %1 cannot be read and are not used: %2")
                        .arg(meter.DeviceIDCode, e.Message()));
        keys.clear();
    }
    return keys;
}

} // namespace

// The meter's last values are used only when no stored readings are given. Now goes through the
// stored text form, so it is rounded like a stored date; a text that gives no key makes it 0.
TPacketSyncPlan TDB::PacketSyncPlan(const TDevice& meter, const IPacketRecords& list,
                                    const std::vector<TReadingKey>& stored, const QDateTime& now) {
    TPacketSyncPlan::TInput input;
    const int n = list.Count();
    input.Records.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        input.Records.push_back(KeyOf(list.Record(i), meter, i));
    input.DecodeOrder = list.DecodeOrder();
    input.Stored = stored;
    if (stored.empty())
        input.LastValues = LastValueKeys(meter);
    input.Now = StoredTime::Key(StoredTime::Text(now)).value_or(0);
    if (!meter.SyncDate.isEmpty())
        input.PreviousSync = StoredTime::Key(meter.SyncDate);
    return TPacketSyncPlan::Make(input);
}

bool TDB::DevicePacketSync(TDevice& meter, const IPacketRecords& list, TPacketSyncResult* result) {
    // A meter with no patient is not synced, and nothing is written.
    if (meter.UserID <= 0)
        return false;
    TSession session(*this, true);
    const int n = list.Count();
    // the meter's newest stored readings, twice as many as the download brings at most, oldest first
    std::vector<TReadingKey> stored;
    {
        // At most 2n rows are read. For example, a download of 300 readings is compared with the
        // meter's 600 newest stored ones, and an empty download reads none.
        TSqlStatement& q = session.Statement(
            QStringLiteral("SELECT [date], [value], [event] FROM [glucoses] WHERE [deviceID] = ?1 AND "
                           "[userID] = ?2 ORDER BY [ID] DESC LIMIT ?3"));
        q.Bind(1, meter.ID).Bind(2, meter.UserID).Bind(3, 2 * n);
        while (q.Step()) {
            // an unreadable stored date matches nothing
            const qint64 time = StoredTime::Key(q.Text(0)).value_or(-1 - qint64(stored.size()));
            stored.push_back({time, q.Int(1), q.Int(2)});
        }
        std::reverse(stored.begin(), stored.end());
    }
    const QDateTime now = TClock::Now();
    const TPacketSyncPlan plan = PacketSyncPlan(meter, list, stored, now);
    // Only the readings the plan finds new are written. They are not tracked, because these local
    // objects are gone once the session ends.
    for (int index : plan.New) {
        TGlucose reading(meter, list.Record(index));
        session.Save(reading, false);
    }
    // The whole meter is restored on rollback: its last values, its sync date and, if this save
    // inserts it, its ID.
    session.OnRollback([&meter, before = meter] { meter = before; });
    meter.LastValues = list.LastValues();
    meter.SyncDate = StoredTime::Text(now);
    meter.ObjStatus = osDirty;
    session.Save(meter);
    session.Commit();
    if (result) {
        result->Stored = int(plan.New.size());
        // Every record of the download that was not stored counts as already stored.
        result->AlreadyStored = n - result->Stored;
        result->ClockSuspect = plan.ClockSuspect;
        result->SuspectDate =
            plan.FirstClockSuspect >= 0 ? list.Record(plan.FirstClockSuspect).Date : QString();
    }
    return true;
}

bool TStoreFailure::IsStoreError(const std::exception& error) {
    return dynamic_cast<const ESqlError*>(&error) || dynamic_cast<const EOptionNotSaved*>(&error) ||
           dynamic_cast<const EDuplicateDevice*>(&error) || dynamic_cast<const ELastValues*>(&error);
}

// Detail defaults to the error's own text. A duplicate meter gets a sentence listing every owner.
// Busy and locked codes mean locked; read-only and permission codes mean read-only; any other
// error keeps the default kind.
TStoreFailure TStoreFailure::Of(const std::exception& error) {
    TStoreFailure failure;
    failure.Detail = QString::fromUtf8(error.what());
    if (const auto* duplicate = dynamic_cast<const EDuplicateDevice*>(&error)) {
        failure.Kind = sfDuplicateDevice;
        QStringList users;
        for (int id : duplicate->UserIDs)
            users << QString::number(id);
        failure.Detail = QStringLiteral("The meter %1 is stored for each of the patients numbered %2.")
                             .arg(duplicate->DeviceIDCode, users.join(QStringLiteral(", ")));
    } else if (const auto* sql = dynamic_cast<const ESqlError*>(&error)) {
        switch (sql->Code()) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            failure.Kind = sfLocked;
            break;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            failure.Kind = sfReadOnly;
            break;
        default:
            break;
        }
    }
    return failure;
}

std::unique_ptr<TUser> TDB::User(int id, bool withRelations) {
    TSession session(*this, false);
    std::vector<TUser> found = session.Load<TUser>(QStringLiteral("WHERE [ID] = ?1"), id);
    if (found.empty())
        return nullptr;
    auto user = std::make_unique<TUser>(std::move(found.front()));
    // The meters and readings are read in the same transaction as the patient, so all three agree
    // with one another.
    if (withRelations) {
        user->Devices = session.Load<TDevice>(QStringLiteral("WHERE [userID] = ?1"), id);
        user->Glucoses = session.Load<TGlucose>(QStringLiteral("WHERE [userID] = ?1"), id);
    }
    return user;
}

std::unique_ptr<TOption> TDB::OptionByID(int id) {
    TSession session(*this, false);
    std::vector<TOption> found = session.Load<TOption>(QStringLiteral("WHERE [ID] = ?1"), id);
    return found.empty() ? nullptr : std::make_unique<TOption>(std::move(found.front()));
}

std::vector<TGlucose> TDB::UserGlucoses(int userID) {
    TSession session(*this, false);
    return session.Load<TGlucose>(QStringLiteral("WHERE [userID] = ?1"), userID);
}

namespace {
// ID > ?2 lets a list resume after its LastID. Passing 0 reads everything, as long as stored IDs
// are positive.
const char* const ReadingsSql =
    "SELECT [ID], [date], [value], [event] FROM [glucoses] WHERE [userID] = ?1 AND "
    "[ID] > ?2 ORDER BY [ID]";
} // namespace

TUserReadings TDB::UserReadings(int userID) {
    TUserReadings list;
    UserReadingsAfter(userID, list);
    return list;
}

namespace {

void ReadReadings(TSqlStatement& q, int userID, TUserReadings& list) {
    // LastID follows each row, so the next call starts after the last row read.
    q.Bind(1, userID).Bind(2, list.LastID);
    std::optional<TReadingTime> loaded;
    while (q.Step()) {
        list.LastID = q.Int64(0);
        const std::string_view date = q.Utf8(1);
        TCompactReading& r = list.Readings.emplace_back();
        r.Value = q.Int(2);
        r.Event = q.Int(3);
        const std::optional<TReadingTime> at = TReadingTime::Parse(date);
        // the stored form exactly: its fields give the same text back
        const bool stored = at && date.size() == size_t(StoredTime::Length) && date[4] == '-' &&
                            date[7] == '-' && date[10] == ' ' && date[13] == ':' && date[16] == ':' &&
                            date[19] == '.';
        if (at)
            r.At = *at;
        if (!stored) {
            if (!at) {
                // Every unreadable date in one call gets the same load time, which is read once.
                // The original text is kept in OddDates so the date still shows as it was stored.
                if (!loaded)
                    loaded = TReadingTime::Of(QDateTime::currentDateTime());
                r.At = *loaded;
            }
            list.OddDates.emplace_back(int(list.Readings.size() - 1),
                                       QString::fromUtf8(date.data(), qsizetype(date.size())));
        }
    }
}

} // namespace

void TDB::UserReadingsAfter(int userID, TUserReadings& list) {
    TSession session(*this, false);
    ReadReadings(session.Statement(QLatin1String(ReadingsSql)), userID, list);
}

// Uses only its arguments and a read-only connection of its own, so it can run on a worker thread
// without the TDB instance.
TUserReadings TDB::ReadUserReadings(const QString& fileName, int busyTimeoutMs, int userID) {
    TSqlConnection db(fileName, TSqlConnection::TOpenMode::ReadOnly, busyTimeoutMs);
    TSqlTransaction transaction(db, false);
    TSqlStatement q = db.Prepare(QLatin1String(ReadingsSql));
    TUserReadings list;
    ReadReadings(q, userID, list);
    return list;
}

int TDB::UserReadingCount(int userID, int upTo) {
    TSession session(*this, false);
    // The inner LIMIT stops the scan after upTo rows. For example, with upTo 1000 a patient with
    // 50000 readings counts as 1000.
    TSqlStatement& q = session.Statement(QStringLiteral(
        "SELECT count(*) FROM (SELECT 1 FROM [glucoses] WHERE [userID] = ?1 LIMIT ?2) AS [r]"));
    q.Bind(1, userID).Bind(2, upTo);
    return q.Step() ? q.Int(0) : 0;
}

std::vector<TDevice> TDB::UserDevices(int userID) {
    TSession session(*this, false);
    return session.Load<TDevice>(QStringLiteral("WHERE [userID] = ?1"), userID);
}

std::vector<TUser> TDB::Users(bool withRelations) {
    TSession session(*this, false);
    std::vector<TUser> users = session.Load<TUser>();
    if (!withRelations)
        return users;
    // Three table scans in place of two queries per patient.
    std::unordered_map<int, TUser*> byID;
    byID.reserve(users.size());
    for (TUser& user : users)
        byID.emplace(user.ID, &user);
    // Meters and readings whose patient is not in the list are skipped.
    for (TDevice& device : session.Load<TDevice>())
        if (auto it = byID.find(device.UserID); it != byID.end())
            it->second->Devices.push_back(std::move(device));
    TSqlStatement& q = session.Statement(SelectSql(TSchema::Glucoses()));
    while (q.Step()) {
        TGlucose reading = ReadRow<TGlucose>(q);
        if (auto it = byID.find(reading.UserID); it != byID.end())
            it->second->Glucoses.push_back(std::move(reading));
    }
    return users;
}

std::vector<TUserSummary> TDB::UserSummaries() {
    TSession session(*this, false);
    std::vector<TUserSummary> list;
    std::unordered_map<int, TUserSummary*> byID;
    {
        std::vector<TUser> users = session.Load<TUser>();
        // The list is reserved and never grows afterwards, so the pointers held in byID stay
        // valid.
        list.reserve(users.size());
        for (TUser& user : users)
            list.push_back({std::move(user), 0, std::nullopt});
        byID.reserve(list.size());
        for (TUserSummary& item : list)
            byID.emplace(item.User.ID, &item);
    }
    // answered from the index on the readings' patient column alone
    TSqlStatement& counts =
        session.Statement(QStringLiteral("SELECT [userID], COUNT(*) FROM [glucoses] GROUP BY [userID]"));
    while (counts.Step())
        if (auto it = byID.find(counts.Int(0)); it != byID.end())
            it->second->GlucoseCnt = counts.Int(1);
    TSqlStatement& meters =
        session.Statement(QStringLiteral("SELECT [userID], COUNT(*) FROM [devices] GROUP BY [userID]"));
    while (meters.Step())
        if (auto it = byID.find(meters.Int(0)); it != byID.end())
            it->second->DeviceCnt = meters.Int(1);
    // The latest text of a patient's meters is its latest time as long as every text is a real
    // date-time in the stored form; one that does not read counts as the current time (the
    // meters' own rule), so the rare patient with such a text is decided meter by meter.
    TSqlStatement& latest = session.Statement(
        session.Db().Server()
            ? QStringLiteral(
                  "SELECT [userID], MAX([syncDate]), SUM(CASE WHEN [syncDate] ~ "
                  "'^[0-9]{4}-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01]) ([01][0-9]|2[0-3]):[0-5][0-9]:"
                  "[0-5][0-9][.][0-9]{3}$' THEN 0 ELSE 1 END) "
                  "FROM [devices] WHERE [syncDate] <> '' GROUP BY [userID]")
            : QStringLiteral(
                  "SELECT [userID], MAX([syncDate]), SUM(strftime('%Y-%m-%d %H:%M:%f', [syncDate]) IS "
                  "NOT [syncDate]) FROM [devices] WHERE [syncDate] <> '' GROUP BY [userID]"));
    std::vector<int> irregular;
    while (latest.Step()) {
        auto it = byID.find(latest.Int(0));
        if (it == byID.end())
            continue;
        // Any sync text that is not a real date-time in the stored form sends the patient to the
        // meter-by-meter pass below.
        if (latest.Int(2) > 0) {
            irregular.push_back(it->first);
            continue;
        }
        // A temporary meter is used only so that SyncTime can read the latest text.
        TDevice meter;
        meter.SyncDate = latest.Text(1);
        it->second->LastSync = meter.SyncTime();
    }
    for (int userID : irregular) {
        TUser user;
        user.Devices = session.Load<TDevice>(QStringLiteral("WHERE [userID] = ?1"), userID);
        byID.at(userID)->LastSync = user.LatestSyncTime();
    }
    return list;
}

std::vector<TDevice> TDB::Devices(bool withRelations) {
    (void)withRelations;
    TSession session(*this, false);
    return session.Load<TDevice>();
}

void TDB::EachUserGlucose(const std::function<void(const TGlucose&)>& each) {
    TSession session(*this, false);
    // One pass over the table in its stored order, sorted by the database (within a bounded memory,
    // the rest in temporary files): walking the patient index instead fetches each row on its own,
    // and a table whose patients' readings interleave is then read once for every patient. The
    // "+ 0" keeps the index out of the ordering.
    TSqlStatement& q =
        session.Statement(QStringLiteral("SELECT [ID], %1 FROM [glucoses] ORDER BY [userID] + 0, [ID]")
                              .arg(ColumnNames(TSchema::Glucoses()).join(QStringLiteral(", "))));
    // Each reading is handed over as soon as it is read, grouped by patient and in ID order within
    // each patient.
    while (q.Step())
        each(ReadRow<TGlucose>(q));
}
