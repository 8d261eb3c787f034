#pragma once

#include "core/base/mException.h"

#include <QString>

class ECipherError : public EDmsError {
public:
    using EDmsError::EDmsError;
};

// Password encipherment for the options row: AES-256 keyed with the SHA-256 of a pass phrase,
// in GCM mode with a fresh random IV kept in front of the ciphertext, as Base64 text. The
// authentication tag makes any text that is not our ciphertext (or a wrong pass phrase) fail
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
