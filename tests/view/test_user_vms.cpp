// The patient view-models without a display: the display texts of a patient in every unit,
// language and date format, and the bounds typed in the display unit.
#include "i18n/svc.i18n.h"
#include "support/TestSupport.h"
#include "view/session/vm.User.EditDlg.h"
#include "view/session/vm.User.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/mSqlite.h"
#include "data/svc.DB.h"

#include "data/m.db.h"
#include "glucose/m.Measurements.Glucose.Common.h"

namespace {

// Holds a patient the way the loading view-models do.
class TUserProbe : public TvmUser {
public:
    // Stores the pointer without taking ownership, so each test keeps the held TUser alive while
    // the view-model reads it; passing nullptr leaves it with no patient.
    void Hold(TUser* user) { FUser = user; }
};

class UserVmTest : public DatabaseTest {
protected:
    // The defaults set here (language 1, unit 0, date format 0) give mg/dL and year/month/day
    // texts, which the second test expects without calling Prefer.
    void SetUp() override {
        DatabaseTest::SetUp();
        FDB->Option().Language = 1;
        FDB->Option().GlucoseUnit = 0;
        FDB->Option().DateFormat = 0;
        FI18n = std::make_unique<Ti18n>();
        FVm = std::make_unique<TUserProbe>();
    }
    // Releases in reverse order of creation: the view-model first, then the i18n service, then the
    // database from the base fixture.
    void TearDown() override {
        FVm.reset();
        FI18n.reset();
        DatabaseTest::TearDown();
    }
    // Sets the stored options and also switches the i18n culture and its local infos, because the
    // third case expects a decimal comma and Finnish words, not only another unit.
    void Prefer(int language, int unit, int dateFormat) {
        FDB->Option().Language = language;
        FDB->Option().GlucoseUnit = unit;
        FDB->Option().DateFormat = dateFormat;
        FI18n->SetCulture(language);
        FI18n->LocalInfosAssign();
    }

    // Builds a patient with three meters: one with a stored serial number, one whose serial number
    // must come from its identity, and one never synced; the newest sync date, 2024-03-02, is the
    // one the last-update texts show.
    static TUser Anna() {
        TUser user;
        user.FirstName = QStringLiteral("Anna");
        user.LastName = QStringLiteral("Berg");
        user.Gender = 0;
        user.Birthdate = QStringLiteral("1980-05-17 00:00:00.000");
        user.DiabeticSince = QStringLiteral("2011-11-02 00:00:00.000");
        user.Height = QStringLiteral("168.5");
        user.HeightUnit = 0;
        user.Weight = QStringLiteral("61");
        user.WeightUnit = 0;
        user.DiabetesType = 1;
        user.Hypo = 71;
        user.Hyper = 180;
        TDevice older;
        older.Model = 0x30;
        older.DeviceIDCode = QStringLiteral("0B0C0F") + QStringLiteral("A1B2C3D4E5F60718293A4B5C6D7E8F90");
        older.SerialNo = QStringLiteral("GD30-004711");
        older.SyncDate = QStringLiteral("2024-03-01 08:15:00.000");
        TDevice newer;
        newer.Model = 0x14;
        // an NFC meter's identity spells its serial number in hex pairs
        newer.DeviceIDCode = QStringLiteral("0B0C0E") + QStringLiteral("4E4643303030303132333435") +
                             QStringLiteral("00000000");
        newer.SyncDate = QStringLiteral("2024-03-02 21:40:00.000");
        TDevice never;
        never.Model = 0x11;
        never.DeviceIDCode = QStringLiteral("A10042");
        user.Devices = {older, newer, never};
        return user;
    }

