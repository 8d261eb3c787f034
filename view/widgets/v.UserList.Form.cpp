/*
 * Shows the patients of TvmUserListForm in a QStandardItemModel grid and turns clicks, keys and
 * menu choices into view-model calls, each run inside TStoreGuard::Run. Load rebuilds every row
 * from the view-model and applies the saved sort. Because sorting moves rows, every handler maps a
 * grid row back to the view-model index through the hidden colIdx column. Reload wraps Load and
 * restores the selection and scroll position by patient ID. The delegate reads the hovered cell
 * that HoverAt keeps in FHover and draws the four row icons, lit only in that cell.
 */
#include "view/widgets/v.UserList.Form.h"

#include "core/widgets/mvw.MessageDlg.h"
#include "core/widgets/mvw.StoreGuard.h"
#include "view/widgets/v.UserList.SelectDlg.h"

#include "ui_v.UserList.Form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <array>
#include <limits>

namespace {

constexpr int RowHeight = 30;
// Also used as the header's minimum section size; a larger minimum would stop the icon columns
// from being this narrow.
constexpr int IconColumnWidth = 21;
constexpr int FigureColumnWidth = 150;
const QColor BorderColor(240, 236, 236);
const QColor HighlightColor(33, 118, 210);

// The four row actions: a normal and a highlighted image each.
class TUserListDelegate : public QStyledItemDelegate {
public:
    // The delegate keeps no hover state of its own: each paint asks the view which cell is
    // hovered.
    TUserListDelegate(const TvUserListForm* view, QObject* parent)
        : QStyledItemDelegate(parent), FView(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // the whole row is selected: no frame around the current cell
        QStyleOptionViewItem plain(option);
        // The whole row is selected, so the focus state is cleared and no frame is drawn around
        // the current cell.
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        const int column = index.column();
        // Columns colOpen to colDelete map to array slots 0 to 3 in TColumn order: open, report,
        // edit, delete, the same order as the names in Images.
        if (column >= TvUserListForm::colOpen && column <= TvUserListForm::colDelete) {
            // A persistent index compares equal to a plain index for the same cell, so only the
            // one cell under the mouse gets the lit image.
            const bool hot = FView->Hovered() == index;
            const QPixmap& image = Images(hot)[size_t(column - TvUserListForm::colOpen)];
            // The box is sized in device-independent pixels and centred in the cell; at ratio 2 a
            // 32x32 pixmap is drawn into a 16x16 box and stays sharp.
            QRect box(QPoint(), image.deviceIndependentSize().toSize());
            box.moveCenter(option.rect.center());
            painter->drawPixmap(box, image);
        }
        // Each cell draws its own bottom line, giving one rule under each row; save and restore
        // keep that pen out of later painting.
        painter->save();
        painter->setPen(QPen(BorderColor, 1));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }

private:
    // Renders the icon at 16x16 logical pixels for the application's pixel ratio; with a tint,
    // SourceIn keeps the icon's alpha and replaces its colours, so the shape is recoloured in the
    // tint.
    static QPixmap Render(const char* name, const QColor* tint) {
        const qreal ratio = qApp->devicePixelRatio();
        QPixmap image = QIcon(QLatin1String(name)).pixmap(QSize(16, 16), ratio);
        if (tint) {
            QPainter p(&image);
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(image.rect(), *tint);
        }
        return image;
    }
    // Both sets are built once, on the first paint, with the pixel ratio of that moment.
    static const std::array<QPixmap, 4>& Images(bool hot) {
        static const char* names[] = {":/icons/user-open.svg", ":/icons/user-report.svg",
                                      ":/icons/user-edit.svg", ":/icons/user-delete.svg"};
        static const std::array<QPixmap, 4> normal = {Render(names[0], nullptr), Render(names[1], nullptr),
                                                      Render(names[2], nullptr), Render(names[3], nullptr)};
        static const std::array<QPixmap, 4> highlighted = {
            Render(names[0], &HighlightColor), Render(names[1], &HighlightColor),
            Render(names[2], &HighlightColor), Render(names[3], &HighlightColor)};
        return hot ? highlighted : normal;
    }

