/*
 * Shows a two-column table of meters with a key and a serial number. A new meter's key cell holds
 * its text under NewTextRole instead of display text, and a delegate draws it as a bold "New"
 * followed by that text. FFilling marks programmatic filling, so itemChanged reaches OnChange only
 * for user edits made in edit mode. FNewDeviceIdx and FNewDeviceText record the row and text of
 * the latest new meter.
 */
#include "view/widgets/frDeviceList.h"

#include "data/m.db.h"
#include "device/mDevice.Common.h"

#include "ui_frDeviceList.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Item data of a new meter's key cell: the text drawn after "New".
constexpr int NewTextRole = Qt::UserRole + 1;
constexpr int ProductWidth = 151;
constexpr int SerialWidth = 163;
constexpr int NewTextGap = 6;

class TDeviceListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant newText = index.data(NewTextRole);
        // Other columns and ordinary key cells are drawn by the default delegate.
        if (index.column() != 0 || !newText.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        // The cell is filled with the base colour, so no selection highlight is drawn behind the
        // word and text.
        painter->fillRect(option.rect, option.palette.base());
        QFont bold = option.font;
        bold.setBold(true);
        const QString word = TfrDeviceList::tr("New");
        // A 4 px inset on the left and 2 px on the right.
        QRect box = option.rect.adjusted(4, 0, -2, 0);
        painter->setFont(bold);
        painter->setPen(QColor(0xFA, 0x55, 0x35));
        painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, word);
        // The text starts after the bold word's width plus NewTextGap (6 px).
        box.setLeft(box.left() + QFontMetrics(bold).horizontalAdvance(word) + NewTextGap);
        painter->setFont(option.font);
        painter->setPen(Qt::black);
        // The remaining text is elided at the right to fit the width left.
        painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(newText.toString(), Qt::ElideRight, box.width()));
        painter->restore();
    }
};

} // namespace

TfrDeviceList::TfrDeviceList(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::TfrDeviceList>()) {
    ui->setupUi(this);
    QTableWidget* list = ui->DeviceList;
    // The delegate is parented to the table and is deleted with it.
    list->setItemDelegate(new TDeviceListDelegate(list));
    list->horizontalHeader()->resizeSection(0, ProductWidth);
    list->horizontalHeader()->resizeSection(1, SerialWidth);
    connect(list, &QTableWidget::itemChanged, this, [this] {
        // Only user edits in edit mode reach OnChange; filling never does.
        if (FEditMode && !FFilling && OnChange)
            OnChange();
    });
}

TfrDeviceList::~TfrDeviceList() = default;

QTableWidget* TfrDeviceList::DeviceList() const {
    return ui->DeviceList;
}

void TfrDeviceList::BeginUpdate() {
    FFilling = true;
    FNewDeviceIdx = -1;
    FNewDeviceText.clear();
    // Painting is paused while the rows are rebuilt, and a row count of 0 drops every existing
    // row.
    ui->DeviceList->setUpdatesEnabled(false);
    ui->DeviceList->setRowCount(0);
}

void TfrDeviceList::EndUpdate() {
    ui->DeviceList->setUpdatesEnabled(true);
    FFilling = false;
}

void TfrDeviceList::Add(const QString& AKey, const QString& AValue, bool IsNew) {
    // The flag is saved and restored so that a call inside BeginUpdate/EndUpdate keeps it set,
    // while a call outside them still silences the itemChanged caused by setItem.
    const bool filling = FFilling;
    FFilling = true;
    QTableWidget* list = ui->DeviceList;
    const int row = list->rowCount();
    list->insertRow(row);
    // A new meter's key cell has no display text; its text goes under NewTextRole for the delegate
    // and into the tooltip.
    auto* key = new QTableWidgetItem(IsNew ? QString() : AKey);
    key->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    auto* value = new QTableWidgetItem(AValue);
    value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                    (IsNew ? Qt::ItemIsEditable : Qt::NoItemFlags));
    if (IsNew) {
        key->setData(NewTextRole, AKey);
        key->setToolTip(AKey);
        // A later new row overwrites the remembered row and text.
        FNewDeviceText = AKey;
        FNewDeviceIdx = row;
    }
    list->setItem(row, 0, key);
    list->setItem(row, 1, value);
    FFilling = filling;
}

void TfrDeviceList::NewDevice(const TDevice& ADevice) {
    QString categories;
    try {
        // The category text comes from the model number cast to quint8. If EDeviceModel is thrown,
        // the text stays empty.
        categories = CaterizeText(ClassifyModel(quint8(ADevice.Model)).Caterize);
    } catch (const EDeviceModel&) {
        // a model without a category still has a row; only its key stays empty
    }
    const bool filling = FFilling;
    FFilling = true;
    QTableWidget* list = ui->DeviceList;
    const int row = list->rowCount();
    list->insertRow(row);
    auto* key = new QTableWidgetItem();
    key->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    key->setData(NewTextRole, categories);
    auto* value = new QTableWidgetItem(ADevice.DeviceIDCode);
    value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    list->setItem(row, 0, key);
    list->setItem(row, 1, value);
    FNewDeviceIdx = row;
    FNewDeviceText = categories;
    // The new meter's row is selected.
    list->selectRow(row);
    FFilling = filling;
}

int TfrDeviceList::Count() const {
    return ui->DeviceList->rowCount();
}

QString TfrDeviceList::SerialNo(int Index) const {
    const QTableWidgetItem* item = ui->DeviceList->item(Index, 1);
    // A missing cell, such as an index past the last row, gives empty text.
    return item ? item->text() : QString();
}

void TfrDeviceList::SetEditMode(bool value) {
    FEditMode = value;
    QTableWidget* list = ui->DeviceList;
    if (value) {
        // Edit mode: no selection and every edit trigger active. View mode: single whole-row
        // selection with no editing.
        list->setSelectionMode(QAbstractItemView::NoSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectItems);
        list->setEditTriggers(QAbstractItemView::AllEditTriggers);
    } else {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
}

void TfrDeviceList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QFrame::changeEvent(event);
}

void TfrDeviceList::Retranslate() {
    // Header labels are set from tr on each language change event.
    ui->DeviceList->setHorizontalHeaderLabels({tr("Product"), tr("Serial no")});
}
