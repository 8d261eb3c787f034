#pragma once

// Readings announced the way the main view-model announces them: a download of a meter that
// belongs to no patient, or a patient's stored readings.
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "data/svc.DB.h"
#include "device/decode/mPacket.Converter.h"

#include <QDateTime>
#include <memory>
#include <vector>

struct TReading {
    QDateTime When;
    int Value = 0;
    int Event = 0;
};

inline TReading At(int year, int month, int day, int hour, int minute, int value, int event = 0) {
    return TReading{QDateTime(QDate(year, month, day), QTime(hour, minute)), value, event};
}

// A decoded download held in memory.
class TReadingList : public TMeasurementList {
public:
    explicit TReadingList(const std::vector<TReading>& readings) {
        for (const TReading& r : readings) {
            TNameValueList& record = FDatas.emplace_back();
            record.SetValue(QStringLiteral("Date"), StoredTime::Text(r.When));
            record.SetValue(QStringLiteral("Value"), r.Value);
            record.SetValue(QStringLiteral("Event"), r.Event);
        }
    }
};

inline void PublishDownload(const std::vector<TReading>& readings) {
    std::shared_ptr<IGlucoseAdater> source =
        std::make_shared<TGlucosePacketAdater>(std::make_shared<TReadingList>(readings));
    MsgRouter().Notify(ev::enGlucoseFromDevice, source);
    MsgRouter().Notify(ev::enGlucoseTimeLineDraw);
}

// Stores a patient with the readings (in this storing order) and returns its id.
inline int StorePatient(const std::vector<TReading>& readings, int hypo = 80, int hyper = 160,
                        const QString& first = QStringLiteral("Anna"),
                        const QString& last = QStringLiteral("Berg")) {
    TUser user;
    user.FirstName = first;
    user.LastName = last;
    user.Hypo = hypo;
    user.Hyper = hyper;
    for (const TReading& r : readings) {
        TGlucose& g = user.Glucoses.emplace_back();
        g.Value = r.Value;
        g.Event = r.Event;
        g.Date = StoredTime::Text(r.When);
    }
    TDB::Instance().UserUpdate(user);
    return user.ID;
}

inline void PublishPatient(int id) {
    MsgRouter().Notify(ev::enUserAssigned, id);
    std::shared_ptr<IGlucoseAdater> source = std::make_shared<TGlucoseDbAdater>(id);
    MsgRouter().Notify(ev::enGlucoseFromUser, source);
    MsgRouter().Notify(ev::enGlucoseTimeLineDraw);
}
