// The command line driven as a user drives it: its process, its output files and its exit codes,
// over a database this test prepares, with the virtual cable meter, the simulated NFC reader,
// poppler's tools and LibreOffice reading back what it wrote.
#include "CliProcess.h"
#include "core/base/mProgram.h"
#include "core/base/mSingleInstance.h"
#include "core/session/vm.Main.h"
#include "data/DataTestHelpers.h"
#include "data/m.DB.Common.h"
#include "data/mSqlite.h"
#include "device/discovery/mVirtualDevice.h"
#include "report/ReportFixture.h"
#include "support/NfcSim.h"
#include "support/PluggedMeter.h"
#include "support/TestSupport.h"
#include "view/ReadingSources.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <cmath>

namespace {

// One reading every six hours from 08:00 on the first day: i = 3 falls at 02:00 the next day. The
// value is 90 + (i * 37) % 150, so i = 5 gives 90 + 35 = 125. The flag 0x10 is set on every third
// reading (i = 0, 3, 6, …) and 0 otherwise.
QList<TMeterReading> MeterReadings(int count, const QDate& first) {
    QList<TMeterReading> readings;
    for (int i = 0; i < count; ++i) {
        TMeterReading r;
        r.Date = QDateTime(first, QTime(8, 0)).addSecs(qint64(i) * 6 * 3600);
        r.Value = 90 + (i * 37) % 150;
        r.Event = i % 3 == 0 ? 0x10 : 0;
        readings << r;
    }
    return readings;
}

// The report fixture: a scratch database, English, the target range 70-180, and its readings.
class CliTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        // the window's lock, the virtual devices, the data folder and the settings of this test alone
        FOldRuntime = qgetenv("XDG_RUNTIME_DIR");
        // The runtime folder is private to this test and this process's XDG_RUNTIME_DIR points at
        // it. StartCli hands that same folder to the command line, so the window lock made at the
        // "window runs" step and the one the command line looks for are the same file.
        const QString runtime = FWorkDir.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        // The folder is made the owner's alone (0700), as Qt's standard paths expect of a runtime
        // folder.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        // Language 1 is stored in the database, where the command line reads it. The Korean test
        // checks that --language leaves it at 1.
        FDB->Option().Language = 1;
        FDB->OptionUpdate();
        // the meters are the command line's: this process opens none
        vmOf<TvmMain>().HoldDevices(true);
    }
    // The runtime folder is restored before the base fixture tears down, so later tests see the
    // environment they started with.
    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", FOldRuntime);
        ReportTest::TearDown();
    }

    // The command runs on this fixture's database unless the arguments name another one with
    // --database. The exit code is -1 when the process crashed or ran past the timeout.
    TCliResult Cli(const QStringList& arguments, int timeoutMs = 60000) {
        return FinishCli(*StartCli(FWorkDir.path(), arguments, DbFile()), timeoutMs);
    }

    static QJsonArray Array(const TCliResult& r) { return QJsonDocument::fromJson(r.Out.toUtf8()).array(); }

    // Three days of the fixture's readings a month later.
    static std::vector<TReading> April() {
        // Weeks(3) yields twelve readings, four a day from 2024-03-01 to 03-03 (as the password
        // test reads back). Shifting them 31 days moves them to 2024-04-01 to 04-03.
        std::vector<TReading> readings = Weeks(3);
        for (TReading& r : readings)
            r.When = r.When.addDays(31);
        return readings;
    }

    int Readings(int userID) { return int(FDB->UserReadings(userID).Readings.size()); }

    // Runs one of the outside tools (pdftotext, pdffonts, soffice). It must end within two minutes
    // with exit code 0; its standard output is returned.
    static QString Run(const QString& program, const QStringList& arguments, int timeoutMs = 120000) {
        QProcess p;
        p.start(program, arguments);
        EXPECT_TRUE(p.waitForFinished(timeoutMs)) << program.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    QByteArray FOldRuntime;
};

