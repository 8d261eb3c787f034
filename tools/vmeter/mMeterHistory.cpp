/*
 * Plays a command script of a meter's life into a list of downloads. Parse splits the script into
 * commands and feeds each one to a single TPlayer. The player keeps the real time, the meter's
 * clock offset, a bounded memory of serial-numbered readings and the readings already handed over,
 * and appends a TDownload for each download command. All randomness comes from the player's seeded
 * generator, so a script replays identically. RandomScript builds such scripts from a seed of its
 * own.
 */
#include "tools/vmeter/mMeterHistory.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <random>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const QString& command, const QString& what) {
    throw std::runtime_error(QStringLiteral("history command '%1': %2").arg(command, what).toStdString());
}

// The life of the meter while the script plays.
class TPlayer {
public:
    // Runs one command that has already had its comment stripped. newestFirst is only recorded for
    // the caller; the memory copied into a download is always oldest first.
    void Run(const QString& line, QList<TMeterHistory::TDownload>& downloads, bool& newestFirst) {
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (words.isEmpty())
            return;
        const QString& name = words[0];
        // Reads word `at` as a non-negative integer. Every call here keeps the fallback of -1, so
        // a missing number is always an error.
        auto number = [&](int at, int fallback = -1) {
            if (at >= words.size()) {
                if (fallback < 0)
                    Fail(line, QStringLiteral("a number is missing"));
                return fallback;
            }
            bool ok = false;
            const int v = words[at].toInt(&ok);
            if (!ok || v < 0)
                Fail(line, QStringLiteral("'%1' is not a whole number").arg(words[at]));
            return v;
        };
        // The date may span the rest of the line, so the words from `at` on are joined: "start
        // 2024-03-01 08:00" gives one QDateTime.
        auto moment = [&](int at, const QDateTime& fallback) {
            if (at >= words.size())
                return fallback;
            const QDateTime d =
                QDateTime::fromString(words.mid(at).join(u' '), QStringLiteral("yyyy-MM-dd HH:mm"));
            if (!d.isValid())
                Fail(line, QStringLiteral("not a date (yyyy-MM-dd HH:mm)"));
            return d;
        };
        if (name == u"seed") {
            FRandom.seed(quint32(number(1)));
        } else if (name == u"start") {
            FReal = moment(1, FReal);
        } else if (name == u"capacity") {
            // Clamped to at least 1 and applied at once, so lowering the capacity drops the oldest
            // stored readings immediately.
            FCapacity = std::max(1, number(1));
            Trim();
        } else if (name == u"oldest-first" || name == u"newest-first") {
            newestFirst = name == u"newest-first";
        } else if (name == u"measure") {
            const int count = number(1);
            for (int i = 0; i < count; ++i)
                Take(words.size() > 2 ? number(2) : Gap(), Value(), Event());
        } else if (name == u"reading") {
            Take(words.size() > 3 ? number(3) : Gap(), number(1), number(2));
        } else if (name == u"pair") {
            const int value = Value();
            const int event = Event();
            Take(Gap(), value, event);
            const bool same = words.size() > 1 && words[1] == u"same";
            if (words.size() > 1 && !same)
                Fail(line, QStringLiteral("pair takes only 'same'"));
            // The re-test comes zero minutes after the first reading. Without 'same' its value
            // always differs and falls in 1..600: 100 with a draw of 9 gives (100 + 1 + 9) % 600 +
            // 1 = 111, and 599 with a draw of 0 wraps to 1.
            Take(0, same ? value : (value + 1 + int(FRandom() % 50)) % 600 + 1, event);
        } else if (name == u"reset-clock") {
            const QDateTime to = moment(1, QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
            // The offset makes the meter's clock read `to` at the current real time, and the clock
            // runs on from there.
            FOffset = FReal.secsTo(to);
        } else if (name == u"clock-back") {
            FOffset -= qint64(number(1)) * 60;
        } else if (name == u"clock-ahead") {
            FOffset += qint64(number(1)) * 60;
        } else if (name == u"time-sync") {
            FOffset = 0;
        } else if (name == u"clear") {
            // Only the memory is emptied. Readings already held stay counted, so later downloads
            // do not report them as new.
            FMemory.clear();
        } else if (name == u"wait") {
            FReal = FReal.addSecs(qint64(number(1)) * 60);
        } else if (name == u"download") {
            TMeterHistory::TDownload d;
            for (const TEntry& e : FMemory)
                d.Transfer.Memory.append(e.Reading);
            if (words.size() > 1) {
                if (words[1] != u"cut")
                    Fail(line, QStringLiteral("download takes only 'cut N'"));
                // a cable pulled after the last reading still lets the transfer end
                if (const int cut = number(2); cut < FMemory.size())
                    d.Transfer.StopAfter = cut;
            }
            FReal = FReal.addSecs(5 * 60); // the download takes place a little after the last reading
            d.RealTime = FReal;
            // A cut download leaves Held and New empty and marks nothing as held, so the next
            // completed download reports those readings as new.
            if (d.Completed()) {
                for (const TEntry& e : FMemory)
                    if (!FHeld.contains(e.Serial)) {
                        FHeld.insert(e.Serial);
                        FHeldList.append(e.Reading);
                        d.New.append(e.Reading);
                    }
                d.Held = FHeldList;
            }
            downloads.append(d);
        } else {
            Fail(line, QStringLiteral("unknown command"));
        }
    }

private:
    struct TEntry {
        int Serial;
        TMeterReading Reading;
    };

    int Gap() { return 15 + int(FRandom() % 226); }
    int Value() { return 20 + int(FRandom() % 581); }
    int Event() {
        static const int events[] = {0, 0x10, 0x20, 0x02};
        return events[FRandom() % 4];
    }
    void Take(int gapMinutes, int value, int event) {
        // Real time advances first. The meter's clock is then derived from it and cut to whole
        // minutes, so two readings within one minute share a date.
        FReal = FReal.addSecs(qint64(gapMinutes) * 60);
        QDateTime clock = FReal.addSecs(FOffset);
        clock.setTime(QTime(clock.time().hour(), clock.time().minute())); // the meter keeps minutes
        TMeterReading r;
        r.Date = clock;
        r.Value = value;
        r.Event = event;
        r.Temp = 230;
        // Serials keep increasing for the player's whole life and are not reused after clear or
        // trimming.
        FMemory.append({FSerial++, r});
        Trim();
    }
    void Trim() {
        while (FMemory.size() > FCapacity)
            FMemory.removeFirst();
    }

    std::mt19937 FRandom{1};
    QDateTime FReal{QDate(2024, 3, 1), QTime(8, 0)};
    qint64 FOffset = 0; // the meter's clock minus the real time, in seconds
    int FCapacity = 1000;
    QList<TEntry> FMemory;
    int FSerial = 0;
    QSet<int> FHeld;
    QList<TMeterReading> FHeldList;
};

} // namespace

