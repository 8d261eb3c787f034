/*
 * Tests the translation service: date patterns and number separators per language, picking up a
 * stored language change, texts chosen by role, name order, report fonts, re-translating an open
 * window, and typing target bounds in the display unit. The fixture builds Ti18n on top of
 * DatabaseTest's database, and StoreLanguage is how most tests switch language: it writes the
 * options and then sends the change notification. The service is created after the database and
 * destroyed before it.
 */
#include "app/widgets/v.Main.h"
#include "core/base/mEvents.h"
#include "data/svc.DB.h"
#include "glucose/m.Measurements.Glucose.Common.h"
#include "glucose/mLanguage.h"
#include "i18n/svc.i18n.h"
#include "support/PluggedMeter.h"
#include "support/TestSupport.h"

#include <QtTest/QTest>

#include <QApplication>
#include <QFontInfo>
#include <QToolButton>

namespace {

class I18nTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Created after the base SetUp, so the service starts from the stored Language option,
        // which the first check of LanguageChangeReDerivesFormatsAndCatalog compares against
        // Culture().
        FI18n = std::make_unique<Ti18n>();
    }
    void TearDown() override {
        // Released before the base TearDown, the reverse of SetUp, so the service does not outlive
        // the database it reads.
        FI18n.reset();
        DatabaseTest::TearDown();
    }
    // Writes DateFormat as well, so a call without it resets the date code to 0. The assertions
    // that follow each call depend on the enLanguageChanged notification to make the service
    // re-derive its formats.
    void StoreLanguage(int index, int dateFormat = 0) {
        TDB::Instance().Option().Language = index;
        TDB::Instance().Option().DateFormat = dateFormat;
        MsgRouter().Notify(ev::enLanguageChanged);
    }
    std::unique_ptr<Ti18n> FI18n;
};

TEST(I18nFormats, DatePatternOfCodeWithTheLanguageSeparator) {
    struct Case {
        int code;
        const char* separator;
        const char* expected;
    } cases[] = {{0, "/", "yyyy/mm/dd"}, {1, ".", "mm.dd.yyyy"},  {2, "-", "dd-mm-yyyy"},
                 {7, ".", "yyyy.mm.dd"}, {-1, "/", "yyyy/mm/dd"}, {1, "", "mm/dd/yyyy"}};
    // Codes -1 and 7 give the same order as 0, and an empty separator falls back to "/": code 1
    // with "" gives "mm/dd/yyyy".
    for (const Case& c : cases)
        EXPECT_EQ(Ti18n::DatePatternOf(c.code, QLatin1String(c.separator)), QLatin1String(c.expected))
            << c.code;
    // The month field "mm" becomes Qt's "MM", and the minute field "nn" becomes "mm".
    EXPECT_EQ(Ti18n::QtPattern(QStringLiteral("dd.mm.yyyy hh:nn")), QStringLiteral("dd.MM.yyyy hh:mm"));
}

TEST(I18nFormats, EachLanguageHasItsOwnSeparators) {
    struct Case {
        int language;
        char decimal;
        const char* datePattern; // code 1
    } cases[] = {{TLanguage::Korean, '.', "mm.dd.yyyy"},
                 {TLanguage::English, '.', "mm/dd/yyyy"},
                 {TLanguage::Chinese, '.', "mm/dd/yyyy"},
                 {TLanguage::Finnish, ',', "mm.dd.yyyy"},
                 {TLanguage::Swedish, ',', "mm-dd-yyyy"},
                 {TLanguage::Italian, ',', "mm/dd/yyyy"},
                 {7, '.', "mm/dd/yyyy"}};
    // Language 7 is not a known language and gets English's separators. The date separator differs
    // even between languages that share a decimal separator: Korean and Finnish use ".", Swedish
    // uses "-".
    for (const Case& c : cases) {
        const TFormatSettings fmt = Ti18n::FormatSettingsOf(c.language, 1);
        EXPECT_EQ(fmt.DecimalSeparator, QLatin1Char(c.decimal)) << c.language;
        EXPECT_EQ(fmt.ShortDateFormat, QLatin1String(c.datePattern)) << c.language;
        EXPECT_FALSE(fmt.ShortTimeFormat.isEmpty());
    }
}

