#pragma once

#include "data/m.db.h"
#include "tools/vmeter/mMeterHistory.h"

#include <QMap>
#include <QStringList>
#include <vector>

// What a meter's life should leave in the store, for the tests that play one.
namespace MeterLife {

// Readings as the store keeps them ("date value event"), in order.
QStringList Readings(const QList<TMeterReading>& readings);
QStringList Readings(const std::vector<TGlucose>& stored);

// The readings with the order of readings taken in one minute left open (nothing tells it when
// a download holds nothing else).
QStringList MinuteOrder(QStringList readings);

// Empty when both hold the same readings, each as often; else the readings that differ.
QString Difference(const QStringList& stored, const QStringList& held);

// How many of the readings a download brought first have dates that cannot be right, as the
// user is told: more than two hours after the download, or before the previous completed one.
int ExpectedClockSuspects(const TMeterHistory::TDownload& download, const QDateTime& previousDownload);

} // namespace MeterLife
