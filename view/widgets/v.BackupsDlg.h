#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.BackupsDlg.h"

#include <memory>

namespace Ui {
class TvBackupsDlg;
}

// The backups of the database (date, what they were made before, patients, readings) and
// restoring one; opened from Preferences.
class TvBackupsDlg : public TvDlg<TvmBackupsDlg> {
    Q_OBJECT
public:
    explicit TvBackupsDlg(QWidget* parent = nullptr);
    ~TvBackupsDlg() override;

    static void Open(QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Fill();
    void RestoreClick();

    std::unique_ptr<Ui::TvBackupsDlg> ui;
};
