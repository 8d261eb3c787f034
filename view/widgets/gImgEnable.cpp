/*
 * Shows one of two pixmaps, chosen by a boolean value, with an optional centred caption. A
 * left-button release inside the widget can end the enclosing QDialog with the modal result, and
 * flips the value when ClickEanbled is set. Setters store the value and schedule a repaint. With
 * auto size on, the widget's fixed size follows the true picture, and every paint fits it again.
 */
#include "view/widgets/gImgEnable.h"

#include <QDialog>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

TgImgEnable::TgImgEnable(QWidget* parent) : QWidget(parent) {
    // The parent shows through wherever a picture is transparent.
    setAttribute(Qt::WA_TranslucentBackground);
}

void TgImgEnable::SetValue(bool value) {
    FValue = value;
    update();
}

void TgImgEnable::SetAutoSize(bool value) {
    FAutoSize = value;
    if (FAutoSize)
        FitToPicture();
}

void TgImgEnable::SetImgTrue(const QPixmap& picture) {
    FImgTrue = picture;
    if (FAutoSize)
        FitToPicture();
    update();
}

void TgImgEnable::SetImgFalse(const QPixmap& picture) {
    FImgFalse = picture;
    update();
}

void TgImgEnable::SetCaption(const QString& caption) {
    FCaption = caption;
    update();
}

// Each picture is rendered from its SVG resource at side times the screen ratio, then tagged with
// that ratio. For example, side 16 at ratio 2 gives a 32x32 pixmap that draws and sizes as 16x16.
void TgImgEnable::UseValidityPictures(int side) {
    const qreal ratio = devicePixelRatioF();
    const auto picture = [&](const char* name) {
        QPixmap pixmap = QIcon(QString::fromLatin1(name)).pixmap(QSize(side, side), ratio);
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    };
    SetImgFalse(picture(":/icons/entry-invalid.svg"));
    SetImgTrue(picture(":/icons/entry-valid.svg"));
}

QSize TgImgEnable::sizeHint() const {
    // deviceIndependentSize divides the pixels by the ratio, so 32x32 at ratio 2 hints 16x16. A
    // null true picture hints 16x16.
    const QSize picture = FImgTrue.deviceIndependentSize().toSize();
    return picture.isEmpty() ? QSize(16, 16) : picture;
}

// Only the true picture sets the size; while it is null, the size stays as it was.
void TgImgEnable::FitToPicture() {
    if (!FImgTrue.isNull())
        setFixedSize(FImgTrue.deviceIndependentSize().toSize());
}

void TgImgEnable::paintEvent(QPaintEvent*) {
    if (FAutoSize)
        FitToPicture();
    QPainter painter(this);
    const QPixmap& picture = FValue ? FImgTrue : FImgFalse;
    if (!picture.isNull())
        painter.drawPixmap(QPoint(0, 0), picture);
    if (!FCaption.isEmpty()) {
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, FCaption);
    }
}

void TgImgEnable::mouseReleaseEvent(QMouseEvent* event) {
    // The release position decides, not the press: a press dragged out and released outside
    // neither closes the dialog nor toggles the value.
    const bool inside = rect().contains(event->position().toPoint());
    update();
    FMouseInControl = inside;
    if (event->button() != Qt::LeftButton || !inside)
        return;
    // The dialog is ended first; if clicking is enabled, the toggle and Click still follow on the
    // same release.
    if (FModalResult != 0)
        if (auto* dialog = qobject_cast<QDialog*>(window()))
            dialog->done(FModalResult);
    if (FClickEanbled) {
        FValue = !FValue;
        update();
        emit Click();
    }
}

void TgImgEnable::enterEvent(QEnterEvent* event) {
    FMouseInControl = true;
    QWidget::enterEvent(event);
}

void TgImgEnable::leaveEvent(QEvent* event) {
    FMouseInControl = false;
    QWidget::leaveEvent(event);
}
