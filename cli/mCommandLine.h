#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The command line: the store, session and writers of the window without a widget, for clinics
// and scripts. One run is one command; what it printed and its exit code are its whole answer.
class TCommandLine {
    Q_DECLARE_TR_FUNCTIONS(TCommandLine)
public:
    // The exit codes, one for each reason a script may want to tell apart.
    enum TExit : int {
        exOk = 0,          // done
        exFile = 1,        // a file named on the command line could not be read or written
        exUsage = 2,       // unknown command or option, a missing or malformed argument
        exPatient = 3,     // no patient, or more than one, matches
        exLocked = 4,      // the database has a password and it was not given, or was wrong
        exStore = 5,       // the database cannot be opened, read or written (busy, missing, refused)
        exNoMeter = 6,     // no meter came within the wait
        exNoOwner = 7,     // the meter belongs to no patient and none was named: nothing stored
        exMeterBusy = 8,   // the window is running and holds the meter
        exDamaged = 9,     // the quick check found the database (or the backup to restore) damaged
        exDownloadCut = 10 // the meter went away before the end of its download: nothing stored
    };

    // Runs the command of the arguments (without the program's name) and returns its exit code.
    static int Run(const QStringList& arguments);
    // Whether the command paints (a report), so the run needs Qt GUI's fonts and painter.
    static bool Paints(const QStringList& arguments);
    // The help text in the language of the user's session.
    static QString HelpText();
};
