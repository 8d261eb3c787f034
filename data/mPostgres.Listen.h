#pragma once

#include <QByteArray>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>
#include <utility>

struct pg_conn;
class QSocketNotifier;

// Workstations sharing a clinic's server hear of each other's writes: every writing transaction
// announces the patients it changed on one channel (delivered only when it commits), and a
// listener with a connection of its own gathers what other workstations announced.
namespace Postgres {

class TConnection;

// The channel of the announcements, in the clinic's database.
inline constexpr char ChangeChannel[] = "veltra_dms_changes";

// What a transaction changed: a table and the patient its row belongs to.
using TChange = std::pair<const char*, int>;

// What other workstations changed over a short while.
struct TStoreChanges {
    // Announcements may have been missed (the listener's connection was lost): read everything again.
    bool Everything = false;
    std::set<int> Patients; // a patient row added, edited or deleted
    std::set<int> Readings; // a patient's meters or readings changed: a download
    bool Touches(int userID) const {
        return Everything || Patients.count(userID) > 0 || Readings.count(userID) > 0;
    }
    bool Empty() const { return !Everything && Patients.empty() && Readings.empty(); }
};

// This process's mark in its announcements, so that its own writes are not taken for another's.
const QByteArray& WorkstationMark();

// Announces the changes inside the open writing transaction: the server delivers them when the
// transaction commits, and never those of one rolled back. Needs no right beyond the tables'.
void Announce(TConnection& connection, const std::set<TChange>& changes);

// The announcement's text, "<table>:<patient>:<mark>", and back; false for a text of nobody's.
QByteArray Payload(const char* table, int userID);
bool Gather(const QByteArray& payload, TStoreChanges& into);

// Listens on a connection of its own, in the thread's event loop and never waiting on the
// server: connecting, the server's answers and its announcements come through the socket.
// Announcements arriving together are handed over as one after GatherMs; a lost connection is
// made again quietly (a second, then up to every ten) and is followed by Everything.
class TListener {
public:
    static constexpr int GatherMs = 150;

    explicit TListener(QString address, int gatherMs = GatherMs);
    ~TListener();
    TListener(const TListener&) = delete;
    TListener& operator=(const TListener&) = delete;

    std::function<void(const TStoreChanges&)> OnChanges;
    // Listening now (the server took the LISTEN).
    bool Listening() const { return FState == sListening; }

private:
    enum TState { sIdle, sConnecting, sAsking, sListening };

    void Connect();
    void Watch(bool read, bool write);
    void Unwatch();
    void Poll();
    void Flush();
    void Read();
    void Lost(const QString& why);
    void Hand();

    QString FAddress;
    pg_conn* FConn = nullptr;
    TState FState = sIdle;
    bool FWasListening = false;
    bool FToldLost = false;
    int FRetryMs = 1000;
    std::unique_ptr<QSocketNotifier> FRead;
    std::unique_ptr<QSocketNotifier> FWrite;
    QTimer FRetry;
    QTimer FGather;
    TStoreChanges FPending;
};

} // namespace Postgres
