/*
 * Answers the export request with the user's choice. Open reads the request's format and period
 * kind, resets the custom range to the whole span of readings, shows the dialog, and always
 * announces the end of the report dialog afterwards. The dialog then calls ExportFileName and
 * Export. A confirmed file export is followed by the completion dialog, which gets the chosen file
 * name. Every count and period comes from the statistics view-model's current readings.
 */
#include "report/session/vm.Glucose.ExportDlg.h"

#include "core/base/mClock.h"
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "i18n/svc.i18n.h"
#include "report/session/mMailHandOff.h"
#include "view/session/vm.Glucose.Analyser.h"

#include <QFile>

namespace {

const TvmGlucoseAnalyser& Readings() {
    return vmOf<TvmGlucoseAnalyser>();
}

// Checks every reading's time against the period. Progress gets the total first, then the
// one-based position of each reading inside. Example: with 5 readings and the 2nd and 4th inside,
// progress sees (true,5), (false,2), (false,4), and 2 is returned.
int CountWithin(const TPeriod& period, const TSaveProgress& progress = {}) {
    const TvmGlucoseAnalyser& readings = Readings();
    const int count = readings.Count();
    if (progress)
        progress(true, count);
    int within = 0;
    for (int i = 0; i < count; ++i)
        if (period.Contains(readings.GetDateTime(i))) {
            ++within;
            if (progress)
                progress(false, i + 1);
        }
    return within;
}

// No readings at all: the files without rows.
class TNoReadings : public IGlucoseAdater {
public:
    int GetCount() const override { return 0; }
    int GetValue(int) const override { return 0; }
    int GetEvent(int) const override { return 0; }
    QDateTime GetDateTime(int) const override { return {}; }
    QString GetDate(int) const override { return {}; }
};

} // namespace

TvmGlucoseExportDlg::TvmGlucoseExportDlg() {
    MsgRouter().OnRequest(ev::enGlucoseExportDlgOpen, [this] { return Open(); });
}

TvmGlucoseExportDlg::~TvmGlucoseExportDlg() {
    if (TProgram::Loaded())
        MsgRouter().RemoveHandler(ev::enGlucoseExportDlgOpen);
}

bool TvmGlucoseExportDlg::Open() {
    const auto info = MsgRouter().Value<TGlucoseExportInfo>(); // anything else is the invalid-cast error
    FOutputFmt = info.OutputFmt;
    // A period type other than 0 or 1 keeps the earlier preselection.
    if (info.PeriodType == 0)
        FExportPeriod = epComplete;
    else if (info.PeriodType == 1)
        FExportPeriod = epGraph;
    // Reset, together with the file name, so only an export made during this opening decides
    // whether the completion dialog follows.
    FExportKind = ekFile;
    SetCustomPeriod(CompletePeriod());
    FFileName.clear();
    // Without a view, the dialog counts as cancelled.
    const bool ok = OnShowModal && OnShowModal();
    // Sent after both OK and Cancel.
    MsgRouter().Notify(ev::enGlucoseReportDlgEnd);
    if (ok && FExportKind == ekFile)
        MsgRouter().Notify(ev::enFileWorkCompleteDlgOpen, FFileName);
    return ok;
}

QString TvmGlucoseExportDlg::DateFmt() const {
    const Ti18n* i18n = Ti18n::Instance();
    return i18n ? i18n->DateFmt() : QString();
}

TPeriod TvmGlucoseExportDlg::GraphPeriod() const {
    return Readings().Period();
}

TPeriod TvmGlucoseExportDlg::CompletePeriod() const {
    const TvmGlucoseAnalyser& readings = Readings();
    // With no readings, the period runs from today's midnight to itself.
    if (readings.Count() == 0) {
        const QDateTime today(TClock::Now().date(), QTime(0, 0));
        return {today, today};
    }
    // Both ends are the midnights of the days of the readings at index 0 and at the last index.
    return {QDateTime(readings.GetDate(0), QTime(0, 0)),
            QDateTime(readings.GetDate(readings.Count() - 1), QTime(0, 0))};
}

void TvmGlucoseExportDlg::SetCustomPeriod(const TPeriod& APeriod) {
    // Zeroed first, so a progress callback that asks CustomCnt sees 0, not the old range's count.
    FCustomCnt = 0;
    FCustomPeriod = APeriod;
    FCustomCnt = CountWithin(APeriod, OnCustomCnt);
}

// The readings the file of the graph period holds (control solution included), so the caption
// matches what is written.
int TvmGlucoseExportDlg::GraphCnt() const {
    return CountWithin(GraphPeriod());
}

int TvmGlucoseExportDlg::CompleteCnt() const {
    return Readings().Count();
}

QString TvmGlucoseExportDlg::ExportFileName() {
    FFileName = TExportPath::UniqueFileName(TExportPath::DocumentPath(),
                                            TOutputFmtHelper::FileName(BaseName(), FOutputFmt));
    return FFileName;
}

bool TvmGlucoseExportDlg::OutlookExists() const {
    return TMailHandOff::Available();
}

std::optional<TPeriod> TvmGlucoseExportDlg::PeriodOf(TExportPeriod APeriod) const {
    switch (APeriod) {
    case epGraph:
        return GraphPeriod();
    case epCustom:
        return FCustomPeriod;
    case epComplete:
        // The complete period yields std::nullopt, so no period is handed to the writer.
        break;
    }
    return std::nullopt;
}

void TvmGlucoseExportDlg::Export(TExportKind AKind, TExportPeriod APeriod, TOutputFmt AFormat) {
    FExportKind = AKind;
    const std::shared_ptr<IGlucoseAdater>& source = Readings().Glucose();
    // When the view holds no readings, the writer is given an adapter that reports none, so it
    // writes files without rows. The adapter outlives the writer because it is declared first.
    const TNoReadings none;
    TGlucoseExportWriter writer(source ? *source : static_cast<const IGlucoseAdater&>(none));
    writer.SetOnSaveProgress(OnSaveProgress);
    if (AKind == ekFile) {
        writer.Save(AFormat, FFileName, PeriodOf(APeriod));
        return;
    }
    // An email export writes to the mail hand-off's attachment location under the plain base name,
    // not to FFileName.
    const QString file = TMailHandOff::AttachmentPath(TOutputFmtHelper::FileName(BaseName(), AFormat));
    try {
        writer.Save(AFormat, file, PeriodOf(APeriod));
    } catch (...) {
        // A failed write deletes the partial attachment before the error passes on.
        QFile::remove(file);
        throw;
    }
    // Send runs only after a complete write.
    TMailHandOff::Send(file, EmailSubject(), EmailBody());
}
