#pragma once

#include <QDateTime>

// The program's wall clock. Rules that compare with the current time, or write it into a meter,
// read it here, so a test can stand it at a chosen moment instead of waiting real minutes.
class TClock {
public:
    // The local date and time: the system's, or the moment the clock was stood at.
    static QDateTime Now();
    // Stands the clock still at moment; an invalid moment gives the system clock back.
    static void Set(const QDateTime& moment);
    static void Reset() { Set(QDateTime()); }
};
