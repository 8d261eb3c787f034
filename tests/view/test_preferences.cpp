// The preferences dialog driven offscreen as a user drives it: units, limits, languages, the lock,
// the chart layout, and what its Ok saves and publishes.
#include "core/base/mEvents.h"
#include "data/mSqlite.h"
#include "data/svc.DB.h"
#include "i18n/svc.i18n.h"
#include "support/ModalAnswer.h"
#include "support/TestSupport.h"
#include "view/session/vm.PreferencesDlg.h"
#include "view/widgets/v.PreferencesDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest/QTest>

namespace {

template <class T> T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(child) << name;
    return child;
}

class PreferencesTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        TOption& o = FDB->Option();
        o.Language = 1;
        o.GlucoseUnit = 0;
        o.DateFormat = 1;
        o.Hypo = 70;
        o.Hyper = 180;
        FDB->OptionUpdate();
        FI18n = std::make_unique<Ti18n>();
    }
    void TearDown() override {
        FDialog.reset();
        FI18n.reset();
        DatabaseTest::TearDown();
    }

    TvPreferencesDlg& OpenDialog(bool focusHypo = false) {
        FDialog = std::make_unique<TvPreferencesDlg>(focusHypo);
        FDialog->show();
        QApplication::processEvents();
        return *FDialog;
    }
    template <class T> T* W(const char* name) { return Child<T>(FDialog.get(), name); }
    QLineEdit* Hypo() { return W<QLineEdit>("EditHypo"); }
    QLineEdit* Hyper() { return W<QLineEdit>("EditHyper"); }
    QComboBox* Unit() { return W<QComboBox>("ComboBoxGlucoseUnit"); }
    QPushButton* Ok() { return W<QPushButton>("ButtonOk"); }
    QWidget* CurrentTab() { return W<QTabWidget>("PageControl")->currentWidget(); }
    void PickLanguage(int index) {
        auto* box = W<QComboBox>("CultureBox");
        box->setCurrentIndex(box->findData(index));
        QApplication::processEvents(); // the interface re-translates from the event loop
    }
    static void Retype(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // What the next start would load.
    TOption Stored() {
        CloseDatabase();
        OpenDatabase();
        return FDB->Option();
    }

    std::unique_ptr<Ti18n> FI18n;
    std::unique_ptr<TvPreferencesDlg> FDialog;
};

TEST_F(PreferencesTest, UnitSwitchesBothWaysWithTheLanguagesSeparator) {
    struct TCase {
        int Language;
        const char *Hypo, *Hyper;
    } cases[] = {{1, "3.8", "10.0"}, {5, "3,8", "10,0"}};
    for (const TCase& c : cases) {
        FDB->Option().Language = c.Language;
        FI18n->LocalInfosAssign();
        OpenDialog();
        EXPECT_EQ(Hypo()->text(), QStringLiteral("70"));
        Unit()->setCurrentIndex(1);
        EXPECT_EQ(Hypo()->text(), QLatin1String(c.Hypo));
        EXPECT_EQ(Hyper()->text(), QLatin1String(c.Hyper));
        // back again: the integers it came from, not 3.8 mmol/L read back (69)
        Unit()->setCurrentIndex(0);
        EXPECT_EQ(Hypo()->text(), QStringLiteral("70"));
        EXPECT_EQ(Hyper()->text(), QStringLiteral("180"));
        // a value typed in mmol/L converts as typed
        Unit()->setCurrentIndex(1);
        const QString sep = c.Language == 5 ? QStringLiteral(",") : QStringLiteral(".");
        Retype(Hyper(), QStringLiteral("8") + sep + QStringLiteral("5"));
        EXPECT_EQ(Hyper()->text(), QStringLiteral("8") + sep + QStringLiteral("5")) << "the separator passes";
        Unit()->setCurrentIndex(0);
        EXPECT_EQ(Hyper()->text(), QStringLiteral("153"));
        EXPECT_EQ(Hypo()->text(), QStringLiteral("70"));
        FDialog.reset();
    }
}

