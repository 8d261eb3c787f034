// Value encodings of the entities, the password cipher and the language mapping.
#include "data/m.db.h"
#include "data/mHash.h"
#include "glucose/mLanguage.h"

#include <gtest/gtest.h>

namespace {

TEST(StoredTime, FieldsAreReadByPosition) {
    // Parse takes the fixed yyyy-MM-dd hh:mm:ss.zzz layout, and Text writes it back unchanged.
    const auto value = StoredTime::Parse(QStringLiteral("2020-03-05 07:41:09.120"));
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, QDateTime(QDate(2020, 3, 5), QTime(7, 41, 9, 120)));
    EXPECT_EQ(StoredTime::Text(*value), QStringLiteral("2020-03-05 07:41:09.120"));
    // Key reads the fields by position, so other separator characters at the same places give the
    // same key.
    EXPECT_EQ(StoredTime::Key(QStringLiteral("2020/03/05T07:41:09,120")),
              StoredTime::Key(QStringLiteral("2020-03-05 07:41:09.120")));
    // MinuteKey reads a 12-digit minute text and equals the full key with zero seconds and
    // milliseconds.
    EXPECT_EQ(StoredTime::MinuteKey(QStringLiteral("202003050741")),
              StoredTime::Key(QStringLiteral("2020-03-05 07:41:00.000")));
    // Empty text, a missing seconds part, a day that does not exist, hour 24 and a letter in the
    // year all fail to parse. ParseOrNow then falls back to the current time, checked here to
    // within two seconds.
    for (const char* bad : {"", "2020-03-05 07:41", "2020-02-30 07:41:00.000", "2020-03-05 24:00:00.000",
                            "20x0-03-05 07:41:00.000"}) {
        EXPECT_FALSE(StoredTime::Parse(QString::fromLatin1(bad))) << bad;
        const QDateTime now = QDateTime::currentDateTime();
        EXPECT_LE(qAbs(StoredTime::ParseOrNow(QString::fromLatin1(bad)).secsTo(now)), 2) << bad;
    }
}

TEST(LastValues, ItemsParseByPosition) {
    TDevice meter;
    EXPECT_EQ(meter.LastValuesCount(), 0);
    // Each item is 12 digits of date and minute, three digits of value, then the event. The first
    // item reads as 202003050741, value 123, event 16.
    meter.LastValues = QStringLiteral("20200305074112316,2020030508009990A,202003050900080130");
    EXPECT_EQ(meter.LastValuesCount(), 3);
    const TLastValue first = meter.LastValue(0);
    EXPECT_EQ(std::tuple(first.DateTime, first.Value, first.Event),
              std::tuple(QStringLiteral("202003050741"), 123, 16));
    // The event text 0A is not a number and reads as 0.
    EXPECT_EQ(meter.LastValue(1).Event, 0); // not a number
    // An 18-character item gives a three-digit event, 130.
    EXPECT_EQ(meter.LastValue(2).Event, 130);
    EXPECT_THROW(meter.LastValue(3), ELastValues);
    meter.LastValues = QStringLiteral("20200305074112316,2020030507411231");
    EXPECT_NO_THROW(meter.LastValue(0));
    // The second item has 16 characters, one short of date, value and a two-digit event, so
    // reading it raises.
    EXPECT_THROW(meter.LastValue(1), ELastValues);
}

TEST(LastValues, DownloadTextIsTheLastFiveOldestFirstWithValuesCapped) {
    TPacketRecords list;
    for (int i = 0; i < 7; ++i)
        list.Records.push_back({QStringLiteral("2020-03-0%1 07:41:00.000").arg(i + 1),
                                QString::number(i == 6 ? 1200 : i), QStringLiteral("16")});
    // Seven records give their last five, from the third (value 2, written 002) to the seventh,
    // whose 1200 is written as 999.
    EXPECT_EQ(list.LastValues(), QStringLiteral("20200303074100216,20200304074100316,20200305074100416,"
                                                "20200306074100516,20200307074199916"));
    // An empty download gives an empty text.
    EXPECT_EQ(TPacketRecords().LastValues(), QString());
}