TMeterHistory TMeterHistory::Parse(const QString& script) {
    TMeterHistory history;
    TPlayer player;
    // The script is split on ';' and newline before comments are stripped, so a ';' inside a
    // comment ends it and the text after it runs as a command.
    for (QString line : script.split(QRegularExpression(QStringLiteral("[;\\n]")))) {
        if (const qsizetype comment = line.indexOf(u'#'); comment >= 0)
            line.truncate(comment);
        player.Run(line.trimmed(), history.FDownloads, history.FNewestFirst);
    }
    return history;
}

QList<TMeterTransfer> TMeterHistory::Transfers() const {
    QList<TMeterTransfer> transfers;
    for (const TDownload& d : FDownloads)
        transfers.append(d.Transfer);
    return transfers;
}

// Only the structure is random here. Values and gaps are drawn later from the script's leading
// seed line, so a seed always yields the same script and the same history.
QString TMeterHistory::RandomScript(quint32 seed, int downloads) {
    std::mt19937 random(seed);
    auto chance = [&](int percent) {
        return int(random() % 100) < percent;
    };
    auto between = [&](int low, int high) {
        // Inclusive on both ends: between(6, 40) gives 6..40.
        return low + int(random() % quint32(high - low + 1));
    };
    QStringList lines{QStringLiteral("seed %1").arg(seed), QStringLiteral("capacity %1").arg(between(6, 40)),
                      chance(50) ? QStringLiteral("newest-first") : QStringLiteral("oldest-first")};
    // Capacity trimming is not counted, so held can exceed the real memory; a cut that is not
    // below the memory size then plays as a completed download.
    int held = 0; // an estimate of the memory, for where a cable may be pulled
    for (int d = 0; d < downloads; ++d) {
        const int events = between(0, 4);
        for (int e = 0; e < events; ++e) {
            // Weights out of 100: measure 45, pair 10, reset-clock 7, clock-back 60 6, clock-ahead
            // 6, time-sync 8, clear 5, short clock-back 6, wait 7.
            const int kind = between(0, 99);
            if (kind < 45) {
                const int count = between(1, 8);
                lines << QStringLiteral("measure %1").arg(count);
                held += count;
            } else if (kind < 55) {
                lines << (chance(30) ? QStringLiteral("pair same") : QStringLiteral("pair"));
                held += 2;
            } else if (kind < 62) {
                lines << QStringLiteral("reset-clock");
            } else if (kind < 68) {
                lines << QStringLiteral("clock-back 60");
            } else if (kind < 74) {
                lines << QStringLiteral("clock-ahead %1").arg(between(1, 30));
            } else if (kind < 82) {
                lines << QStringLiteral("time-sync");
            } else if (kind < 87) {
                lines << QStringLiteral("clear");
                held = 0;
            } else if (kind < 93) {
                lines << QStringLiteral("clock-back %1").arg(between(1, 15));
            } else {
                lines << QStringLiteral("wait %1").arg(between(1, 3000));
            }
        }
        // A cut download is always followed by a full one, so a script can hold more download
        // commands than `downloads`.
        if (held > 1 && chance(15))
            lines << QStringLiteral("download cut %1").arg(between(0, held - 1));
        lines << QStringLiteral("download");
    }
    return lines.join(QStringLiteral("; "));
}
