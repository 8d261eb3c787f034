/*
 * Handles two stored forms of the lock's password. PasswordVerifier::Make salts the password with
 * 16 random bytes and derives a 32-byte PBKDF2-HMAC-SHA256 hash, joined with a tag and the
 * iteration count by '$'. Split parses such a text back, and Matches recomputes the hash with the
 * stored salt and count. TSHA256 enciphers with AES-256-GCM, keyed by the SHA-256 of a pass
 * phrase, and lays the IV, ciphertext and tag out in one Base64 block, which Decrypt takes apart
 * again. OpenSSL failures are raised as ECipherError.
 */
#include "data/mHash.h"

#include <QByteArray>
#include <QSettings>
#include <QStringList>
#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <optional>

namespace {

// These two lengths fix the enciphered block's layout: 12 bytes of IV, then the ciphertext, then
// the 16-byte tag.
constexpr int IvLength = 12;
constexpr int TagLength = 16;

using TCipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Hashing turns a phrase of any length into the 32 bytes AES-256 needs.
QByteArray KeyOf(const QString& passPhrase) {
    const QByteArray phrase = passPhrase.toUtf8();
    QByteArray key(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    SHA256(reinterpret_cast<const unsigned char*>(phrase.constData()), size_t(phrase.size()),
           reinterpret_cast<unsigned char*>(key.data()));
    return key;
}

// The deleter frees the context on every way out, including the throws in Encrypt and Decrypt.
TCipherCtx NewContext() {
    TCipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        throw ECipherError(QStringLiteral("The password cipher cannot be set up."));
    return ctx;
}

// OpenSSL takes unsigned char pointers; the const overload serves inputs such as the key, salt and
// ciphertext.
auto* Bytes(QByteArray& a) {
    return reinterpret_cast<unsigned char*>(a.data());
}
auto* Bytes(const QByteArray& a) {
    return reinterpret_cast<const unsigned char*>(a.constData());
}

// Marked noreturn so that Decrypt's failure branches need no return value after the call.
[[noreturn]] void NotOurs() {
    throw ECipherError(QStringLiteral("The stored password cannot be deciphered: it is not a password "
                                      "enciphered by this program with its pass phrase."));
}

constexpr char VerifierTag[] = "pbkdf2-sha256";
constexpr int SaltLength = 16;
constexpr int HashLength = 32;

// The output is always HashLength bytes, the length that Split requires of a stored hash.
QByteArray Pbkdf2(const QString& plain, const QByteArray& salt, int iterations) {
    const QByteArray text = plain.toUtf8();
    QByteArray hash(HashLength, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(text.constData(), int(text.size()), Bytes(salt), int(salt.size()), iterations,
                          EVP_sha256(), HashLength, Bytes(hash)) != 1)
        throw ECipherError(QStringLiteral("The password cannot be checked."));
    return hash;
}

struct TVerifierParts {
    int Iterations = 0;
    QByteArray Salt, Hash;
};

// Returns nothing instead of throwing, so IsVerifier can report any other text as not a verifier;
// the older cipher text is plain Base64, which contains no '$', so it never splits into four
// parts.
std::optional<TVerifierParts> Split(const QString& stored) {
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != QLatin1String(VerifierTag))
        return std::nullopt;
    bool number = false;
    TVerifierParts p;
    p.Iterations = parts[1].toInt(&number);
    // With AbortOnBase64DecodingErrors, a stray character makes the decode fail instead of being
    // skipped.
    auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // a damaged count must not make a login take forever or nothing
    if (!number || p.Iterations < 1000 || p.Iterations > 10000000 || !salt || salt.decoded.isEmpty() ||
        !hash || hash.decoded.size() != HashLength)
        return std::nullopt;
    p.Salt = salt.decoded;
    p.Hash = hash.decoded;
    return p;
}

} // namespace

