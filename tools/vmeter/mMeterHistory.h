#pragma once

#include "tools/vmeter/mMeterFixture.h"

#include <QDateTime>
#include <QList>
#include <QString>

// One transfer of a meter whose memory changes over its life: what it holds, oldest recorded
// first, and after how many readings the cable is pulled (-1: the transfer completes).
struct TMeterTransfer {
    QList<TMeterReading> Memory;
    int StopAfter = -1;
};

// A meter's life, played from a script: readings taken on the meter's own clock, the things real
// meters meet between downloads, and the downloads. Commands, one a line or separated by ';'
// ('#' starts a comment):
//
//   seed N                     values and gaps drawn at random come from this seed (default 1)
//   start YYYY-MM-DD HH:MM     the real time before the first reading (default 2024-03-01 08:00)
//   capacity N                 the memory holds N readings; a full one drops its oldest for each new
//   oldest-first | newest-first    the order in which the meter sends its memory (default oldest)
//   measure N [GAP]            N readings GAP minutes apart (default 15 to 240 at random)
//   reading VALUE EVENT [GAP]  one reading as given
//   pair [same]                a re-test: two readings in one minute (same: equal value and event)
//   reset-clock [YYYY-MM-DD HH:MM]  a battery change: the clock restarts (at 2020-01-01 00:00)
//   clock-back MINUTES         the wearer sets the clock back (the end of summer time: 60)
//   clock-ahead MINUTES        ... or forward, or the clock runs fast
//   time-sync                  the host sets the meter's clock to the real time
//   clear                      the memory is cleared
//   wait MINUTES               time passes
//   download [cut N]           a transfer of the memory; cut: the cable is pulled after N readings
class TMeterHistory {
public:
    struct TDownload {
        TMeterTransfer Transfer;
        QDateTime RealTime; // the host's clock at the download
        // Completed downloads only: every reading the meter has held at a completed download so
        // far, this one included, each once; and those this download brought first.
        QList<TMeterReading> Held;
        QList<TMeterReading> New;
        bool Completed() const { return Transfer.StopAfter < 0; }
    };

    // Raises std::runtime_error naming the command it cannot read.
    static TMeterHistory Parse(const QString& script);
    // A script of a random life with every kind of event, `downloads` downloads long.
    static QString RandomScript(quint32 seed, int downloads);

    bool NewestFirst() const { return FNewestFirst; }
    const QList<TDownload>& Downloads() const { return FDownloads; }
    QList<TMeterTransfer> Transfers() const;

private:
    bool FNewestFirst = false;
    QList<TDownload> FDownloads;
};