TEST_F(PreferencesTest, UntouchedBoundsSavedInMmolLKeepTheirValue) {
    OpenDialog();
    Unit()->setCurrentIndex(1);
    Ok()->click();
    EXPECT_EQ(FDialog->result(), QDialog::Accepted);
    const TOption stored = Stored();
    EXPECT_EQ(stored.GlucoseUnit, 1);
    EXPECT_EQ(stored.Hypo, 70) << "not 69 from 3.8 mmol/L";
    EXPECT_EQ(stored.Hyper, 180);
}

TEST_F(PreferencesTest, FinnishAndSwedishForceMmolLUntilAnotherLanguage) {
    struct TCase {
        int Language;
        const char* GlucoseTab;
    } cases[] = {{3, "Verensokeri"}, {4, "Blodsocker"}};
    for (const TCase& c : cases) {
        OpenDialog();
        PickLanguage(c.Language);
        // the patient's limit is "Hyper", not the consensus range's "Korkea" / "Högt"
        EXPECT_EQ(W<QLabel>("LabelHyper")->text(), QStringLiteral("Hyper:"));
        EXPECT_EQ(Unit()->currentIndex(), 1);
        EXPECT_FALSE(Unit()->isEnabled());
        EXPECT_EQ(Hypo()->text(), QStringLiteral("3,8")) << "with the language's separator";
        EXPECT_EQ(Hyper()->text(), QStringLiteral("10,0"));
        auto* tabs = W<QTabWidget>("PageControl");
        EXPECT_EQ(tabs->tabText(0), QLatin1String(c.GlucoseTab)) << "the whole dialog speaks it at once";
        EXPECT_TRUE(Ok()->isEnabled());
        PickLanguage(1);
        EXPECT_TRUE(Unit()->isEnabled());
        EXPECT_EQ(Unit()->currentIndex(), 1) << "the unit stays";
        EXPECT_EQ(Hypo()->text(), QStringLiteral("3.8"));
        EXPECT_EQ(tabs->tabText(0), QStringLiteral("Glucose"));
        FDialog->reject();
        FDialog.reset();
    }
}

TEST_F(PreferencesTest, LimitsNeedTwoDigitsOrAValueOfTheUnit) {
    struct TCase {
        int Unit;
        const char* Text;
        bool Valid;
    } cases[] = {{0, "9", false}, {0, "10", true}, {0, "", false},   {0, "9999", true}, {1, "", false},
                 {1, ".", false}, {1, "5", true},  {1, "5.5", true}, {1, ".5", true},   {1, "5.", true}};
    for (const TCase& c : cases)
        EXPECT_EQ(TvPreferencesDlg::LimitValid(c.Unit, QLatin1String(c.Text), QLatin1Char('.')), c.Valid)
            << c.Unit << " " << c.Text;

    OpenDialog();
    auto* invalid = W<QLabel>("LabelTargetGlucoseInvaild");
    EXPECT_FALSE(invalid->isVisible());
    Retype(Hypo(), QStringLiteral("9"));
    EXPECT_TRUE(invalid->isVisible());
    EXPECT_EQ(invalid->text(), QStringLiteral("Invalid value"));
    EXPECT_FALSE(Ok()->isEnabled());
    // Enter on another tab brings the problem to the front and closes nothing
    W<QTabWidget>("PageControl")->setCurrentIndex(3);
    QTest::keyClick(Hyper(), Qt::Key_Return);
    EXPECT_EQ(CurrentTab()->objectName(), QStringLiteral("TabSheetGlucose"));
    EXPECT_TRUE(FDialog->isVisible());
    QTest::keyClicks(Hypo(), QStringLiteral("5"));
    EXPECT_FALSE(invalid->isVisible());
    QTest::keyClick(Hypo(), Qt::Key_Return);
    EXPECT_EQ(FDialog->result(), QDialog::Accepted);
    EXPECT_EQ(Stored().Hypo, 95);
}