QString PasswordVerifier::Make(const QString& plain) {
    // The empty password stays the empty text, which HasPassword and PasswordMatches read as "no
    // password".
    if (plain.isEmpty())
        return {};
    QByteArray salt(SaltLength, Qt::Uninitialized);
    if (RAND_bytes(Bytes(salt), SaltLength) != 1)
        throw ECipherError(QStringLiteral("No random bytes for the password's salt."));
    // The iteration count is stored in the text, so verifiers made with an earlier count still
    // check after Iterations changes.
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(VerifierTag))
        .arg(Iterations)
        .arg(QString::fromLatin1(salt.toBase64()),
             QString::fromLatin1(Pbkdf2(plain, salt, Iterations).toBase64()));
}

bool PasswordVerifier::IsVerifier(const QString& stored) {
    return Split(stored).has_value();
}

bool PasswordVerifier::Matches(const QString& stored, const QString& plain) {
    const std::optional<TVerifierParts> p = Split(stored);
    if (!p)
        return false;
    // Split has already ensured that the stored hash is exactly HashLength bytes, so the
    // fixed-length CRYPTO_memcmp stays within both buffers.
    const QByteArray hash = Pbkdf2(plain, p->Salt, p->Iterations);
    return CRYPTO_memcmp(hash.constData(), p->Hash.constData(), HashLength) == 0;
}

QString TSHA256::Encrypt(const QString& passPhrase, const QString& plain) {
    const QByteArray key = KeyOf(passPhrase);
    const QByteArray text = plain.toUtf8();
    // GCM ciphertext is as long as the text, so the buffer is exact: for example, a 5-byte UTF-8
    // text gives 12 + 5 + 16 = 33 bytes, or 44 Base64 characters. The IV is written at the start
    // of this buffer, and the rest follows it.
    QByteArray out(IvLength + text.size() + TagLength, Qt::Uninitialized);
    unsigned char* iv = Bytes(out);
    if (RAND_bytes(iv, IvLength) != 1)
        throw ECipherError(QStringLiteral("No random bytes for the password cipher."));
    auto ctx = NewContext();
    int len = 0;
    // EncryptFinal writes no further bytes in GCM, and the tag goes right after the ciphertext, at
    // offset IvLength plus the text's size.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), iv) != 1 ||
        EVP_EncryptUpdate(ctx.get(), iv + IvLength, &len, Bytes(text), int(text.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), iv + IvLength + len, &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, TagLength, iv + IvLength + text.size()) != 1)
        throw ECipherError(QStringLiteral("The password cannot be enciphered."));
    return QString::fromLatin1(out.toBase64());
}

QString TSHA256::Decrypt(const QString& passPhrase, const QString& stored) {
    if (stored.isEmpty())
        return {};
    auto decoded = QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Anything shorter than 28 bytes cannot hold both an IV and a tag.
    if (!decoded || decoded.decoded.size() < IvLength + TagLength)
        NotOurs();
    const QByteArray& in = decoded.decoded;
    const int textLength = int(in.size()) - IvLength - TagLength;
    const QByteArray key = KeyOf(passPhrase);
    QByteArray plain(textLength, Qt::Uninitialized);
    QByteArray tag = in.right(TagLength);
    auto ctx = NewContext();
    int len = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(in)) != 1 ||
        EVP_DecryptUpdate(ctx.get(), Bytes(plain), &len, Bytes(in) + IvLength, textLength) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, TagLength, Bytes(tag)) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), Bytes(plain) + len, &len) != 1)
        NotOurs();
    return QString::fromUtf8(plain);
}

QString TSHA256::DefaultPassPhrase() {
    return QStringLiteral("veltra dms local password key");
}

// The function-static value is read from the settings once per process, so a later change to the
// setting takes effect only at the next start.
QString TSHA256::PassPhrase() {
    static const QString phrase =
        QSettings().value(QStringLiteral("Security/PassPhrase"), DefaultPassPhrase()).toString();
    return phrase;
}
