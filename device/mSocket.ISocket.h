/*
 * Declares the callback types, the port-open error and ISocket, the interface an owner drives a
 * device link through, plus TSocket, the base that keeps what every link shares. The owner
 * installs handlers through the Set methods and passes name=value settings to Connect. The request
 * handlers take their answers through reference parameters, so the owner answers by writing into
 * them. TSocket holds the info dictionary, the received frames and the current scenario in
 * protected fields for derived links to fill. Its getters hand out references to those fields, so
 * a caller sees later changes without fetching again.
 */
#pragma once

#include "device/mSocket.Common.h"

#include <QDateTime>
#include <functional>
#include <memory>

using TProcScenario = std::function<void(TPacketScenario& scenario)>;
using TProcScenarioResult = std::function<void(TPacketScenario scenario, bool success, const TBytes& bytes)>;
using TProcScenarioBytes = std::function<void(TPacketScenario scenario, const TBytes& bytes)>;
using TProcDeviceIDReq = std::function<bool(QString& id, QString& idCode)>;
using TProcDateTimeReq = std::function<void(QDateTime& dateTime)>;
using TProcDevicePreferenceReq =
    std::function<void(bool& hypoEnable, quint8& hypoValue, bool& hyperEnable, quint16& hyperValue)>;
using TProcProgress = std::function<void(bool total, qint64 value)>;
using TProcError = std::function<void(int code, const QString& message)>;
// label (left-aligned to 13 characters), true for host-to-meter, the frame
using TProcStep = std::function<void(const QString& label, bool send, const TBytes& bytes)>;

// A port that would not open. Code is the port's error (QSerialPort::SerialPortError), so an owner
// can tell a port this account may not use from one that is gone.
class EPortOpen : public EDmsError {
public:
    // The message reads "port: reason"; the code is kept apart so an owner can branch on it
    // without parsing the text.
    EPortOpen(const QString& port, const QString& reason, int code)
        : EDmsError(QStringLiteral("%1: %2").arg(port, reason)), FCode(code) {}
    int Code() const { return FCode; }

private:
    int FCode;
};

// A device link as its owner drives it: the owner sets the events, connects, and answers the
// link's questions; the link reports what the meter did.
class ISocket {
public:
    // The virtual destructor lets a concrete link be destroyed through an ISocket pointer.
    virtual ~ISocket() = default;

    // Each event is a getter/setter pair; the getter returns the stored handler by reference, and
    // an empty handler is a valid value.
    virtual const TProc& OnBeginTrans() const = 0;
    virtual void SetOnBeginTrans(TProc value) = 0;
    virtual const TProcScenarioResult& OnEndTrans() const = 0;
    virtual void SetOnEndTrans(TProcScenarioResult value) = 0;
    virtual const TProcScenarioBytes& OnSndData() const = 0;
    virtual void SetOnSndData(TProcScenarioBytes value) = 0;
    virtual const TProcScenarioResult& OnRcvData() const = 0;
    virtual void SetOnRcvData(TProcScenarioResult value) = 0;
    virtual const TProc& OnSendingID() const = 0;
    virtual void SetOnSendingID(TProc value) = 0;
    // True while the link listens; TSocket only initialises it to false and offers no setter.
    virtual bool Listen() const = 0;
    virtual const TProcScenario& OnScenarioReq() const = 0;
    virtual void SetOnScenarioReq(TProcScenario value) = 0;
    // The owner fills id and idCode and returns whether it supplied them.
    virtual const TProcDeviceIDReq& OnDeviceIDReq() const = 0;
    virtual void SetOnDeviceIDReq(TProcDeviceIDReq value) = 0;
    virtual const TProcDateTimeReq& OnDateTimeReq() const = 0;
    virtual void SetOnDateTimeReq(TProcDateTimeReq value) = 0;
    virtual const TProcProgress& OnMeasureProgress() const = 0;
    virtual void SetOnMeasureProgress(TProcProgress value) = 0;
    virtual const TProcError& OnError() const = 0;
    virtual void SetOnError(TProcError value) = 0;
    virtual const TProcStep& OnStep() const = 0;
    virtual void SetOnStep(TProcStep value) = 0;
    virtual const TProcDevicePreferenceReq& OnDevicePreferenceReq() const = 0;
    virtual void SetOnDevicePreferenceReq(TProcDevicePreferenceReq value) = 0;
    // The settings and device facts as name=value lines; names compare without regard to case.
    virtual const TNameValueList& Infos() const = 0;

    // The value of a key of the info dictionary; empty when absent.
    virtual QString GetInfoStrs(const QString& name) const = 0;
    // The value as an integer; 0 when absent or not a number.
    virtual qint64 GetInfoInts(const QString& name) const = 0;
    // One item per received data frame or NFC block, in arrival order.
    virtual const TBytesList& Bytes() const = 0;
    virtual int BytesCount() const = 0;
    // Settings as name=value lines ("Comport" for the cable); nullptr raises.
    virtual void Connect(const TNameValueList* infos) = 0;
    // Connect, Disconnect and ClearBuffer have no shared body; each link supplies its own.
    virtual void Disconnect() = 0;
    virtual void ClearBuffer() = 0;
};

