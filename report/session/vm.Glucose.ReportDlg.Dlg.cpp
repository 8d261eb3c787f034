// The report dialog's choices (kept in the options row the moment they change) and its actions
// that need no widgets: opening, printers by name, file names, the mail hand-off, the bands' editor.
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/m.db.h"
#include "data/svc.DB.h"
#include "glucose/m.Preference.h"
#include "report/session/m.Export.h"
#include "report/session/mMailHandOff.h"
#include "report/session/vm.BgImgDlg.h"
#include "report/session/vm.Glucose.ReportDlg.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#include <algorithm>

namespace {

QString WithoutAmpersands(QString name) {
    // Every '&' is removed, so a name compares equal with and without them.
    return name.remove(QLatin1Char('&'));
}

// Kept in the per-user QSettings store, not in the options row.
const QString InsightPageKey = QStringLiteral("Report/InsightPage");

// A printer's group in the settings file: its name as one key, whatever characters it holds.
QString PrinterGroup(const QString& printer) {
    // Example: "Lab/2 A4" becomes "Printers/Lab%2F2%20A4", so a slash cannot open a nested group.
    return QStringLiteral("Printers/") + QString::fromLatin1(QUrl::toPercentEncoding(printer));
}

} // namespace

void TvmGlucoseReportDlg::DlgOpen() {
    try {
        // The report's address label becomes the footer's default sentence.
        vmOf<TvmBgImgDlg>().HeadFootDataAssign(GetLabels(QStringLiteral("Addr")));
    } catch (const EDmsError& e) {
        // a damaged settings text or a missing band picture: the report cannot be drawn
        if (OnOpenFailed)
            OnOpenFailed(e.Message());
        // The end event is sent on this path too, so listeners for the report's end run whether or
        // not the window opened.
        MsgRouter().Notify(ev::enGlucoseReportDlgEnd);
        return;
    }
    if (OnShowModal)
        OnShowModal();
    MsgRouter().Notify(ev::enGlucoseReportDlgEnd);
}

int TvmGlucoseReportDlg::PrinterCnt() const {
    // Asks OnPrinterNames anew on each call; the count is 0 without it.
    return OnPrinterNames ? int(OnPrinterNames().size()) : 0;
}

QString TvmGlucoseReportDlg::GetPrinters(int index) const {
    const QStringList names = OnPrinterNames ? OnPrinterNames() : QStringList();
    // QStringList::value gives an empty name for an index outside the list.
    return WithoutAmpersands(names.value(index));
}

QString TvmGlucoseReportDlg::PrinterLastUsed() const {
    const QStringList names = OnPrinterNames ? OnPrinterNames() : QStringList();
    const QString stored = Options().PrinterName;
    // The stored name has no '&', so each listed name is compared stripped but returned as listed.
    for (const QString& name : names)
        if (!stored.isEmpty() && WithoutAmpersands(name) == stored)
            return name;
    // a printer that is gone falls back to the system default
    const QString fallback = OnDefaultPrinter ? OnDefaultPrinter() : QString();
    if (names.contains(fallback))
        return fallback;
    // Without printers the result is empty.
    return names.value(0);
}

int TvmGlucoseReportDlg::PrinterIdxLastUsed() const {
    const QStringList names = OnPrinterNames ? OnPrinterNames() : QStringList();
    // The result is -1 when no printers are listed.
    return int(names.indexOf(PrinterLastUsed()));
}

void TvmGlucoseReportDlg::SetPrinterLastUsed(const QString& name) {
    const QString value = WithoutAmpersands(name);
    Saved([&] {
        Options().PrinterName = value;
        TDB::Instance().OptionUpdate();
    });
}

int TvmGlucoseReportDlg::ExportKind() const {
    const int kind = Options().ExportKind;
    // A stored value outside the export kinds reads as ekSaveAsPDF.
    return kind >= ekSaveAsPDF && kind <= ekSendEmailJPG ? kind : ekSaveAsPDF;
}

void TvmGlucoseReportDlg::SetExportKind(int kind) {
    // Out-of-range kinds are ignored, and an unchanged value skips the database write.
    if (kind < ekSaveAsPDF || kind > ekSendEmailJPG || kind == Options().ExportKind)
        return;
    Saved([&] {
        Options().ExportKind = kind;
        TDB::Instance().OptionUpdate();
    });
}

int TvmGlucoseReportDlg::ExportJpegQuality() const {
    // Example: a stored 5 reads as 10, and 150 reads as 100.
    return std::clamp(Options().ExportJpegQuality, 10, 100);
}

