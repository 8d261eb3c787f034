// A stand-in for the program in single-instance tests: takes the lock under its own executable
// name, says so, and runs until a newer copy ends it. With --ignore-quit it plays a hung copy (its
// event loop stops at the request and it ignores SIGTERM); with --busy a copy in the middle of a
// transfer, which stays.
#include "core/base/mSingleInstance.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const bool ignoreQuit = app.arguments().contains(QStringLiteral("--ignore-quit"));
    const bool busy = app.arguments().contains(QStringLiteral("--busy"));
    if (ignoreQuit)
        std::signal(SIGTERM, SIG_IGN);
    TSingleInstance instance(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    const auto acquired = instance.Acquire([ignoreQuit, busy] {
        while (ignoreQuit)
            ::pause();
        if (busy) {
            std::printf("stayed\n");
            std::fflush(stdout);
            return false;
        }
        QCoreApplication::quit();
        return true;
    });
    const bool ok = acquired == TSingleInstance::TAcquire::acAcquired;
    std::printf("%s %lld\n",
                ok                                                   ? "started"
                : acquired == TSingleInstance::TAcquire::acOtherBusy ? "gave-way"
                                                                     : "refused",
                static_cast<long long>(QCoreApplication::applicationPid()));
    std::fflush(stdout);
    return ok ? app.exec() : 1;
}
