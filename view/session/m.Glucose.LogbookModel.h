#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

class TvmGlucose;

// The logbook's rows over the current source: one row per reading, no object per cell. It keeps
// only what sorting needs (moment, value, event of each reading) and asks the view-model for every
// text when a cell is drawn, so a source of any size fills at once and shows the current formats.
class TGlucoseLogbookModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Columns 0, 5 and 6 are hidden: the reading index, the date sort key, a spare.
    enum TColumn { colIdx, colDate, colTime, colEvent, colValue, colDateKey, colSpare, colCount };
    // The meal-marker image of a row (0 pre-meal, 1 post-meal, 2 control solution, 3 the 0x40 marker,
    // -1 none).
    static constexpr int MarkerRole = Qt::UserRole + 1;
    // The reading index of a row.
    static constexpr int ReadingRole = Qt::UserRole + 2;

    explicit TGlucoseLogbookModel(const TvmGlucose& vm, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Header texts of columns 0 to 4.
    void SetHeaderTexts(const QStringList& texts);
    // One row per reading of the view-model's source, in source order.
    void Refill();
    // The same rows in the current unit and formats (the view sorts again afterwards).
    void RefreshTexts();

    int ReadingOfRow(int row) const { return FOrder.at(size_t(row)); }
    // The row that shows the reading, -1 when none does.
    int RowOfReading(int reading) const;
    int SortColumn() const { return FSortColumn; }
    Qt::SortOrder SortOrder() const { return FSortOrder; }

    // The image of an event word, compared as a whole: 0x10, 0x20, 0x02 and 0x40 have one each.
    static int MarkerOf(int eventWord);
    // The key by which a date text of a date format code sorts as year, month, day: the text itself
    // for the year-first pattern, else characters 7-10, then month and day.
    static QString DateKey(const QString& dateText, int dateFmtCode);

private:
    struct TRow {
        double Day = 0; // day-time value
        int Value = 0;
        int Event = 0;
    };
    // The sort key of a calendar day's date text, as a number.
    qint64 DateKeyOfDay(qint64 day) const;
    static qint64 CalendarKey(const QDate& date);
    // Whether the date column's keys of the language's pattern are the calendar's.
    bool DateKeysInCalendarOrder() const;
    QString DateText(int reading) const;

    const TvmGlucose& FVm;
    QStringList FHeader;
    std::vector<TRow> FRows; // by reading index
    std::vector<int> FOrder; // row -> reading
    std::vector<int> FRowOf; // reading -> row
    int FSortColumn = -1;
    Qt::SortOrder FSortOrder = Qt::DescendingOrder;
};
