// A workstation storing one download of a known meter, for the tests of storing at once from many
// processes: "store_writer DATABASE LOGFOLDER METER READINGS". Prints how many readings it added.
// "store_writer DATABASE LOGFOLDER METER READINGS PATIENT" files a meter not stored yet under the
// patient, as the window does with a download of no patient's meter: it prints "unknown" once it
// has found the meter unknown and files it when a line comes on its input, so a test lets several
// processes find it unknown before any of them files it.
#include "data/svc.DB.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5)
        return 2;
    TDBSettings settings;
    settings.FileName = args[1];
    settings.LogFolder = args[2];
    settings.SystemLanguageCode = QStringLiteral("en_US");
    settings.BusyTimeoutMs = 60000;
    TPacketRecords download;
    const QDateTime first(QDate(2025, 1, 1), QTime(6, 0));
    for (int i = 0; i < args[4].toInt(); ++i)
        download.Records.push_back({StoredTime::Text(first.addSecs(qint64(i) * 1800)),
                                    QString::number(60 + (i * 7) % 300), QString::number(i % 2 ? 0x10 : 0)});
    try {
        TDB db(settings);
        std::unique_ptr<TDevice> meter;
        if (!db.DeviceExists(args[3], meter)) {
            if (args.size() < 6)
                return 4;
            std::printf("unknown\n");
            std::fflush(stdout);
            char line[16];
            if (!std::fgets(line, sizeof line, stdin))
                return 6;
            std::unique_ptr<TUser> user = db.User(args[5].toInt(), false);
            if (!user)
                return 4;
            user->Devices = db.UserDevices(user->ID);
            TDevice& added = user->Devices.emplace_back();
            added.UserID = user->ID;
            added.DeviceIDCode = args[3];
            db.UserUpdate(*user);
            const auto filed = std::find_if(user->Devices.begin(), user->Devices.end(),
                                            [&](const TDevice& d) { return d.DeviceIDCode == args[3]; });
            meter = std::make_unique<TDevice>(*filed);
        }
        TPacketSyncResult result;
        if (!db.DevicePacketSync(*meter, download, &result))
            return 5;
        std::printf("%d\n", result.Stored);
    } catch (const EDmsError& e) {
        std::printf("failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
