#pragma once

#include "core/base/mException.h"
#include "data/m.DB.Common.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class TDevice;
class TGlucose;

// A patient; owns the meters and readings loaded with it.
class TUser : public TDBModel {
public:
    QString FirstName;
    QString LastName;
    QString Email;
    QString Phonenumber;
    int Gender = 0;
    QString Birthdate;
    QString Height;
    int HeightUnit = 0;
    QString Weight;
    int WeightUnit = 0;
    QString DiabeticSince;
    int DiabetesType = 0;
    int Hypo = 0;
    int Hyper = 0;

    std::vector<TDevice> Devices;
    std::vector<TGlucose> Glucoses;

    // The latest download stored for any of the patient's meters; nothing when none has one.
    std::optional<QDateTime> LatestSyncTime() const;
};

// Base of the entities that belong to a patient.
class TUserHasModel : public TDBModel {
public:
    int UserID = 0;

    TUser* Owner() const { return FOwner; }
    // Taking a patient as owner takes its ID too; letting go of the owner keeps the ID.
    void SetOwner(TUser* owner) {
        FOwner = owner;
        if (owner)
            UserID = owner->ID;
    }

protected:
    TUserHasModel() = default;
    ~TUserHasModel() = default;
    TUserHasModel(const TUserHasModel&) = default;
    TUserHasModel& operator=(const TUserHasModel&) = default;

private:
    TUser* FOwner = nullptr;
};

// One item of a meter's last-values text: "YYYYMMDDhhnn", three value digits, two event digits.
struct TLastValue {
    QString DateTime;
    int Value = 0;
    int Event = 0;

    // Splits a last-values text into its items, empty text: none.
    static QStringList Items(const QString& lastValues);
    // Raises ELastValues for an item of the wrong length.
    static TLastValue Parse(const QString& item);
};

class ELastValues : public EDmsError {
public:
    using EDmsError::EDmsError;
};

// The information a connected meter reports, by name ("Type", "Model", "ID", "IDCode", ...).
using TInfoLookup = std::function<QString(const QString& name)>;

// A meter of a patient.
class TDevice : public TUserHasModel {
public:
    int Kind = 0;
    int Model = 0;
    QString DeviceIDCode;
    QString LastValues;
    QString SyncDate;
    QString SerialNo;
    int Hypo = 0;
    int Hyper = 0;
    bool HypoEnable = false;
    bool HyperEnable = false;

    TDevice() = default;
    // A meter from the connected meter's information; missing or non-numeric numbers read as 0.
    TDevice(const TInfoLookup& info, int userID);

    int LastValuesCount() const;
    TLastValue LastValue(int index) const;
    QDateTime SyncTime() const { return StoredTime::ParseOrNow(SyncDate); }
};

// One downloaded reading as the store takes it: the record's "Date", "Value" and "Event" texts.
struct TPacketRecord {
    QString Date;
    QString Value;
    QString Event;
};

// What the store needs of a download: its records in the order the measurement list delivers
// them, the list's last-values text, and the order in which the records were decoded off the
// meter (indices into the records; empty: the list order).
class IPacketRecords {
public:
    virtual ~IPacketRecords() = default;
    virtual int Count() const = 0;
    virtual TPacketRecord Record(int index) const = 0;
    virtual QString LastValues() const = 0;
    virtual std::vector<int> DecodeOrder() const { return {}; }
};

// A download held in memory (imports, tests, benchmarks).
class TPacketRecords : public IPacketRecords {
public:
    std::vector<TPacketRecord> Records;
    std::vector<int> Order; // decoding order; empty: the order of Records

    int Count() const override { return int(Records.size()); }
    TPacketRecord Record(int index) const override { return Records.at(size_t(index)); }
    std::vector<int> DecodeOrder() const override { return Order; }
    // The last five records as "%s%.3d%.2d" items, oldest first; values above 998 as 999.
    QString LastValues() const override;
};

// One stored reading.
class TGlucose : public TUserHasModel {
public:
    int DeviceID = 0;
    int Value = 0;
    int Event = 0;
    QString Date;

    TGlucose() = default;
    // A reading of the meter from one downloaded record; the date text is kept as it is.
    TGlucose(const TDevice& meter, const TPacketRecord& record);

    QDateTime ReadingTime() const { return StoredTime::ParseOrNow(Date); }
};

// The single options row.
class TOption : public TDBModel {
public:
    int Language = 0;
    int TimeFormat = 0;
    int DateFormat = 0;
    QString PrinterName;
    int Hypo = 0;
    int Hyper = 0;
    QString HypoColor;
    QString HyperColor;
    int GlucoseUnit = 0;
    int GlucoseCntPerPeriod = 0;
    QString Addr;
    int PasswordUse = 0;
    int UsersSortBy = 0;
    int ExportKind = 0;
    int ExportJpegQuality = 0;
    QString HeadSettings;
    QString FootSettings;
    QString PDFSettings;
    QString ChartSettings;

    // Whether the text is the lock's password; nothing stored matches the empty text. A password
    // in the reversible form of older versions that matches is replaced by its verifier here
    // (converted says so; the caller saves the row). ECipherError when the stored text is neither
    // a verifier nor a password this program enciphered.
    bool PasswordMatches(const QString& plain, bool* converted = nullptr);
    // Keeps the verifier of the text; the empty text removes the password.
    void SetPassword(const QString& plain);
    bool HasPassword() const { return !FPassword.isEmpty(); }
    // The verifier (or an older version's form) as the column holds it.
    const QString& StoredPassword() const { return FPassword; }
    void SetStoredPassword(const QString& stored) { FPassword = stored; }

private:
    QString FPassword;
};

// Text to integer as the stored forms need it: anything that is not a whole number reads as 0.
int IntOrZero(const QString& text);
