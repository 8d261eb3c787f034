#pragma once

#include "core/base/mException.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "device/mTypes.h"
#include "report/session/m.Export.h"

#include <QByteArray>
#include <QSaveFile>
#include <QStringEncoder>
#include <QStringView>
#include <functional>
#include <optional>

class TDB;

// An export file could not be made; the text names the file and says why. Nothing was left
// under the file's name (an older file of that name is untouched).
class EExportError : public EDmsError {
public:
    using EDmsError::EDmsError;
};

// A text file written as UTF-8 under a temporary name beside the target and renamed to it only
// when complete, so a full disk or a removed stick never leaves half a file under the chosen
// name. Written through a buffer, so a file of any size costs the same memory.
class TExportFile {
public:
    // Creates the missing folders and opens the temporary file; raises EExportError.
    explicit TExportFile(const QString& fileName);
    // Without Commit the temporary file is removed.
    ~TExportFile() = default;
    TExportFile(const TExportFile&) = delete;
    TExportFile& operator=(const TExportFile&) = delete;

    // Raw bytes, for the fixed ASCII parts.
    void Write(QByteArrayView bytes);
    // Text as UTF-8.
    void Write(QStringView text);
    // Text as XML character data: "&", "<" and ">" as entity references; characters XML cannot
    // carry (control characters other than tab, line feed and carriage return) are left out.
    void WriteXmlText(QStringView text);
    // A CSV field: enclosed in double quotes, inner double quotes doubled.
    void WriteCsvField(QStringView text);
    // A whole number in decimal digits, as QString::number writes it.
    void WriteNumber(qint64 value);
    // Writes what is buffered and puts the file in place of any older one; raises EExportError.
    void Commit();

    const QString& FileName() const { return FFileName; }

private:
    void Flush();
    [[noreturn]] void Fail();
    char* Reserve(qsizetype bytes);

    QString FFileName;
    QSaveFile FFile;
    QByteArray FBuffer;
    qsizetype FUsed = 0;
    QStringEncoder FEncoder{QStringEncoder::Utf8};
};

// The XML Spreadsheet 2003 text of one sheet of text cells, CR LF line ends, UTF-8 without
// byte-order mark. Rows are written as they come.
class TXmlSpreadsheetWriter {
public:
    // Writes the document frame up to the opening of the table; the created and saved times are
    // the program clock's now.
    TXmlSpreadsheetWriter(TExportFile& file, QStringView author);

    void BeginRow();
    // A data cell: tab-indented.
    void Cell(QStringView text);
    // A title cell: without the tab.
    void TitleCell(QStringView text);
    void EndRow();
    // Closes the table and the document (no line end after the last line) and commits the file.
    void Finish();

    // The bytes Cell writes for the text, for a cell that repeats row after row.
    static QByteArray CellBytes(QStringView text);

    // A moment in XML Schema form with milliseconds and the local offset: 2020-05-18T14:25:01.000+09:00.
    static QString XmlDateTime(const QDateTime& moment);

private:
    TExportFile& FFile;
};

// Called with (true, count) before the first row and with (false, index + 1) after each row written.
using TSaveProgress = std::function<void(bool total, int value)>;

// The per-patient files of the export dialog: date, time, meal marker and value of every reading
// of the source within the period, in the source's order.
class TGlucoseExportWriter {
public:
    TGlucoseExportWriter(const IGlucoseAdater& source, TExportFormat format = TExportFormat::Current());

    void SetOnSaveProgress(TSaveProgress progress) { FOnSaveProgress = std::move(progress); }

    // Without a period every reading is written. Raise EExportError.
    void SaveXls(const QString& fileName, const std::optional<TPeriod>& period = std::nullopt);
    void SaveCsv(const QString& fileName, const std::optional<TPeriod>& period = std::nullopt);
    void Save(TOutputFmt format, const QString& fileName,
              const std::optional<TPeriod>& period = std::nullopt);

    static QString Author() { return QStringLiteral("Veltra DMS"); }

private:
    template <class Row> void EachRow(const std::optional<TPeriod>& period, Row&& row);

    const IGlucoseAdater& FSource;
    TExportFormat FFormat;
    TSaveProgress FOnSaveProgress;
};

// The all-patients spreadsheet: every reading of every patient with the patient's data, 21
// columns under Korean titles, in every interface language. Read from the database patient by
// patient and written as it is read, so its memory does not grow with the number of readings.
class TExcelExportWriter {
public:
    static constexpr int ColumnCount = 21;

    explicit TExcelExportWriter(TExportFormat format = TExportFormat::Current())
        : FFormat(std::move(format)) {}

    // Writes every reading the database holds; returns the number of data rows. Raises EExportError
    // (and the database's errors).
    int Save(TDB& db, const QString& fileName);

    static QString Author() { return QStringLiteral("Talvex DMS"); }
    static const QString& Title(int column);

    // Gender 0 (female) gives "2", anything else "1".
    static QString ConvertGender(int gender);
    // Diabetes type 0 gives "1", 1 gives "2", 2 gives "Other"; an unknown type is empty.
    static QString ConvertDiabetesType(int type);
    // Event exactly 16 gives "1", exactly 32 "2", anything else is empty.
    static QString ConvertEvent(int event);
    // 2 hyper (value >= hyper, tested first), 1 hypo (value <= hypo), 0 in target.
    static int CalcRange(int value, int hypo, int hyper);

    // The 21 cell texts of one reading of a patient; serial is the patient's first meter's.
    void RowTexts(int number, const TUser& user, const QString& serial, const TGlucose& reading,
                  QString (&cells)[ColumnCount]) const;
    // The cells that are the patient's own, the same in each of the patient's rows: the name to
    // the low target (1 to 12) and the serial (20).
    static void PatientTexts(const TUser& user, const QString& serial, QString (&cells)[ColumnCount]);

private:
    TExportFormat FFormat;
};
