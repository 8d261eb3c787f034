#pragma once

#include <QString>
#include <stdexcept>

// Root of the program's own exceptions; the text is the fixed English message.
class EDmsError : public std::runtime_error {
public:
    explicit EDmsError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromUtf8(what()); }
};

// Raised when a value is read back as another type than it was stored as.
class EInvalidCast : public EDmsError {
public:
    EInvalidCast() : EDmsError(QStringLiteral("Invalid class typecast")) {}
};

class EArgumentNil : public EDmsError {
public:
    using EDmsError::EDmsError;
};