// Every way a command can fail, each with its own exit code and a message that says why.
TEST_F(CliTest, EveryFailureHasItsExitCodeAndMessage) {
    StorePatient(Weeks(14), 70, 180, QStringLiteral("Anna"), QStringLiteral("Berg"));
    StorePatient(Weeks(7), 70, 180, QStringLiteral("Annika"), QStringLiteral("Berg"));
    // The copy's middle is overwritten with 4096 bytes of one fill value, so the pages there are
    // no longer valid SQLite data.
    const QString damaged = FWorkDir.filePath(QStringLiteral("damaged.s3db"));
    {
        QFile::copy(DbFile(), damaged);
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(f.size() / 2);
        f.write(QByteArray(4096, '\x5a'));
    }
    // The folder is never made, so writing there must fail. Each case below also checks that no
    // failure creates it.
    const QString missingFolder = FWorkDir.filePath(QStringLiteral("no-such-folder/report.pdf"));
    struct TCase {
        QStringList Arguments;
        int Code;
        const char* Said;
    } cases[] = {
        {{}, 2, "No command given"},
        {{QStringLiteral("frobnicate")}, 2, "Unknown command: frobnicate"},
        {{QStringLiteral("list"), QStringLiteral("--days"), QStringLiteral("3")},
         2,
         "--days does not belong"},
        {{QStringLiteral("show")}, 2, "needs a patient"},
        {{QStringLiteral("show"), QStringLiteral("Anna"), QStringLiteral("--from"),
          QStringLiteral("2024-3-01")},
         2,
         "YYYY-MM-DD"},
        {{QStringLiteral("show"), QStringLiteral("Anna"), QStringLiteral("--from"),
          QStringLiteral("2024-03-09"), QStringLiteral("--to"), QStringLiteral("2024-03-01")},
         2,
         "ends before it begins"},
        {{QStringLiteral("report"), QStringLiteral("Anna"), QStringLiteral("--out"), QStringLiteral("r.txt")},
         2,
         ".pdf, .jpg, .jpeg"},
        {{QStringLiteral("export"), QStringLiteral("--all"), QStringLiteral("--out"),
          QStringLiteral("a.csv")},
         2,
         "spreadsheet (.xls)"},
        {{QStringLiteral("show"), QStringLiteral("Nobody")}, 3, "No patient matches Nobody"},
        // a number names an ID: no patient of that name is made for a download
        {{QStringLiteral("download"), QStringLiteral("--patient"), QStringLiteral("4711")},
         3,
         "No patient matches 4711"},
        // two patients hold "Ann": both are named, with their IDs
        {{QStringLiteral("show"), QStringLiteral("ann")}, 3, "Annika Berg"},
        {{QStringLiteral("list"), QStringLiteral("--database"),
          FWorkDir.filePath(QStringLiteral("none.s3db"))},
         5,
         "There is no database"},
        {{QStringLiteral("report"), QStringLiteral("Anna Berg"), QStringLiteral("--out"), missingFolder},
         1,
         "could not be written"},
        {{QStringLiteral("check"), QStringLiteral("--database"), damaged}, 9, "is damaged"},
        {{QStringLiteral("restore"), damaged}, 9, "the database was not changed"},
        {{QStringLiteral("restore"), FWorkDir.filePath(QStringLiteral("none.s3db"))}, 1, "cannot be read"},
        {{QStringLiteral("download"), QStringLiteral("--wait"), QStringLiteral("1")},
         6,
         "No meter came within 1"},
    };
    // Kept to check that the failures left the database file at the same size.
    const QByteArray before = FileBytes(DbFile());
    for (const TCase& c : cases) {
        const TCliResult r = Cli(c.Arguments);
        const QString what = c.Arguments.join(u' ');
        EXPECT_EQ(r.Code, c.Code) << what.toStdString() << "\n" << r.Err.toStdString();
        // The message may come on either stream, so both are searched.
        EXPECT_TRUE((r.Err + r.Out).contains(QLatin1String(c.Said))) << what.toStdString() << "\n"
                                                                     << r.Err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(missingFolder));
    }

    // another program holds the database longer than the wait
    {
        // A second connection takes an exclusive transaction and holds it longer than the command
        // line waits. Its ROLLBACK frees the database before the next step.
        TSqlConnection holder(DbFile(), TSqlConnection::TOpenMode::ReadWrite, 100);
        holder.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
        const TCliResult r = Cli({QStringLiteral("list")});
        EXPECT_EQ(r.Code, 5) << r.Err.toStdString();
        EXPECT_TRUE(r.Err.contains(QLatin1String("busy in another program"))) << r.Err.toStdString();
        holder.Exec(QStringLiteral("ROLLBACK"));
    }

    // the window runs: it downloads the meter itself
    {
        // Takes the lock at the name the window's single-instance guard uses. To the command line
        // this looks as if the window were running. The lock is released when the scope ends.
        QLockFile window(TSingleInstance(QStringLiteral("veltra-dms")).LockFileName());
        ASSERT_TRUE(window.tryLock(0));
        const TCliResult r = Cli({QStringLiteral("download"), QStringLiteral("--wait"), QStringLiteral("1")});
        EXPECT_EQ(r.Code, 8) << r.Err.toStdString();
        EXPECT_TRUE(r.Err.contains(QLatin1String("window is running"))) << r.Err.toStdString();
    }

    // help and version answer on the standard output
    const TCliResult help = Cli({QStringLiteral("--help")});
    EXPECT_EQ(help.Code, 0);
    for (const char* part : {"Exit codes:", "10 the meter went away", "--password-file FILE", "restore FILE"})
        EXPECT_TRUE(help.Out.contains(QLatin1String(part))) << part;
    EXPECT_TRUE(Cli({QStringLiteral("--version")}).Out.startsWith(QLatin1String("veltra-dms-cli ")));
    // none of the failures above changed a stored reading
    EXPECT_EQ(RowCount(DbFile(), "glucoses"), 21 * 4);
    EXPECT_EQ(FileBytes(DbFile()).size(), before.size());
}

