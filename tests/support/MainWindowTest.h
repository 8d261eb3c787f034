#pragma once

// The main window and the resident views as the main routine creates them, over a scratch database
// and the localization service. A test sets the options the window starts with in StartOptions.
#include "app/widgets/v.Main.h"
#include "i18n/svc.i18n.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <memory>

class MainWindowTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        StartOptions(FDB->Option());
        FI18n = std::make_unique<Ti18n>();
        FWindow = std::make_unique<TvMain>();
        FViews = std::make_unique<TResidentViews>();
        FWindow->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        // the views live inside the window
        FViews.reset();
        FWindow.reset();
        FI18n.reset();
        DatabaseTest::TearDown();
    }
    virtual void StartOptions(TOption&) {}

    std::unique_ptr<Ti18n> FI18n;
    std::unique_ptr<TvMain> FWindow;
    std::unique_ptr<TResidentViews> FViews;
};
