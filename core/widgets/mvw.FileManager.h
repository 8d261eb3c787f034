#pragma once

#include <QString>

// The desktop's file manager, asked over the session bus (org.freedesktop.FileManager1) to show a
// file selected in its folder. The call does not wait: when no file manager answers (no session
// bus, nobody owns or starts the name, an error or no reply in time), the folder is opened with
// the desktop's program for folders instead.
class TFileManager {
public:
    static constexpr int ReplyTimeoutMs = 10000; // a file manager started for the call takes a while

    static void ShowItem(const QString& AFileName);
    // Opens the folder of the file with the desktop's program for folders.
    static void OpenFolder(const QString& AFileName);
};
