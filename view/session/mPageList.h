#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

// One reading as the date navigator pages it.
struct TPageItem {
    int Index = 0;    // the reading's index in its source
    double Date = 0;  // day-time value (whole days and the fraction of the day)
    double Value = 0; // in the display unit
};

// The items of one page, newest first, viewed in place over the items in time order.
class TPageItems {
public:
    using iterator = std::reverse_iterator<const TPageItem*>;

    TPageItems() = default;
    // The page's items in time order, oldest first.
    TPageItems(const TPageItem* oldest, const TPageItem* pastNewest) : FFirst(oldest), FLast(pastNewest) {}

    iterator begin() const { return iterator(FLast); }
    iterator end() const { return iterator(FFirst); }
    // Oldest first.
    const TPageItem* rbegin() const { return FFirst; }
    const TPageItem* rend() const { return FLast; }
    size_t size() const { return size_t(FLast - FFirst); }
    bool empty() const { return FFirst == FLast; }
    const TPageItem& front() const { return FLast[-1]; } // the newest
    const TPageItem& back() const { return *FFirst; }    // the oldest
    const TPageItem& operator[](size_t k) const { return FLast[-1 - std::ptrdiff_t(k)]; }

private:
    const TPageItem* FFirst = nullptr;
    const TPageItem* FLast = nullptr;
};

// Readings cut into pages of at most PagePeriod calendar days. Every page ends on the day of its
// newest reading, the newest page on the day of the newest reading; days without readings make no
// page. Items are added in any order and paged in ascending time (a patient's readings from several
// meters, or from a meter whose clock was set back, come in storing order); each keeps its reading
// index. Pages are numbered oldest first; inside a page the items run newest first.
class TPageList {
public:
    using TItems = TPageItems;

    // Adding or emptying the buffer drops the pages (they are views over it) until the next Clac.
    void Add(const TPageItem& item) {
        if (!FStarts.empty())
            Clear();
        FBuffer.push_back(item);
    }
    void Add(int index, double value, double date) { Add(TPageItem{index, date, value}); }
    void ClearBuffer() {
        Clear();
        FBuffer.clear();
    }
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
    // The buffer in time order, when it did not come so.
    std::vector<TPageItem> FSorted;
    const TPageItem* FItems = nullptr; // the items in time order: the buffer or FSorted
    std::vector<int> FStarts;          // page p covers FItems[FStarts[p], FStarts[p + 1])
    std::vector<double> FMaxValues;    // by page
    mutable std::vector<int> FPageOf;  // reading index -> page, built on first use
    int FPagePeriod = 14;
    int FIndex = 0;
};
