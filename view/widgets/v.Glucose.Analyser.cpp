/*
 * Shows glucose statistics: a period selector, reading counters and a fixed-row table that a
 * custom delegate paints cell by cell. FormCreate wires the selector and the view-model callbacks.
 * The value, user and target callbacks all lead to Refresh, which updates the counters, the
 * selector texts and then the grid. RefreshGrid rebuilds the two spanned header rows and fills
 * data cells through SetCell. FitColumns then measures the texts, sizes the columns and hands the
 * widest data text per column to the delegate so that row names line up. The export callbacks
 * switch the selector to the chart period and later restore it.
 */
#include "view/widgets/v.Glucose.Analyser.h"

#include "ui_v.Glucose.Analyser.h"

#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

constexpr int RowHeight = 22;
constexpr int HeaderRowHeight = 22;
// Columns of the below-range and above-range counts, in the bottom header order Hypo, Other,
// Hyper, Count starting at column 5; the delegate paints their figures blue and red.
constexpr int ColHypo = 5;
constexpr int ColHyper = 7;
// Added to every measured text width in FitColumns, so a text never touches its cell edges.
constexpr int CellPadding = 18;
const QColor LineColour(240, 236, 236);
const QColor SelectionColour(205, 225, 247);

// With HeaderRows at 2, rows 0 and 1 are header rows; they get the bold font and are never
// selectable.
bool IsHeaderRow(int row) {
    return row < TvGlucoseAnalyser::HeaderRows;
}

QFont HeaderFont(QFont font) {
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

// Draws every cell itself: white, or light blue on the selected row, so the blue and red counts stay
// readable; header texts and row names begin about a third into their cell (the names of a column
// on one left edge), figures are centred; one thin line under each cell.
class TAnalyserDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The widest text of each column, so that its row names share one left edge.
    std::vector<int> TextWidths;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int row = index.row(), column = index.column();
        const bool header = IsHeaderRow(row);
        const QRect rect = option.rect;
        painter->save();
        // Header rows are created without the selectable flag, so only data rows can take the blue
        // fill.
        painter->fillRect(rect, !header && option.state.testFlag(QStyle::State_Selected) ? SelectionColour
                                                                                         : QColor(Qt::white));
        QColor text(Qt::black);
        if (!header && column == ColHypo)
            text = QColor(0, 0, 255);
        else if (!header && column == ColHyper)
            text = QColor(255, 0, 0);
        const QFont font = header ? HeaderFont(option.font) : option.font;
        painter->setFont(font);
        painter->setPen(text);
        const QString value = index.data(Qt::DisplayRole).toString();
        // Header texts and the row names in column 0 are drawn left-aligned from an offset; all
        // other figures are simply centred.
        if (header || column == 0) {
            int width = QFontMetrics(font).horizontalAdvance(value);
            // TextWidths is empty until the first FitColumns, so the index is checked before use.
            if (!header && size_t(column) < TextWidths.size())
                width = std::max(width, TextWidths[size_t(column)]);
            // Example: a 150 px cell with a 60 px text gives min(50, 45) = 45 px in; a 120 px cell
            // gives min(40, 30) = 30. A text wider than its cell gives a negative offset, which is
            // raised to 4.
            const int left = std::max(4, std::min(rect.width() / 3, (rect.width() - width) / 2));
            painter->drawText(rect.adjusted(left, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, value);
        } else {
            painter->drawText(rect, Qt::AlignCenter, value);
        }
        painter->setPen(QPen(LineColour, 1));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        // Restores the pen, font and brush, so the next cell starts from the view's own settings.
        painter->restore();
    }
};

namespace {

// A 16×16 icon at the widget's pixel ratio, so it stays sharp on high-density screens.
QPixmap IconPixmap(const QWidget* widget, const QString& path) {
    return QIcon(path).pixmap(QSize(16, 16), widget->devicePixelRatioF());
}

} // namespace

TvGlucoseAnalyser::TvGlucoseAnalyser(QWidget* parent)
    : Tv<TvmGlucoseAnalyser>(parent), ui(std::make_unique<Ui::TvGlucoseAnalyser>()) {
    ui->setupUi(this);
    FormCreate();
}

