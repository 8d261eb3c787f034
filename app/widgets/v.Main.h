#pragma once

#include "app/widgets/v.StoreStart.h"
#include "core/session/vm.Main.h"
#include "core/widgets/mvw.vForm.h"

#include "data/svc.DB.h"

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

// The main window: top bar with logo and commands, a client area for the resident views,
// the meter strip while a cable meter is attached, and the bottom bar.
class TvMain : public Tv<TvmMain> {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 1106;
    static constexpr int ClientHeight = 684;
    // How long a notice stays in the bottom bar.
    static constexpr int NoticeMs = 30000;

    explicit TvMain(QWidget* parent = nullptr);
    ~TvMain() override;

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

    // What the user is told about a download that could not be stored: why, that the readings
    // are still on the meter, and what to do.
    static QString StoreFailedText(const TStoreFailure& failure);
    // The question after a download with readings whose dates cannot be right.
    static QString ClockSuspectText(const TPacketSyncResult& result);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void Retranslate();
    void UpdateYoutubeButton();
    void UpdateMeterStrip();
    void ShowDeviceReadFailed();
    static QString DeviceReadFailedText();
    static QString PortDeniedText();
    // The login could not compare: the stored password cannot be deciphered. Says why and the way out.
    static QString PasswordUnreadableText(const QString& detail);

public:
    // The program is in the middle of something a newer start must not cut: a transfer with a
    // meter, or a dialog the user is working in.
    static bool Busy();
    // The main window (and the dialog over it) to the front, for a newer start that gave way.
    static void BringToFront();
    // This start gave way to a busy running copy: a short note in the system's language.
    static void TellBusyElsewhere();
    static QString BusyElsewhereText();

private:
    void ShowStoreFailed(const TStoreFailure& failure);
    // A warning with OK, unless another message of the window is open.
    void ShowMessage(const QString& caption, const QString& text);
    void AskTimeSync(const TPacketSyncResult& result);
    // Shows the patient reading page, or the patient list (reloaded), in the client area.
    void PlaceReadings();
    void PlaceUserList();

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
    QLabel* LabelDeviceNotice = nullptr;
    QTimer* FNoticeTimer = nullptr;
    QToolButton* ButtonOrvHome = nullptr;
    QToolButton* ButtonOrvYoutube = nullptr;
    QToolButton* ButtonBug = nullptr;
    bool FShown = false;
    bool FLoginFailed = false;
    bool FMessageOpen = false; // a meter that downloads again meanwhile gets no second box
};

class TvGlucoseTabView;
class TvGlucoseSingleView;
class TvGlucoseLogbook;
class TvGlucoseChart;
class TvGlucoseAnalyser;
class TvGlucoseInsight;
class TvUserInfo;
class TvUserGlucose;
class TvUserListForm;

// The resident views in the order the main routine creates them, hidden until placed, and the
// dialogs bound to the view-models that open them. Created after the main window and destroyed
// before it.
class TResidentViews {
public:
    TResidentViews();
    ~TResidentViews();
    TResidentViews(const TResidentViews&) = delete;
    TResidentViews& operator=(const TResidentViews&) = delete;

    std::unique_ptr<TvGlucoseTabView> TabView;
    std::unique_ptr<TvGlucoseSingleView> SingleView;
    std::unique_ptr<TvGlucoseLogbook> Logbook;
    std::unique_ptr<TvGlucoseChart> Chart;
    std::unique_ptr<TvGlucoseAnalyser> Analyser;
    std::unique_ptr<TvGlucoseInsight> Insight;
    std::unique_ptr<TvUserInfo> UserInfo;
    std::unique_ptr<TvUserListForm> UserListForm;
    std::unique_ptr<TvUserGlucose> UserGlucose;
};