// A locked database opens only with its password: from a file only its owner may read, or typed on
// the terminal.
TEST_F(CliTest, ALockedDatabaseOpensOnlyWithThePasswordFile) {
    StorePatient(Weeks(3), 70, 180, QStringLiteral("Anna"), QStringLiteral("Berg"));
    FDB->Option().SetPassword(QStringLiteral("Kestrel-42"));
    FDB->Option().PasswordUse = 1;
    FDB->OptionUpdate();
    // Writes a password file and then sets its permissions, so each case can get the mode it
    // needs.
    const auto file = [this](const QString& name, const QByteArray& text, QFile::Permissions mode) {
        const QString path = FWorkDir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        QFile::setPermissions(path, mode);
        return path;
    };
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    const QString right = file(QStringLiteral("right.pw"), "Kestrel-42\n", owner);
    // This password differs only by its first letter's case, so the comparison must be
    // case-sensitive.
    const QString wrong = file(QStringLiteral("wrong.pw"), "kestrel-42\n", owner);
    // The right password, but group and others may read the file, so it is refused before being
    // used.
    const QString open =
        file(QStringLiteral("open.pw"), "Kestrel-42\n", owner | QFile::ReadGroup | QFile::ReadOther);
    // a pipe would keep a reader waiting for a writer that never comes
    const QString pipe = FWorkDir.filePath(QStringLiteral("pipe.pw"));
    // The pipe is the owner's alone, so only its kind can make it fail. The command must refuse it
    // with exit code 4 and not hang, or the 60-second wait in Cli fails the case.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct TCase {
        QStringList Extra;
        int Code;
        const char* Said;
    } cases[] = {
        // not on a terminal: nobody to ask
        {{}, 4, "locked with a password"},
        {{QStringLiteral("--password-file"), wrong}, 4, "password is not correct"},
        {{QStringLiteral("--password-file"), open}, 4, "may be read by others"},
        {{QStringLiteral("--password-file"), FWorkDir.filePath(QStringLiteral("none.pw"))},
         4,
         "cannot be read"},
        {{QStringLiteral("--password-file"), pipe}, 4, "cannot be read"},
    };
    for (const TCase& c : cases) {
        const TCliResult r = Cli(QStringList{QStringLiteral("list")} + c.Extra);
        EXPECT_EQ(r.Code, c.Code) << c.Extra.join(u' ').toStdString() << r.Err.toStdString();
        EXPECT_TRUE(r.Err.contains(QLatin1String(c.Said))) << r.Err.toStdString();
        // On a refusal, standard output stays empty: no patient data leaks out.
        EXPECT_TRUE(r.Out.isEmpty()) << "nothing of the patients shows: " << r.Out.toStdString();
    }
    const TCliResult r =
        Cli({QStringLiteral("list"), QStringLiteral("--json"), QStringLiteral("--password-file"), right});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    const QJsonArray patients = Array(r);
    ASSERT_EQ(patients.size(), 1);
    EXPECT_EQ(patients[0][QStringLiteral("name")].toString(), QStringLiteral("Anna Berg"));
    // The twelve readings of Weeks(3); the first and last times are the fixture's own.
    EXPECT_EQ(patients[0][QStringLiteral("readings")].toInt(), 12);
    EXPECT_EQ(patients[0][QStringLiteral("first_reading")].toString(), QStringLiteral("2024-03-01 07:20"));
    EXPECT_EQ(patients[0][QStringLiteral("last_reading")].toString(), QStringLiteral("2024-03-03 19:15"));

    // on a terminal (a pseudo-terminal of script(1)) the password is asked and typed without echo
    QProcess terminal;
    terminal.setProcessChannelMode(QProcess::MergedChannels);
    // script -qec runs the command on a pseudo-terminal, returns the command's exit code and
    // discards its transcript to /dev/null. The command line thus sees a terminal and asks for the
    // password.
    terminal.start(QStringLiteral("script"),
                   {QStringLiteral("-qec"),
                    QStringLiteral("%1 list --database %2").arg(QStringLiteral(DMS_CLI), DbFile()),
                    QStringLiteral("/dev/null")});
    QString seen;
    // Reads until the prompt shows, or until 30 seconds pass with no new output.
    while (!seen.contains(QLatin1String("Password: ")) && terminal.waitForReadyRead(30000))
        seen += QString::fromUtf8(terminal.readAll());
    ASSERT_TRUE(seen.contains(QLatin1String("Password: "))) << seen.toStdString();
    terminal.write("Kestrel-42\n");
    ASSERT_TRUE(terminal.waitForFinished(60000));
    seen += QString::fromUtf8(terminal.readAll());
    EXPECT_EQ(terminal.exitCode(), 0) << seen.toStdString();
    EXPECT_TRUE(seen.contains(QLatin1String("Anna Berg"))) << seen.toStdString();
    // The channels are merged and the terminal echoes by default, so the password would appear
    // here if the command line did not turn echo off.
    EXPECT_FALSE(seen.contains(QLatin1String("Kestrel")))
        << "the password was echoed: " << seen.toStdString();
}

