#pragma once

#include "view/session/mPageList.h"

#include <QFrame>
#include <functional>
#include <memory>

namespace Ui {
class TfrDateNavigator;
}

// The bar above the chart that cuts the readings into pages of days and moves between them: first,
// older, newer and last page, the page number, and the page length from four presets or the period
// dialog. It knows nothing of glucose: its owner feeds it reading indices, values and moments.
class TfrDateNavigator : public QFrame {
    Q_OBJECT
public:
    // Page lengths of the track bar's four positions.
    static constexpr int Presets[4] = {7, 14, 30, 90};

    explicit TfrDateNavigator(QWidget* parent = nullptr);
    ~TfrDateNavigator() override;

    // Starts collecting the items of a new source; a capacity of 0 or less ignores the whole update
    // and leaves the pages as they are.
    void BeginUpdate(int APagePeriod, int ACapacity);
    void Add(int AIdx, double AValue, double ADate);
    // Pages the collected items and shows the newest page.
    void EndUpdate();
    void Clear();
    // Shows the page that holds the reading; no such page: nothing.
    void LoadPageFromIndex(int AIndex);
    // The reading is on the page shown.
    bool InRangeOf(int AIndex) const;
    double MaxValue() const { return FList.MaxValue(); }
    // The newest and the oldest item of the page shown; nothing without pages.
    const TPageItem* FirstPageItem() const;
    const TPageItem* LastPageItem() const;
    TPageList::TItems PageItems() const { return FList.CurrentItem(); }
    int PagePeriod() const { return FPagePeriod; }
    const TPageList& List() const { return FList; }

    // The page shown changed.
    std::function<void()> OnChange;
    // The page length changed (to be kept).
    std::function<void(int APeriod)> OnPagePeriodChange;
    // The reading the owner wants to keep in view across a period chosen in the dialog.
    std::function<int()> OnAnnotationIdxReq;
    std::function<void(int AIdx)> OnPagePeriodDlgOpenAfter;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RefreshControls();
    // Applies a period different from the current one and shows the newest page.
    void ApplyPeriod(int APeriod);
    void OpenPeriodDlg();
    void Move(void (TPageList::*move)());
    void Changed();

    std::unique_ptr<Ui::TfrDateNavigator> ui;
    bool FBeginUpdated = false;
    int FPagePeriod = -99; // so that the first update applies its period
    TPageList FList;
};
