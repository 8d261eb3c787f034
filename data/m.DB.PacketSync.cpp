#include "data/m.DB.PacketSync.h"

#include <QDate>
#include <algorithm>
#include <numeric>
#include <unordered_map>

size_t TReadingKeyHash::operator()(const TReadingKey& k) const noexcept {
    quint64 h = quint64(k.Time) * 0x9E3779B97F4A7C15ull;
    h ^= (quint64(quint32(k.Value)) << 32 | quint32(k.Event)) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    return size_t(h);
}

qint64 SecondsOfTimeKey(qint64 key) {
    const qint64 seconds = key / 1000;
    const int second = int(seconds % 100);
    const int minute = int(seconds / 100 % 100);
    const int hour = int(seconds / 10000 % 100);
    const qint64 date = seconds / 1000000;
    const QDate day(int(date / 10000), int(date / 100 % 100), int(date % 100));
    return day.toJulianDay() * 86400 + hour * 3600 + minute * 60 + second;
}

namespace {

using TCounts = std::unordered_map<TReadingKey, int, TReadingKeyHash>;

std::vector<int> ListOrder(const std::vector<int>& decodeOrder, int count) {
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    if (int(decodeOrder.size()) != count)
        return order;
    std::vector<bool> seen(static_cast<size_t>(count));
    for (int index : decodeOrder) {
        if (index < 0 || index >= count || seen[size_t(index)])
            return order;
        seen[size_t(index)] = true;
    }
    return decodeOrder;
}

// Whether the dates fall more often than they rise along this order.
bool MostlyFalling(const std::vector<TReadingKey>& records, const std::vector<int>& order) {
    int rising = 0, falling = 0;
    for (size_t i = 1; i < order.size(); ++i) {
        const qint64 before = records[size_t(order[i - 1])].Time;
        const qint64 after = records[size_t(order[i])].Time;
        rising += after > before;
        falling += after < before;
    }
    return falling > rising;
}

// The stored-values rule kept for meters whose readings this program did not store: the first
// item found in memory order with the rest following it (items past the end count as found)
// marks the last record stored. Values above 998 were written as 999.
int ResumeAfterLastValues(const std::vector<TReadingKey>& records, const std::vector<int>& memory,
                          const std::vector<TReadingKey>& items) {
    const int n = int(memory.size());
    const int k = int(items.size());
    auto matches = [&](int position, const TReadingKey& item) {
        const TReadingKey& r = records[size_t(memory[size_t(position)])];
        return r.Time == item.Time && std::min(r.Value, 999) == item.Value && r.Event == item.Event;
    };
    for (int j = n - 1; j >= 0; --j) {
        if (records[size_t(memory[size_t(j)])].Time != items[0].Time)
            continue;
        bool all = true;
        for (int i = 0; i < k && j + i < n && all; ++i)
            all = matches(j + i, items[size_t(i)]);
        if (all)
            return std::min(j + k, n);
    }
    return 0;
}

} // namespace

int TPacketSyncPlan::OverlapOf(const std::vector<TReadingKey>& records, const std::vector<int>& memory,
                               const std::vector<TReadingKey>& stored) {
    const size_t limit = std::min(memory.size(), stored.size());
    // how many more of each reading the download's start holds than the stored end; the two
    // agree while no count is off
    TCounts balance;
    balance.reserve(2 * limit);
    size_t off = 0;
    auto add = [&](const TReadingKey& key, int delta) {
        int& count = balance[key];
        off -= count != 0;
        count += delta;
        off += count != 0;
    };
    int best = 0;
    for (size_t k = 1; k <= limit; ++k) {
        add(records[size_t(memory[k - 1])], +1);
        add(stored[stored.size() - k], -1);
        if (off == 0)
            best = int(k);
    }
    return best;
}

TPacketSyncPlan TPacketSyncPlan::Make(const TInput& in) {
    TPacketSyncPlan plan;
    const int n = int(in.Records.size());
    const std::vector<int> forward = ListOrder(in.DecodeOrder, n);
    std::vector<int> backward(forward.rbegin(), forward.rend());

    // the stored readings that may be in the meter's memory: as many as it holds, and as many
    // again for readings stored out of its order (by date, or a first download whose order could
    // not be told)
    const size_t windowSize = std::min(in.Stored.size(), 2 * size_t(n));
    const std::vector<TReadingKey> window(in.Stored.end() - std::ptrdiff_t(windowSize), in.Stored.end());

    // Which way the meter sends its memory: the way its dates mostly rise; failing that (one
    // minute, or a clock that went back as often as forward) the way that continues the stored
    // readings; failing that the decoding order.
    const bool falls = MostlyFalling(in.Records, forward);
    const bool rises = MostlyFalling(in.Records, backward);
    if (falls || rises) {
        plan.Reversed = falls;
    } else if (!window.empty()) {
        const std::vector<TReadingKey> tail(window.end() - std::ptrdiff_t(std::min(window.size(), size_t(n))),
                                            window.end());
        plan.Reversed = OverlapOf(in.Records, backward, tail) > OverlapOf(in.Records, forward, tail);
    }
    plan.Memory = plan.Reversed ? std::move(backward) : forward;

    if (window.empty() && !in.LastValues.empty()) {
        plan.Overlap = ResumeAfterLastValues(in.Records, plan.Memory, in.LastValues);
        plan.New.assign(plan.Memory.begin() + plan.Overlap, plan.Memory.end());
    } else {
        // each stored reading answers for one record with its date, value and event
        TCounts unused;
        unused.reserve(window.size());
        for (const TReadingKey& key : window)
            ++unused[key];
        plan.New.reserve(size_t(n));
        for (int p = 0; p < n; ++p) {
            const int index = plan.Memory[size_t(p)];
            auto it = unused.find(in.Records[size_t(index)]);
            if (it != unused.end() && it->second > 0) {
                --it->second;
                ++(plan.New.empty() ? plan.Overlap : plan.Guarded);
                continue;
            }
            plan.New.push_back(index);
        }
    }

    // A new reading was taken after the previous download and before now: a date far outside
    // that says the meter's clock is wrong (the first download has only now to go by).
    const qint64 latest = SecondsOfTimeKey(in.Now) + ClockSlackSeconds;
    const std::optional<qint64> earliest =
        in.PreviousSync ? std::optional(SecondsOfTimeKey(*in.PreviousSync) - ClockSlackSeconds)
                        : std::nullopt;
    for (int index : plan.New) {
        const qint64 time = SecondsOfTimeKey(in.Records[size_t(index)].Time);
        if ((time > latest || (earliest && time < *earliest)) && plan.ClockSuspect++ == 0)
            plan.FirstClockSuspect = index;
    }
    return plan;
}
