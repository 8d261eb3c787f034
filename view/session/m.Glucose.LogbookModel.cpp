/*
 * Presents a glucose view model's readings as a table model for the logbook. Refill copies each
 * reading's day-time, value and event into FRows, indexed by reading, and sets FOrder (row to
 * reading) and FRowOf (reading to row) to the identity. data reads every row through FOrder, so
 * sort only permutes FOrder and FRowOf and moves persistent indexes along; it never touches FRows.
 * A sort builds one 64-bit key per row from the column's value and the reading's moment, so one
 * comparison orders by value, then time, then reading index.
 */
#include "view/session/m.Glucose.LogbookModel.h"

#include "view/session/vm.Glucose.h"

#include <QColor>
#include <algorithm>
#include <numeric>

namespace {

// Marker images in the order the event column sorts them; readings without one sort last.
constexpr int NoMarkerRank = 4;

// Colours of values outside the target range, as the statistics table writes its hypo and hyper
// counts.
const QColor BelowColour(0, 0, 255);
const QColor AboveColour(255, 0, 0);

// Collects the decimal digits in order and skips every other character: "2024-03-15" gives
// 20240315; ok is true only for exactly eight digits, so a two-digit year (six digits) is refused.
qint64 DigitsOf(const QString& text, bool& ok) {
    qint64 value = 0;
    int digits = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            continue;
        value = value * 10 + (c.unicode() - u'0');
        ++digits;
    }
    ok = digits == 8;
    return value;
}

} // namespace

TGlucoseLogbookModel::TGlucoseLogbookModel(const TvmGlucose& vm, QObject* parent)
    : QAbstractTableModel(parent), FVm(vm) {
    // Default header texts; SetHeaderTexts replaces them and tells the views.
    FHeader = {QStringLiteral("IDX"), QStringLiteral("DATE"), QStringLiteral("TIME"), QStringLiteral("Event"),
               QStringLiteral("Value")};
}

int TGlucoseLogbookModel::rowCount(const QModelIndex& parent) const {
    // A flat table: an item index as parent has no children.
    return parent.isValid() ? 0 : int(FOrder.size());
}

int TGlucoseLogbookModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : colCount;
}

// Ranks four event words 0 to 3 for the marker role and the event sort; any other word gives -1,
// which sort places at NoMarkerRank after them.
int TGlucoseLogbookModel::MarkerOf(int eventWord) {
    switch (eventWord) {
    case 0x10:
        return 0;
    case 0x20:
        return 1;
    case 0x02:
        return 2;
    case 0x40:
        return 3;
    default:
        return -1;
    }
}

// Reorders a date text to year, month, day: with code 1, "03/15/2024" becomes "20240315"; other
// codes keep the text as it is.
QString TGlucoseLogbookModel::DateKey(const QString& dateText, int dateFmtCode) {
    switch (dateFmtCode) {
    case 1: // mm/dd/yyyy
        return dateText.mid(6, 4) + dateText.mid(0, 2) + dateText.mid(3, 2);
    case 2: // dd/mm/yyyy
        return dateText.mid(6, 4) + dateText.mid(3, 2) + dateText.mid(0, 2);
    default:
        return dateText;
    }
}

QString TGlucoseLogbookModel::DateText(int reading) const {
    return FVm.DateStr(TDayTime::DateOf(FRows[size_t(reading)].Day));
}

// The key is the digits of the day's date text as DateKey orders them; when that text has other
// than eight digits, the calendar key is used.
qint64 TGlucoseLogbookModel::DateKeyOfDay(qint64 day) const {
    const QDate date = TDayTime::DateOf(double(day));
    bool ok = false;
    qint64 key = DigitsOf(DateKey(FVm.DateStr(date), FVm.DateFmt()), ok);
    if (!ok) // a pattern of the platform's own: the calendar order
        key = CalendarKey(date);
    return key;
}

// The date as the number yyyymmdd: 15 March 2024 gives 20240315, which orders like the calendar.
qint64 TGlucoseLogbookModel::CalendarKey(const QDate& date) {
    return qint64(date.year()) * 10000 + date.month() * 100 + date.day();
}

