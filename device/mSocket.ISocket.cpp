/*
 * Implements TSocket's integer info lookup and the three event helpers, each of which skips its
 * handler when none is set.
 */
#include "device/mSocket.ISocket.h"

// An absent key and a non-numeric value both give 0, so 0 alone cannot tell them apart.
qint64 TSocket::GetInfoInts(const QString& name) const {
    bool ok = false;
    const qint64 value = FDeviceInfos.Value(name).toLongLong(&ok);
    return ok ? value : 0;
}

void TSocket::DoBeginTrans() {
    if (FOnBeginTrans)
        FOnBeginTrans();
}

void TSocket::DoEndTrans(TPacketScenario scenario, bool success, const TBytes& bytes) {
    if (FOnEndTrans)
        FOnEndTrans(scenario, success, bytes);
}

void TSocket::DoSendingID() {
    if (FOnSendingID)
        FOnSendingID();
}
