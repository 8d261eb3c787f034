#pragma once

#include "device/mSocket.ISocket.h"
#include "device/usb/mComport.Buffer.h"
#include "device/usb/mComport.CP210xParser.h"
#include "device/usb/mPacket.Factory.h"

#include <QSerialPort>
#include <QTimer>

// The host side of the cable meters' dialogue. The meter leads; the host only answers:
// search -> searched, identity -> the owner's scenario, reading -> received,
// update done -> received, end -> end of the transfer.
class TCP210xSocket : public TSocket {
public:
    TCP210xSocket();

    // Bytes as the port delivered them, in any chunks.
    void Receive(const char* bytes, qint64 count);
    void Receive(const TBytes& bytes) { Receive(bytes.constData(), bytes.size()); }
    // Drops partial input; the received readings stay.
    void ClearBuffer() override { FBuffer.Clear(); }
    // Bytes held that do not make a frame yet.
    qint64 PendingBytes() const { return FBuffer.BufferSize(); }
    // The line has been quiet while a frame was open: the meter will not send more of it.
    void LineQuiet() { FBuffer.LineQuiet(); }

    quint8 Header() const { return FHeader; }

protected:
    virtual void Send(const TPacket& packet) = 0;
    // A new line: the next search begins a transfer.
    void Restart() { FSearchAnswered = false; }

private:
    void HandleFrame(const TBytes& frame);
    void Searched(const TBytes& frame);
    void SendingID(const TBytes& frame);
    void MeasureData(const TBytes& frame);
    void Updated();
    void SendKind(TCP210xPacketKind kind, TPacketValues values = {});

    quint8 FHeader = 0;
    // A search was answered and the meter has not identified itself yet.
    bool FSearchAnswered = false;
    TCP210xPacketFactory FFactory;
    TCP210xParser FParser;
    TSimpleBuffer FBuffer;
};

// The cable link over a serial port: 38400 8N1, no flow control, bytes handled on the thread
// that owns the link (the UI thread).
class TCP210xComportSocket : public TCP210xSocket {
public:
    // A meter sends each frame in one go; this long without a byte means the frame is dead.
    static constexpr int QuietLineMs = 250;

    TCP210xComportSocket();
    ~TCP210xComportSocket() override;

    // Opens the port named by "Comport". Raises EDmsError without settings or when the port
    // cannot be opened.
    void Connect(const TNameValueList* infos) override;
    void Disconnect() override;

protected:
    void Send(const TPacket& packet) override;

private:
    void RxChar();
    void PortError(QSerialPort::SerialPortError error);
    void QuietLine();

    QSerialPort FComPort;
    QTimer FQuiet;
};
