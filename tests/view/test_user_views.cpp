// The patient details panel, the two patient dialogs with their meter list, the validity
// indicator and the About dialog, driven offscreen through their widgets as a user drives them.
#include "core/base/mEvents.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "data/mSqlite.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "data/svc.DB.h"
#include "i18n/svc.i18n.h"
#include "support/ModalAnswer.h"
#include "support/TestSupport.h"
#include "view/widgets/frDate.h"
#include "view/widgets/frDeviceList.h"
#include "view/widgets/gImgEnable.h"
#include "view/widgets/v.AboutDlg.h"
#include "view/widgets/v.User.EditDlg.h"
#include "view/widgets/v.User.EditDlgs.h"
#include "view/widgets/v.User.Info.h"
#include "view/widgets/v.User.SimpleEditDlg.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

namespace {

// Looks a widget up by object name. A missing one is reported under its name, but the test goes on
// with null.
template <class T> T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(child) << name;
    return child;
}

// Gives an empty string for a missing label, so the comparison fails instead of crashing.
QString Text(QWidget* parent, const char* name) {
    auto* label = Child<QLabel>(parent, name);
    return label ? label->text() : QString();
}

// Layouts are settled before the picture is taken; the result is whatever SaveScreenshot returns.
QString Shot(QWidget* widget, const QString& name) {
    QApplication::processEvents(); // layouts settle as they do in the event loop
    return SaveScreenshot(widget, name);
}

// The meter serial numbers an NFC meter's identity spells ("NFC000012345").
const QString NfcIdentity = QStringLiteral("0B0C0E4E464330303030313233343500000000");

// Fixture for the patient views. SetUp chooses English, unit 0 (shown as mg/dL), date format 0 and
// a default target range of 70 to 180. It then binds the dialog and About handlers and sets
// message dialogs to answer on their own, so the tests can read what was shown through Shown().
class UserViewTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        TOption& o = FDB->Option();
        o.Language = 1;
        o.GlucoseUnit = 0;
        o.DateFormat = 0;
        o.Hypo = 70;
        o.Hyper = 180;
        FI18n = std::make_unique<Ti18n>();
        // as the main routine does after the program load
        UserEditDlgs::Bind();
        TvAboutDlg::Bind();
        TMessageDlg::AnswerWith();
    }
    // Message dialogs go back to normal before the translator and the database are released.
    void TearDown() override {
        TMessageDlg::StopAnswering();
        FI18n.reset();
        DatabaseTest::TearDown();
    }
    // The options come first, and SetCulture and LocalInfosAssign read them afterwards. Unit 1
    // shows mmol/L.
    void Prefer(int language, int unit, int dateFormat = 0) {
        TOption& o = FDB->Option();
        o.Language = language;
        o.GlucoseUnit = unit;
        o.DateFormat = dateFormat;
        FI18n->SetCulture(language);
        FI18n->LocalInfosAssign();
    }

    // A stored patient with a cable meter (with serial number) and an NFC meter (without).
    int StoreAnna() {
        // Anna's range of 72 to 162 differs from the fixture's default, so the tests can tell her
        // range from the default. Gender 0 is expected as Female and DiabetesType 1 as "Type 2".
        TUser anna;
        anna.FirstName = QStringLiteral("Anna");
        anna.LastName = QStringLiteral("Berg");
        anna.Email = QStringLiteral("anna.berg@example.org");
        anna.Phonenumber = QStringLiteral("+46 70 123 45 67");
        anna.Gender = 0;
        anna.Birthdate = QStringLiteral("1980-05-17 00:00:00.000");
        anna.Height = QStringLiteral("168.5");
        anna.Weight = QStringLiteral("61");
        anna.DiabetesType = 1;
        anna.DiabeticSince = QStringLiteral("2011-11-02 00:00:00.000");
        anna.Hypo = 72;
        anna.Hyper = 162;
        TDevice cable;
        cable.Model = 0x30;
        cable.DeviceIDCode = QStringLiteral("0B0C0FA1B2C3D4E5F60718293A4B5C6D7E8F90");
        cable.SerialNo = QStringLiteral("GD30-004711");
        cable.SyncDate = QStringLiteral("2024-03-01 08:15:00.000");
        // This meter has no SerialNo; the views show one taken from its identity.
        TDevice nfc;
        nfc.Model = 0x14;
        nfc.DeviceIDCode = NfcIdentity;
        nfc.SyncDate = QStringLiteral("2024-03-02 21:40:00.000");
        anna.Devices = {cable, nfc};
        FDB->UserUpdate(anna);
        return anna.ID;
    }

    // Opens a patient dialog through its request, lets `work` drive it, and closes it with Cancel
    // should `work` leave it open. The request's answer.
    bool Request(const char* name, TUser* user, const std::function<void(QDialog*)>& work) {
        // Runs when the modal dialog appears. Events are processed first so its layout and focus
        // are in place before work runs.
        TModalAnswer answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QDialog*>(modal);
            ASSERT_TRUE(dialog);
            QApplication::processEvents();
            work(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        // The patient pointer goes to the dialog as the payload, and the result is the dialog's
        // answer.
        const bool ok = MsgRouter().Excute(name, user);
        EXPECT_TRUE(answer.Seen()) << name;
        return ok;
    }

    std::unique_ptr<Ti18n> FI18n;
};

