#include "view/widgets/v.User.Info.h"

#include "ui_v.User.Info.h"

TvUserInfo::TvUserInfo(QWidget* parent) : Tv<TvmUserInfo>(parent), ui(std::make_unique<Ui::TvUserInfo>()) {
    ui->setupUi(this);
    // a picked meter line keeps the panel's white: the list only informs
    QPalette palette = ui->ListBoxDevice->palette();
    palette.setColor(QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
    ui->ListBoxDevice->setPalette(palette);
    // the panel is a white sheet beside the list
    QPalette sheet = this->palette();
    sheet.setColor(QPalette::Window, Qt::white);
    setPalette(sheet);
    vm().OnUserChange = [this] {
        UserChange();
    };
    UserChange();
}

TvUserInfo::~TvUserInfo() {
    // the view-model outlives its views
    vm().OnUserChange = nullptr;
}

void TvUserInfo::UserChange() {
    const TvmUserInfo& m = vm();
    ui->LabelUserName->setText(m.FullName());
    ui->LabelLastSync->setText(m.LastUpdateStr());
    FEmail = m.Email();
    ShowEmail();
    ui->LabelGender->setText(m.GenderStr());
    ui->LabelBirthdate->setText(m.BirthDateStr());
    // a height or weight never given shows nothing rather than a lone unit
    ui->LabelHeight->setText(m.Height().isEmpty() ? QString() : m.HeightStr());
    ui->LabelWeight->setText(m.Weight().isEmpty() ? QString() : m.WeightStr());
    ui->LabelDiabeticType->setText(m.DiabetesTypeStr());
    ui->LabelDiabeticSince->setText(m.DiabeticSinceStr());
    ui->LabelTargetGlucose->setText(m.TargetGlucose());
    ui->ListBoxDevice->clear();
    for (int i = 0; i < m.DevicesCount(); ++i)
        ui->ListBoxDevice->addItem(
            QStringLiteral("%1(%2)").arg(m.GetDeviceProductName(i), m.GetDeviceSerialNo(i)));
}

void TvUserInfo::ShowEmail() {
    // an address has no place to wrap: what does not fit is elided, the whole stays in the tip
    QLabel* label = ui->LabelEmail;
    label->setText(label->fontMetrics().elidedText(FEmail, Qt::ElideRight, label->width()));
    label->setToolTip(label->text() == FEmail ? QString() : FEmail);
}

bool TvUserInfo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->LabelEmail && event->type() == QEvent::Resize)
        ShowEmail();
    return Tv<TvmUserInfo>::eventFilter(watched, event);
}

void TvUserInfo::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        UserChange();
    }
    Tv<TvmUserInfo>::changeEvent(event);
}
