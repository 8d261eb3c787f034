#pragma once

#include "core/widgets/mvw.vForm.h"
#include "report/session/vm.FileWorkCompleteDlg.h"

#include <memory>

namespace Ui {
class TvFileWorkCompleteDlg;
}

// "Operation complete": the written file's path, with buttons that open the file or its folder.
class TvFileWorkCompleteDlg : public TvDlg<TvmFileWorkCompleteDlg> {
    Q_OBJECT
public:
    explicit TvFileWorkCompleteDlg(QWidget* parent = nullptr);
    ~TvFileWorkCompleteDlg() override;

    // Lets the view-model show this dialog, centred on the window of the host.
    static void Install(QWidget* host);
    static void Uninstall();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPath();

    std::unique_ptr<Ui::TvFileWorkCompleteDlg> ui;
};
