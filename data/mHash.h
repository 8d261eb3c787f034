#pragma once

#include "core/base/mException.h"

#include <QString>

class ECipherError : public EDmsError {
public:
    using EDmsError::EDmsError;
};

// The lock's password as the options row keeps it: a salted, slow one-way verifier
// ("pbkdf2-sha256$<iterations>$<salt>$<hash>", Base64 parts), so a copy of the database file gives
// no password back; the password can only be checked, never read.
namespace PasswordVerifier {
inline constexpr int Iterations = 210000;
// A fresh salt each time; the empty password is kept as the empty text ("no password").
QString Make(const QString& plain);
bool IsVerifier(const QString& stored);
// Compares in constant time; false for anything that is not a verifier.
bool Matches(const QString& stored, const QString& plain);
} // namespace PasswordVerifier

// The reversible form that older versions kept in the options row, read only to convert it
// into a verifier at the first successful login. Password encipherment for the options row: AES-256 keyed
// with the SHA-256 of a pass phrase, in GCM mode with a fresh random IV kept in front of the ciphertext, as
// Base64 text. The authentication tag makes any text that is not our ciphertext (or a wrong pass phrase) fail
// clearly instead of deciphering to rubbish.
class TSHA256 {
public:
    static QString Encrypt(const QString& passPhrase, const QString& plain);
    // The empty text is "no password" and deciphers to the empty text.
    static QString Decrypt(const QString& passPhrase, const QString& stored);

    // The pass phrase: the "Security/PassPhrase" entry of the user's configuration file, or
    // DefaultPassPhrase when there is none. Read once per run.
    static QString PassPhrase();
    static QString DefaultPassPhrase();
};
