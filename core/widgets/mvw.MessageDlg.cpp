/*
 * Routes every message box through Show. Show either runs a modal QMessageBox or, while tests have
 * called AnswerWith, records the box and returns the told answers from one process-wide TPlayed.
 */
#include "core/widgets/mvw.MessageDlg.h"

namespace {
struct TPlayed {
    bool Active = false;
    QList<QMessageBox::StandardButton> Answers;
    QList<TMessageDlg::TShown> Shown;
};

TPlayed& Played() {
    static TPlayed played;
    return played;
}
} // namespace

QMessageBox::StandardButton TMessageDlg::Show(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                              const QString& text, QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton) {
    TPlayed& played = Played();
    if (played.Active) {
        played.Shown.append({icon, caption, text, buttons, defaultButton});
        // Answers are used in order; once none are left, the default button is returned, so
        // Confirm then yields false.
        return played.Answers.isEmpty() ? defaultButton : played.Answers.takeFirst();
    }
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

bool TMessageDlg::Confirm(QWidget* parent, const QString& caption, const QString& text) {
    return Show(parent, QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::No) == QMessageBox::Yes;
}

void TMessageDlg::AnswerWith(QList<QMessageBox::StandardButton> answers) {
    TPlayed& played = Played();
    played.Active = true;
    played.Answers = std::move(answers);
}

void TMessageDlg::StopAnswering() {
    // Resetting to a fresh TPlayed turns answering off and drops both the answers and the record.
    Played() = {};
}

const QList<TMessageDlg::TShown>& TMessageDlg::Shown() {
    return Played().Shown;
}
