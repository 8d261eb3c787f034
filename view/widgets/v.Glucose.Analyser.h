#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.Glucose.Analyser.h"

#include <memory>

class QTableWidget;
class TAnalyserDelegate;
namespace Ui {
class TvGlucoseAnalyser;
}

// The statistics view: the period selector (all readings or the chart's period), the counts of
// readings analysed and of control-solution tests left out, and the table by meal marker and by
// weekday under a two-row header. While a report is made it shows the chart's period.
class TvGlucoseAnalyser : public Tv<TvmGlucoseAnalyser> {
    Q_OBJECT
public:
    // Rows of the table: two header rows, the four marker rows, the seven weekdays.
    static constexpr int HeaderRows = 2;
    static constexpr int GridRows = HeaderRows + TvmGlucoseAnalyser::RowCnt;

    explicit TvGlucoseAnalyser(QWidget* parent = nullptr);
    ~TvGlucoseAnalyser() override;

    QTableWidget* Grid() const;
    // The bar and the whole table, without scrolling.
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // Counters, period selector and table.
    void Refresh();
    void RefreshCounters();
    void RefreshPeriodTypes();
    void RefreshGrid();
    void BuildHeader();
    void SetCell(int row, int column, const QString& text);
    // Columns as wide as their texts; room to spare is shared out.
    void FitColumns();
    void ExportBegin();
    void ExportEnd();

    std::unique_ptr<Ui::TvGlucoseAnalyser> ui;
    TAnalyserDelegate* FDelegate = nullptr;
    // Reports may nest (the export dialog announces its own): the choice of the outermost is restored.
    int FExportDepth = 0;
    int FPeriodItemBeforeExport = 0;
};
