#pragma once

#include "data/m.DB.Place.h"
#include "data/svc.DB.h"

#include <QCoreApplication>
#include <memory>
#include <optional>

// The database's part of a start, with the user: where the file is, an older file in the working
// folder, a damaged file and its newest good backup. Speaks the system's language (no database
// is open yet to say another).
class TStoreStart {
    Q_DECLARE_TR_FUNCTIONS(TStoreStart)
public:
    // The settings of the file to open: the place's file, after telling the user about an older
    // db.s3db in the working folder (and moving it into the data folder when asked).
    static TDBSettings Choose(const TDatabasePlace& place, TDBSettings settings = {});

    static QString OldBesideText(const TDatabasePlace& place);
    static QString OldOnlyText(const TDatabasePlace& place);
    static QString DamagedText(const QString& file, const TBackupInfo& backup);
    static QString DamagedWithoutBackupText(const QString& file);
    static QString RestoredDamagedText(const QString& kept);
    // Said when the clinic's server chosen in Preferences cannot be opened: how to start on this
    // computer's file meanwhile.
    static QString ChosenServerText();
};

// Opens the database service for the main routine. A damaged file is offered its newest good
// backup; a file that cannot be used is explained in a message box and gives nothing; settings
// that could not be read are listed in a warning box.
std::unique_ptr<TDB> StartDataStore(const TDBSettings& settings = {});
