#include "NfcDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QTest>
#include <gtest/gtest.h>

QString TNfcSim::LibraryPath() {
    return QStringLiteral(DMS_NFCSIM_LIBRARY);
}

QString TNfcSim::ControlFile() {
    return QDir::temp().filePath(
        QStringLiteral("veltra-nfcsim-test-%1.ctl").arg(QCoreApplication::applicationPid()));
}

namespace {

// A control file of this process only, so a demo running on this machine does not reach in.
const bool ControlFileSet = [] {
    return qputenv("VELTRA_NFCSIM_CONTROL", TNfcSim::ControlFile().toLocal8Bit());
}();

TNfcSim_Command CommandFunction() {
    static TNfcSim_Command f = [] {
        QLibrary lib(TNfcSim::LibraryPath());
        return reinterpret_cast<TNfcSim_Command>(lib.resolve("NfcSim_Command"));
    }();
    return f;
}

} // namespace

void TNfcSim::Command(const QString& lines) {
    TNfcSim_Command f = CommandFunction();
    ASSERT_NE(f, nullptr);
    char answer[1024] = {};
    EXPECT_EQ(f(lines.toLatin1().constData(), answer, int(sizeof answer)), 0) << answer;
}

TNameValueList TNfcSim::State() {
    TNameValueList state;
    char answer[2048] = {};
    if (TNfcSim_Command f = CommandFunction())
        f("state", answer, int(sizeof answer));
    for (const QString& line : QString::fromLatin1(answer).split(u'\n', Qt::SkipEmptyParts))
        state.SetValue(line.section(u'=', 0, 0), line.section(u'=', 1));
    return state;
}

TNfcDriver::TNfcDriver(const QString& libraryPath) : FSocket(std::make_unique<TKestrelSocket>(libraryPath)) {
    FSocket->Thread().SetWriteRestMs(100);
    FSocket->SetOnBeginTrans([this] {
        ++Begins;
        // Each cycle starts with the identity, as the main view-model does over NFC.
        FSteps = {psReadDvcInfo};
    });
    FSocket->SetOnSendingID([this] {
        ++SendingIDs;
        FSteps.append(psReadMeasurements);
    });
    FSocket->SetOnScenarioReq([this](TPacketScenario& s) {
        if (!BeforeAnswer || !BeforeAnswer(s))
            Answer(s);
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
        WrittenIDs << id + idCode;
        return ok;
    });
    FSocket->SetOnDateTimeReq([this](QDateTime& t) { t = Now; });
    FSocket->SetOnDevicePreferenceReq([this](bool& hypoOn, quint8& hypo, bool& hyperOn, quint16& hyper) {
        hypoOn = hyperOn = true;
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
    return QTest::qWaitFor(condition, ms);
}

int TNfcDriver::Ends(TPacketScenario scenario) const {
    return int(
        std::count_if(EndList.begin(), EndList.end(), [&](const TEnd& e) { return e.Scenario == scenario; }));
}

void TNfcDriver::Answer(TPacketScenario& scenario) {
    scenario = FSteps.isEmpty() ? psNone : FSteps.takeFirst();
}

bool TNfcDriver::IdAssigned() const {
    return FSocket->GetInfoStrs(QStringLiteral("IDCode")) != QString(32, u'A');
}

// Clock 62 seconds or more off: write the date; an alarm meter whose limits both differ from
// the options: read them.
void TNfcDriver::AfterDvcInfo() {
    if (!FSteps.contains(psReadMeasurements))
        return; // not announced: the same meter still in the field
    QList<TPacketScenario> before;
    const QDateTime meter = TextToDateTime(FSocket->GetInfoStrs(QStringLiteral("Date")));
    if (qAbs(meter.secsTo(Now)) >= 62)
        before << psWriteDate;
    const TDeviceModel model = ModelFromByte(quint8(FSocket->GetInfoInts(QStringLiteral("Model"))));
    if (AlarmModels.Contains(model) && FSocket->GetInfoInts(QStringLiteral("HypoValue")) != OptionHypo &&
        FSocket->GetInfoInts(QStringLiteral("HyperValue")) != OptionHyper)
        before << psReadDvcPreference;
    FSteps = before + FSteps;
}

void TNfcDriver::EndTrans(TPacketScenario scenario, bool success) {
    EndList.append({scenario, success});
    if (!success) {
        FSteps.clear();
        return;
    }
    const bool sic = FSocket->GetInfoStrs(QStringLiteral("NFCTag")) == NameOf(ntSIC4310);
    const TDeviceModel model = ModelFromByte(quint8(FSocket->GetInfoInts(QStringLiteral("Model"))));
    switch (scenario) {
    case psReadDvcInfo:
        AfterDvcInfo();
        break;
    case psReadDvcPreference:
        if (PushPreference) {
            FSteps.prepend(psWriteDvcPreference);
        } else {
            OptionHypo = int(FSocket->GetInfoInts(QStringLiteral("HypoValue")));
            OptionHyper = int(FSocket->GetInfoInts(QStringLiteral("HyperValue")));
        }
        break;
    case psReadMeasurements: {
        IMeasurementListPtr list = TMeasurementListFactory::Build(model, sic ? dcSIC4310 : dcFelica);
        list->LoadFromBytes(FSocket->Bytes(), sic ? 1 : 0);
        Downloads.append(list);
        // Automatic-ID models read through a SIC4310 chip get an identity without asking.
        if (!IdAssigned() && sic && NfcModels.Contains(model))
            FSteps.prepend(psWriteID);
        break;
    }
    default:
        break;
    }
}
