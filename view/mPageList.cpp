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
    FStarts.clear();
    FMaxValues.clear();
    FPageOf.clear();
    FIndex = 0;
    const size_t n = FBuffer.size();
    if (n == 0) {
        FItems.clear();
        return;
    }
    const qint64 span = std::max(FPagePeriod, 1) - 1;

    // Counting pass, oldest to newest: an item opens a page when more than P - 1 whole days lie
    // between the midnight of the page's first item and the item. For a later item the difference is
    // not negative, so that is the item lying at or past first midnight + P (one comparison; the
    // subtraction of a whole number of days is exact). The pass also finds out whether the items came
    // in time order.
    std::vector<TPageItem> sorted;
    const TPageItem* b = FBuffer.data();
    int pages = 1;
    double opensNext = Midnight(b[0].Date) + double(span + 1);
    for (size_t i = 1; i < n; ++i) {
        if (b[i].Date < b[i - 1].Date) {
            if (sorted.empty()) { // page them in time order, each keeping its reading index
                sorted = FBuffer;
                std::stable_sort(sorted.begin(), sorted.end(),
                                 [](const TPageItem& x, const TPageItem& y) { return x.Date < y.Date; });
                b = sorted.data();
                pages = 1;
                opensNext = Midnight(b[0].Date) + double(span + 1);
                i = 0;
            }
            continue;
        }
        if (b[i].Date >= opensNext) {
            Q_ASSERT(DaysBetween(opensNext - double(span + 1), b[i].Date) > span);
            ++pages;
            opensNext = Midnight(b[i].Date) + double(span + 1);
        }
    }

    // Filling pass, newest to oldest: a page takes older items while no more than P - 1 whole days
    // lie between an item's midnight and the page's newest item, that is while the item lies at or
    // after the midnight of the newest item's day less P - 1 days.
    FItems.resize(n); // the room of the last pages is kept: the items are written once
    TPageItem* out = FItems.data();
    FStarts.reserve(size_t(pages) + 1);
    FMaxValues.reserve(size_t(pages));
    FStarts.push_back(0);
    double max = b[n - 1].Value;
    double keepsFrom = Midnight(b[n - 1].Date) - double(span);
    out[0] = b[n - 1];
    for (size_t k = 1; k < n; ++k) {
        const TPageItem& item = b[n - 1 - k];
        if (item.Date < keepsFrom) {
            FStarts.push_back(int(k));
            FMaxValues.push_back(max);
            keepsFrom = Midnight(item.Date) - double(span);
            max = item.Value;
        } else if (item.Value > max) {
            max = item.Value;
        }
        out[k] = item;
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
