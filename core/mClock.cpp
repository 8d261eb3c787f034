/*
 * Serves the current time from a replaceable function kept in a function-local static, and falls
 * back to the system clock.
 */
#include "core/mClock.h"

namespace {
std::function<QDateTime()>& Source() {
    static std::function<QDateTime()> source;
    return source;
}
} // namespace

QDateTime TClock::Now() {
    if (const auto& source = Source()) {
        if (QDateTime now = source(); now.isValid())
            return now;
    }
    return QDateTime::currentDateTime();
}

void TClock::SetSource(std::function<QDateTime()> source) {
    Source() = std::move(source);
}
