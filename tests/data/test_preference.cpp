// Chart and PDF preferences and their settings texts in the options row.
#include "DataTestHelpers.h"
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "core/session/vm.Common.h"
#include "glucose/m.Preference.h"
#include "support/TestSupport.h"

namespace {

// Comma text trims spaces around unquoted items, reads a doubled quote inside a quoted item as one
// quote, and keeps commas inside quotes; writing it back quotes only the item that needs it.
TEST(SettingsList, CommaAndLineTextsRoundTrip) {
    TSettingsList list;
    list.SetCommaText(
        QStringLiteral(" AutoRangeX=False , \"Title=A \"\"big\"\" chart, daily\",ChartLayout=clTab"));
    // Lookup ignores the key's case, so "title" finds the "Title" item.
    EXPECT_EQ(list.Value(QStringLiteral("title")), QStringLiteral("A \"big\" chart, daily"));
    EXPECT_EQ(list.Value(QStringLiteral("AUTORANGEX")), QStringLiteral("False"));
    EXPECT_EQ(list.CommaText(),
              QStringLiteral("AutoRangeX=False,\"Title=A \"\"big\"\" chart, daily\",ChartLayout=clTab"));
    TSettingsList again;
    again.SetCommaText(list.CommaText());
    // Reading the written text back must give the same lines, so writer and reader agree on
    // quoting.
    EXPECT_EQ(again.Lines(), list.Lines());

    // a value that ends in a no-break space (or begins with an ideographic one) keeps it when written
    list.SetCommaText(QStringLiteral("\"Title=Ward 3\u00A0\",\"\u3000Name=x\""));
    // Writing has to quote items whose leading or trailing characters are such spaces, or the next
    // read would trim them away.
    again.SetCommaText(list.CommaText());
    EXPECT_EQ(again.Lines(), list.Lines());
    EXPECT_EQ(again.Value(QStringLiteral("Title")), QStringLiteral("Ward 3\u00A0"));

    // Line text accepts both "\r\n" and "\n" endings but always writes "\r\n", also after the last
    // item; an empty value such as "Empty=" is a valid item.
    list.SetLinesText(QStringLiteral("EmbeddedFont=True\r\nFont=Sans\nEmpty=\r\n"));
    EXPECT_EQ(list.LinesText(), QStringLiteral("EmbeddedFont=True\r\nFont=Sans\r\nEmpty=\r\n"));
}

TEST(SettingsList, MalformedTextsAreRejectedAndTheListKept) {
    TSettingsList list;
    list.SetCommaText(QStringLiteral("A=1"));
    // The four texts are an unclosed quote, an item with no '=', text after a closing quote, and
    // an empty key.
    for (const char* text : {"A=2,\"B=1", "A=2,NoValue", "\"A=2\"x", "=3"})
        EXPECT_THROW(list.SetCommaText(QLatin1String(text)), EPreferenceText) << text;
    EXPECT_THROW(list.SetLinesText(QStringLiteral("EmbeddedFont=True\r\ngarbage\r\n")), EPreferenceText);
    // A rejected text throws before anything is replaced, so the list still holds what the last
    // good call set.
    EXPECT_EQ(list.Lines(), QStringList{QStringLiteral("A=1")});
}

class Preferences : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Every layout-changed event raised on the router during a test is counted in
        // FLayoutEvents.
        MsgRouter().On(ev::enChartLayoutChanged, [this] { ++FLayoutEvents; });
    }
    // Counts rows in the file's option table, so a test can see whether anything reached the disk.
    qint64 OptionRows() { return RowCount(DbFile(), "option"); }
    TPreferenceChart& Chart() { return modelOf<TPreferenceChart>(); }
    int FLayoutEvents = 0;
};

