/*
 * Shows the selected patient's details from the TvmUserInfo view-model as labels and a list of
 * meters. All of it is rewritten whenever the view-model calls OnUserChange. The constructor hooks
 * that callback and fills the panel once, and the destructor unhooks it.
 */
#include "view/v.User.Info.h"

#include "ui_v.User.Info.h"

TvUserInfo::TvUserInfo(QWidget* parent) : Tv<TvmUserInfo>(parent), ui(std::make_unique<Ui::TvUserInfo>()) {
    ui->setupUi(this);
    // a picked meter line keeps the panel's white: the list only informs
    QPalette palette = ui->ListBoxDevice->palette();
    // With highlight colours equal to the base and text colours, a selected row looks like any
    // other row.
    palette.setColor(QPalette::Highlight, palette.color(QPalette::Base));
    palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Text));
    ui->ListBoxDevice->setPalette(palette);
    vm().OnUserChange = [this] {
        UserChange();
    };
    // The first fill shows the current patient before any change notification arrives.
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
    ui->LabelEmail->setText(m.Email());
    ui->LabelGender->setText(m.GenderStr());
    ui->LabelBirthdate->setText(m.BirthDateStr());
    // a height or weight never given shows nothing rather than a lone unit
    ui->LabelHeight->setText(m.Height().isEmpty() ? QString() : m.HeightStr());
    ui->LabelWeight->setText(m.Weight().isEmpty() ? QString() : m.WeightStr());
    ui->LabelDiabeticType->setText(m.DiabetesTypeStr());
    ui->LabelDiabeticSince->setText(m.DiabeticSinceStr());
    ui->LabelTargetGlucose->setText(m.TargetGlucose());
    // The list is cleared before refilling so that meters of the previous patient do not remain.
    ui->ListBoxDevice->clear();
    for (int i = 0; i < m.DevicesCount(); ++i)
        ui->ListBoxDevice->addItem(
            QStringLiteral("%1(%2)").arg(m.GetDeviceProductName(i), m.GetDeviceSerialNo(i)));
}

void TvUserInfo::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // retranslateUi resets label texts from the form file, so the patient data is written
        // again afterwards.
        UserChange();
    }
    Tv<TvmUserInfo>::changeEvent(event);
}
