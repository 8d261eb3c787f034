#pragma once

#include <QDateTime>
#include <functional>

// The program's wall clock. Rules that compare with the current time, record it or write it into
// a meter read it here, so a test can stand it at a chosen moment, or play a meter's life over
// days, instead of waiting real minutes.
class TClock {
public:
    // The local date and time: the moment the clock stands at, else its source's, else the system's.
    static QDateTime Now();
    // Stands the clock still at moment; an invalid moment lets it run again.
    static void Set(const QDateTime& moment);
    static void Reset() { Set(QDateTime()); }
    // Replaces the source of a running clock; an empty function (or an invalid time) means the
    // system clock. Set only while no other thread reads the clock.
    static void SetSource(std::function<QDateTime()> source);
};