TEST_F(Preferences, FreshDefaultsStayInMemoryUntilTheFirstChange) {
    EXPECT_FALSE(Chart().XAxisAutoRange());
    EXPECT_EQ(Chart().Layout(), clSingle);
    EXPECT_FALSE(modelOf<TPreferencePDF>().EmbeddedFont());
    // Reading the defaults writes no option row.
    EXPECT_EQ(OptionRows(), 0);

    Chart().SetXAxisAutoRange(true);
    // The first change writes the whole chart text, with the unchanged layout included.
    EXPECT_EQ(FDB->Option().ChartSettings, QStringLiteral("AutoRangeX=True,ChartLayout=clSingle"));
    modelOf<TPreferencePDF>().SetEmbeddedFont(true);
    // PDF settings are kept in line form, so even one item ends in "\r\n".
    EXPECT_EQ(FDB->Option().PDFSettings, QStringLiteral("EmbeddedFont=True\r\n"));

    // Reopening proves both texts were read back from the row, not kept in memory.
    CloseDatabase();
    OpenDatabase();
    EXPECT_TRUE(Chart().XAxisAutoRange());
    EXPECT_TRUE(modelOf<TPreferencePDF>().EmbeddedFont());
}

TEST_F(Preferences, LayoutChangesSaveAndPublishOnlyWhenTheyChange) {
    // Setting the layout it already has neither publishes nor saves.
    Chart().SetLayout(clSingle);
    EXPECT_EQ(FLayoutEvents, 0);
    EXPECT_EQ(OptionRows(), 0);
    Chart().SetLayout(clTab);
    EXPECT_EQ(FLayoutEvents, 1);
    // The comparison yields 1 only if row ID 1 holds exactly this text.
    EXPECT_EQ(
        ScalarOf(DbFile(), QStringLiteral("SELECT [ChartSettings] = 'AutoRangeX=False,ChartLayout=clTab' "
                                          "FROM [option] WHERE [ID] = 1")),
        1);
    // the auto range is saved even when unchanged
    ExecSql(DbFile(), QStringLiteral("UPDATE [option] SET [ChartSettings] = ''"));
    // The column was emptied behind the model's back; setting the same false value still rewrites
    // it, so its length is above zero.
    Chart().SetXAxisAutoRange(false);
    EXPECT_EQ(ScalarOf(DbFile(), QStringLiteral("SELECT length([ChartSettings]) > 0 FROM [option]")), 1);
}

TEST_F(Preferences, StoredTextsAreReadTolerantly) {
    // Layout values are matched without case or the "cl" prefix; an unknown value or a missing key
    // falls back to clSingle.
    const std::pair<const char*, TChartLayout> layouts[] = {{"ChartLayout=Tab", clTab},
                                                            {"ChartLayout=Grid", clSingle},
                                                            {"chartlayout=cltab", clTab},
                                                            {"X=1", clSingle}};
    for (const auto& [text, layout] : layouts) {
        Chart().Update(QLatin1String(text));
        EXPECT_EQ(Chart().Layout(), layout) << text;
    }
    // A boolean spelled "true" in lower case is not read as true, so both flags stay false.
    Chart().Update(QStringLiteral("AutoRangeX=true"));
    EXPECT_FALSE(Chart().XAxisAutoRange());
    modelOf<TPreferencePDF>().Update(QStringLiteral("EmbeddedFont=true\r\n"));
    EXPECT_FALSE(modelOf<TPreferencePDF>().EmbeddedFont());
}

// A bare subclass gives the tests an object with TvmHasOption's option properties.
class OptionViewModel : public TvmHasOption {};

TEST_F(Preferences, ViewModelPropertiesWorkOnTheOptionsRow) {
    OptionViewModel vm;
    int languageEvents = 0;
    MsgRouter().On(ev::enLanguageChanged, [&] { ++languageEvents; });
    EXPECT_EQ(vm.Language(), 1033);
    vm.SetLanguage(1033);
    EXPECT_EQ(std::pair(languageEvents, OptionRows()), std::pair(0, qint64(0)));
    // Changing the language raises one event and writes the row, which stores 3 for 1035.
    vm.SetLanguage(1035);
    EXPECT_EQ(std::pair(languageEvents, OptionRows()), std::pair(1, qint64(1)));
    EXPECT_EQ(FDB->Option().Language, 3);

    vm.SetGlucoseUnit(1);
    EXPECT_EQ(vm.GlucoseUnitStr(), QStringLiteral("mmol/L"));
    vm.SetGlucoseUnit(2);
    // Unit 2 gives an empty unit text.
    EXPECT_EQ(vm.GlucoseUnitStr(), QString());
    vm.SetPasswordUse(true);
    vm.SetPassword(QStringLiteral("Secret"));
    EXPECT_EQ(FDB->Option().PasswordUse, 1);
    EXPECT_TRUE(FDB->Option().PasswordMatches(QStringLiteral("Secret")));
    vm.SetChartLayout(clTab);
    EXPECT_EQ(vm.ChartLayout(), clTab);
    // The view model's layout setter goes through the chart model, so the same layout event is
    // raised.
    EXPECT_EQ(FLayoutEvents, 1);
    vm.SetXAxisAutorange(true);
    EXPECT_TRUE(vm.XAxisAutorange());
}

