#include "cli/mCommandLine.h"
#include "core/base/mPrivateFiles.h"
#include "device/nfc/mKestrel.Dll.h"

#include <QGuiApplication>
#include <QSettings>
#include <memory>

int main(int argc, char* argv[]) {
    // the database, its backups and the exports are the user's alone
    PrivateFiles::Restrict();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // only a report paints (fonts, PDF writer), and never on a screen
    std::unique_ptr<QCoreApplication> app;
    if (TCommandLine::Paints(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // the window's names: the same data folder and settings file
    QCoreApplication::setApplicationName(QStringLiteral("veltra-dms"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DMS_VERSION));
    if (const QString reader = QSettings().value(QStringLiteral("Nfc/ReaderLibrary")).toString();
        !reader.isEmpty())
        TKestrelDll::SetLibraryPath(reader);
    return TCommandLine::Run(arguments);
}
