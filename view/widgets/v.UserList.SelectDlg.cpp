/*
 * Shows the view-model's patient list as a read-only six-column table, with hidden index and ID
 * columns, and lets the user pick one row. Install sets the view-model's OnShowModal hook to open
 * this dialog modally, and Uninstall clears that hook. The constructor builds the grid and then
 * fills it. The search box selects the first row whose name the view-model says contains the typed
 * text. OK passes the hidden list index of the current row to UserSelect and closes. An event
 * filter gives Enter and Escape their own meaning in the box and the grid.
 */
#include "view/widgets/v.UserList.SelectDlg.h"

#include "core/base/mProgram.h"

#include "ui_v.UserList.SelectDlg.h"

#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QStandardItemModel>

TvUserListSelectDlg::TvUserListSelectDlg(QWidget* parent)
    : TvDlg<TvmUserListSelectDlg>(parent), ui(std::make_unique<Ui::TvUserListSelectDlg>()) {
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The six columns follow the TColumn order from colIdx to colLastUpdate, and Fill writes its
    // texts in that same order.
    FModel = new QStandardItemModel(0, 6, this);
    QTableView* grid = ui->Grid_User;
    grid->setModel(FModel);
    grid->verticalHeader()->hide();
    // the name takes the room the figures leave: their headers are never cut, in any language
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setSectionResizeMode(colName, QHeaderView::Stretch);
    grid->horizontalHeader()->setHighlightSections(false);
    // The hidden colIdx text is the row's position in the view-model list, which OkClick and
    // Search turn back into an int.
    grid->setColumnHidden(colIdx, true);
    grid->setColumnHidden(colID, true);
    grid->installEventFilter(this);
    // OK follows whether there is a current cell, so it is enabled only once a cell is current.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { ui->ButtonOk->setEnabled(current.isValid()); });
    connect(grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid() && ui->ButtonOk->isEnabled())
            OkClick();
    });
    connect(ui->ButtonOk, &QPushButton::clicked, this, &TvUserListSelectDlg::OkClick);
    connect(ui->ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    QAction* find =
        ui->EditSearch->addAction(QIcon(QStringLiteral(":/icons/search.svg")), QLineEdit::TrailingPosition);
    find->setObjectName(QStringLiteral("ActionSearch"));
    connect(find, &QAction::triggered, this, &TvUserListSelectDlg::Search);
    ui->EditSearch->installEventFilter(this);
    Retranslate();
    Fill();
}

TvUserListSelectDlg::~TvUserListSelectDlg() = default;

void TvUserListSelectDlg::Install(QWidget* host) {
    // QPointer turns null if the host is destroyed, so the hook then opens the dialog with no
    // parent instead of reading a dead widget.
    QPointer<QWidget> window = host;
    vmOf<TvmUserListSelectDlg>().OnShowModal = [window] {
        return OpenModal<TvUserListSelectDlg>(window ? window->window() : nullptr);
    };
}

void TvUserListSelectDlg::Uninstall() {
    // The hook is cleared only while TProgram::Loaded() holds; otherwise vmOf is not reached.
    if (TProgram::Loaded())
        vmOf<TvmUserListSelectDlg>().OnShowModal = nullptr;
}

void TvUserListSelectDlg::Fill() {
    const TvmUserListSelectDlg& list = vm();
    // The rows are sized before the loop so setItem fills them; for example, Count 3 gives rows 0
    // to 2 with colIdx texts "0", "1" and "2".
    FModel->setRowCount(list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        const QString texts[] = {
            QString::number(i),      QString::number(list.GetID(i)),         list.GetName(i),
            list.GetBirthdateStr(i), QString::number(list.GetGlucoseCnt(i)), list.GetLastUpdateStr(i)};
        for (int column = 0; column < 6; ++column) {
            auto* item = new QStandardItem(texts[column]);
            item->setEditable(false);
            // the figures sit under their headers
            if (column >= colBirthdate)
                item->setTextAlignment(Qt::AlignCenter);
            FModel->setItem(i, column, item);
        }
    }
}

void TvUserListSelectDlg::Retranslate() {
    if (auto* find = findChild<QAction*>(QStringLiteral("ActionSearch")))
        find->setText(tr("Search"));
    FModel->setHorizontalHeaderLabels(
        {QString(), QString(), tr("Name"), tr("Birthdate"), tr("Data Count"), tr("Last Update")});
}

void TvUserListSelectDlg::OkClick() {
    const QModelIndex current = ui->Grid_User->currentIndex();
    if (!current.isValid())
        return;
    // For example, if the current row's colIdx text is "2", this calls UserSelect(2), and accept
    // runs only after that.
    vm().UserSelect(FModel->item(current.row(), colIdx)->text().toInt());
    accept();
}

void TvUserListSelectDlg::Search() {
    const QString text = ui->EditSearch->text();
    if (text.isEmpty())
        return;
    // Each search starts at row 0 and stops at the first match, so repeating the same text selects
    // the same row.
    for (int row = 0; row < FModel->rowCount(); ++row) {
        if (!vm().NameContains(FModel->item(row, colIdx)->text().toInt(), text))
            continue;
        ui->Grid_User->selectRow(row);
        ui->Grid_User->scrollTo(FModel->index(row, colName));
        break;
    }
    // Focus goes back to the box so that Enter can search again.
    ui->EditSearch->setFocus();
}

bool TvUserListSelectDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == ui->EditSearch) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // the box searches; Enter does not close the dialog here
                Search();
                return true;
            }
            if (key == Qt::Key_Escape) {
                // Escape is consumed after clearing the box, so it does not reach the dialog.
                ui->EditSearch->clear();
                return true;
            }
        } else if (watched == ui->Grid_User && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // Enter on the grid is consumed even when OK is disabled.
            if (ui->ButtonOk->isEnabled())
                OkClick();
            return true;
        }
    }
    return TvDlg<TvmUserListSelectDlg>::eventFilter(watched, event);
}