// ---------------------------------------------------------------- details panel

TEST_F(UserViewTest, DetailsPanelShowsTheSelectedPatientAndEmptiesOnDeletionOrDownload) {
    const int id = StoreAnna();
    // A panel on its own at 300 pixels, filled only through router notices.
    TvUserInfo panel;
    panel.resize(300, 560);
    panel.show();
    EXPECT_EQ(panel.width(), 300);
    EXPECT_EQ(Text(&panel, "LabelUserName"), QString()) << "nobody selected yet";

    // The assignment fills every label from the stored patient. The last sync shown is the later
    // of the two meters, the NFC one.
    MsgRouter().Notify(ev::enUserAssigned, id);
    EXPECT_EQ(Text(&panel, "LabelUserName"), QStringLiteral("Anna Berg"));
    EXPECT_EQ(Text(&panel, "LabelLastSync"), QStringLiteral("2024/03/02"));
    EXPECT_EQ(Text(&panel, "LabelEmail"), QStringLiteral("anna.berg@example.org"));
    EXPECT_EQ(Text(&panel, "LabelGender"), QStringLiteral("Female"));
    EXPECT_EQ(Text(&panel, "LabelBirthdate"), QStringLiteral("1980/05/17"));
    EXPECT_EQ(Text(&panel, "LabelHeight"), QStringLiteral("168.5 cm"));
    EXPECT_EQ(Text(&panel, "LabelWeight"), QStringLiteral("61 kg"));
    EXPECT_EQ(Text(&panel, "LabelDiabeticType"), QStringLiteral("Type 2"));
    EXPECT_EQ(Text(&panel, "LabelDiabeticSince"), QStringLiteral("2011/11/02"));
    EXPECT_EQ(Text(&panel, "LabelTargetGlucose"), QStringLiteral("72 ~ 162 mg/dL"));
    auto* meters = Child<QListWidget>(&panel, "ListBoxDevice");
    ASSERT_EQ(meters->count(), 2);
    // Each meter line is the product followed by its serial in parentheses.
    EXPECT_EQ(meters->item(0)->text(), QStringLiteral("Veltra GDH 30(GD30-004711)"));
    EXPECT_EQ(meters->item(1)->text(), QStringLiteral("Veltra Glu 14 NFC(NFC000012345)"))
        << "serial from the identity";
    Shot(&panel, QStringLiteral("user-info-en"));

    // an edit elsewhere is shown at once, also in the display unit chosen since
    TUser changed = *FDB->User(id, false);
    changed.LastName = QStringLiteral("Lind");
    FDB->Update(changed);
    MsgRouter().Notify(ev::enUserUpdated, id);
    EXPECT_EQ(Text(&panel, "LabelUserName"), QStringLiteral("Anna Lind"));
    FDB->Option().GlucoseUnit = 1;
    MsgRouter().Notify(ev::enPreferencesChanged);
    EXPECT_EQ(Text(&panel, "LabelTargetGlucose"), QStringLiteral("4.0 ~ 9.0 mmol/L"));

    // A deletion notice without a key clears every label and the meter list.
    MsgRouter().Notify(ev::enUserDelted);
    for (const char* label : {"LabelUserName", "LabelLastSync", "LabelEmail", "LabelGender", "LabelBirthdate",
                              "LabelHeight", "LabelTargetGlucose"})
        EXPECT_EQ(Text(&panel, label), QString()) << label;
    EXPECT_EQ(meters->count(), 0);

    MsgRouter().Notify(ev::enUserAssigned, id);
    ASSERT_EQ(meters->count(), 2);
    MsgRouter().Notify(ev::enGlucoseFromDevice, std::shared_ptr<IGlucoseAdater>());
    EXPECT_EQ(Text(&panel, "LabelUserName"), QString()) << "a download without a patient shows nobody";
    // A key with no stored patient also leaves the panel empty.
    MsgRouter().Notify(ev::enUserAssigned, id + 100);
    EXPECT_EQ(Text(&panel, "LabelUserName"), QString()) << "a patient that is gone shows nobody";
}

