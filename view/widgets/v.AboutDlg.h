#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.About.h"

#include <memory>

namespace Ui {
class TvAboutDlg;
}

// Product name, version, maker and the maker's web site.
class TvAboutDlg : public TvDlg<TvmAbout> {
    Q_OBJECT
public:
    explicit TvAboutDlg(QWidget* parent = nullptr);
    ~TvAboutDlg() override;

    // Shows the dialog modally and frees it.
    static void Open();
    // Lets the view-model open the dialog on "id_open_about_dlg" (once, after the program load).
    static void Bind();

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowVersion();

    std::unique_ptr<Ui::TvAboutDlg> ui;
};
