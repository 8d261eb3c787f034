/*
 * Tests the two export writers and the file layer beneath them. The per-patient writer turns
 * readings from an in-memory source into CSV or an XML spreadsheet. The all-patients writer turns
 * every stored patient's readings into one spreadsheet with fixed titles. Expected files are built
 * byte for byte from Head, Row and Tail, and ExportTest pins the clock and the time zone so the
 * document stamps and their offset never change. Further tests cover escaping, range
 * classification, failed or interrupted writes that must leave an older file alone, and, when
 * soffice is installed, reading the spreadsheets back with the same cells.
 */
#include "../data/DataTestHelpers.h"
#include "core/base/mClock.h"
#include "data/svc.DB.h"
#include "glucose/mLanguage.h"
#include "i18n/svc.i18n.h"
#include "report/session/mExportWriter.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>

namespace {

// Readings held in memory, in the order given.
class TListSource : public IGlucoseAdater {
public:
    // One reading held by the source. Event is a bit set: the expected texts show 16 as pre-meal,
    // 32 as post-meal and 2 as control solution.
    struct TReading {
        QDateTime Moment;
        int Value;
        int Event;
    };
    std::vector<TReading> Readings;

    // Each accessor reads through at(), so an index outside the list throws std::out_of_range
    // instead of reading past the vector.
    int GetCount() const override { return int(Readings.size()); }
    int GetValue(int index) const override { return Readings.at(size_t(index)).Value; }
    int GetEvent(int index) const override { return Readings.at(size_t(index)).Event; }
    QDateTime GetDateTime(int index) const override { return Readings.at(size_t(index)).Moment; }
    // The date text is derived from the moment through StoredTime::Text, so it always agrees with
    // GetDateTime for the same index.
    QString GetDate(int index) const override { return StoredTime::Text(GetDateTime(index)); }
};

// Every reading of these tests falls in the same March; only the day and the time of day vary
// between them.
QDateTime At(int day, int hour, int minute) {
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

// The document frame up to the table, with the clock standing at 2026-05-18 14:25:01.123 in Seoul.
QByteArray Head(const char* author) {
    // Lines end with CRLF. Every property line except Author is tab-indented, and Author and
    // LastAuthor both take the given name. Created and LastSaved are the clock set in
    // ExportTest::SetUp, with the fixed offset of the zone chosen there, so changing that setup
    // changes these bytes.
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                      "<?mso-application progid=\"Excel.Sheet\"?>\r\n"
                      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\r\n"
                      " xmlns:c=\"urn:schemas-microsoft-com:office:component:spreadsheet\"\r\n"
                      " xmlns:html=\"http://www.w3.org/TR/REC-html40\" "
                      "xmlns:o=\"urn:schemas-microsoft-com:office:office\"\r\n"
                      " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"\r\n"
                      " xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\r\n"
                      "<DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">\r\n"
                      "  <Author>") +
           author + "</Author>\r\n\t<LastAuthor>" + author +
           "</LastAuthor>\r\n"
           "\t<Created>2026-05-18T14:25:01.123+09:00</Created>\r\n"
           "\t<LastSaved>2026-05-18T14:25:01.123+09:00</LastSaved>\r\n"
           "</DocumentProperties>\r\n"
           "<Worksheet ss:Name=\"Sheet1\">\r\n"
           "<Table>\r\n";
}

// The frame closes without a final line break, so every expected file ends right after the
// Workbook tag.
const QByteArray Tail = "</Table>\r\n</Worksheet>\r\n</Workbook>";

// One row of data cells (tab-indented), texts already in their written form.
QByteArray Row(std::initializer_list<const char*> cells, bool title = false) {
    // Title rows have no tab before each cell, data rows do. Every cell is typed as a string,
    // numbers included.
    QByteArray row = "<Row>\r\n";
    for (const char* cell : cells)
        row +=
            QByteArray(title ? "" : "\t") + "<Cell><Data ss:Type=\"String\">" + cell + "</Data></Cell>\r\n";
    return row + "</Row>\r\n";
}

// Every file in the folder (the temporary files of a failed write too).
QStringList FilesIn(const QString& folder) {
    // Hidden files are listed too, so a temporary file left beside the target would make the
    // comparisons fail.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Before each test it pins the time zone and the clock and sets up a mg/dL format with a point
// separator. The source holds four readings chosen to hit the display limits and both meal bits.
class ExportTest : public DatabaseTest {
protected:
    void SetUp() override {
        // a zone without summer time, so the written offset is known
        const char* tz = std::getenv("TZ");
        FOldTz = tz ? QByteArray(tz) : QByteArray();
        FHadTz = tz != nullptr;
        qputenv("TZ", "Asia/Seoul");
        // tzset makes the C library read the new TZ now; without it the written offset would
        // follow the zone the process started in.
        tzset();
        DatabaseTest::SetUp();
        // The writers take the document's Created and LastSaved stamps from this clock, and Head
        // repeats exactly this moment.
        TClock::Set(QDateTime(QDate(2026, 5, 18), QTime(14, 25, 1, 123)));
        FFmt.Unit = guMgdL;
        FFmt.DecimalSeparator = u'.';
        // In these format strings mm is the month in dates and the minutes in times, as the
        // expected texts show: a reading at 07:05 on the fourth writes its month as 03 and its
        // time as 07:05.
        FFmt.DateFmt = QStringLiteral("yyyy/mm/dd");
        FFmt.TimeFmt = QStringLiteral("HH:mm");
        // pre-meal, post-meal at the lowest number shown, control solution above the range, and
        // a reading of the next day
        FSource.Readings = {
            {At(4, 7, 5), 100, 16}, {At(4, 12, 30), 10, 32}, {At(5, 23, 59), 601, 2}, {At(6, 0, 0), 9, 48}};
    }
    void TearDown() override {
        // Teardown runs in the reverse order of SetUp: the clock is reset first, and the zone is
        // restored only after the database teardown.
        TClock::Reset();
        DatabaseTest::TearDown();
        if (FHadTz)
            qputenv("TZ", FOldTz);
        else
            qunsetenv("TZ");
        tzset();
    }
    // Outputs go into an out folder under the work folder. That folder does not exist beforehand,
    // so the writers must create it.
    QString Out(const QString& name) const { return FWorkDir.filePath(QStringLiteral("out/") + name); }

    TExportFormat FFmt;
    TListSource FSource;
    QByteArray FOldTz;
    bool FHadTz = false;
};

TEST_F(ExportTest, PatientSpreadsheetIsTheFrameWithOneRowOfFourCellsPerReadingInThePeriod) {
    TGlucoseExportWriter writer(FSource, FFmt);
    std::vector<std::pair<bool, int>> progress;
    // Each progress call is recorded as a (total, value) pair so the order of the calls can be
    // checked.
    writer.SetOnSaveProgress([&](bool total, int value) { progress.emplace_back(total, value); });
    const QString file = Out(QStringLiteral("sub/folder/patient.xls")); // missing folders are made
    // Only the dates of the period count: the times 15:00 and 01:00 are ignored, so both whole
    // days are in and the reading of day 6 is out.
    writer.SaveXls(file, TPeriod{At(4, 15, 0), At(5, 1, 0)});           // whole days, both ends
    // The reading of 601 is written Hi and its control-solution event CS. The post-meal 10 is
    // still written as a number.
    EXPECT_EQ(FileBytes(file), Head("Veltra DMS") + Row({"2026/03/04", "07:05", "Pre-meal", "100"}) +
                                   Row({"2026/03/04", "12:30", "Post-meal", "10"}) +
                                   Row({"2026/03/05", "23:59", "CS", "Hi"}) + Tail);
    // The total comes first and is 4, the source's whole count, although only three rows are
    // written. Then there is one call per written row, with values 1, 2 and 3.
    const std::vector<std::pair<bool, int>> expected{{true, 4}, {false, 1}, {false, 2}, {false, 3}};
    EXPECT_EQ(progress, expected);
    // Only the target exists in the newly made folder, so a successful save leaves no temporary
    // file behind.
    EXPECT_EQ(FilesIn(Out(QStringLiteral("sub/folder"))), QStringList{QStringLiteral("patient.xls")});
}

TEST_F(ExportTest, PatientCsvInMmolWithTheUsersSeparatorAndDateFormat) {
    // In mmol/L with a comma separator, 100 writes 5,5 and 10 writes 0,5. Every field is quoted
    // and each row ends with CRLF.
    FFmt.Unit = guMmolL;
    FFmt.DecimalSeparator = u',';
    FFmt.DateFmt = QStringLiteral("dd.mm.yyyy");
    TGlucoseExportWriter writer(FSource, FFmt);
    const QString file = Out(QStringLiteral("patient.csv"));
    // With no period, every reading is written, so the 9 appears as Lo. Its event 48 carries both
    // meal bits and is written Pre-meal.
    writer.SaveCsv(file); // every reading
    EXPECT_EQ(FileBytes(file), QByteArray("\"04.03.2026\",\"07:05\",\"Pre-meal\",\"5,5\"\r\n"
                                          "\"04.03.2026\",\"12:30\",\"Post-meal\",\"0,5\"\r\n"
                                          "\"05.03.2026\",\"23:59\",\"CS\",\"Hi\"\r\n"
                                          "\"06.03.2026\",\"00:00\",\"Pre-meal\",\"Lo\"\r\n"));
    // the spreadsheet carries the same texts
    writer.Save(ofExcel, Out(QStringLiteral("patient.xls")), TPeriod{At(6, 0, 0), At(6, 0, 0)});
    EXPECT_EQ(FileBytes(Out(QStringLiteral("patient.xls"))),
              Head("Veltra DMS") + Row({"06.03.2026", "00:00", "Pre-meal", "Lo"}) + Tail);
}

// A period without readings still creates the CSV, with zero bytes, and a spreadsheet that is the
// frame alone.
TEST_F(ExportTest, EmptyPeriodGivesAnEmptyCsvAndAnEmptyTable) {
    TGlucoseExportWriter writer(FSource, FFmt);
    const TPeriod none{At(20, 0, 0), At(21, 0, 0)};
    writer.Save(ofCsv, Out(QStringLiteral("empty.csv")), none);
    writer.Save(ofExcel, Out(QStringLiteral("empty.xls")), none);
    EXPECT_TRUE(QFileInfo::exists(Out(QStringLiteral("empty.csv"))));
    EXPECT_EQ(FileBytes(Out(QStringLiteral("empty.csv"))), QByteArray());
    EXPECT_EQ(FileBytes(Out(QStringLiteral("empty.xls"))), Head("Veltra DMS") + Tail);
}

// Uses TExportFile directly. WriteXmlText escapes &, < and > but keeps quotes, apostrophes and the
// tab. It drops the other control characters as well as U+FFFE and U+FFFF, and keeps U+FFFD.
// WriteCsvField quotes each field and doubles the quotes inside it, but writes no separator, so
// the three fields run together: a lone quote becomes four quotes and an empty field becomes two.
TEST(ExportText, XmlAndCsvEscaping) {
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("a.txt"));
    {
        TExportFile file(xml);
        // control characters and the two non-characters U+FFFE and U+FFFF are not XML
        file.WriteXmlText(u"Kim & Lee <kim@x> \"q\" 'a' \x01tab\there\uFFFE\uFFFF\uFFFD");
        file.Write(QByteArrayView("|"));
        file.WriteCsvField(u"say \"hi\"");
        file.WriteCsvField(u"\"");
        file.WriteCsvField(u"");
        file.Commit();
    }
    EXPECT_EQ(FileBytes(xml), QByteArray("Kim &amp; Lee &lt;kim@x&gt; \"q\" 'a' tab\there\xEF\xBF\xBD|"
                                         "\"say \"\"hi\"\"\"\"\"\"\"\"\""));
}

// A patient with the target range 70-180 and two meters, one without readings, one with readings
// but no meter, one whose hypo limit is not below its hyper limit.
TEST_F(ExportTest, AllPatientsFileHasKoreanTitlesAndOneRowPerReading) {
    TDB& db = TDB::Instance();
    db.Option().GlucoseUnit = guMmolL; // the file keeps mg/dL whatever the unit
    TUser kim;
    kim.FirstName = QStringLiteral("Kim");
    kim.LastName = QStringLiteral("Lee");
    kim.Email = QStringLiteral("kim&lee<1>@mail.kr");
    kim.Phonenumber = QStringLiteral("010-1234");
    kim.Gender = 0;
    kim.Birthdate = QStringLiteral("1970-01-02 00:00:00.000");
    kim.Height = QStringLiteral("170");
    kim.Weight = QStringLiteral("65.5");
    kim.DiabetesType = 1;
    kim.DiabeticSince = QStringLiteral("2001-02-03 00:00:00.000");
    kim.Hypo = 70;
    kim.Hyper = 180;
    TDevice first, second;
    first.SerialNo = QStringLiteral("SN-1");
    first.DeviceIDCode = QStringLiteral("A1");
    second.SerialNo = QStringLiteral("SN-2");
    second.DeviceIDCode = QStringLiteral("A2");
    kim.Devices = {first, second};
    // Four readings sit on and just inside the bounds 70 and 180, a minute apart, with pre-meal,
    // post-meal, control-solution and both-meal events.
    for (auto [value, event, minute] : {std::tuple{70, 16, 0}, {71, 32, 1}, {179, 2, 2}, {180, 48, 3}}) {
        TGlucose g;
        g.Value = value;
        g.Event = event;
        g.Date = QStringLiteral("2026-03-04 08:%1:00.000").arg(minute, 2, 10, QLatin1Char('0'));
        kim.Glucoses.push_back(g);
    }
    TUser empty;
    empty.FirstName = QStringLiteral("No");
    empty.LastName = QStringLiteral("Readings");
    TUser odd;
    odd.FirstName = QStringLiteral("Odd");
    odd.Gender = 1;
    odd.DiabetesType = 2;
    odd.Hypo = 200;
    odd.Hyper = 100;
    for (int value : {150, 50}) {
        TGlucose g;
        g.Value = value;
        g.Date = QStringLiteral("2026-03-05 21:00:00.000");
        odd.Glucoses.push_back(g);
    }
    // All three users are stored. The one without readings contributes no row to the file.
    db.UserUpdate(kim);
    db.UserUpdate(empty);
    db.UserUpdate(odd);
    // a reading whose patient is gone
    ExecSql(DbFile(), QStringLiteral("INSERT INTO glucoses (userID, deviceID, value, event, date) "
                                     "VALUES (99, 0, 120, 0, '2026-03-05 21:00:00.000')"));

    TExcelExportWriter writer(FFmt);
    const QString file = Out(QStringLiteral("DMS_20260518142501.xls"));
    // Save returns the number of reading rows: four for the first patient and two for the odd one.
    // The reading of the missing user 99 adds nothing.
    EXPECT_EQ(writer.Save(db, file), 6);
    // The first patient's own cells repeat on each row. The e-mail is XML-escaped, gender 0 is
    // written 2, the age cell stays empty and diabetes type 1 is written 2.
    const char* k[] = {"Kim Lee",
                       "kim&amp;lee&lt;1&gt;@mail.kr",
                       "010-1234",
                       "2",
                       "1970-01-02 00:00:00.000",
                       "",
                       "170",
                       "65.5",
                       "2",
                       "2001-02-03 00:00:00.000"};
    // Builds one row of the first patient. The number counts from 0 across the whole file, the
    // hyper limit 180 comes before the hypo limit 70, and the three flags mark low, in range and
    // high. The first meter's serial fills the last cell.
    auto kimRow = [&](const char* n, const char* time, const char* meal, const char* value, const char* hypo,
                      const char* in, const char* hyper) {
        return Row({n,     k[0], k[1],         k[2], k[3], k[4],  k[5], k[6], k[7],  k[8],  k[9],
                    "180", "70", "2026/03/04", time, meal, value, hypo, in,   hyper, "SN-1"});
    };
    // The odd patient's limits are written as stored, 100 in the high column and 200 in the low
    // one. Gender 1 writes 1, diabetes type 2 writes Other, and having no meter leaves the serial
    // empty.
    auto oddRow = [&](const char* n, const char* value, const char* hypo, const char* hyper) {
        return Row({n,     "Odd", "",           "",      "1", "",    "",   "",  "",    "Other", "",
                    "100", "200", "2026/03/05", "21:00", "",  value, hypo, "0", hyper, ""});
    };
    // The all-patients frame carries its own author name and a Korean title row. The meal cell is
    // 1 for pre-meal, 2 for post-meal, and empty for control solution or both bits. With limits
    // 200 and 100, the reading of 150 counts as high and 50 as low.
    const QByteArray expected =
        Head("Talvex DMS") +
        Row({"구분번호",       "성 명",        "이메일",     "전화번호",  "성별",         "생년월일",
             "만 나이",        "키(cm)",       "몸무게(kg)", "당뇨유형",  "당뇨병발병일", "목표혈당(고)",
             "목표혈당(저)",   "측정일",       "측정시간",   "식전/식후", "측정값",       "저혈당(발생)",
             "목표혈당(발생)", "고혈당(발생)", "장치Serial"},
            true) +
        kimRow("0", "08:00", "1", "70", "1", "0", "0") + kimRow("1", "08:01", "2", "71", "0", "1", "0") +
        kimRow("2", "08:02", "", "179", "0", "1", "0") + kimRow("3", "08:03", "", "180", "0", "0", "1") +
        oddRow("4", "150", "0", "1") + oddRow("5", "50", "1", "0") + Tail;
    EXPECT_EQ(FileBytes(file), expected);
}

// The cases require CalcRange to give 2 when the value reaches hyper, otherwise 1 when it is at or
// below hypo, otherwise 0. With limits 70 and 180, 180 gives 2, 70 gives 1, and 71 and 179 give 0.
// With hypo 200 and hyper 100, 150 gives 2 because hyper is tested first, and 99 gives 1.
TEST(ExportRange, HyperIsTestedFirstAndBothBoundsBelongToTheirSide) {
    struct Case {
        int value, hypo, hyper, range;
    } cases[] = {{180, 70, 180, 2},  {70, 70, 180, 1},   {71, 70, 180, 0}, {179, 70, 180, 0},
                 {100, 100, 100, 2}, {150, 200, 100, 2}, {99, 200, 100, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(TExcelExportWriter::CalcRange(c.value, c.hypo, c.hyper), c.range) << c.value;
    // An unknown diabetes type, and an event carrying both the pre-meal and the control-solution
    // bits, both give empty texts.
    EXPECT_EQ(TExcelExportWriter::ConvertDiabetesType(7), QString());
    EXPECT_EQ(TExcelExportWriter::ConvertEvent(16 | 2), QString());
}

// Three ways a save can fail: a folder it may not write to, a progress callback that throws
// partway through, and a folder path that runs through an existing file. None of them may leave a
// new file or change the older one.
TEST_F(ExportTest, AFailedWriteLeavesNoFileAndTheOlderFileUntouched) {
    TGlucoseExportWriter writer(FSource, FFmt);
    // a folder the user may not write to
    QDir().mkpath(Out(QStringLiteral("locked")));
    const QString old = Out(QStringLiteral("locked/patient.csv"));
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older export");
    }
    // The folders above are opened to everyone so another user can reach the locked folder. The
    // locked folder itself is read and execute only.
    chmod(QFile::encodeName(FWorkDir.path()).constData(), 0755);
    chmod(QFile::encodeName(Out(QString())).constData(), 0755);
    chmod(QFile::encodeName(Out(QStringLiteral("locked"))).constData(), 0555);
    for (TOutputFmt fmt : {ofCsv, ofExcel}) {
        const QString file = Out(QStringLiteral("locked/patient") + TOutputFmtHelper::Extension(fmt));
        try {
            // TAsOtherUser runs the save as a user other than the folder's owner for this scope,
            // since root would write into any folder.
            TAsOtherUser user;
            writer.Save(fmt, file);
            ADD_FAILURE() << "a read-only folder was written";
        } catch (const EExportError& e) {
            // Only the start of the message is compared. The reason after the colon comes from the
            // system and is not checked.
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("The file ") + file +
                                               QStringLiteral(" could not be written: ")))
                << e.what();
        }
    }
    // After both formats only the older file remains, byte for byte unchanged.
    EXPECT_EQ(FilesIn(Out(QStringLiteral("locked"))), QStringList{QStringLiteral("patient.csv")});
    EXPECT_EQ(FileBytes(old), QByteArray("older export"));
    // The folder is writable again, so the saves below fail only through the thrown progress
    // callback.
    chmod(QFile::encodeName(Out(QStringLiteral("locked"))).constData(), 0755);

