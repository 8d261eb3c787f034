// A workstation storing one download of a known meter, for the tests of storing at once from many
// processes: "store_writer DATABASE LOGFOLDER METER READINGS". Prints how many readings it added.
#include "data/svc.DB.h"

#include <QCoreApplication>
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
        if (!db.DeviceExists(args[3], meter))
            return 4;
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
