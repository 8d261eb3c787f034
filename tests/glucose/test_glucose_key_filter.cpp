/*
 * Checks TGlucoseKeyFilter, which Install attaches to a QLineEdit together with a unit and a
 * callback returning the current TFormatSettings. In mg/dL only digits pass. In mmol/L, digits and
 * at most one decimal separator pass, and the separator is the one the callback returns at the
 * moment of typing. Typed keys that break the rule are dropped one by one, while inserted text
 * that breaks it is refused whole.
 */
#include "view/widgets/mvw.GlucoseKeyFilter.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Wraps a fixed separator in a TFmtSettingsSource callback.
TFmtSettingsSource Separator(char ASeparator) {
    return [ASeparator] {
        return TFormatSettings{QLatin1Char(ASeparator)};
    };
}

struct TTyping {
    TGlucoseUnit unit;
    char separator;
    const char* before;
    const char* keys;
    const char* after;
};

TEST(GlucoseKeyFilter, TypedKeys) {
    // "1.2.3" gives "1.23" because a second separator is dropped. With "3," already present,
    // typing "9," gives "3,9" since the existing text counts. Letters such as "Lo" never pass.
    const TTyping table[] = {
        {guMgdL, '.', "", "12a.3,4 -5", "12345"}, {guMgdL, ',', "", "1,2", "12"},
        {guMmolL, '.', "", "5.5", "5.5"},         {guMmolL, '.', "", "1.2.3", "1.23"},
        {guMmolL, '.', "", "7,1", "71"},          {guMmolL, ',', "", "7.1,2,3", "71,23"},
        {guMmolL, ',', "3,", "9,", "3,9"},        {guMmolL, '.', "", "Lo", ""},
    };
    for (const TTyping& row : table) {
        SCOPED_TRACE(testing::Message() << row.unit << " '" << row.separator << "' " << row.keys);
        QLineEdit edit;
        edit.setText(QString::fromLatin1(row.before));
        TGlucoseKeyFilter::Install(&edit, row.unit, Separator(row.separator));
        edit.show();
        QTest::keyClicks(&edit, QString::fromLatin1(row.keys));
        EXPECT_EQ(edit.text(), QString::fromLatin1(row.after));
    }
}

TEST(GlucoseKeyFilter, EditingKeysPass) {
    QLineEdit edit;
    TGlucoseKeyFilter::Install(&edit, guMmolL, Separator('.'));
    edit.show();
    QTest::keyClicks(&edit, QStringLiteral("12.5"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("12"));
    // Once the separator is gone it may be typed again.
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, QStringLiteral(".4"));
    // Home and Delete remove the leading 1, so ".4" is typed in front of the 2.
    EXPECT_EQ(edit.text(), QStringLiteral(".42"));
}

TEST(GlucoseKeyFilter, PastedTextFollowsTheSameRule) {
    const std::tuple<TGlucoseUnit, const char*, const char*> table[] = {
        {guMgdL, "123", "123"},  {guMgdL, "1.5", ""},    {guMgdL, "abc", ""},
        {guMmolL, "7.5", "7.5"}, {guMmolL, "7.5.1", ""}, {guMmolL, "7,5", ""},
    };
    for (const auto& [unit, pasted, after] : table) {
        SCOPED_TRACE(pasted);
        QLineEdit edit;
        TGlucoseKeyFilter::Install(&edit, unit, Separator('.'));
        // insert sends no key events, yet the filter still judges the whole text and refuses it
        // entirely, as with "7.5.1".
        edit.insert(QString::fromLatin1(pasted));
        EXPECT_EQ(edit.text(), QString::fromLatin1(after));
    }
}

TEST(GlucoseKeyFilter, InstallingAgainRetunesTheOneFilter) {
    QLineEdit edit;
    TGlucoseKeyFilter* first = TGlucoseKeyFilter::Install(&edit, guMmolL, Separator('.'));
    // The second call returns the same filter and switches it to mg/dL, so '.' is now dropped and
    // "4.2" becomes "42".
    TGlucoseKeyFilter* second = TGlucoseKeyFilter::Install(&edit, guMgdL, Separator('.'));
    EXPECT_EQ(first, second);
    EXPECT_EQ(edit.findChildren<TGlucoseKeyFilter*>().size(), 1);
    edit.show();
    QTest::keyClicks(&edit, QStringLiteral("4.2"));
    EXPECT_EQ(edit.text(), QStringLiteral("42"));
}

TEST(GlucoseKeyFilter, FollowsTheCurrentSeparator) {
    QChar separator = QLatin1Char('.');
    QLineEdit edit;
    // The lambda captures separator by reference, so each key sees its current value. The first
    // ',' is dropped under '.', and after the switch '.' is dropped and ',' passes.
    TGlucoseKeyFilter::Install(&edit, guMmolL, [&] { return TFormatSettings{separator}; });
    edit.show();
    QTest::keyClicks(&edit, QStringLiteral("1,"));
    separator = QLatin1Char(',');
    QTest::keyClicks(&edit, QStringLiteral(".,5"));
    EXPECT_EQ(edit.text(), QStringLiteral("1,5"));
}

} // namespace
