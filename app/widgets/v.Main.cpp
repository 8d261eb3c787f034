/*
 * Builds the main window as four stacked bands (top bar, client area, meter strip, bottom bar) and
 * connects its buttons to the TvmMain view-model. FormCreate gives the view-model callbacks that
 * show messages, switch the meter strip and place resident views in the client area, and the
 * destructor clears the same callbacks because the view-model outlives the window. On the first
 * show FormShow runs the login, then starts the meter search, the user list and the store watch,
 * or marks the login failed so main ends the run. The message boxes raised by the view-model share
 * FMessageOpen, so only one is up at a time. TResidentViews creates the resident pages, nests the
 * user info in the user list and installs the dialogs that live on the pages.
 */
#include "app/widgets/v.Main.h"

#include "core/base/mLog.h"
#include "core/base/mProgram.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "glucose/m.Preference.h"
#include "report/widgets/v.BgImgEditDlg.h"
#include "report/widgets/v.ExcelExport.h"
#include "report/widgets/v.FileWorkCompleteDlg.h"
#include "report/widgets/v.Glucose.ExportDlg.h"
#include "report/widgets/v.Glucose.ReportDlg.h"
#include "view/widgets/v.AboutDlg.h"
#include "view/widgets/v.DeviceDownloadMgrDlg.h"
#include "view/widgets/v.DeviceWriteDateDlg.h"
#include "view/widgets/v.DeviceWriteIDDlg.h"
#include "view/widgets/v.Glucose.Analyser.h"
#include "view/widgets/v.Glucose.Chart.h"
#include "view/widgets/v.Glucose.Insight.h"
#include "view/widgets/v.Glucose.Logbook.h"
#include "view/widgets/v.Glucose.SingleView.h"
#include "view/widgets/v.Glucose.TabView.h"
#include "view/widgets/v.PreferencesDlg.h"
#include "view/widgets/v.User.EditDlgs.h"
#include "view/widgets/v.User.Glucose.h"
#include "view/widgets/v.User.Info.h"
#include "view/widgets/v.UserList.Form.h"
#include "view/widgets/v.UserList.SelectDlg.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <cstdio>

namespace {

// A fixed-height band in one colour; setAutoFillBackground makes the palette's Window colour
// actually painted behind the children.
QFrame* Bar(QWidget* parent, const char* name, int height, const QColor& colour) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFixedHeight(height);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, colour);
    frame->setPalette(palette);
    return frame;
}

// autoRaise keeps the button flat until hovered. An empty icon path, as the bug button uses, gives
// a null icon.
QToolButton* FlatButton(QWidget* parent, const char* name, const QString& icon, QSize size) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setIcon(QIcon(icon));
    button->setFixedSize(size);
    return button;
}

} // namespace

