/*
 * Tests the view base classes: tab order follows widget position, even across a nested panel; Esc
 * on a modal dialog counts as cancel; a view finds its view-model, and the form registry forgets
 * destroyed views; PlaceOn stacks views in a host. Each test builds widgets directly and drives
 * them with synthetic clicks, keys and timers that fire inside the modal loop.
 */
#include "core/session/vm.Main.h"
#include "core/widgets/mvw.vForm.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>

namespace {

class ViewBaseTest : public ProgramTest {};

// A minimal dialog on TvDlg<TvmMain>, given a size so it has an area when opened modally.
class TvProbeDlg : public TvDlg<TvmMain> {
public:
    TvProbeDlg() { resize(200, 100); }
};

// The focus chain from first among the given widgets.
std::vector<QWidget*> ChainOf(QWidget* first, const std::vector<QWidget*>& among) {
    // Walks nextInFocusChain from first and keeps only the listed widgets, in the order met. It
    // stops after a full lap or once every listed widget is found, so a widget missing from the
    // chain gives a shorter result.
    std::vector<QWidget*> chain;
    QWidget* w = first;
    do {
        if (std::find(among.begin(), among.end(), w) != among.end())
            chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != first && chain.size() < among.size());
    return chain;
}

TEST_F(ViewBaseTest, TabOrderFollowsPositionNotCreation) {
    TvForm form;
    auto* right = new QLineEdit(&form);
    right->setGeometry(120, 10, 80, 20);
    auto* lower = new QLineEdit(&form);
    lower->setGeometry(10, 60, 80, 20);
    auto* left = new QLineEdit(&form);
    left->setGeometry(10, 10, 80, 20);
    auto* panel = new QWidget(&form);
    panel->setGeometry(0, 30, 200, 25);
    auto* inPanelRight = new QLineEdit(panel);
    inPanelRight->setGeometry(100, 0, 80, 20);
    auto* inPanelLeft = new QLineEdit(panel);
    inPanelLeft->setGeometry(0, 0, 80, 20);
    auto* highest = new QLineEdit(&form); // created last, placed highest
    highest->setGeometry(10, 0, 80, 8);
    form.show();
    // Order is by top edge, then left to right: highest at y 0, then the pair at y 10, then the
    // panel at y 30 with its children by x, then lower at y 60.
    const std::vector<QWidget*> expected = {highest, left, right, inPanelLeft, inPanelRight, lower};
    EXPECT_EQ(ChainOf(highest, expected), expected);
}

TEST_F(ViewBaseTest, EscClosesDialogAsCancelAndOnlyOkIsTrue) {
    // The single-shot fires only once the modal loop runs, since OpenModal blocks until the dialog
    // closes.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(TvProbeDlg::OpenModal<TvProbeDlg>());

    QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept(); });
    EXPECT_TRUE(TvProbeDlg::OpenModal<TvProbeDlg>());
}

TEST_F(ViewBaseTest, ViewFindsItsViewModelAndDictionaryDropsDestroyedViews) {
    auto* dlg = new TvProbeDlg;
    EXPECT_EQ(&dlg->vm(), &vmOf<TvmMain>());
    // The registry is keyed by the most derived Qt class name: the QDialog base name finds
    // nothing, while TvDialogForm is present until the dialog is deleted.
    EXPECT_EQ(TvForm::GetFormsFormName(QStringLiteral("QDialog")), nullptr)
        << "keyed by the most derived Qt class";
    EXPECT_TRUE(TvForm::ExistsForms(QStringLiteral("TvDialogForm")));
    delete dlg;
    EXPECT_FALSE(TvForm::ExistsForms(QStringLiteral("TvDialogForm")));
}

TEST_F(ViewBaseTest, PlaceOnStacksTheLatestViewOnTop) {
    QWidget host;
    host.resize(300, 200);
    TvForm first, second;
    int placed = 0;
    second.FOnPlaceOn = [&] {
        ++placed;
    };
    // The second placement fills the host and hides the first. FOnPlaceOn belongs to second only,
    // so placed counts its one placement.
    TvForm::PlaceOn(&first, &host);
    TvForm::PlaceOn(&second, &host);
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(second.geometry(), host.rect()) << "fills the client area";
    EXPECT_EQ(host.childAt(150, 100), &second);
    EXPECT_EQ(first.parentWidget(), &host) << "the earlier view stays underneath";
    EXPECT_FALSE(first.isVisible()) << "hidden, so Tab and a screen reader reach only the view on top";
    EXPECT_EQ(placed, 1);
    TvForm::PlaceOn(&first, &host);
    EXPECT_EQ(host.childAt(150, 100), &first) << "placing again brings it back to the front";
    EXPECT_FALSE(second.isVisible());
}

} // namespace
