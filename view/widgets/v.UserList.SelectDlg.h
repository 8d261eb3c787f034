#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.UserList.SelectDlg.h"

#include <memory>

class QStandardItemModel;
namespace Ui {
class TvUserListSelectDlg;
}

// "Add to existing user": every patient in list order with birth date, number of readings and last
// update; OK chooses the selected patient. Made, shown and freed for each request.
class TvUserListSelectDlg : public TvDlg<TvmUserListSelectDlg> {
    Q_OBJECT
public:
    enum TColumn { colIdx, colID, colName, colBirthdate, colCount, colLastUpdate };

    explicit TvUserListSelectDlg(QWidget* parent = nullptr);
    ~TvUserListSelectDlg() override;

    // Lets the view-model show this dialog, centred on the window of the host.
    static void Install(QWidget* host);
    static void Uninstall();

    QStandardItemModel* Model() const { return FModel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    void Retranslate();
    void OkClick();
    void Search();

    std::unique_ptr<Ui::TvUserListSelectDlg> ui;
    QStandardItemModel* FModel = nullptr;
};