TvMain::TvMain(QWidget* parent) : Tv<TvmMain>(parent) {
    setObjectName(QStringLiteral("vMain"));
    // The window lives on main's stack, so closing it must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);
    setWindowIcon(QIcon(QStringLiteral(":/icons/logo.svg")));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    PanelTalvex = Bar(this, "PanelTalvex", 60, QColor(225, 225, 225));
    auto* top = new QHBoxLayout(PanelTalvex);
    top->setContentsMargins(3, 0, 0, 0);
    top->setSpacing(0);
    ImageLogo = new QLabel(PanelTalvex);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setFixedSize(258, 40);
    ImageLogo->setPixmap(QIcon(QStringLiteral(":/icons/logo.svg")).pixmap(QSize(258, 40)));
    top->addWidget(ImageLogo, 0, Qt::AlignVCenter);
    top->addStretch(1);
    // Each tuple carries the address of a member pointer, so writing through *button sets
    // ButtonUpdate, ButtonSetting and ButtonAbout in turn.
    for (auto [button, name, icon] : {std::tuple{&ButtonUpdate, "ButtonUpdate", ":/icons/update.svg"},
                                      std::tuple{&ButtonSetting, "ButtonSetting", ":/icons/preferences.svg"},
                                      std::tuple{&ButtonAbout, "ButtonAbout", ":/icons/about.svg"}}) {
        *button = FlatButton(PanelTalvex, name, QLatin1String(icon), QSize(110, 59));
        (*button)->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        (*button)->setIconSize(QSize(28, 28));
        top->addWidget(*button);
    }
    // The update button is built but hidden; nothing in this file shows it again.
    ButtonUpdate->hide();

    FClientArea = new QWidget(this);
    FClientArea->setObjectName(QStringLiteral("ClientArea"));

    // The meter strip starts hidden; UpdateMeterStrip shows it while the view-model reports a
    // CP210x cable connected.
    PanelCP210x = Bar(this, "PanelCP210x", 37, QColor(245, 245, 245));
    auto* strip = new QHBoxLayout(PanelCP210x);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(6);
    auto* buttons = new QWidget(PanelCP210x);
    buttons->setObjectName(QStringLiteral("ButtonsCp210x"));
    buttons->setFixedWidth(176);
    auto* buttonsLayout = new QHBoxLayout(buttons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    ButtonCp210xTimeSync = new QPushButton(QIcon(QStringLiteral(":/icons/timesync.svg")), QString(), buttons);
    ButtonCp210xTimeSync->setObjectName(QStringLiteral("ButtonCp210xTimeSync"));
    ButtonCp210xTimeSync->setIconSize(QSize(32, 32));
    ButtonCp210xTimeSync->setFixedHeight(36);
    buttonsLayout->addWidget(ButtonCp210xTimeSync);
    strip->addWidget(buttons);
    PanelCP210xNoti = new QLabel(PanelCP210x);
    PanelCP210xNoti->setObjectName(QStringLiteral("PanelCP210xNoti"));
    QFont bold = PanelCP210xNoti->font();
    bold.setBold(true);
    PanelCP210xNoti->setFont(bold);
    PanelCP210xNoti->setAlignment(Qt::AlignCenter);
    PanelCP210xNoti->setWordWrap(true);
    strip->addWidget(PanelCP210xNoti, 1);
    PanelCP210x->hide();

    Panel1 = Bar(this, "Panel1", 43, QColor(225, 225, 225));
    auto* bottom = new QHBoxLayout(Panel1);
    bottom->setContentsMargins(8, 0, 4, 0);
    bottom->setSpacing(0);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont company(QStringLiteral("Tahoma"));
    company.setPointSize(13);
    company.setBold(true);
    Label1->setFont(company);
    Label1->setStyleSheet(QStringLiteral("color: black;"));
    bottom->addWidget(Label1);
    // meter notices that need no answer: shown for a while, without stopping anything
    LabelDeviceNotice = new QLabel(Panel1);
    LabelDeviceNotice->setObjectName(QStringLiteral("LabelDeviceNotice"));
    LabelDeviceNotice->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    LabelDeviceNotice->setAlignment(Qt::AlignCenter);
    LabelDeviceNotice->setWordWrap(true);
    LabelDeviceNotice->hide();
    bottom->addWidget(LabelDeviceNotice, 4);
    // The single-shot timer hides the notice label NoticeMs after the last start; restarting it in
    // ShowDeviceReadFailed lengthens the display rather than adding a second timeout.
    FNoticeTimer = new QTimer(this);
    FNoticeTimer->setObjectName(QStringLiteral("NoticeTimer"));
    FNoticeTimer->setSingleShot(true);
    connect(FNoticeTimer, &QTimer::timeout, LabelDeviceNotice, &QLabel::hide);
    // The notice has stretch 4 and this spacer 1, so the notice takes four fifths of the free
    // width in the bottom bar.
    bottom->addStretch(1);
    // Built without an icon and hidden; nothing in this file shows it.
    ButtonBug = FlatButton(Panel1, "ButtonBug", QString(), QSize(42, 36));
    ButtonBug->hide();
    bottom->addWidget(ButtonBug);
    // the video button sits one pixel right of the home button
    auto* links = new QHBoxLayout;
    links->setSpacing(1);
    ButtonOrvHome = FlatButton(Panel1, "ButtonOrvHome", QStringLiteral(":/icons/home.svg"), QSize(42, 36));
    ButtonOrvYoutube =
        FlatButton(Panel1, "ButtonOrvYoutube", QStringLiteral(":/icons/video.svg"), QSize(42, 36));
    ButtonOrvHome->setIconSize(QSize(28, 28));
    ButtonOrvYoutube->setIconSize(QSize(28, 28));
    links->addWidget(ButtonOrvHome);
    links->addWidget(ButtonOrvYoutube);
    bottom->addLayout(links);

    root->addWidget(PanelTalvex);
    // Stretch 1 gives the client area all the height the bars leave: at 684 it is 684-60-43 = 581
    // with the meter strip hidden and 544 with its 37 pixels shown.
    root->addWidget(FClientArea, 1);
    root->addWidget(PanelCP210x);
    root->addWidget(Panel1);

    connect(ButtonSetting, &QToolButton::clicked, this, [this] { vm().OpenPreferencesDlg(); });
    connect(ButtonAbout, &QToolButton::clicked, this, [this] { vm().OpenAboutDlg(); });
    connect(ButtonCp210xTimeSync, &QPushButton::clicked, this, [this] { vm().OpenDateSyncDlg(); });
    connect(ButtonOrvHome, &QToolButton::clicked, this, [this] { vm().OpenOrvHomepage(); });
    connect(ButtonOrvYoutube, &QToolButton::clicked, this, [this] { vm().OpenOrvYoutube(); });

    // The initial size is 1106 by 684; FormShow later fits the width to the primary screen.
    resize(ClientWidth, ClientHeight);
    Retranslate();
    // Runs last, because the callbacks it sets and its two update calls touch widgets built above.
    FormCreate();
}

// Only the callbacks set in FormCreate capture this window; each is cleared here, and clearing is
// skipped when no program is loaded or its list holds no TvmMain.
TvMain::~TvMain() {
    // the view-model outlives the window: it must not call into it any more
    if (TProgram::Loaded() && VmList().Contains<TvmMain>()) {
        vm().OnDeviceChange = nullptr;
        vm().OnLangChange = nullptr;
        vm().OnDeviceReadFailed = nullptr;
        vm().OnStoreFailed = nullptr;
        vm().OnClockSuspect = nullptr;
        vm().OnPortDenied = nullptr;
        vm().OnOptionNotSaved = nullptr;
        vm().OnGlucoseLoaed = nullptr;
        vm().OnPlaceUserList = nullptr;
        vm().OnHoldChanges = nullptr;
        vm().OnOpenUserGone = nullptr;
    }
}

void TvMain::FormCreate() {
    // Each callback here but OnHoldChanges captures this, which is why the destructor clears them
    // all.
    vm().OnDeviceChange = [this] {
        UpdateMeterStrip();
    };
    vm().OnStoreFailed = [this](const TStoreFailure& failure) {
        ShowStoreFailed(failure);
    };
    vm().OnClockSuspect = [this](const TPacketSyncResult& result) {
        AskTimeSync(result);
    };
    vm().OnPortDenied = [this](const QString& reason) {
        ShowMessage(tr("Meter cable"), PortDeniedText() + QStringLiteral("\n\n") + reason);
    };
    vm().OnOptionNotSaved = [this](const QString& reason) {
        ShowMessage(tr("Preferences"), reason);
    };
    vm().OnLangChange = [this] {
        UpdateYoutubeButton();
    };
    vm().OnDeviceReadFailed = [this] {
        ShowDeviceReadFailed();
    };
    vm().OnGlucoseLoaed = [this] {
        PlaceReadings();
    };
    vm().OnPlaceUserList = [this] {
        PlaceUserList();
    };
    // another workstation's changes wait while a dialog holds what the user is typing
    vm().OnHoldChanges = [] {
        return Busy();
    };
    // Only a user glucose page that is visible is swapped back for the user list; otherwise the
    // view stays as it is.
    vm().OnOpenUserGone = [this] {
        if (auto* page = TvForm::GetFormsFromClass<TvUserGlucose>(); page && page->isVisible())
            PlaceUserList();
    };
    // Brings the video button and the meter strip to the current state before the first show.
    UpdateYoutubeButton();
    UpdateMeterStrip();
}

void TvMain::showEvent(QShowEvent* event) {
    Tv<TvmMain>::showEvent(event);
    // FShown limits FormShow to the first show; later shows, such as a restore from minimised,
    // skip the login and the placement.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TvMain::FormShow() {
    Log().Msg("Main window shown");
    // Login holds the devices while asking for the password, so they are released only after a
    // success, before the meter search starts.
    if (Login()) {
        vm().HoldDevices(false);
        vm().DeviceFind();
        PlaceUserList();
        vm().WatchStore();
    } else {
        // main reads this through LoginFailed after show() and returns 1 without entering the
        // event loop.
        FLoginFailed = true;
        hide();
    }
    // the whole window, borders included, against the whole primary monitor
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        // The frame width is the border around the client area, e.g. 1122-1106 = 16. On a
        // 1024-pixel screen FittedWidth gives 1014, so the client width becomes 998; on a 1920
        // screen it stays 1106. The frame is then centred in the screen's available area.
        const int frame = frameGeometry().width() - width();
        const int fitted = FittedWidth(frameGeometry().width(), primary->geometry().width());
        resize(fitted - frame, height());
        QRect placed = frameGeometry();
        placed.moveCenter(primary->availableGeometry().center());
        move(placed.topLeft());
    }
}

