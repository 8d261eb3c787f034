#pragma once

#include "core/widgets/mvw.vForm.h"
#include "report/session/vm.BgImgDlg.h"

class QTabWidget;
class TfrBgImg;

// "Header / Footer Edit": one page per band, each an editor frame working on the band directly.
// OK lets the report dialog store the bands; Cancel stores nothing.
class TvBgImgEditDlg : public TvDlg<TvmBgImgDlg> {
    Q_OBJECT
public:
    explicit TvBgImgEditDlg(QWidget* parent = nullptr);
    ~TvBgImgEditDlg() override;

    // Lets the view-model show this dialog over the window of host (on "enHeadFootSettingDlgOpen").
    static void Install(QWidget* host);
    static void Uninstall();

private:
    QTabWidget* PageControl = nullptr;
    TfrBgImg* FrameHeader = nullptr;
    TfrBgImg* FrameFooter = nullptr;
};
