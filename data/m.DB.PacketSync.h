#pragma once

#include <QtGlobal>
#include <cstddef>
#include <optional>
#include <vector>

// A reading as downloads and stored readings are compared: its date-time (StoredTime::Key),
// value and event.
struct TReadingKey {
    qint64 Time = 0;
    int Value = 0;
    int Event = 0;
    bool operator==(const TReadingKey&) const = default;
};

struct TReadingKeyHash {
    size_t operator()(const TReadingKey& k) const noexcept;
};

// Which records of a download a meter's patient does not have yet.
//
// A meter's memory only grows at its end: new readings come after the ones it holds, its oldest
// may drop out (a full memory, a cleared one), and its clock may jump anywhere meanwhile. So dates
// decide nothing: the records are taken in the meter's own memory order, and each is compared with
// the meter's newest stored readings (date, value and event, counted, so a genuine second
// identical reading is a reading of its own). A record that finds a stored reading not yet taken
// by an earlier record is stored already; the others are new and stored in memory order. Only
// the newest stored readings take part: as many as the meter holds now, and as many again for
// readings that were stored out of the meter's order (an older program stored each download by
// date; a first download whose order could not be told is stored as decoded).
class TPacketSyncPlan {
public:
    struct TInput {
        // the records in the download's list order
        std::vector<TReadingKey> Records;
        // list indices in decoding order (empty or not a permutation: the list order)
        std::vector<int> DecodeOrder;
        // the meter's newest stored readings, oldest stored first; at most twice Records.size() are used
        std::vector<TReadingKey> Stored;
        // last-values items (minute, value capped at 999, event), used only when nothing of the
        // meter is stored: another program may have stored its readings
        std::vector<TReadingKey> LastValues;
        // the moment of storing, and the meter's previous synchronisation, as StoredTime keys
        qint64 Now = 0;
        std::optional<qint64> PreviousSync;
    };

    static TPacketSyncPlan Make(const TInput& input);

    // list indices in the meter's memory order, oldest recorded first
    std::vector<int> Memory;
    // list indices of the records to store, in memory order
    std::vector<int> New;
    // whether the meter sends its memory in the reverse of the decoding order
    bool Reversed = false;
    // records found stored: at the start of the memory, and after the first new one
    int Overlap = 0;
    int Guarded = 0;
    // new records whose date cannot be right: more than ClockSlackSeconds after now or before
    // the meter's previous synchronisation
    int ClockSuspect = 0;
    // list index of the first of them in memory order, or -1
    int FirstClockSuspect = -1;

    // Summer time and the host's own clock corrections move a right clock by up to an hour.
    static constexpr qint64 ClockSlackSeconds = 2 * 3600;

    // The longest start of memory (list indices) whose records, counted, are the same as the
    // equally many newest stored readings.
    static int OverlapOf(const std::vector<TReadingKey>& records, const std::vector<int>& memory,
                         const std::vector<TReadingKey>& stored);
};

// Seconds of a StoredTime key on one continuous scale (keys are packed fields, not a count).
qint64 SecondsOfTimeKey(qint64 key);
