#pragma once

#include <QWidget>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QFontComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QVBoxLayout;
class TBgImgSentence;

// Edits one band of the report live: background picture or plain colour, and the sentence over it
// with its font, colour, styles and alignment. Every change goes straight to the band, which
// recomposes and refreshes the preview at the top.
class TfrBgImg : public QWidget {
    Q_OBJECT
public:
    explicit TfrBgImg(QWidget* parent = nullptr);
    ~TfrBgImg() override;

    // Binds the band; resetDefault is what "Reset Default" does to it.
    void Init(TBgImgSentence* band, std::function<void()> resetDefault);
    // Shows the band's state in the controls.
    void RefreshControls();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildBandPreview(QVBoxLayout* root);
    void BuildBackground(QVBoxLayout* root);
    void BuildSentence(QVBoxLayout* root);
    void AddStyleButtons(QHBoxLayout* row);
    void AddAlignButtons(QHBoxLayout* row);
    void BuildResetDefault(QVBoxLayout* root);
    void ConnectControls();
    void ResetDefaultClick();
    void ShowPreview();
    void OpenClick();
    void BgColorClick();
    void FontColorClick();
    void StylesChange();
    void EnableSentence();
    static void ShowColor(QPushButton* box, const QColor& color);

    TBgImgSentence* FBand = nullptr;
    std::function<void()> FResetDefault;
    bool FUpdating = false;

    QLabel* ImgBg = nullptr;
    QRadioButton* RadioButtonImage = nullptr;
    QPushButton* ButtonBgBitmapOpen = nullptr;
    QRadioButton* RadioButtonColor = nullptr;
    QPushButton* PanelBGColor = nullptr;
    QCheckBox* CheckBoxSentenceDisplay = nullptr;
    QFontComboBox* ComboBoxFontName = nullptr;
    QSpinBox* EditFontSize = nullptr;
    QPushButton* PanelFontColor = nullptr;
    QToolButton* ButtonBold = nullptr;
    QToolButton* ButtonItalic = nullptr;
    QToolButton* ButtonUnderline = nullptr;
    QButtonGroup* FKinds = nullptr; // by TBackgroundKind
    QButtonGroup* FHorizontal = nullptr;
    QButtonGroup* FVertical = nullptr;
    QLineEdit* EditValue = nullptr;
    QPushButton* ButtonResetDefault = nullptr;
    QWidget* FSentenceControls = nullptr;
};
