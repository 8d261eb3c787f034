#pragma once

#include "core/base/mException.h"
#include "device/mSocket.Common.h"

class EDeviceModel : public EDmsError {
public:
    using EDmsError::EDmsError;
};
class ECaterizeNotMatch : public EDeviceModel {
public:
    using EDeviceModel::EDeviceModel;
};
class ECommunicationTypeNotMatch : public EDeviceModel {
public:
    using EDeviceModel::EDeviceModel;
};

// A set of categories, bit n for the category of ordinal n.
using TDeviceCaterizes = quint8;
constexpr TDeviceCaterizes CaterizeBit(TDeviceCaterize c) {
    return TDeviceCaterizes(1u << c);
}

enum TDeviceLink : quint8 { dlSerial = 0x01, dlNfc = 0x02 };

// Category set and link set of a model byte.
struct TDeviceModelInfo {
    TDeviceCaterizes Caterize = 0;
    quint8 Links = 0;
};

// Raises ECaterizeNotMatch for a model without a category (and for unknown bytes),
// ECommunicationTypeNotMatch for one without a link.
TDeviceModelInfo ClassifyModel(quint8 modelByte);

// Member names without "dc", in ordinal order, joined with commas: "GOD".
QString CaterizeText(TDeviceCaterizes caterizes);
