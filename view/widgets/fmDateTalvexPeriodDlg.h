#pragma once

#include "core/widgets/mvw.vForm.h"

#include <memory>

class QButtonGroup;
class QRadioButton;
namespace Ui {
class TfmDateTalvexPeriodDlg;
}

// Picks the page length of the date navigator: a preset or any whole number of days.
class TfmDateTalvexPeriodDlg : public TvDialogForm {
    Q_OBJECT
public:
    explicit TfmDateTalvexPeriodDlg(int period, QWidget* parent = nullptr);
    ~TfmDateTalvexPeriodDlg() override;

    // Shows the dialog modally with the period preselected; true when closed with Ok, and the
    // period then holds the chosen number of days.
    static bool Open(int& APeriod);

    int Result() const { return FResult; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PresetClicked(QRadioButton* preset);
    void EditChanged(const QString& text);
    void OkClicked();

    std::unique_ptr<Ui::TfmDateTalvexPeriodDlg> ui;
    QButtonGroup* FGroup = nullptr;
    int FResult = 0;
};
