/*
 * Turns a session step into the name the session log prints. A value outside the enumerators falls
 * through the switch and prints as its plain number, so a cast integer still logs.
 */
#include "core/base/m.hcpSequence.h"

QString HcpSequenceName(THcpSequence step) {
    switch (step) {
    case hsNone:
        return QStringLiteral("hsNone");
    case hsReadDvcInfo:
        return QStringLiteral("hsReadDvcInfo");
    case hsReadMeasure:
        return QStringLiteral("hsReadMeasure");
    case hsDvcPreferenceRead:
        return QStringLiteral("hsDvcPreferenceRead");
    case hsDvcPreferenceWrite:
        return QStringLiteral("hsDvcPreferenceWrite");
    case hsWriteID:
        return QStringLiteral("hsWriteID");
    case hsWriteIDKestrel:
        return QStringLiteral("hsWriteIDKestrel");
    case hsWriteDate:
        return QStringLiteral("hsWriteDate");
    }
    return QString::number(int(step));
}
