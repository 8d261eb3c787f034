/*
 * Describes the layout this program keeps in a database and brings an older database up to it, on
 * a local SQLite file or on a server. The table definitions feed CreateSql, MissingColumns and the
 * final check of Upgrade. UpgradeSteps holds exactly the columns marked true in the definitions.
 * NeedsUpgrade tests version, columns and indexes without changing anything. Upgrade makes what is
 * missing and then checks the result, so a caller can run it whenever NeedsUpgrade answers true.
 * ColumnExists and ColumnAdd work on a file by name, each through a connection of their own.
 */
#include "data/m.DB.Schema.h"

#include "core/base/mProgram.h"
#include "data/mSqlite.h"

#include <QRegularExpression>

// The third field, true, marks a column that UpgradeSteps adds to older databases; MissingColumns
// skips such columns unless includeUpgraded is set.
const TTableDef& TSchema::Users() {
    static const TTableDef table{"users",
                                 {{"firstName", "TEXT"},
                                  {"lastName", "TEXT"},
                                  {"email", "TEXT"},
                                  {"gender", "INTEGER"},
                                  {"birthdate", "TEXT"},
                                  {"height", "TEXT"},
                                  {"heightUnit", "INTEGER"},
                                  {"weight", "TEXT"},
                                  {"weightUnit", "INTEGER"},
                                  {"diabeticSince", "TEXT"},
                                  {"diabetesType", "INTEGER"},
                                  {"hypo", "INTEGER"},
                                  {"hyper", "INTEGER"},
                                  {"phonenumber", "TEXT", true}}};
    return table;
}

// Five of these columns are marked as added by upgrade steps; a database made by CreateSql has
// them from the start.
const TTableDef& TSchema::Devices() {
    static const TTableDef table{"devices",
                                 {{"userID", "INTEGER"},
                                  {"kind", "INTEGER"},
                                  {"model", "INTEGER"},
                                  {"deviceIDCode", "TEXT"},
                                  {"lastValues", "TEXT"},
                                  {"syncDate", "TEXT"},
                                  {"serialNo", "TEXT", true},
                                  {"hyper", "TEXT", true},
                                  {"hypo", "TEXT", true},
                                  {"hypoEnable", "TEXT", true},
                                  {"hyperEnable", "TEXT", true}}};
    return table;
}

const TTableDef& TSchema::Glucoses() {
    static const TTableDef table{"glucoses",
                                 {{"userID", "INTEGER"},
                                  {"deviceID", "INTEGER"},
                                  {"value", "INTEGER"},
                                  {"event", "INTEGER"},
                                  {"date", "TEXT"}}};
    return table;
}

// Seven columns here are marked as added by upgrade steps, in the same order as their entries in
// UpgradeSteps.
const TTableDef& TSchema::Options() {
    static const TTableDef table{"option",
                                 {{"Language", "INTEGER"},
                                  {"TimeFormat", "INTEGER"},
                                  {"DateFormat", "INTEGER"},
                                  {"PrinterName", "TEXT"},
                                  {"Hypo", "INTEGER"},
                                  {"Hyper", "INTEGER"},
                                  {"HypoColor", "TEXT"},
                                  {"HyperColor", "TEXT"},
                                  {"GlucoseUnit", "INTEGER"},
                                  {"Password", "TEXT"},
                                  {"GlucoseCntPerPeriod", "INTEGER"},
                                  {"Addr", "TEXT"},
                                  {"PasswordUse", "INTEGER"},
                                  {"usersSortBy", "INTEGER", true},
                                  {"ExportKind", "INTEGER", true},
                                  {"ExportJpegQuality", "INTEGER", true},
                                  {"HeadSettings", "TEXT", true},
                                  {"FootSettings", "TEXT", true},
                                  {"PDFSettings", "TEXT", true},
                                  {"ChartSettings", "TEXT", true}}};
    return table;
}

// The pointers refer to the function-local statics above, which live for the whole run, so the
// list never dangles.
const std::vector<const TTableDef*>& TSchema::Tables() {
    static const std::vector<const TTableDef*> tables{&Users(), &Devices(), &Glucoses(), &Options()};
    return tables;
}

// Every column is declared, upgraded ones included, so a table made here needs no upgrade step.
// For glucoses this gives "CREATE TABLE [glucoses] ([ID] INTEGER PRIMARY KEY, [userID] INTEGER,
// [deviceID] INTEGER, [value] INTEGER, [event] INTEGER, [date] TEXT)".
QString TSchema::CreateSql(const TTableDef& table) {
    QStringList columns{QStringLiteral("[ID] INTEGER PRIMARY KEY")};
    for (const TColumnDef& c : table.Columns)
        columns << QStringLiteral("[%1] %2").arg(QLatin1String(c.Name), QLatin1String(c.Type));
    return QStringLiteral("CREATE TABLE [%1] (%2)")
        .arg(QLatin1String(table.Name), columns.join(QStringLiteral(", ")));
}

