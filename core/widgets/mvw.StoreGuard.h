#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <functional>

class QWidget;

// Where a click meets a database error. Every operation of the store is one unit of work that
// rolls back whole, so a failed one leaves the file as it was: the user is told why, that what is
// stored is safe and what to do, and the window goes on from where it was.
class TStoreGuard {
    Q_DECLARE_TR_FUNCTIONS(TStoreGuard)
public:
    // What the user asked for, as the caption of the box names it.
    enum TAction {
        saListLoad,      // the patient list
        saPatientOpen,   // a patient's readings or report
        saPatientSelect, // a patient's details
        saPatientEdit,   // the patient dialog
        saPatientCreate, // a new patient for a download
        saPatientDelete, // deleting a patient
        saUnexpected     // whatever escaped to the event loop
    };

    // Runs what a click asked of the store. A database error ends it there and shows the store
    // failure box: false. Any other error goes on to the caller.
    static bool Run(QWidget* parent, TAction action, const std::function<void()>& step);
    // The store failure box for an error that ended the action; an error that is not the
    // database's is told as an unexpected one.
    static void Show(QWidget* parent, TAction action, const std::exception& error);

    static QString Caption(TAction action);
    // Why, what is safe, what to do, and the error's own text.
    static QString Text(const std::exception& error);
};