// Cable downloads: a meter of no patient is refused without --patient and filed with it, into a
// new patient or a known one; the same meter again stores nothing; a meter pulled mid-download
// stores nothing either.
TEST_F(CliTest, CableDownloadsFileOnceUnderTheRightPatient) {
    const int known = StorePatient(Weeks(2), 70, 180, QStringLiteral("Anna"), QStringLiteral("Berg"));
    // A meter with the given ID and a number of readings taken from June 2025, later than any of
    // the fixture's.
    const auto meter = [](const QString& id, int readings) {
        TMeterOptions o;
        o.ID = id;
        o.Readings = MeterReadings(readings, QDate(2025, 6, 1));
        return o;
    };
    const QStringList download = {QStringLiteral("download"), QStringLiteral("--json"),
                                  QStringLiteral("--wait"), QStringLiteral("20")};
    {
        TPluggedMeter plugged(meter(QStringLiteral("0A0001"), 9), QStringLiteral("cli-meter-a"));
        const TCliResult refused = Cli(download);
        // The meter belongs to no patient and no --patient was given, so it is refused with exit
        // code 7.
        EXPECT_EQ(refused.Code, 7) << refused.Err.toStdString();
        EXPECT_TRUE(refused.Err.contains(QLatin1String("--patient"))) << refused.Err.toStdString();
    }
    // 8 rows are Anna's Weeks(2): the refused meter stored nothing.
    EXPECT_EQ(RowCount(DbFile(), "glucoses"), 8) << "nothing of the refused meter was stored";
    int created = 0;
    {
        TPluggedMeter plugged(meter(QStringLiteral("0A0001"), 9), QStringLiteral("cli-meter-a"));
        const TCliResult r =
            Cli(download + QStringList{QStringLiteral("--patient"), QStringLiteral("Ola Nordmann")});
        ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
        const QJsonObject answer = JsonObject(r);
        EXPECT_TRUE(answer[QStringLiteral("new_patient")].toBool());
        EXPECT_EQ(answer[QStringLiteral("stored")].toInt(), 9);
        created = answer[QStringLiteral("patient")][QStringLiteral("id")].toInt();
        EXPECT_NE(created, known);
        EXPECT_EQ(Readings(created), 9);
    }
    {
        // the same meter again: it now belongs to the new patient, and nothing is new
        TPluggedMeter plugged(meter(QStringLiteral("0A0001"), 9), QStringLiteral("cli-meter-a"));
        // No --patient this time: the meter is already tied to the new patient, so the same
        // readings are filed there and none is new.
        const TCliResult r = Cli(download);
        ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
        EXPECT_EQ(JsonObject(r)[QStringLiteral("stored")].toInt(), 0);
        EXPECT_EQ(JsonObject(r)[QStringLiteral("patient")][QStringLiteral("id")].toInt(), created);
        EXPECT_EQ(Readings(created), 9);
    }
    {
        TPluggedMeter plugged(meter(QStringLiteral("0A0002"), 5), QStringLiteral("cli-meter-b"));
        // A number after --patient is read as a patient ID, so the second meter's readings go to
        // Anna.
        const TCliResult r = Cli(download + QStringList{QStringLiteral("--patient"), QString::number(known)});
        ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
        EXPECT_FALSE(JsonObject(r)[QStringLiteral("new_patient")].toBool());
        EXPECT_EQ(JsonObject(r)[QStringLiteral("stored")].toInt(), 5);
        EXPECT_EQ(Readings(known), 8 + 5);
        EXPECT_FALSE(r.Err.contains(QLatin1String("Downloading"))) << "no progress line off a terminal";
    }
    {
        // on a terminal (a pseudo-terminal of script(1)) a progress line follows the download
        TPluggedMeter plugged(meter(QStringLiteral("0A0002"), 5), QStringLiteral("cli-meter-b"));
        QProcess terminal;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELTRA_DMS_VIRTUAL_DEVICES"), QStringLiteral("1"));
        terminal.setProcessEnvironment(env);
        terminal.setProcessChannelMode(QProcess::MergedChannels);
        terminal.start(
            QStringLiteral("script"),
            {QStringLiteral("-qec"),
             QStringLiteral("%1 download --wait 20 --database %2").arg(QStringLiteral(DMS_CLI), DbFile()),
             QStringLiteral("/dev/null")});
        ASSERT_TRUE(terminal.waitForFinished(60000));
        const QString seen = QString::fromUtf8(terminal.readAll());
        EXPECT_EQ(terminal.exitCode(), 0) << seen.toStdString();
        EXPECT_TRUE(seen.contains(QLatin1String("Downloading: 5 of 5 readings"))) << seen.toStdString();
        EXPECT_TRUE(seen.contains(QLatin1String("0 new readings stored for Anna Berg")))
            << seen.toStdString();
    }
    {
        // Twenty fresh July readings, with the meter stopping after four. Exit code 10 and Anna's
        // count still at 13 show that the four that came were not stored.
        TMeterOptions cut = meter(QStringLiteral("0A0002"), 20);
        cut.Readings = MeterReadings(20, QDate(2025, 7, 1));
        cut.StopAfter = 4;
        TPluggedMeter plugged(cut, QStringLiteral("cli-meter-b"));
        const TCliResult r = Cli(download);
        EXPECT_EQ(r.Code, 10) << r.Err.toStdString();
        EXPECT_TRUE(r.Err.contains(QLatin1String("Nothing was stored"))) << r.Err.toStdString();
        EXPECT_EQ(Readings(known), 8 + 5);
    }
}