    // a write cut off half-way (a stick pulled, the disk full) leaves the older file as it was
    // and no temporary file beside it
    writer.SetOnSaveProgress([](bool total, int value) {
        // Throwing at the second written row interrupts each save after some output has already
        // been produced.
        if (!total && value == 2)
            throw EExportError(QStringLiteral("cut off"));
    });
    for (TOutputFmt fmt : {ofCsv, ofExcel})
        EXPECT_THROW(
            writer.Save(fmt, Out(QStringLiteral("locked/patient") + TOutputFmtHelper::Extension(fmt))),
            EExportError);
    EXPECT_EQ(FilesIn(Out(QStringLiteral("locked"))), QStringList{QStringLiteral("patient.csv")});
    EXPECT_EQ(FileBytes(old), QByteArray("older export"));

    // a folder where a file stands cannot be made
    writer.SetOnSaveProgress({});
    try {
        // The target's folder path runs through the existing CSV, so creating folders fails, and
        // the message names that file's path.
        writer.SaveCsv(Out(QStringLiteral("locked/patient.csv/inner.csv")));
        ADD_FAILURE() << "a file was taken for a folder";
    } catch (const EExportError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The folder %1 could not be created.").arg(old)) << e.what();
    }
}

// Cells of a CSV text as LibreOffice writes it: fields separated by commas, quoted where needed.
std::vector<QStringList> ParseCsv(const QString& text) {
    // Splits fields at commas and rows at LF, CR or CRLF. Inside quotes, a doubled quote stands
    // for one and separators are plain text. any records whether the current row has started, so a
    // final line break adds no empty row, while a last line without one is still kept; an empty
    // text gives no rows. For example, a,"b""c" followed by CRLF gives one row with a and b"c.
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        any = true;
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"')
            quoted = true;
        else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            row << field;
            field.clear();
            rows.push_back(row);
            row.clear();
            any = false;
        } else
            field += c;
    }
    if (any) {
        row << field;
        rows.push_back(row);
    }
    return rows;
}