TEST_F(PreferencesTest, LockWithTwoDifferentPasswordsKeepsOkDisabled) {
    OpenDialog();
    auto* lock = W<QCheckBox>("CheckBoxPass");
    auto* pw = W<QLineEdit>("EditPw");
    auto* pwRe = W<QLineEdit>("EditPwRe");
    EXPECT_FALSE(pw->isEnabled());
    QTest::mouseClick(lock, Qt::LeftButton, {}, QPoint(4, lock->height() / 2));
    ASSERT_TRUE(lock->isChecked());
    EXPECT_TRUE(pw->isEnabled());
    EXPECT_EQ(pw->echoMode(), QLineEdit::Password);
    QTest::keyClicks(pw, QStringLiteral("Secret"));
    QTest::keyClicks(pwRe, QStringLiteral("Secrat"));
    W<QTabWidget>("PageControl")->setCurrentIndex(0);
    QTest::keyClick(Hypo(), Qt::Key_Return);
    EXPECT_FALSE(Ok()->isEnabled());
    EXPECT_TRUE(W<QLabel>("LabelPwNotValid")->isVisible());
    EXPECT_EQ(CurrentTab()->objectName(), QStringLiteral("TabSheetAccount"));
    EXPECT_TRUE(FDialog->isVisible());

    Retype(pwRe, QStringLiteral("Secret"));
    EXPECT_TRUE(Ok()->isEnabled());
    Ok()->click();
    EXPECT_EQ(FDialog->result(), QDialog::Accepted);
    TOption stored = Stored();
    EXPECT_EQ(stored.PasswordUse, 1);
    EXPECT_TRUE(stored.PasswordMatches(QStringLiteral("Secret")));
    EXPECT_FALSE(stored.StoredPassword().contains(QStringLiteral("Secret"))) << "kept one way";

    // the next opening shows the lock but never the password: empty fields keep it, new text
    // replaces it
    for (const char* typed : {"", "Other"}) {
        SCOPED_TRACE(typed);
        OpenDialog();
        EXPECT_TRUE(W<QCheckBox>("CheckBoxPass")->isChecked());
        EXPECT_TRUE(W<QLineEdit>("EditPw")->text().isEmpty());
        EXPECT_TRUE(W<QLineEdit>("EditPwRe")->text().isEmpty());
        QTest::keyClicks(W<QLineEdit>("EditPw"), QLatin1String(typed));
        QTest::keyClicks(W<QLineEdit>("EditPwRe"), QLatin1String(typed));
        ASSERT_TRUE(Ok()->isEnabled());
        Ok()->click();
        EXPECT_TRUE(Stored().PasswordMatches(*typed ? QLatin1String(typed) : QLatin1String("Secret")));
    }
    // unticking clears both fields and removes the password
    OpenDialog();
    QTest::mouseClick(W<QCheckBox>("CheckBoxPass"), Qt::LeftButton, {}, QPoint(4, 8));
    EXPECT_TRUE(W<QLineEdit>("EditPw")->text().isEmpty());
    EXPECT_TRUE(W<QLineEdit>("EditPwRe")->text().isEmpty());
    EXPECT_FALSE(W<QLineEdit>("EditPwRe")->isEnabled());
    Ok()->click();
    stored = Stored();
    EXPECT_EQ(stored.PasswordUse, 0);
    EXPECT_FALSE(stored.HasPassword());
}

TEST_F(PreferencesTest, OkPublishesTheLanguageTwiceThenThePreferences) {
    QStringList events;
    for (const char* name : {ev::enLanguageChanged, ev::enChartLayoutChanged, ev::enPreferencesChanged})
        MsgRouter().On(name, [&events, name] { events << QLatin1String(name); });
    struct TCase {
        int Language;
        bool Tabs;
        QStringList Expected;
    } cases[] = {
        {4, false, {"enLanguageChanged", "enLanguageChanged", "enPreferencesChanged"}},
        {4, true, {"enChartLayoutChanged", "enPreferencesChanged"}},
        {1,
         false,
         {"enLanguageChanged", "enChartLayoutChanged", "enLanguageChanged", "enPreferencesChanged"}},
    };
    for (const TCase& c : cases) {
        events.clear();
        OpenDialog();
        PickLanguage(c.Language);
        (c.Tabs ? W<QRadioButton>("RadioButtonTabView") : W<QRadioButton>("RadioButtonSingleView"))
            ->setChecked(true);
        Ok()->click();
        EXPECT_EQ(events, c.Expected) << c.Language;
        EXPECT_EQ(FDB->Option().Language, c.Language);
        EXPECT_EQ(Ti18n::CurrentLanguageIndex(), c.Language) << "the formats follow";
    }
    EXPECT_EQ(Stored().Language, 1);
}

