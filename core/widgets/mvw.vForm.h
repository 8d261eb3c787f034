#pragma once

#include "core/base/mProgram.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>

// The view dictionary: the most recently created live view of each class. Destroyed views
// drop out, so an entry is never dangling.
class TViewDictionary {
public:
    static void Register(QWidget* view);
    static bool Exists(const QString& className);
    static QWidget* Get(const QString& className);
    static int Count();
};

// Base of all views (forms): the view dictionary entry, tab order by position on first show,
// and placing a view into a host.
class TvForm : public QWidget {
    Q_OBJECT
public:
    explicit TvForm(QWidget* parent = nullptr);

    std::function<void()> FOnPlaceOn;

    // The child fills the target's client area, shows on top of what was placed before, and
    // its OnPlaceOn runs. The earlier views stay underneath, hidden.
    static void PlaceOn(TvForm* child, QWidget* target);

    // Orders the focus chain of every container by top edge, then left edge; equal positions
    // keep their creation order.
    static void AssignTabOrder(QWidget* root);

    static bool ExistsForms(const QString& name) { return TViewDictionary::Exists(name); }
    static QWidget* GetFormsFormName(const QString& name) { return TViewDictionary::Get(name); }
    template <class V> static bool ExistsForms() {
        return ExistsForms(QString::fromLatin1(V::staticMetaObject.className()));
    }
    template <class V> static V* GetFormsFromClass() {
        return qobject_cast<V*>(GetFormsFormName(QString::fromLatin1(V::staticMetaObject.className())));
    }
    static int vCnt() { return TViewDictionary::Count(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool FTabOrderDone = false;
};

// Base of modal dialogs: Esc closes as Cancel.
class TvDialogForm : public QDialog {
    Q_OBJECT
public:
    explicit TvDialogForm(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool FTabOrderDone = false;
};

// A view over its view-model, found in the view-model registry by type.
template <class T, class TBase = TvForm> class Tv : public TBase {
public:
    explicit Tv(QWidget* parent = nullptr) : TBase(parent) {}
    T& vm() const { return vmOf<T>(); }
};

template <class T> class TvDlg : public Tv<T, TvDialogForm> {
public:
    explicit TvDlg(QWidget* parent = nullptr) : Tv<T, TvDialogForm>(parent) {}

    // Shows a dialog of class D modally and destroys it; true exactly when it closed with OK.
    template <class D, class... A> static bool OpenModal(A&&... args) {
        D dialog(std::forward<A>(args)...);
        return dialog.exec() == QDialog::Accepted;
    }
};