// The spreadsheet read back by LibreOffice, as rows of cell texts; trailing empty cells dropped.
std::vector<QStringList> ReadBack(const QString& xls, const QString& work) {
    // soffice converts the spreadsheet to CSV in a csv folder under work. It uses a profile of its
    // own in that folder, and its merged output is printed if no CSV appears.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + work + QStringLiteral("/profile"),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                      QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"),
                      QStringLiteral("--outdir"), work + QStringLiteral("/csv"), xls});
    EXPECT_TRUE(p.waitForFinished(180000)) << "soffice did not finish";
    // The converted file takes the input's base name with a .csv suffix.
    const QString csv =
        work + QStringLiteral("/csv/") + QFileInfo(xls).completeBaseName() + QStringLiteral(".csv");
    EXPECT_TRUE(QFileInfo::exists(csv)) << p.readAll().toStdString();
    std::vector<QStringList> rows = ParseCsv(QString::fromUtf8(FileBytes(csv)));
    // Trailing empty cells are removed, so a row that ends in empty cells compares equal to a
    // shorter list.
    for (QStringList& row : rows)
        while (!row.isEmpty() && row.last().isEmpty())
            row.removeLast();
    return rows;
}

// The name column writes a full name as the interface language does, as the screen and the report do.
TEST_F(ExportTest, AllPatientsNameColumnFollowsTheLanguagesNameOrder) {
    // In Korean a Latin name is written last name, space, first name. A Hangul name is written
    // last then first without a space in either language. In English a Latin name is written first
    // then last.
    TGlucose reading;
    reading.Date = QStringLiteral("2026-03-04 08:00:00.000");
    const TExcelExportWriter writer(FFmt);
    struct Case {
        int Language;
        const char *First, *Last, *Full;
    } cases[] = {
        {int(TLanguage::Korean), "Anna", "Berg", "Berg Anna"},
        {int(TLanguage::Korean), "민준", "김", "김민준"},
        {int(TLanguage::English), "민준", "김", "김민준"},
        // English last, as the other tests of this program expect it
        {int(TLanguage::English), "Anna", "Berg", "Anna Berg"},
    };
    for (const Case& c : cases) {
        TUser user;
        user.FirstName = QString::fromUtf8(c.First);
        user.LastName = QString::fromUtf8(c.Last);
        // The language goes into the options first, because the Ti18n made on the next line reads
        // it from there.
        TDB::Instance().Option().Language = c.Language;
        const Ti18n i18n; // takes the stored language
        QString cells[TExcelExportWriter::ColumnCount];
        // RowTexts fills all ColumnCount cells for one reading; cell 1 is the name cell.
        writer.RowTexts(0, user, QString(), reading, cells);
        EXPECT_EQ(cells[1], QString::fromUtf8(c.Full)) << c.Language << " " << c.First;
    }
}

