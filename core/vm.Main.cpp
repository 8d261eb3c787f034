#include "core/vm.Main.h"

#include "core/mEvents.h"
#include "core/mProgram.h"

#include <QDesktopServices>

TvmMain::TvmMain() {
    HookLanguage();
    auto& router = MsgRouter();
    router.On(ev::enGlucoseFromDevice, [this] { Raise(OnGlucoseLoaed); });
    router.On(ev::enGlucoseFromUser, [this] { Raise(OnGlucoseLoaed); });
    router.On(ev::enUserListFormOpen, [this] { Raise(OnPlaceUserList); });
}

QUrl TvmMain::HomepageUrl() {
    return QUrl(QStringLiteral("https://www.orvane.example/"));
}
QUrl TvmMain::YoutubeUrl() {
    return QUrl(QStringLiteral("https://video.orvane.example/veltra-dms"));
}

void TvmMain::SetCP210xConnected(bool connected) {
    FCP210xConnected = connected;
    Log().Msg("OnSocketDeviceChange");
    MsgRouter().Notify(ev::enDeviceChange, connected);
    Raise(OnDeviceChange);
}

void TvmMain::OpenPreferencesDlg() {
    MsgRouter().Notify(ev::enPreferencesDlgOpen);
}
void TvmMain::OpenAboutDlg() {
    MsgRouter().Notify(ev::id_open_about_dlg);
}
void TvmMain::OpenDateSyncDlg() {
    MsgRouter().Excute(ev::enDeviceWriteDateDlgOpen);
}

// Failures of the desktop's browser hand-off are not the program's concern.
void TvmMain::OpenOrvHomepage() {
    QDesktopServices::openUrl(HomepageUrl());
}
void TvmMain::OpenOrvYoutube() {
    QDesktopServices::openUrl(YoutubeUrl());
}