TvGlucoseAnalyser::~TvGlucoseAnalyser() {
    // the view-model outlives its views
    TvmGlucoseAnalyser& m = vm();
    // Each of these callbacks was set in FormCreate with a capture of this, so all five are
    // cleared here.
    m.OnValueAssigned = nullptr;
    m.OnUserUpdated = nullptr;
    m.OnPereferencesTargetGlucoseChagned = nullptr;
    m.OnExportBegin = nullptr;
    m.OnExportEnd = nullptr;
}

QSize TvGlucoseAnalyser::sizeHint() const {
    // Matches the fixed section sizes set in FormCreate: two header rows plus every data row, each
    // RowHeight high.
    const int rows = HeaderRows * HeaderRowHeight + TvmGlucoseAnalyser::RowCnt * RowHeight;
    // the bar's line under it and the grid's frame
    return {600, ui->PanelTop->sizeHint().height() + rows + 6};
}

QTableWidget* TvGlucoseAnalyser::Grid() const {
    return ui->Grid_Analysis;
}

void TvGlucoseAnalyser::FormCreate() {
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // The id selector keeps the white background and bottom border on the bar itself, not on its
    // child widgets.
    ui->PanelTop->setStyleSheet(QStringLiteral("#PanelTop { background: white;"
                                               " border-bottom: 1px solid rgb(225, 225, 225); }"));
    QFont bold = ui->LabelAnalysisWay->font();
    bold.setBold(true);
    ui->LabelAnalysisWay->setFont(bold);
    ui->ImageTotalCnt->setPixmap(IconPixmap(this, QStringLiteral(":/icons/count-total.svg")));
    ui->ImageAvailableCnt->setPixmap(IconPixmap(this, QStringLiteral(":/icons/count-available.svg")));
    ui->ImageCSCnt->setPixmap(IconPixmap(this, QStringLiteral(":/icons/marker-cs.svg")));
    // the pairs sit close, each number a little apart from the next pair
    for (QLabel* number : {ui->LabelTotalCnt, ui->LabelAvailableCnt})
        number->setContentsMargins(0, 0, 8, 0);
    ui->LayoutTop->setSpacing(1);
    ui->LayoutTop->insertSpacing(1, 4); // between the caption and the selector
    // RefreshPeriodTypes only renames existing items, so the items are created here with empty
    // text.
    ui->ComboBoxPeriodType->addItems({QString(), QString()});

    QTableWidget* grid = ui->Grid_Analysis;
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // Fixed section sizes: rows stay RowHeight high and only FitColumns sets column widths.
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A small minimum keeps the header from raising the narrow widths that FitColumns computes.
    grid->horizontalHeader()->setMinimumSectionSize(8);
    // The delegate is parented to the grid, which frees it; the raw pointer is kept so FitColumns
    // can pass it the text widths.
    FDelegate = new TAnalyserDelegate(grid);
    grid->setItemDelegate(FDelegate);
    grid->setStyleSheet(QStringLiteral("QTableWidget { background: white; outline: 0; }"));
    grid->setFocusPolicy(Qt::NoFocus);
    // Viewport resizes reach eventFilter, which refits the columns to the new width.
    grid->viewport()->installEventFilter(this);

    connect(ui->ComboBoxPeriodType, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The box reports -1 when it has no current item; only indices of real period types reach
        // the view-model.
        if (index >= 0 && index < TvmGlucoseAnalyser::PeriodTypeCnt)
            vm().SetPeriodType(TPeriodType(index));
    });

    TvmGlucoseAnalyser& m = vm();
    m.OnValueAssigned = [this] {
        Refresh();
    };
    // a new target range moves readings between the classes
    m.OnUserUpdated = [this] {
        Refresh();
    };
    m.OnPereferencesTargetGlucoseChagned = [this] {
        Refresh();
    };
    m.OnExportBegin = [this] {
        ExportBegin();
    };
    m.OnExportEnd = [this] {
        ExportEnd();
    };
    // Fills everything once, before any callback has fired.
    Refresh();
}

void TvGlucoseAnalyser::Refresh() {
    RefreshCounters();
    RefreshPeriodTypes();
    RefreshGrid();
}