    const TvUserListForm* FView;
};

// The text shown and the key sorted by are kept apart: the model sorts on SortRole, so numbers and
// dates sort by value rather than by text.
QStandardItem* TextItem(const QString& text, const QVariant& sortKey, Qt::Alignment align = Qt::AlignLeft) {
    auto* item = new QStandardItem(text);
    item->setData(sortKey, TvUserListForm::SortRole);
    item->setTextAlignment(align | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

// A row action drawn as an icon: its word for a screen reader.
QStandardItem* IconItem(const QString& action) {
    // No text and no sort key: only the delegate's image shows.
    QStandardItem* item = TextItem({}, {});
    item->setData(action, Qt::AccessibleTextRole);
    return item;
}

} // namespace

TvUserListForm::TvUserListForm(QWidget* parent)
    : Tv<TvmUserListForm>(parent), ui(std::make_unique<Ui::TvUserListForm>()) {
    ui->setupUi(this);
    FormCreate();
}

// Cleared so the view-model, which outlives this form, never calls into a destroyed view;
// Uninstall pairs with the Install at the end of FormCreate.
TvUserListForm::~TvUserListForm() {
    // the view-models outlive their views
    vm().OnPreferencesChanged = nullptr;
    vm().OnListChanged = nullptr;
    TvUserListSelectDlg::Uninstall();
}

QWidget* TvUserListForm::PanelUserInfo() const {
    return ui->PanelUserInfo;
}

void TvUserListForm::FormCreate() {
    // Nine columns, one for each TColumn value from colIdx to colLastUpdate.
    FModel = new QStandardItemModel(0, 9, this);
    // The sort role makes FModel->sort compare the keys FillRow stores rather than the shown text.
    FModel->setSortRole(SortRole);
    QTableView* grid = ui->Grid_UserList;
    grid->setModel(FModel);
    grid->setItemDelegate(new TUserListDelegate(this, grid));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    QHeaderView* header = grid->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setMinimumHeight(RowHeight);
    header->setMinimumSectionSize(IconColumnWidth);
    header->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: white; color: black; border: none;"
                       " border-bottom: 1px solid rgb(240, 236, 236); padding: 0px 6px; }"));
    grid->setStyleSheet(
        QStringLiteral("QTableView { background: white; outline: 0; selection-background-color: "
                       "rgb(205, 225, 247); selection-color: black; }"
                       "QTableView::item { padding: 0px 6px; }"));
    // the captions are set by Retranslate, in the interface language
    FModel->setHorizontalHeaderLabels(QStringList(FModel->columnCount(), QString()));
    // The four icon columns keep a fixed width, and the name column takes all remaining width.
    for (int column : {colOpen, colReport, colEdit, colDelete}) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, IconColumnWidth);
    }
    header->setSectionResizeMode(colName, QHeaderView::Stretch);
    for (int column : {colCount, colLastUpdate}) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, FigureColumnWidth);
        // The header items exist because the header labels were set just above; without that line
        // horizontalHeaderItem would return null here.
        FModel->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    FModel->horizontalHeaderItem(colName)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // colIdx and colID are only for lookup: colIdx maps a row back to the view-model, and colID
    // gives a key to find a patient again.
    grid->setColumnHidden(colIdx, true);
    grid->setColumnHidden(colID, true);
    // The viewport gets mouse moves and leaves for hovering; the grid itself gets key presses.
    grid->viewport()->installEventFilter(this);
    grid->installEventFilter(this);
    connect(grid, &QTableView::clicked, this, &TvUserListForm::CellClick);
    // The index is read when the double click arrives, before any reload can move the rows.
    connect(grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            TStoreGuard::Run(this, TStoreGuard::saPatientOpen,
                             [this, idx = IdxOfRow(index.row())] { vm().OpenUserLogbook(idx); });
    });

    FSortMenu = new QMenu(this);
    FSortMenu->setObjectName(QStringLiteral("SortMenu"));
    FSortGroup = new QActionGroup(this);
    FSortGroup->setExclusive(true);
    // Tags 0 to 2 are the view-model's sort keys: SortColumn maps 1 to the name column, 2 to the
    // count and anything else, here 0, to the last update; the captions in Retranslate follow the
    // same order.
    for (int tag = 0; tag < 3; ++tag) {
        QAction* item = FSortMenu->addAction(QString());
        item->setCheckable(true);
        item->setData(tag);
        FSortGroup->addAction(item);
        // The choice is saved in the view-model first, so Load can reapply it after a reload.
        connect(item, &QAction::triggered, this, [this, tag] {
            vm().SetUserSortBy(tag);
            SortBy(tag);
        });
    }
    ui->ImageSortBy->setPixmap(
        QIcon(QStringLiteral(":/icons/sort.svg")).pixmap(QSize(16, 16), devicePixelRatio()));
    // Panel, label and image all get the filter, so a click anywhere on the sort area opens the
    // menu.
    for (QWidget* w : {static_cast<QWidget*>(ui->PanelSortBy), static_cast<QWidget*>(ui->LabelSortBy),
                       static_cast<QWidget*>(ui->ImageSortBy)})
        w->installEventFilter(this);

    ui->ButtonExcelExport->setIcon(QIcon(QStringLiteral(":/icons/page-spreadsheet.svg")));
    connect(ui->ButtonExcelExport, &QToolButton::clicked, this, &TvUserListForm::ExcelExportClick);
    // the whole window's key while the list is the page in front (the reading page stacks over it)
    FExcelExportKey = new QAction(this);
    FExcelExportKey->setObjectName(QStringLiteral("ActionExcelExport"));
    FExcelExportKey->setShortcut(ExcelExportShortcut());
    // A window shortcut fires whichever page is showing, hence the IsFrontPage check before
    // exporting.
    FExcelExportKey->setShortcutContext(Qt::WindowShortcut);
    addAction(FExcelExportKey);
    connect(FExcelExportKey, &QAction::triggered, this, [this] {
        if (IsFrontPage())
            ExcelExportClick();
    });

    ui->ButtonUserInfo->setIcon(QIcon(QStringLiteral(":/icons/user-info.svg")));
    // The toggle button's state drives the details panel's visibility directly.
    connect(ui->ButtonUserInfo, &QToolButton::toggled, ui->PanelUserInfo, &QWidget::setVisible);

    QAction* find =
        ui->EditSearch->addAction(QIcon(QStringLiteral(":/icons/search.svg")), QLineEdit::TrailingPosition);
    find->setObjectName(QStringLiteral("ActionSearch"));
    connect(find, &QAction::triggered, this, &TvUserListForm::Search);
    connect(ui->EditSearch, &QLineEdit::returnPressed, this, &TvUserListForm::Search);
    ui->EditSearch->installEventFilter(this);

    // A preference change rebuilds and resorts; a list change from elsewhere goes through Reload
    // to keep the user's place.
    vm().OnPreferencesChanged = [this] {
        Load(false);
    };
    vm().OnListChanged = [this] {
        Reload();
    };
    TvUserListSelectDlg::Install(this);
    // Called last: it needs the search action, the sort actions and the header items created
    // above.
    Retranslate();
}

