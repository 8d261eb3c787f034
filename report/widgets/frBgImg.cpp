/*
 * Builds the panel that edits one header or footer band: a preview of the band picture scaled to
 * the panel's width, the background kind (picture or single colour) and the sentence drawn on the
 * band with its font, size, colour, styles, alignment and text. Init binds a TBgImgSentence, fills
 * the controls from it while FUpdating is set so their change signals do not write back, and
 * installs the band's OnChange to redraw the preview. Each control writes its change straight to
 * the band. The reset button runs the supplied reset function and then rereads the band into the
 * controls.
 */
#include "report/widgets/frBgImg.h"

#include "core/base/mException.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "report/session/m.BgImgSentence.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A heading with a rule to its right.
QWidget* Heading(QWidget* parent, const QString& text) {
    // The label keeps its own width and the rule takes all the rest through its stretch of 1. The
    // 6-pixel top margin separates sections.
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 6, 0, 0);
    auto* label = new QLabel(text, row);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    auto* rule = new QFrame(row);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(label);
    layout->addWidget(rule, 1);
    return row;
}

// Alignment glyphs: four text lines placed as the alignment places the sentence.
QIcon AlignIcon(bool horizontal, int position) {
    // Horizontal glyphs are four lines of widths 12, 8, 12, 8 at y 3, 6, 9, 12. Left starts at x
    // 2, centre at (16-w)/2 (2 or 4) and right at 14-w (2 or 6). Vertical glyphs are a 13x13 frame
    // with an 8x2 bar at y 4, 7 or 10.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    if (horizontal) {
        const int widths[] = {12, 8, 12, 8};
        for (int i = 0; i < 4; ++i) {
            const int w = widths[i];
            const int x = position == 0 ? 2 : position == 1 ? (16 - w) / 2 : 14 - w;
            painter.drawLine(x, 3 + i * 3, x + w - 1, 3 + i * 3);
        }
    } else {
        painter.drawRect(1, 1, 13, 13);
        const int y = position == 0 ? 4 : position == 1 ? 7 : 10;
        painter.fillRect(4, y, 8, 2, QColor(60, 60, 60));
    }
    return QIcon(pixmap);
}

QToolButton* ToolButton(QWidget* parent, const char* name, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolTip(tip);
    button->setFixedSize(24, 24);
    return button;
}

// A fixed 42x24 button whose face ShowColor paints with the colour it shows.
QPushButton* ColorBox(QWidget* parent, const char* name) {
    auto* box = new QPushButton(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedSize(42, 24);
    box->setCursor(Qt::PointingHandCursor);
    return box;
}

} // namespace

TfrBgImg::TfrBgImg(QWidget* parent) : QWidget(parent) {
    // Without auto-fill the white palette's Window colour would not be painted behind the panel.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // The build calls set the top-to-bottom order, and the stretch before the reset row pushes
    // that row to the bottom. ConnectControls runs last because it needs every control already
    // created.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(10, 10, 10, 10);
    root->setSpacing(6);
    BuildBandPreview(root);
    BuildBackground(root);
    BuildSentence(root);
    root->addStretch(1);
    BuildResetDefault(root);
    ConnectControls();
}

void TfrBgImg::BuildBandPreview(QVBoxLayout* root) {
    ImgBg = new QLabel(this);
    ImgBg->setObjectName(QStringLiteral("ImgBg"));
    ImgBg->setAlignment(Qt::AlignCenter);
    ImgBg->setMinimumSize(1, 1);
    // The Ignored horizontal policy keeps the pixmap's width from widening the panel, and the
    // fixed vertical policy lets ShowPreview set the height exactly.
    ImgBg->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    root->addWidget(ImgBg);
}

void TfrBgImg::BuildBackground(QVBoxLayout* root) {
    root->addWidget(Heading(this, tr("Background")));
    auto* background = new QGridLayout;
    background->setContentsMargins(18, 0, 0, 0);
    RadioButtonImage = new QRadioButton(tr("My Photos"), this);
    RadioButtonImage->setObjectName(QStringLiteral("RadioButtonImage"));
    ButtonBgBitmapOpen = new QPushButton(tr("Open"), this);
    ButtonBgBitmapOpen->setObjectName(QStringLiteral("ButtonBgBitmapOpen"));
    ButtonBgBitmapOpen->setAutoDefault(false);
    RadioButtonColor = new QRadioButton(tr("Monochrome"), this);
    RadioButtonColor->setObjectName(QStringLiteral("RadioButtonColor"));
    PanelBGColor = ColorBox(this, "PanelBGColor");
    background->addWidget(RadioButtonImage, 0, 0);
    background->addWidget(ButtonBgBitmapOpen, 0, 2, Qt::AlignRight);
    background->addWidget(RadioButtonColor, 1, 0);
    background->addWidget(PanelBGColor, 1, 2, Qt::AlignRight);
    background->setColumnStretch(1, 1);
    root->addLayout(background);
    // The group's ids are the TBackgroundKind values, so idClicked's id is cast straight back to a
    // kind. The grouped radio buttons are exclusive.
    FKinds = new QButtonGroup(this);
    FKinds->addButton(RadioButtonImage, bkImage);
    FKinds->addButton(RadioButtonColor, bkColor);
}

