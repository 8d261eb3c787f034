#pragma once

#include "core/session/vm.Common.h"

#include <QString>
#include <QUrl>
#include <functional>

// The About dialog: opened on "id_open_about_dlg"; shows the program's version.
class TvmAbout : public Tvm {
public:
    TvmAbout();
    ~TvmAbout() override;

    // Shows the About dialog modally. The widget layer sets it.
    std::function<void()> OnDlgOpen;

    // The version the program was built as.
    QString Version() const;
    static QUrl OrvHomeUrl();
    // The maker's web site in the desktop's browser.
    void OrvHomeOpen() const;

private:
    TNotifyProc FHandler;
};