// Gives the table's column names as the engine reports them, or an empty list when the table does
// not exist; Upgrade and UserVersion rely on that to tell an absent table.
QStringList TSchema::ColumnsOf(TSqlConnection& db, const QString& table) {
    // The pragma's table-valued form takes the table name as a bound value.
    TSqlStatement query = db.Prepare(
        db.Server()
            ? QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = "
                             "current_schema() AND table_name = ?1 ORDER BY ordinal_position")
            : QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    query.Bind(1, table);
    QStringList names;
    while (query.Step())
        names << query.Text(0);
    return names;
}

// ID is checked apart because it is not in the definitions, only in CreateSql. Names are compared
// without case, so a column stored as "PhoneNumber" counts as present.
QStringList TSchema::MissingColumns(TSqlConnection& db, const TTableDef& table, bool includeUpgraded) {
    const QStringList present = ColumnsOf(db, QLatin1String(table.Name));
    QStringList missing;
    if (!present.contains(QStringLiteral("ID"), Qt::CaseInsensitive))
        missing << QStringLiteral("ID");
    for (const TColumnDef& c : table.Columns)
        if ((includeUpgraded || !c.Upgraded) && !present.contains(QLatin1String(c.Name), Qt::CaseInsensitive))
            missing << QLatin1String(c.Name);
    return missing;
}

// Run in this order by Upgrade, each only when ColumnsOf does not already list its column, so a
// step runs at most once per database.
const std::vector<TSchema::TStep>& TSchema::UpgradeSteps() {
    static const std::vector<TStep> steps{{"users", "phonenumber", "TEXT"},
                                          {"devices", "serialNo", "TEXT"},
                                          {"option", "usersSortBy", "INTEGER"},
                                          {"option", "ExportKind", "INTEGER"},
                                          {"option", "ExportJpegQuality", "INTEGER"},
                                          {"option", "HeadSettings", "TEXT"},
                                          {"option", "FootSettings", "TEXT"},
                                          {"option", "PDFSettings", "TEXT"},
                                          {"option", "ChartSettings", "TEXT"},
                                          {"devices", "hyper", "TEXT"},
                                          {"devices", "hypo", "TEXT"},
                                          {"devices", "hypoEnable", "TEXT"},
                                          {"devices", "hyperEnable", "TEXT"}};
    return steps;
}

// Each entry pairs the name that IndexExists looks up with the statement Upgrade runs; IF NOT
// EXISTS lets Upgrade run every statement on each call.
const std::vector<std::pair<const char*, QString>>& TSchema::Indexes() {
    static const std::vector<std::pair<const char*, QString>> indexes{
        // by meter and patient, so the meter's newest readings are read straight off the index
        {"glucosesByMeter", QStringLiteral("CREATE INDEX IF NOT EXISTS [glucosesByMeter] ON [glucoses] "
                                           "([deviceID], [userID])")},
        {"glucosesByUser",
         QStringLiteral("CREATE INDEX IF NOT EXISTS [glucosesByUser] ON [glucoses] ([userID])")}};
    return indexes;
}

const std::vector<const char*>& TSchema::RetiredIndexes() {
    static const std::vector<const char*> names{"glucosesByDevice"};
    return names;
}