// The NFC reader: a meter laid on it is filed under the named patient once.
TEST_F(CliTest, NfcDownloadFilesTheMeterOnce) {
    const int known = StorePatient(Weeks(1), 70, 180, QStringLiteral("Anna"), QStringLiteral("Berg"));
    {
        QFile control(TNfcSim::ControlFile());
        ASSERT_TRUE(control.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The simulator reads its instructions from this file: a reset, the tag's ID, twelve
        // readings and the tag kind.
        control.write("reset\nid 654321 B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBF\nreadings 12\ntag felica\n");
    }
    TVirtualDeviceRegistration reader(QStringLiteral("cli-reader"), TVirtualDeviceKind::vdKestrel,
                                      TNfcSim::LibraryPath(),
                                      QStringLiteral("Kestrel NFC Reader (simulated)"));
    const QStringList download = {QStringLiteral("download"), QStringLiteral("--json"),
                                  QStringLiteral("--wait"), QStringLiteral("20")};
    const TCliResult first =
        Cli(download + QStringList{QStringLiteral("--patient"), QStringLiteral("anna berg")});
    ASSERT_EQ(first.Code, 0) << first.Err.toStdString();
    EXPECT_EQ(JsonObject(first)[QStringLiteral("patient")][QStringLiteral("id")].toInt(), known);
    EXPECT_EQ(JsonObject(first)[QStringLiteral("stored")].toInt(), 12);
    // No --patient: the tag is filed under Anna from the first download, and none of its readings
    // is new.
    const TCliResult second = Cli(download);
    ASSERT_EQ(second.Code, 0) << second.Err.toStdString();
    EXPECT_EQ(JsonObject(second)[QStringLiteral("stored")].toInt(), 0);
    // Weeks(1) gave Anna four readings; the reader added twelve.
    EXPECT_EQ(Readings(known), 4 + 12);
    // The control file is removed so the simulator's instructions do not carry over to another
    // test.
    QFile::remove(TNfcSim::ControlFile());
}

// The report of a Korean patient: the name in Hangul and the statistics' figures are text in the
// PDF, every font is embedded; a picture report with the second page is two files.
TEST_F(CliTest, KoreanReportCarriesTheNameAndTheStatisticsWithEmbeddedFonts) {
    // Weeks(42) spans more days than the 28-day period below, so the period really limits the
    // readings: 28 * 4 are shown.
    StorePatient(Weeks(42), 70, 180, QStringLiteral("민준"), QStringLiteral("김"));
    const QStringList period = {QStringLiteral("--from"), QStringLiteral("2024-03-01"),
                                QStringLiteral("--to"), QStringLiteral("2024-03-28")};
    const TCliResult shown =
        Cli(QStringList{QStringLiteral("show"), QStringLiteral("김민준"), QStringLiteral("--json")} + period);
    ASSERT_EQ(shown.Code, 0) << shown.Err.toStdString();
    const QJsonObject total =
        JsonObject(shown)[QStringLiteral("statistics")][QStringLiteral("total")].toObject();
    EXPECT_EQ(JsonObject(shown)[QStringLiteral("readings")].toArray().size(), 28 * 4);

    const QString pdf = FWorkDir.filePath(QStringLiteral("보고서.pdf"));
    const TCliResult r =
        Cli(QStringList{QStringLiteral("report"), QStringLiteral("민준"), QStringLiteral("--language"),
                        QStringLiteral("ko"), QStringLiteral("--out"), pdf} +
            period);
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_EQ(ScalarOf(DbFile(), QStringLiteral("SELECT Language FROM option")), 1)
        << "--language is for this report only";
    // pdftotext with -layout writes the PDF's text to standard output ("-"). Anything found in it
    // was written as text, not drawn as shapes.
    const QString text =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("김민준"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("혈당"))) << "Korean labels";
    // Each statistic is taken as show prints it and must appear in the PDF as the same text.
    for (const char* key : {"avg", "min", "max", "sd", "count"}) {
        const QString figure = total[QLatin1String(key)].toString();
        EXPECT_FALSE(figure.isEmpty()) << key;
        EXPECT_TRUE(text.contains(figure)) << key << " " << figure.toStdString();
    }
    const QStringList fonts =
        Run(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2); // after the header
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& line : fonts) {
        // name type encoding emb sub uni object ID: emb is the fourth column from the end
        const QStringList columns = line.simplified().split(u' ');
        ASSERT_GE(columns.size(), 7) << line.toStdString();
        EXPECT_EQ(columns.at(columns.size() - 5), QStringLiteral("yes")) << line.toStdString();
    }

    const QString jpg = FWorkDir.filePath(QStringLiteral("report.jpg"));
    const TCliResult pictures = Cli(QStringList{QStringLiteral("report"), QStringLiteral("김민준"),
                                                QStringLiteral("--insight"), QStringLiteral("--note"),
                                                QStringLiteral("식후 2시간"), QStringLiteral("--out"), jpg} +
                                    period);
    ASSERT_EQ(pictures.Code, 0) << pictures.Err.toStdString();
    // The picture report with --insight writes one file per page: the name given, then the same
    // name with "-2". The paths are printed one per line.
    EXPECT_EQ(pictures.Out.split(u'\n', Qt::SkipEmptyParts),
              (QStringList{jpg, FWorkDir.filePath(QStringLiteral("report-2.jpg"))}));
    for (const QString& page : pictures.Out.split(u'\n', Qt::SkipEmptyParts)) {
        const QImage image(page);
        EXPECT_FALSE(image.isNull()) << page.toStdString();
        // A standing A4 page is taller than it is wide.
        EXPECT_GT(image.height(), image.width()) << "an A4 page standing";
        // kept for a look: the pictures the command line drew without the window's chart view
        QDir().mkpath(QStringLiteral(DMS_SCREENSHOT_DIR));
        image.save(QStringLiteral(DMS_SCREENSHOT_DIR "/cli_report_%1.png").arg(QFileInfo(page).baseName()));
    }
}

