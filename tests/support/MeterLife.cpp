/*
 * Turns expected meter readings and stored glucoses into comparable "date value event" keys. It
 * can also loosen the order within one minute, report a count-aware difference between two key
 * lists, and count readings whose dates a download should flag as suspect.
 */
#include "support/MeterLife.h"

#include "data/m.DB.PacketSync.h"

#include <algorithm>

namespace MeterLife {

namespace {
QString Key(const QString& date, int value, int event) {
    return QStringLiteral("%1 %2 %3").arg(date).arg(value).arg(event);
}
} // namespace

QStringList Readings(const QList<TMeterReading>& readings) {
    QStringList keys;
    for (const TMeterReading& r : readings)
        keys << Key(StoredTime::Text(r.Date), r.Value, r.Event);
    return keys;
}

QStringList Readings(const std::vector<TGlucose>& stored) {
    QStringList keys;
    for (const TGlucose& g : stored)
        keys << Key(g.Date, g.Value, g.Event);
    return keys;
}

// Finds each run of neighbouring keys whose first 16 characters match and sorts only within that
// run; the runs stay in their order.
QStringList MinuteOrder(QStringList readings) {
    for (qsizetype first = 0; first < readings.size();) {
        qsizetype last = first + 1;
        while (last < readings.size() && readings[last].left(16) == readings[first].left(16))
            ++last;
        std::sort(readings.begin() + first, readings.begin() + last);
        first = last;
    }
    return readings;
}

QString Difference(const QStringList& stored, const QStringList& held) {
    // Each key counts +1 per stored and -1 per held, so a key stored twice but held once shows
    // "stored more often by 1".
    QMap<QString, int> balance; // stored minus held
    for (const QString& k : stored)
        ++balance[k];
    for (const QString& k : held)
        --balance[k];
    QStringList lines;
    for (auto it = balance.begin(); it != balance.end(); ++it)
        if (it.value() != 0)
            lines << QStringLiteral("%1: %2 %3")
                         .arg(it.key(), it.value() > 0 ? QStringLiteral("stored more often by")
                                                       : QStringLiteral("missing"))
                         .arg(qAbs(it.value()));
    return lines.join(u'\n');
}

int ExpectedClockSuspects(const TMeterHistory::TDownload& download, const QDateTime& previousDownload) {
    const qint64 slack = TPacketSyncPlan::ClockSlackSeconds;
    int suspects = 0;
    for (const TMeterReading& r : download.New)
        suspects += r.Date.secsTo(download.RealTime) < -slack ||
                    (previousDownload.isValid() && previousDownload.secsTo(r.Date) < -slack);
    return suspects;
}

} // namespace MeterLife