TEST_F(I18nTest, LanguageChangeReDerivesFormatsAndCatalog) {
    EXPECT_EQ(FI18n->Culture(), TDB::Instance().Option().Language);
    // Date code 2 with Finnish's "." separator gives "dd.mm.yyyy", as checked on the next lines.
    StoreLanguage(TLanguage::Finnish, 2);
    EXPECT_EQ(Ti18n::CurrentLanguageIndex(), TLanguage::Finnish);
    EXPECT_EQ(FI18n->DateFmt(), QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(FI18n->DecimalSeparator(), QLatin1Char(','));
    // The shared format settings follow the service, so the mmol/L text below is written with the
    // Finnish decimal comma.
    EXPECT_EQ(CurrentFmtSettings().DecimalSeparator, QLatin1Char(',')) << "glucose texts follow the language";
    EXPECT_EQ(TmgdL::ToMmolL(71), QStringLiteral("3,9"));
    EXPECT_EQ(Ti18n::OtherStr(), QStringLiteral("Muu"));
    EXPECT_EQ(FI18n->DateStr(QStringLiteral("2026-03-04 05:06:07.000")), QStringLiteral("04.03.2026"));
    // An empty stored date gives an empty text, not a formatting of some default date.
    EXPECT_EQ(FI18n->DateStr(QString()), QString());

    // StoreLanguage also resets the date code to 0 here, which is why the date then reads year
    // first with "/".
    StoreLanguage(7); // not a known language: English's catalog and formats
    EXPECT_EQ(FI18n->Culture(), TLanguage::English);
    EXPECT_EQ(Ti18n::OtherStr(), QStringLiteral("Other"));
    EXPECT_EQ(FI18n->DateStr(QStringLiteral("2026-03-04 05:06:07.000")), QStringLiteral("2026/03/04"));
}

TEST_F(I18nTest, DomainTexts) {
    StoreLanguage(TLanguage::English);
    EXPECT_EQ(Ti18n::HypoFilterFmt(), QStringLiteral("Hypo ( Glucose < %s)"));
    EXPECT_EQ(Ti18n::HyperFilterFmt(), QStringLiteral("Hyper ( Glucose > %s)"));
    struct Event {
        int word;
        const char* text;
    } events[] = {{0x10, "Pre-meal"}, {0x30, "Pre-meal"}, {0x20, "Post-meal"}, {0x22, "Post-meal"},
                  {0x02, "CS"},       {0x00, ""},         {0x01, ""}};
    for (const Event& e : events)
        EXPECT_EQ(Ti18n::GlucoseEventStr(e.word), QLatin1String(e.text)) << e.word;

    QString gender = QStringLiteral("kept");
    // Code 2 is not a gender the service names, so the out parameter keeps the caller's value.
    Ti18n::GenderStr(2, gender);
    EXPECT_EQ(gender, QStringLiteral("kept"));
    Ti18n::GenderStr(1, gender);
    EXPECT_EQ(gender, QStringLiteral("Male"));
    EXPECT_EQ(Ti18n::DiabetesTypeStr(0), QStringLiteral("Type 1"));
    EXPECT_EQ(Ti18n::DiabetesTypeStr(2), QStringLiteral("Other"));
    // Diabetes types run from 0 to 2. Code 3 gives an empty text.
    EXPECT_EQ(Ti18n::DiabetesTypeStr(3), QString());
    EXPECT_EQ(Ti18n::GetAnalyserRowStr(arTotal), QStringLiteral("Total"));
    EXPECT_EQ(Ti18n::GetPeriodTypeStr(awTotal), QStringLiteral("Whole period"));
    EXPECT_EQ(Ti18n::GetPeriodTypeStr(awChart), QStringLiteral("Graph"));

    struct Font {
        int language;
        const char* font;
    } fonts[] = {{TLanguage::English, "MS Sans Serif"}, {TLanguage::Finnish, "MS Sans Serif"},
                 {TLanguage::Korean, "Gulim"},          {TLanguage::Chinese, "SimSun"},
                 {TLanguage::Italian, "Arial"},         {7, "MS Sans Serif"}};
    for (const Font& f : fonts) {
        // The font name follows the stored language. Language 7 gets English's font.
        StoreLanguage(f.language);
        EXPECT_EQ(Ti18n::PDFExportFontName(), QLatin1String(f.font)) << f.language;
    }
}

// "Total" and "Other" each have two roles, and a language may need two words for them: Finnish
// sums a statistics row ("Yhteensä") but names the whole period of readings ("Koko jakso").
TEST_F(I18nTest, TotalAndOtherAreTranslatedByTheirRole) {
    struct Case {
        int language;
        const char *row, *period, *meal, *diabetesType;
    } cases[] = {{TLanguage::English, "Total", "Whole period", "Other", "Other"},
                 {TLanguage::Finnish, "Yhteensä", "Koko jakso", "Muu", "Muu"},
                 {TLanguage::Swedish, "Totalt", "Hela perioden", "Övrigt", "Annan"},
                 {TLanguage::Korean, "전체", "전체 기간", "기타", "기타"},
                 {TLanguage::Chinese, "总计", "全部时间段", "其他", "其他"},
                 {TLanguage::Italian, "Totale", "Intero periodo", "Altro", "Altro"}};
    for (const Case& c : cases) {
        // Each language is stored first, because these static calls read the language from the
        // options.
        StoreLanguage(c.language);
        EXPECT_EQ(Ti18n::GetAnalyserRowStr(arTotal), QString::fromUtf8(c.row)) << c.language;
        EXPECT_EQ(Ti18n::GetPeriodTypeStr(awTotal), QString::fromUtf8(c.period)) << c.language;
        EXPECT_EQ(Ti18n::GetAnalyserRowStr(arOther), QString::fromUtf8(c.meal)) << c.language;
        EXPECT_EQ(Ti18n::DiabetesTypeStr(2), QString::fromUtf8(c.diabetesType)) << c.language;
    }
}

// A full name as the interface language writes it, the same wherever it is shown.
TEST_F(I18nTest, FullNameFollowsTheLanguagesNameOrder) {
    struct Case {
        int language;
        const char *first, *last, *full;
    } cases[] = {
        {TLanguage::English, "Anna", "Berg", "Anna Berg"},
        {TLanguage::Finnish, "Mirja", "Lahti", "Mirja Lahti"},
        {TLanguage::Swedish, "Anna", "Berg", "Anna Berg"},
        {TLanguage::Italian, "Giulia", "Rossi", "Giulia Rossi"},
        {TLanguage::Korean, "민준", "김", "김민준"},
        {TLanguage::Chinese, "小明", "王", "王小明"},
        {TLanguage::Korean, "Anna", "Berg", "Berg Anna"},  // the order is the language's, not the name's
        {TLanguage::Chinese, "Anna", "Berg", "Berg Anna"}, // and Latin letters keep their space
        {TLanguage::Korean, "민준", "Kim", "Kim 민준"},
        {TLanguage::English, "민준", "김", "김민준"}, // but a name in Hangul or Han is one word in any
        {TLanguage::Swedish, "小明", "王", "王小明"}, // language, family name first
        {7, "Anna", "Berg", "Anna Berg"},             // an unknown language runs in English
        {TLanguage::Finnish, "", "Lahti", "Lahti"},   // one name alone, without a stray space
        {TLanguage::Chinese, "小明", "", "小明"},
        {TLanguage::English, " Anna ", " Berg", "Anna Berg"},
        {TLanguage::English, "", "", ""},
    };
    for (const Case& c : cases) {
        // FullName reads the order from the stored language, so each case stores its language
        // first. The cases show that a name written only in Hangul or Han is joined without a
        // space, family name first, in any language.
        StoreLanguage(c.language);
        EXPECT_EQ(Ti18n::FullName(QString::fromUtf8(c.first), QString::fromUtf8(c.last)),
                  QString::fromUtf8(c.full))
            << c.language << " " << c.first << "/" << c.last;
    }
}

TEST(I18nFonts, ReportFontsResolveToInstalledFamilies) {
    struct Case {
        const char* asked;
        const char* family;
    } cases[] = {{"Gulim", "Noto Sans CJK KR"},
                 {"SimSun", "Noto Serif CJK SC"},
                 {"Arial", "Liberation Sans"},
                 {"MS Sans Serif", "DejaVu Sans"},
                 {"Tahoma", "DejaVu Sans"}};
    // QFontInfo reports the family that the font system actually resolves for the asked name, so
    // these expectations hold only where those families are installed.
    for (const Case& c : cases)
        EXPECT_EQ(QFontInfo(QFont(QLatin1String(c.asked))).family(), QLatin1String(c.family)) << c.asked;
}

TEST_F(I18nTest, SwitchingTheCultureReTranslatesOpenWindows) {
    TvMain window;
    window.show();
    auto* about = window.findChild<QToolButton*>(QStringLiteral("ButtonAbout"));
    // The plugged meter makes the main window show its cable panel. The test waits up to five
    // seconds for the panel, and the ASSERT ends the test if it never becomes visible.
    TPluggedMeter cable{TMeterOptions{}};
    auto* strip = window.findChild<QWidget*>(QStringLiteral("PanelCP210x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, 5000));
    const std::pair<int, const char*> languages[] = {
        {TLanguage::Korean, "정보"},     {TLanguage::English, "About"}, {TLanguage::Chinese, "关于"},
        {TLanguage::Finnish, "Tietoja"}, {TLanguage::Swedish, "Om"},    {TLanguage::Italian, "Informazioni"}};
    for (const auto& [language, text] : languages) {
        // SetCulture is called directly rather than through StoreLanguage. processEvents then
        // delivers the change to the open window before the button text is read.
        FI18n->SetCulture(language);
        QApplication::processEvents();
        EXPECT_EQ(about->text(), QString::fromUtf8(text)) << language;
        // One screenshot per language, named by its catalog code.
        SaveScreenshot(&window, QStringLiteral("main_window_%1").arg(Ti18n::CatalogCode(language)));
    }
}

} // namespace

namespace {

TEST_F(I18nTest, TargetBoundsTypedInTheDisplayUnit) {
    TvmHasOption vm;
    // Language is set after the view model is created, so parsing and display use the Swedish
    // comma.
    StoreLanguage(TLanguage::Swedish); // comma decimal separator
    struct Case {
        int unit;
        const char* typed;
        int storedHypo;
        const char* shown;
    } cases[] = {{guMmolL, "3,9", 71, "3,9"},
                 {guMmolL, "2,8", 51, "2,8"},
                 {guMgdL, "65", 65, "65"},
                 {5, "3,9", 70, ""}};
    for (const Case& c : cases) {
        vm.SetGlucoseUnit(c.unit);
        vm.SetHypoStr(QLatin1String(c.typed));
        EXPECT_EQ(TDB::Instance().Option().Hypo, c.storedHypo) << c.typed;
        EXPECT_EQ(vm.HypoStr(), QLatin1String(c.shown)) << c.typed;
    }
    vm.SetGlucoseUnit(guMmolL);
    vm.SetHyperStr(QStringLiteral("11,1"));
    EXPECT_EQ(TDB::Instance().Option().Hyper, 200);
    // A period where the language expects a comma raises EConvertError, and the stored Hyper keeps
    // the 200 from "11,1".
    EXPECT_THROW(vm.SetHyperStr(QStringLiteral("11.1")), EConvertError) << "only the language's separator";
    EXPECT_EQ(TDB::Instance().Option().Hyper, 200) << "a refused text changes nothing";
}

} // namespace
