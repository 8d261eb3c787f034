/*
 * Shows the readings in a sortable table whose model reads the view-model, and keeps the current
 * row in step with the chart in both directions. Clicks and keyboard moves send the row's reading
 * to FindInChart, and OnFindIdx selects the reading the chart asks for. FFollowingChart is set
 * around every move made in code, so the row-change handler does not send it back. Refills come in
 * three kinds: a full refill sorted newest first, a refill in place that keeps the current reading
 * and the scroll position, and a text-only refresh after a unit change.
 */
#include "view/widgets/v.Glucose.Logbook.h"

#include "core/session/vm.Main.h"
#include "view/session/m.Glucose.LogbookModel.h"

#include "ui_v.Glucose.Logbook.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {

// Draws the meal-marker images (vector images, sharp at any scale) and the thin line under each row.
class TLogbookDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base paint draws the text and the selection first, and the marker and the row line go on
    // top. Markers 0 to 3 pick one of the four icons; any other value, such as -1, draws no image.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const int marker = index.data(TGlucoseLogbookModel::MarkerRole).toInt();
        if (index.column() == TGlucoseLogbookModel::colEvent && marker >= 0 && marker < 4) {
            // With the 24-pixel rows set in FormCreate, the image is 22 pixels square, centred in
            // the cell.
            const int side = std::min(24, option.rect.height() - 2);
            QRect box(0, 0, side, side);
            box.moveCenter(option.rect.center());
            Icons()[size_t(marker)].paint(painter, box, Qt::AlignCenter);
        }
        // Saving and restoring the painter keeps this pen out of any later drawing.
        painter->save();
        painter->setPen(QPen(QColor(240, 236, 236), 1));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->restore();
    }

private:
    // The icons are loaded once, on the first paint, and shared by every delegate.
    static const std::array<QIcon, 4>& Icons() {
        static const std::array<QIcon, 4> icons = {QIcon(QStringLiteral(":/icons/marker-premeal.svg")),
                                                   QIcon(QStringLiteral(":/icons/marker-postmeal.svg")),
                                                   QIcon(QStringLiteral(":/icons/marker-cs.svg")),
                                                   QIcon(QStringLiteral(":/icons/marker-other.svg"))};
        return icons;
    }
};

} // namespace

TvGlucoseLogbook::TvGlucoseLogbook(QWidget* parent)
    : Tv<TvmGlucoseLogbook>(parent), ui(std::make_unique<Ui::TvGlucoseLogbook>()) {
    ui->setupUi(this);
    FormCreate();
}

TvGlucoseLogbook::~TvGlucoseLogbook() {
    // the view-model outlives its views
    vm().OnValueAssigned = nullptr;
    vm().OnGlucoseUnitChanged = nullptr;
    vm().OnFindIdx = nullptr;
    vm().OnUserUpdated = nullptr;
    vm().OnPereferencesTargetGlucoseChagned = nullptr;
}

