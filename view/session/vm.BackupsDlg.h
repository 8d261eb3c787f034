#pragma once

#include "core/session/vm.Common.h"
#include "data/m.DB.Backup.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <vector>

// The backups of the open database, newest first, and restoring one of them. Restoring keeps the
// current content as a backup first; the program then reopens the database (the main routine
// starts again on ReopenExitCode), so every view and the options row come from the restored file.
class TvmBackupsDlg : public Tvm {
    Q_DECLARE_TR_FUNCTIONS(TvmBackupsDlg)
public:
    // The event loop's exit code that makes the main routine open the database again.
    static constexpr int ReopenExitCode = 75;
    // Called after a restore: the main routine sets it to end the event loop with ReopenExitCode.
    std::function<void()> OnReopen;

    // Reads the list anew from the backups folder.
    void Load();
    int Count() const { return int(FList.size()); }
    const TBackupInfo& Item(int index) const { return FList.at(size_t(index)); }
    QString Folder() const;
    QString DateStr(int index) const;
    QString KindStr(int index) const;
    static QString KindStr(TBackupKind kind);
    // "-" for a backup that cannot be read.
    QString PatientsStr(int index) const;
    QString ReadingsStr(int index) const;

    QString RestoreQuestion(int index) const;
    // Restores the backup; returns the backup that keeps the content it replaced. Raises EDmsError.
    QString Restore(int index);
    static QString RestoredText(const QString& kept);

private:
    std::vector<TBackupInfo> FList;
};