void TvmGlucoseReportDlg::SetExportJpegQuality(int quality) {
    // Clamped before the comparison, so asking for 5 while 10 is stored writes nothing.
    const int value = std::clamp(quality, 10, 100);
    if (value == Options().ExportJpegQuality)
        return;
    Saved([&] {
        Options().ExportJpegQuality = value;
        TDB::Instance().OptionUpdate();
    });
}

bool TvmGlucoseReportDlg::PDFEmbeddedFont() const {
    return modelOf<TPreferencePDF>().EmbeddedFont();
}

void TvmGlucoseReportDlg::SetPDFEmbeddedFont(bool value) {
    if (value != PDFEmbeddedFont())
        modelOf<TPreferencePDF>().SetEmbeddedFont(value);
}

bool TvmGlucoseReportDlg::OutlookExists() const {
    return TMailHandOff::Available();
}

QString TvmGlucoseReportDlg::CommonDocumentPath() {
    return TExportPath::DocumentPath();
}

bool TvmGlucoseReportDlg::InsightPage() {
    // Off until SetInsightPage is first called.
    return QSettings().value(InsightPageKey, false).toBool();
}

void TvmGlucoseReportDlg::SetInsightPage(bool value) {
    QSettings settings;
    settings.setValue(InsightPageKey, value);
    settings.sync();
}

QVariantMap TvmGlucoseReportDlg::PrinterSettings(const QString& printer) {
    QVariantMap settings;
    if (printer.isEmpty())
        return settings;
    QSettings file;
    file.beginGroup(PrinterGroup(printer));
    // Only the group's direct keys are read; nested groups are not.
    for (const QString& key : file.childKeys())
        settings.insert(key, file.value(key));
    return settings;
}

void TvmGlucoseReportDlg::SetPrinterSettings(const QString& printer, const QVariantMap& settings) {
    if (printer.isEmpty())
        return;
    QSettings file;
    file.remove(PrinterGroup(printer)); // what the printer no longer has goes
    file.beginGroup(PrinterGroup(printer));
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        file.setValue(it.key(), it.value());
    file.endGroup();
    file.sync();
}

QString TvmGlucoseReportDlg::UniqueFileName(const QString& path, const QString& name, int pages) {
    // A missing trailing slash is added, so "docs" and "docs/" give the same candidates.
    const QString folder = path.isEmpty() || path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    if (pages <= 1)
        return TExportPath::UniqueFileName(folder, name);
    // the pages of one report keep one number: "name (2).jpg" goes with "name (2)-2.jpg"
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // dot > 0, so a name that starts with a dot counts as having no extension.
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    // Example: for "Report.jpg" with 2 pages, "Report.jpg" is chosen only if neither it nor
    // "Report-2.jpg" exists; otherwise "Report (2).jpg" with "Report (2)-2.jpg" is tried, and so
    // on up to 9999.
    for (int n = 1; n < 10000; ++n) {
        const QString candidate =
            folder + (n == 1 ? name : QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(ext));
        bool free = true;
        for (int page = 0; page < pages && free; ++page)
            free = !QFileInfo::exists(PageFileName(candidate, page));
        if (free)
            return candidate;
    }
    return folder + name;
}

QString TvmGlucoseReportDlg::PageFileName(const QString& file, int page) {
    // Page index 0 keeps the name, and page index 1 gets "-2".
    if (page <= 0)
        return file;
    // the number goes before the extension, so the picture still opens with its program
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    // A dot counts only inside the last path part and not at its start: "/tmp/.cfg" becomes
    // "/tmp/.cfg-2", and "/a.b/report" becomes "/a.b/report-2".
    const qsizetype cut = dot > slash + 1 ? dot : file.size();
    return file.left(cut) + QLatin1Char('-') + QString::number(page + 1) + file.mid(cut);
}

QString TvmGlucoseReportDlg::EmailFileName(const QString& name) {
    return TMailHandOff::AttachmentPath(name);
}

void TvmGlucoseReportDlg::SendEmail(const QStringList& files) {
    TMailHandOff::Send(files, EmailSubject(), EmailBody());
}

bool TvmGlucoseReportDlg::HeadFootSettingDlgOpen() {
    if (!MsgRouter().Excute(ev::enHeadFootSettingDlgOpen)) {
        // what Cancel leaves behind stays out of the report: the bands as stored
        vmOf<TvmBgImgDlg>().HeadFootDataAssign(GetLabels(QStringLiteral("Addr")));
        return false;
    }
    // Only a confirmed edit is written, before true is returned; errors from Store leave this
    // method uncaught.
    vmOf<TvmBgImgDlg>().Store();
    return true;
}