bool TvMain::Login() {
    // Without a stored password the login passes at once and the devices are never held.
    if (!vm().PasswordExists())
        return true;
    vm().HoldDevices(true);
    bool accepted = false;
    const QString password = QInputDialog::getText(this, tr("Login to Veltra DMS"), tr("Password:"),
                                                   QLineEdit::Password, QString(), &accepted);
    // Cancel or a closed dialog ends the login as a failure without calling the view-model.
    if (!accepted)
        return false;
    try {
        // The view-model answers false for a wrong password; an EDmsError means the stored
        // password could not be read, which gets its own explanation box.
        return vm().Login(password);
    } catch (const EDmsError& e) {
        QMessageBox::critical(this, tr("Login to Veltra DMS"), PasswordUnreadableText(e.Message()));
        return false;
    }
}

// Static, so main's single-instance callback and OnHoldChanges can ask it without a window. The
// view-model counts only while a program is loaded. A modal dialog counts as busy unless it is a
// message box: an open Preferences dialog gives true, a warning box false.
bool TvMain::Busy() {
    if (TProgram::Loaded() && vmOf<TvmMain>().Busy())
        return true;
    // a message box only tells; any other dialog may hold what the user typed
    QWidget* modal = QApplication::activeModalWidget();
    return modal && !qobject_cast<QMessageBox*>(modal);
}

