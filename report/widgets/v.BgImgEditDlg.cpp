/*
 * Builds the "Header / Footer Edit" dialog as a tab widget holding two TfrBgImg frames, one for
 * the head band and one for the foot band, with OK and Cancel buttons below. The constructor binds
 * each frame to its band in the dialog's view-model and hands it a callback that runs the model's
 * matching reset. Install puts an opener into the view-model that shows the dialog modally and
 * returns OpenModal's result; Uninstall removes that opener again.
 */
#include "report/widgets/v.BgImgEditDlg.h"

#include "core/base/mProgram.h"
#include "report/widgets/frBgImg.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TvBgImgEditDlg::TvBgImgEditDlg(QWidget* parent) : TvDlg<TvmBgImgDlg>(parent) {
    setObjectName(QStringLiteral("TvBgImgEditDlg"));
    setWindowTitle(tr("Header / Footer Edit"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Every child widget inherits this 13-pixel Tahoma unless it sets its own font.
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(13);
    setFont(tahoma);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(16, 16, 14, 14);
    root->setSpacing(14);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    FrameHeader = new TfrBgImg(PageControl);
    FrameHeader->setObjectName(QStringLiteral("FrameHeader"));
    FrameFooter = new TfrBgImg(PageControl);
    FrameFooter->setObjectName(QStringLiteral("FrameFooter"));
    PageControl->addTab(FrameHeader, tr("Header"));
    PageControl->addTab(FrameFooter, tr("Footer"));
    root->addWidget(PageControl, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setMinimumWidth(75);
    // With auto-default off, the button does not become the default just by taking focus.
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    cancel->setMinimumWidth(75);
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    root->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    TvmBgImgDlg& model = vm();
    // The frames get the bands as pointers owned by the view-model. The reset callbacks keep a
    // reference to that same model, so "Reset Default" runs in the model and not in the frame.
    FrameHeader->Init(&model.Head(), [&model] { model.HeadResetDefault(); });
    FrameFooter->Init(&model.Foot(), [&model] { model.FootResetDefault(); });
    // the form's size unless a language's texts need more
    setFixedSize(sizeHint().expandedTo(QSize(798, 541)));
}

// The frames let go of their bands before the bands outlive them.
TvBgImgEditDlg::~TvBgImgEditDlg() = default;

void TvBgImgEditDlg::Install(QWidget* host) {
    // The QPointer turns null if the host is destroyed, so a later opening falls back to having no
    // parent instead of using a dangling pointer.
    QPointer<QWidget> window = host;
    vmOf<TvmBgImgDlg>().OnEditDlgOpen = [window] {
        // over the dialog that asked when there is one, else over the main window
        QWidget* parent = QApplication::activeModalWidget();
        if (!parent && window)
            parent = window->window();
        // Whatever OpenModal returns goes back to the view-model that called OnEditDlgOpen.
        return OpenModal<TvBgImgEditDlg>(parent);
    };
}

void TvBgImgEditDlg::Uninstall() {
    // Once the program is no longer loaded, the view-model is left untouched.
    if (TProgram::Loaded())
        vmOf<TvmBgImgDlg>().OnEditDlgOpen = nullptr;
}
