#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class TSqlConnection;

struct TColumnDef {
    const char* Name;
    const char* Type;
    // Added by an upgrade step, so an older file may lack it.
    bool Upgraded = false;
};

struct TTableDef {
    const char* Name;
    std::vector<TColumnDef> Columns; // after [ID]
};

// The four tables of db.s3db, their columns in order, the ten upgrade steps and the indexes.
class TSchema {
public:
    static const TTableDef& Users();
    static const TTableDef& Devices();
    static const TTableDef& Glucoses();
    static const TTableDef& Options();
    static const std::vector<const TTableDef*>& Tables();

    // CREATE TABLE with bracketed names, the form the upgrade column check relies on.
    static QString CreateSql(const TTableDef& table);
    // Column names of a table as the file has them; empty when the table is missing.
    static QStringList ColumnsOf(TSqlConnection& db, const QString& table);
    // Columns of the definition (all, or only those no upgrade adds) that the file's table lacks.
    static QStringList MissingColumns(TSqlConnection& db, const TTableDef& table, bool includeUpgraded);

    struct TStep {
        const char* Table;
        const char* Column;
        const char* Type;
    };
    // The upgrade steps in order; step 10 is four entries (hyper, hypo, hypoEnable, hyperEnable).
    static const std::vector<TStep>& UpgradeSteps();
    // The layout's version, kept in the file's header (PRAGMA user_version): the ten steps and the
    // indexes (11), the readings indexed by meter and patient (12). Older files read 0.
    static constexpr int Version = 12;
    // A server has no header field for it: its one row is in a table of its own there.
    static constexpr const char* VersionTable = "layoutVersion";
    static int UserVersion(TSqlConnection& db);
    // The file lacks a table, a column, an index or the version mark.
    static bool NeedsUpgrade(TSqlConnection& db);
    // Brings the file to Version inside the caller's transaction, so a failure (or a killed
    // program) leaves it as it was: creates missing tables, adds each upgrade column the table
    // lacks, makes the indexes and sets the version; afterStep(n) runs after each statement.
    // Raises EDmsError when a column is still missing.
    static void Upgrade(TSqlConnection& db, const std::function<void(int step)>& afterStep = {});
    // The newest readings of one meter of a patient are looked up at every download, and the
    // patient list counts each patient's readings: indexes keep both quick in a file of many
    // patients and many readings per patient.
    static const std::vector<std::pair<const char*, QString>>& Indexes();
    // Indexes of older layouts that the upgrade drops.
    static const std::vector<const char*>& RetiredIndexes();
    static bool IndexExists(TSqlConnection& db, const char* name);
};

// Column check and add on a database file, each on a connection of its own.
class TSqlLiteUtil {
public:
    // True when the table's declaration names the column in square brackets.
    static bool ColumnExists(const QString& fileName, const QString& table, const QString& column,
                             int busyTimeoutMs = 2000);
    // ALTER TABLE ... ADD COLUMN; a failure (for instance a column declared without brackets
    // that the check missed) is logged and leaves the file as it was. The nullable flag is not used.
    static bool ColumnAdd(const QString& fileName, const QString& table, const QString& column,
                          const QString& type, bool nullable = true, int busyTimeoutMs = 2000);
};
