#pragma once

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <functional>

// Answers the next modal dialog once it is up: types into an input dialog and accepts, or
// cancels; closes a message box and keeps its text; or hands any other dialog to a function that
// works its controls the way a user would.
class TModalAnswer {
public:
    enum TKind { Type, Cancel, CloseMessage, Run };

    TModalAnswer(TKind kind, QString text = {}) : FKind(kind), FText(std::move(text)) { Arm(); }
    explicit TModalAnswer(std::function<void(QWidget* dialog)> run) : FKind(Run), FRun(std::move(run)) {
        Arm();
    }

    bool Seen() const { return FSeen; }
    const QString& Caption() const { return FCaption; }
    const QString& Label() const { return FLabel; }
    bool Masked() const { return FMasked; }

private:
    void Arm() {
        QTimer::singleShot(10, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || (FKind == CloseMessage) != bool(qobject_cast<QMessageBox*>(modal))) {
                if (++FTries < 100)
                    Arm();
                return;
            }
            FSeen = true;
            FCaption = modal->windowTitle();
            if (FKind == Run) {
                FRun(modal);
            } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                FLabel = input->labelText();
                FMasked = input->textEchoMode() == QLineEdit::Password;
                if (FKind == Type) {
                    input->setTextValue(FText);
                    input->accept();
                } else {
                    input->reject();
                }
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                FLabel = box->text();
                box->accept();
            }
        });
    }

    TKind FKind;
    QString FText;
    std::function<void(QWidget*)> FRun;
    int FTries = 0;
    bool FSeen = false;
    bool FMasked = false;
    QString FCaption;
    QString FLabel;
};

// Works the next modal dialog of class D once it is up, as a user who waits for it would.
template <class D> class TDialogAnswer {
public:
    explicit TDialogAnswer(std::function<void(D*)> work) : FWork(std::move(work)) { Arm(); }
    bool Seen() const { return FSeen; }

private:
    void Arm() {
        QTimer::singleShot(10, &FGuard, [this] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (++FTries < 1000)
                    Arm();
                return;
            }
            FSeen = true;
            FWork(dialog);
        });
    }

    QObject FGuard;
    std::function<void(D*)> FWork;
    int FTries = 0;
    bool FSeen = false;
};