TEST_F(UserViewTest, DetailsPanelInKoreanAndFinnish) {
    const int id = StoreAnna();
    struct Case {
        int language;
        const char* name;
        const char* fullName; // family name first in Korean
    };
    for (const auto& [language, name, fullName] : {Case{0, "ko", "Berg Anna"}, Case{3, "fi", "Anna Berg"}}) {
        // Finnish runs with unit 1 and date format 2, Korean with 0 and 0.
        Prefer(language, language == 3 ? 1 : 0, language == 3 ? 2 : 0);
        TvUserInfo panel;
        panel.resize(300, 560);
        panel.show();
        MsgRouter().Notify(ev::enUserAssigned, id);
        // The caption differs from the English word, which shows the panel is translated.
        EXPECT_NE(Text(&panel, "CaptionGender"), QStringLiteral("Gender")) << name;
        EXPECT_EQ(Text(&panel, "LabelUserName"), QString::fromUtf8(fullName)) << name;
        // an address too long for the column is elided, never cut off, and whole in the tip
        auto* email = Child<QLabel>(&panel, "LabelEmail");
        QApplication::processEvents();
        // The shown address fits within the label and ends at least 16 pixels before the panel's
        // right edge. When it had to be shortened, the tooltip holds the whole address.
        EXPECT_LE(email->fontMetrics().horizontalAdvance(email->text()), email->width()) << name;
        EXPECT_LE(email->geometry().right(), panel.width() - 16) << name;
        if (email->text() != QStringLiteral("anna.berg@example.org")) {
            EXPECT_EQ(email->toolTip(), QStringLiteral("anna.berg@example.org")) << name;
        }
        Shot(&panel, QStringLiteral("user-info-%1").arg(QLatin1String(name)));
    }
}

// ---------------------------------------------------------------- patient dialogs

TEST_F(UserViewTest, NewPatientNeedsBothNamesBeforeOkIsEnabled) {
    // The new patient has no range of its own, so the dialog fills in these defaults and they are
    // what gets stored.
    FDB->Option().Hypo = 65;
    FDB->Option().Hyper = 190;
    TUser fresh; // no range of its own yet
    const bool ok = Request(ev::enUserEditDlgOpen, &fresh, [](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("User Information"));
        EXPECT_EQ(Child<QLineEdit>(dialog, "EditHypo")->text(), QStringLiteral("65")) << "the default range";
        auto* okButton = Child<QPushButton>(dialog, "ButtonOk");
        auto* first = Child<TgImgEnable>(dialog, "ImgFirstName");
        EXPECT_FALSE(okButton->isEnabled());
        // Only the first-name indicator starts as invalid; Ok stays disabled until both names have
        // a non-blank character.
        EXPECT_FALSE(first->Value());
        EXPECT_TRUE(Child<TgImgEnable>(dialog, "ImgEmail")->Value()) << "the other indicators stay valid";
        QTest::keyClicks(Child<QLineEdit>(dialog, "EditFirstName"), QStringLiteral("Anna"));
        EXPECT_TRUE(first->Value());
        EXPECT_FALSE(okButton->isEnabled()) << "a first name alone is not enough";
        // Typed into an empty box, so blanks alone are the whole name. "Berg" is then appended
        // after them.
        QTest::keyClicks(Child<QLineEdit>(dialog, "EditLastName"), QStringLiteral("   "));
        EXPECT_FALSE(okButton->isEnabled()) << "blanks are no name";
        QTest::keyClicks(Child<QLineEdit>(dialog, "EditLastName"), QStringLiteral("Berg"));
        EXPECT_TRUE(okButton->isEnabled());
        Child<QLineEdit>(dialog, "EditFirstName")->clear();
        EXPECT_FALSE(okButton->isEnabled());
        QTest::keyClicks(Child<QLineEdit>(dialog, "EditFirstName"), QStringLiteral("Anna"));
        QTest::mouseClick(okButton, Qt::LeftButton);
    });
    ASSERT_TRUE(ok);
    // Ok stores the new patient and writes its key back into the caller's TUser.
    ASSERT_GT(fresh.ID, 0) << "the new patient got its key";
    const std::unique_ptr<TUser> stored = FDB->User(fresh.ID, false);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->FirstName, QStringLiteral("Anna"));
    // Names are stored as typed, leading blanks included.
    EXPECT_EQ(stored->LastName, QStringLiteral("   Berg"));
    EXPECT_EQ(stored->Birthdate, QString()) << "no birth date picked, none stored";
    EXPECT_EQ(stored->DiabeticSince, QString());
    EXPECT_EQ(stored->Hypo, 65);
    EXPECT_EQ(stored->Hyper, 190);
}

