#pragma once

#include <QString>

// Host communication steps of a meter session, in ordinal order.
enum THcpSequence : int {
    hsNone = 0,
    hsReadDvcInfo = 1,
    hsReadMeasure = 2,
    hsDvcPreferenceRead = 3,
    hsDvcPreferenceWrite = 4,
    hsWriteID = 5,
    hsWriteIDKestrel = 6,
    hsWriteDate = 7,
};

// "hsReadMeasure" and so on; the step's name as the session log writes it.
QString HcpSequenceName(THcpSequence step);