    std::unique_ptr<Ti18n> FI18n;
    std::unique_ptr<TUserProbe> FVm;
};

// One view-model and one patient serve every case, so each text must be rebuilt from the current
// options on every call rather than cached at Hold.
TEST_F(UserVmTest, DisplayTextsFollowLanguageUnitAndDateFormat) {
    struct Case {
        int Language, Unit, DateFormat;
        const char* FullName;
        const char* Target;
        const char* BirthDate;
        const char* UserInfo;
    } cases[] = {
        {1, 0, 0, "Anna Berg", "71 ~ 180 mg/dL", "1980/05/17",
         "Female | 1980/05/17 | Type 2 | Last update - 2024/03/02"},
        {1, 1, 1, "Anna Berg", "3.9 ~ 10.0 mmol/L", "05/17/1980",
         "Female | 05/17/1980 | Type 2 | Last update - 03/02/2024"},
        {3, 1, 2, "Anna Berg", "3,9 ~ 10,0 mmol/L", "17.05.1980",
         "Nainen | 17.05.1980 | Tyyppi 2 | Viimeksi päivitetty - 02.03.2024"},
    };
    TUser anna = Anna();
    TUserProbe& vm = *FVm;
    vm.Hold(&anna);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.Language << " unit " << c.Unit);
        Prefer(c.Language, c.Unit, c.DateFormat);
        EXPECT_EQ(vm.FullName(), QString::fromUtf8(c.FullName));
        EXPECT_EQ(vm.TargetGlucose(), QString::fromUtf8(c.Target));
        EXPECT_EQ(vm.BirthDateStr(), QString::fromUtf8(c.BirthDate));
        EXPECT_EQ(vm.UserInfoStr(), QString::fromUtf8(c.UserInfo));
    }
}

// Runs with the fixture defaults, so dates come out as year/month/day.
TEST_F(UserVmTest, OtherFactsAndMetersOfAPatient) {
    TUser anna = Anna();
    FVm->Hold(&anna);
    EXPECT_TRUE(FVm->UserAssgiend());
    EXPECT_EQ(FVm->HeightStr(), QStringLiteral("168.5 cm"));
    // The change is made after Hold and still shows, so the view-model reads the held patient
    // through its pointer on each call.
    anna.WeightUnit = 1;
    EXPECT_EQ(FVm->WeightStr(), QStringLiteral("61 lb"));
    EXPECT_EQ(FVm->DiabeticSinceStr(), QStringLiteral("2011/11/02"));
    EXPECT_EQ(FVm->BirthDate(), QDateTime(QDate(1980, 5, 17), QTime(0, 0)));
    EXPECT_EQ(FVm->LastUpdateStr(), QStringLiteral("2024/03/02")) << "the newest download of any meter";
    // ASSERT stops the test here if the count is wrong, before the indexed calls below.
    ASSERT_EQ(FVm->DevicesCount(), 3);
    EXPECT_EQ(FVm->GetDeviceSerialNo(0), QStringLiteral("GD30-004711")) << "a stored serial number wins";
    EXPECT_EQ(FVm->GetDeviceSerialNo(1), QStringLiteral("NFC000012345")) << "spelled by the identity";
    EXPECT_EQ(FVm->GetDeviceSerialNo(2), QString()) << "an identity too short to spell one";
    // Product name and model text are derived from the meter's Model value alone, since this meter
    // sets nothing else that could name it.
    EXPECT_EQ(FVm->GetDeviceProductName(0), QStringLiteral("Veltra GDH 30"));
    EXPECT_EQ(FVm->GetDeviceModelsStr(0), QStringLiteral("M13"));
    EXPECT_EQ(FVm->GetDeviceIDCodes(2), QStringLiteral("A10042"));
    // A serial number set through the view-model is read back by the getter, replacing the empty
    // result for the third meter.
    FVm->SetDeviceSerialNo(2, QStringLiteral("X-1"));
    EXPECT_EQ(FVm->GetDeviceSerialNo(2), QStringLiteral("X-1"));
    // Index 3 is one past the three meters, and the getter reports it with std::out_of_range
    // rather than returning an empty text.
    EXPECT_THROW(FVm->GetDeviceSerialNo(3), std::out_of_range);
}

