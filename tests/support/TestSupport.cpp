#include "support/TestSupport.h"

#include "core/mProgram.h"

#include <QDir>
#include <QWidget>

QString SaveScreenshot(QWidget* widget, const QString& name) {
    QDir().mkpath(QStringLiteral(DMS_SCREENSHOT_DIR));
    const QString path = QStringLiteral(DMS_SCREENSHOT_DIR "/%1.png").arg(name);
    EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
    return path;
}

void ProgramTest::SetUp() {
    ASSERT_TRUE(FWorkDir.isValid());
    FOldDir = QDir::currentPath();
    QDir::setCurrent(FWorkDir.path());
    TProgram::Load();
}

void ProgramTest::TearDown() {
    TProgram::Unload();
    QDir::setCurrent(FOldDir);
}