TEST_F(PreferencesTest, DateFormatAppliesWithTheLanguagesSeparator) {
    OpenDialog();
    auto* dates = W<QComboBox>("ComboBoxDateFmt");
    EXPECT_EQ(dates->currentIndex(), 1);
    EXPECT_EQ(dates->itemText(0), QStringLiteral("yyyy/mm/dd"));
    PickLanguage(3);
    EXPECT_EQ(dates->currentIndex(), 1) << "the choice stays";
    EXPECT_EQ(dates->itemText(2), QStringLiteral("pp.kk.vvvv"));
    dates->setCurrentIndex(2);
    Ok()->click();
    EXPECT_EQ(FI18n->DateFmt(), QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(Stored().DateFormat, 2);

    // without a language change the date format still applies at once
    FDB->Option().Language = 1;
    FI18n->LocalInfosAssign();
    OpenDialog();
    W<QComboBox>("ComboBoxDateFmt")->setCurrentIndex(0);
    Ok()->click();
    EXPECT_EQ(FI18n->DateFmt(), QStringLiteral("yyyy/mm/dd"));
}

TEST_F(PreferencesTest, CancelSavesNothingAndTheStoredLanguageComesBack) {
    OpenDialog();
    PickLanguage(4);
    Retype(Hyper(), QStringLiteral("12"));
    FDialog->reject();
    QApplication::processEvents();
    EXPECT_EQ(FI18n->Culture(), 1);
    EXPECT_EQ(QCoreApplication::translate("TvPreferencesDlg", "Glucose"), QStringLiteral("Glucose"));
    const TOption stored = Stored();
    EXPECT_EQ(stored.Language, 1);
    EXPECT_EQ(stored.GlucoseUnit, 0);
    EXPECT_EQ(stored.Hyper, 180);
}

TEST_F(PreferencesTest, AutoRangeIsSavedAtOnceAndTheLayoutPictureChecksItsButton) {
    OpenDialog();
    auto* autoRange = W<QCheckBox>("CheckBoxChartXAutoRange");
    EXPECT_FALSE(autoRange->isChecked());
    QTest::mouseClick(autoRange, Qt::LeftButton, {}, QPoint(4, autoRange->height() / 2));
    W<QTabWidget>("PageControl")->setCurrentIndex(3);
    QTest::mouseClick(W<QLabel>("ImageTabView"), Qt::LeftButton);
    EXPECT_TRUE(W<QRadioButton>("RadioButtonTabView")->isChecked());
    FDialog->reject();
    CloseDatabase();
    OpenDatabase();
    EXPECT_TRUE(vmOf<TvmPreferencesDlg>().XAxisAutorange()) << "saved although cancelled";
    EXPECT_EQ(vmOf<TvmPreferencesDlg>().ChartLayout(), clSingle) << "the layout waits for Ok";
}

TEST_F(PreferencesTest, RefusedSaveIsToldAndTheOldValuesStay) {
    QStringList told;
    MsgRouter().On(ev::enOptionNotSaved, [&] { told << MsgRouter().Value<QString>(); });
    int changed = 0;
    MsgRouter().On(ev::enPreferencesChanged, [&] { ++changed; });
    OpenDialog();
    Retype(Hyper(), QStringLiteral("200"));
    {
        // another program holds the file
        TSqlConnection other(DbFile(), TSqlConnection::TOpenMode::ReadWrite, 100);
        other.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
        Ok()->click();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.front().startsWith(QStringLiteral("The setting could not be saved")));
        EXPECT_TRUE(FDialog->isVisible()) << "the dialog stays for another try";
        EXPECT_EQ(FDB->Option().Hyper, 180) << "the old value in memory";
        EXPECT_EQ(changed, 0);
        other.Exec(QStringLiteral("ROLLBACK"));
    }
    Ok()->click();
    EXPECT_EQ(FDialog->result(), QDialog::Accepted);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Stored().Hyper, 200);
}

