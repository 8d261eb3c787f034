/*
 * Lists the view-model's backups in a four-column grid and restores the one the user picks. The
 * constructor loads the view-model, then Fill builds the rows. Selecting a row enables Restore. A
 * restore is confirmed first. If it fails, the error is shown and the grid is rebuilt. If it
 * succeeds, the dialog reports the result, accepts, and then calls OnReopen if it is set.
 */
#include "view/widgets/v.BackupsDlg.h"

#include "core/widgets/mvw.MessageDlg.h"

#include "ui_v.BackupsDlg.h"

#include <QHeaderView>
#include <QPushButton>

TvBackupsDlg::TvBackupsDlg(QWidget* parent)
    : TvDlg<TvmBackupsDlg>(parent), ui(std::make_unique<Ui::TvBackupsDlg>()) {
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Columns fit their contents and the last one takes the remaining width.
    ui->GridBackups->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->GridBackups->horizontalHeader()->setStretchLastSection(true);
    connect(ui->GridBackups, &QTableWidget::itemSelectionChanged, this,
            [this] { ui->ButtonRestore->setEnabled(!ui->GridBackups->selectedItems().isEmpty()); });
    connect(ui->ButtonRestore, &QPushButton::clicked, this, [this] { RestoreClick(); });
    connect(ui->ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
    vm().Load();
    Fill();
}

TvBackupsDlg::~TvBackupsDlg() = default;

void TvBackupsDlg::Open(QWidget* parent) {
    OpenModal<TvBackupsDlg>(parent);
}

void TvBackupsDlg::Fill() {
    QTableWidget* grid = ui->GridBackups;
    // clearContents deletes the items but keeps the headers; the row count is then set to the
    // view-model's count.
    grid->clearContents();
    grid->setRowCount(vm().Count());
    for (int i = 0; i < vm().Count(); ++i) {
        const QString texts[] = {vm().DateStr(i), vm().KindStr(i), vm().PatientsStr(i), vm().ReadingsStr(i)};
        for (int column = 0; column < 4; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            // Columns 2 and 3, patients and readings, are right-aligned like numbers.
            if (column >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Cells of an unreadable backup cannot be selected, so Restore never receives that
            // row's index.
            if (!vm().Item(i).Readable())
                item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
            grid->setItem(i, column, item);
        }
    }
    ui->LabelFolder->setText(tr("Backups folder: %1").arg(vm().Folder()));
    // Restore stays off until itemSelectionChanged finds a selection.
    ui->ButtonRestore->setEnabled(false);
}

void TvBackupsDlg::RestoreClick() {
    const QList<QTableWidgetItem*> selected = ui->GridBackups->selectedItems();
    if (selected.isEmpty())
        return;
    // Rows follow the view-model's order, so the row of any selected cell is the backup index.
    const int index = selected.first()->row();
    if (!TMessageDlg::Confirm(this, windowTitle(), vm().RestoreQuestion(index)))
        return;
    QString kept;
    try {
        kept = vm().Restore(index);
    } catch (const EDmsError& e) {
        TMessageDlg::Show(this, QMessageBox::Critical, windowTitle(),
                          tr("The backup could not be restored; the database is as it was.") +
                              QStringLiteral("\n\n") + e.Message(),
                          QMessageBox::Ok, QMessageBox::Ok);
        Fill();
        return;
    }
    TMessageDlg::Show(this, QMessageBox::Information, windowTitle(), TvmBackupsDlg::RestoredText(kept),
                      QMessageBox::Ok, QMessageBox::Ok);
    accept();
    // every view and the options row come again from the restored file
    if (vm().OnReopen)
        vm().OnReopen();
}

void TvBackupsDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // Fill runs again because it sets the translated folder label and reads the row texts
        // anew.
        Fill();
    }
    TvDlg<TvmBackupsDlg>::changeEvent(event);
}
