// The program's application object as the event loop's last resort: an exception thrown from a
// slot shows the store failure box, and the program goes on. Its own main, since the process can
// have one application object only and the other tests run under a plain one.
#include "app/widgets/mvw.Application.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "core/widgets/mvw.StoreGuard.h"
#include "data/mSqlite.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>

namespace {

class LastResortTest : public ::testing::Test {
protected:
    void SetUp() override { TMessageDlg::AnswerWith(); }
    void TearDown() override { TMessageDlg::StopAnswering(); }
};

// A click whose slot throws, then a click that works: the first is shown, the second runs.
TEST_F(LastResortTest, AnExceptionFromASlotShowsTheBoxAndTheProgramGoesOn) {
    struct TCase {
        const char* Name;
        std::function<void()> Throw;
        QString Why; // how the box's text begins
    };
    const TCase cases[] = {
        {"a database error",
         [] { throw ESqlError(SQLITE_BUSY, QStringLiteral("The database is locked by another program")); },
         TStoreGuard::tr("Another program is using the database")},
        {"any other error", [] { throw std::runtime_error("vector::at"); },
         TStoreGuard::tr("The program met an unexpected error")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TMessageDlg::AnswerWith();
        QWidget window;
        auto* failing = new QPushButton(QStringLiteral("fails"), &window);
        auto* working = new QPushButton(QStringLiteral("works"), &window);
        working->move(0, 40);
        int worked = 0;
        QObject::connect(failing, &QPushButton::clicked, c.Throw);
        QObject::connect(working, &QPushButton::clicked, [&] { ++worked; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        QTest::mouseClick(failing, Qt::LeftButton);
        ASSERT_EQ(TMessageDlg::Shown().size(), 1);
        const TMessageDlg::TShown& box = TMessageDlg::Shown().first();
        EXPECT_EQ(box.Caption, TStoreGuard::Caption(TStoreGuard::saUnexpected));
        EXPECT_TRUE(box.Text.startsWith(c.Why)) << box.Text.toStdString();
        EXPECT_TRUE(box.Text.contains(TStoreGuard::tr("the patients and readings in it are safe")));

        QTest::mouseClick(working, Qt::LeftButton);
        EXPECT_EQ(worked, 1) << "the window still answers";
        QTest::mouseClick(failing, Qt::LeftButton);
        EXPECT_EQ(TMessageDlg::Shown().size(), 2) << "and a second failure is shown as well";
        TMessageDlg::StopAnswering();
    }
}

// A slot run later by the event loop itself (a timer), not by a click.
TEST_F(LastResortTest, AnExceptionFromATimerIsCaughtAndTheLoopRunsOn) {
    bool after = false;
    QTimer::singleShot(0, [] { throw ESqlError(SQLITE_IOERR, QStringLiteral("disk I/O error")); });
    QTimer::singleShot(20, [&] { after = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return after; }, 5000));
    ASSERT_EQ(TMessageDlg::Shown().size(), 1);
    EXPECT_TRUE(
        TMessageDlg::Shown().first().Text.startsWith(TStoreGuard::tr("The database reported an error")));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    TApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
