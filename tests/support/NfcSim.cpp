/*
 * Wraps the simulated reader library for tests. Before main runs, the process's own control-file
 * path is put in the environment. The library's NfcSim_Command entry is resolved once on first
 * use. Commands and state queries go through it as text lines.
 */
#include "support/NfcSim.h"

#include "tools/nfcsim/mNfcSim.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <gtest/gtest.h>

QString TNfcSim::LibraryPath() {
    return QStringLiteral(DMS_NFCSIM_LIBRARY);
}

QString TNfcSim::ControlFile() {
    return QDir::temp().filePath(
        QStringLiteral("veltra-nfcsim-test-%1.ctl").arg(QCoreApplication::applicationPid()));
}

namespace {

// Runs during static initialization, so the variable is set before any test loads the library.
const bool ControlFileSet = [] {
    return qputenv("VELTRA_NFCSIM_CONTROL", TNfcSim::ControlFile().toLocal8Bit());
}();

TNfcSim_Command CommandFunction() {
    // Resolved on first call only; the library stays loaded when lib goes out of scope, as
    // QLibrary's destructor does not unload it.
    static TNfcSim_Command f = [] {
        QLibrary lib(TNfcSim::LibraryPath());
        return reinterpret_cast<TNfcSim_Command>(lib.resolve("NfcSim_Command"));
    }();
    return f;
}

} // namespace

void TNfcSim::Command(const QString& lines) {
    TNfcSim_Command f = CommandFunction();
    ASSERT_NE(f, nullptr);
    char answer[1024] = {};
    // A nonzero return fails the test and shows the simulator's answer text.
    EXPECT_EQ(f(lines.toLatin1().constData(), answer, int(sizeof answer)), 0) << answer;
}

TNameValueList TNfcSim::State() {
    TNameValueList state;
    char answer[2048] = {};
    // Without the function the answer stays empty and the state comes back empty.
    if (TNfcSim_Command f = CommandFunction())
        f("state", answer, int(sizeof answer));
    for (const QString& line : QString::fromLatin1(answer).split(u'\n', Qt::SkipEmptyParts))
        state.SetValue(line.section(u'=', 0, 0), line.section(u'=', 1));
    return state;
}

int TNfcSim::Count(const char* key) {
    // A key missing from the state gives 0 through toInt.
    return State().Value(QLatin1String(key)).toInt();
}
