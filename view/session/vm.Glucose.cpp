#include "view/session/vm.Glucose.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "data/svc.DB.h"
#include "glucose/m.Measurements.Glucose.Common.h"
#include "i18n/svc.i18n.h"

#include <QLocale>

namespace TDayTime {

double FromFields(const QDate& date, const QTime& time) {
    return double(date.toJulianDay() - DayZero) + time.msecsSinceStartOfDay() / MSecsPerDay;
}

double FromDateTime(const QDateTime& value) {
    return FromFields(value.date(), value.time());
}

namespace {
// The day and the milliseconds into it, rounded to the millisecond.
std::pair<qint64, int> Split(double days) {
    qint64 day = DayOf(days);
    qint64 msecs = qRound64((days - double(day)) * MSecsPerDay);
    if (msecs >= qint64(MSecsPerDay)) {
        ++day;
        msecs = 0;
    }
    return {day, int(msecs)};
}
} // namespace

QDate DateOf(double days) {
    return QDate::fromJulianDay(Split(days).first + DayZero);
}

QDateTime ToFields(double days) {
    const auto [day, msecs] = Split(days);
    return QDateTime(QDate::fromJulianDay(day + DayZero), QTime::fromMSecsSinceStartOfDay(msecs), Qt::UTC);
}

QDateTime ToDateTime(double days) {
    const auto [day, msecs] = Split(days);
    return QDateTime(QDate::fromJulianDay(day + DayZero), QTime::fromMSecsSinceStartOfDay(msecs));
}

} // namespace TDayTime

TvmGlucose::TvmGlucose() {
    Subscribe(ev::enUserAssigned, [this] { LoadUser(MsgRouter().Value<int>()); });
    Subscribe(ev::enUserUpdated, [this] {
        LoadUser(MsgRouter().Value<int>());
        if (!GlucosesFromUser())
            return; // a patient edited while a meter's readings are shown changes nothing on screen
        SetRangeFromUser();
        Recalculate();
        Raise(OnUserUpdated);
    });
    const auto source = [this] {
        FGlucose = MsgRouter().Value<std::shared_ptr<IGlucoseAdater>>();
        if (GlucosesFromUser())
            SetRangeFromUser();
        else
            SetRangeFromOptions();
    };
    Subscribe(ev::enGlucoseFromUser, source);
    Subscribe(ev::enGlucoseFromDevice, source);
    Subscribe(ev::enGlucoseTimeLineDraw, [this] {
        Recalculate();
        Raise(OnValueAssigned);
    });
    Subscribe(ev::enPreferencesTargetGlucoseChanged, [this] {
        // A patient's readings keep the patient's own range: the default range is not theirs.
        if (!GlucosesFromUser())
            SetRangeFromOptions();
        Recalculate();
        if (!GlucosesFromUser())
            Raise(OnPereferencesTargetGlucoseChagned);
    });
    // The preferences dialog may change the default range without the range message; a meter's
    // readings follow it.
    Subscribe(ev::enPreferencesChanged, [this] {
        if (!GlucosesFromUser())
            SetRangeFromOptions();
    });
}

TvmGlucose::~TvmGlucose() {
    if (!TProgram::Loaded())
        return;
    for (const auto& [name, proc] : FHandlers)
        MsgRouter().RemoveHandler(name, proc);
}

void TvmGlucose::Subscribe(const char* name, std::function<void()> handler) {
    FHandlers.emplace_back(name, MsgRouter().On(name, std::move(handler)));
}

void TvmGlucose::LoadUser(int id) {
    // replaced only when read: a patient that cannot be read leaves the one shown. The readings
    // come once, in the shared list the main view-model announces, not with every view's patient.
    FUser = TDB::Instance().User(id, false);
}

void TvmGlucose::SetRange(int AHypo, int AHyper) {
    FHypo = AHypo;
    FHyper = AHyper;
}

void TvmGlucose::SetRangeFromOptions() {
    SetRange(Options().Hypo, Options().Hyper);
}

void TvmGlucose::SetRangeFromUser() {
    // the patient is announced before its readings; without one the defaults are all there is
    if (FUser)
        SetRange(FUser->Hypo, FUser->Hyper);
    else
        SetRangeFromOptions();
}

int TvmGlucose::Count() const {
    return FGlucose ? FGlucose->Count() : 0;
}

bool TvmGlucose::GlucosesFromUser() const {
    return dynamic_cast<const TGlucoseDbAdater*>(FGlucose.get()) != nullptr;
}

int TvmGlucose::GetValue(int Index) const {
    return FGlucose->GetValue(Index);
}