TEST(LastSync, TheLatestOfTheMetersThatHaveOne) {
    TUser user;
    // A user without meters has no sync time.
    EXPECT_FALSE(user.LatestSyncTime());
    user.Devices.resize(3);
    user.Devices[0].SyncDate = QStringLiteral("2021-01-01 00:00:00.000");
    // The second meter has no sync date and is skipped; the later of the two dates wins.
    user.Devices[2].SyncDate = QStringLiteral("2022-06-01 10:00:00.000");
    ASSERT_TRUE(user.LatestSyncTime());
    EXPECT_EQ(*user.LatestSyncTime(), QDateTime(QDate(2022, 6, 1), QTime(10, 0)));
}

TEST(PasswordCipher, RoundTripsWithAFreshIvEachTime) {
    const QString phrase = TSHA256::DefaultPassPhrase();
    for (const QString& plain : {QString(), QStringLiteral("Secret"), QStringLiteral("päss wörd 密码 ✓")}) {
        const QString a = TSHA256::Encrypt(phrase, plain);
        const QString b = TSHA256::Encrypt(phrase, plain);
        // Two encryptions of the same text differ, yet each decrypts back to it.
        EXPECT_NE(a, b);
        EXPECT_FALSE(a.contains(plain.isEmpty() ? QStringLiteral("\x01") : plain));
        EXPECT_EQ(TSHA256::Decrypt(phrase, a), plain);
    }
    // An empty stored text decrypts to an empty string rather than raising.
    EXPECT_EQ(TSHA256::Decrypt(phrase, QString()), QString());
}

// The lock's password is kept one way: salted, slow, and never in a form that deciphers.
TEST(PasswordVerifier, ChecksThePasswordAndGivesNothingBack) {
    for (const QString& plain : {QStringLiteral("Secret"), QStringLiteral("päss wörd 密码 ✓")}) {
        TOption option;
        option.SetPassword(plain);
        const QString stored = option.StoredPassword();
        // The verifier text begins by naming PBKDF2 with SHA-256 and the iteration count 210000.
        EXPECT_TRUE(stored.startsWith(QStringLiteral("pbkdf2-sha256$210000$"))) << stored.toStdString();
        EXPECT_FALSE(stored.contains(plain));
        // A verifier is not a ciphertext, so the cipher refuses it.
        EXPECT_THROW(TSHA256::Decrypt(TSHA256::PassPhrase(), stored), ECipherError) << "nothing to decipher";
        EXPECT_TRUE(option.PasswordMatches(plain));
        // A case change, a trailing space, empty text and a three-character prefix must all fail.
        for (const QString& wrong : {plain.toUpper(), plain + QLatin1Char(' '), QString(), plain.left(3)})
            EXPECT_FALSE(option.PasswordMatches(wrong)) << wrong.toStdString();
        TOption again;
        again.SetPassword(plain);
        EXPECT_NE(again.StoredPassword(), stored) << "a fresh salt each time";
    }
    TOption none;
    none.SetPassword(QString());
    // An empty password stores nothing and matches only the empty text.
    EXPECT_TRUE(none.StoredPassword().isEmpty());
    EXPECT_TRUE(none.PasswordMatches(QString()));
    EXPECT_FALSE(none.PasswordMatches(QStringLiteral("anything")));
    // a damaged verifier matches nothing (and a huge count cannot stall the login)
    const QString good = PasswordVerifier::Make(QStringLiteral("Secret"));
    QString flipped = good;
    // Changing one character near the end damages the stored value.
    flipped[flipped.size() - 3] =
        flipped[flipped.size() - 3] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    // A changed character, an iteration count raised to 999999999 and a verifier cut short by
    // eight characters must each fail to match.
    for (const QString& damaged :
         {flipped, QString(good).replace(QStringLiteral("$210000$"), QStringLiteral("$999999999$")),
          good.left(good.size() - 8)})
        EXPECT_FALSE(PasswordVerifier::Matches(damaged, QStringLiteral("Secret"))) << damaged.toStdString();
}

