/*
 * Sorts a model byte into one category bit and a set of link bits, and writes category sets as
 * comma-separated names.
 */
#include "device/mDevice.Common.h"

#include "core/base/mFormat.h"

#include <QStringList>

TDeviceModelInfo ClassifyModel(quint8 modelByte) {
    const TDeviceModel m = ModelFromByte(modelByte);
    TDeviceModelInfo info;
    // The first set that contains the model wins, so exactly one category bit is ever set.
    if (BGModels.Contains(m))
        info.Caterize = CaterizeBit(dcBG);
    else if (GODModels.Contains(m))
        info.Caterize = CaterizeBit(dcGOD);
    else if (GDHModels.Contains(m))
        info.Caterize = CaterizeBit(dcGDH);
    else if (HbA1cModels.Contains(m))
        info.Caterize = CaterizeBit(dcHbA1c);
    else
        throw ECaterizeNotMatch(Format("Model[%x] can not matches Caterize", modelByte));
    if (SerialModels.Contains(m))
        info.Links |= dlSerial;
    if (NfcModels.Contains(m))
        info.Links |= dlNfc;
    // A model with a category but in neither link set still throws.
    if (info.Links == 0)
        throw ECommunicationTypeNotMatch(Format("Model[%x] can not matches CommunicationType", modelByte));
    return info;
}

QString CaterizeText(TDeviceCaterizes caterizes) {
    QStringList names;
    // A set with the GOD and HbA1c bits reads "GOD,HbA1c": the order is the loop's, and mid(2)
    // drops the "dc".
    for (TDeviceCaterize c : {dcGOD, dcGDH, dcHbA1c, dcBG})
        if (caterizes & CaterizeBit(c))
            names << NameOf(c).mid(2);
    return names.join(u',');
}