void TvGlucoseAnalyser::RefreshCounters() {
    // Without readings the period choice has no effect, so the caption and the selector are
    // disabled.
    const bool readings = vm().Count() > 0;
    ui->LabelAnalysisWay->setEnabled(readings);
    ui->ComboBoxPeriodType->setEnabled(readings);
    // Until glucose values are assigned, each counter shows "-" instead of a number.
    const bool shown = vm().GlucosesAssigned();
    const int analysed = vm().LogAnalysis().TotalCnt();
    const int cs = vm().CSCnt();
    const auto number = [shown](int n) {
        return shown ? QString::number(n) : QStringLiteral("-");
    };
    // Example: 40 analysed readings and 3 control-solution tests show 43 in total, 40 available
    // and 3 left out.
    ui->LabelTotalCnt->setText(number(analysed + cs));
    ui->LabelAvailableCnt->setText(number(analysed));
    ui->LabelCSCnt->setText(number(cs));
    // the split is worth showing only when tests were left out
    for (QWidget* w : {ui->ImageAvailableCnt, ui->LabelAvailableCnt, ui->ImageCSCnt, ui->LabelCSCnt})
        w->setVisible(cs > 0);
}

void TvGlucoseAnalyser::RefreshPeriodTypes() {
    QComboBox* box = ui->ComboBoxPeriodType;
    {
        // The slot on currentIndexChanged writes the period type back to the view-model, so the
        // box's signals are held while its items are renamed.
        const QSignalBlocker blocker(box);
        for (int i = 0; i < TvmGlucoseAnalyser::PeriodTypeCnt; ++i) {
            const QString name = vm().GetPeriodOfTypeStr(i);
            const QString period = vm().GetPeriodOfType(i);
            // Example: a name "Chart" with the period "a ~ b" shows as "Chart: a ~ b"; an empty
            // period shows the name alone.
            box->setItemText(i, period.isEmpty() ? name : QStringLiteral("%1: %2").arg(name, period));
        }
    }
    // A box without a current item (index -1) is treated as the first period type.
    vm().SetPeriodType(TPeriodType(std::max(0, box->currentIndex())));
}

// Items are created on first use and then reused; a header item is only enabled, so it can never
// be selected.
void TvGlucoseAnalyser::SetCell(int row, int column, const QString& text) {
    QTableWidget* grid = ui->Grid_Analysis;
    QTableWidgetItem* item = grid->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setFlags(IsHeaderRow(row) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(row, column, item);
    }
    item->setText(text);
}

void TvGlucoseAnalyser::BuildHeader() {
    QTableWidget* grid = ui->Grid_Analysis;
    // Spans are cleared first because each refresh sets them again; columns 0–4 then span both
    // header rows, and column 5 spans the four count columns of row 0.
    grid->clearSpans();
    for (int column = 0; column <= 4; ++column)
        grid->setSpan(0, column, 2, 1);
    grid->setSpan(0, 5, 1, 4);
    const QString top[] = {QString(), tr("Avg"), tr("Min"), tr("Max"), tr("SD"), tr("Count of measurement")};
    for (int column = 0; column < 6; ++column)
        SetCell(0, column, top[column]);
    // Cells covered by the span still get an empty item, so each header cell has an item to paint.
    for (int column = 6; column < TvmGlucoseAnalyser::ColAnalyserCnt; ++column)
        SetCell(0, column, QString());
    for (int column = 0; column < 5; ++column)
        SetCell(1, column, QString());
    // the in-range count is the "other" readings: neither below nor above the range
    const QString bottom[] = {tr("Hypo"), tr("Other", "in-range count"), tr("Hyper"), tr("Count")};
    for (int k = 0; k < 4; ++k)
        SetCell(1, 5 + k, bottom[k]);
}

void TvGlucoseAnalyser::RefreshGrid() {
    QTableWidget* grid = ui->Grid_Analysis;
    const TvmGlucoseAnalyser& m = vm();
    // Without glucose values only the two header rows remain and the data rows are dropped.
    grid->setRowCount(m.GlucosesAssigned() ? GridRows : HeaderRows);
    BuildHeader();
    // The marker rows come right under the header and the weekday rows follow them.
    if (m.GlucosesAssigned()) {
        for (int r = 0; r < TvmGlucoseAnalyser::RowAnalyserCnt; ++r)
            for (int c = 0; c < TvmGlucoseAnalyser::ColAnalyserCnt; ++c)
                SetCell(HeaderRows + r, c, m.GetCells(TAnalyserRow(r), TAnalyserCol(c)));
        for (int d = 0; d < TvmGlucoseAnalyser::RowDayCnt; ++d)
            for (int c = 0; c < TvmGlucoseAnalyser::ColAnalyserCnt; ++c)
                SetCell(HeaderRows + TvmGlucoseAnalyser::RowAnalyserCnt + d, c,
                        m.GetCellDayStrs(d, TAnalyserCol(c)));
    }
    FitColumns();
}