// Null entries are skipped; the modal dialog comes after the main window, so it ends up on top.
void TvMain::BringToFront() {
    Log().Msg("A newer start asked this busy copy to quit; it stays and comes to the front");
    for (QWidget* w :
         {static_cast<QWidget*>(TvForm::GetFormsFromClass<TvMain>()), QApplication::activeModalWidget()})
        if (w) {
            if (w->isMinimized())
                w->showNormal();
            w->raise();
            w->activateWindow();
        }
}

QString TvMain::BusyElsewhereText() {
    return tr("Veltra DMS is already running and is busy (a transfer with a meter, or an open dialog), so "
              "it was not closed. Its window has been brought to the front.");
}

// Runs before any database or translations are loaded. The translator is a local, so it is removed
// before it goes out of scope, and the text is also written to stderr.
void TvMain::TellBusyElsewhere() {
    // no database is open yet: the note speaks the system's language
    QTranslator translator;
    if (translator.load(QLocale::system(), QStringLiteral("veltra"), QStringLiteral("_"),
                        QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator);
    const QString text = BusyElsewhereText();
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    QMessageBox box(QMessageBox::Information, QStringLiteral("VELTRA\u2122 DMS"), text, QMessageBox::Ok);
    // it goes by itself: nothing waits on this start
    QTimer::singleShot(8000, &box, &QMessageBox::accept);
    box.exec();
    QCoreApplication::removeTranslator(&translator);
}

// Built from three translated parts and the detail; the paths come from the settings file and the
// open database, so this needs TDB::Instance to be open, as it is after StartDataStore.
QString TvMain::PasswordUnreadableText(const QString& detail) {
    // not a wrong password: no password could open the program, so the way out is told here
    return tr("The program is locked with a password, but the stored password cannot be read, so no "
              "password can unlock it.") +
           QLatin1Char(' ') +
           tr("This happens when the settings file that holds the key of the stored password (%1) was "
              "deleted or replaced, when the program runs under another user account, or when the stored "
              "password was damaged.")
               .arg(QDir::toNativeSeparators(QSettings().fileName())) +
           QStringLiteral("\n\n") +
           tr("The readings are not lost. Whoever owns the database file %1 can remove the lock as the "
              "README of the program describes under \"Removing the password lock\", then start the "
              "program and set a new password in Preferences.")
               .arg(QDir::toNativeSeparators(QFileInfo(TDB::Instance().FileName()).absoluteFilePath())) +
           QStringLiteral("\n\n") + detail;
}

// Only a screen strictly narrower than the window changes the width: 1122 on 1024 gives 1014,
// while 1122 on 1122 or 1920 stays 1122.
int TvMain::FittedWidth(int windowWidth, int primaryScreenWidth) {
    return primaryScreenWidth < windowWidth ? primaryScreenWidth - 10 : windowWidth;
}

QString TvMain::StoreFailedText(const TStoreFailure& failure) {
    QString why, what;
    // Each kind sets its own cause and remedy; the sentence that the readings are still on the
    // meter follows every kind.
    switch (failure.Kind) {
    case TStoreFailure::sfLocked:
        why = tr("The readings of this download could not be stored because another program is using the "
                 "database.");
        what = tr("Close the other program, then download the meter again.");
        break;
    case TStoreFailure::sfReadOnly:
        why = tr("The readings of this download could not be stored because the database file cannot be "
                 "written (it is read-only).");
        what =
            tr("Make the database file writable (ask whoever looks after this computer), then download the "
               "meter again.");
        break;
    case TStoreFailure::sfDuplicateDevice:
        why =
            tr("The readings of this download could not be stored because the database lists this meter for "
               "more than one patient, so it is not clear whose readings they are.");
        what =
            tr("Have the meter removed from the patient it does not belong to (ask whoever looks after the "
               "database), then download the meter again.");
        break;
    case TStoreFailure::sfOther:
        why = tr("The readings of this download could not be stored because the database reported an error.");
        what = tr("Check that the disk has free space and the database file is in place, then download the "
                  "meter again.");
        break;
    }
    return why + QLatin1Char(' ') +
           tr("They are still on the meter, and nothing of this download was stored.") +
           QStringLiteral("\n\n") + what + QStringLiteral("\n\n") + failure.Detail;
}

// Only the first 16 characters of SuspectDate are shown.
QString TvMain::ClockSuspectText(const TPacketSyncResult& result) {
    return tr("The meter's clock looks wrong: a reading of this download is dated %1, which cannot be right. "
              "The readings were stored with the dates the meter gave them.")
               .arg(result.SuspectDate.left(16)) +
           QStringLiteral("\n\n") + tr("Set the meter's clock to this computer's time now (Time Sync)?");
}

void TvMain::ShowStoreFailed(const TStoreFailure& failure) {
    // While one box is up, further failures are dropped rather than queued; the same flag guards
    // ShowMessage and AskTimeSync.
    if (FMessageOpen)
        return;
    FMessageOpen = true;
    TMessageDlg::Show(this, QMessageBox::Warning, tr("Readings not stored"), StoreFailedText(failure),
                      QMessageBox::Ok, QMessageBox::Ok);
    FMessageOpen = false;
}

QString TvMain::PortDeniedText() {
    return tr("The serial port of the meter cable cannot be opened: this user account has no permission "
              "to use it.\n\nInstall the program's package, whose device rule lets the logged-in user use "
              "the meter cable, then unplug the cable and plug it in again. Or ask the administrator to add "
              "this account to the dialout group, then log in again.");
}

void TvMain::ShowMessage(const QString& caption, const QString& text) {
    if (FMessageOpen)
        return;
    FMessageOpen = true;
    TMessageDlg::Show(this, QMessageBox::Warning, caption, text, QMessageBox::Ok, QMessageBox::Ok);
    FMessageOpen = false;
}

void TvMain::AskTimeSync(const TPacketSyncResult& result) {
    if (FMessageOpen)
        return;
    FMessageOpen = true;
    const bool sync = TMessageDlg::Confirm(this, tr("Meter clock"), ClockSuspectText(result));
    // The flag is cleared before the date sync dialog opens, so messages arriving during that
    // dialog can still be shown.
    FMessageOpen = false;
    if (sync)
        vm().OpenDateSyncDlg();
}

// Does nothing when no user glucose page exists.
void TvMain::PlaceReadings() {
    if (auto* page = TvForm::GetFormsFromClass<TvUserGlucose>())
        TvForm::PlaceOn(page, FClientArea);
}

// The list reloads after being placed, each time it is shown.
void TvMain::PlaceUserList() {
    if (auto* list = TvForm::GetFormsFromClass<TvUserListForm>()) {
        TvForm::PlaceOn(list, FClientArea);
        list->Load(true);
    }
}

// The pages are built in member order; the user info is then nested in the user list's panel, and
// the dialogs are installed on the page that hosts them.
TResidentViews::TResidentViews()
    : TabView(std::make_unique<TvGlucoseTabView>()), SingleView(std::make_unique<TvGlucoseSingleView>()),
      Logbook(std::make_unique<TvGlucoseLogbook>()), Chart(std::make_unique<TvGlucoseChart>()),
      Analyser(std::make_unique<TvGlucoseAnalyser>()), Insight(std::make_unique<TvGlucoseInsight>()),
      UserInfo(std::make_unique<TvUserInfo>()), UserListForm(std::make_unique<TvUserListForm>()),
      UserGlucose(std::make_unique<TvUserGlucose>()) {
    TvForm::PlaceOn(UserInfo.get(), UserListForm->PanelUserInfo());
    // the page placed last covers the one underneath completely
    UserListForm->setAutoFillBackground(true);
    UserGlucose->setAutoFillBackground(true);
    TvAboutDlg::Bind();
    TvPreferencesDlg::Bind();
    UserEditDlgs::Bind();
    TvUserListSelectDlg::Install(UserGlucose.get());
    TvGlucoseExportDlg::Install(UserGlucose.get());
    TvExcelExport::Install(UserListForm.get());
    TvFileWorkCompleteDlg::Install(UserGlucose.get());
    TvDeviceDownloadMgrDlg::Install(UserListForm.get());
    TvDeviceWriteIDDlg::Install(UserListForm.get());
    TvDeviceWriteDateDlg::Install(UserListForm.get());
    TvGlucosePrintDlg::Install(UserGlucose.get());
    TvBgImgEditDlg::Install(UserGlucose.get());
}

// Qt deletes children with their parent, so a view still parented when its parent's unique_ptr
// deletes it would be deleted a second time by its own unique_ptr.
TResidentViews::~TResidentViews() {
    // the views sit inside one another: each is taken out before any is destroyed
    for (QWidget* view :
         std::initializer_list<QWidget*>{UserGlucose.get(), UserInfo.get(), Insight.get(), Analyser.get(),
                                         Chart.get(), Logbook.get(), SingleView.get(), TabView.get()})
        view->setParent(nullptr);
}

void TvMain::UpdateYoutubeButton() {
    // Checked again on each language change through OnLangChange.
    ButtonOrvYoutube->setVisible(vm().YoutubeCanConnect());
}

void TvMain::UpdateMeterStrip() {
    QCoreApplication::processEvents();
    PanelCP210x->setVisible(vm().CP210xConnected());
}

QString TvMain::DeviceReadFailedText() {
    return tr("The blood glucose meter could not be read. Lift it off the NFC reader and lay it down again.");
}

// A second failure within NoticeMs only replaces the text and restarts the timer.
void TvMain::ShowDeviceReadFailed() {
    LabelDeviceNotice->setText(DeviceReadFailedText());
    LabelDeviceNotice->show();
    FNoticeTimer->start(NoticeMs);
}

void TvMain::changeEvent(QEvent* event) {
    // Texts are renewed before the base class sees the event.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    Tv<TvmMain>::changeEvent(event);
}

void TvMain::Retranslate() {
    setWindowTitle(QStringLiteral("VELTRA\u2122 DMS"));
    ButtonUpdate->setText(tr("Update"));
    ButtonSetting->setText(tr("Preferences"));
    ButtonAbout->setText(tr("About"));
    ButtonCp210xTimeSync->setText(tr("Time Sync"));
    PanelCP210xNoti->setText(
        tr("Please press the power button, after checking the power of glucose meter is turned off."));
    // The company name is set as is and never translated.
    Label1->setText(QStringLiteral("Orvane, INC."));
    // icon-only links: a name for a screen reader, a tool tip for the eye (also the description)
    ButtonOrvHome->setAccessibleName(tr("Home page"));
    ButtonOrvHome->setToolTip(tr("Opens the Orvane home page in the web browser."));
    ButtonOrvYoutube->setAccessibleName(tr("Video guides"));
    ButtonOrvYoutube->setToolTip(tr("Opens the video guides of Veltra DMS in the web browser."));
    ImageLogo->setAccessibleName(QStringLiteral("VELTRA\u2122 DMS"));
    // A hidden label gets the text when ShowDeviceReadFailed shows it next, so only a visible one
    // is refreshed here.
    if (!LabelDeviceNotice->isHidden())
        LabelDeviceNotice->setText(DeviceReadFailedText());
}
