#include "core/base/mClock.h"

#include <atomic>
#include <limits>

namespace {

// Milliseconds since the epoch of the moment the clock stands at; the sentinel means it runs.
// The NFC worker may ask from its own thread.
constexpr qint64 Running = std::numeric_limits<qint64>::min();
std::atomic<qint64> Standing = Running;

std::function<QDateTime()>& Source() {
    static std::function<QDateTime()> source;
    return source;
}

} // namespace

QDateTime TClock::Now() {
    if (const qint64 ms = Standing.load(); ms != Running)
        return QDateTime::fromMSecsSinceEpoch(ms);
    if (const auto& source = Source())
        if (QDateTime now = source(); now.isValid())
            return now;
    return QDateTime::currentDateTime();
}

void TClock::Set(const QDateTime& moment) {
    Standing = moment.isValid() ? moment.toMSecsSinceEpoch() : Running;
}

void TClock::SetSource(std::function<QDateTime()> source) {
    Source() = std::move(source);
}
