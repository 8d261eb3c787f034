/*
 * View model for the header and footer settings dialog. When an open request is routed to it, it
 * loads the stored sentences and background images into FHead and FFoot, then asks the view to
 * show the dialog. It can reset either part to its default, and Store writes both images and both
 * preferences back.
 */
#include "report/session/vm.BgImgDlg.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/svc.DB.h"
#include "report/session/mBitmapHelper.h"

#include <QDir>
#include <QFile>

TvmBgImgDlg::TvmBgImgDlg() {
    // a plain colour background takes the size of the picture the program started with
    FHead.SetRgbSize(BitmapHelper::ImageSizeOfFile(BitmapHelper::HeaderImagePath()));
    FFoot.SetRgbSize(BitmapHelper::ImageSizeOfFile(BitmapHelper::FooterImagePath()));
    // The data is loaded before the view is asked; with no OnEditDlgOpen set, the request answers
    // false.
    MsgRouter().OnRequest(ev::enHeadFootSettingDlgOpen, [this] {
        HeadFootDataAssign();
        return OnEditDlgOpen ? OnEditDlgOpen() : false;
    });
}

TvmBgImgDlg::~TvmBgImgDlg() {
    // The handler is removed only while the program is still loaded, so the router is not used
    // during shutdown.
    if (TProgram::Loaded())
        MsgRouter().RemoveHandler(ev::enHeadFootSettingDlgOpen);
}

void TvmBgImgDlg::HeadFootDataAssign(const QString& defaultFooterSentence) {
    const TOption& o = TDB::Instance().Option();
    // An empty stored setting means the default text.
    FHead.SetPreference(o.HeadSettings.isEmpty() ? TBgImgSentence::HeaderDefaultText() : o.HeadSettings);
    FFoot.SetPreference(o.FootSettings.isEmpty() ? TBgImgSentence::FooterDefaultText() : o.FootSettings);
    if (!defaultFooterSentence.isEmpty())
        FFoot.DefaultValueAssign(defaultFooterSentence);
    FHead.BgBmpAssign(BitmapHelper::HeaderImagePath());
    FFoot.BgBmpAssign(BitmapHelper::FooterImagePath());
}

void TvmBgImgDlg::HeadResetDefault() {
    // The custom picture is removed first, so the image assigned next is read after it is gone.
    QFile::remove(BitmapHelper::ProgramFolder() + QStringLiteral("Header.bmp"));
    FHead.BgBmpAssign(BitmapHelper::HeaderImagePath());
    FHead.SetPreference(TBgImgSentence::HeaderDefaultText());
}

void TvmBgImgDlg::FootResetDefault() {
    QFile::remove(BitmapHelper::ProgramFolder() + QStringLiteral("Footer.bmp"));
    FFoot.BgBmpAssign(BitmapHelper::FooterImagePath());
    FFoot.SetPreference(TBgImgSentence::FooterDefaultText());
}

void TvmBgImgDlg::Store() {
    const QString folder = BitmapHelper::ProgramFolder();
    // The folder is created before both saves so that they have somewhere to write.
    QDir().mkpath(folder);
    FHead.BgBmpSaveToFile(folder + QStringLiteral("Header.bmp"));
    FFoot.BgBmpSaveToFile(folder + QStringLiteral("Footer.bmp"));
    TOption& o = TDB::Instance().Option();
    o.HeadSettings = FHead.Preference();
    o.FootSettings = FFoot.Preference();
    // The options were changed in memory above; OptionUpdate writes them to the database.
    TDB::Instance().OptionUpdate();
}
