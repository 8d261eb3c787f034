/*
 * Hands the designer-made fields, buttons and status images of the short patient dialog to
 * TvUserEditDlgBase through one TControls record, so the shared base Setup works on this form's
 * widgets; the form itself only adds translation.
 */
#include "view/widgets/v.User.SimpleEditDlg.h"

#include "view/widgets/frDeviceList.h"
#include "view/widgets/gImgEnable.h"

#include "ui_v.User.SimpleEditDlg.h"

TvSimpleUserEditDlg::TvSimpleUserEditDlg(QWidget* parent)
    : TvUserEditDlgBase(parent), ui(std::make_unique<Ui::TvSimpleUserEditDlg>()) {
    ui->setupUi(this);
    TControls c;
    c.FirstName = ui->EditFirstName;
    c.LastName = ui->EditLastName;
    c.Hypo = ui->EditHypo;
    c.Hyper = ui->EditHyper;
    c.Unit = ui->LabelUnit;
    c.Devices = ui->frDeviceList;
    c.Ok = ui->ButtonOk;
    c.Cancel = ui->ButtonCancel;
    c.ImgFirstName = ui->ImgFirstName;
    c.ImgLastName = ui->ImgLastName;
    c.ImgOthers = {ui->ImgTarget};
    Setup(c);
    ui->EditFirstName->setFocus();
}

TvSimpleUserEditDlg::~TvSimpleUserEditDlg() = default;

void TvSimpleUserEditDlg::changeEvent(QEvent* event) {
    // Only the designer texts are redone here; the base class then receives the same event.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    TvUserEditDlgBase::changeEvent(event);
}
