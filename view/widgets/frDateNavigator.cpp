/*
 * Pages readings by days through the TPageList held in FList. The owner calls BeginUpdate, Add for
 * each reading, then EndUpdate, after which the newest page is shown. The buttons, track bar and
 * period dialog then move between pages or change the page length. Every step that leaves a page
 * shown calls OnChange, and RefreshControls brings the buttons, track bar and labels in line with
 * FList afterwards.
 */
#include "view/widgets/frDateNavigator.h"

#include "view/widgets/fmDateTalvexPeriodDlg.h"

#include "ui_frDateNavigator.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

TfrDateNavigator::TfrDateNavigator(QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui::TfrDateNavigator>()) {
    ui->setupUi(this);
    setFixedHeight(25);
    connect(ui->ButtonFirst, &QToolButton::clicked, this, [this] { Move(&TPageList::First); });
    connect(ui->ButtonPrior, &QToolButton::clicked, this, [this] { Move(&TPageList::Prior); });
    connect(ui->ButtonNext, &QToolButton::clicked, this, [this] { Move(&TPageList::Next); });
    connect(ui->ButtonLast, &QToolButton::clicked, this, [this] { Move(&TPageList::Last); });
    connect(ui->TrackBar, &QSlider::valueChanged, this,
            [this](int position) { ApplyPeriod(Presets[position]); });
    connect(ui->ButtonPageDec, &QToolButton::clicked, this,
            [this] { ui->TrackBar->setValue(std::max(ui->TrackBar->value() - 1, 0)); });
    connect(ui->ButtonPageInc, &QToolButton::clicked, this,
            [this] { ui->TrackBar->setValue(std::min(ui->TrackBar->value() + 1, 3)); });
    // These filters make the period labels act as buttons that open the dialog.
    ui->LabelPagePeriod->installEventFilter(this);
    ui->LabelDayUnit->installEventFilter(this);
    RefreshControls();
}

TfrDateNavigator::~TfrDateNavigator() = default;

void TfrDateNavigator::BeginUpdate(int APagePeriod, int ACapacity) {
    // With a capacity of zero or less, FBeginUpdated stays false, so the matching EndUpdate does
    // nothing either.
    if (ACapacity <= 0)
        return;
    FBeginUpdated = true;
    FList.ClearBuffer();
    FList.SetCapacity(ACapacity);
    // The period is applied only if it differs from the current one.
    ApplyPeriod(APagePeriod);
    RefreshControls();
}

void TfrDateNavigator::Add(int AIdx, double AValue, double ADate) {
    FList.Add(AIdx, AValue, ADate);
}

void TfrDateNavigator::EndUpdate() {
    // An EndUpdate without an accepted BeginUpdate is ignored.
    if (!FBeginUpdated)
        return;
    FList.Clac();
    // With no pages, the page does not move, OnChange is not called and the controls are not
    // refreshed here.
    if (FList.Count() > 0) {
        FList.Last();
        RefreshControls();
        Changed();
    }
    FBeginUpdated = false;
}

void TfrDateNavigator::Clear() {
    FList.Clear();
    RefreshControls();
}

void TfrDateNavigator::LoadPageFromIndex(int AIndex) {
    const int page = FList.PageOfIndex(AIndex);
    // A reading on no page (negative result), or one already on the shown page, changes nothing
    // and calls no OnChange.
    if (page < 0 || page == FList.Index())
        return;
    FList.SetIndex(page);
    RefreshControls();
    Changed();
}

bool TfrDateNavigator::InRangeOf(int AIndex) const {
    // Without pages this is false, whatever PageOfIndex returns.
    return FList.Count() > 0 && FList.PageOfIndex(AIndex) == FList.Index();
}

const TPageItem* TfrDateNavigator::FirstPageItem() const {
    const TPageList::TItems items = FList.CurrentItem();
    return items.empty() ? nullptr : &items.front();
}

const TPageItem* TfrDateNavigator::LastPageItem() const {
    const TPageList::TItems items = FList.CurrentItem();
    return items.empty() ? nullptr : &items.back();
}

void TfrDateNavigator::Changed() {
    if (OnChange)
        OnChange();
}

