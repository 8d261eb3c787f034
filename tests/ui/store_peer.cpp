// Another workstation of a clinic's server, for the tests of the views that follow it:
//   store_peer DATABASE LOGFOLDER add FIRST LAST METER      a patient with one meter
//   store_peer DATABASE LOGFOLDER download METER COUNT FIRST  COUNT readings 4 h apart from FIRST
//   store_peer DATABASE LOGFOLDER rename ID FIRST
//   store_peer DATABASE LOGFOLDER delete ID
//   store_peer DATABASE LOGFOLDER rollback FIRST LAST       a patient written, then rolled back
// Prints what it did (the patient's key, the readings stored) and the moment of the commit in
// milliseconds since the epoch.
#include "data/svc.DB.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

namespace {

void Done(qint64 result) {
    std::printf("%lld %lld\n", static_cast<long long>(result),
                static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5)
        return 2;
    TDBSettings settings;
    settings.FileName = args[1];
    settings.LogFolder = args[2];
    settings.SystemLanguageCode = QStringLiteral("en_US");
    settings.BusyTimeoutMs = 10000;
    const QString command = args[3];
    try {
        TDB db(settings);
        if (command == u"add" && args.size() == 7) {
            TUser user;
            user.FirstName = args[4];
            user.LastName = args[5];
            user.Hypo = 70;
            user.Hyper = 180;
            TDevice meter;
            meter.DeviceIDCode = args[6];
            meter.ObjStatus = osDirty;
            user.Devices.push_back(meter);
            db.UserUpdate(user);
            Done(user.ID);
        } else if (command == u"download" && args.size() == 7) {
            std::unique_ptr<TDevice> meter;
            if (!db.DeviceExists(args[4], meter))
                return 4;
            TPacketRecords download;
            const QDateTime first = QDateTime::fromString(args[6], Qt::ISODate);
            for (int i = 0; i < args[5].toInt(); ++i)
                download.Records.push_back({StoredTime::Text(first.addSecs(qint64(i) * 4 * 3600)),
                                            QString::number(90 + (i * 37) % 200), QStringLiteral("0")});
            TPacketSyncResult result;
            if (!db.DevicePacketSync(*meter, download, &result))
                return 5;
            Done(result.Stored);
        } else if (command == u"rename" && args.size() == 6) {
            std::unique_ptr<TUser> user = db.User(args[4].toInt(), false);
            if (!user)
                return 4;
            user->FirstName = args[5];
            db.Update(*user);
            Done(user->ID);
        } else if (command == u"delete" && args.size() == 5) {
            db.UserDelete(args[4].toInt());
            Done(args[4].toInt());
        } else if (command == u"rollback" && args.size() == 6) {
            // the patient's row is written, then a reading the store refuses ends the transaction
            TUser user;
            user.FirstName = args[4];
            user.LastName = args[5];
            TGlucose refused;
            refused.ObjStatus = osUnknown;
            user.Glucoses.push_back(refused);
            try {
                db.UserUpdate(user);
            } catch (const EDmsError&) {
                Done(0);
                return 0;
            }
            return 6; // it was stored after all
        } else {
            return 2;
        }
    } catch (const EDmsError& e) {
        std::printf("failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
