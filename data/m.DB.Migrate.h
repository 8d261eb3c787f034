#pragma once

#include "core/base/mException.h"

#include <QString>
#include <functional>
#include <map>

// The target of a migration already holds patients, meters, readings or settings: nothing was
// changed.
class EMigrationTargetNotEmpty : public EDmsError {
public:
    explicit EMigrationTargetNotEmpty(const QString& target)
        : EDmsError(QStringLiteral("The database %1 is not empty; nothing was copied into it.").arg(target)) {
    }
};

// What a database holds, as a migration compares it on both sides: the rows of each table, the
// readings of each patient and of each meter, and a SHA-256 of every reading's stored fields in
// key order (as the program reads them).
struct TDatabaseTally {
    qint64 Patients = 0;
    qint64 Meters = 0;
    qint64 Readings = 0;
    std::map<qint64, qint64> ReadingsPerPatient;
    std::map<qint64, qint64> ReadingsPerMeter;
    QString Checksum;
    bool operator==(const TDatabaseTally&) const = default;
};

// Moves a clinic's database file into a database of its server (or any empty database): the
// layout is made there, every row copied with its key, the keys the server gives next set after
// the copied ones, and both sides tallied inside the one transaction; a difference, or anything
// else that fails, rolls all of it back. The file is only read.
class TDBMigration {
public:
    // Raises EMigrationTargetNotEmpty, EDatabaseDamaged for a file the quick check refuses, and
    // EDmsError (ESqlError) for anything else; returns the tally both sides agree on. Progress, when
    // given, hears the rows copied so far of all the file's rows, on the caller's thread, now and
    // then during the copy (the tally of both sides follows the last call).
    using TProgress = std::function<void(qint64 copied, qint64 total)>;
    static TDatabaseTally Run(const QString& fromFile, const QString& to, int busyTimeoutMs = 2000,
                              const TProgress& progress = {});
    static TDatabaseTally Tally(const QString& database, int busyTimeoutMs = 2000);
};
