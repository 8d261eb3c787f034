#pragma once

#include "device/mSocket.ISocket.h"

class TCP210xParser;
using TNotifyBytes = std::function<void(TCP210xParser* sender, const TBytes& bytes)>;
using TNotifyEvent = std::function<void(TCP210xParser* sender)>;
using TNotifyError = std::function<void(TCP210xParser* sender, int code, const QString& message)>;

// Tells a meter frame's kind and raises the event of that kind.
class TCP210xParser {
public:
    static constexpr int ErrorReply = 1;

    // Raises EDmsError for a frame shorter than its header or of a model that is not supported.
    void Parse(const TBytes& frame);

    TNotifyBytes OnData;
    TNotifyBytes OnSearched;
    TNotifyBytes OnSendingID;
    TNotifyBytes OnMeasureData;
    TNotifyEvent OnUpdated;
    TNotifyEvent OnEndComm;
    TNotifyError OnError;
    TProcStep OnStepLog;

    static bool IsErrorReply(quint8 header) { return header == 0xAC || header == 0x8C || header == 0x7C; }
};