// False when the query yields no row as well as when the count is zero.
bool TSchema::IndexExists(TSqlConnection& db, const char* name) {
    TSqlStatement q = db.Prepare(
        db.Server()
            ? QStringLiteral(
                  "SELECT COUNT(*) FROM pg_indexes WHERE schemaname = current_schema() AND indexname = ?1")
            : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ?1"));
    q.Bind(1, QLatin1String(name));
    return q.Step() && q.Int(0) > 0;
}

// On a server the version table may not exist yet; its column list is read first, so a missing
// table gives 0 instead of a failing query.
int TSchema::UserVersion(TSqlConnection& db) {
    if (db.Server() && ColumnsOf(db, QLatin1String(VersionTable)).isEmpty())
        return 0;
    TSqlStatement q = db.Prepare(
        db.Server() ? QStringLiteral("SELECT MAX([version]) FROM [%1]").arg(QLatin1String(VersionTable))
                    : QStringLiteral("PRAGMA user_version"));
    return q.Step() ? q.Int(0) : 0;
}

// Stops at the first difference: version below Version, any missing column (upgraded ones
// included), a missing index, or a retired index still present.
bool TSchema::NeedsUpgrade(TSqlConnection& db) {
    if (UserVersion(db) < Version)
        return true;
    for (const TTableDef* table : Tables())
        if (!MissingColumns(db, *table, true).isEmpty())
            return true;
    for (const auto& index : Indexes())
        if (!IndexExists(db, index.first))
            return true;
    for (const char* index : RetiredIndexes())
        if (IndexExists(db, index))
            return true;
    return false;
}

// afterStep, when given, is called after each statement with its running count 1, 2, 3 and so on.
// The index statements always run, so the count includes them even when the indexes exist.
void TSchema::Upgrade(TSqlConnection& db, const std::function<void(int step)>& afterStep) {
    int step = 0;
    auto run = [&](const QString& sql) {
        db.Exec(sql);
        if (afterStep)
            afterStep(++step);
    };
    // Tables come first: the column steps, the indexes on glucoses and the final check all need
    // them to exist.
    for (const TTableDef* table : Tables())
        if (ColumnsOf(db, QLatin1String(table->Name)).isEmpty())
            run(CreateSql(*table));
    // the column list as the engine reads it, so a column declared without brackets is not added twice
    for (const TStep& s : UpgradeSteps())
        if (!ColumnsOf(db, QLatin1String(s.Table)).contains(QLatin1String(s.Column), Qt::CaseInsensitive))
            run(QStringLiteral("ALTER TABLE [%1] ADD COLUMN [%2] %3")
                    .arg(QLatin1String(s.Table), QLatin1String(s.Column), QLatin1String(s.Type)));
    // Indexes are made before the retired one is dropped, so the meter's readings stay indexed at
    // every step.
    for (const auto& index : Indexes())
        run(index.second);
    // the meter index of version 11 is the first column of the new one: two would slow every insert
    for (const auto& index : RetiredIndexes())
        if (IndexExists(db, index))
            run(QStringLiteral("DROP INDEX [%1]").arg(QLatin1String(index)));
    // Only written when lower, so a database already at Version or above keeps its number.
    if (UserVersion(db) < Version) {
        if (!db.Server()) {
            run(QStringLiteral("PRAGMA user_version = %1").arg(Version));
        } else {
            run(QStringLiteral("CREATE TABLE IF NOT EXISTS [%1] ([version] INTEGER NOT NULL)")
                    .arg(QLatin1String(VersionTable)));
            // The table is emptied before the insert so it holds one row and MAX in UserVersion
            // reads exactly this version.
            run(QStringLiteral("DELETE FROM [%1]").arg(QLatin1String(VersionTable)));
            run(QStringLiteral("INSERT INTO [%1] ([version]) VALUES (%2)")
                    .arg(QLatin1String(VersionTable))
                    .arg(Version));
        }
    }
    // A column still missing after every step raises EDmsError naming all of them, e.g.
    // "phonenumber, serialNo", rather than leaving a database the program cannot use.
    for (const TTableDef* table : Tables())
        if (const QStringList missing = MissingColumns(db, *table, true); !missing.isEmpty())
            throw EDmsError(
                QStringLiteral("The columns %1 cannot be added to the table [%2] of the database %3.")
                    .arg(missing.join(QStringLiteral(", ")), QLatin1String(table->Name), db.FileName()));
}

// Looks in the table's stored CREATE statement text rather than at the engine's column list, so
// only a column written in brackets is found.
bool TSqlLiteUtil::ColumnExists(const QString& fileName, const QString& table, const QString& column,
                                int busyTimeoutMs) {
    TSqlConnection db(fileName, TSqlConnection::TOpenMode::ReadWrite, busyTimeoutMs);
    TSqlStatement query =
        db.Prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.Bind(1, table);
    QStringList declarations;
    while (query.Step())
        declarations << query.Text(0);
    // The name is escaped and the closing bracket is required, so "hypo" matches "[hypo]" but not
    // "[hypoEnable]".
    const QRegularExpression bracketed(QStringLiteral("\\[%1\\]").arg(QRegularExpression::escape(column)));
    return bracketed.match(declarations.join(QStringLiteral("\r\n"))).hasMatch();
}

bool TSqlLiteUtil::ColumnAdd(const QString& fileName, const QString& table, const QString& column,
                             const QString& type, bool nullable, int busyTimeoutMs) {
    (void)nullable;
    // Only ESqlError is turned into false with a log line; any other exception reaches the caller.
    try {
        TSqlConnection db(fileName, TSqlConnection::TOpenMode::ReadWrite, busyTimeoutMs);
        db.Exec(QStringLiteral("ALTER TABLE [%1] ADD COLUMN [%2] %3").arg(table, column, type));
        return true;
    } catch (const ESqlError& e) {
        Log().Error(QStringLiteral("ColumnAdd %1.%2: %3").arg(table, column, e.Message()));
        return false;
    }
}
