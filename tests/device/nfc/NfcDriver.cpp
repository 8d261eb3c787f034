/*
 * Drives a TKestrelSocket from a fixed script and records every socket callback into public lists
 * for tests to inspect. Each begin resets the script to the identity read. An announced meter
 * (OnSendingID) appends AfterIdentity and then the readings. Each scenario request takes the next
 * step unless BeforeAnswer has answered. EndTrans logs every end with its time, drops the rest of
 * the script after a failure and decodes a successful readings download into Downloads.
 */
#include "NfcDriver.h"

#include <QTest>

TNfcDriver::TNfcDriver(const QString& libraryPath) : FSocket(std::make_unique<TKestrelSocket>(libraryPath)) {
    FClock.start();
    FSocket->Thread().SetWriteRestMs(100);
    FSocket->SetOnBeginTrans([this] {
        ++Begins;
        BeginAtMs.append(FClock.elapsed());
        // Resetting here discards any steps left by a cycle that ended early, so each cycle starts
        // from the identity read.
        FSteps = {psReadDvcInfo};
    });
    FSocket->SetOnSendingID([this] {
        ++SendingIDs;
        FSteps += AfterIdentity;
        FSteps.append(psReadMeasurements);
    });
    FSocket->SetOnScenarioReq([this](TPacketScenario& s) {
        // BeforeAnswer is asked first; when it is empty or returns false the script answers, with
        // psNone once the script is used up.
        if (!BeforeAnswer || !BeforeAnswer(s))
            s = FSteps.isEmpty() ? psNone : FSteps.takeFirst();
        FSocket->ClearBuffer(); // what the facade does before handing the answer over
    });
    FSocket->SetOnEndTrans([this](TPacketScenario s, bool success, const TBytes& bytes) {
        LastEndBytes = bytes;
        EndTrans(s, success);
    });
    FSocket->SetOnMeasureProgress([this](bool total, qint64 v) { Progress.append({total, v}); });
    FSocket->SetOnSndData([this](TPacketScenario, const TBytes& bytes) { Sent.append(bytes); });
    FSocket->SetOnDeviceIDReq([this](QString& id, QString& idCode) {
        const TDeviceModel model = ModelFromByte(quint8(FSocket->GetInfoInts(QStringLiteral("Model"))));
        const bool ok = TDeviceIDGenerator::Get(digkGUID, model, idCode, id);
        // Recorded as identity followed by code, even when the generator reports failure.
        WrittenIDs << id + idCode;
        return ok;
    });
    FSocket->SetOnDateTimeReq([this](QDateTime& t) { t = Now; });
    FSocket->SetOnDevicePreferenceReq([this](bool& hypoOn, quint8& hypo, bool& hyperOn, quint16& hyper) {
        hypoOn = hyperOn = true;
        // The casts keep only the low 8 and 16 bits, so an OptionHypo of 256 would be handed over
        // as 0.
        hypo = quint8(OptionHypo);
        hyper = quint16(OptionHyper);
    });
}

void TNfcDriver::Connect(bool rejectSameDvcID) {
    FInfos.SetValue(QStringLiteral("Beep"), QStringLiteral("False"));
    FInfos.SetValue(QStringLiteral("RejectSameDvcID"),
                    rejectSameDvcID ? QStringLiteral("True") : QStringLiteral("False"));
    FSocket->Connect(&FInfos);
}

bool TNfcDriver::WaitFor(const std::function<bool()>& condition, int ms) {
    // Processes Qt events while polling the condition, and returns false if ms pass first.
    return QTest::qWaitFor(condition, ms);
}

int TNfcDriver::Ends(TPacketScenario scenario, bool success) const {
    return int(std::count_if(EndList.begin(), EndList.end(),
                             [&](const TEnd& e) { return e.Scenario == scenario && e.Success == success; }));
}

void TNfcDriver::EndTrans(TPacketScenario scenario, bool success) {
    EndList.append({scenario, success, FClock.elapsed()});
    if (!success) {
        // With the script cleared, no later scripted step of that cycle is offered.
        FSteps.clear();
        return;
    }
    if (scenario != psReadMeasurements)
        return;
    const bool sic = FSocket->GetInfoStrs(QStringLiteral("NFCTag")) == NameOf(ntSIC4310);
    const TDeviceModel model = ModelFromByte(quint8(FSocket->GetInfoInts(QStringLiteral("Model"))));
    IMeasurementListPtr list = TMeasurementListFactory::Build(model, sic ? dcSIC4310 : dcFelica);
    // The readings are decoded from the socket's accumulated bytes, starting one byte in for a
    // SIC4310 tag and at byte 0 for FeliCa.
    list->LoadFromBytes(FSocket->Bytes(), sic ? 1 : 0);
    Downloads.append(list);
}
