#pragma once

#include "core/session/vm.Common.h"

#include <QString>
#include <QUrl>
#include <functional>

// "Operation complete" after a saved export: on "enFileWorkCompleteDlgOpen" (payload the file
// name) keeps the file and shows the dialog, which opens the file or its folder on the desktop.
class TvmFileWorkCompleteDlg : public Tvm {
public:
    TvmFileWorkCompleteDlg();
    ~TvmFileWorkCompleteDlg() override;

    // Shows the completion dialog modally. Set by the widgets layer.
    std::function<void()> OnDlgOpen;
    // Shows a file selected in the desktop's file manager. Set by the widgets layer, which talks to
    // the desktop; without it OpenFolder opens the folder alone.
    std::function<void(const QString&)> OnShowItem;

    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& AFileName) { FFileName = AFileName; }
    // The file with the desktop's program for its type.
    void Open() const;
    // The folder that holds the file, in the desktop's file manager, the file selected.
    void OpenFolder() const;

    QUrl FileUrl() const;
    QUrl FolderUrl() const;

private:
    QString FFileName;
    TNotifyProc FHandler;
};
