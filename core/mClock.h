#pragma once

#include <QDateTime>
#include <functional>

// The program's "now" for what it records about downloads (sync times, the check of a meter's
// reading dates). Tests that play a meter's life over days set it to the simulated moment.
class TClock {
public:
    static QDateTime Now();
    // Replaces the source of Now; an empty function (or an invalid time) means the system clock.
    static void SetSource(std::function<QDateTime()> source);
};
