/*
 * Forwards the open-about message to OnDlgOpen, which the widget layer sets, and logs an error
 * when none is set. The handler is unregistered on destruction only while TProgram reports itself
 * loaded. Version is a constant compiled into the build.
 */
#include "view/session/vm.About.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "core/session/vm.Main.h"

#include <QDesktopServices>

TvmAbout::TvmAbout() {
    FHandler = MsgRouter().On(ev::id_open_about_dlg, [this] {
        if (OnDlgOpen)
            OnDlgOpen();
        else
            Log().Error(QStringLiteral("No About dialog to open"));
    });
}

TvmAbout::~TvmAbout() {
    if (TProgram::Loaded())
        MsgRouter().RemoveHandler(ev::id_open_about_dlg, FHandler);
}

QString TvmAbout::Version() const {
    // the project version of the build (CMake), compiled in
    return QStringLiteral(DMS_VERSION);
}

QUrl TvmAbout::OrvHomeUrl() {
    return TvmMain::HomepageUrl();
}

void TvmAbout::OrvHomeOpen() const {
    QDesktopServices::openUrl(OrvHomeUrl());
}
