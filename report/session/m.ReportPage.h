#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QRectF;
class TvmGlucoseInsight;
class TvmGlucoseReportDlg;

// The one-page A4 report of the readings shown, painted by our own code from its template: every
// object at its place in report units (1/96 inch from the paper's top-left corner), texts and
// pictures taken from the report's values view-model. Text stays text on vector devices (PDF,
// printer), in the report font of the language, which the PDF writer embeds as a subset.
//
// How the report dialog drives it:
//   1. publish "enGlucoseReportDlgBegin" (the values and the pies take their copies), reload the
//      bands with TvmBgImgDlg::HeadFootDataAssign, then construct a TReportPage;
//   2. SetRemark(note) and Prepare() whenever the note, the bands or the language changed
//      (Prepare renders the chart and the pies once; painting afterwards is cheap);
//   3. preview: QPrintPreviewWidget::paintRequested -> Print(*printer);
//      print:   Print(printer) on a QPrinter (set up with its copies);
//      files:   SavePdf(path), SaveJpeg(path, quality); a widget or thumbnail: Paint or Image.
//
// An optional second page (SetInsightPage before Prepare) shows the readings in the five glucose
// ranges, mean, SD and CV and the daily profile of the insight view-model, which computes the
// chart's period during the report, as the first page does. Print and SavePdf give every page;
// Paint, Image and SaveJpeg one page each.
class TReportPage {
public:
    // The paper in report units: A4 portrait, 210 by 297 mm.
    static QSizeF PageSize();
    // The font families the page's texts use for the language's report font, first choice first.
    static QStringList FontFamilies(const QString& reportFont);
    // The fixed company line at the top of the page.
    static QString CompanyLine();

    explicit TReportPage(TvmGlucoseReportDlg& values);
    TReportPage();
    ~TReportPage();
    TReportPage(const TReportPage&) = delete;
    TReportPage& operator=(const TReportPage&) = delete;

    // The note printed in the note box; clipped by the box.
    void SetRemark(const QString& text) { FRemark = text; }
    const QString& Remark() const { return FRemark; }

    // Adds the second page (glucose ranges and daily profile) at the next Prepare.
    void SetInsightPage(bool on) { FInsightPage = on; }
    bool InsightPage() const { return FInsightPage; }
    // Pages of the prepared report: 1, or 2 with the second page.
    int PageCount() const { return FPageCount; }

    // Resolves every text and renders the pictures (chart, pies, bands) at pictureScale pixels per
    // report unit (3 is 288 dpi). Before the first "enGlucoseReportDlgBegin" every value is empty.
    void Prepare(double pictureScale = 3);
    bool Prepared() const { return FPrepared; }

    // Paints a prepared page (0 the first) into target (device coordinates of the painter),
    // stretched to it.
    void Paint(QPainter& painter, const QRectF& target, int page = 0) const;
    // Sets the device to A4 portrait without margins (a printer to full page) and paints every
    // page. False when the device cannot be painted on.
    bool Print(QPagedPaintDevice& device) const;
    // A page as a picture of dpi dots per inch, white paper.
    QImage Image(int dpi, int page = 0) const;
    // A PDF file of every page (title "Veltra DMS Report", fonts embedded); false when it cannot be
    // written, and then a file of that name is left as it was.
    bool SavePdf(const QString& path) const;
    // A page as a JPEG file at 200 dpi with the quality 10..100; false when it cannot be written,
    // and then a file of that name is left as it was.
    bool SaveJpeg(const QString& path, int quality, int page = 0) const;

    // What Prepare resolved, for tests and the dialog: the text of a template object by name
    // ("Memo2", "Cell5,0", "Legend0,1"); empty for an unknown name.
    QString Text(const QString& objectName) const;

private:
    struct TItem;
    void PrepareInsightPage();
    void PaintItems(QPainter& painter, int page) const;

    TvmGlucoseReportDlg& FValues;
    TvmGlucoseInsight* FInsight = nullptr;
    QString FRemark;
    bool FPrepared = false;
    bool FInsightPage = false;
    int FPageCount = 1;
    std::vector<TItem> FItems;
};
