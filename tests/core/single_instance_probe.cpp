// A stand-in for the program in single-instance tests: takes the lock under its own executable
// name, says so, and runs until a newer copy ends it. With --ignore-quit it plays a hung copy.
#include "core/base/mSingleInstance.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <csignal>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const bool ignoreQuit = app.arguments().contains(QStringLiteral("--ignore-quit"));
    if (ignoreQuit)
        std::signal(SIGTERM, SIG_IGN);
    TSingleInstance instance(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    const bool ok = instance.Acquire([ignoreQuit] {
        if (!ignoreQuit)
            QCoreApplication::quit();
    });
    std::printf("%s %lld\n", ok ? "started" : "refused",
                static_cast<long long>(QCoreApplication::applicationPid()));
    std::fflush(stdout);
    return ok ? app.exec() : 1;
}
