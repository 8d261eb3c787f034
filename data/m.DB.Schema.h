#pragma once

#include <QString>
#include <QStringList>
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

// The four tables of db.s3db, their columns in order, and the ten upgrade steps.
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
    // Runs every step: adds each column that the column check does not find.
    static void Upgrade(const QString& fileName, int busyTimeoutMs);
    // The readings of one meter are looked up at every download, and the patient list counts each
    // patient's readings: indexes keep both quick in a file of many patients. Made when missing; a file that
    // refuses it only stays slower.
    static void CreateIndexes(const QString& fileName, int busyTimeoutMs);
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
