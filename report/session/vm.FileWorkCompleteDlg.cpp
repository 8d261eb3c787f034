/*
 * Keeps the file name that arrives with the completion event, then opens the dialog. Open and
 * OpenFolder build URLs from that name's absolute path and hand them to the desktop.
 */
#include "report/session/vm.FileWorkCompleteDlg.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"

#include <QDesktopServices>
#include <QFileInfo>

TvmFileWorkCompleteDlg::TvmFileWorkCompleteDlg() {
    FHandler = MsgRouter().On(ev::enFileWorkCompleteDlgOpen, [this] {
        // The payload is read while the event is handled; each later event replaces the name.
        FFileName = MsgRouter().Value<QString>();
        if (OnDlgOpen)
            OnDlgOpen();
        else
            Log().Error(QStringLiteral("No completion dialog to open"));
    });
}

TvmFileWorkCompleteDlg::~TvmFileWorkCompleteDlg() {
    if (TProgram::Loaded())
        MsgRouter().RemoveHandler(ev::enFileWorkCompleteDlgOpen, FHandler);
}

QUrl TvmFileWorkCompleteDlg::FileUrl() const {
    return QUrl::fromLocalFile(QFileInfo(FFileName).absoluteFilePath());
}

QUrl TvmFileWorkCompleteDlg::FolderUrl() const {
    return QUrl::fromLocalFile(QFileInfo(FFileName).absolutePath());
}

// A failed open shows nothing: the desktop says why, if anything.
void TvmFileWorkCompleteDlg::Open() const {
    QDesktopServices::openUrl(FileUrl());
}

void TvmFileWorkCompleteDlg::OpenFolder() const {
    // With OnShowItem set, the file manager shows the file selected; otherwise only the folder
    // opens.
    if (OnShowItem)
        OnShowItem(FFileName);
    else
        QDesktopServices::openUrl(FolderUrl());
}
