#pragma once

#include "device/mSocket.Common.h"
#include "device/nfc/mPacket.KestrelGlucose.h"

#include <memory>

class EFLCPacketFactory : public EDmsError {
public:
    using EDmsError::EDmsError;
};
class ECanNotFindFLCBuildProcess : public EFLCPacketFactory {
public:
    using EFLCPacketFactory::EFLCPacketFactory;
};

// Turns a command packet into the bytes the reader sends to the tag.
class IKestrelGlucosePacketFactory {
public:
    virtual ~IKestrelGlucosePacketFactory() = default;
    // FeliCa polling for system code 0x12FC: 50 06 00 12 FC 00 00 C0.
    virtual TBytes Polling() const = 0;
    // Sent to find a SIC4310 chip: 41 B4 FF C0.
    virtual TBytes ClearFlag() const = 0;
    // Raises EFLCPacketFactory (or EDmsError for a value that is not what the kind needs)
    // when the packet cannot be built.
    virtual TBytes Build(const TKestrelPacket& packet) const = 0;
    // Whether this tag's frames can carry a command of that kind at all.
    virtual bool CanBuild(TKestrelPacketKind kind) const = 0;
    virtual TNFCTag Tag() const = 0;
};

using IKestrelGlucosePacketFactoryPtr = std::shared_ptr<IKestrelGlucosePacketFactory>;

// Without a tag: polling and clear-flag only; Build gives no bytes.
class TKestrelGlucosePacketFactory : public IKestrelGlucosePacketFactory {
public:
    TBytes Polling() const override;
    TBytes ClearFlag() const override;
    TBytes Build(const TKestrelPacket& packet) const override;
    bool CanBuild(TKestrelPacketKind) const override { return false; }
    TNFCTag Tag() const override { return ntNone; }
};

// FeliCa frames addressed to the tag's IDm ("NfcIDm"). They have no form for the alarm limits
// or for a raw block write.
class TFLCGlucosePacketFactory : public TKestrelGlucosePacketFactory {
public:
    TBytes Build(const TKestrelPacket& packet) const override;
    bool CanBuild(TKestrelPacketKind kind) const override;
    TNFCTag Tag() const override { return ntFelica; }
};

// The same frames to the fixed pseudo-IDm, wrapped in the chip's transfer command.
class TSIC4310GlucosePacketFactory : public TKestrelGlucosePacketFactory {
public:
    TBytes Build(const TKestrelPacket& packet) const override;
    bool CanBuild(TKestrelPacketKind) const override { return true; }
    TNFCTag Tag() const override { return ntSIC4310; }
};

class TKestrelGlucosePacketFactoryProvider {
public:
    // Replaces factory by one for the tag kind unless it already is of that kind.
    static void Assign(TNFCTag tag, IKestrelGlucosePacketFactoryPtr& factory);
};
