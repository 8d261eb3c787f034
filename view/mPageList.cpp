#include "view/mPageList.h"

#include <QtGlobal>
#include <algorithm>

namespace {

// The calendar day of a day-time value (midnight of its day).
inline double Midnight(double date) {
    const double t = double(qint64(date)); // truncation; one less below day 0
    return date < t ? t - 1 : t;
}

// Whole days from a to b (b not before a), the fraction dropped.
inline qint64 DaysBetween(double a, double b) {
    return qint64(b - a);
}

} // namespace

void TPageList::SetCapacity(int capacity) {
    FBuffer.reserve(size_t(std::max(capacity, 0)));
}

void TPageList::Clear() {
    FItems.clear();
    FStarts.clear();
    FMaxValues.clear();
    FPageOf.clear();
    FIndex = 0;
}

void TPageList::Clac() {
    Clear();
    const size_t n = FBuffer.size();
    if (n == 0)
        return;
    const qint64 span = std::max(FPagePeriod, 1) - 1;

    // Counting pass, oldest to newest. It also finds out whether the items came in time order.
    std::vector<TPageItem> sorted;
    const TPageItem* b = FBuffer.data();
    int pages = 1;
    double anchor = Midnight(b[0].Date);
    for (size_t i = 1; i < n; ++i) {
        if (b[i].Date < b[i - 1].Date) {
            if (sorted.empty()) { // page them in time order, each keeping its reading index
                sorted = FBuffer;
                std::stable_sort(sorted.begin(), sorted.end(),
                                 [](const TPageItem& x, const TPageItem& y) { return x.Date < y.Date; });
                b = sorted.data();
                pages = 1;
                anchor = Midnight(b[0].Date);
                i = 0;
            }
            continue;
        }
        if (DaysBetween(anchor, b[i].Date) > span) {
            ++pages;
            anchor = Midnight(b[i].Date);
        }
    }

    // Filling pass, newest to oldest: a page takes older items while they lie within the period
    // that ends on the day of its newest item.
    FItems.resize(n);
    FStarts.reserve(size_t(pages) + 1);
    FMaxValues.reserve(size_t(pages));
    FStarts.push_back(0);
    double newest = b[n - 1].Date;
    double max = b[n - 1].Value;
    FItems[0] = b[n - 1];
    for (size_t k = 1; k < n; ++k) {
        const TPageItem& item = b[n - 1 - k];
        if (DaysBetween(Midnight(item.Date), newest) > span) {
            FStarts.push_back(int(k));
            FMaxValues.push_back(max);
            newest = item.Date;
            max = item.Value;
        } else if (item.Value > max) {
            max = item.Value;
        }
        FItems[k] = item;
    }
    FStarts.push_back(int(n));
    FMaxValues.push_back(max);
    // Both passes measure calendar days and are both the fewest pages that cover the items.
    Q_ASSERT(Count() == pages);
    FIndex = 0;
}

void TPageList::SetIndex(int index) {
    if (index < 0 || index >= Count() || index == FIndex)
        return;
    FIndex = index;
    if (OnChange)
        OnChange();
}

TPageList::TItems TPageList::GetItems(int page) const {
    if (page < 0 || page >= Count())
        return {};
    const int run = Count() - 1 - page;
    return TItems(FItems.data() + FStarts[size_t(run)],
                  size_t(FStarts[size_t(run) + 1] - FStarts[size_t(run)]));
}

double TPageList::MaxValueOf(int page) const {
    if (page < 0 || page >= Count())
        return 0;
    return FMaxValues[size_t(Count() - 1 - page)];
}

double TPageList::MaxValue() const {
    return MaxValueOf(FIndex);
}

int TPageList::PageOfIndex(int readingIndex) const {
    if (readingIndex < 0 || FItems.empty())
        return -1;
    if (FPageOf.empty()) {
        int top = 0;
        for (const TPageItem& item : FItems)
            top = std::max(top, item.Index);
        FPageOf.assign(size_t(top) + 1, -1);
        for (int page = 0; page < Count(); ++page)
            for (const TPageItem& item : GetItems(page))
                if (item.Index >= 0)
                    FPageOf[size_t(item.Index)] = page;
    }
    return size_t(readingIndex) < FPageOf.size() ? FPageOf[size_t(readingIndex)] : -1;
}
