#include "report/session/mExportWriter.h"

#include "core/base/mClock.h"
#include "data/svc.DB.h"
#include "i18n/svc.i18n.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <charconv>
#include <unordered_map>

namespace {

// Big enough that the disk sees few large writes, small enough to stay out of the way.
constexpr qsizetype BufferSize = 256 * 1024;

QString CannotWrite(const QString& fileName, const QString& reason) {
    return QCoreApplication::translate("TExportFile", "The file %1 could not be written: %2")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

// What a character becomes in XML character data: itself (null), an entity reference, or nothing
// ("") for a character XML 1.0 cannot carry. U+FFFE and U+FFFF are no characters; a reader refuses
// the whole file for one.
const char* XmlReplacement(char16_t c) {
    switch (c) {
    case u'&':
        return "&amp;";
    case u'<':
        return "&lt;";
    case u'>':
        return "&gt;";
    default:
        if ((c >= 0x20 && c < 0xFFFE) || c == u'\t' || c == u'\n' || c == u'\r')
            return nullptr;
        return "";
    }
}

constexpr QByteArrayView CellOpen("<Cell><Data ss:Type=\"String\">");
constexpr QByteArrayView CellClose("</Data></Cell>\r\n");

} // namespace

TExportFile::TExportFile(const QString& fileName) : FFileName(fileName), FFile(fileName) {
    const QFileInfo info(fileName);
    if (!QDir().mkpath(info.absolutePath()))
        throw EExportError(QCoreApplication::translate("TExportFile", "The folder %1 could not be created.")
                               .arg(QDir::toNativeSeparators(info.absolutePath())));
    // never write into the target itself, even where no temporary file can be made beside it
    FFile.setDirectWriteFallback(false);
    if (!FFile.open(QIODevice::WriteOnly))
        Fail();
    FBuffer.resize(BufferSize);
}

void TExportFile::Fail() {
    const QString reason = FFile.errorString();
    FFile.cancelWriting();
    throw EExportError(CannotWrite(FFileName, reason));
}

char* TExportFile::Reserve(qsizetype bytes) {
    if (FUsed + bytes > FBuffer.size()) {
        Flush();
        if (bytes > FBuffer.size())
            FBuffer.resize(bytes);
    }
    return FBuffer.data() + FUsed;
}

void TExportFile::Flush() {
    if (FUsed == 0)
        return;
    if (FFile.write(FBuffer.constData(), FUsed) != FUsed)
        Fail();
    FUsed = 0;
}

void TExportFile::Write(QByteArrayView bytes) {
    char* out = Reserve(bytes.size());
    memcpy(out, bytes.data(), size_t(bytes.size()));
    FUsed += bytes.size();
}

void TExportFile::Write(QStringView text) {
    char* out = Reserve(FEncoder.requiredSpace(text.size()));
    FUsed = FEncoder.appendToBuffer(out, text) - FBuffer.data();
}

void TExportFile::WriteXmlText(QStringView text) {
    qsizetype run = 0; // start of the characters not written yet
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char* replacement = XmlReplacement(text[i].unicode());
        if (!replacement)
            continue;
        Write(text.sliced(run, i - run));
        Write(QByteArrayView(replacement));
        run = i + 1;
    }
    Write(text.sliced(run));
}

void TExportFile::WriteNumber(qint64 value) {
    constexpr qsizetype Digits = 24;
    char* out = Reserve(Digits);
    FUsed = std::to_chars(out, out + Digits, value).ptr - FBuffer.data();
}

void TExportFile::WriteCsvField(QStringView text) {
    Write(QByteArrayView("\""));
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'"') {
            Write(text.sliced(run, i + 1 - run)); // the quote once here, once more as the next run's start
            run = i;
        }
    Write(text.sliced(run));
    Write(QByteArrayView("\""));
}

void TExportFile::Commit() {
    Flush();
    if (!FFile.commit()) {
        const QString reason = FFile.errorString();
        throw EExportError(CannotWrite(FFileName, reason));
    }
}

TXmlSpreadsheetWriter::TXmlSpreadsheetWriter(TExportFile& file, QStringView author) : FFile(file) {
    FFile.Write(QByteArrayView("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                               "<?mso-application progid=\"Excel.Sheet\"?>\r\n"
                               "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\r\n"
                               " xmlns:c=\"urn:schemas-microsoft-com:office:component:spreadsheet\"\r\n"
                               " xmlns:html=\"http://www.w3.org/TR/REC-html40\""
                               " xmlns:o=\"urn:schemas-microsoft-com:office:office\"\r\n"
                               " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"\r\n"
                               " xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\r\n"
                               "<DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">\r\n"
                               "  <Author>"));
    FFile.WriteXmlText(author);
    FFile.Write(QByteArrayView("</Author>\r\n\t<LastAuthor>"));
    FFile.WriteXmlText(author);
    FFile.Write(QByteArrayView("</LastAuthor>\r\n\t<Created>"));
    FFile.Write(XmlDateTime(TClock::Now()));
    FFile.Write(QByteArrayView("</Created>\r\n\t<LastSaved>"));
    FFile.Write(XmlDateTime(TClock::Now()));
    FFile.Write(QByteArrayView("</LastSaved>\r\n"
                               "</DocumentProperties>\r\n"
                               "<Worksheet ss:Name=\"Sheet1\">\r\n"
                               "<Table>\r\n"));
}