bool TGlucoseLogbookModel::DateKeysInCalendarOrder() const {
    // A pattern writes its fields in the same places whatever the date: when days whose fields all
    // differ, with two digits or one, give their calendar keys, every day does, and ten years of
    // days need not be written out one by one.
    for (const QDate probe :
         {QDate(2034, 11, 22), QDate(2001, 2, 3), QDate(1987, 10, 6), QDate(2010, 5, 31)}) {
        // Converts the probe to the day count the rows use, so DateKeyOfDay sees it as it would a
        // row's day.
        const qint64 day = probe.toJulianDay() - TDayTime::DayZero;
        if (DateKeyOfDay(day) != CalendarKey(probe))
            return false;
    }
    return true;
}

QVariant TGlucoseLogbookModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(FOrder.size()))
        return {};
    // Every role reads the row through FOrder, so after a sort row 0 shows whichever reading
    // sorted first.
    const int reading = FOrder[size_t(index.row())];
    const TRow& row = FRows[size_t(reading)];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case colIdx:
            return QString::number(reading);
        case colDate:
            return DateText(reading);
        case colTime:
            return FVm.TimeStr(TDayTime::ToFields(row.Day));
        case colValue:
            return FVm.GetValueStr(reading);
        case colDateKey:
            // The key column has text only while it is the sort column.
            return FSortColumn == colDateKey ? DateKey(DateText(reading), FVm.DateFmt()) : QString();
        default:
            return QString();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ForegroundRole:
        // Only the value column is coloured, never for event word 0x02; a value equal to either
        // limit keeps the default colour.
        if (index.column() != colValue || row.Event == 0x02)
            return {};
        if (row.Value < FVm.HypoValue())
            return BelowColour;
        if (row.Value > FVm.HyperValue())
            return AboveColour;
        return {};
    case Qt::ToolTipRole:
        if (index.column() == colEvent)
            return FVm.GetEventStr(reading);
        return {};
    case MarkerRole:
        return MarkerOf(row.Event);
    case ReadingRole:
        return reading;
    default:
        return {};
    }
}

QVariant TGlucoseLogbookModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section < FHeader.size() ? FHeader[section] : QString();
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QAbstractTableModel::headerData(section, orientation, role);
}

void TGlucoseLogbookModel::SetHeaderTexts(const QStringList& texts) {
    FHeader = texts;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, colCount - 1);
}

void TGlucoseLogbookModel::Refill() {
    // A full reset, as the row count and every row's reading can change.
    beginResetModel();
    const int count = FVm.Count();
    FRows.resize(size_t(count));
    FVm.ForEachReading([this](int i, const TCompactReading& r) {
        FRows[size_t(i)] = TRow{TvmGlucose::DayTimeOf(r.At), r.Value, r.Event};
    });
    FOrder.resize(size_t(count));
    std::iota(FOrder.begin(), FOrder.end(), 0);
    FRowOf = FOrder;
    // The old sort is forgotten, which also blanks the date key column.
    FSortColumn = -1;
    endResetModel();
}

void TGlucoseLogbookModel::RefreshTexts() {
    // The guard keeps an empty table from asking for index(-1, ...).
    if (!FOrder.empty())
        Q_EMIT dataChanged(index(0, 0), index(int(FOrder.size()) - 1, colCount - 1));
}

int TGlucoseLogbookModel::RowOfReading(int reading) const {
    // A reading outside the last Refill gives -1.
    return reading >= 0 && size_t(reading) < FRowOf.size() ? FRowOf[size_t(reading)] : -1;
}