// A database of an older version keeps the password enciphered; the first login that matches
// replaces it with its verifier, and the old form is never written again.
TEST(PasswordVerifier, TheOlderReversibleFormIsConvertedAtTheFirstMatch) {
    TOption option;
    // The older enciphered form is set directly, without going through SetPassword.
    option.SetStoredPassword(TSHA256::Encrypt(TSHA256::PassPhrase(), QStringLiteral("Secret")));
    bool converted = true;
    // The out-parameter tells whether this call rewrote the stored form. A wrong case neither
    // matches nor converts.
    EXPECT_FALSE(option.PasswordMatches(QStringLiteral("secret"), &converted));
    EXPECT_FALSE(converted);
    EXPECT_EQ(TSHA256::Decrypt(TSHA256::PassPhrase(), option.StoredPassword()), QStringLiteral("Secret"))
        << "a wrong password converts nothing";
    EXPECT_TRUE(option.PasswordMatches(QStringLiteral("Secret"), &converted));
    EXPECT_TRUE(converted);
    EXPECT_TRUE(PasswordVerifier::IsVerifier(option.StoredPassword()));
    // Once converted, a later match leaves the stored form alone and reports no conversion.
    EXPECT_TRUE(option.PasswordMatches(QStringLiteral("Secret"), &converted));
    EXPECT_FALSE(converted);
}

TEST(PasswordCipher, AnythingButOurCiphertextFailsClearly) {
    const QString phrase = TSHA256::DefaultPassPhrase();
    const QString good = TSHA256::Encrypt(phrase, QStringLiteral("Secret"));
    QString flipped = good;
    // One changed character inside the ciphertext must be caught rather than decrypted.
    flipped[20] = flipped[20] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    for (const QString& stored :
         {QStringLiteral("Secret"), QStringLiteral("not base64 !!"), QStringLiteral("QUJD"),
          good.left(good.size() - 4), flipped, QStringLiteral("Ünïcode")}) {
        // Plain text, non-Base64 text, short Base64, a truncated ciphertext, a changed one and
        // non-Latin text must each raise ECipherError.
        EXPECT_THROW(TSHA256::Decrypt(phrase, stored), ECipherError) << stored.toStdString();
    }
    // The right ciphertext under another pass phrase also raises.
    EXPECT_THROW(TSHA256::Decrypt(QStringLiteral("another phrase"), good), ECipherError);
}

TEST(Language, IndexIdentifierAndCode) {
    const int identifiers[] = {1042, 1033, 2052, 1035, 1053, 1040};
    // Each of the six indices maps to its identifier and back.
    for (int index = 0; index < 6; ++index) {
        EXPECT_EQ(TLanguage::IdentifierOf(index), identifiers[index]);
        EXPECT_EQ(TLanguage::IndexOfIdentifier(identifiers[index]), index);
    }
    // Indices outside 0..5 give 1033, index 1's identifier, and the unlisted identifier 1031 gives
    // index 1.
    EXPECT_EQ(TLanguage::IdentifierOf(7), 1033);
    EXPECT_EQ(TLanguage::IdentifierOf(-1), 1033);
    EXPECT_EQ(TLanguage::IndexOfIdentifier(1031), 1);
    // Codes match by language or region in several spellings and separators. Unknown codes,
    // including the empty one and C, fall back to index 1.
    const std::pair<const char*, int> codes[] = {
        {"ko-KR", 0}, {"kr", 0},    {"en-US", 1}, {"zh-TW", 2}, {"CN", 2}, {"chn", 2}, {"fi", 3},
        {"sv-FI", 3}, {"sv_SE", 4}, {"it_IT", 5}, {"pt-BR", 1}, {"", 1},   {"C", 1}};
    for (const auto& [code, index] : codes)
        EXPECT_EQ(TLanguage::IndexOfCode(QLatin1String(code)), index) << code;
}

} // namespace