void TvGlucoseLogbook::FormCreate() {
    QTableView* grid = ui->printgrid;
    // The model is parented to this view, which owns it.
    FModel = new TGlucoseLogbookModel(vm(), this);
    grid->setModel(FModel);
    grid->setItemDelegate(new TLogbookDelegate(grid));
    // These columns stay in the model but are not shown; colDateKey is still used as a sort column
    // by HeaderClick.
    for (int column :
         {TGlucoseLogbookModel::colIdx, TGlucoseLogbookModel::colDateKey, TGlucoseLogbookModel::colSpare})
        grid->setColumnHidden(column, true);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(24);
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Stretch);
    // the marker image needs less room than the texts
    header->setSectionResizeMode(TGlucoseLogbookModel::colEvent, QHeaderView::Fixed);
    header->resizeSection(TGlucoseLogbookModel::colEvent, 64);
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // The first indicator matches the newest-first order that FullRefill produces.
    header->setSortIndicator(TGlucoseLogbookModel::colDate, Qt::DescendingOrder);
    header->setMinimumHeight(24);
    header->setStyleSheet(
        QStringLiteral("QHeaderView::section { background: white; color: black; border: none;"
                       " border-bottom: 1px solid rgb(240, 236, 236); padding: 5px 0px;"
                       " font-weight: 600; }"));
    grid->setStyleSheet(
        QStringLiteral("QTableView { background: white; outline: 0; selection-background-color: "
                       "rgb(205, 225, 247); selection-color: black; }"
                       "QTableView::item:focus { border: 0px; background: rgb(205, 225, 247); }"));
    connect(header, &QHeaderView::sectionClicked, this, &TvGlucoseLogbook::HeaderClick);
    grid->installEventFilter(this);
    // a click tells the chart even when the row was current already; keys move the current row
    connect(grid, &QTableView::clicked, this,
            [this](const QModelIndex& index) { vm().FindInChart(FModel->ReadingOfRow(index.row())); });
    // The handler does nothing while FFollowingChart is set, for an invalid index, or while a
    // mouse button is down. In the last case the clicked handler sends the reading, so a click
    // sends it only once.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (FFollowingChart || !current.isValid() || QApplication::mouseButtons() != Qt::NoButton)
                    return;
                vm().FindInChart(FModel->ReadingOfRow(current.row()));
            });

    vm().OnValueAssigned = [this] {
        if (TvmMain::KeepingPlace())
            RefillInPlace();
        else
            FullRefill();
    };
    // Only the value texts change; the rows are sorted newest first again afterwards.
    vm().OnGlucoseUnitChanged = [this] {
        ValueRefill();
    };
    vm().OnFindIdx = [this](int AIdx) {
        FindIdx(AIdx);
    };
    // values are coloured by the target range
    vm().OnUserUpdated = [this] {
        // The model's data is unchanged, so a repaint is enough to recolour the values.
        ui->printgrid->viewport()->update();
    };
    vm().OnPereferencesTargetGlucoseChagned = [this] {
        ui->printgrid->viewport()->update();
    };
    Retranslate();
}

void TvGlucoseLogbook::FullRefill() {
    FModel->Refill();
    SortBy(TGlucoseLogbookModel::colDate, Qt::DescendingOrder);
}

void TvGlucoseLogbook::RefillInPlace() {
    QTableView* grid = ui->printgrid;
    // rowAt gives -1 when no row is at that point; that case maps to no reading.
    const auto readingOf = [this](int row) {
        return row >= 0 ? FModel->ReadingOfRow(row) : -1;
    };
    // a reading keeps its index when readings are added: they come after the stored ones
    const int current = grid->currentIndex().isValid() ? readingOf(grid->currentIndex().row()) : -1;
    // the rows on screen stay, unless the grid showed its first rows: it goes on showing them, the
    // new readings among them when they sort first
    const bool first = grid->verticalScrollBar()->value() == 0;
    // The reading in the first visible row is remembered only when the grid is scrolled away from
    // the top.
    const int top = FModel->rowCount() > 0 && !first ? readingOf(grid->rowAt(0)) : -1;
    const int column = FModel->SortColumn();
    const Qt::SortOrder order = FModel->SortOrder();
    FModel->Refill();
    // The previous sort is restored; -1, meaning no sort yet, falls back to the date column.
    FModel->sort(column < 0 ? int(TGlucoseLogbookModel::colDate) : column, order);
    // The flag keeps the restored current row from being sent to the chart.
    FFollowingChart = true;
    if (const int row = current >= 0 ? FModel->RowOfReading(current) : -1; row >= 0)
        grid->setCurrentIndex(FModel->index(row, TGlucoseLogbookModel::colDate));
    if (first)
        grid->verticalScrollBar()->setValue(0);
    else if (const int row = top >= 0 ? FModel->RowOfReading(top) : -1; row >= 0)
        grid->scrollTo(FModel->index(row, TGlucoseLogbookModel::colDate), QAbstractItemView::PositionAtTop);
    FFollowingChart = false;
}

void TvGlucoseLogbook::ValueRefill() {
    FModel->RefreshTexts();
    SortBy(TGlucoseLogbookModel::colDate, Qt::DescendingOrder);
}

