/*
 * A dialog that picks a whole number of days. It offers five preset radio buttons, each carrying
 * its days in a "days" property, and a custom radio button beside a digits-only edit. FResult
 * starts as the given period and is overwritten by a preset click. Ok reads the edit only when the
 * custom button is checked. The edit's text decides whether Ok is enabled, and focusing, clicking
 * or typing a digit into the edit checks the custom button.
 */
#include "view/widgets/fmDateTalvexPeriodDlg.h"

#include "ui_fmDateTalvexPeriodDlg.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace {
// What an Ok with an unreadable custom number gives.
constexpr int FallbackPeriod = 7;

// Besides toInt succeeding, the first character must be a digit. "12" gives 12 with ok, while an
// empty text or one starting with anything else gives ok false.
int WholeNumber(const QString& text, bool& ok) {
    const int value = text.toInt(&ok);
    ok = ok && !text.isEmpty() && text.front().isDigit();
    return value;
}
} // namespace

TfmDateTalvexPeriodDlg::TfmDateTalvexPeriodDlg(int period, QWidget* parent)
    : TvDialogForm(parent), ui(std::make_unique<Ui::TfmDateTalvexPeriodDlg>()), FResult(period) {
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The validator is parented to the edit and refuses anything but digits as they are typed.
    ui->EditCustom->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ui->EditCustom));
    FGroup = new QButtonGroup(this);
    QRadioButton* match = ui->RadioButtonCustom;
    for (QRadioButton* preset :
         {ui->RadioButton3, ui->RadioButton7, ui->RadioButton14, ui->RadioButton30, ui->RadioButton90}) {
        FGroup->addButton(preset);
        // A period of 14 checks the 14-day preset. A period matching no preset, such as 10, leaves
        // the custom button checked.
        if (preset->property("days").toInt() == period)
            match = preset;
        connect(preset, &QRadioButton::clicked, this, [this, preset] { PresetClicked(preset); });
    }
    FGroup->addButton(ui->RadioButtonCustom);
    match->setChecked(true);
    // The edit shows the period in both cases, so choosing custom starts from the current value.
    ui->EditCustom->setText(QString::number(period));
    ui->EditCustom->installEventFilter(this);
    // Ok waits for a choice: connected after the preselection
    connect(ui->EditCustom, &QLineEdit::textChanged, this, &TfmDateTalvexPeriodDlg::EditChanged);
    connect(ui->ButtonOk, &QPushButton::clicked, this, &TfmDateTalvexPeriodDlg::OkClicked);
    connect(ui->ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    match->setFocus();
}

TfmDateTalvexPeriodDlg::~TfmDateTalvexPeriodDlg() = default;

bool TfmDateTalvexPeriodDlg::Open(int& APeriod) {
    TfmDateTalvexPeriodDlg dialog(APeriod);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    APeriod = dialog.Result();
    return true;
}

void TfmDateTalvexPeriodDlg::PresetClicked(QRadioButton* preset) {
    // Copying the preset into the edit also runs EditChanged, which sees a valid number.
    FResult = preset->property("days").toInt();
    ui->EditCustom->setText(QString::number(FResult));
    ui->ButtonOk->setEnabled(true);
}

void TfmDateTalvexPeriodDlg::EditChanged(const QString& text) {
    bool ok = false;
    const int days = WholeNumber(text, ok);
    // For example "0" disables Ok and "30" enables it.
    ui->ButtonOk->setEnabled(ok && days > 0);
}

bool TfmDateTalvexPeriodDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->EditCustom) {
        // Focus or a mouse press in the edit checks custom. A key press does so only for a single
        // digit, so navigation keys leave a preset checked.
        bool custom = event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress;
        if (event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            custom = typed.size() == 1 && typed.front().isDigit();
        }
        if (custom)
            ui->RadioButtonCustom->setChecked(true);
    }
    // The event is never consumed here, so the edit still receives it.
    return TvDialogForm::eventFilter(watched, event);
}

void TfmDateTalvexPeriodDlg::OkClicked() {
    if (ui->RadioButtonCustom->isChecked()) {
        bool ok = false;
        const int days = WholeNumber(ui->EditCustom->text(), ok);
        // An unreadable edit gives FallbackPeriod; a readable one is taken as typed. With a preset
        // checked, FResult keeps the last preset clicked or the initial period.
        FResult = ok ? days : FallbackPeriod;
    }
    accept();
}
