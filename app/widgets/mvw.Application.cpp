/*
 * notify wraps each event delivery: an exception thrown from it is caught, that event counts as
 * not handled, and Escaped logs it and shows at most one box at a time.
 */
#include "app/widgets/mvw.Application.h"

#include "core/base/mException.h"
#include "core/base/mFormat.h"
#include "core/base/mProgram.h"
#include "core/widgets/mvw.StoreGuard.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Escaped(e);
    } catch (...) {
        // Anything not derived from std::exception is wrapped in an EDmsError, so Escaped handles
        // a single type.
        Escaped(EDmsError(QStringLiteral("An error of an unknown kind")));
    }
    return false;
}

void TApplication::Escaped(const std::exception& error) {
    Log().Error(QStringLiteral("Caught at the event loop: %s"), FmtArgs(QString::fromUtf8(error.what())));
    if (FShowing)
        return;
    // The box runs its own event loop; an error raised inside it comes back here and stops after
    // the log line.
    FShowing = true;
    try {
        // the box over whichever window the user was working in
        QWidget* parent = activeModalWidget();
        if (!parent)
            parent = activeWindow();
        TStoreGuard::Show(parent, TStoreGuard::saUnexpected, error);
    } catch (...) {
        // nothing more can be done than the log line above
    }
    FShowing = false;
}
