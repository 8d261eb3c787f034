/*
 * Runs the host side of the serial cable dialogue. Incoming bytes go from Receive into FBuffer,
 * which cuts frames and hands each to HandleFrame. The parser then calls back into Searched,
 * SendingID, MeasureData, Updated or the end-of-transfer handler. Each answer is built by SendKind
 * through the factory and written by the subclass's Send. The comport subclass feeds Receive from
 * readyRead and uses a single-shot timer to tell the buffer when the line has gone quiet, so an
 * unfinished frame is not held.
 */
#include "device/usb/mSocket.CP210x.h"

#include "core/base/mException.h"
#include "core/base/mProgram.h"

#include <QThread>

// The handlers run inside Parse, so an exception raised by one, as SendingID or the factory can
// raise, reaches the catch in HandleFrame.
TCP210xSocket::TCP210xSocket() {
    FBuffer.OnData = [this](TSimpleBuffer*, const char* data, qint64 length) {
        HandleFrame(TBytes(data, length));
    };
    FParser.OnSearched = [this](TCP210xParser*, const TBytes& frame) {
        Searched(frame);
    };
    FParser.OnSendingID = [this](TCP210xParser*, const TBytes& frame) {
        SendingID(frame);
    };
    FParser.OnMeasureData = [this](TCP210xParser*, const TBytes& frame) {
        MeasureData(frame);
    };
    FParser.OnUpdated = [this](TCP210xParser*) {
        Updated();
    };
    FParser.OnEndComm = [this](TCP210xParser*) {
        // The transfer ends under the scenario the owner chose when the meter identified itself.
        DoEndTrans(FScenario, true, TBytes());
    };
    FParser.OnData = [this](TCP210xParser*, const TBytes& frame) {
        if (FOnRcvData)
            FOnRcvData(FScenario, true, frame);
    };
    FParser.OnStepLog = [this](const QString& label, bool send, const TBytes& bytes) {
        if (FOnStep)
            FOnStep(label, send, bytes);
    };
    // error replies are logged by the parser and otherwise ignored
}

void TCP210xSocket::Receive(const char* bytes, qint64 count) {
    // Bytes arriving while the link is not listening are dropped, so nothing from a closed line is
    // framed.
    if (!FListen || count <= 0)
        return;
    FBuffer.Add(bytes, count);
}

void TCP210xSocket::HandleFrame(const TBytes& frame) {
    // The frame is logged before parsing, so a frame that fails is still in the log.
    Log().Rcv(frame);
    try {
        FParser.Parse(frame);
    } catch (const std::exception& e) {
        // The frame is forgotten; the bytes after it are the next frame and stay.
        Log().Error(TLogSender(this), QString::fromUtf8(e.what()), frame);
    }
}

void TCP210xSocket::SendKind(TCP210xPacketKind kind, TPacketValues values) {
    // Every reply carries the device type byte taken from the latest search frame.
    values.Header = FHeader;
    Send(FFactory.Build(kind, values));
}

void TCP210xSocket::Searched(const TBytes& frame) {
    FHeader = quint8(frame[0]);
    // A meter repeats its search until it hears us; searches that queued up while the host was
    // busy belong to the transfer already begun.
    if (!FSearchAnswered)
        DoBeginTrans();
    FSearchAnswered = true;
    SendKind(cpSearched);
}

void TCP210xSocket::SendingID(const TBytes& frame) {
    // Clearing the flag lets the meter's next search begin a new transfer.
    FSearchAnswered = false;
    // Only a frame of exactly 27 bytes is taken; otherwise the meter gets no reply.
    if (frame.size() != 27)
        throw EDmsError(QStringLiteral("ABytes Length is not match"));
    // Readings kept from an earlier identity are dropped here, not at the search.
    FBytesBuffer.clear();
    FDeviceInfos.Clear();
    const quint8 model = quint8(frame[1]);
    FDeviceInfos.SetValue(QStringLiteral("Chipset"), QStringLiteral("CP210x"));
    FDeviceInfos.SetValue(QStringLiteral("Type"), quint8(frame[0]));
    FDeviceInfos.SetValue(QStringLiteral("Model"), model);
    FDeviceInfos.SetValue(QStringLiteral("Cnt"), WordBE(frame, 4));
    // ID is bytes 6 to 8 and IDCode bytes 9 to 24, stored as 6 and 32 hex characters.
    FDeviceInfos.SetValue(QStringLiteral("ID"), BytesToHex(frame.mid(6, 3)));
    FDeviceInfos.SetValue(QStringLiteral("IDCode"), BytesToHex(frame.mid(9, 16)));
    FDeviceInfos.SetValue(QStringLiteral("ProductName"), NameOf(ModelFromByte(model)));
    DoSendingID();

    // The scenario is reset before asking, so an owner that sets nothing, or no owner at all,
    // leaves psNone and the meter unanswered.
    FScenario = psNone;
    if (!FOnScenarioReq)
        return;
    FOnScenarioReq(FScenario);
    switch (FScenario) {
    case psReadMeasurements:
        // The received reply asks for the first reading, and the progress callback gets Cnt as the
        // total.
        SendKind(cpReceived);
        if (FOnMeasureProgress)
            FOnMeasureProgress(true, GetInfoInts(QStringLiteral("Cnt")));
        break;
    case psWriteID:
        if (FOnDeviceIDReq) {
            TPacketValues values;
            FOnDeviceIDReq(values.ID, values.IDCode);
            // The values are stored before SendKind, which raises when they are not 6 and 32 hex
            // characters. In that case nothing is sent, but the stored values stay.
            FDeviceInfos.SetValue(QStringLiteral("ID"), values.ID);
            FDeviceInfos.SetValue(QStringLiteral("IDCode"), values.IDCode);
            SendKind(cpWriteID, values);
        }
        break;
    case psWriteDate:
        if (FOnDateTimeReq) {
            TPacketValues values;
            // The current time is the default, and the callback may change it.
            values.DateTime = QDateTime::currentDateTime();
            FOnDateTimeReq(values.DateTime);
            SendKind(cpWriteDate, values);
        }
        break;
    default:
        break; // the meter is left without a reply
    }
}

