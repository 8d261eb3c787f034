#pragma once

#include "core/vm.Common.h"

#include <QUrl>

// The main window's view-model: top-bar commands, the meter strip and, later, the device session.
class TvmMain : public Tvm {
public:
    TvmMain();

    static QUrl HomepageUrl();
    static QUrl YoutubeUrl();

    // A meter is attached by the USB cable.
    bool CP210xConnected() const { return FCP210xConnected; }
    // Called by the device side on every device change.
    void SetCP210xConnected(bool connected);

    // The video channel is not reachable from the Chinese (simplified) interface.
    bool YoutubeCanConnect() const;
    // Password protection is on.
    bool PasswordExists() const;
    // True exactly when the text equals the stored password, letter case included. Raises
    // ECipherError when the stored password cannot be deciphered.
    bool Login(const QString& password) const;

    void OpenPreferencesDlg();
    void OpenAboutDlg();
    void OpenDateSyncDlg();
    void OpenOrvHomepage();
    void OpenOrvYoutube();

    TProc OnDeviceChange;
    TProc OnGlucoseLoaed;
    TProc OnPlaceUserList;

private:
    static void Raise(const TProc& proc) {
        if (proc)
            proc();
    }

    bool FCP210xConnected = false;
};