// Example of the shared-out room: a 600 px viewport with 590 px of columns and 9 columns leaves 10
// px; each column gets 1 and column 0 one more.
void TvGlucoseAnalyser::FitColumns() {
    QTableWidget* grid = ui->Grid_Analysis;
    const QFontMetrics plain(grid->font());
    const QFontMetrics bold(HeaderFont(grid->font()));
    const int columns = TvmGlucoseAnalyser::ColAnalyserCnt;
    std::vector<int> widths(size_t(columns), 0);
    std::vector<int> texts(size_t(columns), 0); // of the data rows
    int spanned = 0;                            // the text over the four count columns
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < columns; ++column) {
            const QTableWidgetItem* item = grid->item(row, column);
            if (!item)
                continue;
            // Header texts are measured in the same bold font that the delegate draws them in.
            const int text = (IsHeaderRow(row) ? bold : plain).horizontalAdvance(item->text());
            if (!IsHeaderRow(row))
                texts[size_t(column)] = std::max(texts[size_t(column)], text);
            const int width = text + CellPadding;
            // The spanned header text covers columns 5–8 together, so it is not charged to column
            // 5 alone.
            if (row == 0 && column == 5)
                spanned = width;
            else
                widths[size_t(column)] = std::max(widths[size_t(column)], width);
        }
    // If the spanned text is wider than the four count columns, each column gets a quarter of the
    // gap, rounded up. Example: a gap of 21 gives (21 + 3) / 4 = 6 per column, 24 in all.
    const int counts = widths[5] + widths[6] + widths[7] + widths[8];
    if (spanned > counts)
        for (int column = 5; column < columns; ++column)
            widths[size_t(column)] += (spanned - counts + 3) / 4;
    int total = 0;
    for (int w : widths)
        total += w;
    // the table fills the view's width
    const int room = grid->viewport()->width() - total;
    if (room > 0)
        for (int column = 0; column < columns; ++column)
            widths[size_t(column)] += room / columns + (column < room % columns ? 1 : 0);
    for (int column = 0; column < columns; ++column)
        grid->setColumnWidth(column, widths[size_t(column)]);
    // Only the widths of data-row texts go to the delegate, so a wide header never shifts the row
    // names.
    FDelegate->TextWidths = std::move(texts);
    grid->viewport()->update();
}

void TvGlucoseAnalyser::ExportBegin() {
    // Only the outermost begin saves the user's choice. Example: two nested begins and then two
    // ends restore the index saved by the first begin.
    if (FExportDepth++ == 0)
        FPeriodItemBeforeExport = ui->ComboBoxPeriodType->currentIndex();
    // This index change is not blocked, so it also reaches the view-model through the selector's
    // slot.
    ui->ComboBoxPeriodType->setCurrentIndex(awChart);
}

void TvGlucoseAnalyser::ExportEnd() {
    if (FExportDepth == 0)
        return; // an end without its begin
    // Inner ends only lower the depth; the saved choice returns at the outermost end.
    if (--FExportDepth == 0)
        ui->ComboBoxPeriodType->setCurrentIndex(FPeriodItemBeforeExport);
}

bool TvGlucoseAnalyser::eventFilter(QObject* watched, QEvent* event) {
    // the room to share out is the grid's, known once its own layout has run
    if (watched == ui->Grid_Analysis->viewport() && event->type() == QEvent::Resize)
        FitColumns();
    // The resize event is not consumed, so the grid still handles it itself.
    return Tv<TvmGlucoseAnalyser>::eventFilter(watched, event);
}

void TvGlucoseAnalyser::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi resets the designer texts, so Refresh writes the selector names and the
        // tr() header texts again.
        Refresh();
    }
    Tv<TvmGlucoseAnalyser>::changeEvent(event);
}