TEST_F(UserViewTest, BoundsTypedInMmolLAreStoredInMgdL) {
    // English with mmol/L. The new patient has the range 70 to 180 mg/dL and one NFC meter that is
    // not yet stored.
    Prefer(1, 1);
    TUser fresh;
    fresh.Hypo = 70;
    fresh.Hyper = 180;
    TDevice meter;
    meter.Model = 0x14;
    meter.DeviceIDCode = NfcIdentity;
    fresh.Devices = {meter};
    int updated = -1;
    MsgRouter().On(ev::enUserUpdated, [&] { updated = MsgRouter().Value<int>(); });
    const bool ok = Request(ev::enUserEditDlgSimpleOpen, &fresh, [](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("User Information"));
        EXPECT_EQ(Text(dialog, "LabelUnit"), QStringLiteral("mmol/L"));
        auto* hypo = Child<QLineEdit>(dialog, "EditHypo");
        auto* hyper = Child<QLineEdit>(dialog, "EditHyper");
        // 70 mg/dL appears as 3.8. After editing, 3.9 and 10.0 mmol/L are stored as 71 and 180.
        EXPECT_EQ(hypo->text(), QStringLiteral("3.8")) << "70 mg/dL shown in mmol/L";
        QTest::keyClicks(Child<QLineEdit>(dialog, "EditFirstName"), QStringLiteral("Bo"));
        QTest::keyClicks(Child<QLineEdit>(dialog, "EditLastName"), QStringLiteral("Ek"));
        hypo->clear();
        // The field refuses letters and any second dot.
        QTest::keyClicks(hypo, QStringLiteral("3x.9."));
        EXPECT_EQ(hypo->text(), QStringLiteral("3.9"))
            << "the decimal filter keeps letters and a second dot out";
        hyper->clear();
        QTest::keyClicks(hyper, QStringLiteral("10.05"));
        // The field takes at most four characters, so "10.05" stops at "10.0".
        EXPECT_EQ(hyper->text(), QStringLiteral("10.0")) << "four characters at most";
        // the new meter's serial number can be typed
        auto* list = Child<TfrDeviceList>(dialog, "frDeviceList");
        // The unstored meter is the one new row at index 0. It shows the serial taken from its
        // identity and can be edited.
        ASSERT_EQ(list->Count(), 1);
        EXPECT_EQ(list->SerialNo(0), QStringLiteral("NFC000012345"));
        EXPECT_EQ(list->NewDeviceIdx(), 0);
        list->DeviceList()->item(0, 1)->setText(QStringLiteral("SN-77"));
        Shot(dialog, QStringLiteral("user-edit-simple-en"));
        // Return in a field of a valid dialog accepts it.
        QTest::keyClick(hyper, Qt::Key_Return);
    });
    ASSERT_TRUE(ok) << "Enter in a field of a valid dialog presses Ok";
    const std::unique_ptr<TUser> stored = FDB->User(fresh.ID, true);
    ASSERT_TRUE(stored);
    // The stored meter has the typed serial and belongs to the new patient's key.
    EXPECT_EQ(stored->Hypo, 71);
    EXPECT_EQ(stored->Hyper, 180);
    ASSERT_EQ(stored->Devices.size(), 1u);
    EXPECT_EQ(stored->Devices[0].SerialNo, QStringLiteral("SN-77"));
    EXPECT_EQ(stored->Devices[0].UserID, fresh.ID);
    EXPECT_EQ(updated, fresh.ID) << "saving publishes the patient's key";
}