void TXmlSpreadsheetWriter::BeginRow() {
    FFile.Write(QByteArrayView("<Row>\r\n"));
}

void TXmlSpreadsheetWriter::Cell(QStringView text) {
    FFile.Write(QByteArrayView("\t"));
    TitleCell(text);
}

void TXmlSpreadsheetWriter::TitleCell(QStringView text) {
    FFile.Write(CellOpen);
    FFile.WriteXmlText(text);
    FFile.Write(CellClose);
}

QByteArray TXmlSpreadsheetWriter::CellBytes(QStringView text) {
    QString data;
    data.reserve(text.size());
    for (QChar c : text)
        if (const char* replacement = XmlReplacement(c.unicode()))
            data += QLatin1String(replacement);
        else
            data += c;
    QByteArray bytes("\t");
    bytes.append(CellOpen).append(data.toUtf8()).append(CellClose);
    return bytes;
}

void TXmlSpreadsheetWriter::EndRow() {
    FFile.Write(QByteArrayView("</Row>\r\n"));
}

void TXmlSpreadsheetWriter::Finish() {
    FFile.Write(QByteArrayView("</Table>\r\n</Worksheet>\r\n</Workbook>"));
    FFile.Commit();
}

QString TXmlSpreadsheetWriter::XmlDateTime(const QDateTime& moment) {
    const int offset = moment.offsetFromUtc();
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

namespace {
// A reading's date and time fields for their texts: as a UTC date-time they are formatted as they
// stand, without a time-zone look-up per reading and without a shift out of a summer-time gap.
QDateTime ShownMoment(const TReadingTime& at) {
    return QDateTime(at.Date(), at.Time(), Qt::UTC);
}
} // namespace

TGlucoseExportWriter::TGlucoseExportWriter(const IGlucoseAdater& source, TExportFormat format)
    : FSource(source), FFormat(std::move(format)) {}

template <class Row> void TGlucoseExportWriter::EachRow(const std::optional<TPeriod>& period, Row&& row) {
    const int count = FSource.Count();
    if (FOnSaveProgress)
        FOnSaveProgress(true, count);
    QString cells[4];
    // the days of the period, compared with the readings' day fields
    const qint64 first = period ? period->Min.date().toJulianDay() : 0;
    const qint64 last = period ? period->Max.date().toJulianDay() : 0;
    for (int i = 0; i < count; ++i) {
        const TReadingTime at = FSource.GetReadingTime(i);
        if (period && (at.Day < first || last < at.Day))
            continue;
        const QDateTime moment = ShownMoment(at);
        cells[0] = FFormat.DateText(moment);
        cells[1] = FFormat.TimeText(moment);
        cells[2] = Ti18n::GlucoseEventStr(FSource.GetEvent(i));
        cells[3] = FFormat.ValueText(FSource.GetValue(i));
        row(cells);
        if (FOnSaveProgress)
            FOnSaveProgress(false, i + 1);
    }
}

void TGlucoseExportWriter::SaveXls(const QString& fileName, const std::optional<TPeriod>& period) {
    TExportFile file(fileName);
    TXmlSpreadsheetWriter sheet(file, Author());
    EachRow(period, [&](const QString(&cells)[4]) {
        sheet.BeginRow();
        for (const QString& cell : cells)
            sheet.Cell(cell);
        sheet.EndRow();
    });
    sheet.Finish();
}

// UTF-8 like everything else here (no system code page on Linux can carry every language's texts),
// without a byte-order mark, so a period without readings stays a file of zero bytes.
void TGlucoseExportWriter::SaveCsv(const QString& fileName, const std::optional<TPeriod>& period) {
    TExportFile file(fileName);
    EachRow(period, [&](const QString(&cells)[4]) {
        for (int c = 0; c < 4; ++c) {
            if (c > 0)
                file.Write(QByteArrayView(","));
            file.WriteCsvField(cells[c]);
        }
        file.Write(QByteArrayView("\r\n"));
    });
    file.Commit();
}

void TGlucoseExportWriter::Save(TOutputFmt format, const QString& fileName,
                                const std::optional<TPeriod>& period) {
    if (format == ofCsv)
        SaveCsv(fileName, period);
    else
        SaveXls(fileName, period);
}

const QString& TExcelExportWriter::Title(int column) {
    static const QString titles[ColumnCount] = {
        QStringLiteral("구분번호"),       QStringLiteral("성 명"),        QStringLiteral("이메일"),
        QStringLiteral("전화번호"),       QStringLiteral("성별"),         QStringLiteral("생년월일"),
        QStringLiteral("만 나이"),        QStringLiteral("키(cm)"),       QStringLiteral("몸무게(kg)"),
        QStringLiteral("당뇨유형"),       QStringLiteral("당뇨병발병일"), QStringLiteral("목표혈당(고)"),
        QStringLiteral("목표혈당(저)"),   QStringLiteral("측정일"),       QStringLiteral("측정시간"),
        QStringLiteral("식전/식후"),      QStringLiteral("측정값"),       QStringLiteral("저혈당(발생)"),
        QStringLiteral("목표혈당(발생)"), QStringLiteral("고혈당(발생)"), QStringLiteral("장치Serial")};
    return titles[column];
}

QString TExcelExportWriter::ConvertGender(int gender) {
    return gender == 0 ? QStringLiteral("2") : QStringLiteral("1");
}

QString TExcelExportWriter::ConvertDiabetesType(int type) {
    switch (type) {
    case 0:
        return QStringLiteral("1");
    case 1:
        return QStringLiteral("2");
    case 2:
        return QStringLiteral("Other");
    default:
        return {};
    }
}

QString TExcelExportWriter::ConvertEvent(int event) {
    if (event == 16)
        return QStringLiteral("1");
    if (event == 32)
        return QStringLiteral("2");
    return {};
}

int TExcelExportWriter::CalcRange(int value, int hypo, int hyper) {
    if (value >= hyper)
        return 2;
    if (value <= hypo)
        return 1;
    return 0;
}

void TExcelExportWriter::PatientTexts(const TUser& user, const QString& serial,
                                      QString (&cells)[ColumnCount]) {
    cells[1] = Ti18n::FullName(user.FirstName, user.LastName);
    cells[2] = user.Email;
    cells[3] = user.Phonenumber;
    cells[4] = ConvertGender(user.Gender);
    cells[5] = user.Birthdate;
    cells[6].clear(); // age in full years: never filled
    cells[7] = user.Height;
    cells[8] = user.Weight;
    cells[9] = ConvertDiabetesType(user.DiabetesType);
    cells[10] = user.DiabeticSince;
    cells[11] = QString::number(user.Hyper);
    cells[12] = QString::number(user.Hypo);
    cells[20] = serial;
}

namespace {
// "1" for a flag that is set, "0" for one that is not.
QString Flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The date and time of a reading whose stored text cannot be read is the moment of the export.
TReadingTime ReadingTimeOf(const TGlucose& reading) {
    const std::optional<TReadingTime> at = TReadingTime::Parse(reading.Date);
    return at ? *at : TReadingTime::Of(QDateTime::currentDateTime());
}
} // namespace

void TExcelExportWriter::RowTexts(int number, const TUser& user, const QString& serial,
                                  const TGlucose& reading, QString (&cells)[ColumnCount]) const {
    PatientTexts(user, serial, cells);
    const QDateTime moment = ShownMoment(ReadingTimeOf(reading));
    const int range = CalcRange(reading.Value, user.Hypo, user.Hyper);
    cells[0] = QString::number(number);
    cells[13] = FFormat.DateText(moment);
    cells[14] = FFormat.TimeText(moment);
    cells[15] = ConvertEvent(reading.Event);
    cells[16] = QString::number(reading.Value);
    cells[17] = Flag(range == 1);
    cells[18] = Flag(range == 0);
    cells[19] = Flag(range == 2);
}

namespace {

// The cells of the all-patients file that repeat from row to row, as the file's bytes, each made
// once: a patient's own cells, the date of a day, a time of day, a marker, a range's flags. Only the
// row number and the value are written for every reading.
class TRepeatedCells {
public:
    explicit TRepeatedCells(const TExportFormat& format) : FFormat(format) {
        for (int event : {0, 16, 32})
            FEvents.push_back(TXmlSpreadsheetWriter::CellBytes(TExcelExportWriter::ConvertEvent(event)));
        for (int range = 0; range < 3; ++range)
            FRanges[range] = TXmlSpreadsheetWriter::CellBytes(Flag(range == 1)) +
                             TXmlSpreadsheetWriter::CellBytes(Flag(range == 0)) +
                             TXmlSpreadsheetWriter::CellBytes(Flag(range == 2));
    }

    // A patient's cells before the date (the name to the low target) and the meter's serial.
    struct TPatient {
        QByteArray Before;
        QByteArray Serial;
    };
    static TPatient Patient(const TUser& user, const QString& serial) {
        QString cells[TExcelExportWriter::ColumnCount];
        TExcelExportWriter::PatientTexts(user, serial, cells);
        TPatient patient;
        for (int c = 1; c <= 12; ++c)
            patient.Before += TXmlSpreadsheetWriter::CellBytes(cells[c]);
        patient.Serial = TXmlSpreadsheetWriter::CellBytes(cells[20]);
        return patient;
    }

    // Readings come patient by patient in stored order: the day changes seldom from one to the next.
    const QByteArray& Date(const TReadingTime& at) {
        // without a pattern the text is the whole date and time
        const qint64 key = FFormat.DateFmt.isEmpty() ? at.Stamp() : at.Day;
        if (!FDateKey || *FDateKey != key) {
            FDate = TXmlSpreadsheetWriter::CellBytes(FFormat.DateText(ShownMoment(at)));
            FDateKey = key;
        }
        return FDate;
    }
    // The times of day repeat from day to day; kept up to a bound, so that readings to the second
    // over years do not make the memory grow.
    const QByteArray& Time(const TReadingTime& at) {
        constexpr size_t MaxTimes = 4096;
        const qint64 key = FFormat.TimeFmt.isEmpty() ? at.Stamp() : at.MSecs;
        if (FTimes.size() >= MaxTimes && !FTimes.contains(key))
            FTimes.clear();
        const auto [time, added] = FTimes.try_emplace(key);
        if (added)
            time->second = TXmlSpreadsheetWriter::CellBytes(FFormat.TimeText(ShownMoment(at)));
        return time->second;
    }
    const QByteArray& Event(int event) const { return FEvents[event == 16 ? 1 : event == 32 ? 2 : 0]; }
    const QByteArray& Range(int range) const { return FRanges[range]; }

private:
    const TExportFormat& FFormat;
    std::vector<QByteArray> FEvents;
    QByteArray FRanges[3];
    std::optional<qint64> FDateKey;
    QByteArray FDate;
    std::unordered_map<qint64, QByteArray> FTimes;
};

} // namespace

int TExcelExportWriter::Save(TDB& db, const QString& fileName) {
    // Patients and meters are few; readings are many and pass one at a time.
    const std::vector<TUser> users = db.Users(false);
    std::unordered_map<int, QString> serials; // of each patient's first meter (meters come by key)
    for (const TDevice& device : db.Devices(false))
        serials.try_emplace(device.UserID, device.SerialNo);
    struct TPatient {
        const TUser* User;
        TRepeatedCells::TPatient Cells;
    };
    std::unordered_map<int, TPatient> byID;
    for (const TUser& user : users) {
        const auto serial = serials.find(user.ID);
        byID.try_emplace(user.ID,
                         TPatient{&user, TRepeatedCells::Patient(
                                             user, serial == serials.end() ? QString() : serial->second)});
    }

    TExportFile file(fileName);
    TXmlSpreadsheetWriter sheet(file, Author());
    sheet.BeginRow();
    for (int c = 0; c < ColumnCount; ++c)
        sheet.TitleCell(Title(c));
    sheet.EndRow();
    TRepeatedCells repeated(FFormat);
    int number = 0;
    db.EachUserGlucose([&](const TGlucose& reading) {
        const auto found = byID.find(reading.UserID);
        if (found == byID.end())
            return; // a reading whose patient is gone belongs to no one's rows
        const TPatient& patient = found->second;
        // the cells in the order of the titles, as RowTexts makes them
        file.Write(QByteArrayView("<Row>\r\n\t"));
        file.Write(CellOpen);
        file.WriteNumber(number++);
        file.Write(CellClose);
        file.Write(patient.Cells.Before);
        const std::optional<TReadingTime> at = TReadingTime::Parse(reading.Date);
        if (at) {
            file.Write(repeated.Date(*at));
            file.Write(repeated.Time(*at));
        } else {
            const QDateTime now = ShownMoment(ReadingTimeOf(reading));
            file.Write(TXmlSpreadsheetWriter::CellBytes(FFormat.DateText(now)));
            file.Write(TXmlSpreadsheetWriter::CellBytes(FFormat.TimeText(now)));
        }
        file.Write(repeated.Event(reading.Event));
        file.Write(QByteArrayView("\t"));
        file.Write(CellOpen);
        file.WriteNumber(reading.Value);
        file.Write(CellClose);
        file.Write(repeated.Range(CalcRange(reading.Value, patient.User->Hypo, patient.User->Hyper)));
        file.Write(patient.Cells.Serial);
        file.Write(QByteArrayView("</Row>\r\n"));
    });
    sheet.Finish();
    return number;
}
