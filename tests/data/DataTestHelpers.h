#pragma once

#include "data/mSqlite.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
