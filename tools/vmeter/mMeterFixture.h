#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// One stored reading of a virtual meter. Which fields go on the wire depends on the model:
// glucose meters send value, event, temperature and setting; HbA1c analysers add the second
// result, its reference kind and the strip bar code; lipid analysers send the test kind and
// the panel values.
struct TMeterReading {
    QDateTime Date;
    int Value = 0; // glucose in mg/dL, or the raw HbA1c result
    int Event = 0;
    int Temp = 0;
    int Setting = 0;
    int ValueSE = 0;
    int DataReference = 0;
    QString BarCode;
    QString Kind = QStringLiteral("multi"); // lipid: multi, multi-short, bg, tc, tg, hdl
    int TC = 0, TG = 0, HDL = 0;
};

// Readings from a CSV file (a header line naming the columns: date, value, event and any of
// temp, setting, valuese, dataref, barcode, kind, tc, tg, hdl) or a JSON file (an array of
// objects with the same keys, or an object with "readings"). Raises std::runtime_error with a
// clear text naming the file and line on anything it cannot read.
QList<TMeterReading> LoadMeterReadings(const QString& fileName);

// count glucose readings an hour apart from 2024-01-01 00:00, oldest first; every tenth value
// is 170 and every tenth from the fifth 426, whose frames carry a 0xAA inside.
QList<TMeterReading> GenerateMeterReadings(int count);