QKeySequence TvUserListForm::ExcelExportShortcut() {
    return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
}

void TvUserListForm::ExcelExportClick() {
    // the window reads every patient with its readings first
    TStoreGuard::Run(this, TStoreGuard::saListLoad, [this] { vm().ExcelExportDlgOpen(); });
}

// Decides by stacking order: a hidden list is never in front, a list with no parent always is,
// otherwise the last visible non-window sibling decides, so a reading page shown after the list
// makes this false.
bool TvUserListForm::IsFrontPage() const {
    if (!isVisible())
        return false;
    const QWidget* host = parentWidget();
    if (!host)
        return true;
    // siblings are kept in stacking order: the last visible one is in front
    const QObjectList& pages = host->children();
    for (auto it = pages.crbegin(); it != pages.crend(); ++it)
        if (auto* page = qobject_cast<QWidget*>(*it); page && page->isVisible() && !page->isWindow())
            return page == this;
    return false;
}

// Any key other than 1 or 2, including unexpected ones, falls back to the last-update column.
int TvUserListForm::SortColumn(int AKey) {
    switch (AKey) {
    case 1:
        return colName;
    case 2:
        return colCount;
    default:
        return colLastUpdate;
    }
}

// Expects a row below rowCount; the item for the row must exist, or item() returns null.
int TvUserListForm::IdxOfRow(int row) const {
    return FModel->item(row, colIdx)->text().toInt();
}

