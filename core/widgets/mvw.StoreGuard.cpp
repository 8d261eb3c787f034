/*
 * Runs a database step and turns store failures into a warning box instead of an exception. Run
 * returns whether the step finished. Only errors that TStoreFailure recognises as store errors are
 * caught and shown, and all others propagate. The box text joins a reason chosen by failure kind,
 * a reassurance, advice and the raw error message.
 */
#include "core/widgets/mvw.StoreGuard.h"

#include "core/base/mFormat.h"
#include "core/base/mProgram.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "data/svc.DB.h"

bool TStoreGuard::Run(QWidget* parent, TAction action, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const EDmsError& e) {
        // Errors that are not store errors are rethrown unchanged, so callers still see them.
        if (!TStoreFailure::IsStoreError(e))
            throw;
        Show(parent, action, e);
        return false;
    }
}

void TStoreGuard::Show(QWidget* parent, TAction action, const std::exception& error) {
    // The action is logged as its enum number next to the error text, before the box appears.
    Log().Error(QStringLiteral("Not done (%d): %s"), FmtArgs(int(action), QString::fromUtf8(error.what())));
    TMessageDlg::Show(parent, QMessageBox::Warning, Caption(action), Text(error), QMessageBox::Ok,
                      QMessageBox::Ok);
}

QString TStoreGuard::Caption(TAction action) {
    switch (action) {
    case saListLoad:
        return tr("Patient list not loaded");
    case saPatientOpen:
        return tr("Patient not opened");
    case saPatientSelect:
        return tr("Patient not shown");
    case saPatientEdit:
        return tr("Patient not edited");
    case saPatientCreate:
        return tr("Patient not created");
    case saPatientDelete:
        return tr("Patient not deleted");
    case saUnexpected:
        break;
    }
    return tr("Action not completed");
}

QString TStoreGuard::Text(const std::exception& error) {
    QString why, what;
    // Text also accepts errors that are not store errors and gives them a generic reason and
    // advice.
    if (!TStoreFailure::IsStoreError(error)) {
        why = tr("The program met an unexpected error, so this could not be done.");
        what = tr("Try again. If it happens again, close the program and start it again.");
    } else {
        switch (TStoreFailure::Of(error).Kind) {
        case TStoreFailure::sfLocked:
            why = tr("Another program is using the database, so this could not be done.");
            what = tr("Close the other program or wait until it is done, then try again.");
            break;
        case TStoreFailure::sfReadOnly:
            why = tr("The database file cannot be written (it is read-only), so this could not be done.");
            what = tr("Make the database file writable (ask whoever looks after this computer), then try "
                      "again.");
            break;
        case TStoreFailure::sfDuplicateDevice:
        // Duplicate-device failures and other store failures share one message about disk space
        // and the database file.
        case TStoreFailure::sfOther:
            why = tr("The database reported an error, so this could not be done.");
            what =
                tr("Check that the disk has free space and the database file is in place, then try again.");
            break;
        }
    }
    // true of every error: the store commits an operation whole or rolls all of it back
    const QString safe = tr("The database stores a change whole or not at all: the patients and readings "
                            "in it are safe.");
    // The reason and the reassurance share one line, followed by a blank line, the advice, another
    // blank line and the raw error text.
    return why + QLatin1Char(' ') + safe + QStringLiteral("\n\n") + what + QStringLiteral("\n\n") +
           QString::fromUtf8(error.what());
}
