#pragma once

#include "data/m.DB.Backup.h"
#include "data/m.DB.PacketSync.h"
#include "data/m.db.h"
#include "glucose/m.Measurements.Glucose.Reading.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class TSqlConnection;

// The options row could not be saved; the row in memory is back to what the file holds.
class EOptionNotSaved : public EDmsError {
public:
    using EDmsError::EDmsError;
};

// How and where the database service starts.
struct TDBSettings {
    // The database file (TDatabasePlace says which); relative names are in the working folder.
    QString FileName = QStringLiteral("db.s3db");
    // Old "*.log" files directly in this folder are deleted at start; empty: the program's data folder.
    QString LogFolder;
    // How long an operation waits for another program's lock before it fails.
    int BusyTimeoutMs = 2000;
    // Decides the defaults of a first start; empty: the system's language.
    QString SystemLanguageCode;
    // Called inside the schema upgrade's transaction after each statement (tests stop a start there).
    std::function<void(TSqlConnection& db, int step)> InsideUpgrade;
};

// Two stored meters have one identity, so a download cannot be filed under either patient.
class EDuplicateDevice : public EDmsError {
public:
    EDuplicateDevice(QString deviceIDCode, std::vector<int> userIDs)
        : EDmsError(QStringLiteral("Not expected multiple result rows ")),
          DeviceIDCode(std::move(deviceIDCode)), UserIDs(std::move(userIDs)) {}
    QString DeviceIDCode;
    std::vector<int> UserIDs;
};

// Why a download could not be stored, as the user is told: the kind decides what to do about it.
struct TStoreFailure {
    enum TKind {
        sfLocked,          // another program holds the database
        sfReadOnly,        // the file (or its folder) cannot be written
        sfDuplicateDevice, // the meter is registered twice
        sfOther            // anything else: the detail says what
    };
    TKind Kind = sfOther;
    QString Detail; // the store's own (English) text, with the file's name

    static TStoreFailure Of(const std::exception& error);
    // Whether the error is one the store raises (the engine's, or a rule of the stored data).
    static bool IsStoreError(const std::exception& error);
};

// What storing a download did.
struct TPacketSyncResult {
    int Stored = 0;        // readings added
    int AlreadyStored = 0; // records of the download that were stored before
    int ClockSuspect = 0;  // added readings whose date cannot be right
    QString SuspectDate;   // the date of the first of them, as the meter gave it
};

// A patient's readings as an open patient keeps them: compact fields in stored order. A date text
// that cannot be read, or is not in the stored form, is kept as it is, by index, with the moment
// of loading in its fields (the clock is read for those alone).
struct TUserReadings {
    std::vector<TCompactReading> Readings;
    std::vector<std::pair<int, QString>> OddDates; // by index, ascending
    qint64 LastID = 0;                             // the key of the last reading read
};

// One row of the patient list: the patient without relations, the number of its readings and
// the latest synchronisation among its meters (nothing when no meter has one), and the number of
// its meters.
struct TUserSummary {
    TUser User;
    int GlucoseCnt = 0;
    std::optional<QDateTime> LastSync;
    int DeviceCnt = 0;
};

// The only way to db.s3db. Each operation is one unit of work: it opens the file, runs in one
// transaction and commits only when all of it succeeded; a failure rolls the file back and
// restores what the operation had changed in the entities it was given, then raises. On a server
// the thread that made the service keeps one connection from operation to operation (a
// transaction never outlives its operation); other threads, and an operation started inside
// another, connect on their own.
class TDB {
public:
    // Start-up: deletes old log files, checks the file (a database, writable, not locked, the
    // engine's quick check, the tables' columns), then, when the layout is older, makes a backup
    // and upgrades it in one transaction (missing tables, columns, indexes, version); makes the
    // day's backup; loads or defaults the options row. Raises EDmsError with a clear text
    // (EDatabaseDamaged for a damaged file) when the file cannot be used; a failed start leaves
    // the file as it was (a file it created itself is removed again).
    explicit TDB(TDBSettings settings = {});
    ~TDB();
    TDB(const TDB&) = delete;
    TDB& operator=(const TDB&) = delete;

    // The open database service; raises EDmsError when none is open.
    static TDB& Instance();
    static bool Exists();

    // The options row, changed in place by everyone and saved with OptionUpdate.
    TOption& Option() { return *FOption; }
    const QString& FileName() const { return FSettings.FileName; }
    // What start-up could not read and replaced by defaults (for the user to be told).
    const QStringList& StartWarnings() const { return FStartWarnings; }