void TCP210xSocket::MeasureData(const TBytes& frame) {
    // Each reading frame is kept whole and acknowledged with received, which asks for the next
    // one. Progress reports the count kept so far.
    FBytesBuffer.append(frame);
    SendKind(cpReceived);
    if (FOnMeasureProgress)
        FOnMeasureProgress(false, BytesCount());
}

void TCP210xSocket::Updated() {
    // An update is acknowledged only in the two write scenarios; in any other scenario the meter
    // gets no reply.
    if (FScenario == psWriteID || FScenario == psWriteDate)
        SendKind(cpReceived);
}

TCP210xComportSocket::TCP210xComportSocket() {
    FComPort.setBaudRate(QSerialPort::Baud38400);
    FComPort.setDataBits(QSerialPort::Data8);
    FComPort.setParity(QSerialPort::NoParity);
    FComPort.setStopBits(QSerialPort::OneStop);
    FComPort.setFlowControl(QSerialPort::NoFlowControl);
    // The lambdas use the port as context, so their connections end when FComPort is destroyed.
    QObject::connect(&FComPort, &QSerialPort::readyRead, &FComPort, [this] { RxChar(); });
    // Each chunk that leaves bytes pending restarts the timer, so it fires only after QuietLineMs
    // without a byte.
    FQuiet.setSingleShot(true);
    FQuiet.setInterval(QuietLineMs);
    QObject::connect(&FQuiet, &QTimer::timeout, &FComPort, [this] { QuietLine(); });
    QObject::connect(&FComPort, &QSerialPort::errorOccurred, &FComPort,
                     [this](QSerialPort::SerialPortError error) { PortError(error); });
}

TCP210xComportSocket::~TCP210xComportSocket() {
    // Handlers are cut before close, so nothing the port emits while closing reaches this object.
    QObject::disconnect(&FComPort, nullptr, nullptr, nullptr);
    FComPort.close();
}

void TCP210xComportSocket::Connect(const TNameValueList* infos) {
    if (!infos)
        throw EDmsError(QStringLiteral("AInfos parameter is not assigned"));
    // After connecting, the first search begins a transfer.
    Restart();
    // An open port is closed first through Disconnect, which also drops partial input.
    if (FComPort.isOpen())
        Disconnect();
    FComPort.setPortName(infos->Value(QStringLiteral("Comport")));
    bool opened = FComPort.open(QIODevice::ReadWrite);
    if (!opened && FComPort.error() == QSerialPort::PermissionError) {
        // a port name given again at once (a pseudo-terminal's number) may still carry the lock file
        // of its last user for a moment after that user closed it
        QThread::msleep(100);
        opened = FComPort.open(QIODevice::ReadWrite);
    }
    if (!opened)
        throw EPortOpen(FComPort.portName(), FComPort.errorString(), int(FComPort.error()));
    // Listening starts only once the port is open, so a failed open throws before any byte is
    // taken.
    FListen = true;
}

void TCP210xComportSocket::Disconnect() {
    // Stopping the timer and dropping the partial frame keeps the old line's bytes out of a later
    // connection.
    FQuiet.stop();
    ClearBuffer();
    if (FComPort.isOpen())
        FComPort.close();
    FListen = false;
}

void TCP210xComportSocket::Send(const TPacket& packet) {
    // Data is hex text, so it is converted back to bytes before being reported, logged and
    // written.
    const TBytes bytes = HexToBytes(packet.Data);
    if (FOnSndData)
        FOnSndData(FScenario, bytes);
    Log().Snd(bytes);
    FComPort.write(bytes);
    FComPort.flush();
    if (FOnStep)
        FOnStep(Format("%-13s", PacketKindText(TCP210xPacketKind(packet.Kind))), true, bytes);
}

void TCP210xComportSocket::RxChar() {
    if (!FListen)
        return;
    const TBytes bytes = FComPort.readAll();
    Receive(bytes);
    // With 3 bytes of a 7-byte frame held, the timer restarts; a chunk that completes the frame
    // empties the buffer and stops the timer.
    if (PendingBytes() > 0)
        FQuiet.start();
    else
        FQuiet.stop();
}

void TCP210xComportSocket::QuietLine() {
    // bytes that came in while the timer was due are not silence
    if (FComPort.bytesAvailable() > 0 || FComPort.waitForReadyRead(0))
        return RxChar();
    if (!FListen || PendingBytes() == 0)
        return;
    LineQuiet();
    // If bytes are still held after LineQuiet, the timer is armed again.
    if (PendingBytes() > 0)
        FQuiet.start();
}

void TCP210xComportSocket::PortError(QSerialPort::SerialPortError error) {
    // A cable pulled out or a port that went away: the link is closed.
    if (error != QSerialPort::ResourceError)
        return;
    const QString text = FComPort.errorString();
    Log().Error(TLogSender(this), text);
    // Disconnect runs before the callback, so the owner sees the link already closed.
    Disconnect();
    if (FOnError)
        FOnError(int(error), text);
}
