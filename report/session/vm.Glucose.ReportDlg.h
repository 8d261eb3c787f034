#pragma once

#include "view/session/vm.Glucose.h"

#include <QImage>
#include <QSize>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class TvmBgImgDlg;
class TvmGlucoseAnalyser;
class TvmGlucoseChart;
class TvmGlucoseReportDlgChart;
class TvmUserGlucose;

// The report's values: every text and picture that fills the one-page report of the readings shown,
// answered by variable name. The page painter asks it; the report dialog drives it. The view-models
// it reads are looked up again at every "enGlucoseReportDlgBegin".
class TvmGlucoseReportDlg : public TvmGlucose {
public:
    TvmGlucoseReportDlg();

    // ---- the report dialog's choices and actions (the widgets layer shows it)

    // Set by the widgets layer: shows the dialog modally; a report that cannot open is told with
    // OnOpenFailed (the reason) instead; the installed printers' names and the system default one.
    std::function<void()> OnShowModal;
    std::function<void(const QString&)> OnOpenFailed;
    std::function<QStringList()> OnPrinterNames;
    std::function<QString()> OnDefaultPrinter;

    // The save and send actions of the dialog, by their stored value.
    enum TExportKindValue { ekSaveAsPDF = 0, ekSaveAsJPG = 1, ekSendEmailPDF = 2, ekSendEmailJPG = 3 };

    int PrinterCnt() const;
    // The name of an installed printer without "&"; empty outside the list.
    QString GetPrinters(int index) const;
    // The printer named by the option PrinterName when it is installed, else the system default.
    QString PrinterLastUsed() const;
    // Its index among the installed printers; -1 when none is installed.
    int PrinterIdxLastUsed() const;
    void SetPrinterLastUsed(const QString& name);
    // 0..3 (TExportKindValue); a stored value outside reads as 0.
    int ExportKind() const;
    void SetExportKind(int kind);
    // 10..100.
    int ExportJpegQuality() const;
    void SetExportJpegQuality(int quality);
    bool PDFEmbeddedFont() const;
    void SetPDFEmbeddedFont(bool value);
    // xdg-email is on the path.
    bool OutlookExists() const;
    // The report's second page (glucose ranges and daily profile) is added. Kept in the user's
    // settings file, not in the options row; off until chosen.
    static bool InsightPage();
    static void SetInsightPage(bool value);
    // The printer's own settings chosen in Printer Properties (duplex, colour, copies, the spooler's
    // job options), by name, kept in the user's settings file with the printer they were made for:
    // printers belong to this computer, the options row to the patients' database. Empty when none
    // were kept for that printer.
    static QVariantMap PrinterSettings(const QString& printer);
    static void SetPrinterSettings(const QString& printer, const QVariantMap& settings);
    // Where report files are proposed, with a trailing "/".
    static QString CommonDocumentPath();
    // path plus name; when that file exists, the first free "name (2).ext", "name (3).ext", ...
    // With several pages (a picture per page) the name is free for every page's file.
    static QString UniqueFileName(const QString& path, const QString& name, int pages = 1);
    // The file of a page (0 the first) when each page is a file of its own: the first page's file
    // as given, page 2 as "name-2.ext" beside it.
    static QString PageFileName(const QString& file, int page);
    // Where an e-mail attachment of this name is written (the program's mail folder).
    static QString EmailFileName(const QString& name);
    // Hands the files (a page each, or the one PDF) to the mail client as attachments of one
    // message with the report's subject and body. Raises EMailHandOff (the files are removed then).
    static void SendEmail(const QStringList& files);
    static QString EmailSubject() { return QStringLiteral("Veltra DMS Report"); }
    static QString EmailBody() { return QStringLiteral("Sent from Veltra DMS"); }
    // Opens the header/footer editor; after OK writes the band images and settings texts. True
    // when the user confirmed. Raises what writing them raises.
    bool HeadFootSettingDlgOpen();

    // Pictures of the given size in report units (1/96 inch), scale pixels to the unit (0: the
    // screen's density); the caller owns them. A null image when no view renders them.
    QImage ChartBmp(const QSize& size, qreal scale = 0);
    QImage MealBmp(const QSize& size, qreal scale = 0);
    QImage TotalBmp(const QSize& size, qreal scale = 0);
    // The hyper pie (the template's crossed name), and HyperBmp the hypo pie.
    QImage HypoBmp(const QSize& size, qreal scale = 0);
    QImage HyperBmp(const QSize& size, qreal scale = 0);
    // The composed header and footer bands.
    QImage ImgHeader() const;
    QImage ImgFooter() const;

    QString GetLabels(const QString& name) const;
    // A pie legend line: "%3d" and the slice format, e.g. "  5(12.5%)Pre-meal"; name itself when it
    // is no legend variable.
    QString GetChartLabel(const QString& name) const;
    // Rows 0-3 the meal-marker rows, 4-10 the weekdays, columns 0-8 as the statistics table.
    QString GetAnalyserCells(int row, int column) const;

    QString PeriodMinStr() const;
    QString PeriodMaxStr() const;
    QString Name() const;
    QString BirthDateStr() const;
    QString GenderStr() const;
    int DeviceCnt() const;
    QString DeviceSerialNoCommaStr() const;
    QString DayOfTreatmentStr() const;
    QString PDFFontName() const;

    // The value of one report variable (the name between the brackets).
    QString GetVariable(const QString& name) const;
    // A memo's text with every bracketed variable replaced by its value.
    QString Resolve(const QString& text) const;

    // The view-models it reads; null before the first "enGlucoseReportDlgBegin".
    TvmGlucoseAnalyser* Analyser() const { return FGlucoseAnalyser; }
    TvmGlucoseReportDlgChart* ChartExport() const { return FGlucoseChartExport; }

private:
    void ResolveViewModels();
    void DlgOpen();
    QImage PieBmp(std::function<QImage()> TvmGlucoseReportDlgChart::*render, int pie, const QSize& size,
                  qreal scale);

    TvmUserGlucose* FUserGlucose = nullptr;
    TvmGlucoseReportDlgChart* FGlucoseChartExport = nullptr;
    TvmGlucoseAnalyser* FGlucoseAnalyser = nullptr;
    TvmGlucoseChart* FGlucoseChart = nullptr;
    TvmBgImgDlg* FBgImgDlg = nullptr;
};
