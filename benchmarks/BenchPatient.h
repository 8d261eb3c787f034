#pragma once

// The program as the benchmarks of the views and reports need it: loaded, with a database in a
// temporary folder and the language service, and patients' readings spread over years.
#include "app/session/mLoadOrder.h"
#include "app/session/mPreferenceStore.h"
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "data/svc.DB.h"
#include "i18n/svc.i18n.h"

#include <QTemporaryDir>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <random>
#include <vector>

// Readings at random moments within span seconds from start, in time order, values from lowest
// to lowest + valueSpan - 1, markers drawn from events.
inline std::vector<TGlucose> SpreadReadings(int count, const QDateTime& start, qint64 span, unsigned seed,
                                            int lowest, int valueSpan, std::initializer_list<int> events) {
    std::vector<TGlucose> readings;
    readings.reserve(size_t(count));
    std::mt19937 random(seed);
    std::vector<qint64> seconds(static_cast<size_t>(count));
    for (qint64& s : seconds)
        s = qint64(random() % quint64(span));
    std::sort(seconds.begin(), seconds.end());
    const std::vector<int> markers(events);
    for (qint64 s : seconds) {
        TGlucose& g = readings.emplace_back();
        g.Value = lowest + int(random() % unsigned(valueSpan));
        g.Event = markers[random() % markers.size()];
        g.Date = StoredTime::Text(start.addSecs(s));
    }
    return readings;
}

// The loaded program with an empty database (English, its defaults) and the language service;
// ended newest first.
struct TBenchProgram {
    QTemporaryDir Dir;
    std::unique_ptr<TDB> DB;
    std::unique_ptr<Ti18n> I18n;

    TBenchProgram() {
        TProgram::Load(ProgramLoadOrder());
        TDBSettings settings;
        settings.FileName = FileName();
        settings.LogFolder = Dir.path();
        settings.SystemLanguageCode = QStringLiteral("en_US");
        DB = std::make_unique<TDB>(settings);
        BindPreferences(*DB);
        I18n = std::make_unique<Ti18n>();
    }
    ~TBenchProgram() {
        I18n.reset();
        DB.reset();
        TProgram::Unload();
    }
    TBenchProgram(const TBenchProgram&) = delete;
    TBenchProgram& operator=(const TBenchProgram&) = delete;

    QString FileName() const { return Dir.filePath(QStringLiteral("db.s3db")); }

    // Stores Anna Berg (target 70-180) with the readings and announces her readings as the main
    // view-model does; draw also announces the time line. Her id.
    int ShowPatient(std::vector<TGlucose> readings, bool draw) {
        TUser patient;
        patient.FirstName = QStringLiteral("Anna");
        patient.LastName = QStringLiteral("Berg");
        patient.Hypo = 70;
        patient.Hyper = 180;
        patient.Glucoses = std::move(readings);
        DB->UserUpdate(patient);
        MsgRouter().Notify(ev::enUserAssigned, patient.ID);
        std::shared_ptr<IGlucoseAdater> source = std::make_shared<TGlucoseDbAdater>(patient.ID);
        MsgRouter().Notify(ev::enGlucoseFromUser, source);
        if (draw)
            MsgRouter().Notify(ev::enGlucoseTimeLineDraw);
        return patient.ID;
    }
};