void TvGlucoseLogbook::SortBy(int column, Qt::SortOrder order) {
    FModel->sort(column, order);
    ui->printgrid->horizontalHeader()->setSortIndicator(
        column == TGlucoseLogbookModel::colDateKey ? TGlucoseLogbookModel::colDate : column, order);
    // Keeps the current row in view after the rows have moved.
    if (ui->printgrid->currentIndex().isValid())
        ui->printgrid->scrollTo(ui->printgrid->currentIndex());
}

void TvGlucoseLogbook::HeaderClick(int column) {
    // Toggles the stored direction in place and returns it, so a stored Ascending becomes
    // Descending and stays that way for the next click.
    const auto flip = [](Qt::SortOrder& order) {
        order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        return order;
    };
    switch (column) {
    case TGlucoseLogbookModel::colDate:
        // With fewer than two rows nothing is sorted and the caption stays, though the indicator
        // and the texts are still set below.
        if (FModel->rowCount() < 2)
            break;
        // FCaption picks the tab text in Retranslate: 0 Date, 1 Time, 2 Event, 3 Glucose.
        FCaption = 0;
        // the year-first text sorts as it is; the others by a key of year, month and day
        SortBy(vm().DateFmt() == 1 || vm().DateFmt() == 2 ? TGlucoseLogbookModel::colDateKey
                                                          : TGlucoseLogbookModel::colDate,
               flip(ColDateDir));
        break;
    case TGlucoseLogbookModel::colTime:
        FCaption = 1;
        SortBy(column, flip(ColTimeDir));
        break;
    case TGlucoseLogbookModel::colEvent:
        FCaption = 2;
        SortBy(column, flip(ColEventDir));
        break;
    case TGlucoseLogbookModel::colValue:
        FCaption = 3;
        SortBy(column, flip(ColValueDir));
        break;
    // A click on any other column sorts nothing, but the indicator is still set back from the
    // model's sort below.
    default:
        break;
    }
    // the header keeps showing the order of the rows
    const int shown = FModel->SortColumn() == TGlucoseLogbookModel::colDateKey ? TGlucoseLogbookModel::colDate
                                                                               : FModel->SortColumn();
    ui->printgrid->horizontalHeader()->setSortIndicator(shown, FModel->SortOrder());
    Retranslate();
}

void TvGlucoseLogbook::FindIdx(int AIdx) {
    // A negative row means the reading has no row, and the selection stays as it is.
    const int row = FModel->RowOfReading(AIdx);
    if (row < 0)
        return;
    FFollowingChart = true;
    ui->printgrid->setCurrentIndex(FModel->index(row, TGlucoseLogbookModel::colDate));
    ui->printgrid->scrollTo(FModel->index(row, TGlucoseLogbookModel::colDate));
    FFollowingChart = false;
}

void TvGlucoseLogbook::Retranslate() {
    // Texts are given in column order. IDX is left untranslated because its column is hidden.
    FModel->SetHeaderTexts({QStringLiteral("IDX"), tr("DATE"), tr("TIME"), tr("Event"), tr("Value")});
    const QString captions[] = {tr("Date"), tr("Time"), tr("Event"), tr("Glucose")};
    // The tab names the column that the last header click sorted by.
    ui->AdvOfficePager1->setTabText(0, captions[FCaption]);
}

bool TvGlucoseLogbook::eventFilter(QObject* watched, QEvent* event) {
    // Home and End go to the first and the last reading, not to the first and last column
    if (watched == ui->printgrid && event->type() == QEvent::KeyPress && FModel->rowCount() > 0) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Home || key == Qt::Key_End) {
            const int row = key == Qt::Key_Home ? 0 : FModel->rowCount() - 1;
            ui->printgrid->setCurrentIndex(FModel->index(row, TGlucoseLogbookModel::colDate));
            // Returning true stops the table's own Home and End handling. The new current row
            // reaches the chart through currentRowChanged.
            return true;
        }
    }
    return Tv<TvmGlucoseLogbook>::eventFilter(watched, event);
}

void TvGlucoseLogbook::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the texts from the form first; Retranslate then sets the headers
        // and the caption again.
        ui->retranslateUi(this);
        Retranslate();
    }
    Tv<TvmGlucoseLogbook>::changeEvent(event);
}
