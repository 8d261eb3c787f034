#pragma once

#include "data/m.db.h"
#include "data/mSqlite.h"
#include "data/svc.DB.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// A meter's record as its download hands it over: the date text, the value, the event word.
inline TPacketRecord Rec(const char* date, int value, int event = 0) {
    return {QLatin1String(date), QString::number(value), QString::number(event)};
}

inline TPacketRecords Download(std::initializer_list<TPacketRecord> records) {
    TPacketRecords list;
    list.Records = records;
    return list;
}

// A meter's first download: six readings of one morning, one of them before a meal.
inline const TPacketRecords Stored =
    Download({Rec("2020-03-05 07:00:00.000", 100), Rec("2020-03-05 08:00:00.000", 110),
              Rec("2020-03-05 09:00:00.000", 120, 16), Rec("2020-03-05 10:00:00.000", 130),
              Rec("2020-03-05 11:00:00.000", 140), Rec("2020-03-05 12:00:00.000", 150)});

// Patients and meters made and readings read back through the service, for a fixture that names
// its open service.
class TStoreMaker {
protected:
    ~TStoreMaker() = default;
    virtual TDB& Store() = 0;

    TUser NewPatient(const char* first) {
        TUser user;
        user.FirstName = QString::fromUtf8(first);
        Store().Update(user);
        return user;
    }
    TDevice NewMeter(int userID, const char* idCode) {
        TDevice meter;
        meter.UserID = userID;
        meter.DeviceIDCode = QLatin1String(idCode);
        Store().Update(meter);
        return meter;
    }
    std::vector<int> StoredValues(int userID) {
        std::vector<int> values;
        for (const TGlucose& g : Store().UserGlucoses(userID))
            values.push_back(g.Value);
        return values;
    }
};

// Runs SQL text on a database file (creating it), outside the service.
inline void ExecSql(const QString& fileName, const QString& sql) {
    TSqlConnection db(fileName, TSqlConnection::TOpenMode::ReadWriteCreate, 100);
    db.Exec(sql);
}

inline QString Fixture(const QString& name) {
    QFile file(QStringLiteral(DMS_TEST_DATA_DIR "/fixtures/%1").arg(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

inline QByteArray FileBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline qint64 ScalarOf(const QString& fileName, const QString& sql) {
    TSqlConnection db(fileName, TSqlConnection::TOpenMode::ReadWrite, 100);
    TSqlStatement q = db.Prepare(sql);
    return q.Step() ? q.Int64(0) : -1;
}

inline qint64 RowCount(const QString& fileName, const char* table) {
    return ScalarOf(fileName, QStringLiteral("SELECT count(*) FROM [%1]").arg(QLatin1String(table)));
}

// Runs as an ordinary user for a while, so file permissions count even when the tests run as root.
class TAsOtherUser {
public:
    TAsOtherUser() {
        if (geteuid() == 0)
            FSwitched = seteuid(65534) == 0;
    }
    ~TAsOtherUser() {
        if (FSwitched) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }

private:
    bool FSwitched = false;
};
