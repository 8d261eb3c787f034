#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.Glucose.Logbook.h"

#include <memory>

class TGlucoseLogbookModel;
namespace Ui {
class TvGlucoseLogbook;
}

// The logbook: one row per reading of the current source with date, time, meal-marker image and
// value; nothing can be edited. Header clicks sort, a row click or a move of the current row tells
// the chart which reading to show, and the chart's choice selects its row here.
class TvGlucoseLogbook : public Tv<TvmGlucoseLogbook> {
    Q_OBJECT
public:
    explicit TvGlucoseLogbook(QWidget* parent = nullptr);
    ~TvGlucoseLogbook() override;

    TGlucoseLogbookModel* Model() const { return FModel; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // Every row again (a new source).
    void FullRefill();
    // The same after another workstation's download: the selected reading, the rows on screen and
    // the order stay.
    void RefillInPlace();
    // The same rows in the current unit and formats.
    void ValueRefill();
    void HeaderClick(int column);
    void SortBy(int column, Qt::SortOrder order);
    void FindIdx(int AIdx);
    void Retranslate();

    std::unique_ptr<Ui::TvGlucoseLogbook> ui;
    TGlucoseLogbookModel* FModel = nullptr;
    Qt::SortOrder ColDateDir = Qt::DescendingOrder;
    Qt::SortOrder ColTimeDir = Qt::DescendingOrder;
    Qt::SortOrder ColValueDir = Qt::DescendingOrder;
    Qt::SortOrder ColEventDir = Qt::DescendingOrder;
    // The caption names the sort column: 0 date, 1 time, 2 event, 3 glucose.
    int FCaption = 0;
    // The current row is being set for the chart's choice: not told back to the chart.
    bool FFollowingChart = false;
};
