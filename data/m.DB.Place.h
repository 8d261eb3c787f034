#pragma once

#include <QString>

// Which database a start opens. A name given (--database) wins; without one it is the clinic's
// server chosen in Preferences, if any, else db.s3db in the program's data folder, whatever the
// working folder; a db.s3db that an earlier version left in the working folder is found, so the
// user can be told about it (and it can be moved into the data folder).
struct TDatabasePlace {
    enum TOld {
        olNone,   // no other file (or the working folder is the data folder)
        olBeside, // both exist: the data folder's is opened, the old one is left alone
        olOnlyOld // only the old one exists: move it, or open it where it is
    };

    QString File;    // absolute path of the file to open
    QString OldFile; // absolute path of the working folder's db.s3db when it is not File
    TOld Old = olNone;
    bool Named = false;  // File was named by the user (--database)
    bool Chosen = false; // File is the clinic's server chosen in Preferences

    static QString FileName() { return QStringLiteral("db.s3db"); }
    // The file exists, or File is a server's database (which the server says at the first connection).
    bool Exists() const;
    // db.s3db in the program's data folder (made, the user's alone, when missing).
    static QString DefaultFile();
    // The clinic's server this workstation opens when no name is given, as the user's settings file
    // keeps it (Preferences > Database); empty: this computer's file.
    static QString ChosenServer();
    // Keeps the choice for the next start: a server's address, or empty for this computer's file.
    // Raises EDmsError for a name that is not a server's address.
    static void ChooseServer(const QString& address);
    // The place for a start: named (relative names are taken from the working folder; a
    // postgresql:// address, a database on the clinic's server, is kept as it is), else the chosen
    // server, else the default file.
    static TDatabasePlace Resolve(const QString& named, const QString& workingFolder);
    // Moves the old file into File's place: copied with the online backup under a temporary name,
    // checked, renamed, and only then the old file removed. Raises EDmsError, leaving the old file.
    void MoveOld(int busyTimeoutMs = 2000) const;
};