void TfrBgImg::BuildSentence(QVBoxLayout* root) {
    root->addWidget(Heading(this, tr("Sentence")));
    auto* sentence = new QVBoxLayout;
    sentence->setContentsMargins(18, 0, 0, 0);
    CheckBoxSentenceDisplay = new QCheckBox(tr("Display"), this);
    CheckBoxSentenceDisplay->setObjectName(QStringLiteral("CheckBoxSentenceDisplay"));
    sentence->addWidget(CheckBoxSentenceDisplay);
    // The font row and text field sit in one container so EnableSentence can enable or disable
    // them together from the Display box.
    FSentenceControls = new QWidget(this);
    auto* controls = new QVBoxLayout(FSentenceControls);
    controls->setContentsMargins(14, 0, 0, 0);
    auto* fontRow = new QHBoxLayout;
    ComboBoxFontName = new QFontComboBox(FSentenceControls);
    ComboBoxFontName->setObjectName(QStringLiteral("ComboBoxFontName"));
    ComboBoxFontName->setMinimumWidth(280);
    EditFontSize = new QSpinBox(FSentenceControls);
    EditFontSize->setObjectName(QStringLiteral("EditFontSize"));
    EditFontSize->setRange(2, 128);
    PanelFontColor = ColorBox(FSentenceControls, "PanelFontColor");
    fontRow->addWidget(ComboBoxFontName);
    fontRow->addWidget(EditFontSize);
    fontRow->addWidget(PanelFontColor);
    fontRow->addSpacing(8);
    AddStyleButtons(fontRow);
    fontRow->addSpacing(8);
    AddAlignButtons(fontRow);
    fontRow->addStretch(1);
    controls->addLayout(fontRow);
    EditValue = new QLineEdit(FSentenceControls);
    EditValue->setObjectName(QStringLiteral("EditValue"));
    controls->addWidget(EditValue);
    sentence->addWidget(FSentenceControls);
    root->addLayout(sentence);
}

void TfrBgImg::AddStyleButtons(QHBoxLayout* row) {
    ButtonBold = ToolButton(FSentenceControls, "ButtonBold", tr("Bold"));
    ButtonBold->setText(QStringLiteral("B"));
    ButtonItalic = ToolButton(FSentenceControls, "ButtonItalic", tr("Italic"));
    ButtonItalic->setText(QStringLiteral("I"));
    ButtonUnderline = ToolButton(FSentenceControls, "ButtonUnderline", tr("Underline"));
    ButtonUnderline->setText(QStringLiteral("U"));
    // One font is copied and toggled so each button shows only its own style.
    QFont styled = ButtonBold->font();
    styled.setBold(true);
    ButtonBold->setFont(styled);
    styled.setBold(false);
    styled.setItalic(true);
    ButtonItalic->setFont(styled);
    styled.setItalic(false);
    styled.setUnderline(true);
    ButtonUnderline->setFont(styled);
    for (QToolButton* button : {ButtonBold, ButtonItalic, ButtonUnderline})
        row->addWidget(button);
}

void TfrBgImg::AddAlignButtons(QHBoxLayout* row) {
    // The ids 0, 1, 2 are cast to THorizontalAlign here and back to button indexes in
    // RefreshControls, so the button order must follow that enum's values. The vertical group
    // below relies on TVerticalAlign in the same way.
    FHorizontal = new QButtonGroup(this);
    const char* horizontalNames[] = {"ButtonAlignLeft", "ButtonAlignCenter", "ButtonAlignRight"};
    const QString horizontalTips[] = {tr("Align left"), tr("Centre"), tr("Align right")};
    for (int i = 0; i < 3; ++i) {
        QToolButton* button = ToolButton(FSentenceControls, horizontalNames[i], horizontalTips[i]);
        button->setIcon(AlignIcon(true, i));
        FHorizontal->addButton(button, i);
        row->addWidget(button);
    }
    row->addSpacing(8);
    FVertical = new QButtonGroup(this);
    const char* verticalNames[] = {"ButtonAlignTop", "ButtonAlignMiddle", "ButtonAlignBottom"};
    const QString verticalTips[] = {tr("Top"), tr("Middle"), tr("Bottom")};
    for (int i = 0; i < 3; ++i) {
        QToolButton* button = ToolButton(FSentenceControls, verticalNames[i], verticalTips[i]);
        button->setIcon(AlignIcon(false, i));
        FVertical->addButton(button, i);
        row->addWidget(button);
    }
}

