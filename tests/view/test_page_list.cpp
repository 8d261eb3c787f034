// Cutting readings into pages of calendar days.
#include "view/session/mPageList.h"
#include "view/session/vm.Glucose.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

// Day number of 2024-month-day at the given hour, noon by default, as TDayTime counts it.
double Day(int month, int day, int hour = 12) {
    return TDayTime::FromDateTime(QDateTime(QDate(2024, month, day), QTime(hour, 0)));
}

std::vector<int> IndicesOf(TPageList::TItems items) {
    std::vector<int> out;
    for (const TPageItem& item : items)
        out.push_back(item.Index);
    return out;
}

// Days 1 and 2 share the week starting on the 1st, and days 8 and 9 share the next. Values are 100
// + day, so each page's maximum is its newest day.
TEST(PageList, FirstSecondEighthAndNinthOfJanuaryInWeeks) {
    TPageList list;
    list.SetPagePeriod(7);
    int i = 0;
    for (int day : {1, 2, 8, 9})
        list.Add(i++, 100 + day, Day(1, day, 23));
    // Pages are built only here; Count, GetItems and the page index read what Clac produced.
    list.Clac();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Index(), 0) << "the oldest page is current after building";
    EXPECT_EQ(IndicesOf(list.GetItems(0)), (std::vector<int>{1, 0})) << "newest first";
    EXPECT_EQ(IndicesOf(list.GetItems(1)), (std::vector<int>{3, 2}));
    EXPECT_EQ(list.MaxValueOf(0), 102);
    EXPECT_EQ(list.MaxValueOf(1), 109);
    EXPECT_EQ(list.PageOfIndex(2), 1);
    // PageOfIndex takes a reading index, and only indices 0 to 3 were added.
    EXPECT_EQ(list.PageOfIndex(9), -1);
}

TEST(PageList, PeriodBoundariesCountCalendarDaysNotHours) {
    struct TCase {
        int Period;
        std::vector<double> Dates;
        int Pages;
    };
    // A page spans Period calendar days from its oldest reading's day. Days 1 to 3 fill a 3-day
    // page and day 4 starts a second one.
    const TCase cases[] = {
        {1, {Day(1, 1, 0), Day(1, 1, 23)}, 1}, // one day, however far apart the hours
        {1, {Day(1, 1, 23), Day(1, 2, 0)}, 2}, // an hour apart, two days
        {7, {Day(1, 1, 0), Day(1, 7, 23)}, 1}, // seven calendar days
        {7, {Day(1, 1, 23), Day(1, 8, 0)}, 2}, // eight
        {3, {Day(1, 1), Day(1, 2), Day(1, 3), Day(1, 4)}, 2},
        {14, {Day(1, 1), Day(3, 1)}, 2}, // no empty pages for the weeks between
    };
    for (const TCase& c : cases) {
        TPageList list;
        list.SetPagePeriod(c.Period);
        for (size_t i = 0; i < c.Dates.size(); ++i)
            list.Add(int(i), 1, c.Dates[i]);
        list.Clac();
        EXPECT_EQ(list.Count(), c.Pages) << "period " << c.Period << ", " << c.Dates.size() << " readings";
    }
}

TEST(PageList, MovesRaiseOnlyRealChanges) {
    TPageList list;
    list.SetPagePeriod(1);
    for (int day = 1; day <= 3; ++day)
        list.Add(day, 1, Day(1, day));
    list.Clac();
    int changes = 0;
    list.OnChange = [&] {
        ++changes;
    };
    // After Clac the oldest page is current, so First and Prior at page 0 change nothing.
    list.First();
    list.Prior();
    EXPECT_EQ(changes, 0);
    list.Last();
    // Next on the last page does nothing. Only Last and the final Prior move, hence 2 changes,
    // ending on day 2's page.
    list.Next();
    EXPECT_EQ(list.Index(), 2);
    list.Prior();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(IndicesOf(list.CurrentItem()), std::vector<int>{2});
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.CurrentItem().empty());
    EXPECT_EQ(list.MaxValue(), 0);
}

// Any input order, any period: every item on exactly one page, pages in time order, none empty, each
// within the period and ending on the day of its newest item, and no fewer pages possible.
TEST(PageList, RandomReadingsInStoringOrderArePagedInTimeOrder) {
    // A fixed seed makes every round repeat exactly.
    std::mt19937 random(12);
    for (int round = 0; round < 200; ++round) {
        const int period = 1 + int(random() % 20);
        const int count = 1 + int(random() % 120);
        std::vector<double> dates;
        for (int i = 0; i < count; ++i)
            dates.push_back(Day(1, 1) + double(random() % 120000) / 1000.0);
        if (round % 2) // a download: in time order
            std::sort(dates.begin(), dates.end());
        TPageList list;
        list.SetPagePeriod(period);
        for (int i = 0; i < count; ++i)
            list.Add(i, dates[size_t(i)], dates[size_t(i)]);
        list.Clac();

        std::set<int> seen;
        double previousNewest = -1e9;
        for (int page = 0; page < list.Count(); ++page) {
            const TPageList::TItems items = list.GetItems(page);
            ASSERT_FALSE(items.empty()) << "round " << round;
            // Items run newest first, so the front is the newest and the back the oldest.
            const double newest = items.front().Date, oldest = items.back().Date;
            for (size_t k = 0; k < items.size(); ++k) {
                EXPECT_TRUE(seen.insert(items[k].Index).second);
                EXPECT_EQ(items[k].Date, dates[size_t(items[k].Index)]) << "an item keeps its reading index";
                if (k) {
                    EXPECT_LE(items[k].Date, items[k - 1].Date);
                }
            }
            EXPECT_LE(TDayTime::DayOf(newest) - TDayTime::DayOf(oldest), period - 1) << "round " << round;
            EXPECT_GT(oldest, previousNewest) << "pages do not overlap";
            EXPECT_EQ(list.MaxValueOf(page), newest) << "values are the dates here";
            previousNewest = newest;
        }
        EXPECT_EQ(int(seen.size()), count);
        EXPECT_EQ(list.GetItems(list.Count() - 1).front().Date,
                  *std::max_element(dates.begin(), dates.end()));
        // fewest pages: a greedy cover from the oldest reading
        std::vector<double> sorted = dates;
        std::sort(sorted.begin(), sorted.end());
        // Opening a new page only when a day falls past start + period - 1 gives the smallest page
        // count. The list must match it.
        int fewest = 1;
        qint64 start = TDayTime::DayOf(sorted[0]);
        for (double d : sorted)
            if (TDayTime::DayOf(d) - start > period - 1) {
                ++fewest;
                start = TDayTime::DayOf(d);
            }
        EXPECT_EQ(list.Count(), fewest) << "round " << round;
    }
}

} // namespace
