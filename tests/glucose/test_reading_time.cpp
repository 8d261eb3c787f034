// Stored dates read as the meter's wall-clock fields, whatever the time zone of the desktop.
#include "glucose/m.Measurements.Glucose.Analyser.h"
#include "glucose/m.Measurements.Glucose.Reading.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// Runs with TZ set to a zone with summer time, and puts the caller's TZ back.
class SummerTimeZone : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        FHad = old != nullptr;
        if (FHad)
            FOld = old;
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
    }
    void TearDown() override {
        if (FHad)
            ::setenv("TZ", FOld.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool FHad = false;
    std::string FOld;
};

TEST_F(SummerTimeZone, FieldsAreTheTextsWallClockTime) {
    struct TCase {
        const char* Text;
        int Year, Month, Day, Hour, Minute, MSecOfMinute, Weekday;
    } cases[] = {
        // the hour that the clocks skip in spring: a meter that was not moved still records it
        {"2026-03-29 02:30:00.000", 2026, 3, 29, 2, 30, 0, 7},
        // the hour that comes twice in autumn
        {"2026-10-25 02:30:15.250", 2026, 10, 25, 2, 30, 15250, 7},
        {"2024-02-29 23:59:59.999", 2024, 2, 29, 23, 59, 59999, 4},
        {"2000-01-01 00:00:00.000", 2000, 1, 1, 0, 0, 0, 6},
        {"2026-12-07 08:00:00.000", 2026, 12, 7, 8, 0, 0, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const std::optional<TReadingTime> at = TReadingTime::Parse(QString::fromLatin1(c.Text));
        ASSERT_TRUE(at);
        EXPECT_EQ(at->Date(), QDate(c.Year, c.Month, c.Day));
        EXPECT_EQ(at->Hour(), c.Hour);
        EXPECT_EQ(at->MinuteOfDay(), c.Hour * 60 + c.Minute);
        EXPECT_EQ(at->MSecs % 60000, c.MSecOfMinute);
        EXPECT_EQ(at->DayOfWeek(), c.Weekday);
        EXPECT_EQ(at->Text(), QString::fromLatin1(c.Text)) << "the stored form again";
        EXPECT_EQ(TReadingTime::Parse(std::string_view(c.Text)), at) << "the same from the stored bytes";
    }
    // a local date-time cannot hold the skipped hour (the statistics refused such a reading when
    // they read it that way): the fields hold it
    const TReadingTime gap = *TReadingTime::Parse(QStringLiteral("2026-03-29 02:30:00.000"));
    EXPECT_FALSE(gap.DateTime().isValid()) << "the zone has the gap this test is about";
    EXPECT_EQ(gap.Hour(), 2);
}

TEST(ReadingTime, TextsThatAreNoRealDateAndTimeAreRefused) {
    for (const char* bad :
         {"", "2023-02-29 08:00:00.000", "2020-13-01 08:00:00.000", "2020-03-05 24:00:00.000",
          "2020-03-05 07:60:00.000", "2020-03-05 07:41:09", "2020-03-05 07:41:09.1x0",
          "-020-03-05 07:41:09.120", "２０２０-03-05 07:41:09.120"}) {
        EXPECT_FALSE(TReadingTime::Parse(QString::fromUtf8(bad))) << bad;
        EXPECT_FALSE(TReadingTime::Parse(std::string_view(bad))) << bad;
    }
}

// The day number is the calendar's for every day of the years a meter can give, leap days and
// century years included.
TEST(ReadingTime, DayNumberIsTheCalendarsForEveryDay) {
    for (QDate date(1600, 1, 1); date.year() < 2500; date = date.addDays(1)) {
        const QString text = date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59.999");
        const std::optional<TReadingTime> at = TReadingTime::Parse(text);
        ASSERT_TRUE(at) << text.toStdString();
        ASSERT_EQ(at->Day, date.toJulianDay()) << text.toStdString();
        ASSERT_EQ(at->MSecs, 86'399'999) << text.toStdString();
        // the stored bytes, as a load reads them, twice a day
        const QByteArray bytes = text.toUtf8();
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(TReadingTime::Parse(std::string_view(bytes.constData(), size_t(bytes.size()))), at)
                << text.toStdString();
    }
    for (const char* bad : {"1900-02-29 08:00:00.000", "2100-02-29 08:00:00.000", "0000-03-01 08:00:00.000",
                            "2024-04-31 08:00:00.000", "2024-00-10 08:00:00.000", "2024-01-00 08:00:00.000"})
        EXPECT_FALSE(TReadingTime::Parse(std::string_view(bad))) << bad;
    EXPECT_TRUE(TReadingTime::Parse(std::string_view("2000-02-29 08:00:00.000")));
}

TEST(ReadingTime, OrderIsTimeOrderAcrossDaysAndYears) {
    const char* texts[] = {"1999-12-31 23:59:59.999", "2000-01-01 00:00:00.000", "2000-01-01 00:00:00.001",
                           "2000-01-02 00:00:00.000", "2026-03-29 02:30:00.000", "2026-03-29 03:10:00.000"};
    for (size_t i = 1; i < std::size(texts); ++i) {
        const TReadingTime a = *TReadingTime::Parse(QString::fromLatin1(texts[i - 1]));
        const TReadingTime b = *TReadingTime::Parse(QString::fromLatin1(texts[i]));
        EXPECT_LT(a, b) << texts[i - 1] << " before " << texts[i];
        EXPECT_LT(a.Stamp(), b.Stamp()) << texts[i - 1] << " before " << texts[i];
    }
}

// The weekday table and the first and last moment come from the fields: a reading in the skipped
// hour of a Sunday is counted on Sunday (as a local date-time it is invalid and was refused).
TEST_F(SummerTimeZone, AnalysisReadsWeekdayAndMomentsFromTheFields) {
    TLogAnalysis a;
    a.Clear(70, 180);
    const TReadingTime sunday = *TReadingTime::Parse(QStringLiteral("2026-03-29 02:30:00.000"));
    const TReadingTime monday = *TReadingTime::Parse(QStringLiteral("2026-03-30 00:00:00.000"));
    a.Add(100, 0, monday);
    a.Add(200, 0, sunday);
    a.Calc();
    EXPECT_EQ(a.DayInfos(6).Cnt(), 1);
    EXPECT_EQ(a.DayInfos(6).Max, 200);
    EXPECT_EQ(a.DayInfos(0).Cnt(), 1);
    EXPECT_EQ(a.StartOfDay().date(), QDate(2026, 3, 29));
    EXPECT_EQ(a.EndOfDay().date(), QDate(2026, 3, 30));
}

} // namespace