// The items must be listed in TColumn order, because they are placed by their position in the
// list; setItem replaces whatever the row held before.
void TvUserListForm::FillRow(int row, int AIdx) {
    const QDateTime last = vm().GetLastUpdate(AIdx);
    const QString lastText = vm().GetLastUpdateStr(AIdx);
    const QList<QStandardItem*> items = {
        TextItem(QString::number(AIdx), AIdx), IconItem(tr("Open")), IconItem(tr("Report")),
        IconItem(tr("Edit")), IconItem(tr("Delete")),
        TextItem(QString::number(vm().GetID(AIdx)), vm().GetID(AIdx)),
        TextItem(vm().GetName(AIdx), vm().GetName(AIdx).toCaseFolded()),
        TextItem(QString::number(vm().GetGlucoseCnt(AIdx)), vm().GetGlucoseCnt(AIdx), Qt::AlignRight),
        // a patient never synchronised sorts first, as its empty text would
        TextItem(lastText, lastText.isEmpty() ? std::numeric_limits<qint64>::min() : last.toMSecsSinceEpoch(),
                 Qt::AlignRight)};
    // Example: for AIdx 3 the hidden column gets "3" with key 3, and the name column shows the
    // name but sorts on its case-folded form, so "adam" and "Adam" sort together.
    for (int column = 0; column < items.size(); ++column)
        FModel->setItem(row, column, items[column]);
}

void TvUserListForm::Load(bool AReload) {
    (void)AReload; // the model is rebuilt either way
    // a list that cannot be read keeps the rows it shows, which are still the view-model's
    if (!TStoreGuard::Run(this, TStoreGuard::saListLoad, [this] { vm().LoadList(); }))
        return;
    QTableView* grid = ui->Grid_UserList;
    // Painting is paused so the grid is not redrawn row by row during the rebuild.
    grid->setUpdatesEnabled(false);
    // The old hover index may point into rows about to be removed.
    FHover = QPersistentModelIndex();
    // Emptying first means no old items survive; rows are then filled in view-model order, so
    // before sorting row i holds index i.
    FModel->setRowCount(0);
    FModel->setRowCount(vm().Count());
    for (int i = 0; i < vm().Count(); ++i)
        FillRow(i, i);
    const int key = vm().UserSortBy();
    // Checks only the action whose tag equals the saved key, so the menu shows the current sort.
    for (QAction* item : FSortGroup->actions())
        item->setChecked(item->data().toInt() == key);
    SortBy(key);
    grid->setUpdatesEnabled(true);
}