void TfrBgImg::BuildResetDefault(QVBoxLayout* root) {
    auto* resetRow = new QHBoxLayout;
    resetRow->addStretch(1);
    ButtonResetDefault = new QPushButton(tr("Reset Default"), this);
    ButtonResetDefault->setObjectName(QStringLiteral("ButtonResetDefault"));
    // With auto-default off, focusing the button does not make it the default one pressed by
    // Enter.
    ButtonResetDefault->setAutoDefault(false);
    resetRow->addWidget(ButtonResetDefault);
    root->addLayout(resetRow);
}

// Every control writes straight to the band, except while the controls are being filled from it.
void TfrBgImg::ConnectControls() {
    connect(FKinds, &QButtonGroup::idClicked, this, [this](int id) {
        if (FBand && !FUpdating)
            FBand->SetBgKind(TBackgroundKind(id));
    });
    connect(ButtonBgBitmapOpen, &QPushButton::clicked, this, &TfrBgImg::OpenClick);
    connect(PanelBGColor, &QPushButton::clicked, this, &TfrBgImg::BgColorClick);
    connect(PanelFontColor, &QPushButton::clicked, this, &TfrBgImg::FontColorClick);
    // EnableSentence runs even while filling, so the container follows the box. Only the band
    // write is guarded.
    connect(CheckBoxSentenceDisplay, &QCheckBox::toggled, this, [this](bool on) {
        EnableSentence();
        if (FBand && !FUpdating)
            FBand->SetSentenceDisplay(on);
    });
    connect(ComboBoxFontName, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        if (FBand && !FUpdating)
            FBand->SetFontName(font.family());
    });
    // The spin box signals on every step or typed digit, and each one is written to the band.
    connect(EditFontSize, &QSpinBox::valueChanged, this, [this](int size) {
        if (FBand && !FUpdating)
            FBand->SetFontSize(size);
    });
    for (QToolButton* button : {ButtonBold, ButtonItalic, ButtonUnderline})
        connect(button, &QToolButton::toggled, this, &TfrBgImg::StylesChange);
    connect(FHorizontal, &QButtonGroup::idClicked, this, [this](int id) {
        if (FBand && !FUpdating)
            FBand->SetHorizontalAlign(THorizontalAlign(id));
    });
    connect(FVertical, &QButtonGroup::idClicked, this, [this](int id) {
        if (FBand && !FUpdating)
            FBand->SetVerticalAlign(TVerticalAlign(id));
    });
    connect(EditValue, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (FBand && !FUpdating)
            FBand->SetValue(text);
    });
    connect(ButtonResetDefault, &QPushButton::clicked, this, &TfrBgImg::ResetDefaultClick);
}

void TfrBgImg::ResetDefaultClick() {
    if (!FResetDefault)
        return;
    // A failed reset is shown as a warning with the error's message; exceptions of other types
    // pass on. The controls and preview are reread either way, showing whatever the band then
    // holds.
    try {
        FResetDefault();
    } catch (const EDmsError& e) {
        TMessageDlg::Show(this, QMessageBox::Warning, window()->windowTitle(), e.Message(), QMessageBox::Ok,
                          QMessageBox::Ok);
    }
    RefreshControls();
    ShowPreview();
}

TfrBgImg::~TfrBgImg() {
    // The band's callback captures this panel, so it is cleared before the panel goes away.
    if (FBand)
        FBand->OnChange = nullptr;
}

void TfrBgImg::Init(TBgImgSentence* band, std::function<void()> resetDefault) {
    // The previous band's callback is cleared before switching. A null band leaves the controls as
    // they were and shrinks the preview to 1 pixel. OnChange is installed only after the controls
    // are filled.
    if (FBand)
        FBand->OnChange = nullptr;
    FBand = band;
    FResetDefault = std::move(resetDefault);
    RefreshControls();
    ShowPreview();
    if (FBand)
        FBand->OnChange = [this] {
            ShowPreview();
        };
}

void TfrBgImg::ShowColor(QPushButton* box, const QColor& color) {
    // The colour is kept both as the button's style sheet background and as its "color" property.
    box->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid #808080; }").arg(color.name()));
    box->setProperty("color", color);
}