TEST_F(PreferencesTest, BothRouterEntriesOpenTheDialog) {
    TvPreferencesDlg::Bind();
    QString tab, focus;
    TModalAnswer fromMainWindow([&](QWidget* dialog) {
        tab = dialog->findChild<QTabWidget*>()->currentWidget()->objectName();
        static_cast<QDialog*>(dialog)->reject();
    });
    MsgRouter().Notify(ev::enPreferencesDlgOpen);
    EXPECT_TRUE(fromMainWindow.Seen());
    EXPECT_EQ(tab, QStringLiteral("TabSheetGlucose"));

    TModalAnswer fromChart([&](QWidget* dialog) {
        focus = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        auto* hypo = dialog->findChild<QLineEdit*>(QStringLiteral("EditHypo"));
        hypo->selectAll();
        QTest::keyClicks(hypo, QStringLiteral("65"));
        QTest::keyClick(hypo, Qt::Key_Return);
    });
    EXPECT_TRUE(MsgRouter().Excute(ev::enPreferencesTargetGlucoseDlg));
    EXPECT_EQ(focus, QStringLiteral("EditHypo"));
    EXPECT_EQ(Stored().Hypo, 65);
    EXPECT_EQ(vmOf<TvmPreferencesDlg>().LangIdxBak(), 1);
}

// Every control of the tab showing lies inside the dialog at no less than its smallest readable size.
void ExpectNothingCut(QDialog* dialog, QTabWidget* tabs, const QString& where) {
    QApplication::processEvents();
    for (QWidget* w : tabs->currentWidget()->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const std::string what = (where + QLatin1Char(' ') + w->objectName()).toStdString();
        EXPECT_LE(w->mapTo(dialog, QPoint(w->width(), 0)).x(), dialog->width()) << what;
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << what;
    }
}

TEST_F(PreferencesTest, ScreenshotsOfEveryTabInEnglishAndFinnish) {
    for (int language = 0; language < 6; ++language) {
        FDB->Option().Language = language;
        FDB->Option().GlucoseUnit = language == 3 || language == 4 ? 1 : 0;
        FI18n->LocalInfosAssign();
        OpenDialog();
        auto* tabs = W<QTabWidget>("PageControl");
        const QString code = Ti18n::CatalogCode(language);
        const bool shots = language == 1 || language == 3 || language == 4 || language == 2;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            ExpectNothingCut(FDialog.get(), tabs, code);
            if (shots)
                SaveScreenshot(FDialog.get(),
                               QStringLiteral("preferences_%1_%2").arg(code, tabs->widget(i)->objectName()));
        }
        // the two notices where they stand
        Retype(Hypo(), QStringLiteral("9"));
        QTest::mouseClick(W<QCheckBox>("CheckBoxPass"), Qt::LeftButton, {}, QPoint(4, 8));
        QTest::keyClicks(W<QLineEdit>("EditPw"), QStringLiteral("one"));
        for (auto [tab, name] : {std::pair{0, "invalid_value"}, std::pair{2, "invalid_password"}}) {
            tabs->setCurrentIndex(tab);
            ExpectNothingCut(FDialog.get(), tabs, code);
            if (shots)
                SaveScreenshot(FDialog.get(),
                               QStringLiteral("preferences_%1_%2").arg(code, QLatin1String(name)));
        }
        FDialog.reset();
    }

    // every flag of the picker, twice the picker's size
    QWidget flags;
    auto* row = new QHBoxLayout(&flags);
    for (int language = 0; language < 6; ++language) {
        auto* flag = new QLabel(&flags);
        flag->setPixmap(QIcon(TvPreferencesDlg::FlagIcon(language)).pixmap(QSize(48, 32)));
        EXPECT_FALSE(flag->pixmap().isNull()) << language;
        row->addWidget(flag);
        row->addWidget(new QLabel(TvPreferencesDlg::NativeName(language), &flags));
    }
    flags.show();
    QApplication::processEvents();
    SaveScreenshot(&flags, QStringLiteral("preferences_flags"));
}

} // namespace