void TvUserListForm::Reload() {
    QTableView* grid = ui->Grid_UserList;
    // rowAt returns -1 on an empty grid; that and every failed lookup give ID 0, which rowOf never
    // matches.
    const auto idOfRow = [this](int row) {
        return row >= 0 ? vm().GetID(IdxOfRow(row)) : 0;
    };
    const QModelIndex current = grid->currentIndex();
    const int selected = current.isValid() ? idOfRow(current.row()) : 0;
    const int column = current.isValid() ? current.column() : int(colName);
    // The patient at the top of the visible area, remembered by ID since rows shift in the reload.
    const int top = idOfRow(grid->rowAt(0));
    const int scrolled = grid->verticalScrollBar()->value();
    Load(false);
    const auto rowOf = [&](int id) {
        for (int row = 0; id > 0 && row < FModel->rowCount(); ++row)
            if (idOfRow(row) == id)
                return row;
        return -1;
    };
    // The old selection is found again by ID and reselected as a whole row in the same column.
    if (const int row = rowOf(selected); row >= 0)
        grid->selectionModel()->setCurrentIndex(
            FModel->index(row, column), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // the rows the user was looking at stay where they were, even when one was added above them;
    // a list shown from its first row goes on showing its first rows
    if (scrolled == 0)
        grid->verticalScrollBar()->setValue(0);
    else if (const int row = rowOf(top); row >= 0)
        grid->scrollTo(FModel->index(row, colName), QAbstractItemView::PositionAtTop);
    else
        grid->verticalScrollBar()->setValue(scrolled);
}

void TvUserListForm::SortBy(int AKey) {
    // ascending: the grid's own direction, which nothing changes
    FModel->sort(SortColumn(AKey), Qt::AscendingOrder);
}

void TvUserListForm::SortMenuPopup() {
    // Drops the menu from the sort panel's bottom-left corner.
    FSortMenu->popup(ui->PanelSortBy->mapToGlobal(QPoint(0, ui->PanelSortBy->height())));
}

void TvUserListForm::CellClick(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const int row = index.row();
    // The view-model index is taken from the hidden column before any call can reload and reorder
    // the grid.
    const int idx = IdxOfRow(row);
    switch (index.column()) {
    case colOpen:
        TStoreGuard::Run(this, TStoreGuard::saPatientOpen, [&] { vm().OpenUserLogbook(idx); });
        break;
    case colReport:
        TStoreGuard::Run(this, TStoreGuard::saPatientOpen, [&] { vm().UserSelectAndExport(idx); });
        break;
    case colEdit: {
        // The ID is taken before editing, because the edit reloads the list and the index may then
        // name another patient.
        const int id = vm().GetID(idx);
        bool saved = false;
        // Nothing more happens if the guarded call failed or the dialog was not saved.
        if (!TStoreGuard::Run(this, TStoreGuard::saPatientEdit, [&] { saved = vm().UserEdit(idx); }) ||
            !saved)
            break;
        // the list was reloaded: the row shows the patient's new data
        const int now = vm().IndexOfID(id);
        // The patient is no longer in the list, so the whole grid is rebuilt.
        if (now < 0) {
            Load(true);
            break;
        }
        // Only this row is refilled, in place, with the patient's new index.
        FillRow(row, now);
        break;
    }
    case colDelete:
        // A declined question leaves the list untouched; only a successful delete rebuilds it.
        if (!TMessageDlg::Confirm(this, QApplication::applicationDisplayName(), vm().DeleteQuestion(idx)))
            break;
        if (TStoreGuard::Run(this, TStoreGuard::saPatientDelete, [&] { vm().UserDelete(idx); }))
            Load(true);
        break;
    default:
        // Clicks on the name, count or date columns select the patient in the view-model.
        TStoreGuard::Run(this, TStoreGuard::saPatientSelect, [&] { vm().UserSelect(idx); });
        break;
    }
}

// Empty text does nothing; rows are scanned in their shown order, so the first match in the
// current sort wins, and no match leaves the selection as it was.
void TvUserListForm::Search() {
    const QString text = ui->EditSearch->text();
    if (text.isEmpty())
        return;
    for (int row = 0; row < FModel->rowCount(); ++row) {
        if (!vm().NameContains(IdxOfRow(row), text))
            continue;
        ui->Grid_UserList->selectRow(row);
        ui->Grid_UserList->scrollTo(FModel->index(row, colName));
        break;
    }
    // Focus goes back to the box so the text can be changed and searched again.
    ui->EditSearch->setFocus();
}

void TvUserListForm::HoverAt(const QModelIndex& index) {
    // Cells outside the four icon columns count as no hover, so moving across text cells repaints
    // nothing.
    const QModelIndex icon =
        index.isValid() && index.column() >= colOpen && index.column() <= colDelete ? index : QModelIndex();
    if (icon == FHover)
        return;
    const QModelIndex old = FHover;
    FHover = icon;
    // the row of the old icon goes back to normal images, the new icon lights up
    QTableView* grid = ui->Grid_UserList;
    // Only the cell losing the hover and the one gaining it are repainted.
    for (const QModelIndex& cell : {old, icon})
        if (cell.isValid())
            grid->viewport()->update(grid->visualRect(cell));
}

bool TvUserListForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->Grid_UserList->viewport()) {
        // Mouse events on the viewport are not consumed, so the grid still handles them itself.
        if (event->type() == QEvent::MouseMove)
            HoverAt(ui->Grid_UserList->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
        else if (event->type() == QEvent::Leave)
            HoverAt({});
    } else if (watched == ui->EditSearch) {
        // Escape empties the search box and is consumed.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            ui->EditSearch->clear();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease &&
               (watched == ui->PanelSortBy || watched == ui->LabelSortBy || watched == ui->ImageSortBy)) {
        SortMenuPopup();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // the keyboard's way to what the mouse clicks: the sort menu, and Enter opens the current patient
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Enter, Space or Down on the focused sort panel opens the menu, as a click does.
        if (watched == ui->PanelSortBy && (enter || key == Qt::Key_Space || key == Qt::Key_Down)) {
            SortMenuPopup();
            return true;
        }
        if (watched == ui->Grid_UserList && ui->Grid_UserList->currentIndex().isValid()) {
            const int row = ui->Grid_UserList->currentIndex().row();
            // Enter opens the current patient, like a double click.
            if (enter) {
                const int idx = IdxOfRow(row);
                TStoreGuard::Run(this, TStoreGuard::saPatientOpen,
                                 [this, idx] { vm().OpenUserLogbook(idx); });
                return true;
            }
            // the row's edit and delete icons
            if (key == Qt::Key_F2 || key == Qt::Key_Delete) {
                // F2 and Delete go through CellClick with the edit or delete column, so they get
                // the same guard and delete question as the icons.
                CellClick(FModel->index(row, key == Qt::Key_F2 ? colEdit : colDelete));
                return true;
            }
        }
    }
    return Tv<TvmUserListForm>::eventFilter(watched, event);
}

