#pragma once

#include "core/base/mException.h"
#include "device/mSocket.Common.h"

#include <memory>

class EKestrelGlucosePacketParser : public EDmsError {
public:
    using EDmsError::EDmsError;
};
class EBytesPacketParsingFailed : public EKestrelGlucosePacketParser {
public:
    using EKestrelGlucosePacketParser::EKestrelGlucosePacketParser;
};

// Reads the identity and alarm replies of a tag into the link's info dictionary.
class TKestrelGlucosePacketParser {
public:
    virtual ~TKestrelGlucosePacketParser() = default;
    // "Header", "Model", "Date", "Cnt", "ID", "IDCode", "Chipset", "ProductName"; false (and the
    // dictionary unchanged) for a reply too short or with an impossible date.
    virtual bool DeviceInfo(const TBytes& reply, TNameValueList& infos) const = 0;
    // "HypoEnable", "HypoValue", "HyperEnable", "HyperValue" for an alarm model.
    virtual bool DevicePreference(const TBytes& reply, TNameValueList& infos) const;

protected:
    // The identity blocks start at offset + 14.
    static bool ParseDeviceInfo(const TBytes& reply, int offset, const QString& chipset,
                                TNameValueList& infos);
};

using TKestrelGlucosePacketParserPtr = std::shared_ptr<TKestrelGlucosePacketParser>;

class TFLCGlucosePacketParser : public TKestrelGlucosePacketParser {
public:
    bool DeviceInfo(const TBytes& reply, TNameValueList& infos) const override;
};

// Every offset one higher than FeliCa: the chip puts a status byte in front.
class TSIC4310GlucosePacketParser : public TKestrelGlucosePacketParser {
public:
    bool DeviceInfo(const TBytes& reply, TNameValueList& infos) const override;
    bool DevicePreference(const TBytes& reply, TNameValueList& infos) const override;
};

class TKestrelGlucosePacketParserFactory {
public:
    // A parser for a FeliCa tag or a SIC4310 chip; parser is left as it is for ntNone.
    static void Build(TNFCTag tag, TKestrelGlucosePacketParserPtr& parser);
};
