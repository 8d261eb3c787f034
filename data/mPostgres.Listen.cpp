/*
 * Carries change notices between workstations that share a PostgreSQL database. Announce sends
 * "table:userID:mark" payloads with pg_notify on ChangeChannel, and Gather parses incoming
 * payloads into a TStoreChanges, dropping the workstation's own by its mark. TListener keeps a
 * libpq connection of its own, driven without blocking: Connect starts it, socket notifiers call
 * Poll until it is up, and then a LISTEN is sent and Read collects results and notices. Any
 * failure goes to Lost, which closes the connection and schedules Connect again with a doubling
 * delay. Gathered changes reach OnChanges in batches, through a single-shot timer.
 */
#include "data/mPostgres.Listen.h"

#include "core/base/mProgram.h"
#include "data/mPostgres.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <libpq-fe.h>

namespace Postgres {

namespace {

// Retry delays run 1, 2, 4 and 8 seconds, then stay at 10.
constexpr int LongestRetryMs = 10000;

QString Trimmed(const char* text) {
    return QString::fromUtf8(text ? text : "").trimmed();
}

} // namespace

// Built once, on first use; the mark contains '-' but never ':', so a payload still splits into
// three parts.
const QByteArray& WorkstationMark() {
    // the process and a random part: two workstations may run under the same process number
    static const QByteArray mark = QByteArray::number(QCoreApplication::applicationPid()) + '-' +
                                   QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    return mark;
}

// For example, table "glucoses" and patient 7 give "glucoses:7:" followed by the mark.
QByteArray Payload(const char* table, int userID) {
    return QByteArray(table) + ':' + QByteArray::number(userID) + ':' + WorkstationMark();
}

// Returns false for the workstation's own notices, malformed payloads, IDs that are not positive
// and unknown tables. Repeated notices for one patient fold into a single set entry.
bool Gather(const QByteArray& payload, TStoreChanges& into) {
    const QList<QByteArray> parts = payload.split(':');
    if (parts.size() != 3 || parts[2] == WorkstationMark())
        return false;
    bool ok = false;
    const int userID = parts[1].toInt(&ok);
    if (!ok || userID <= 0)
        return false;
    if (parts[0] == "users")
        into.Patients.insert(userID);
    else if (parts[0] == "devices" || parts[0] == "glucoses")
        into.Readings.insert(userID);
    else
        return false;
    return true;
}

// One pg_notify is sent per change, with the channel and payload passed as parameters rather than
// spliced into the SQL text; IDs that are not positive are not announced, since Gather would drop
// them anyway.
void Announce(TConnection& connection, const std::set<TChange>& changes) {
    for (const auto& [table, userID] : changes) {
        if (userID <= 0)
            continue;
        const QByteArray payload = Payload(table, userID);
        const char* params[] = {ChangeChannel, payload.constData()};
        PQclear(connection.Run(PQexecParams(connection.Handle(), "SELECT pg_notify($1, $2)", 2, nullptr,
                                            params, nullptr, nullptr, 0),
                               "announcing the change to the other workstations"));
    }
}

// Both timers are single-shot; construction starts connecting at once.
TListener::TListener(QString address, int gatherMs) : FAddress(std::move(address)) {
    FRetry.setSingleShot(true);
    QObject::connect(&FRetry, &QTimer::timeout, [this] { Connect(); });
    FGather.setSingleShot(true);
    FGather.setInterval(gatherMs);
    QObject::connect(&FGather, &QTimer::timeout, [this] { Hand(); });
    Connect();
}

TListener::~TListener() {
    // The notifiers go first, so no socket signal reaches the connection after it is finished.
    FRead.reset();
    FWrite.reset();
    PQfinish(FConn);
}

void TListener::Connect() {
    const QByteArray uri = FAddress.toUtf8();
    // a cable pulled without a word is noticed by the keepalives within half a minute; the
    // address comes last, so what it says wins
    const char* keys[] = {"connect_timeout",     "application_name", "client_encoding", "keepalives_idle",
                          "keepalives_interval", "keepalives_count", "dbname",          nullptr};
    const char* values[] = {"10", "veltra-dms listener", "UTF8", "10", "5", "3", uri.constData(), nullptr};
    // The last argument, 1, makes the dbname value be read as a full connection string or URI
    // whose settings override the keys before it.
    FConn = PQconnectStartParams(keys, values, 1);
    if (!FConn || PQstatus(FConn) == CONNECTION_BAD) {
        Lost(FConn ? Trimmed(PQerrorMessage(FConn)) : QStringLiteral("out of memory"));
        return;
    }
    FState = sConnecting;
    // libpq's first step waits for the socket to take a write
    Watch(false, true);
}

void TListener::Watch(bool read, bool write) {
    // The old notifiers are replaced. While connecting, either notifier calls Poll; afterwards a
    // read calls Read and a write calls Flush.
    Unwatch();
    const int socket = PQsocket(FConn);
    if (socket < 0) {
        Lost(QStringLiteral("no socket"));
        return;
    }
    if (read) {
        FRead = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
        QObject::connect(FRead.get(), &QSocketNotifier::activated,
                         [this] { FState == sConnecting ? Poll() : Read(); });
    }
    if (write) {
        FWrite = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Write);
        QObject::connect(FWrite.get(), &QSocketNotifier::activated,
                         [this] { FState == sConnecting ? Poll() : Flush(); });
    }
}

