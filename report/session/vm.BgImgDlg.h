#pragma once

#include "core/session/vm.Common.h"
#include "report/session/m.BgImgSentence.h"

#include <functional>

// The report's header and footer bands, reloaded from the options and the image files at every
// report opening and every opening of their editor.
class TvmBgImgDlg : public Tvm {
public:
    TvmBgImgDlg();
    ~TvmBgImgDlg() override;

    TBgImgSentence& Head() { return FHead; }
    TBgImgSentence& Foot() { return FFoot; }
    const QImage& HeadImg() const { return FHead.BgBmp(); }
    const QImage& FootImg() const { return FFoot.BgBmp(); }

    // Shows the editor modally and answers whether it closed with OK; assigned by the editor's
    // view. Asked through "enHeadFootSettingDlgOpen" after the bands were reloaded.
    std::function<bool()> OnEditDlgOpen;

    // Loads both bands from the options (HeadSettings, FootSettings, or their defaults when empty)
    // and the image files; a non-empty sentence becomes the footer's default sentence. Raises what
    // the settings texts or the image files raise (EBgImgSentence, EBitmapHelper).
    void HeadFootDataAssign(const QString& defaultFooterSentence = {});
    // Deletes the user's header (footer) image and goes back to the installed picture and the
    // default settings text.
    void HeadResetDefault();
    void FootResetDefault();
    // After a confirmed edit: writes the image files ("Header.bmp", "Footer.bmp"; untouched while a
    // band uses a plain colour) and the two settings texts into the options row, and saves it.
    // Raises EBgImgSentence when a file cannot be written, and what the database raises.
    void Store();

private:
    TBgImgSentence FHead;
    TBgImgSentence FFoot;
};
