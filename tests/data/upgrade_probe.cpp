// Starts the database service on a file and stops inside the schema upgrade's transaction, after
// the step named on the command line, until it is killed: "upgrade_probe FILE STEP [flush]".
// With "flush" the changed pages are written into the file first (as a large upgrade would when
// its cache overflows), so only the journal can bring the file back.
#include "data/mSqlite.h"
#include "data/svc.DB.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <sqlite3.h>
#include <unistd.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return 2;
    TDBSettings settings;
    settings.FileName = args[1];
    settings.LogFolder = QFileInfo(args[1]).absolutePath();
    settings.SystemLanguageCode = QStringLiteral("en_US");
    const int stopAt = args[2].toInt();
    const bool flush = args.size() > 3 && args[3] == QLatin1String("flush");
    settings.InsideUpgrade = [stopAt, flush](TSqlConnection& db, int step) {
        if (step != stopAt)
            return;
        if (flush && sqlite3_db_cacheflush(db.Handle()) != SQLITE_OK)
            std::printf("flush failed\n");
        std::printf("inside %d\n", step);
        std::fflush(stdout);
        for (;;)
            ::pause();
    };
    try {
        TDB db(settings);
    } catch (const EDmsError& e) {
        std::printf("failed: %s\n", e.what());
        return 1;
    }
    std::printf("upgraded without stopping\n");
    return 3;
}