    void Update(TUser& user);
    void Update(TDevice& device);
    void Update(TGlucose& glucose);
    // Deleting a patient makes a backup first (TBackupKind::bkDelete); no backup, no delete.
    void Delete(TUser& user);
    void Delete(TDevice& device);
    void Delete(TGlucose& glucose);
    // Saves the options row. When the file refuses it, the row in memory goes back to what the file
    // holds (so the program never runs on a setting the next start would not see) and
    // EOptionNotSaved says why.
    void OptionUpdate();
    // Saves the patient with its meters (all marked dirty) and readings, in one unit of work.
    void UserUpdate(TUser& user);
    // Deletes the patient, its meters and its readings together, after a backup of the file;
    // nothing when there is no such patient.
    void UserDelete(int userID);
    // The backups of this database.
    TDBBackups Backups() const { return TDBBackups(FSettings.FileName, FSettings.BusyTimeoutMs); }
    static void UserGlucoseSort(std::vector<TGlucose>& list);

    // The one meter with this identity; raises EDuplicateDevice when the file holds two.
    bool DeviceExists(const QString& deviceIDCode, std::unique_ptr<TDevice>& meter);
    // Whether the meter's patient exists; a meter whose patient is gone is deleted.
    bool DeviceUserExists(TDevice* meter);
    // Stores the records of a download that the meter's patient does not have yet (the rule of
    // TPacketSyncPlan, against the meter's stored readings), in the meter's memory order, then
    // the meter's new last values and sync time; all of it or, on a failure, nothing. False,
    // touching nothing, for a meter without a patient.
    bool DevicePacketSync(TDevice& meter, const IPacketRecords& list, TPacketSyncResult* result = nullptr);
    // The plan of DevicePacketSync for a download and the meter's stored readings (oldest stored
    // first); reads nothing from the file.
    static TPacketSyncPlan PacketSyncPlan(const TDevice& meter, const IPacketRecords& list,
                                          const std::vector<TReadingKey>& stored, const QDateTime& now);

    std::unique_ptr<TUser> User(int id, bool withRelations);
    std::unique_ptr<TOption> OptionByID(int id);
    std::vector<TGlucose> UserGlucoses(int userID);
    // The patient's readings in stored order, read in one pass without entities: all of them, or
    // those stored after the list given (a download added to the open patient), appended to it.
    TUserReadings UserReadings(int userID);
    void UserReadingsAfter(int userID, TUserReadings& list);
    // The patient's readings, counted up to upTo at most: whether a record is long is told without
    // walking all of it.
    int UserReadingCount(int userID, int upTo = std::numeric_limits<int>::max());
    // The same on a connection of the caller's own (a worker thread reading a long record while
    // the window goes on); needs no open database service.
    static TUserReadings ReadUserReadings(const QString& fileName, int busyTimeoutMs, int userID);
    int BusyTimeoutMs() const { return FSettings.BusyTimeoutMs; }
    std::vector<TDevice> UserDevices(int userID);
    std::vector<TUser> Users(bool withRelations);
    // Every patient (by key) with the figures of the patient list, counted by the database: the
    // readings are never loaded, so a list over a million readings stays quick.
    std::vector<TUserSummary> UserSummaries();
    // Meters have no relations to load; the flag is kept for callers' symmetry.
    std::vector<TDevice> Devices(bool withRelations);

    // Every stored reading, patient by patient (by patient key) and each patient's in stored
    // order, handed over one at a time from one read transaction: an export of any size holds
    // one reading in memory. Readings of a patient that no longer exists come too.
    void EachUserGlucose(const std::function<void(const TGlucose&)>& each);

private:
    class TSession;
    friend class TSession;
    struct TKeptConnection;

    void FormCreate();
    void DeleteLogFiles();
    void CheckFile();
    void UpgradeFile(bool existed);
    void BackupBeforeDelete(int userID);
    void LoadOptions();
    template <class T> void UpdateOne(T& entity, TdormObjectStatus status);

    TDBSettings FSettings;
    std::unique_ptr<TOption> FOption;
    // The options row as the file holds it (or as the defaults stand before the first save).
    TOption FOptionSaved;
    QStringList FStartWarnings;
    // On a server: the connection the owner's thread keeps from one operation to the next.
    std::unique_ptr<TKeptConnection> FKept;
    static TDB* FInstance;
};
