#pragma once

#include "core/mvw.vForm.h"
#include "core/vm.Main.h"

#include "data/svc.DB.h"

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

// The main window: top bar with logo and commands, a client area for the resident views,
// the meter strip while a cable meter is attached, and the bottom bar.
class TvMain : public Tv<TvmMain> {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 1106;
    static constexpr int ClientHeight = 684;

    explicit TvMain(QWidget* parent = nullptr);

    // Called by the main routine after all forms exist.
    void Init() {}

    // Where resident views are placed.
    QWidget* ClientArea() const { return FClientArea; }

    // The start-up login: true at once without password protection, else one masked input,
    // one attempt. False for a wrong password, Cancel or an undecipherable stored password.
    bool Login();
    // The login on first show failed: the main routine ends the program.
    bool LoginFailed() const { return FLoginFailed; }

    // Width on a primary screen this wide: narrower screens get their width minus 10.
    static int FittedWidth(int windowWidth, int primaryScreenWidth);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void Retranslate();
    void UpdateYoutubeButton();
    void UpdateMeterStrip();
    // Shows the logbook beside the chart layout host in the client area.
    void PlaceReadings();

    QFrame* PanelTalvex = nullptr;
    QLabel* ImageLogo = nullptr;
    QToolButton* ButtonUpdate = nullptr;
    QToolButton* ButtonSetting = nullptr;
    QToolButton* ButtonAbout = nullptr;
    QWidget* FClientArea = nullptr;
    QFrame* PanelCP210x = nullptr;
    QPushButton* ButtonCp210xTimeSync = nullptr;
    QLabel* PanelCP210xNoti = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QToolButton* ButtonOrvHome = nullptr;
    QToolButton* ButtonOrvYoutube = nullptr;
    QToolButton* ButtonBug = nullptr;
    QWidget* FReadingsPage = nullptr;
    bool FShown = false;
    bool FLoginFailed = false;
};

// Opens the database service for the main routine. A file that cannot be used is explained in a
// message box and gives nothing; settings that could not be read are listed in a warning box.
std::unique_ptr<TDB> StartDataStore(const TDBSettings& settings = {});
