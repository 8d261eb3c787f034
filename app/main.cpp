#include "app/session/mLoadOrder.h"
#include "app/widgets/mvw.Application.h"
#include "app/widgets/v.Main.h"
#include "core/base/mPrivateFiles.h"
#include "core/base/mProgram.h"
#include "core/base/mSingleInstance.h"
#include "data/mSqlite.h"
#include "device/nfc/mKestrel.Dll.h"
#include "i18n/svc.i18n.h"
#include "view/session/vm.BackupsDlg.h"
#include "view/session/vm.PreferencesDlg.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    // the database, its journal, the settings and the exports are the user's alone
    PrivateFiles::Restrict();
    // an error that escapes a click is shown, and the program goes on
    TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("veltra-dms"));
    QApplication::setOrganizationName(QStringLiteral("Orvane"));
    QApplication::setApplicationVersion(QStringLiteral(DMS_VERSION));
    // the menu entry this window belongs to
    QGuiApplication::setDesktopFileName(QStringLiteral("example.orvane.VeltraDMS"));
    QCommandLineParser options;
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption database(
        QStringLiteral("database"),
        QStringLiteral("The database file or clinic server address to open (default: the server chosen in "
                       "Preferences, else db.s3db in the program's data folder)."),
        QStringLiteral("FILE"));
    options.addOption(database);
    options.process(app);

    // A new start replaces an idle or hung running copy of the same executable; a busy one stays
    // and comes to the front, and this start gives way.
    TSingleInstance instance(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    const auto acquired = instance.Acquire([] {
        if (TvMain::Busy()) {
            TvMain::BringToFront();
            return false;
        }
        QCoreApplication::quit();
        return true;
    });
    if (acquired == TSingleInstance::TAcquire::acOtherBusy) {
        TvMain::TellBusyElsewhere();
        return 0;
    }
    if (acquired == TSingleInstance::TAcquire::acFailed)
        qWarning("Another copy is still running and could not be ended; starting anyway.");

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    Ti18n::InstallFontSubstitutes();
    // where the NFC reader's library is, when it is not next to the program or on the library path
    if (const QString reader = QSettings().value(QStringLiteral("Nfc/ReaderLibrary")).toString();
        !reader.isEmpty())
        TKestrelDll::SetLibraryPath(reader);

    const QString named = options.value(database);
    TDBSettings settings = TStoreStart::Choose(TDatabasePlace::Resolve(named, QDir::currentPath()));
    const QString startFile = settings.FileName;
    int result = TvmBackupsDlg::ReopenExitCode;
    // after a backup was restored the store and the windows start again on the restored file, and
    // after another database was chosen in Preferences on that one
    while (result == TvmBackupsDlg::ReopenExitCode || result == TvmPreferencesDlg::ReopenExitCode) {
        if (result == TvmPreferencesDlg::ReopenExitCode) {
            // back on this computer: the file this run started with, when it started on one
            const TDatabasePlace chosen = TDatabasePlace::Resolve({}, QDir::currentPath());
            const bool startedOnFile = !TSqlConnection::IsServer(startFile);
            settings.FileName = chosen.Chosen || !startedOnFile ? chosen.File : startFile;
        }
        TProgram::Load(ProgramLoadOrder());
        vmOf<TvmBackupsDlg>().OnReopen = [] {
            QCoreApplication::exit(TvmBackupsDlg::ReopenExitCode);
        };
        // a database named at the start stays: the choice applies to starts without a name
        if (named.isEmpty())
            vmOf<TvmPreferencesDlg>().OnReopen = [] {
                QCoreApplication::exit(TvmPreferencesDlg::ReopenExitCode);
            };
        // The database is open and up to date before any view exists.
        if (std::unique_ptr<TDB> db = StartDataStore(settings)) {
            // translations are loaded before the main window is created
            Ti18n i18n;
            TvMain mainWindow;
            TResidentViews views;
            mainWindow.Init();
            mainWindow.show();
            result = mainWindow.LoginFailed() ? 1 : QApplication::exec();
        } else {
            result = 1;
        }
        TProgram::Unload();
    }
    return result;
}