void TfrBgImg::RefreshControls() {
    if (!FBand)
        return;
    // Setting each control emits its change signal. FUpdating makes those handlers skip writing
    // the values back into the band they came from.
    FUpdating = true;
    RadioButtonImage->setChecked(FBand->BgKind() == bkImage);
    RadioButtonColor->setChecked(FBand->BgKind() == bkColor);
    ShowColor(PanelBGColor, FBand->BgRgb());
    ComboBoxFontName->setCurrentFont(QFont(FBand->FontName()));
    const TFontStyles styles = FBand->FontStyles();
    ButtonBold->setChecked(styles & fsBold);
    ButtonItalic->setChecked(styles & fsItalic);
    ButtonUnderline->setChecked(styles & fsUnderline);
    FHorizontal->button(int(FBand->HorizontalAlign()))->setChecked(true);
    FVertical->button(int(FBand->VerticalAlign()))->setChecked(true);
    EditFontSize->setValue(FBand->FontSize());
    ShowColor(PanelFontColor, FBand->FontColor());
    EditValue->setText(FBand->Value());
    EditValue->setPlaceholderText(FBand->DefaultValue());
    CheckBoxSentenceDisplay->setChecked(FBand->SentenceDisplay());
    FUpdating = false;
    // Called again after filling because toggled does not fire when the Display box keeps its
    // state.
    EnableSentence();
}

void TfrBgImg::EnableSentence() {
    FSentenceControls->setEnabled(CheckBoxSentenceDisplay->isChecked());
}

void TfrBgImg::StylesChange() {
    if (!FBand || FUpdating)
        return;
    // the strike-out bit has no button: it stays as the settings text gave it
    TFontStyles styles = FBand->FontStyles() & fsStrikeOut;
    if (ButtonBold->isChecked())
        styles |= fsBold;
    if (ButtonItalic->isChecked())
        styles |= fsItalic;
    if (ButtonUnderline->isChecked())
        styles |= fsUnderline;
    // Example: if the band holds bold and strike-out and Bold is unchecked, only strike-out is
    // written.
    FBand->SetFontStyles(styles);
}

void TfrBgImg::ShowPreview() {
    // With no band or no picture, the label is emptied and held at 1 pixel high.
    if (!FBand || FBand->BgBmp().isNull()) {
        ImgBg->clear();
        ImgBg->setFixedHeight(1);
        return;
    }
    const QImage& band = FBand->BgBmp();
    // the frame's width less its margins: the label may not have its new size yet
    const QMargins margins = layout()->contentsMargins();
    // Example: a panel 520 wide less the 10-pixel margins gives 500, so a 1000x200 band picture
    // shows as 500x100 and the label is fixed at 100 high.
    const int width = std::max(1, this->width() - margins.left() - margins.right());
    const QImage scaled = band.scaledToWidth(width, Qt::SmoothTransformation);
    ImgBg->setFixedHeight(std::max(1, scaled.height()));
    ImgBg->setPixmap(QPixmap::fromImage(scaled));
}

void TfrBgImg::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The preview is rescaled on every resize to follow the panel's width.
    ShowPreview();
}

void TfrBgImg::OpenClick() {
    if (!FBand)
        return;
    // The dialog opens in the user's pictures folder, or in the home folder when that folder is
    // unknown or missing.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(folder);
    dialog.setNameFilters({tr("All (*.png *.jpg *.jpeg *.bmp)"), tr("Portable Network Graphics (*.png)"),
                           tr("JPEG Image File (*.jpg *.jpeg)"), tr("Bitmaps (*.bmp)")});
    // A cancelled dialog or an empty selection leaves the band untouched.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString file = dialog.selectedFiles().constFirst();
    try {
        // the band takes the bytes only when they hold a picture; otherwise it stays as it was
        FBand->BgBmpAssign(file);
    } catch (const EDmsError&) {
        TMessageDlg::Show(this, QMessageBox::Warning, window()->windowTitle(),
                          tr("The picture %1 could not be read. Choose a PNG, JPEG or BMP picture.")
                              .arg(QDir::toNativeSeparators(file)),
                          QMessageBox::Ok, QMessageBox::Ok);
    }
    // The preview is redrawn after both success and failure.
    ShowPreview();
}

void TfrBgImg::BgColorClick() {
    if (!FBand)
        return;
    const QColor color = QColorDialog::getColor(FBand->BgRgb(), this);
    // getColor returns an invalid colour on cancel, so the band and the swatch keep their colour.
    if (!color.isValid())
        return;
    FBand->BgRgbAssign(color);
    ShowColor(PanelBGColor, color);
}

void TfrBgImg::FontColorClick() {
    if (!FBand)
        return;
    const QColor color = QColorDialog::getColor(FBand->FontColor(), this);
    if (!color.isValid())
        return;
    // The colour goes to the band directly. The swatch is repainted here because RefreshControls
    // is not rerun.
    FBand->SetFontColor(color);
    ShowColor(PanelFontColor, color);
}
