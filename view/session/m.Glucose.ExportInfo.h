#pragma once

#include <QtGlobal>

// What the patient page hands to the export dialog when the user picks an export: the request is
// made here, on the patient's side, and read by the report side, which knows the patient page but
// not the other way round.

// Spreadsheet (".xls") or CSV (".csv").
enum TOutputFmt : qint32 { ofExcel = 0, ofCsv = 1 };

// What accompanies the event that opens the export dialog.
struct TGlucoseExportInfo {
    TOutputFmt OutputFmt = ofExcel;
    // The statistics view's period type: 0 total, 1 chart.
    qint32 PeriodType = 0;
};
