#pragma once

#include "core/base/mFormat.h"
#include "core/base/mLog.h"

#include <memory>

// Builds a command as hex text; every call returns the builder so that calls chain.
class IPacketBuilder {
public:
    virtual ~IPacketBuilder() = default;
    virtual IPacketBuilder& Clear() = 0;
    // Hex text as it is.
    virtual IPacketBuilder& Append(const QString& hex) = 0;
    // Two hex digits.
    virtual IPacketBuilder& Append(quint8 byte) = 0;
    // Two hex digits per byte.
    virtual IPacketBuilder& Append(const TBytes& bytes) = 0;
    virtual IPacketBuilder& AppendFormat(const QString& fmt, const TFmtArgs& args) = 0;
    // The text as bytes; raises EDmsError for text that is not hex.
    virtual TBytes Bytes() const = 0;
    virtual QString Str() const = 0;
};

using IPacketBuilderPtr = std::shared_ptr<IPacketBuilder>;

class TPacketBuilder : public IPacketBuilder {
public:
    TPacketBuilder& Clear() override;
    TPacketBuilder& Append(const QString& hex) override;
    TPacketBuilder& Append(quint8 byte) override;
    TPacketBuilder& Append(const TBytes& bytes) override;
    TPacketBuilder& AppendFormat(const QString& fmt, const TFmtArgs& args) override;
    TBytes Bytes() const override;
    QString Str() const override { return FText; }

private:
    QString FText;
};
