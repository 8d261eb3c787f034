#pragma once

#include "core/widgets/mvw.vForm.h"
#include "report/session/vm.ExcelExport.h"

#include <memory>

namespace Ui {
class TvExcelExport;
}

// The all-patients spreadsheet window: a preview of every reading of every patient and the button
// that saves the file. A new window for each opening, freed when closed; Korean in every language.
class TvExcelExport : public Tv<TvmExcelExport> {
    Q_OBJECT
public:
    explicit TvExcelExport(QWidget* parent = nullptr);
    ~TvExcelExport() override;

    // Lets the view-model open this window over the window of the host.
    static void Install(QWidget* host);
    static void Uninstall();

    TExcelExportModel* Model() const { return FModel; }

private:
    void SaveClick();

    std::unique_ptr<Ui::TvExcelExport> ui;
    TExcelExportModel* FModel = nullptr;
};