TEST_F(UserVmTest, PatientWithoutDatesOrDownloadsShowsThemEmpty) {
    TUser bo;
    bo.FirstName = QStringLiteral("Bo");
    bo.LastName = QStringLiteral("Ek");
    bo.Gender = 1;
    bo.DiabetesType = 0;
    TDevice fresh;
    fresh.Model = 0x11;
    bo.Devices = {fresh};
    FVm->Hold(&bo);
    EXPECT_EQ(FVm->BirthDateStr(), QString());
    EXPECT_EQ(FVm->DiabeticSinceStr(), QString());
    EXPECT_EQ(FVm->LastUpdateStr(), QString());
    // The empty birth date leaves an empty slot between the separators, and the empty sync date
    // leaves nothing after the dash.
    EXPECT_EQ(FVm->UserInfoStr(), QStringLiteral("Male |  | Type 1 | Last update - "));
    // reading an empty date gives now, as everywhere the stored form is read
    EXPECT_LE(std::abs(FVm->BirthDate().secsTo(QDateTime::currentDateTime())), 5);

    // With no patient held, every text getter returns an empty string and the meter count is zero
    // instead of failing.
    FVm->Hold(nullptr);
    EXPECT_FALSE(FVm->UserAssgiend());
    for (const QString& text : {FVm->FullName(), FVm->UserInfoStr(), FVm->TargetGlucose(), FVm->HeightStr(),
                                FVm->Hypo(), FVm->GenderStr()})
        EXPECT_EQ(text, QString());
    EXPECT_EQ(FVm->DevicesCount(), 0);
}

// Typing 3.9 and 10.0 in mmol/L stores 71 and 180 in mg/dL, yet Hypo() still shows the text as
// typed, in the chosen decimal separator.
TEST_F(UserVmTest, BoundsTypedInTheDisplayUnitAreStoredInMgdL) {
    struct Case {
        int Language, Unit;
        const char* Hypo;
        const char* Hyper;
        int StoredHypo, StoredHyper;
    } cases[] = {
        {1, 0, "65", "200", 65, 200},
        {1, 1, "3.9", "10.0", 71, 180},
        {3, 1, "3,9", "10,0", 71, 180},
        {1, 1, "2.8", "11.1", 51, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.Language << " unit " << c.Unit << " " << c.Hypo);
        Prefer(c.Language, c.Unit, 0);
        TUser user;
        FVm->Hold(&user);
        FVm->SetHypo(QString::fromUtf8(c.Hypo));
        FVm->SetHyper(QString::fromUtf8(c.Hyper));
        EXPECT_EQ(user.Hypo, c.StoredHypo);
        EXPECT_EQ(user.Hyper, c.StoredHyper);
        EXPECT_EQ(FVm->Hypo(), QString::fromUtf8(c.Hypo)) << "shown back as typed";
    }
    TUser user;
    user.Hypo = 70;
    FVm->Hold(&user);
    // An empty, non-numeric or partly numeric text throws EConvertError, and the stored bound of
    // 70 stays untouched each time.
    for (const char* bad : {"", "abc", "7x"}) {
        EXPECT_THROW(FVm->SetHypo(QString::fromUtf8(bad)), EConvertError) << bad;
        EXPECT_EQ(user.Hypo, 70) << "nothing stored for " << bad;
    }
}