QString TvmGlucose::GetValueStr(int Index) const {
    return GlucoseRangeStr(GetValue(Index));
}

int TvmGlucose::GetEvent(int Index) const {
    return FGlucose->GetEvent(Index);
}

QString TvmGlucose::GetEventStr(int Index) const {
    return TGlucoseEventHelper::LabelStr(GetEvent(Index));
}

QDateTime TvmGlucose::GetDateTime(int Index) const {
    return FGlucose->GetDateTime(Index);
}

TReadingTime TvmGlucose::GetReadingTime(int Index) const {
    return FGlucose->GetReadingTime(Index);
}

QDate TvmGlucose::GetDate(int Index) const {
    return GetReadingTime(Index).Date();
}

namespace {
// The fields as they are, for a text of them: a UTC date-time is neither looked up in the time zone
// nor shifted out of a summer-time gap.
QDateTime Shown(const TReadingTime& at) {
    return QDateTime(at.Date(), at.Time(), Qt::UTC);
}
} // namespace

QString TvmGlucose::GetDateStr(int Index) const {
    return DateStr(Shown(GetReadingTime(Index)));
}

QString TvmGlucose::GetTimeStr(int Index) const {
    return TimeStr(Shown(GetReadingTime(Index)));
}

QString TvmGlucose::GetDateTimeStr(int Index) const {
    return FGlucose->GetDate(Index);
}

double TvmGlucose::GetDayTime(int Index) const {
    return DayTimeOf(FGlucose->GetReadingTime(Index));
}

const TCompactReading* TvmGlucose::CompactReadings() const {
    return FGlucose ? FGlucose->CompactReadings() : nullptr;
}

TCompactReading TvmGlucose::ReadingAt(int Index) const {
    return {FGlucose->GetReadingTime(Index), FGlucose->GetValue(Index), FGlucose->GetEvent(Index)};
}

QString TvmGlucose::DateStr(const QDateTime& value) const {
    const QString pattern = FmtSettings().ShortDateFormat;
    if (pattern.isEmpty())
        return QLocale().toString(value, QLocale::ShortFormat);
    return value.toString(Ti18n::QtPattern(pattern));
}

QString TvmGlucose::DateStr(const QDate& value) const {
    const QString pattern = FmtSettings().ShortDateFormat;
    if (pattern.isEmpty())
        return QLocale().toString(value, QLocale::ShortFormat);
    return value.toString(Ti18n::QtPattern(pattern));
}

QString TvmGlucose::TimeStr(const QDateTime& value) const {
    const QString pattern = FmtSettings().ShortTimeFormat;
    if (pattern.isEmpty())
        return QLocale().toString(value, QLocale::ShortFormat);
    // the language's own words for the half of the day (오후, PM)
    return Ti18n::CultureLocale(Ti18n::CurrentLanguageIndex()).toString(value, pattern);
}

QString TvmGlucose::HypoStr() const {
    return GlucoseStr(FHypo);
}

QString TvmGlucose::HyperStr() const {
    return GlucoseStr(FHyper);
}

float TvmGlucose::GlucoseMax() const {
    return TGlucoseUnitHelper::AxisMax(TGlucoseUnit(GlucoseUnit()));
}

QString TvmGlucose::UserName() const {
    if (!FUser)
        return tr("Unknown");
    return Ti18n::FullName(FUser->FirstName, FUser->LastName);
}

QString TvmGlucose::GlucoseStr(int AmgdL) const {
    switch (GlucoseUnit()) {
    case guMgdL:
        return TmgdL::Value(AmgdL);
    case guMmolL:
        return TmgdL::ToMmolL(AmgdL, FmtSettings().DecimalSeparator);
    default:
        return {};
    }
}

QString TvmGlucose::GlucoseRangeStr(int AmgdL) const {
    switch (GlucoseUnit()) {
    case guMgdL:
        return TmgdL::ValueStr(AmgdL);
    case guMmolL:
        return TmgdL::ToMmolLStr(AmgdL, FmtSettings().DecimalSeparator);
    default:
        return {};
    }
}

QString TvmGlucose::GlucoseFloatStr(double AValue) const {
    double shown = 0;
    switch (GlucoseUnit()) {
    case guMgdL:
        shown = AValue;
        break;
    case guMmolL:
        shown = AValue / 18.0;
        break;
    default:
        return {};
    }
    QString text = QString::number(shown, 'f', 1);
    text.replace(QLatin1Char('.'), FmtSettings().DecimalSeparator);
    return text;
}