// While another connection holds an exclusive lock, every change must fail without touching
// memory, the file or the listeners.
TEST_F(Preferences, ARefusedSaveKeepsMemoryAndFileInStep) {
    OptionViewModel vm;
    int languageEvents = 0;
    QStringList told;
    MsgRouter().On(ev::enLanguageChanged, [&] { ++languageEvents; });
    // The handler takes the failure text from the router's current event value.
    MsgRouter().On(ev::enOptionNotSaved, [&] { told << MsgRouter().Value<QString>(); });
    // the view-model's setters tell a refused save; the model below raises it
    const std::pair<const char*, std::function<bool()>> changes[] = {
        {"language",
         [&] {
             return vm.SetLanguage(1035);
         }},
        {"chart layout",
         [&] {
             return vm.SetChartLayout(clTab);
         }},
        {"auto range",
         [&] {
             return vm.SetXAxisAutorange(true);
         }},
        {"embedded font",
         [] {
             // SetEmbeddedFont reports failure only by throwing, so the lambda turns the exception
             // into false.
             try {
                 modelOf<TPreferencePDF>().SetEmbeddedFont(true);
                 return true;
             } catch (const EOptionNotSaved& e) {
                 EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The setting could not be saved")));
                 return false;
             }
         }},
    };
    {
        // another program holds the file
        TSqlConnection other(DbFile(), TSqlConnection::TOpenMode::ReadWrite, 100);
        // The lock lasts until `other` is destroyed at the closing brace below.
        other.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
        for (const auto& [what, change] : changes)
            EXPECT_FALSE(change()) << what << " reported no failure";
        // Only the three view-model setters post the not-saved event; the PDF model's failure
        // comes as the exception instead.
        ASSERT_EQ(told.size(), 3);
        for (const QString& text : told)
            EXPECT_TRUE(text.startsWith(QStringLiteral("The setting could not be saved")))
                << text.toStdString();
        EXPECT_EQ(vm.Language(), 1033);
        EXPECT_EQ(vm.ChartLayout(), clSingle);
        EXPECT_FALSE(vm.XAxisAutorange());
        EXPECT_FALSE(modelOf<TPreferencePDF>().EmbeddedFont());
        EXPECT_EQ(FDB->Option().ChartSettings, QString());
        EXPECT_EQ(FDB->Option().PDFSettings, QString());
        EXPECT_EQ(std::pair(languageEvents, FLayoutEvents), std::pair(0, 0));
    }
    // Nothing was written while the file was locked, so no option row exists afterwards.
    EXPECT_EQ(OptionRows(), 0);

    // once the file is free, the same changes are saved and seen by the next start
    for (const auto& [what, change] : changes)
        EXPECT_TRUE(change()) << what;
    // Only the language and layout changes publish events, one each.
    EXPECT_EQ(std::pair(languageEvents, FLayoutEvents), std::pair(1, 1));
    CloseDatabase();
    OpenDatabase();
    // After a reopen all four changes are read back from the file.
    EXPECT_EQ(FDB->Option().Language, 3);
    EXPECT_EQ(Chart().Layout(), clTab);
    EXPECT_TRUE(Chart().XAxisAutoRange());
    EXPECT_TRUE(modelOf<TPreferencePDF>().EmbeddedFont());
}

} // namespace
