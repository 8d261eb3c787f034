#pragma once

#include "device/decode/mPacket.Converter.h"
#include "device/discovery/mDeviceList.Linux.h"
#include "device/discovery/mDeviceObserver.Linux.h"
#include "device/discovery/mDeviceSource.Default.h"
#include "device/mSocket.ISocket.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

// The one object through which the program talks to meters: it watches for the meter cable
// and the NFC reader, opens the matching link, relays the link's events, and turns a finished
// download into a measurement list before it reports the end of the transfer.
class TDeviceSocket {
public:
    using TSocketMaker = std::function<ISocketPtr()>;
    // The NFC link for a reader library; an empty path means the library setting. Gives no link
    // when the reader cannot be opened (the reason is logged).
    using TKestrelMaker = std::function<ISocketPtr(const QString& libraryPath)>;

    explicit TDeviceSocket(TDeviceSources sources = DefaultDeviceSources());
    ~TDeviceSocket();
    TDeviceSocket(const TDeviceSocket&) = delete;
    TDeviceSocket& operator=(const TDeviceSocket&) = delete;

    // How the cable link is made (the serial port by default).
    void SetCP210xSocketMaker(TSocketMaker maker) { FMakeCP210x = std::move(maker); }

    // Searches again and decides what is connected; opens nothing.
    void FindDevices();
    // Searches again and opens the link of the device that wins: the reader before the cable.
    // A reader whose library cannot be loaded, or that cannot be opened, leaves the cable to the
    // meter (the log says why); it is tried again once it is announced anew.
    void Init(bool nfcRwBeep);
    // Disconnects the current link.
    void Sleep();

    const TNameValueList& Info() const;
    TDvcChipset Drv() const { return FConnectedDrv; }
    TPacketScenario Scenario() const { return FScenario; }
    IMeasurementListPtr Packets() const { return FMeasureList; }
    bool Enabled() const;
    TDeviceModel Model() const;
    QString ID() const;
    QString IDCode() const;
    QString DeviceIDCode() const { return ID() + IDCode(); }
    bool IDAssigned() const;
    QString HypoStr() const;
    QString HyperStr() const;
    bool HypoHyperAssigned() const;
    bool HypoHyperEnabled() const;
    // Whether the link can carry out the scenario for the meter now connected (an NFC tag's
    // frames cannot express every command).
    bool CanRun(TPacketScenario scenario) const;
    QStringList DeviceList() const { return FDeviceList; }
    QString Comport() const { return FComportInfos.Value(QStringLiteral("Comport")); }
    ISocket* Socket() const { return FSocket.get(); }

    TProc OnDeviceChange;
    TProc OnBeginTrans;
    TProc OnSendingID;
    TProcScenario OnScenarioReq;
    TProcDeviceIDReq OnDeviceIDReq;
    TProcDateTimeReq OnDateTimeReq;
    TProcDevicePreferenceReq OnDevicePreferenceReq;
    TProcProgress OnMeasureProgress;
    std::function<void(TDeviceSocket* sender, bool total, qint64 value)> OnConvertProgress;
    TProcScenarioResult OnEndTrans;
    std::function<void(TDeviceSocket* sender, const TBytes& bytes)> OnSndData;
    std::function<void(TDeviceSocket* sender, const TBytes& bytes)> OnRcvData;
    TProcError OnError;
    std::function<void(TDeviceSocket* sender, const QString& text)> OnLog;

private:
    bool CP210xConnected();
    bool KestrelConnected();
    void Search();
    // False when no NFC link can be had for the reader.
    bool ConnectKestrel();
    void ConnectCP210x();
    void SocketEventHandlerAssign();
    void MeasureListAssign();
    void EndTrans(TPacketScenario scenario, bool success, const TBytes& bytes);
    void Arrived(const TLinuxDevice& device);
    void Removed(const TLinuxDevice& device);
    void ListDevice(const QString& name);
    // The link object goes once the event that released it has returned.
    void ReleaseSocket();
    const TNameValueList& LinkInfos() const;

    ISocketPtr FSocket;
    bool FSocketIsKestrel = false;
    std::shared_ptr<IDeviceList> FDevices;
    std::unique_ptr<TLinuxDeviceObserver> FObserver;
    TNameValueList FKestrelInfos;
    TNameValueList FComportInfos;
    TDvcChipset FConnectedDrv = dcNone;
    IMeasurementListPtr FMeasureList;
    TPacketScenario FScenario = psReadMeasurements;
    QStringList FDeviceList;
    TSocketMaker FMakeCP210x;
    TKestrelMaker FMakeKestrel;
    // The library of the announced reader that could not be opened; not tried again until the
    // reader is announced anew.
    std::optional<QString> FKestrelFailed;
    std::vector<ISocketPtr> FReleased;
    QObject FContext;
};
