// veltra-nfcsim: announces the simulated NFC reader to the program's device discovery and sets
// the meter in its field. Scene commands (docs/nfcsim.md) come from the command line and then
// from standard input, one a line; each is appended to the control file the reader library
// reads before every poll.
#include "device/discovery/mVirtualDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t Stop = 0;

void OnSignal(int) {
    Stop = 1;
}

QString ControlFileName() {
    const QByteArray env = qgetenv("VELTRA_NFCSIM_CONTROL");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(runtime).filePath(QStringLiteral("veltra-dms/nfcsim.ctl"));
}

bool Append(const QString& fileName, const QByteArray& lines, QIODevice::OpenMode mode) {
    QFile f(fileName);
    if (!f.open(mode | QIODevice::WriteOnly) || f.write(lines) != lines.size())
        return false;
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

int Usage() {
    std::fprintf(stderr, "usage: veltra-nfcsim [--name NAME] [COMMAND ...]\n"
                         "  COMMAND is one scene command with its words joined by '=' or ',', e.g.\n"
                         "  veltra-nfcsim tag=felica model=14 readings=20\n"
                         "  Then type more commands, one a line (see docs/nfcsim.md); Ctrl-C ends.\n");
    return 2;
}

// Installed, the reader library sits beside this program; otherwise where the build put it.
QString ReaderLibrary() {
    const QString beside =
        QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath() +
        QStringLiteral("/libveltra-nfcsim-reader.so");
    return QFileInfo::exists(beside) ? beside : QStringLiteral(DMS_NFCSIM_LIBRARY);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString name = QStringLiteral("nfcsim");
    QByteArray scene = "reset\n";
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--name") && i + 1 < args.size())
            name = args[++i];
        else if (args[i].startsWith(QLatin1Char('-')))
            return Usage();
        else
            scene +=
                args[i].split(QRegularExpression(QStringLiteral("[=,]"))).join(u' ').toLocal8Bit() + '\n';
    }
    const QString control = ControlFileName();
    if (!TVirtualDeviceRegistry::PrepareFolder(QFileInfo(control).absolutePath()) ||
        !Append(control, scene, QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write the control file %s\n", qPrintable(control));
        return 1;
    }
    struct sigaction sa = {};
    sa.sa_handler = OnSignal; // no SA_RESTART: a signal ends the read of standard input
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    try {
        TVirtualDeviceRegistration reg(name, TVirtualDeviceKind::vdKestrel, ReaderLibrary(),
                                       QStringLiteral("Kestrel NFC Reader (simulated)"));
        std::printf("Simulated NFC reader \"%s\" announced (%s).\nControl file: %s\n", qPrintable(name),
                    qPrintable(reg.FileName()), qPrintable(control));
        std::fflush(stdout);
        std::string line;
        while (!Stop && std::getline(std::cin, line))
            if (!Append(control, QByteArray::fromStdString(line) + '\n', QIODevice::Append))
                std::fprintf(stderr, "cannot append to %s\n", qPrintable(control));
        while (!Stop)
            ::pause();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
