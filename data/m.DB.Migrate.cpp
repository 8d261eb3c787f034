/*
 * Copies a SQLite database file table by table into another database, either a file or a server,
 * and proves the copy. The source must pass the quick check and have every column of the schema.
 * The target may not hold rows, and is brought to the schema before the rows are written. Both
 * sides are then tallied by counts and a checksum of the readings, and the target's transaction is
 * committed only when the tallies are equal.
 */
#include "data/m.DB.Migrate.h"

#include "core/base/mProgram.h"
#include "data/m.DB.Backup.h"
#include "data/m.DB.Schema.h"
#include "data/mSqlite.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QStringList>

namespace {

// Puts the name in square brackets, so a table or column name is used as given.
QString Name(const char* name) {
    return QStringLiteral("[%1]").arg(QLatin1String(name));
}

// Whether the column holds whole numbers (bound as numbers) or texts.
bool Numeric(const TColumnDef& column) {
    return QLatin1String(column.Type) == QLatin1String("INTEGER");
}

TDatabaseTally TallyOf(TSqlConnection& db) {
    TDatabaseTally tally;
    const auto count = [&db](const char* table) {
        TSqlStatement q = db.Prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Name(table)));
        return q.Step() ? q.Int64(0) : 0;
    };
    tally.Patients = count("users");
    tally.Meters = count("devices");
    // Fills the map with reading counts keyed by the value of the given column, so the per-patient
    // and per-meter totals are compared key by key.
    const auto per = [&db](const char* column, std::map<qint64, qint64>& into) {
        TSqlStatement q =
            db.Prepare(QStringLiteral("SELECT %1, COUNT(*) FROM [glucoses] GROUP BY %1").arg(Name(column)));
        while (q.Step())
            into[q.Int64(0)] = q.Int64(1);
    };
    per("userID", tally.ReadingsPerPatient);
    per("deviceID", tally.ReadingsPerMeter);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    TSqlStatement q = db.Prepare(QStringLiteral(
        "SELECT [ID], [userID], [deviceID], [value], [event], [date] FROM [glucoses] ORDER BY [ID]"));
    while (q.Step()) {
        ++tally.Readings;
        QByteArray line;
        // The first five columns are written as integers, then the date text, all tab-separated
        // with one line per reading; the rows are in ID order, so equal checksums mean the same
        // readings in the same order.
        for (int column = 0; column < 5; ++column)
            line += QByteArray::number(q.Int64(column)) + '\t';
        const std::string_view date = q.Utf8(5);
        line.append(date.data(), qsizetype(date.size()));
        line += '\n';
        hash.addData(line);
    }
    tally.Checksum = QString::fromLatin1(hash.result().toHex());
    return tally;
}

// The rows copied so far of all the rows to copy, told every few thousand rows.
struct TCopied {
    const TDBMigration::TProgress& Progress;
    qint64 Total = 0;
    qint64 Rows = 0;
    void Add() {
        // Progress is reported at 2000, 4000 and so on; Run adds the first and the last report
        // itself.
        if (++Rows % 2000 == 0 && Progress)
            Progress(Rows, Total);
    }
};

qint64 RowsOf(TSqlConnection& db, const TTableDef& table) {
    TSqlStatement q = db.Prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Name(table.Name)));
    return q.Step() ? q.Int64(0) : 0;
}

void CopyTable(TSqlConnection& from, TSqlConnection& to, const TTableDef& table, TCopied& copied) {
    // ID goes first, then the schema's columns; with two columns the placeholders are ?1, ?2 and
    // ?3, and the column read at index i+1 is bound to parameter i+2.
    QStringList names{QStringLiteral("[ID]")}, values{QStringLiteral("?1")};
    for (const TColumnDef& c : table.Columns) {
        names << Name(c.Name);
        values << QStringLiteral("?%1").arg(values.size() + 1);
    }
    TSqlStatement read = from.Prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY [ID]")
                                          .arg(names.join(QStringLiteral(", ")), Name(table.Name)));
    TSqlStatement write = to.Prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(Name(table.Name), names.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
    while (read.Step()) {
        // The statement is reset before each row, so the previous row's values are not carried
        // into the next insert.
        write.Reset();
        write.Bind(1, read.Int64(0));
        for (int i = 0; i < int(table.Columns.size()); ++i) {
            const int column = i + 1;
            // NULL is copied as NULL, so an empty field does not become 0 or an empty text.
            if (read.IsNull(column))
                write.BindNull(column + 1);
            else if (Numeric(table.Columns[size_t(i)]))
                write.Bind(column + 1, read.Int64(column));
            else
                write.Bind(column + 1, read.Text(column));
        }
        write.Execute();
        copied.Add();
    }
    // the server numbers the next row after the copied ones
    if (to.Server()) {
        // With false, the next row numbered by the server gets MAX(ID)+1; an empty table starts at
        // 1.
        TSqlStatement keys = to.Prepare(
            QStringLiteral("SELECT setval(pg_get_serial_sequence(?1, 'ID'), COALESCE((SELECT MAX([ID]) FROM "
                           "%1), 0) + 1, false)")
                .arg(Name(table.Name)));
        keys.Bind(1, QLatin1String(table.Name));
        keys.Execute();
    }
}

} // namespace