// The all-patients file writes the cells that repeat (a patient's own, a day's date, a time of day)
// once made; each row must still read as the row's cells written one by one.
TEST_F(ExportTest, AllPatientsRowsAreTheirCellsInEveryDateAndTimeFormat) {
    // The expected file is built cell by cell from RowTexts through TXmlSpreadsheetWriter. The
    // writer's own file must match it byte for byte, whatever it reuses from row to row.
    TDB& db = TDB::Instance();
    TUser odd;
    // Names holding &, < and a control character check that escaping still applies to cells that
    // repeat across rows.
    odd.FirstName = QStringLiteral("A&nna\u0001");
    odd.LastName = QStringLiteral("<Berg>");
    odd.Hypo = 80;
    odd.Hyper = 150;
    TDevice meter;
    meter.SerialNo = QStringLiteral("SN&1");
    meter.DeviceIDCode = QStringLiteral("A1");
    odd.Devices = {meter};
    TUser kim;
    kim.FirstName = QStringLiteral("민준");
    kim.LastName = QStringLiteral("김");
    // the same times on other days, two readings of a day, a day again after another
    const char* dates[] = {"2026-03-04 08:00:00.000", "2026-03-04 08:00:30.500", "2026-03-05 08:00:00.000",
                           "2026-03-04 23:59:59.999", "2024-02-29 00:00:00.000"};
    // Each patient gets the same five dates, which makes ten rows, in the order the patients were
    // stored.
    for (TUser* user : {&odd, &kim})
        for (const char* date : dates) {
            TGlucose g;
            g.Value = user == &odd ? 150 : 79;
            g.Event = user == &odd ? 16 : 32;
            g.Date = QLatin1String(date);
            user->Glucoses.push_back(g);
        }
    db.UserUpdate(odd);
    db.UserUpdate(kim);
    struct TCase {
        const char *Date, *Time;
    } cases[] = {
        {"yyyy/mm/dd", "HH:mm"}, {"dd.mm.yyyy", "h:mm:ss.zzz AP"}, {"'<'d'&'mm'>'", "'<'H'>'"}, {"", ""}};
    // The cases include quoted literals containing XML special characters, and empty formats for
    // both the date and the time.
    for (const TCase& c : cases) {
        TExportFormat fmt = FFmt;
        fmt.DateFmt = QLatin1String(c.Date);
        fmt.TimeFmt = QLatin1String(c.Time);
        const QString file = Out(QStringLiteral("all.xls")), expected = Out(QStringLiteral("expected.xls"));
        ASSERT_EQ(TExcelExportWriter(fmt).Save(db, file), 10) << c.Date;
        {
            // The reference is written in its own scope so it is finished before it is read.
            TExportFile out(expected);
            TXmlSpreadsheetWriter sheet(out, TExcelExportWriter::Author());
            sheet.BeginRow();
            for (int column = 0; column < TExcelExportWriter::ColumnCount; ++column)
                sheet.TitleCell(TExcelExportWriter::Title(column));
            sheet.EndRow();
            int number = 0;
            for (const TUser* user : {&odd, &kim})
                for (const TGlucose& reading : user->Glucoses) {
                    QString cells[TExcelExportWriter::ColumnCount];
                    // The serial cell is expected to hold the first meter's serial, or to be empty
                    // for a patient without a meter.
                    TExcelExportWriter(fmt).RowTexts(
                        number++, *user, user->Devices.empty() ? QString() : user->Devices.front().SerialNo,
                        reading, cells);
                    sheet.BeginRow();
                    for (const QString& cell : cells)
                        sheet.Cell(cell);
                    sheet.EndRow();
                }
            sheet.Finish();
        }
        EXPECT_EQ(FileBytes(file), FileBytes(expected)) << c.Date << " " << c.Time;
    }
}

