#pragma once

#include "device/decode/mPacket.Converter.h"
#include "device/nfc/mSocket.Kestrel.v2.h"
#include "support/NfcSim.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <functional>
#include <memory>

// Owns a TKestrelSocket and answers its scenario requests from a fixed script, with no rules of
// the main view-model's session (those are tested through the real session): each cycle reads
// the identity; a meter it announces gets the steps of AfterIdentity, then its readings, which
// are decoded with TKestrelGlucoseList (offset 1 behind a SIC4310 chip).
class TNfcDriver {
public:
    struct TEnd {
        TPacketScenario Scenario;
        bool Success;
        qint64 AtMs; // since the driver was made
    };

    explicit TNfcDriver(const QString& libraryPath = TNfcSim::LibraryPath());
    void Connect(bool rejectSameDvcID = true);
    bool WaitFor(const std::function<bool()>& condition, int ms = 5000);
    // Waits until n downloads have been decoded.
    bool WaitDownloads(int n, int ms = 5000) {
        return WaitFor([&] { return int(Downloads.size()) >= n; }, ms);
    }
    int Ends(TPacketScenario scenario, bool success = true) const;

    TKestrelSocket& Socket() { return *FSocket; }
    // Steps run for an announced meter between its identity and its readings.
    QList<TPacketScenario> AfterIdentity;
    // What the owner answers for the date, the identity and the alarm limits to write.
    QDateTime Now = QDateTime::currentDateTime();
    int OptionHypo = 70;
    int OptionHyper = 180;
    // Called first on every scenario request; true when it has answered (a test may also raise).
    std::function<bool(TPacketScenario&)> BeforeAnswer;

    int Begins = 0;
    QList<qint64> BeginAtMs;
    int SendingIDs = 0;
    QList<TEnd> EndList;
    TBytes LastEndBytes;
    QList<std::pair<bool, qint64>> Progress;
    QList<TBytes> Sent;
    QList<IMeasurementListPtr> Downloads;
    QStringList WrittenIDs;

private:
    void EndTrans(TPacketScenario scenario, bool success);

    QElapsedTimer FClock;
    std::unique_ptr<TKestrelSocket> FSocket;
    QList<TPacketScenario> FSteps;
    TNameValueList FInfos;
};