void TGlucoseLogbookModel::sort(int column, Qt::SortOrder order) {
    // Only columns from colDate through colDateKey sort; any other leaves the order and sends no
    // layout signals.
    if (column < colDate || column > colDateKey)
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    // One 64-bit key per row: the column's value, then the reading's moment, so that rows with
    // equal values keep the order of their moments; equal moments go by reading index.
    struct TItem {
        qint64 Key;
        int Reading;
    };
    constexpr qint64 MSecsPerDay = 86400000;
    // The day range of all rows: keys count days from the earliest, and the per-day cache gets one
    // slot per day.
    qint64 firstDay = 0, lastDay = 0;
    for (size_t r = 0; r < FRows.size(); ++r) {
        const qint64 day = TDayTime::DayOf(FRows[r].Day);
        firstDay = r == 0 ? day : std::min(firstDay, day);
        lastDay = r == 0 ? day : std::max(lastDay, day);
    }
    // the date key of each calendar day, made once per day
    std::vector<qint64> dayKeys;
    // The probe runs once per sort; when it passes, each day's key comes from the date directly,
    // without formatting and parsing its text.
    const bool calendar = (column == colDate || column == colDateKey) && DateKeysInCalendarOrder();
    if (column == colDate || column == colDateKey)
        dayKeys.resize(size_t(lastDay - firstDay + 1), -1);
    std::vector<TItem> items(FOrder.size());
    for (size_t r = 0; r < items.size(); ++r) {
        const int reading = FOrder[r];
        const TRow& row = FRows[size_t(reading)];
        const qint64 day = TDayTime::DayOf(row.Day);
        // Milliseconds into the day, rounded and clamped so that a fraction rounding up to a full
        // day stays in its day: half a day gives 43,200,000.
        const qint64 msecs = std::clamp<qint64>(qint64((row.Day - double(day)) * double(MSecsPerDay) + 0.5),
                                                0, MSecsPerDay - 1);
        const qint64 stamp = (day - firstDay) * MSecsPerDay + msecs; // below 2^42 for 130 years
        qint64 key = 0;
        switch (column) {
        case colDate:
        case colDateKey: {
            qint64& dayKey = dayKeys[size_t(day - firstDay)];
            if (dayKey < 0)
                dayKey = calendar ? CalendarKey(TDayTime::DateOf(double(day))) : DateKeyOfDay(day);
            // An eight-digit key times 86,400,000 stays below 2^54, and the added milliseconds
            // order equal dates by time.
            key = dayKey * MSecsPerDay + msecs;
            break;
        }
        case colTime:
            // Time of day first, then the day: msecs is below 2^27, so shifted by 26 it stays
            // under 2^53, leaving 26 bits (about 183,000 years) for the day offset.
            key = (msecs << 26) + (day - firstDay);
            break;
        case colEvent: {
            const int marker = MarkerOf(row.Event);
            // The rank (0 to 4) sits from bit 50, clear of the stamp below 2^42, so rows go by
            // marker, then by moment.
            key = (qint64(marker < 0 ? NoMarkerRank : marker) << 50) + stamp;
            break;
        }
        case colValue:
            // Values are clamped to plus or minus 2^20 before the 42-bit shift so they never
            // overlap the stamp; values beyond the clamp tie and fall back to time order.
            key = (std::clamp<qint64>(row.Value, -(1 << 20), 1 << 20) << 42) + stamp;
            break;
        }
        items[r] = TItem{key, reading};
    }
    const auto less = [](const TItem& a, const TItem& b) {
        // Equal keys go by reading index, so no two items compare equal and the result does not
        // depend on the sort algorithm.
        return a.Key != b.Key ? a.Key < b.Key : a.Reading < b.Reading;
    };
    const auto more = [&](const TItem& a, const TItem& b) {
        return less(b, a);
    };
    const auto sortBy = [&](auto inOrder, auto reversed) {
        // readings are mostly stored in time order: a list already in order, or in the reverse
        // order, is not sorted again
        if (std::is_sorted(items.begin(), items.end(), inOrder))
            return;
        // A list in exactly reverse order is flipped in linear time; as no two items tie, this
        // gives what a sort would.
        if (std::is_sorted(items.begin(), items.end(), reversed))
            std::reverse(items.begin(), items.end());
        else
            std::sort(items.begin(), items.end(), inOrder);
    };
    if (order == Qt::AscendingOrder)
        sortBy(less, more);
    else
        sortBy(more, less);

    // Before FOrder changes, each persistent index is tied to the reading it shows, so selections
    // follow their readings to their new rows.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> readings(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        readings[size_t(i)] = FOrder[size_t(before[i].row())];
    for (size_t r = 0; r < items.size(); ++r) {
        FOrder[r] = items[r].Reading;
        FRowOf[size_t(items[r].Reading)] = int(r);
    }
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after << index(FRowOf[size_t(readings[size_t(i)])], before[i].column());
    changePersistentIndexList(before, after);
    FSortColumn = column;
    FSortOrder = order;
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
