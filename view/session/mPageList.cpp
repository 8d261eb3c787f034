#include "view/session/mPageList.h"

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
    FStarts.clear();
    FMaxValues.clear();
    FPageOf.clear();
    FItems = nullptr;
    FIndex = 0;
}

void TPageList::Clac() {
    Clear();
    const size_t n = FBuffer.size();
    if (n == 0)
        return;
    const qint64 span = std::max(FPagePeriod, 1) - 1;

    // Counting pass, oldest to newest: an item opens a page when more than P - 1 whole days lie
    // between the midnight of the page's first item and the item. For a later item the difference is
    // not negative, so that is the item lying at or past first midnight + P (one comparison; the
    // subtraction of a whole number of days is exact). The pass also finds out whether the items came
    // in time order.
    const TPageItem* b = FBuffer.data();
    int pages = 1;
    double opensNext = Midnight(b[0].Date) + double(span + 1);
    for (size_t i = 1; i < n; ++i) {
        if (b[i].Date < b[i - 1].Date) {
            if (b == FBuffer.data()) { // page them in time order, each keeping its reading index
                FSorted = FBuffer;
                std::stable_sort(FSorted.begin(), FSorted.end(),
                                 [](const TPageItem& x, const TPageItem& y) { return x.Date < y.Date; });
                b = FSorted.data();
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
    if (b != FSorted.data())
        FSorted.clear();
    FItems = b;

    // Filling pass, newest to oldest: a page takes older items while no more than P - 1 whole days
    // lie between an item's midnight and the page's newest item, that is while the item lies at or
    // after the midnight of the newest item's day less P - 1 days. The pages are views over the items
    // in time order: the pass only marks where each begins and keeps its largest value.
    // The counting pass said how many pages there are: marks and maxima go straight into their
    // places, with no call in the loop (a call would push the running maximum out to memory).
    std::vector<int> starts(size_t(pages), 0); // newest page first; page k's first item
    std::vector<double> maxima(size_t(pages), 0);
    size_t marked = 0;
    double max = b[n - 1].Value;
    double keepsFrom = Midnight(b[n - 1].Date) - double(span);
    for (size_t k = n - 1; k-- > 0;) {
        const double date = b[k].Date, value = b[k].Value;
        if (date < keepsFrom) {
            if (marked + 1 < starts.size()) {
                starts[marked] = int(k) + 1;
                maxima[marked] = max;
            }
            ++marked;
            keepsFrom = Midnight(date) - double(span);
            max = value;
        } else {
            max = value > max ? value : max;
        }
    }
    // both passes measure calendar days and are both the fewest pages that cover the items
    Q_ASSERT(marked + 1 == size_t(pages));
    maxima[std::min(marked, maxima.size() - 1)] = max;
    FMaxValues.assign(maxima.rbegin(), maxima.rend());
    FStarts.reserve(starts.size() + 1);
    FStarts.push_back(0);
    FStarts.insert(FStarts.end(), starts.rbegin() + 1, starts.rend());
    FStarts.push_back(int(n));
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
    return TItems(FItems + FStarts[size_t(page)], FItems + FStarts[size_t(page) + 1]);
}

double TPageList::MaxValueOf(int page) const {
    if (page < 0 || page >= Count())
        return 0;
    return FMaxValues[size_t(page)];
}

double TPageList::MaxValue() const {
    return MaxValueOf(FIndex);
}

int TPageList::PageOfIndex(int readingIndex) const {
    if (readingIndex < 0 || Count() == 0)
        return -1;
    if (FPageOf.empty()) {
        int top = 0;
        for (int page = 0; page < Count(); ++page)
            for (const TPageItem& item : GetItems(page))
                top = std::max(top, item.Index);
        FPageOf.assign(size_t(top) + 1, -1);
        for (int page = 0; page < Count(); ++page)
            for (const TPageItem& item : GetItems(page))
                if (item.Index >= 0)
                    FPageOf[size_t(item.Index)] = page;
    }
    return size_t(readingIndex) < FPageOf.size() ? FPageOf[size_t(readingIndex)] : -1;
}
