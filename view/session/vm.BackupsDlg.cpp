/*
 * Presents the database's backups as texts for a dialog list and restores one of them. Load copies
 * the backups service's list into FList. Every index-based method reads that list through Item,
 * and vector::at makes Item throw std::out_of_range for a bad index. Restore hands the chosen file
 * to the service and then reloads the list.
 */
#include "view/session/vm.BackupsDlg.h"

#include "data/svc.DB.h"
#include "i18n/svc.i18n.h"

#include <QDir>

void TvmBackupsDlg::Load() {
    FList = TDB::Instance().Backups().List();
}

QString TvmBackupsDlg::Folder() const {
    return QDir::toNativeSeparators(TDB::Instance().Backups().Folder());
}

QString TvmBackupsDlg::DateStr(int index) const {
    const QDateTime& time = Item(index).Time;
    const QString date =
        Ti18n::Instance() ? Ti18n::Instance()->DateStr(time) : time.date().toString(Qt::ISODate);
    return date + QLatin1Char(' ') + time.toString(QStringLiteral("HH:mm"));
}

QString TvmBackupsDlg::KindStr(TBackupKind kind) {
    switch (kind) {
    case TBackupKind::bkDaily:
        return tr("Daily");
    case TBackupKind::bkUpgrade:
        return tr("Before a database upgrade");
    case TBackupKind::bkDelete:
        return tr("Before a patient was deleted");
    case TBackupKind::bkRestore:
        return tr("Before a backup was restored");
    }
    // Reached only for a value outside the four kinds, which gives an empty text.
    return {};
}

QString TvmBackupsDlg::KindStr(int index) const {
    return KindStr(Item(index).Kind);
}

QString TvmBackupsDlg::PatientsStr(int index) const {
    return Item(index).Readable() ? QString::number(Item(index).Patients) : QStringLiteral("-");
}

QString TvmBackupsDlg::ReadingsStr(int index) const {
    return Item(index).Readable() ? QString::number(Item(index).Readings) : QStringLiteral("-");
}

QString TvmBackupsDlg::RestoreQuestion(int index) const {
    return tr("Restore the backup of %1 (patients: %2, readings: %3)?")
               .arg(DateStr(index), PatientsStr(index), ReadingsStr(index)) +
           QStringLiteral("\n\n") +
           tr("The database then holds what it held at that time. Its current content is kept as a backup "
              "first, so this can be undone. The program opens the restored database at once.");
}

QString TvmBackupsDlg::Restore(int index) {
    const QString kept = TDB::Instance().Backups().Restore(Item(index).File);
    // Reloaded so that the list also shows the backup the restore made of the replaced content.
    Load();
    return kept;
}

QString TvmBackupsDlg::RestoredText(const QString& kept) {
    return tr("The backup was restored. The previous content of the database is kept as the backup %1.")
        .arg(QDir::toNativeSeparators(kept));
}