TDatabaseTally TDBMigration::Tally(const QString& database, int busyTimeoutMs) {
    TSqlConnection db(database, TSqlConnection::TOpenMode::ReadOnly, busyTimeoutMs);
    // A transaction is open over the whole tally, so the counts and the checksum describe the same
    // content.
    TSqlTransaction reading(db, false);
    return TallyOf(db);
}

TDatabaseTally TDBMigration::Run(const QString& fromFile, const QString& to, int busyTimeoutMs,
                                 const TProgress& progress) {
    if (TSqlConnection::IsServer(fromFile) || !QFileInfo(fromFile).isFile())
        throw EDmsError(QStringLiteral("There is no database file %1.").arg(fromFile));
    if (const TDatabaseCheck check = TDBBackups::Check(fromFile, busyTimeoutMs); !check.Ok)
        throw EDatabaseDamaged(fromFile, check.Detail);
    TSqlConnection source(fromFile, TSqlConnection::TOpenMode::ReadOnly, busyTimeoutMs);
    // The read transaction stays open through the copy and the final tally, so the source tally
    // describes the same rows that were copied.
    TSqlTransaction reading(source, false);
    for (const TTableDef* table : TSchema::Tables())
        if (const QStringList missing = TSchema::MissingColumns(source, *table, true); !missing.isEmpty())
            throw EDmsError(
                QStringLiteral("The table [%1] of the database %2 lacks the columns %3; open it "
                               "once with this version of the program, which upgrades it.")
                    .arg(QLatin1String(table->Name), fromFile, missing.join(QStringLiteral(", "))));

    TSqlConnection target(to, TSqlConnection::TOpenMode::ReadWriteCreate, busyTimeoutMs);
    TSqlTransaction writing(target, true);
    for (const TTableDef* table : TSchema::Tables()) {
        // A table that does not exist yet in the target is passed over; Upgrade creates it.
        if (TSchema::ColumnsOf(target, QLatin1String(table->Name)).isEmpty())
            continue;
        TSqlStatement q = target.Prepare(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Name(table->Name)));
        if (q.Step() && q.Int64(0) > 0)
            throw EMigrationTargetNotEmpty(to);
    }
    TSchema::Upgrade(target);
    TCopied copied{progress};
    // Every table is counted before copying starts, so the progress total is known from the first
    // report.
    for (const TTableDef* table : TSchema::Tables())
        copied.Total += RowsOf(source, *table);
    if (progress)
        progress(0, copied.Total);
    for (const TTableDef* table : TSchema::Tables())
        CopyTable(source, target, *table, copied);
    if (progress)
        progress(copied.Rows, copied.Total);
    // Both tallies are taken before Commit, so a mismatch ends the run without committing the
    // target.
    const TDatabaseTally before = TallyOf(source);
    const TDatabaseTally after = TallyOf(target);
    if (!(before == after))
        throw EDmsError(QStringLiteral("The copy in %1 does not match the file %2 (%3 readings there, %4 in "
                                       "the copy); nothing was kept.")
                            .arg(to, fromFile)
                            .arg(before.Readings)
                            .arg(after.Readings));
    writing.Commit();
    Log().Msg(QStringLiteral("Database %1 migrated to %2: %3 patients, %4 meters, %5 readings")
                  .arg(fromFile, to)
                  .arg(after.Patients)
                  .arg(after.Meters)
                  .arg(after.Readings));
    return after;
}
