#pragma once

#include "core/widgets/mvw.vForm.h"
#include "report/session/vm.Glucose.ReportDlg.h"

#include <QDialog>
#include <QPrinter>
#include <QVariantMap>
#include <memory>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QPlainTextEdit;
class QPrintPreviewWidget;
class QRadioButton;
class QWidget;
class TReportPage;
namespace Ui {
class TvGlucosePrintDlg;
}

// The printer's own settings for the next print (paper source, duplex, colour, ...): Qt's print
// dialog over the printer object that the report dialog prints with. The paper is not among them:
// the report is one A4 page, which its printing sets.
class TPrinterDlg {
public:
    // Makes the named printer current on printer and shows its settings; true when confirmed. The
    // user may pick another printer in it: printer then names that one.
    static bool DocumentPropertiesOpen(QPrinter& printer, const QString& printerName, QWidget* parent);
    // What the dialog sets on a printer, to be kept; and those settings put back on a printer that
    // is already set to the printer they were kept for (anything unreadable in them is left out).
    static QVariantMap Settings(QPrinter& printer);
    static void Apply(QPrinter& printer, const QVariantMap& settings);
};

// "<Note>": the free text printed in the report's note box.
class TvGlucoseReportNoteDlg : public QDialog {
    Q_OBJECT
public:
    explicit TvGlucoseReportNoteDlg(QWidget* parent = nullptr);

    // Shows text for editing; on OK text takes what was typed and the answer is true.
    static bool Open(QString& text, QWidget* parent = nullptr);

private:
    QPlainTextEdit* MemoRemark = nullptr;
};

// "Print": the one-page report, with its optional second page (ranges and daily profile, the
// choice kept in the user's settings file), in a preview, printed, saved as PDF or JPEG (a picture
// per page) or handed to the mail client, with the note and the header/footer settings. Made,
// shown and freed for each opening.
class TvGlucosePrintDlg : public TvDlg<TvmGlucoseReportDlg> {
    Q_OBJECT
public:
    explicit TvGlucosePrintDlg(QWidget* parent = nullptr);
    ~TvGlucosePrintDlg() override;

    // Lets the view-model show this dialog over the window of host, and find the printers.
    static void Install(QWidget* host);
    static void Uninstall();

    // The page the preview, the printer and the files show.
    const TReportPage& Page() const { return *FPage; }

protected:
    // A click on the note box of the page in the preview edits the note.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitNumberLabels();
    void BuildPreview();
    void BuildMenus();
    void ConnectButtons();
    void ConnectOptions();
    // The stored choices in the controls.
    void ShowOptions();
    void Reset();
    void RebuildPrinterMenu();
    void PreparePage();
    void ExportKindChoose(int kind);
    void ZoomChoose(QRadioButton* radio);
    void ShowZoom(double zoom);
    void PrintClick();
    void ExportClick();
    // Write the report's file(s) (asked for, or for the mail); files takes every path written.
    bool PdfPath(bool ask, QStringList& files);
    bool JpegPath(bool ask, QStringList& files);
    QString AskFileName(const QString& proposed, const QString& suffix, const QString& filter);
    // Asks for the note; true when it changed.
    bool AskNote();
    void EditNote();
    void HeadFootSettingClick();
    void PrinterPropertiesClick();
    // Makes name the printer of FPrinter with the settings kept for it.
    void UsePrinter(const QString& name);
    // The copies kept with the printer chosen, if any, in EditCopy.
    void ShowKeptCopies();
    void Fail(const QString& text);

    std::unique_ptr<TReportPage> FPage;
    QPrinter FPrinter{QPrinter::HighResolution};
    QPrinter FPreviewPrinter{QPrinter::ScreenResolution};
    // The printer whose kept settings FPrinter carries.
    QString FPrinterSettingsOf;
    // The printer menu's items; rebuilt at every reset.
    std::vector<std::unique_ptr<QAction>> FPrinterItems;
    // Cache of the note while it is edited; refilled from the page after a reset.
    QString FRemark;

    std::unique_ptr<Ui::TvGlucosePrintDlg> ui;
    QPrintPreviewWidget* Preview = nullptr;
    QMenu* PopupMenuPrinter = nullptr;
    QMenu* PopupMenuExportKind = nullptr;
    QActionGroup* FPrinterGroup = nullptr;
    std::vector<QAction*> FExportItems; // by kind
};
