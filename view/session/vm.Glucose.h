#pragma once

#include "core/base/mMsgRouter.h"
#include "core/session/vm.Common.h"
#include "glucose/m.Measurements.Glucose.Reading.h"

#include <QCoreApplication>
#include <QDateTime>
#include <memory>
#include <string>
#include <vector>

class IGlucoseAdater;
class TUser;

// Date-times as a count of days with the time as the fraction (day 0 is 30 December 1899), the
// form in which pages are cut: whole days between two moments are plain arithmetic.
namespace TDayTime {
// Julian day number of day 0.
inline constexpr qint64 DayZero = 2415019;
inline constexpr double MSecsPerDay = 86400000.0;
double FromDateTime(const QDateTime& value);
double FromFields(const QDate& date, const QTime& time);
QDateTime ToDateTime(double days);
// The calendar date of a day-time value, with no time-zone look-up.
QDate DateOf(double days);
// The date and time fields of a day-time value as they stand (a UTC date-time), for their texts:
// neither looked up in the time zone nor moved out of a summer-time gap.
QDateTime ToFields(double days);
// The calendar day of a day-time value.
inline qint64 DayOf(double days) {
    const qint64 t = qint64(days); // truncation; one less below day 0
    return t - (days < double(t) ? 1 : 0);
}
} // namespace TDayTime

// Base of every view-model that shows readings. It holds the source the main view-model last
// announced (a download or a patient's stored readings), the patient it belongs to and the target
// range that applies to it, and turns single readings into texts of the display unit, the
// language and the date format. The readings themselves are never copied.
class TvmGlucose : public TvmHasOption {
    Q_DECLARE_TR_FUNCTIONS(TvmGlucose)
public:
    TvmGlucose();
    ~TvmGlucose() override;

    // A new source has been drawn.
    TProc OnValueAssigned;
    // The current patient was reloaded because it was edited (its readings are shown).
    TProc OnUserUpdated;
    // The default target range changed while a meter's readings are shown.
    TProc OnPereferencesTargetGlucoseChagned;

    int Count() const;
    bool GlucosesAssigned() const { return FGlucose != nullptr; }
    // The source is a patient's stored readings.
    bool GlucosesFromUser() const;
    const std::shared_ptr<IGlucoseAdater>& Glucose() const { return FGlucose; }
    const TUser* User() const { return FUser.get(); }

    // Readings by their index in the source (0 .. Count - 1; outside is a range error).
    int GetValue(int Index) const;
    // Display unit, "Lo"/"Hi" outside the measurable range.
    QString GetValueStr(int Index) const;
    int GetEvent(int Index) const;
    // The meal-marker label: translated pre-meal or post-meal, "CS", or empty.
    QString GetEventStr(int Index) const;
    QDateTime GetDateTime(int Index) const;
    // The reading's moment read from its date's fields (the meter's wall clock), no time zone.
    TReadingTime GetReadingTime(int Index) const;
    QDate GetDate(int Index) const;
    QString GetDateStr(int Index) const;
    QString GetTimeStr(int Index) const;
    // The source's own date-time text, unchanged.
    QString GetDateTimeStr(int Index) const;
    // The reading's moment as a day-time value, read from the stored text without a time-zone look-up
    // (an unreadable text is the current moment, as GetDateTime gives it).
    double GetDayTime(int Index) const;
    // The day-time value of a reading's fields.
    static double DayTimeOf(const TReadingTime& at) {
        return double(at.Day - TDayTime::DayZero) + at.MSecs / TDayTime::MSecsPerDay;
    }
    // Calls f(index, reading) for every reading in the source's order: straight over the shared
    // compact list when the source keeps one (a pass over 100,000 readings without a call per
    // field), else through the getters.
    template <class F> void ForEachReading(F&& f) const { ForEachReading(0, std::forward<F>(f)); }
    // The same from the reading of index from on.
    template <class F> void ForEachReading(int from, F&& f) const {
        const int count = Count();
        if (const TCompactReading* rows = CompactReadings()) {
            for (int i = from; i < count; ++i)
                f(i, rows[i]);
        } else {
            for (int i = from; i < count; ++i)
                f(i, ReadingAt(i));
        }
    }

    // A date-time in the language's short date and short time pattern.
    QString DateStr(const QDateTime& value) const;
    QString DateStr(const QDate& value) const;
    QString TimeStr(const QDateTime& value) const;

    // The target bounds (mg/dL) that apply to the source: the patient's for their stored readings,
    // else the options'.
    int HypoValue() const { return FHypo; }
    int HyperValue() const { return FHyper; }
    // The same in the display unit, without the "Lo"/"Hi" rule.
    QString HypoStr() const;
    QString HyperStr() const;
    // Top of the glucose axis: 600 in mg/dL, 33.333332 in mmol/L.
    float GlucoseMax() const;
    // "Unknown" without a patient; "first last"; empty when both names are empty.
    QString UserName() const;

protected:
    virtual void Recalculate() {}

    const TCompactReading* CompactReadings() const;
    TCompactReading ReadingAt(int Index) const;

    QString GlucoseStr(int AmgdL) const;
    QString GlucoseRangeStr(int AmgdL) const;
    // A real mg/dL quantity with one decimal (mmol/L: divided by 18 first, rounded, not truncated).
    QString GlucoseFloatStr(double AValue) const;
    void SetRange(int AHypo, int AHyper);
    // The held patient, for the dialogs that edit it.
    TUser* MutableUser() { return FUser.get(); }

    // Registers a router handler that is removed again with the view-model.
    void Subscribe(const char* name, std::function<void()> handler);
    static void Raise(const TProc& proc) {
        if (proc)
            proc();
    }

    int FHypo = 0;
    int FHyper = 0;

private:
    void LoadUser(int id);
    void SetRangeFromOptions();
    void SetRangeFromUser();

    std::shared_ptr<IGlucoseAdater> FGlucose;
    std::unique_ptr<TUser> FUser;
    std::vector<std::pair<std::string, TNotifyProc>> FHandlers;
};