TEST_F(ExportTest, LibreOfficeReadsTheSpreadsheetsBackWithTheSameCells) {
    // The test is skipped when no soffice is found on the path.
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: install libreoffice-calc-nogui to read the "
                        "spreadsheets back";
    TDB& db = TDB::Instance();
    TUser kim;
    // a non-character pasted into a name would make the whole file unreadable
    kim.FirstName = QStringLiteral("Kim & <Lee>") + QChar(0xFFFE);
    kim.LastName = QStringLiteral("\"김\"");
    // Limits of 70 and 180 with a reading of exactly 180 make the high flag 1.
    kim.Hypo = 70;
    kim.Hyper = 180;
    TGlucose g;
    g.Value = 180;
    g.Event = 16;
    g.Date = QStringLiteral("2026-03-04 08:00:00.000");
    kim.Glucoses = {g};
    db.UserUpdate(kim);
    TExcelExportWriter all(FFmt);
    const QString allFile = Out(QStringLiteral("all.xls"));
    all.Save(db, allFile);
    QStringList titles;
    for (int c = 0; c < TExcelExportWriter::ColumnCount; ++c)
        titles << TExcelExportWriter::Title(c);
    // The row read back: U+FFFE is gone from the name, & and < return unescaped, and ReadBack
    // drops the empty serial cell at the end.
    const std::vector<QStringList> allRows{
        titles, {"0",  "Kim & <Lee> \"김\"", "",      "",  "2",   "",  "",  "", "", "1", "", "180",
                 "70", "2026/03/04",         "08:00", "1", "180", "0", "0", "1"}};
    EXPECT_EQ(ReadBack(allFile, Out(QString())), allRows);

    // The patient file is read back in mmol/L with a comma separator. The comma inside 5,5
    // survives because the field is quoted and ParseCsv honours the quotes.
    FFmt.Unit = guMmolL;
    FFmt.DecimalSeparator = u',';
    TGlucoseExportWriter patient(FSource, FFmt);
    const QString patientFile = Out(QStringLiteral("patient.xls"));
    patient.SaveXls(patientFile);
    const std::vector<QStringList> patientRows{{"2026/03/04", "07:05", "Pre-meal", "5,5"},
                                               {"2026/03/04", "12:30", "Post-meal", "0,5"},
                                               {"2026/03/05", "23:59", "CS", "Hi"},
                                               {"2026/03/06", "00:00", "Pre-meal", "Lo"}};
    EXPECT_EQ(ReadBack(patientFile, Out(QString())), patientRows);
}

} // namespace
