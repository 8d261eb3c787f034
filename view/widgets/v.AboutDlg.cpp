/*
 * Modal about box with a fixed size, the logo, a link to the home site and the version taken from
 * the view-model. Bind installs Open as the view-model's open hook.
 */
#include "view/widgets/v.AboutDlg.h"

#include "ui_v.AboutDlg.h"

#include <QIcon>
#include <QPushButton>

TvAboutDlg::TvAboutDlg(QWidget* parent) : TvDlg<TvmAbout>(parent), ui(std::make_unique<Ui::TvAboutDlg>()) {
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The size the form was laid out with becomes fixed, so the box cannot be resized.
    setFixedSize(size());
    ui->Image1->setPixmap(
        QIcon(QStringLiteral(":/icons/logo.svg")).pixmap(QSize(258, 40), devicePixelRatioF()));
    const QUrl home = TvmAbout::OrvHomeUrl();
    // The link shows only the host, while its target is the full URL.
    ui->LabelOrvUrl->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(home.toString(), home.host()));
    // the link goes through the view-model, like every other action
    connect(ui->LabelOrvUrl, &QLabel::linkActivated, this, [this] { vm().OrvHomeOpen(); });
    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::accept);
    ShowVersion();
}

TvAboutDlg::~TvAboutDlg() = default;

void TvAboutDlg::Open() {
    OpenModal<TvAboutDlg>();
}

void TvAboutDlg::Bind() {
    vmOf<TvmAbout>().OnDlgOpen = &TvAboutDlg::Open;
}

void TvAboutDlg::ShowVersion() {
    ui->LabelVersion->setText(vm().Version());
}

void TvAboutDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi rewrites the form's texts, so the version is written again after it.
        ui->retranslateUi(this);
        ShowVersion();
    }
    TvDlg<TvmAbout>::changeEvent(event);
}