void TListener::Unwatch() {
    // a notifier may be the one whose signal runs now: it goes once the signal has returned
    for (std::unique_ptr<QSocketNotifier>* n : {&FRead, &FWrite})
        if (*n) {
            (*n)->setEnabled(false);
            // release hands the notifier to deleteLater, so it is not deleted inside its own
            // signal.
            n->release()->deleteLater();
        }
}

void TListener::Poll() {
    switch (PQconnectPoll(FConn)) {
    case PGRES_POLLING_READING:
        Watch(true, false);
        return;
    case PGRES_POLLING_WRITING:
        Watch(false, true);
        return;
    case PGRES_POLLING_OK:
        break;
    default:
        Lost(Trimmed(PQerrorMessage(FConn)));
        return;
    }
    // Non-blocking mode keeps PQsendQuery and PQflush from stalling the event loop.
    PQsetnonblocking(FConn, 1);
    const QByteArray listen = QByteArrayLiteral("LISTEN ") + ChangeChannel;
    if (!PQsendQuery(FConn, listen.constData())) {
        Lost(Trimmed(PQerrorMessage(FConn)));
        return;
    }
    FState = sAsking;
    // Write readiness is watched only while PQflush reports data still waiting to be sent.
    Watch(true, PQflush(FConn) == 1);
}

void TListener::Flush() {
    // the LISTEN did not fit into the socket at once
    const int left = PQflush(FConn);
    if (left < 0)
        Lost(Trimmed(PQerrorMessage(FConn)));
    else if (left == 0)
        Watch(true, false);
}

void TListener::Read() {
    if (!PQconsumeInput(FConn)) {
        Lost(Trimmed(PQerrorMessage(FConn)));
        return;
    }
    // Results are drained until libpq has no complete one left; any result other than COMMAND_OK
    // counts as losing the connection.
    while (!PQisBusy(FConn)) {
        PGresult* result = PQgetResult(FConn);
        if (!result)
            break;
        const ExecStatusType status = PQresultStatus(result);
        const QString detail = Trimmed(PQresultErrorMessage(result));
        PQclear(result);
        if (status != PGRES_COMMAND_OK) {
            Lost(detail);
            return;
        }
        // The first successful result after the LISTEN marks the connection as listening, resets
        // the backoff to one second and re-arms the once-only error message.
        if (FState == sAsking) {
            FState = sListening;
            FRetryMs = 1000;
            FToldLost = false;
            if (FWasListening) {
                // what was announced while the connection was gone is lost: everything is read again
                Log().Msg(
                    QStringLiteral("Listening again to the other workstations' changes on %1").arg(FAddress));
                FPending.Everything = true;
                if (!FGather.isActive())
                    FGather.start();
            }
            FWasListening = true;
        }
    }
    bool heard = false;
    while (PGnotify* notice = PQnotifies(FConn)) {
        // Gather is called before the || so that every notice is parsed, even after an earlier one
        // was heard.
        heard = Gather(QByteArray(notice->extra), FPending) || heard;
        PQfreemem(notice);
    }
    // the first announcement sets the pace: a stream of them is handed over every GatherMs
    if (heard && !FGather.isActive())
        FGather.start();
}

// Can be called from any stage: it closes the connection, logs at most once per outage and
// schedules the next Connect.
void TListener::Lost(const QString& why) {
    Unwatch();
    PQfinish(FConn);
    FConn = nullptr;
    // told once until listening again, not at every try
    if (!FToldLost)
        Log().Error(
            QStringLiteral("Not listening to the other workstations' changes on %1 (%2); trying again")
                .arg(FAddress, why));
    FToldLost = true;
    FState = sIdle;
    FRetry.start(FRetryMs);
    // The delay grows after each loss: for example, 1000 ms becomes 2000 ms for the next failure,
    // up to LongestRetryMs.
    FRetryMs = std::min(FRetryMs * 2, LongestRetryMs);
}

void TListener::Hand() {
    if (FPending.Empty())
        return;
    // The pending set is moved out and reset before OnChanges runs, so notices that arrive during
    // the callback start a new batch.
    const TStoreChanges changes = std::move(FPending);
    FPending = {};
    if (OnChanges)
        OnChanges(changes);
}

} // namespace Postgres
