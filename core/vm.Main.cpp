#include "core/vm.Main.h"

#include "core/mEvents.h"
#include "core/mProgram.h"
#include "data/svc.DB.h"
#include "i18n/mLanguage.h"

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

bool TvmMain::YoutubeCanConnect() const {
    return TDB::Instance().Option().Language != TLanguage::Chinese;
}

bool TvmMain::PasswordExists() const {
    return TDB::Instance().Option().PasswordUse == 1;
}

bool TvmMain::Login(const QString& password) const {
    return password == TDB::Instance().Option().Password();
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
