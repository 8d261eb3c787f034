// The database file as the program finds it at start, damaged or made by someone else: the start
// either opens it (creating, upgrading) or refuses with a text and leaves every byte as it was.
// A file it opened reads back whole, its settings texts either apply or fall back to the defaults,
// the options row saves, and the next start opens it again without changing it.
#include "data/mHash.h"
#include "data/svc.DB.h"
#include "glucose/m.Preference.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir* Folder = nullptr;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "database start: %s\n", what);
        std::abort();
    }
}

QByteArray Bytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TDBSettings Settings() {
    TDBSettings settings;
    settings.FileName = Folder->filePath(QStringLiteral("db.s3db"));
    settings.LogFolder = Folder->path();
    settings.BusyTimeoutMs = 100;
    settings.SystemLanguageCode = QStringLiteral("en_GB");
    return settings;
}

// What the start reads besides the tables' rows: the settings texts apply or leave the defaults.
void ReadOptions(TDB& db) {
    TOption& option = db.Option();
    TPreferenceChart chart;
    try {
        chart.Update(option.ChartSettings);
    } catch (const EPreferenceText&) {
        chart.Update(QString());
    }
    (void)chart.Layout();
    TPreferencePDF pdf;
    try {
        pdf.Update(option.PDFSettings);
    } catch (const EPreferenceText&) {
        pdf.Update(QString());
    }
    (void)pdf.EmbeddedFont();
    // a verifier is only checked at the login (its count can be high); an older form is deciphered
    if (!PasswordVerifier::IsVerifier(option.StoredPassword())) {
        try {
            (void)option.PasswordMatches(QStringLiteral("secret"));
        } catch (const ECipherError&) {
        }
    }
}

void ReadAll(TDB& db) {
    for (const TUser& user : db.Users(true)) {
        (void)user.LatestSyncTime();
        for (const TDevice& meter : user.Devices)
            for (int i = 0; i < meter.LastValuesCount(); ++i) {
                try {
                    (void)meter.LastValue(i);
                } catch (const ELastValues&) {
                }
            }
        for (const TGlucose& reading : user.Glucoses)
            (void)reading.ReadingTime();
    }
    (void)db.UserSummaries();
    (void)db.Devices(false);
    int readings = 0;
    db.EachUserGlucose([&](const TGlucose&) { ++readings; });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // the settings file (pass phrase) and any log stay in the scratch folder
    Folder = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/dms-fuzz-db-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Folder->path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(Folder->path()));
    qunsetenv("VELTRA_DMS_LOG");
    std::atexit([] { delete Folder; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // nothing of the previous input stays: its file, journal, backups and logs
    for (const QFileInfo& entry :
         QDir(Folder->path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        entry.isDir() ? (void)QDir(entry.filePath()).removeRecursively()
                      : (void)QFile::remove(entry.filePath());
    const TDBSettings settings = Settings();
    const QString& file = settings.FileName;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile out(file);
        Check(out.open(QIODevice::WriteOnly) && out.write(input) == input.size(), "scratch file not written");
    }

    std::unique_ptr<TDB> db;
    try {
        db = std::make_unique<TDB>(settings);
    } catch (const EDmsError& e) {
        std::fprintf(stderr, "refused: %s\n", e.what());
        Check(!e.Message().trimmed().isEmpty(), "refused without a text");
        Check(!TDB::Exists(), "a refused start left a database open");
        Check(Bytes(file) == input, "a refused file was changed");
        Check(!QFile::exists(file + QStringLiteral("-journal")), "a refused file left a journal");
        return 0;
    }

    ReadOptions(*db);
    try {
        ReadAll(*db);
    } catch (const EDmsError&) {
        // damage where the start does not look shows when it is read, as a clear error
    }
    try {
        db->OptionUpdate();
    } catch (const EOptionNotSaved&) {
        // the file refused the row: the clear error, the row in memory as the file holds it
    }
    db.reset();

    // the file as this start left it is one the next start opens and leaves alone
    const QByteArray opened = Bytes(file);
    try {
        db = std::make_unique<TDB>(settings);
    } catch (const EDmsError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Check(false, "a file the start opened is refused by the next start");
    }
    db.reset();
    Check(Bytes(file) == opened, "the next start changed a file the start had opened");
    return 0;
}
