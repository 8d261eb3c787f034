#pragma once

#include "device/decode/mPacket.Converter.h"
#include "device/nfc/mSocket.Kestrel.v2.h"
#include "tools/nfcsim/mNfcSim.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

// The simulated reader library of the build, and its scene commands.
class TNfcSim {
public:
    static QString LibraryPath();
    // The control file the library reads in this process (absent unless a test writes it).
    static QString ControlFile();
    // Applies command lines; fails the current test for a line the simulator does not know.
    static void Command(const QString& lines);
    // The scene as name=value lines ("tag", "model", "id", "idcode", "clock", "alarm", ...).
    static TNameValueList State();
};

// Drives a TKestrelSocket the way the connection facade and the main view-model do over NFC:
// connects with "Beep" and "RejectSameDvcID", answers each scenario request from a small step
// list (identity, then date, alarm preference, readings and identity writes as needed), and
// decodes every finished download with TKestrelGlucoseList (offset 1 behind a SIC4310 chip).
class TNfcDriver {
public:
    struct TEnd {
        TPacketScenario Scenario;
        bool Success;
    };

    explicit TNfcDriver(const QString& libraryPath = TNfcSim::LibraryPath());
    void Connect(bool rejectSameDvcID = true);
    bool WaitFor(const std::function<bool()>& condition, int ms = 5000);
    // Waits until n downloads have been decoded.
    bool WaitDownloads(int n, int ms = 5000) {
        return WaitFor([&] { return int(Downloads.size()) >= n; }, ms);
    }
    int Ends(TPacketScenario scenario) const;

    TKestrelSocket& Socket() { return *FSocket; }
    // What the owner answers for the meter's clock, identity and alarm limits.
    QDateTime Now = QDateTime::currentDateTime();
    int OptionHypo = 70;
    int OptionHyper = 180;
    // Write the options' alarm limits into an alarm meter after reading its own.
    bool PushPreference = false;
    // Called first on every scenario request; true when it has answered (a test may also raise).
    std::function<bool(TPacketScenario&)> BeforeAnswer;

    int Begins = 0;
    int SendingIDs = 0;
    QList<TEnd> EndList;
    TBytes LastEndBytes;
    QList<std::pair<bool, qint64>> Progress;
    QList<TBytes> Sent;
    QList<IMeasurementListPtr> Downloads;
    QStringList WrittenIDs;

private:
    void Answer(TPacketScenario& scenario);
    void EndTrans(TPacketScenario scenario, bool success);
    void AfterDvcInfo();
    bool IdAssigned() const;

    std::unique_ptr<TKestrelSocket> FSocket;
    QList<TPacketScenario> FSteps;
    TNameValueList FInfos;
};
