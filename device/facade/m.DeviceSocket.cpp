/*
 * Keeps one link to a meter, either through the reader library or over the serial cable, and
 * rebuilds it as devices arrive and leave. The constructor hooks the observer and searches once.
 * Init opens the reader's link first and falls back to the cable. Arrived and Removed keep
 * FDeviceList and FConnectedDrv current and raise OnDeviceChange. SocketEventHandlerAssign routes
 * every link event to the public callbacks, and EndTrans decodes a successful measurement download
 * before OnEndTrans fires. A replaced link passes through ReleaseSocket, so it stays alive until
 * the event loop runs again.
 */
#include "device/facade/m.DeviceSocket.h"

#include "core/base/mProgram.h"
#include "device/mDevice.Common.h"
#include "device/nfc/mSocket.Kestrel.v2.h"
#include "device/usb/mSocket.CP210x.h"

#include <QTimer>

namespace {

const QString CP210xName = QStringLiteral("CP210x");
const QString KestrelName = QStringLiteral("Kestrel");
// IDAssigned compares IDCode against these: 32 'A' for glucose meters and 32 'F' for HbA1c models,
// the same codes TDeviceIDGenerator hands out by model or factory.
const QString GlucoseNoIDCode(32, u'A');
const QString HbA1cNoIDCode(32, u'F');

// The library a reader announcement names, or the library setting when it names none.
QString KestrelLibraryName(const QString& announced) {
    // The result is used only for the log text, so an empty path from a failed attempt still names
    // a library.
    return announced.isEmpty() ? TKestrelDll::LibraryPath() : announced;
}

} // namespace

// FMakeCP210x can be replaced through SetCP210xSocketMaker; the replacement matters only before
// ConnectCP210x next builds a cable link.
TDeviceSocket::TDeviceSocket(TDeviceSources sources)
    : FMakeCP210x([] { return std::make_shared<TCP210xComportSocket>(); }),
      FMakeKestrel([](const QString& libraryPath) { return TKestrelSocket::Make(libraryPath); }) {
    // Defaults for the reader link; Init rewrites Beep on every call before FKestrelInfos reaches
    // Connect.
    FKestrelInfos.SetValue(QStringLiteral("Beep"), QStringLiteral("False"));
    FKestrelInfos.SetValue(QStringLiteral("RejectSameDvcID"), QStringLiteral("True"));
    FObserver = std::make_unique<TLinuxDeviceObserver>(sources);
    FObserver->AddNotifycation(dkUSB);
    FObserver->AddNotifycation(dkPorts);
    FObserver->OnArrivedProc = [this](const TLinuxDevice& device) {
        Arrived(device);
    };
    FObserver->OnRemovedProc = [this](const TLinuxDevice& device) {
        Removed(device);
    };
    // The observer is built from the still intact sources and only the list receives them by move,
    // so these two steps must keep this order.
    FDevices = std::make_shared<TLinuxDeviceList>(std::move(sources));
    // Only fills FDevices; nothing is opened and FConnectedDrv stays dcNone.
    Search();
}

TDeviceSocket::~TDeviceSocket() {
    // The observer goes first so that no Arrived or Removed call runs against a half-destroyed
    // object while the link is shut.
    FObserver.reset();
    if (FSocket)
        FSocket->Disconnect();
}

void TDeviceSocket::Search() {
    try {
        FDevices->ClearAndSearch({dkPorts, dkUSB});
    } catch (const EDmsError& e) {
        // what the working sources found is still listed
        Log().Error(e.Message());
    }
}

// Names stay unique, so repeated CP210xConnected or KestrelConnected calls add nothing twice.
void TDeviceSocket::ListDevice(const QString& name) {
    if (!FDeviceList.contains(name))
        FDeviceList << name;
}

bool TDeviceSocket::CP210xConnected() {
    const TLinuxDevice* device = FDevices->FirstOf(TDeviceRole::drCP210x);
    if (!device)
        return false;
    ListDevice(CP210xName);
    // Cleared first, so that FComportInfos holds only the port of the cable found now.
    FComportInfos.Clear();
    FComportInfos.SetValue(QStringLiteral("Comport"), PortOf(*device));
    return true;
}

bool TDeviceSocket::KestrelConnected() {
    if (!FDevices->FirstOf(TDeviceRole::drKestrel))
        return false;
    ListDevice(KestrelName);
    return true;
}

// With both devices present the reader wins: FConnectedDrv becomes dcSIC4310 even though no tag
// has been read yet.
void TDeviceSocket::FindDevices() {
    Search();
    if (KestrelConnected())
        FConnectedDrv = dcSIC4310;
    else if (CP210xConnected())
        FConnectedDrv = dcCP210x;
    else
        FConnectedDrv = dcNone;
}

