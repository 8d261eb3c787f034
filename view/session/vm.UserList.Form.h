#pragma once

#include "view/session/vm.UserList.h"

#include <QCoreApplication>
#include <QObject>
#include <utility>
#include <vector>

// The patient list, the program's home page: opens a patient's readings or report, edits or
// deletes a patient, and tells the details panel which patient was clicked.
class TvmUserListForm : public TvmUserList {
    Q_DECLARE_TR_FUNCTIONS(TvmUserListForm)
public:
    TvmUserListForm();
    ~TvmUserListForm() override;
    // Arguments are positions in the list.
    // Publishes "enUserAssigned" with the patient's id.
    void UserSelect(int AIdx);
    // Selects the patient, then has the main view-model open its readings.
    void OpenUserLogbook(int AIdx);
    // Opens the patient's readings, then the report dialog over them: for a long record once it is
    // read (not if it cannot be, or another patient is opened first).
    void UserSelectAndExport(int AIdx);
    // Opens the patient dialog; after a save the list is reloaded and "enUserUpdated" published.
    // Whether the dialog was closed with OK.
    bool UserEdit(int AIdx);
    // The question before a delete: the patient's name, meters and readings, and the backup kept.
    QString DeleteQuestion(int AIdx) const;
    // Deletes the patient with its meters and readings (after a backup of the database), then
    // publishes "enUserDelted".
    void UserDelete(int AIdx);
    void ExcelExportDlgOpen();

private:
    static void OpenReport();
    // The patient whose report waits for its long record (0: none), and the context of the wait.
    int FReportOf = 0;
    QObject FLater;
    std::vector<std::pair<const char*, TNotifyProc>> FHandlers;
};
