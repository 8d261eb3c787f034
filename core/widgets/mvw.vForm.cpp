/*
 * Keeps a registry of the live views and orders each view's focus chain by on-screen position the
 * first time it is shown. It also stacks views in a host widget so that only the top one is
 * visible, and gives dialogs an Esc shortcut that cancels. Both base constructors register the new
 * widget, and the registry drops destroyed widgets before each read.
 */
#include "core/widgets/mvw.vForm.h"

#include <QAction>
#include <QGridLayout>
#include <QLayout>
#include <algorithm>
#include <vector>

namespace {

// A function-local static, so the list exists from first use; a QPointer turns null when its
// widget is destroyed, and Prune relies on that.
std::vector<QPointer<QWidget>>& Views() {
    static std::vector<QPointer<QWidget>> views;
    return views;
}

void Prune() {
    std::erase_if(Views(), [](const QPointer<QWidget>& p) { return p.isNull(); });
}

// The focus chain of a container's subtree: its windowed children by position, each followed by its own.
void CollectTabOrder(QWidget* container, std::vector<QWidget*>& chain) {
    std::vector<QWidget*> children;
    for (QObject* o : container->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            children.push_back(w);
    // The sort is stable, so widgets at the same place keep the order of children(); an edit at y
    // 20 comes before a button at y 50, whatever their x.
    std::stable_sort(children.begin(), children.end(), [](QWidget* a, QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (QWidget* w : children) {
        if (w->focusPolicy() & Qt::TabFocus)
            chain.push_back(w);
        // A widget with a focus proxy passes its focus on, so its own subtree is left out of the
        // chain.
        if (!w->focusProxy())
            CollectTabOrder(w, chain);
    }
}

void InstallEscClose(QDialog* dialog) {
    // The action's parent is a child object of the dialog, so it is deleted with the dialog;
    // WindowShortcut lets Esc fire from any widget in the dialog window.
    auto* actionList = new QObject(dialog);
    actionList->setObjectName(QStringLiteral("_ActionList_"));
    auto* closeAction = new QAction(actionList);
    closeAction->setObjectName(QStringLiteral("FCloseAction"));
    closeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    closeAction->setShortcutContext(Qt::WindowShortcut);
    dialog->addAction(closeAction);
    QObject::connect(closeAction, &QAction::triggered, dialog, &QDialog::reject);
}

} // namespace

void TViewDictionary::Register(QWidget* view) {
    Prune();
    Views().emplace_back(view);
}

bool TViewDictionary::Exists(const QString& className) {
    return Get(className) != nullptr;
}

QWidget* TViewDictionary::Get(const QString& className) {
    Prune();
    for (auto it = Views().rbegin(); it != Views().rend(); ++it)
        if (QString::fromLatin1((*it)->metaObject()->className()) == className)
            return *it;
    return nullptr;
}

int TViewDictionary::Count() {
    Prune();
    QStringList names;
    for (const auto& view : Views())
        names << QString::fromLatin1(view->metaObject()->className());
    names.removeDuplicates();
    return int(names.size());
}

TvForm::TvForm(QWidget* parent) : QWidget(parent) {
    TViewDictionary::Register(this);
}

void TvForm::showEvent(QShowEvent* event) {
    // Only the first show orders the chain; widgets added after that are not placed by position.
    if (!FTabOrderDone) {
        FTabOrderDone = true;
        AssignTabOrder(this);
    }
    QWidget::showEvent(event);
}

void TvForm::PlaceOn(TvForm* child, QWidget* target) {
    // A host without a layout gets a zero-margin grid; every child goes into cell 0,0, so the
    // stacked views overlap and raise() decides which one is on top.
    if (!target->layout()) {
        auto* grid = new QGridLayout(target);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
    }
    auto* grid = qobject_cast<QGridLayout*>(target->layout());
    if (child->parentWidget() != target) {
        child->setParent(target, Qt::Widget);
        if (grid)
            grid->addWidget(child, 0, 0);
        else
            target->layout()->addWidget(child);
    }
    child->show();
    child->raise();
    // the views underneath are hidden: Tab and a screen reader reach only the one on top
    for (QWidget* other : target->findChildren<TvForm*>(QString(), Qt::FindDirectChildrenOnly))
        if (other != child)
            other->hide();
    if (child->FOnPlaceOn)
        child->FOnPlaceOn();
}

void TvForm::AssignTabOrder(QWidget* root) {
    std::vector<QWidget*> chain;
    CollectTabOrder(root, chain);
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

TvDialogForm::TvDialogForm(QWidget* parent) : QDialog(parent) {
    TViewDictionary::Register(this);
    InstallEscClose(this);
}

void TvDialogForm::showEvent(QShowEvent* event) {
    if (!FTabOrderDone) {
        FTabOrderDone = true;
        TvForm::AssignTabOrder(this);
    }
    QDialog::showEvent(event);
}
