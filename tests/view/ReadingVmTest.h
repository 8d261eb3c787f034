#pragma once

// A database with the options a reading view-model reads (range 70-180, mg/dL, English, the first
// date format) and the language service; Prefer switches them as the preferences dialog does.
#include "i18n/svc.i18n.h"
#include "support/TestSupport.h"
#include "view/session/vm.Glucose.h"

class ReadingVmTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        FDB->Option().Hypo = 70;
        FDB->Option().Hyper = 180;
        FDB->Option().GlucoseUnit = 0;
        FDB->Option().DateFormat = 0;
        FDB->Option().Language = 1;
        FI18n = std::make_unique<Ti18n>();
    }
    void TearDown() override {
        FI18n.reset();
        DatabaseTest::TearDown();
    }
    // Switches language, unit and date format as the preferences dialog does.
    void Prefer(int language, int unit, int dateFormat = 0) {
        FDB->Option().Language = language;
        FDB->Option().GlucoseUnit = unit;
        FDB->Option().DateFormat = dateFormat;
        FI18n->LocalInfosAssign();
        MsgRouter().Notify(ev::enPreferencesChanged);
    }
    TvmGlucose& Base() { return vmOf<TvmGlucose>(); }

    std::unique_ptr<Ti18n> FI18n;
};