using ISocketPtr = std::shared_ptr<ISocket>;

// What both links share: the info dictionary, the received blocks and the events.
class TSocket : public ISocket {
public:
    // Links are not copyable, since copying would duplicate the buffers and handlers; share one
    // through ISocketPtr instead.
    TSocket() = default;
    TSocket(const TSocket&) = delete;
    TSocket& operator=(const TSocket&) = delete;

    const TProc& OnBeginTrans() const override { return FOnBeginTrans; }
    // The handler is taken by value and moved into place, so the caller's std::function is copied
    // at most once.
    void SetOnBeginTrans(TProc value) override { FOnBeginTrans = std::move(value); }
    const TProcScenarioResult& OnEndTrans() const override { return FOnEndTrans; }
    void SetOnEndTrans(TProcScenarioResult value) override { FOnEndTrans = std::move(value); }
    const TProcScenarioBytes& OnSndData() const override { return FOnSndData; }
    void SetOnSndData(TProcScenarioBytes value) override { FOnSndData = std::move(value); }
    const TProcScenarioResult& OnRcvData() const override { return FOnRcvData; }
    void SetOnRcvData(TProcScenarioResult value) override { FOnRcvData = std::move(value); }
    const TProc& OnSendingID() const override { return FOnSendingID; }
    void SetOnSendingID(TProc value) override { FOnSendingID = std::move(value); }
    bool Listen() const override { return FListen; }
    const TProcScenario& OnScenarioReq() const override { return FOnScenarioReq; }
    void SetOnScenarioReq(TProcScenario value) override { FOnScenarioReq = std::move(value); }
    const TProcDeviceIDReq& OnDeviceIDReq() const override { return FOnDeviceIDReq; }
    void SetOnDeviceIDReq(TProcDeviceIDReq value) override { FOnDeviceIDReq = std::move(value); }
    const TProcDateTimeReq& OnDateTimeReq() const override { return FOnDateTimeReq; }
    void SetOnDateTimeReq(TProcDateTimeReq value) override { FOnDateTimeReq = std::move(value); }
    const TProcProgress& OnMeasureProgress() const override { return FOnMeasureProgress; }
    void SetOnMeasureProgress(TProcProgress value) override { FOnMeasureProgress = std::move(value); }
    const TProcError& OnError() const override { return FOnError; }
    void SetOnError(TProcError value) override { FOnError = std::move(value); }
    const TProcStep& OnStep() const override { return FOnStep; }
    void SetOnStep(TProcStep value) override { FOnStep = std::move(value); }
    const TProcDevicePreferenceReq& OnDevicePreferenceReq() const override { return FOnDevicePreferenceReq; }
    void SetOnDevicePreferenceReq(TProcDevicePreferenceReq value) override {
        FOnDevicePreferenceReq = std::move(value);
    }
    // The reference stays valid for the socket's lifetime and reflects later SetValue calls.
    const TNameValueList& Infos() const override { return FDeviceInfos; }

    // Goes through TNameValueList::Value, so "comport" and "Comport" find the same line, and an
    // absent key reads as empty text.
    QString GetInfoStrs(const QString& name) const override { return FDeviceInfos.Value(name); }
    qint64 GetInfoInts(const QString& name) const override;
    const TBytesList& Bytes() const override { return FBytesBuffer; }
    // The list size is narrowed to int to match the interface.
    int BytesCount() const override { return int(FBytesBuffer.size()); }
    // Only the received frames are dropped; the info dictionary and the scenario stay as they are.
    void ClearBuffer() override { FBytesBuffer.clear(); }

    // Not part of ISocket, so only a caller holding a TSocket can read the scenario.
    TPacketScenario Scenario() const { return FScenario; }

protected:
    // Only these three events have helpers that skip an unset handler; calling any other empty
    // std::function field directly throws std::bad_function_call.
    void DoBeginTrans();
    void DoEndTrans(TPacketScenario scenario, bool success, const TBytes& bytes);
    void DoSendingID();

    // Filled by the derived link as frames arrive and emptied only through ClearBuffer.
    TBytesList FBytesBuffer;
    bool FListen = false;
    // Starts as psNone; the field is protected, so only derived links change it.
    TPacketScenario FScenario = psNone;
    // The dictionary GetInfoStrs and GetInfoInts read from.
    TNameValueList FDeviceInfos;
    TProc FOnBeginTrans;
    TProcScenarioResult FOnEndTrans;
    TProcScenarioBytes FOnSndData;
    TProcScenarioResult FOnRcvData;
    TProc FOnSendingID;
    TProcScenario FOnScenarioReq;
    TProcDeviceIDReq FOnDeviceIDReq;
    TProcDateTimeReq FOnDateTimeReq;
    TProcProgress FOnMeasureProgress;
    TProcError FOnError;
    TProcStep FOnStep;
    TProcDevicePreferenceReq FOnDevicePreferenceReq;
};
