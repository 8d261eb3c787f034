#pragma once

#include <QPixmap>
#include <QWidget>

// A small two-picture indicator: the "true" picture while its value is true, the "false" one
// otherwise, with an optional caption centred over it. A click does nothing to the value unless
// ClickEanbled is set; a nonzero ModalResult closes the dialog it sits on with that result.
class TgImgEnable : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Value READ Value WRITE SetValue)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool ClickEanbled READ ClickEanbled WRITE SetClickEanbled)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    explicit TgImgEnable(QWidget* parent = nullptr);

    bool Value() const { return FValue; }
    void SetValue(bool value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    const QPixmap& ImgTrue() const { return FImgTrue; }
    void SetImgTrue(const QPixmap& picture);
    const QPixmap& ImgFalse() const { return FImgFalse; }
    void SetImgFalse(const QPixmap& picture);
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int result) { FModalResult = result; }
    bool ClickEanbled() const { return FClickEanbled; }
    void SetClickEanbled(bool value) { FClickEanbled = value; }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    bool MouseInControl() const { return FMouseInControl; }

    // The valid / invalid pictures of the patient dialogs, sharp on the widget's screen.
    void UseValidityPictures(int side = 16);

    QSize sizeHint() const override;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void FitToPicture();

    bool FValue = false;
    bool FAutoSize = false;
    QPixmap FImgTrue;
    QPixmap FImgFalse;
    bool FMouseInControl = false;
    int FModalResult = 0;
    bool FClickEanbled = false;
    QString FCaption;
};