// The patient dialogs' view-model without its dialogs: what a request hands over, what Ok saves,
// and that a failed Ok leaves the caller's patient as it was.
TEST_F(UserVmTest, EditRequestsSaveOnlyWhatOkStoresAndUndoFailures) {
    // The same dialog view-model serves all four requests below, and after each one it must have
    // let go of the patient.
    auto& dialog = vmOf<TvmUserEditDlg>();
    TUser stored = Anna();
    // Keeps only the first meter, so that meter is filed under Anna in the database.
    stored.Devices.resize(1);
    FDB->UserUpdate(stored);

    TUser fresh;
    fresh.FirstName = QStringLiteral("Bo");
    TDevice known = stored.Devices[0];
    // The copy keeps its identity but loses its key, so it can only be recognised as Anna's by its
    // identity.
    known.ID = 0;
    TDevice unknown;
    unknown.DeviceIDCode = QStringLiteral("0B0C0F0000");
    fresh.Devices = {unknown, known};
    std::vector<int> updated;
    // Records the integer value of each user-updated message; only the one successful save may add
    // an entry.
    MsgRouter().On(ev::enUserUpdated, [&] { updated.push_back(MsgRouter().Value<int>()); });

    // no dialog bound: nothing opens, nothing is confirmed
    EXPECT_FALSE(MsgRouter().Excute(ev::enUserEditDlgOpen, &fresh));

    struct Step {
        const char* Request;
        TUserEditDlgKind Kind;
        std::function<void()> Stores;
        bool Locked;
        bool Saved;
    } steps[] = {
        {ev::enUserEditDlgSimpleOpen, uedSimple, [&] { dialog.SetHypo(QStringLiteral("x")); }, false, false},
        {ev::enUserEditDlgOpen, uedFull, [&] { dialog.SetLastName(QStringLiteral("Ek")); }, true, false},
        // the second meter is already filed under Anna: a meter is registered for one patient only
        {ev::enUserEditHypoHyperDlgOpen, uedFullHypoHyper, [&] { dialog.SetHypo(QStringLiteral("66")); },
         false, false},
        {ev::enUserEditHypoHyperDlgOpen, uedFullHypoHyper, [&] { dialog.SetHypo(QStringLiteral("66")); },
         false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Request);
        // The fourth step drops the meter filed under Anna, so only the new meter remains and the
        // save can succeed.
        if (&step == &steps[3])
            fresh.Devices.pop_back();
        TUserEditDlgKind opened = uedFull;
        // Plays the dialog: it records which kind was requested, makes the edits through Apply and
        // answers whether they were saved.
        dialog.OnDlgOpen = [&](TUserEditDlgKind kind) {
            opened = kind;
            EXPECT_EQ(dialog.FirstName(), QStringLiteral("Bo")) << "the payload patient is the one edited";
            EXPECT_TRUE(dialog.GetDeviceIsNew(0));
            if (fresh.Devices.size() > 1) {
                EXPECT_FALSE(dialog.GetDeviceIsNew(1)) << "stored under another patient";
            }
            std::unique_ptr<TSqlConnection> other;
            // Another connection holds an exclusive transaction on the same file, so saving the
            // full edit fails.
            if (step.Locked) {
                other = std::make_unique<TSqlConnection>(DbFile(), TSqlConnection::TOpenMode::ReadWrite, 100);
                other->Exec(QStringLiteral("BEGIN EXCLUSIVE"));
            }
            try {
                // Apply runs the edits and the save, and every failure must come out as EDmsError,
                // because any other exception would escape the callback. In the first step the
                // hypo text "x" is what fails.
                dialog.Apply([&] {
                    dialog.SetFirstName(QStringLiteral("Changed"));
                    dialog.SetDeviceSerialNo(0, QStringLiteral("S-1"));
                    step.Stores();
                });
            } catch (const EDmsError&) {
                return false;
            }
            EXPECT_FALSE(dialog.UserAssgiend()) << "a saved patient is let go";
            return true;
        };
        // Excute returns the callback's answer, so it must be true only for the last step.
        EXPECT_EQ(MsgRouter().Excute(step.Request, &fresh), step.Saved);
        EXPECT_EQ(opened, step.Kind);
        EXPECT_FALSE(dialog.UserAssgiend());
        // After a refused save the caller's patient is exactly as before: no name, serial number
        // or database key from the attempt survives.
        if (!step.Saved) {
            EXPECT_EQ(fresh.FirstName, QStringLiteral("Bo"));
            EXPECT_EQ(fresh.Devices[0].SerialNo, QString());
            EXPECT_EQ(fresh.ID, 0) << "not even the key of a refused insert";
            EXPECT_EQ(fresh.Devices[0].ID, 0);
            EXPECT_TRUE(updated.empty());
        }
    }
    // Only the fourth step saved, so the insert must have given the new patient a key, and that
    // key must be the one the update message carried.
    ASSERT_GT(fresh.ID, 0);
    EXPECT_EQ(updated, std::vector<int>{fresh.ID});
    // Reads the patient back from the database, with its meters, to check that all three edits of
    // the successful Apply were stored.
    const std::unique_ptr<TUser> saved = FDB->User(fresh.ID, true);
    EXPECT_EQ(saved->FirstName, QStringLiteral("Changed"));
    EXPECT_EQ(saved->Hypo, 66);
    ASSERT_EQ(saved->Devices.size(), 1u);
    EXPECT_EQ(saved->Devices[0].SerialNo, QStringLiteral("S-1"));
    // The database holds Anna and the newly saved patient, and no extra rows are left by the three
    // refused attempts.
    EXPECT_EQ(FDB->Users(false).size(), 2u);
}

} // namespace
