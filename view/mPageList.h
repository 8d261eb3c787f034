#pragma once

#include <functional>
#include <span>
#include <vector>

// One reading as the date navigator pages it.
struct TPageItem {
    int Index = 0;    // the reading's index in its source
    double Date = 0;  // day-time value (whole days and the fraction of the day)
    double Value = 0; // in the display unit
};

// Readings cut into pages of at most PagePeriod calendar days. Every page ends on the day of its
// newest reading, the newest page on the day of the newest reading; days without readings make no
// page. Items are added in any order and paged in ascending time (a patient's readings from several
// meters, or from a meter whose clock was set back, come in storing order); each keeps its reading
// index. Pages are numbered oldest first; inside a page the items run newest first.
class TPageList {
public:
    using TItems = std::span<const TPageItem>;

    void Add(const TPageItem& item) { FBuffer.push_back(item); }
    void Add(int index, double value, double date) { FBuffer.push_back(TPageItem{index, date, value}); }
    // Empties the buffer (the pages stay until the next Clac).
    void ClearBuffer() { FBuffer.clear(); }
    int Capacity() const { return int(FBuffer.capacity()); }
    void SetCapacity(int capacity);
    int BufferCount() const { return int(FBuffer.size()); }

    // Rebuilds the pages from the buffer; the oldest page becomes current.
    void Clac();
    // Removes the pages.
    void Clear();

    int Count() const { return int(FStarts.empty() ? 0 : FStarts.size() - 1); }
    int Index() const { return FIndex; }
    // Makes a page current; raises OnChange when it really changes. Outside the pages: nothing.
    void SetIndex(int index);
    void First() { SetIndex(0); }
    void Prior() { SetIndex(FIndex - 1); }
    void Next() { SetIndex(FIndex + 1); }
    void Last() { SetIndex(Count() - 1); }

    // One page, newest item first; empty outside the pages.
    TItems GetItems(int page) const;
    TItems CurrentItem() const { return GetItems(FIndex); }
    // The largest value of the current page (0 without pages).
    double MaxValue() const;
    double MaxValueOf(int page) const;

    int PagePeriod() const { return FPagePeriod; }
    // Takes effect at the next Clac; a period below 1 day counts as 1.
    void SetPagePeriod(int days) { FPagePeriod = days; }

    // The page that holds the reading, -1 when none does.
    int PageOfIndex(int readingIndex) const;

    std::function<void()> OnChange;

private:
    std::vector<TPageItem> FBuffer;
    // All items newest first; page p (oldest first) is the run of page number Count() - 1 - p.
    std::vector<TPageItem> FItems;
    std::vector<int> FStarts;         // run r covers FItems[FStarts[r], FStarts[r + 1])
    std::vector<double> FMaxValues;   // by run
    mutable std::vector<int> FPageOf; // reading index -> page, built on first use
    int FPagePeriod = 14;
    int FIndex = 0;
};
