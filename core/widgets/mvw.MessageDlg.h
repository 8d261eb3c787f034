#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

class QWidget;

// The program's message boxes. Tests tell the answers in advance: while they do, a box is only
// recorded and returns the next told answer (its default button once they run out), so no modal
// loop runs.
class TMessageDlg {
public:
    struct TShown {
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        QString Caption;
        QString Text;
        QMessageBox::StandardButtons Buttons;
        QMessageBox::StandardButton Default = QMessageBox::NoButton;
    };

    // Shows the box (or plays it, see above) and returns the button chosen.
    static QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                            const QString& text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton);
    // A Yes/No question with No as default: whether the user chose Yes.
    static bool Confirm(QWidget* parent, const QString& caption, const QString& text);

    // Tests: answer boxes from now on with these, and record them.
    static void AnswerWith(QList<QMessageBox::StandardButton> answers = {});
    // Tests: real boxes again; the record is emptied.
    static void StopAnswering();
    static const QList<TShown>& Shown();
};