void TvUserListForm::Retranslate() {
    // The search action is found by the object name set in FormCreate; designer translation does
    // not reach it.
    if (auto* find = findChild<QAction*>(QStringLiteral("ActionSearch")))
        find->setText(tr("Search"));
    const QString captions[] = {tr("Last Update"), tr("Name"), tr("Data Count")};
    // Each sort action's tag indexes the captions, so tag 0 is "Last Update".
    for (QAction* item : FSortGroup->actions())
        item->setText(captions[item->data().toInt()]);
    // The hint shows the export key in the platform's native notation.
    const QString exportHint = tr("Saves the readings of all patients in one spreadsheet file (%1).")
                                   .arg(ExcelExportShortcut().toString(QKeySequence::NativeText));
    ui->ButtonExcelExport->setToolTip(exportHint);
    ui->ButtonExcelExport->setAccessibleDescription(exportHint);
    FModel->horizontalHeaderItem(colName)->setText(captions[1]);
    FModel->horizontalHeaderItem(colCount)->setText(captions[2]);
    FModel->horizontalHeaderItem(colLastUpdate)->setText(captions[0]);
}

void TvUserListForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The designer texts are reset first, then Retranslate sets the texts made in code.
        ui->retranslateUi(this);
        Retranslate();
    }
    Tv<TvmUserListForm>::changeEvent(event);
}