void TDeviceSocket::Init(bool nfcRwBeep) {
    FKestrelInfos.SetValue(QStringLiteral("Beep"),
                           nfcRwBeep ? QStringLiteral("True") : QStringLiteral("False"));
    Search();
    try {
        // When a reader is listed but ConnectKestrel gives no link, control falls through to the
        // cable.
        if (KestrelConnected() && ConnectKestrel())
            return;
        if (CP210xConnected()) {
            // FKestrelFailed may hold an empty path, and KestrelLibraryName then names the library
            // setting in the log.
            if (FKestrelFailed && FDevices->FirstOf(TDeviceRole::drKestrel))
                Log().Error(
                    QStringLiteral("The NFC reader cannot be opened through %s: the meter cable is used"),
                    FmtArgs(KestrelLibraryName(*FKestrelFailed)));
            ConnectCP210x();
        }
    } catch (const EDmsError& e) {
        // a port that will not open is reported, not thrown into the event loop
        Log().Error(QStringLiteral("Connect: %s"), FmtArgs(e.Message()));
        // Only EPortOpen carries a code; every other EDmsError is reported to OnError as -1.
        const auto* port = dynamic_cast<const EPortOpen*>(&e);
        if (OnError)
            OnError(port ? port->Code() : -1, e.Message());
    }
}

void TDeviceSocket::Sleep() {
    if (FSocket)
        FSocket->Disconnect();
}

// An existing reader link is reused. Otherwise a new one is made, unless FKestrelFailed already
// holds this exact library. The optional compares equal only when it has a value, so a first
// attempt always runs.
bool TDeviceSocket::ConnectKestrel() {
    if (!FSocket || !FSocketIsKestrel) {
        const TLinuxDevice* reader = FDevices->FirstOf(TDeviceRole::drKestrel);
        const QString library = reader ? reader->LibraryPath : QString();
        if (FKestrelFailed == library)
            return false;
        // the cable link goes only once the reader's link exists
        ISocketPtr link = FMakeKestrel(library);
        if (!link) {
            FKestrelFailed = library;
            return false; // why is in the log; NFC is unavailable, everything else goes on
        }
        FKestrelFailed.reset();
        // The old link is released only after the new one exists, so a failed reader attempt
        // leaves a cable link untouched.
        if (FSocket)
            ReleaseSocket();
        FSocket = std::move(link);
        FSocketIsKestrel = true;
    }
    SocketEventHandlerAssign();
    FSocket->Connect(&FKestrelInfos);
    // A tag kind is known only once a tag has been seen; without one, FConnectedDrv keeps its
    // value.
    if (FSocket->Infos().Contains(QStringLiteral("NFCTag")))
        FConnectedDrv = NFCTagFromText(FSocket->GetInfoStrs(QStringLiteral("NFCTag"))) == ntSIC4310
                            ? dcSIC4310
                            : dcFelica;
    return true;
}

// The cable link is reused when present. It is given FComportInfos, which CP210xConnected or
// Arrived filled with the port.
void TDeviceSocket::ConnectCP210x() {
    // a link of the other kind cannot speak to this device
    if (FSocket && FSocketIsKestrel)
        ReleaseSocket();
    if (!FSocket) {
        FSocket = FMakeCP210x();
        FSocketIsKestrel = false;
    }
    SocketEventHandlerAssign();
    FSocket->Connect(&FComportInfos);
    FConnectedDrv = dcCP210x;
}

const TNameValueList& TDeviceSocket::LinkInfos() const {
    // Reconnects after a transfer use the info list that matches the kind of the current link.
    return FSocketIsKestrel ? FKestrelInfos : FComportInfos;
}

