/*
 * Turns CSV or JSON files into lists of TMeterReading, and also makes synthetic lists.
 * LoadMeterReadings reads the whole file and picks the reader by its suffix. Both readers reduce
 * each record to (column, text) pairs and pass them to ReadingOf, which checks names and values
 * and fills the reading. Every failure goes through Fail as a std::runtime_error whose text starts
 * with a location: the file and line, or the file and reading number.
 */
#include "tools/vmeter/mMeterFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const QString& where, const QString& what) {
    throw std::runtime_error((where + QStringLiteral(": ") + what).toStdString());
}

QDateTime ParseDate(const QString& text, const QString& where) {
    // Tries each format in turn and keeps the first valid parse, so a space or a 'T' may separate
    // date and time, with or without seconds; surrounding whitespace is trimmed first.
    for (const char* format :
         {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-ddTHH:mm"}) {
        const QDateTime d = QDateTime::fromString(text.trimmed(), QLatin1String(format));
        if (d.isValid())
            return d;
    }
    Fail(where, QStringLiteral("'%1' is not a date (yyyy-MM-dd HH:mm)").arg(text));
}

int ParseInt(const QString& text, const QString& where, const QString& column) {
    bool ok = false;
    // Base 0 lets Qt take the base from the prefix, so "0x1F" reads as 31 as well as plain decimal
    // text.
    const int v = text.trimmed().toInt(&ok, 0);
    if (!ok)
        Fail(where, QStringLiteral("%1 '%2' is not a number").arg(column, text));
    return v;
}

// ReadingOf indexes its target table by a column's position in this list, so the two must stay
// aligned.
const QStringList Columns = {QStringLiteral("date"),    QStringLiteral("value"),   QStringLiteral("event"),
                             QStringLiteral("temp"),    QStringLiteral("setting"), QStringLiteral("valuese"),
                             QStringLiteral("dataref"), QStringLiteral("barcode"), QStringLiteral("kind"),
                             QStringLiteral("tc"),      QStringLiteral("tg"),      QStringLiteral("hdl")};

const QStringList Kinds = {QStringLiteral("multi"), QStringLiteral("multi-short"), QStringLiteral("bg"),
                           QStringLiteral("tc"),    QStringLiteral("tg"),          QStringLiteral("hdl")};

// One reading from column name -> text.
TMeterReading ReadingOf(const QList<std::pair<QString, QString>>& fields, const QString& where) {
    TMeterReading r;
    bool hasDate = false;
    for (const auto& [column, text] : fields) {
        // Names are trimmed and lowercased, so " Value" and "VALUE" both match. A repeated column
        // overwrites the earlier value.
        const QString key = column.trimmed().toLower();
        if (key == u"date") {
            r.Date = ParseDate(text, where);
            hasDate = true;
        } else if (key == u"barcode") {
            r.BarCode = text;
        } else if (key == u"kind") {
            r.Kind = text.trimmed().toLower();
            if (!Kinds.contains(r.Kind))
                Fail(where, QStringLiteral("kind '%1' is not one of %2").arg(text, Kinds.join(u',')));
        } else if (Columns.contains(key)) {
            const int v = ParseInt(text, where, key);
            // Parallel to Columns. The null slots belong to date, barcode and kind, which the
            // branches above catch first, so only integer columns reach this table; "tg" is at
            // index 10 and writes r.TG.
            int* target[] = {nullptr,          &r.Value, &r.Event, &r.Temp, &r.Setting, &r.ValueSE,
                             &r.DataReference, nullptr,  nullptr,  &r.TC,   &r.TG,      &r.HDL};
            *target[Columns.indexOf(key)] = v;
        } else {
            Fail(where, QStringLiteral("unknown column '%1'").arg(column));
        }
    }
    // Only the date is required; an absent numeric column keeps its default of 0.
    if (!hasDate)
        Fail(where, QStringLiteral("a reading needs a date"));
    return r;
}

QList<TMeterReading> LoadCsv(const QByteArray& data, const QString& fileName) {
    QList<TMeterReading> readings;
    QStringList header;
    int lineNo = 0;
    // lineNo counts every physical line, blank and '#' lines included, so error locations match
    // the file; trimming also removes a trailing carriage return.
    for (const QByteArray& raw : data.split('\n')) {
        ++lineNo;
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u',');
        if (header.isEmpty()) {
            header = cells;
            continue;
        }
        const QString where = QStringLiteral("%1:%2").arg(fileName).arg(lineNo);
        // A header of date,value,event with a three-cell row passes; a two-cell row fails and
        // names its line.
        if (cells.size() != header.size())
            Fail(where, QStringLiteral("%1 cells, the header names %2").arg(cells.size()).arg(header.size()));
        QList<std::pair<QString, QString>> fields;
        for (int i = 0; i < cells.size(); ++i)
            fields.append({header[i], cells[i]});
        readings.append(ReadingOf(fields, where));
    }
    return readings;
}

QList<TMeterReading> LoadJson(const QByteArray& data, const QString& fileName) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (doc.isNull())
        Fail(fileName, error.errorString());
    // A top-level object without a "readings" array yields an empty array, so the result is no
    // readings rather than an error.
    const QJsonArray items =
        doc.isArray() ? doc.array() : doc.object().value(QStringLiteral("readings")).toArray();
    QList<TMeterReading> readings;
    for (int i = 0; i < items.size(); ++i) {
        const QString where = QStringLiteral("%1: reading %2").arg(fileName).arg(i + 1);
        if (!items[i].isObject())
            Fail(where, QStringLiteral("not an object"));
        QList<std::pair<QString, QString>> fields;
        const QJsonObject o = items[i].toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            fields.append({it.key(), it->isString() ? it->toString() : QString::number(it->toInteger())});
        readings.append(ReadingOf(fields, where));
    }
    return readings;
}

} // namespace

QList<TMeterReading> LoadMeterReadings(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail(fileName, file.errorString());
    const QByteArray data = file.readAll();
    return fileName.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) ? LoadJson(data, fileName)
                                                                           : LoadCsv(data, fileName);
}

QList<TMeterReading> GenerateMeterReadings(int count) {
    QList<TMeterReading> readings;
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0));
    for (int i = 0; i < count; ++i) {
        TMeterReading r;
        r.Date = start.addSecs(qint64(i) * 3600);
        // i = 0 gives 170, i = 5 gives 426 and i = 1 gives 40 + 53 = 93; the last form always
        // stays within 40..599.
        r.Value = i % 10 == 0 ? 170 : i % 10 == 5 ? 426 : 40 + (i * 53) % 560;
        r.Event = (i % 3 == 0) ? 0x10 : (i % 3 == 1) ? 0x20 : 0;
        r.Temp = 200 + i % 100;
        readings.append(r);
    }
    return readings;
}