TEST_F(UserViewTest, CancelStoresNothing) {
    // Runs the same cancelled edit through the full dialog and the simple one.
    const int id = StoreAnna();
    std::unique_ptr<TUser> anna = FDB->User(id, true);
    for (const char* request : {ev::enUserEditDlgOpen, ev::enUserEditDlgSimpleOpen}) {
        const bool ok = Request(request, anna.get(), [](QDialog* dialog) {
            // Keystrokes are added to the current values. The gender box exists only in the full
            // dialog.
            QTest::keyClicks(Child<QLineEdit>(dialog, "EditFirstName"), QStringLiteral("-Maria"));
            QTest::keyClicks(Child<QLineEdit>(dialog, "EditHypo"), QStringLiteral("9"));
            if (auto* gender = dialog->findChild<QComboBox*>(QStringLiteral("ComboBoxGender")))
                gender->setCurrentIndex(1);
            // The full dialog is closed with its Cancel button and the simple one with Escape.
            if (qobject_cast<TvUserEdigDlg*>(dialog))
                QTest::mouseClick(Child<QPushButton>(dialog, "ButtonCancel"), Qt::LeftButton);
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        EXPECT_FALSE(ok) << request;
        EXPECT_EQ(anna->FirstName, QStringLiteral("Anna")) << "the caller's patient is unchanged";
        EXPECT_EQ(anna->Hypo, 72);
        EXPECT_EQ(anna->Gender, 0);
        // The stored patient also keeps the old name.
        EXPECT_EQ(FDB->User(id, false)->FirstName, QStringLiteral("Anna"));
    }
}

TEST_F(UserViewTest, EditingAStoredPatientShowsEveryFieldAndSavesTheChange) {
    const int id = StoreAnna();
    std::unique_ptr<TUser> anna = FDB->User(id, true);
    // The full dialog shows every stored field, with the range in mg/dL and both dates in the date
    // frames.
    const bool ok = Request(ev::enUserEditDlgOpen, anna.get(), [](QDialog* dialog) {
        EXPECT_EQ(Child<QLineEdit>(dialog, "EditFirstName")->text(), QStringLiteral("Anna"));
        EXPECT_EQ(Child<QLineEdit>(dialog, "EditPhone")->text(), QStringLiteral("+46 70 123 45 67"));
        EXPECT_EQ(Child<QComboBox>(dialog, "ComboBoxGender")->currentText(), QStringLiteral("Female"));
        EXPECT_EQ(Child<QComboBox>(dialog, "ComboBoxDiabetesType")->currentText(), QStringLiteral("Type 2"));
        EXPECT_EQ(Child<QLineEdit>(dialog, "EditHeight")->text(), QStringLiteral("168.5"));
        EXPECT_EQ(Child<QComboBox>(dialog, "ComboBoxHeightUnit")->currentText(), QStringLiteral("cm"));
        EXPECT_EQ(Child<QLineEdit>(dialog, "EditHypo")->text(), QStringLiteral("72"));
        EXPECT_EQ(Child<TfrDate>(dialog, "frDateBirth")->Date(), QDate(1980, 5, 17));
        EXPECT_EQ(Child<TfrDate>(dialog, "frDateDiabeticSince")->Date(), QDate(2011, 11, 2));
        EXPECT_TRUE(Child<QPushButton>(dialog, "ButtonOk")->isEnabled());
        auto* list = Child<TfrDeviceList>(dialog, "frDeviceList");
        ASSERT_EQ(list->Count(), 2);
        // Both meters are already stored, so their serial cells are read-only.
        EXPECT_EQ(list->NewDeviceIdx(), -1) << "both meters are stored";
        EXPECT_EQ(list->SerialNo(0), QStringLiteral("GD30-004711"));
        EXPECT_FALSE(list->DeviceList()->item(0, 1)->flags() & Qt::ItemIsEditable);
        Shot(dialog, QStringLiteral("user-edit-full-en"));

        auto* height = Child<QLineEdit>(dialog, "EditHeight");
        height->clear();
        // The height field also drops letters.
        QTest::keyClicks(height, QStringLiteral("5a.7"));
        EXPECT_EQ(height->text(), QStringLiteral("5.7"));
        // Index 1 of the height unit and index 2 of the diabetes type are what the stored
        // HeightUnit and DiabetesType must read afterwards.
        Child<QComboBox>(dialog, "ComboBoxHeightUnit")->setCurrentIndex(1);
        Child<QComboBox>(dialog, "ComboBoxDiabetesType")->setCurrentIndex(2);
        auto* last = Child<QLineEdit>(dialog, "EditLastName");
        // Everything in the box is selected, so typing replaces the old last name.
        last->selectAll();
        QTest::keyClicks(last, QStringLiteral("Lind"));
        QTest::mouseClick(Child<QPushButton>(dialog, "ButtonOk"), Qt::LeftButton);
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(anna->LastName, QStringLiteral("Lind")) << "the caller's patient carries the change";
    const std::unique_ptr<TUser> stored = FDB->User(id, true);
    EXPECT_EQ(stored->LastName, QStringLiteral("Lind"));
    EXPECT_EQ(stored->Height, QStringLiteral("5.7"));
    EXPECT_EQ(stored->HeightUnit, 1);
    EXPECT_EQ(stored->DiabetesType, 2);
    // The birth date returns in the same stored text form it had.
    EXPECT_EQ(stored->Birthdate, QStringLiteral("1980-05-17 00:00:00.000"));
    EXPECT_EQ(stored->Hypo, 72);
    ASSERT_EQ(stored->Devices.size(), 2u);
    EXPECT_EQ(stored->Devices[0].SerialNo, QStringLiteral("GD30-004711"));
    // Both meters keep their rows, and the NFC meter's serial taken from its identity is saved as
    // its SerialNo.
    EXPECT_EQ(stored->Devices[1].SerialNo, QStringLiteral("NFC000012345")) << "the shown serial is kept";
    EXPECT_EQ(FDB->Users(false).size(), 1u) << "edited, not added";
}

TEST_F(UserViewTest, CodesTheListsDoNotKnowAreKeptByOk) {
    // These codes match no entry in the dialog's lists, so the gender box shows nothing selected.
    // Ok still stores the original codes.
    const int id = StoreAnna();
    std::unique_ptr<TUser> anna = FDB->User(id, true);
    anna->Gender = 7;
    anna->DiabetesType = 9;
    anna->WeightUnit = 4;
    const bool ok = Request(ev::enUserEditDlgOpen, anna.get(), [](QDialog* dialog) {
        EXPECT_EQ(Child<QComboBox>(dialog, "ComboBoxGender")->currentIndex(), -1);
        QTest::mouseClick(Child<QPushButton>(dialog, "ButtonOk"), Qt::LeftButton);
    });
    ASSERT_TRUE(ok);
    const std::unique_ptr<TUser> stored = FDB->User(id, false);
    EXPECT_EQ(stored->Gender, 7);
    EXPECT_EQ(stored->DiabetesType, 9);
    EXPECT_EQ(stored->WeightUnit, 4);
    EXPECT_EQ(stored->HeightUnit, 0);
}

TEST_F(UserViewTest, TargetRangeRequestFocusesTheLowerBound) {
    const int id = StoreAnna();
    std::unique_ptr<TUser> anna = FDB->User(id, true);
    // This request opens the dialog with the lower bound focused and selected.
    const bool ok = Request(ev::enUserEditHypoHyperDlgOpen, anna.get(), [](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("User Information"));
        auto* hypo = Child<QLineEdit>(dialog, "EditHypo");
        EXPECT_EQ(QApplication::focusWidget(), hypo);
        QTest::keyClicks(hypo, QStringLiteral("65"));
        EXPECT_EQ(hypo->text(), QStringLiteral("65")) << "the old bound was selected, typing replaces it";
        // The keypad Enter key accepts as well.
        QTest::keyClick(hypo, Qt::Key_Enter);
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(FDB->User(id, false)->Hypo, 65);
}

TEST_F(UserViewTest, BoundThatIsNoNumberOrImpossibleDateKeepsTheDialogOpenAndStoresNothing) {
    const int id = StoreAnna();
    std::unique_ptr<TUser> anna = FDB->User(id, true);
    const bool ok = Request(ev::enUserEditDlgOpen, anna.get(), [](QDialog* dialog) {
        // The name is changed as well, to show that a refused Ok stores none of the fields.
        Child<QLineEdit>(dialog, "EditFirstName")->setText(QStringLiteral("Maria"));
        // An empty upper bound is refused with a message, and focus moves to that field.
        Child<QLineEdit>(dialog, "EditHyper")->clear();
        QTest::mouseClick(Child<QPushButton>(dialog, "ButtonOk"), Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible());
        ASSERT_EQ(TMessageDlg::Shown().size(), 1);
        EXPECT_EQ(TMessageDlg::Shown()[0].Text,
                  QStringLiteral("Enter both bounds of the target range as numbers in mg/dL."));
        EXPECT_EQ(QApplication::focusWidget(), dialog->findChild<QLineEdit*>(QStringLiteral("EditHyper")));

        Child<QLineEdit>(dialog, "EditHyper")->setText(QStringLiteral("170"));
        auto* since = Child<TfrDate>(dialog, "frDateDiabeticSince");
        // A valid date is set first. Then index 30, the 31st, is picked in February, which gives a
        // date that does not exist.
        since->SetDate(QDate(2012, 2, 1));
        since->findChild<QComboBox*>(QStringLiteral("ComboBoxDay"))->setCurrentIndex(30); // 31 February
        QTest::mouseClick(Child<QPushButton>(dialog, "ButtonOk"), Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible());
        // Shown() keeps every message of the test, so this second one is at index 1.
        ASSERT_EQ(TMessageDlg::Shown().size(), 2);
        EXPECT_EQ(TMessageDlg::Shown()[1].Text,
                  QStringLiteral("The diagnosis date does not exist. Choose another day."));
    });
    // The dialog is still open after work, so Request rejects it and the answer is false.
    EXPECT_FALSE(ok);
    EXPECT_EQ(anna->FirstName, QStringLiteral("Anna"))
        << "nothing of the failed Ok reached the caller's patient";
    EXPECT_EQ(anna->Hyper, 162);
    EXPECT_EQ(anna->DiabeticSince, QStringLiteral("2011-11-02 00:00:00.000"));
    EXPECT_EQ(FDB->User(id, false)->FirstName, QStringLiteral("Anna"));
}

TEST_F(UserViewTest, ADatabaseThatRefusesTheSaveIsExplainedAndNothingIsHalfWritten) {
    const int id = StoreAnna();
    std::unique_ptr<TUser> anna = FDB->User(id, true);
    int updates = 0;
    MsgRouter().On(ev::enUserUpdated, [&] { ++updates; });
    const bool ok = Request(ev::enUserEditDlgOpen, anna.get(), [&](QDialog* dialog) {
        // A second connection holds an exclusive SQLite transaction, so this save is refused.
        // Closing that connection ends the transaction and lets the same Ok succeed.
        auto other = std::make_unique<TSqlConnection>(DbFile(), TSqlConnection::TOpenMode::ReadWrite, 100);
        other->Exec(QStringLiteral("BEGIN EXCLUSIVE"));
        Child<QLineEdit>(dialog, "EditFirstName")->setText(QStringLiteral("Maria"));
        // The meter's serial is changed along with the name; the failed Ok writes neither.
        Child<TfrDeviceList>(dialog, "frDeviceList")->DeviceList()->item(1, 1)->setText(QStringLiteral("X"));
        QTest::mouseClick(Child<QPushButton>(dialog, "ButtonOk"), Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible()) << "the typed change is still there to try again";
        ASSERT_EQ(TMessageDlg::Shown().size(), 1);
        EXPECT_EQ(TMessageDlg::Shown()[0].Caption, QStringLiteral("Patient not saved"));
        EXPECT_TRUE(TMessageDlg::Shown()[0].Text.startsWith(
            QStringLiteral("The patient could not be saved because another program is using the database.")))
            << TMessageDlg::Shown()[0].Text.toStdString();
        // A failed save leaves the caller's patient untouched and publishes no update.
        EXPECT_EQ(anna->FirstName, QStringLiteral("Anna"));
        EXPECT_EQ(updates, 0);

        other.reset(); // the other program lets go: the same Ok now saves
        QTest::mouseClick(Child<QPushButton>(dialog, "ButtonOk"), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(FDB->User(id, false)->FirstName, QStringLiteral("Maria"));
}

TEST_F(UserViewTest, PatientDialogsInKorean) {
    Prefer(0, 0);
    const int id = StoreAnna();
    std::unique_ptr<TUser> anna = FDB->User(id, true);
    TDevice fresh;
    // An unstored meter is added so the Korean full dialog also has a new-meter row. The newcomer
    // brings one to the simple dialog.
    fresh.Model = 0x30;
    fresh.DeviceIDCode = QStringLiteral("0B0C0F00112233445566778899AABBCCDDEEFF");
    anna->Devices.push_back(fresh);
    Request(ev::enUserEditDlgOpen, anna.get(), [](QDialog* dialog) {
        // The caption differs from the English text, which shows the dialog is translated.
        EXPECT_NE(Text(dialog, "Label1"), QStringLiteral("First name"));
        Shot(dialog, QStringLiteral("user-edit-full-ko"));
    });
    TUser newcomer;
    newcomer.Devices = {fresh};
    Request(ev::enUserEditDlgSimpleOpen, &newcomer, [](QDialog* dialog) {
        EXPECT_NE(dialog->windowTitle(), QStringLiteral("User Information"));
        Shot(dialog, QStringLiteral("user-edit-simple-ko"));
    });
}

// ---------------------------------------------------------------- meter list and indicator

TEST_F(UserViewTest, MeterListMarksNewMetersAndForwardsEditsOnlyInEditMode) {
    // The meter frame on its own. OnChange counts forwarded edits.
    TfrDeviceList frame;
    frame.resize(330, 110);
    frame.show();
    int changes = 0;
    frame.OnChange = [&] {
        ++changes;
    };
    // Rows are added between BeginUpdate and EndUpdate. The last argument marks a meter as new.
    frame.BeginUpdate();
    frame.Add(QStringLiteral("Veltra GDH 30"), QStringLiteral("GD30-004711"), false);
    frame.Add(QStringLiteral("Veltra Glu 14 NFC"), QStringLiteral("NFC000012345"), true);
    frame.EndUpdate();
    QTableWidget* list = frame.DeviceList();
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), QStringLiteral("Product"));
    // The product column is 151 pixels wide, and its header reads "Product".
    EXPECT_EQ(list->columnWidth(0), 151);
    ASSERT_EQ(frame.Count(), 2);
    EXPECT_EQ(list->item(0, 0)->text(), QStringLiteral("Veltra GDH 30"));
    // The new meter's product text is kept aside, for NewDeviceText to return.
    EXPECT_EQ(list->item(1, 0)->text(), QString()) << "a new meter's product is drawn after \"New\"";
    EXPECT_EQ(frame.NewDeviceIdx(), 1);
    EXPECT_EQ(frame.NewDeviceText(), QStringLiteral("Veltra Glu 14 NFC"));
    Shot(&frame, QStringLiteral("device-list-new"));
    // the row of a new meter shows the word "New" in its own colour
    const QImage image = list->viewport()->grab().toImage();
    const QRect cell = list->visualItemRect(list->item(1, 0));
    bool red = false;
    // Scans the first 30 pixels of the new row's product cell for a clearly red pixel. Coordinates
    // are scaled by the ratio of image size to viewport size, so a pixel ratio above 1 is handled.
    for (int x = cell.left(); x < cell.left() + 30 && !red; ++x)
        for (int y = cell.top(); y <= cell.bottom() && !red; ++y) {
            const QColor c = image.pixelColor(x * image.width() / list->viewport()->width(),
                                              y * image.height() / list->viewport()->height());
            red = c.red() > 200 && c.green() < 140 && c.blue() < 120;
        }
    EXPECT_TRUE(red);

    // An edit made before edit mode reaches nobody.
    list->item(1, 1)->setText(QStringLiteral("A"));
    EXPECT_EQ(changes, 0) << "outside edit mode nothing is told";
    // In edit mode rows cannot be selected, and each edit of a serial is reported once and read
    // back through SerialNo.
    frame.SetEditMode(true);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::NoSelection);
    list->item(1, 1)->setText(QStringLiteral("B"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(frame.SerialNo(1), QStringLiteral("B"));

    TDevice stored;
    stored.Model = 0x30;
    stored.DeviceIDCode = QStringLiteral("0B0C0FA1");
    frame.SetEditMode(false);
    // With edit mode off, NewDevice adds a new row at index 2 and makes it current. With no
    // SerialNo, the serial shown is the identity code, and the row keeps a short model text under
    // UserRole + 1.
    frame.NewDevice(stored);
    EXPECT_EQ(frame.NewDeviceIdx(), 2);
    EXPECT_EQ(frame.SerialNo(2), QStringLiteral("0B0C0FA1"));
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(list->item(2, 0)->data(Qt::UserRole + 1).toString(), QStringLiteral("GDH"));
}

TEST_F(UserViewTest, IndicatorKeepsItsValueOnClickUnlessClicksAreEnabled) {
    QDialog host;
    auto* indicator = new TgImgEnable(&host);
    indicator->UseValidityPictures(16);
    host.show();
    int clicks = 0;
    QObject::connect(indicator, &TgImgEnable::Click, [&] { ++clicks; });
    // Clicks do nothing until SetClickEanbled(true). After that a click turns the value true and
    // emits Click once.
    EXPECT_FALSE(indicator->Value()) << "false when created";
    QTest::mouseClick(indicator, Qt::LeftButton);
    EXPECT_FALSE(indicator->Value());
    EXPECT_EQ(clicks, 0);
    indicator->SetClickEanbled(true);
    QTest::mouseClick(indicator, Qt::LeftButton);
    EXPECT_TRUE(indicator->Value());
    EXPECT_EQ(clicks, 1);

    // With auto size on, the indicator takes the size of its true picture, taken here at pixel
    // ratio 1.0.
    indicator->SetAutoSize(true);
    indicator->SetImgTrue(QIcon(QStringLiteral(":/icons/entry-valid.svg")).pixmap(QSize(24, 24), 1.0));
    EXPECT_EQ(indicator->size(), QSize(24, 24)) << "sized to the true picture";

    // With a modal result set, a click closes the parent dialog with that result.
    indicator->SetModalResult(QDialog::Accepted);
    QTest::mouseClick(indicator, Qt::LeftButton);
    EXPECT_EQ(host.result(), QDialog::Accepted);
    EXPECT_FALSE(host.isVisible());
}

// ---------------------------------------------------------------- About

struct TUrlCatcher : QObject {
    Q_OBJECT
public slots:
    // Receives every URL that QDesktopServices hands to it for its registered scheme, and keeps
    // them in order.
    void open(const QUrl& url) { Urls << url; }

public:
    QList<QUrl> Urls;
};

TEST_F(UserViewTest, AboutOpensOnItsEventAndShowsTheBuildVersion) {
    // English and Finnish each open the About dialog once through its event.
    for (const auto& [language, name] : {std::pair{1, "en"}, std::pair{3, "fi"}}) {
        Prefer(language, 0);
        bool seen = false;
        TModalAnswer answer([&](QWidget* dialog) {
            seen = true;
            EXPECT_TRUE(qobject_cast<TvAboutDlg*>(dialog));
            // The dialog has a fixed size, and its version label must equal the non-empty
            // DMS_VERSION that the build defines.
            EXPECT_EQ(dialog->size(), QSize(356, 238));
            EXPECT_EQ(Text(dialog, "LabelVersion"), QStringLiteral(DMS_VERSION));
            EXPECT_FALSE(QStringLiteral(DMS_VERSION).isEmpty());
            Shot(dialog, QStringLiteral("about-%1").arg(QLatin1String(name)));
            TUrlCatcher catcher;
            // The https handler is taken over for the duration of the click, so the URL is caught
            // instead of opened. It is released before the check.
            QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
            auto* link = Child<QLabel>(dialog, "LabelOrvUrl");
            emit link->linkActivated(QStringLiteral("https://www.orvane.example/"));
            QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
            // Activating the link opens exactly one URL, the one TvmAbout::OrvHomeUrl gives.
            EXPECT_EQ(catcher.Urls, QList<QUrl>{TvmAbout::OrvHomeUrl()});
            QTest::mouseClick(Child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        });
        MsgRouter().Notify(ev::id_open_about_dlg);
        EXPECT_TRUE(seen) << name;
        // Once the notice returns, no modal widget is left active.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "closed and freed";
    }
}

} // namespace

#include "test_user_views.moc"