// Each handler captures this and is installed again on every connect, onto the link FSocket holds
// at that moment.
void TDeviceSocket::SocketEventHandlerAssign() {
    ISocket& link = *FSocket;
    link.SetOnBeginTrans([this] {
        // the reader tells the tag kind only once a tag is in the field
        if (FSocketIsKestrel && FSocket && FSocket->Infos().Contains(QStringLiteral("NFCTag")))
            FConnectedDrv = NFCTagFromText(FSocket->GetInfoStrs(QStringLiteral("NFCTag"))) == ntSIC4310
                                ? dcSIC4310
                                : dcFelica;
        if (OnBeginTrans)
            OnBeginTrans();
    });
    link.SetOnSendingID([this] {
        if (OnSendingID)
            OnSendingID();
    });
    link.SetOnDevicePreferenceReq([this](bool& hypoEnable, quint8& hypo, bool& hyperEnable, quint16& hyper) {
        if (OnDevicePreferenceReq)
            OnDevicePreferenceReq(hypoEnable, hypo, hyperEnable, hyper);
    });
    link.SetOnScenarioReq([this](TPacketScenario& scenario) {
        // Without an OnScenarioReq handler the answer stays psNone. FScenario records it, and the
        // link's buffer is cleared before the answer is written back.
        TPacketScenario answer = psNone;
        if (OnScenarioReq)
            OnScenarioReq(answer);
        FScenario = answer;
        if (FSocket)
            FSocket->ClearBuffer();
        scenario = answer;
    });
    link.SetOnEndTrans([this](TPacketScenario scenario, bool success, const TBytes& bytes) {
        EndTrans(scenario, success, bytes);
    });
    link.SetOnRcvData([this](TPacketScenario scenario, bool, const TBytes& bytes) {
        Log().Rcv(NameOf(scenario), bytes);
        if (OnRcvData)
            OnRcvData(this, bytes);
    });
    link.SetOnSndData([this](TPacketScenario scenario, const TBytes& bytes) {
        Log().Snd(NameOf(scenario), bytes);
        if (OnSndData)
            OnSndData(this, bytes);
    });
    link.SetOnError([this](int code, const QString& message) {
        // Init(false) rebuilds the link and turns the reader beep off. It may release the link
        // whose callback is running now, which is why ReleaseSocket defers the deletion.
        Init(false);
        if (OnError)
            OnError(code, message);
    });
    link.SetOnMeasureProgress(OnMeasureProgress);
    link.SetOnDeviceIDReq(OnDeviceIDReq);
    link.SetOnDateTimeReq(OnDateTimeReq);
}

void TDeviceSocket::EndTrans(TPacketScenario scenario, bool success, const TBytes& bytes) {
    // Only a successful measurement read is decoded; every other scenario goes straight to
    // OnEndTrans.
    if (success && scenario == psReadMeasurements) {
        try {
            MeasureListAssign();
        } catch (const EDmsError& e) {
            // an undecodable download ends the transfer as failed: nothing of it is kept
            Log().Error(QStringLiteral("Download cannot be decoded: %s"), FmtArgs(e.Message()));
            FMeasureList.reset();
            if (OnLog)
                OnLog(this, e.Message());
            // The link is reopened only while some device is still listed, so it can wait for the
            // meter's next transfer.
            if (FSocket && FDevices->Count() > 0) {
                try {
                    FSocket->Connect(&LinkInfos());
                } catch (const EDmsError& reconnect) {
                    Log().Error(reconnect.Message());
                }
            }
            // Marked as failed so that OnEndTrans does not report a download whose list was
            // dropped.
            success = false;
        }
    }
    if (OnEndTrans)
        OnEndTrans(scenario, success, bytes);
}

void TDeviceSocket::MeasureListAssign() {
    // The factory picks the list type from the model byte the link reports and from the chipset
    // now in use.
    FMeasureList = TMeasurementListFactory::Build(Model(), Drv());
    FMeasureList->SetOnProgress([this](bool total, qint64 value) {
        if (OnConvertProgress)
            OnConvertProgress(this, total, value);
    });
    FMeasureList->SetOnConverted([this] {
        // listen for the meter's next transfer
        if (FDevices->Count() > 0 && FSocket)
            FSocket->Connect(&LinkInfos());
    });
    const bool sic4310 = NFCTagFromText(Info().Value(QStringLiteral("NFCTag"))) == ntSIC4310;
    // An offset of 1 applies only to a glucose list read from a SIC4310 tag; a Felica tag or the
    // cable gives 0.
    const int offset = dynamic_cast<TKestrelGlucoseList*>(FMeasureList.get()) && sic4310 ? 1 : 0;
    // FSocket must be set here; EndTrans reaches this only from an event of the current link.
    FMeasureList->LoadFromBytes(FSocket->Bytes(), offset);
}

void TDeviceSocket::Arrived(const TLinuxDevice& device) {
    const TDeviceClassKind kind = DeviceClassKindOf(device);
    const TDeviceRole role = DeviceRoleOf(device);
    // A cable already listed is ignored, so repeated arrival notices leave the port and the driver
    // as they are.
    if (kind == dkPorts && role == TDeviceRole::drCP210x) {
        if (FDeviceList.contains(CP210xName))
            return;
        ListDevice(CP210xName);
        FComportInfos.Clear();
        FComportInfos.SetValue(QStringLiteral("Comport"), PortOf(device));
        FConnectedDrv = dcCP210x;
        if (OnDeviceChange)
            OnDeviceChange();
    } else if (kind == dkUSB && role == TDeviceRole::drKestrel) {
        // The failure mark is cleared even when the cable is listed, so a later Init retries the
        // reader library.
        FKestrelFailed.reset(); // announced anew: its library may open now
        if (FDeviceList.contains(CP210xName))
            return;
        ListDevice(KestrelName);
        // dcFelica holds until ConnectKestrel or the next transfer reads the real tag kind.
        FConnectedDrv = dcFelica;
        if (OnDeviceChange)
            OnDeviceChange();
    }
}

