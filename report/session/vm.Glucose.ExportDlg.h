#pragma once

#include "core/session/vm.Common.h"
#include "device/mTypes.h"
#include "report/session/m.Export.h"
#include "report/session/mExportWriter.h"

#include <QString>
#include <functional>

// The export dialog of the current readings (those the statistics view holds): answers the request
// "enGlucoseExportDlgOpen" (payload TGlucoseExportInfo) with whether the user exported, and after a
// saved export offers the completion dialog.
class TvmGlucoseExportDlg : public Tvm {
public:
    TvmGlucoseExportDlg();
    ~TvmGlucoseExportDlg() override;

    // Shows the dialog modally; whether it closed with OK. Set by the widgets layer.
    std::function<bool()> OnShowModal;

    // The language's short date pattern (stored form), empty without a localization service.
    QString DateFmt() const;
    TPeriod GraphPeriod() const;
    // From the first reading's day to the last one's; today alone when there are no readings.
    TPeriod CompletePeriod() const;
    const TPeriod& CustomPeriod() const { return FCustomPeriod; }
    // Stores the period and counts the readings within it.
    void SetCustomPeriod(const TPeriod& APeriod);
    int GraphCnt() const;
    int CompleteCnt() const;
    int CustomCnt() const { return FCustomCnt; }
    TOutputFmt OutputFmt() const { return FOutputFmt; }
    // The period preselected when the dialog opens.
    TExportPeriod ExportKind() const { return FExportPeriod; }
    void SetExportKind(TExportPeriod APeriod) { FExportPeriod = APeriod; }
    // Destination of the last export.
    TExportKind LastExportKind() const { return FExportKind; }
    // "VeltraDMS" with the format's extension in the documents folder, made unique; kept as the file name.
    QString ExportFileName();
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& AFileName) { FFileName = AFileName; }
    // The mail client can be reached.
    bool OutlookExists() const;

    // While the custom range is counted: (true, count) first, then (false, index + 1) per reading in it.
    TSaveProgress OnCustomCnt;
    // Handed to the writers.
    TSaveProgress OnSaveProgress;

    // Writes FileName (ekFile) or hands a file to the mail client (ekEmail). Raises EExportError or
    // EMailHandOff; nothing is left under the file's name then.
    void Export(TExportKind AKind, TExportPeriod APeriod, TOutputFmt AFormat);

    static QString EmailSubject() { return QStringLiteral("Veltra DMS Export Data"); }
    static QString EmailBody() { return QStringLiteral("Sent from Veltra DMS"); }
    static QString BaseName() { return QStringLiteral("VeltraDMS"); }

private:
    bool Open();
    std::optional<TPeriod> PeriodOf(TExportPeriod APeriod) const;

    TExportKind FExportKind = ekFile;
    QString FFileName;
    TOutputFmt FOutputFmt = ofExcel;
    TPeriod FCustomPeriod;
    int FCustomCnt = 0;
    TExportPeriod FExportPeriod = epComplete;
};