// The export files, read back by LibreOffice: a patient's period as CSV and spreadsheet, and the
// spreadsheet of all patients.
TEST_F(CliTest, ExportsReadBackByLibreOffice) {
    StorePatient(Weeks(10), 70, 180, QStringLiteral("Anna"), QStringLiteral("Berg"));
    StorePatient(April(), 70, 180, QStringLiteral("Ola"), QStringLiteral("Nordmann"));
    const QString csv = FWorkDir.filePath(QStringLiteral("anna.csv"));
    const QString xls = FWorkDir.filePath(QStringLiteral("anna.xls"));
    const QString all = FWorkDir.filePath(QStringLiteral("all.xls"));
    // Five days of Anna's readings, four a day, make the 20 data rows expected below.
    const QStringList period = {QStringLiteral("--from"), QStringLiteral("2024-03-03"),
                                QStringLiteral("--to"), QStringLiteral("2024-03-07")};
    for (const QString& file : {csv, xls}) {
        const TCliResult r =
            Cli(QStringList{QStringLiteral("export"), QStringLiteral("Anna"), QStringLiteral("--out"), file} +
                period);
        ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    }
    const TCliResult r =
        Cli({QStringLiteral("export"), QStringLiteral("--all"), QStringLiteral("--out"), all});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    // 52 = 40 readings from Weeks(10) plus Ola's 12.
    EXPECT_TRUE(r.Out.contains(QLatin1String("52 readings"))) << r.Out.toStdString();

    // LibreOffice gets its own profile in the work folder, given as a file URL. It does not use
    // the user's profile.
    const QString profile = QUrl::fromLocalFile(FWorkDir.filePath(QStringLiteral("lo-profile"))).toString();
    const auto convert = [&](const QStringList& files, const QString& folder) {
        Run(QStringLiteral("soffice"),
            QStringList{QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                        QStringLiteral("--convert-to"),
                        QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                        QStringLiteral("--outdir"), folder} +
                files);
    };
    // The spreadsheet and the CSV are converted into separate folders, because anna.xls and
    // anna.csv both become anna.csv.
    const QString sheets = FWorkDir.filePath(QStringLiteral("from-sheets"));
    const QString texts = FWorkDir.filePath(QStringLiteral("from-csv"));
    convert({xls, all}, sheets);
    convert({csv}, texts);
    const auto rows = [](const QString& file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        // Rows are split on either line ending, and empty rows are dropped.
        return QString::fromUtf8(f.readAll())
            .split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    };
    // five days of four readings, under the title rows the writers put first
    const QStringList fromXls = rows(QDir(sheets).filePath(QStringLiteral("anna.csv")));
    const QStringList fromCsv = rows(QDir(texts).filePath(QStringLiteral("anna.csv")));
    const auto data = [](const QStringList& lines) {
        // Data rows start with a date from 2024/03/03 to 03/07, optionally quoted, followed by a
        // comma. Title rows do not match.
        return lines.filter(QRegularExpression(QStringLiteral("^\"?2024/03/0[3-7],")));
    };
    EXPECT_EQ(data(fromXls).size(), 20) << fromXls.join(u'\n').toStdString();
    EXPECT_EQ(data(fromCsv).size(), 20) << fromCsv.join(u'\n').toStdString();
    // The same rows from both writers, compared line by line.
    EXPECT_EQ(data(fromXls), data(fromCsv)) << "both writers give the same rows";
    const QStringList everyone = rows(QDir(sheets).filePath(QStringLiteral("all.csv")));
    EXPECT_EQ(everyone.size(), 1 + 52) << "the title row and every reading of both patients";
    // Ola Nordmann's twelve readings from April().
    EXPECT_EQ(everyone.filter(QStringLiteral("Nordmann")).size(), 12);
}