void TDeviceSocket::Removed(const TLinuxDevice& device) {
    const TDeviceClassKind kind = DeviceClassKindOf(device);
    const TDeviceRole role = DeviceRoleOf(device);
    const bool cable = kind == dkPorts && role == TDeviceRole::drCP210x;
    const bool reader = kind == dkUSB && role == TDeviceRole::drKestrel;
    // Devices that are neither the cable nor the reader are ignored.
    if (!cable && !reader)
        return;
    // A device that is gone is no longer listed, whatever is connected: else its next arrival
    // would count as one already known.
    FDeviceList.removeAll(cable ? CP210xName : KestrelName);
    if (reader)
        FKestrelFailed.reset();
    // When nothing was connected, only the list changes and no OnDeviceChange is raised.
    if (FConnectedDrv == dcNone)
        return;
    // Disconnect runs only when the removed device is of the same kind as the link; the link is
    // released in either case.
    if (FSocket && FSocketIsKestrel == reader)
        FSocket->Disconnect();
    ReleaseSocket();
    FConnectedDrv = dcNone;
    if (OnDeviceChange)
        OnDeviceChange();
}

// The link moves into FReleased and is freed by a zero-delay timer, after the current event has
// returned. Because FContext is the timer's context, the timer is dropped if this object is
// destroyed first.
void TDeviceSocket::ReleaseSocket() {
    if (!FSocket)
        return;
    FReleased.push_back(std::move(FSocket));
    FSocket.reset();
    QTimer::singleShot(0, &FContext, [this] { FReleased.clear(); });
}

const TNameValueList& TDeviceSocket::Info() const {
    // A static empty list keeps the returned reference valid when there is no link.
    static const TNameValueList empty;
    return FSocket ? FSocket->Infos() : empty;
}

bool TDeviceSocket::Enabled() const {
    // True only with a listed device, an existing link and a link that reports Listen.
    return !FDeviceList.isEmpty() && FSocket && FSocket->Listen();
}

TDeviceModel TDeviceSocket::Model() const {
    if (FConnectedDrv == dcNone || !FSocket)
        return TDeviceModel::mdNone;
    // The model info is cut to one byte; a byte missing from the model table gives mdNone.
    return ModelFromByte(quint8(FSocket->GetInfoInts(QStringLiteral("Model"))));
}

QString TDeviceSocket::ID() const {
    return FConnectedDrv == dcNone ? QString() : Info().Value(QStringLiteral("ID"));
}

QString TDeviceSocket::IDCode() const {
    return FConnectedDrv == dcNone ? QString() : Info().Value(QStringLiteral("IDCode"));
}

// A glucose meter whose IDCode is 32 'A' gives false, as does any model in neither set.
bool TDeviceSocket::IDAssigned() const {
    if (DeviceIDCode().isEmpty())
        return false;
    const TDeviceModel model = Model();
    if (GlucoseMeterModels.Contains(model))
        return IDCode() != GlucoseNoIDCode;
    if (HbA1cModels.Contains(model))
        return IDCode() != HbA1cNoIDCode;
    return false;
}

QString TDeviceSocket::HypoStr() const {
    return FConnectedDrv == dcNone ? QStringLiteral("0") : Info().Value(QStringLiteral("HypoValue"));
}

QString TDeviceSocket::HyperStr() const {
    return FConnectedDrv == dcNone ? QStringLiteral("0") : Info().Value(QStringLiteral("HyperValue"));
}

bool TDeviceSocket::HypoHyperAssigned() const {
    return Info().Value(QStringLiteral("HypoValue")) != u"0" &&
           Info().Value(QStringLiteral("HyperValue")) != u"0";
}

bool TDeviceSocket::CanRun(TPacketScenario scenario) const {
    // Only a reader link is asked; the cable link, or a link of another type, accepts every
    // scenario.
    if (const auto* nfc = FSocketIsKestrel ? dynamic_cast<const TKestrelSocket*>(FSocket.get()) : nullptr)
        return nfc->CanRun(scenario);
    return true;
}

bool TDeviceSocket::HypoHyperEnabled() const {
    // Both flags must read exactly "True"; a missing value counts as disabled.
    return Info().Value(QStringLiteral("HypoEnable")) == u"True" &&
           Info().Value(QStringLiteral("HyperEnable")) == u"True";
}
