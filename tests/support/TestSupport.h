#pragma once

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class QWidget;

// Writes a PNG of the widget under the build folder's screenshots/ and returns its path.
QString SaveScreenshot(QWidget* widget, const QString& name);

// A fresh program load (router, registries, view-models) per test, in a scratch working folder.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QTemporaryDir FWorkDir;
    QString FOldDir;
};
