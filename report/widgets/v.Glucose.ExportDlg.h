#pragma once

#include "core/widgets/mvw.vForm.h"
#include "report/session/vm.Glucose.ExportDlg.h"

#include <QStringList>
#include <memory>

class QRadioButton;
namespace Ui {
class TvGlucoseExportDlg;
}

// "Export glucose data": destination (file or e-mail), period (graph, complete, custom range with
// their numbers of readings) and format (spreadsheet or CSV). Made, shown and freed for each request.
class TvGlucoseExportDlg : public TvDlg<TvmGlucoseExportDlg> {
    Q_OBJECT
public:
    explicit TvGlucoseExportDlg(QWidget* parent = nullptr);
    ~TvGlucoseExportDlg() override;

    // Lets the view-model show this dialog, centred on the window of the host.
    static void Install(QWidget* host);
    static void Uninstall();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void CaptionPeriods();
    void CaptionPeriod(TExportPeriod APeriod, int ACount, const TPeriod& APeriodValue);
    QString DateText(const QDateTime& AValue) const;
    void UpdateOkState();
    void DestinationClick();
    void FormatClick(TOutputFmt AFmt);
    void BrowseClick();
    void DateChange();
    void OkClick();
    QRadioButton* PeriodRadio(TExportPeriod APeriod) const;
    QRadioButton* FormatRadio(TOutputFmt AFmt) const;
    TOutputFmt CheckedFormat() const;

    std::unique_ptr<Ui::TvGlucoseExportDlg> ui;
    // The period radios' captions as the form gives them, by period.
    QStringList DataSelectionBtnCaptions;
    int FFilterIndex = 0;
    bool FUpdating = false;
};
