/*
 * Shows the all-patients spreadsheet preview in a table and saves it as a file. The grid reads the
 * view-model through a TExcelExportModel that this window owns. Install puts an opener into the
 * view-model that builds a new, non-modal window on each call and centres it over the host's
 * window; the window deletes itself when closed. SaveClick asks for a path, starting from the
 * proposed name. It writes the file through the view-model under a wait cursor, shows any
 * EDmsError message, and opens the file only after a successful write.
 */
#include "report/widgets/v.ExcelExport.h"

#include "core/base/mException.h"
#include "core/widgets/mvw.MessageDlg.h"

#include "ui_v.ExcelExport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPointer>

TvExcelExport::TvExcelExport(QWidget* parent)
    : Tv<TvmExcelExport>(parent), ui(std::make_unique<Ui::TvExcelExport>()) {
    ui->setupUi(this);
    // With the Qt::Window flag the widget is a top-level window of its own, even though it has a
    // parent.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    QFont font = this->font();
    font.setPixelSize(11);
    ui->Userlist_Grid->setFont(font);
    // The table model is parented to this window, so it is destroyed together with it.
    FModel = new TExcelExportModel(vm(), this);
    QTableView* grid = ui->Userlist_Grid;
    grid->setModel(FModel);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(22);
    grid->horizontalHeader()->setMinimumHeight(22);
    QFont bold = grid->horizontalHeader()->font();
    bold.setBold(true);
    grid->horizontalHeader()->setFont(bold);
    grid->horizontalHeader()->setHighlightSections(false);
    // sized to the contents of the first rows: measuring every row of a large file would take long
    grid->horizontalHeader()->setResizeContentsPrecision(200);
    grid->resizeColumnsToContents();
    // a little air between the centred texts
    for (int column = 0; column < FModel->columnCount(); ++column)
        grid->setColumnWidth(column, grid->columnWidth(column) + 10);
    connect(ui->btn_SavetoExcel, &QPushButton::clicked, this, &TvExcelExport::SaveClick);
}

TvExcelExport::~TvExcelExport() = default;

void TvExcelExport::Install(QWidget* host) {
    QPointer<QWidget> owner = host;
    vmOf<TvmExcelExport>().OnDlgOpen = [owner] {
        auto* window = new TvExcelExport(owner ? owner->window() : nullptr);
        // Centring happens only when there is a parent. For example, a parent whose centre is
        // (500, 400) and a 400×300 window whose rect centre is (199, 149) puts the window at (301,
        // 251).
        if (QWidget* over = window->parentWidget())
            window->move(over->geometry().center() - window->rect().center());
        window->show();
        window->raise();
        window->activateWindow();
    };
}

void TvExcelExport::Uninstall() {
    if (TProgram::Loaded())
        vmOf<TvmExcelExport>().OnDlgOpen = nullptr;
}

void TvExcelExport::SaveClick() {
    const QFileInfo proposed(TvmExcelExport::ProposedFileName());
    // The proposed folder is created first so the file dialog can open inside it.
    QDir().mkpath(proposed.absolutePath());
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("*.xls"));
    dialog.setDefaultSuffix(QStringLiteral("xls"));
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    // Cancelling, or accepting with no file, writes nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().constFirst();
    QString error;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        vm().saveXLSData(file);
    } catch (const EDmsError& e) {
        error = e.Message();
    }
    // The cursor is restored after the try block, so this also runs when saveXLSData throws
    // EDmsError.
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty()) {
        TMessageDlg::Show(this, QMessageBox::Critical, windowTitle(), error, QMessageBox::Ok,
                          QMessageBox::Ok);
        return;
    }
    // This is reached only when no error message was caught.
    TvmExcelExport::OpenFile(file);
}