// Backups: one made on request, the database restored from it (the content before kept as a
// backup), and the quick check.
TEST_F(CliTest, BackupRestoreAndCheck) {
    const int anna = StorePatient(Weeks(2), 70, 180, QStringLiteral("Anna"), QStringLiteral("Berg"));
    const QString copy = FWorkDir.filePath(QStringLiteral("copy.s3db"));
    TCliResult r = Cli({QStringLiteral("backup"), QStringLiteral("--out"), copy});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    // With --out, the command prints the path it wrote to.
    EXPECT_EQ(r.Out.trimmed(), copy);
    r = Cli({QStringLiteral("backup")});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    // Without --out, the backup goes into a folder named backups and its path is printed.
    EXPECT_TRUE(QFileInfo(r.Out.trimmed()).absolutePath().endsWith(QLatin1String("/backups")))
        << r.Out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(r.Out.trimmed()));

    // The patient is deleted straight through the database, so the restore below can bring it
    // back.
    FDB->UserDelete(anna);
    EXPECT_EQ(Array(Cli({QStringLiteral("list"), QStringLiteral("--json")})).size(), 0);
    r = Cli({QStringLiteral("restore"), copy});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    const QJsonArray patients = Array(Cli({QStringLiteral("list"), QStringLiteral("--json")}));
    ASSERT_EQ(patients.size(), 1);
    // The restored patient has Anna's eight readings from Weeks(2).
    EXPECT_EQ(patients[0][QStringLiteral("readings")].toInt(), 8);

    // The check runs on the restored database and must report it whole.
    r = Cli({QStringLiteral("check"), QStringLiteral("--json")});
    ASSERT_EQ(r.Code, 0) << r.Err.toStdString();
    EXPECT_TRUE(JsonObject(r)[QStringLiteral("ok")].toBool());
}

} // namespace
