#include "core/mClock.h"

#include <atomic>
#include <limits>

namespace {

// Milliseconds since the epoch of the moment the clock stands at; the sentinel means the system
// clock. The NFC worker may ask from its own thread.
constexpr qint64 SystemClock = std::numeric_limits<qint64>::min();
std::atomic<qint64> Standing = SystemClock;

} // namespace

QDateTime TClock::Now() {
    const qint64 ms = Standing.load();
    return ms == SystemClock ? QDateTime::currentDateTime() : QDateTime::fromMSecsSinceEpoch(ms);
}

void TClock::Set(const QDateTime& moment) {
    Standing = moment.isValid() ? moment.toMSecsSinceEpoch() : SystemClock;
}