void TfrDateNavigator::Move(void (TPageList::*move)()) {
    const int before = FList.Index();
    (FList.*move)();
    // An unchanged index, such as Next on the last page, skips the refresh and OnChange.
    if (FList.Index() == before)
        return;
    RefreshControls();
    if (FList.Count() > 0)
        Changed();
}

void TfrDateNavigator::ApplyPeriod(int APeriod) {
    // The same period does nothing. The initial -99 in FPagePeriod makes the first BeginUpdate
    // always apply its period.
    if (APeriod == FPagePeriod)
        return;
    FPagePeriod = APeriod;
    // The owner is told of the new length before the list is repaged.
    if (OnPagePeriodChange)
        OnPagePeriodChange(APeriod);
    FList.SetPagePeriod(APeriod);
    FList.Clac();
    FList.Last();
    if (FList.Count() > 0)
        Changed();
    RefreshControls();
}

void TfrDateNavigator::OpenPeriodDlg() {
    int period = FPagePeriod;
    // Cancel or the same period leaves everything as it was.
    if (!TfmDateTalvexPeriodDlg::Open(period) || period == FPagePeriod)
        return;
    // The reading is asked for before repaging, so it refers to what the owner shows now; it is 0
    // without a callback.
    const int kept = OnAnnotationIdxReq ? OnAnnotationIdxReq() : 0;
    FPagePeriod = period;
    FList.SetPagePeriod(period);
    FList.Clac();
    FList.Last();
    RefreshControls();
    // OnChange fires for the newest page, and LoadPageFromIndex may fire it again when the kept
    // reading lies on another page.
    Changed();
    LoadPageFromIndex(kept);
    if (OnPagePeriodDlgOpenAfter)
        OnPagePeriodDlgOpenAfter(kept);
    // Unlike in ApplyPeriod, the owner is told of the new length only after repaging and restoring
    // the page.
    if (OnPagePeriodChange)
        OnPagePeriodChange(period);
}

void TfrDateNavigator::RefreshControls() {
    const int count = FList.Count();
    const int index = FList.Index();
    const bool pages = count > 0;
    // First and Prior need a page before the current one, and Next and Last need one after it;
    // with a single page all four are disabled.
    ui->ButtonFirst->setEnabled(count > 1 && index > 0);
    ui->ButtonPrior->setEnabled(count > 1 && index > 0);
    ui->ButtonNext->setEnabled(count > 1 && index < count - 1);
    ui->ButtonLast->setEnabled(count > 1 && index < count - 1);
    ui->TrackBar->setEnabled(pages);
    for (int position = 0; position < 4; ++position)
        if (Presets[position] == FPagePeriod) {
            const QSignalBlocker quiet(ui->TrackBar);
            ui->TrackBar->setValue(position);
        }
    for (QWidget* w : {static_cast<QWidget*>(ui->ButtonPageDec), static_cast<QWidget*>(ui->ButtonPageInc),
                       static_cast<QWidget*>(ui->LabelDayUnit), static_cast<QWidget*>(ui->LabelPagePeriod),
                       static_cast<QWidget*>(ui->LabelPagePos), static_cast<QWidget*>(ui->Label1)})
        w->setEnabled(pages);
    ui->LabelPagePeriod->setText(FPagePeriod > 0 ? QString::number(FPagePeriod) : QString());
    // For example page index 2 of 5 pages shows "3/5".
    ui->LabelPagePos->setText(pages ? QStringLiteral("%1/%2").arg(index + 1).arg(count) : QString());
}

bool TfrDateNavigator::eventFilter(QObject* watched, QEvent* event) {
    // A left button release on an enabled period label opens the dialog and consumes the event.
    if ((watched == ui->LabelPagePeriod || watched == ui->LabelDayUnit) &&
        event->type() == QEvent::MouseButtonRelease && static_cast<QWidget*>(watched)->isEnabled() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        OpenPeriodDlg();
        return true;
    }
    // Return, Enter or Space on the period label opens the dialog as well.
    if (watched == ui->LabelPagePeriod && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            OpenPeriodDlg();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TfrDateNavigator::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The refresh restores the texts that retranslateUi reset.
        RefreshControls();
    }
    QFrame::changeEvent(event);
}
