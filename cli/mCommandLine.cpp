/*
 * Runs the command-line side of the program: TCommandLine::Run builds one TRun, whose Go parses
 * the arguments, runs the command word and turns a thrown TStop or store error into an exit code
 * and a message. Parse registers every option, refuses any option that CommandOptions does not
 * list for the chosen command, and leaves the command's own words in FPositional. Each command
 * checks its own arguments first and then calls Open, which loads the program's parts, opens the
 * database, binds the preferences, replaces the system-language catalog and asks for the password;
 * the destructor's Close undoes the load. Failures travel as thrown TStop values, so a command
 * function returns only on success. Download alone runs an event loop, answering the program's
 * patient dialogs through hooks and ending on the first notice that settles the outcome.
 */
#include "cli/mCommandLine.h"

#include "app/session/mLoadOrder.h"
#include "app/session/mPreferenceStore.h"
#include "core/base/mClock.h"
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "core/base/mSingleInstance.h"
#include "core/session/vm.Main.h"
#include "data/m.DB.Backup.h"
#include "data/m.DB.Migrate.h"
#include "data/m.DB.Place.h"
#include "data/session/m.Measurements.Glucose.Adapter.h"
#include "data/svc.DB.h"
#include "device/facade/m.DeviceSocket.h"
#include "glucose/mLanguage.h"
#include "i18n/svc.i18n.h"
#include "report/session/m.ReportPage.h"
#include "report/session/mExportWriter.h"
#include "report/session/vm.BgImgDlg.h"
#include "report/session/vm.Glucose.ReportDlg.h"
#include "view/session/vm.Glucose.Analyser.h"
#include "view/session/vm.Glucose.Chart.h"
#include "view/session/vm.Glucose.Insight.h"
#include "view/session/vm.User.EditDlg.h"
#include "view/session/vm.User.Glucose.h"
#include "view/session/vm.UserList.SelectDlg.h"

#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

using TExit = TCommandLine::TExit;

// A failure that ends the run with its exit code and message.
struct TStop {
    // The exit code Go returns for this stop; with exOk the message goes to standard output, with
    // any other code to standard error.
    TExit Code;
    // Printed by Go with a line end when not empty; an empty message ends the run without printing
    // anything.
    QString Message;
};

// Writes the text as UTF-8 bytes and flushes at once, so a progress line on standard error or a
// prompt on the terminal appears before the program goes on waiting.
void Write(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// One line of the answer on standard output; notes, warnings and progress go to standard error
// through Write instead, so a script reading standard output gets only the answer.
void Out(const QString& line) {
    Write(stdout, line + QLatin1Char('\n'));
}

// A date as YYYY-MM-DD, the form the JSON answers and the text header of show use.
QString Iso(const QDate& date) {
    return date.toString(Qt::ISODate);
}

// Minute precision without seconds: a reading at 06:00:30 prints with its date and 06:00.
QString IsoTime(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The options each command takes besides --database, --password-file and --json.
const std::map<QString, QStringList>& CommandOptions() {
    // Built on first use and kept for the run. Its keys are also the only command words Parse
    // accepts; Command sends any key it does not test by name to Download.
    static const std::map<QString, QStringList> commands = {
        {QStringLiteral("list"), {}},
        {QStringLiteral("show"), {QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("days")}},
        {QStringLiteral("download"), {QStringLiteral("wait"), QStringLiteral("patient")}},
        {QStringLiteral("report"),
         {QStringLiteral("out"), QStringLiteral("from"), QStringLiteral("to"), QStringLiteral("days"),
          QStringLiteral("language"), QStringLiteral("insight"), QStringLiteral("note")}},
        {QStringLiteral("export"),
         {QStringLiteral("out"), QStringLiteral("all"), QStringLiteral("from"), QStringLiteral("to")}},
        {QStringLiteral("backup"), {QStringLiteral("out")}},
        {QStringLiteral("restore"), {}},
        {QStringLiteral("check"), {}},
        {QStringLiteral("migrate"), {}},
    };
    return commands;
}

// The marker of a reading by its stored event word, as --json writes it.
QString MarkerKey(int event) {
    // The control case needs the whole word to equal 0x02, while the meal cases test single bits,
    // and pre-meal is tested first: an event of 0x12 gives pre-meal, 0x30 also gives pre-meal,
    // 0x20 gives post-meal, and 0 gives none.
    if (event == 0x02)
        return QStringLiteral("control");
    if (event & 0x10)
        return QStringLiteral("pre-meal");
    if (event & 0x20)
        return QStringLiteral("post-meal");
    return QStringLiteral("none");
}

// Holds one run's parsed arguments and the program parts it opened; because the destructor calls
// Close, the load is undone after Go returns, whether the command finished or stopped with a
// TStop.
class TRun {
public:
    explicit TRun(const QStringList& arguments) : FArguments(arguments) {}
    ~TRun() { Close(); }

    // Returns the exit code: the command's on success, or the code of a TStop or a store error.
    // Any other exception is not caught here and leaves Go.
    int Go() {
        // the system's language until the database says the user's
        SystemLanguage();
        try {
            // Parse may already stop the run for help, version or a usage error, before any
            // database is touched.
            Parse();
            return Command();
        } catch (const TStop& stop) {
            // what was asked for (help, version) is the answer; anything else is why it failed
            if (!stop.Message.isEmpty())
                Write(stop.Code == TCommandLine::exOk ? stdout : stderr, stop.Message + QLatin1Char('\n'));
            return stop.Code;
        } catch (const EDmsError& e) {
            // anything the store raised on the way: nothing was half-written
            Write(stderr, StoreText(e) + QLatin1Char('\n'));
            return TCommandLine::exStore;
        }
    }

private:
    // ---- arguments

    void Parse() {
        // Registers an option that takes a value, with an empty description: the help shown is
        // HelpText's own text, not the parser's.
        const auto value = [this](const char* name, const char* valueName) {
            FParser.addOption(QCommandLineOption(QLatin1String(name), QString(), QLatin1String(valueName)));
        };
        // Registers an option that takes no value; IsSet is the only way to read it.
        const auto flag = [this](const char* name) {
            FParser.addOption(QCommandLineOption(QLatin1String(name)));
        };
        value("database", "FILE");
        value("password-file", "FILE");
        value("from", "DATE");
        value("to", "DATE");
        value("days", "N");
        value("out", "FILE");
        value("language", "CODE");
        value("note", "TEXT");
        value("wait", "SECONDS");
        value("patient", "PATIENT");
        flag("json");
        flag("insight");
        flag("all");
        // -h and --help are one option, so isSet("help") below is true for either spelling.
        FParser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
        flag("version");
        // The parser takes the first item as the program's name, so a name is put in front;
        // without it the command word would be lost as that name.
        QStringList all = FArguments;
        all.prepend(QStringLiteral("veltra-dms-cli"));
        // Unknown options and an option missing its value fail here, worded by the parser.
        if (!FParser.parse(all))
            Usage(FParser.errorText());
        // Help and version are answered before the command word is looked at, so --help alone
        // works without a command.
        if (FParser.isSet(QStringLiteral("help")))
            throw TStop{TCommandLine::exOk, TCommandLine::HelpText()};
        if (FParser.isSet(QStringLiteral("version")))
            throw TStop{TCommandLine::exOk, QStringLiteral("veltra-dms-cli " DMS_VERSION)};
        FPositional = FParser.positionalArguments();
        if (FPositional.isEmpty())
            Usage(TCommandLine::tr("No command given."));
        // The command word is taken off, so FPositional then holds only the command's own
        // arguments, which Single and NoPositional count.
        FCommand = FPositional.takeFirst();
        const auto command = CommandOptions().find(FCommand);
        if (command == CommandOptions().end())
            Usage(TCommandLine::tr("Unknown command: %1").arg(FCommand));
        // The options any command accepts. "h" is listed apart from "help" because optionNames
        // gives each option under the spelling that was typed.
        const QStringList common = {QStringLiteral("database"), QStringLiteral("password-file"),
                                    QStringLiteral("json"),     QStringLiteral("help"),
                                    QStringLiteral("h"),        QStringLiteral("version")};
        // Each option given is checked against the command's list, so show --out stops as a usage
        // error instead of being ignored.
        for (const QString& name : FParser.optionNames())
            if (!common.contains(name) && !command->second.contains(name))
                Usage(TCommandLine::tr("The option --%1 does not belong to the command %2.")
                          .arg(name, FCommand));
        FJson = FParser.isSet(QStringLiteral("json"));
    }

    // Never returns: every argument error leaves through this TStop, with a pointer to --help on
    // the second line of the message.
    [[noreturn]] static void Usage(const QString& why) {
        throw TStop{TCommandLine::exUsage,
                    why + QLatin1Char('\n') +
                        TCommandLine::tr("Run veltra-dms-cli --help for the commands and options.")};
    }

    // Empty when the option was not given; IsSet tells an absent option from one given with an
    // empty value.
    QString Option(const char* name) const { return FParser.value(QLatin1String(name)); }
    bool IsSet(const char* name) const { return FParser.isSet(QLatin1String(name)); }

    // The one positional argument after the command word.
    QString Single(const QString& what) const {
        // With no argument the message names what is needed; with two or more it says there are
        // too many. So show with a first and last name as two words fails here, and a name with a
        // space must be quoted.
        if (FPositional.size() != 1)
            Usage(FPositional.isEmpty()
                      ? TCommandLine::tr("The command %1 needs %2.").arg(FCommand, what)
                      : TCommandLine::tr("Too many arguments for the command %1.").arg(FCommand));
        return FPositional.first();
    }
    void NoPositional() const {
        // Any word after a command that takes none is refused instead of being ignored.
        if (!FPositional.isEmpty())
            Usage(TCommandLine::tr("Too many arguments for the command %1.").arg(FCommand));
    }

    static QDate DateOption(const QString& text) {
        static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        const QDate date = QDate::fromString(text, Qt::ISODate);
        // Both tests are needed: the pattern demands exactly four, two and two digits, and the
        // date's validity refuses a month 13 or a day 32 that the pattern lets through.
        if (!form.match(text).hasMatch() || !date.isValid())
            Usage(TCommandLine::tr("%1 is not a date; dates are written YYYY-MM-DD.").arg(text));
        return date;
    }

    static int Positive(const QString& option, const QString& text, int most) {
        bool ok = false;
        const int number = text.toInt(&ok);
        // toInt fails on text such as 10s or 1.5, and zero, negatives and anything above most are
        // refused as well: --days 36501 or --wait 0 is a usage error.
        if (!ok || number < 1 || number > most)
            Usage(TCommandLine::tr("--%1 takes a whole number from 1 to %2.").arg(option).arg(most));
        return number;
    }

    // ---- the store

    TDatabasePlace Place() const { return TDatabasePlace::Resolve(Option("database"), QDir::currentPath()); }

    // Gives the message for any exception the store raised: TStoreFailure::Of classifies it and
    // StoreTextOf words it.
    static QString StoreText(const std::exception& e) { return StoreTextOf(TStoreFailure::Of(e)); }

    // The system's language until the database says the user's.
    void SystemLanguage() {
        // Loads the catalog for the system locale from the program's resources; when none matches,
        // the translator is dropped and messages stay as written in the code.
        FSystemCatalog = std::make_unique<QTranslator>();
        if (FSystemCatalog->load(QLocale::system(), QStringLiteral("veltra"), QStringLiteral("_"),
                                 QStringLiteral(":/i18n")))
            QCoreApplication::installTranslator(FSystemCatalog.get());
        else
            FSystemCatalog.reset();
    }

    // What a command starts besides the store and the language: a download the meters and every
    // view-model, a command that shows or paints readings the view-models without looking for a
    // meter, any other the preferences and the password lock alone.
    enum class TStart { stStore, stViews, stMeters };

    // Loads what the command needs, opens the database and lets the user in; a file that does not
    // exist is made only where a download is to be stored.
    void Open(TStart start) {
        const TDatabasePlace place = Place();
        // Only a download may create a missing database file, so for stStore and stViews a missing
        // file stops here, before anything is loaded.
        if (start != TStart::stMeters && !place.Exists())
            throw TStop{
                TCommandLine::exStore,
                TCommandLine::tr("There is no database at %1.").arg(QDir::toNativeSeparators(place.File))};
        // Only a note, written to standard error: the command goes on with the data folder's file.
        // It is skipped when place.Named is set.
        if (place.Old == TDatabasePlace::olOnlyOld && !place.Named)
            Write(stderr, TCommandLine::tr(
                              "Note: an older database is in the working folder (%1); this command uses the "
                              "data folder's. Start the window once to move it there.")
                                  .arg(QDir::toNativeSeparators(place.OldFile)) +
                              QLatin1Char('\n'));
        // stStore takes the store's load order; stViews and stMeters take the program's, with the
        // meter search on only for stMeters.
        TProgram::Load(
            start == TStart::stStore
                ? StoreLoadOrder()
                : ProgramLoadOrder(start == TStart::stMeters ? TMeterSearch::msOn : TMeterSearch::msOff));
        // Set right after the load, so that Close unloads even when opening the database below
        // throws.
        FLoaded = true;
        // no meter is opened unless the command downloads one
        vmOf<TvmMain>().HoldDevices(true);
        TDBSettings settings;
        settings.FileName = place.File;
        try {
            // A damaged file has its own exit code and names the newest backup and the restore
            // command as the way out; other exceptions from opening pass on to Go.
            FDB = std::make_unique<TDB>(settings);
        } catch (const EDatabaseDamaged& e) {
            throw TStop{TCommandLine::exDamaged,
                        TCommandLine::tr(
                            "The database %1 is damaged. Run the window to restore its newest good backup, "
                            "or use the command restore.")
                                .arg(QDir::toNativeSeparators(e.FileName)) +
                            QLatin1Char('\n') + e.Detail};
        }
        // A preference that cannot be bound does not stop the command; each warning is printed and
        // the command goes on.
        for (const QString& warning : BindPreferences(*FDB))
            Write(stderr, warning + QLatin1Char('\n'));
        // The system catalog is removed only after the database's preferences are bound, so every
        // message until here is in the system's language; afterwards the Ti18n made next holds the
        // language.
        if (FSystemCatalog) {
            QCoreApplication::removeTranslator(FSystemCatalog.get());
            FSystemCatalog.reset();
        }
        FI18n = std::make_unique<Ti18n>();
        // Last of all, since the password check uses the main view-model and the opened database.
        Login();
    }

    void Close() {
        // Released in the reverse order of Open: language, then database, then the program's
        // parts. FLoaded is cleared, so a second call does not unload again.
        FI18n.reset();
        FDB.reset();
        if (FLoaded)
            TProgram::Unload();
        FLoaded = false;
    }

    // The password lock: from the file named by --password-file (the user's alone), else asked on
    // the terminal without echo. Never from the command line itself.
    void Login() {
        TvmMain& main = vmOf<TvmMain>();
        // Without a password on the database, neither the file nor the terminal is consulted.
        if (!main.PasswordExists())
            return;
        QString password;
        // --password-file is preferred over the terminal; when the file cannot be used the run
        // stops instead of falling back to asking.
        if (IsSet("password-file"))
            password = PasswordFromFile(Option("password-file"));
        else if (!PasswordFromTerminal(password))
            throw TStop{
                TCommandLine::exLocked,
                TCommandLine::tr("The database is locked with a password. Give it with --password-file FILE "
                                 "(a file only you may read) or run the command on a terminal.")};
        bool ok = false;
        try {
            // A store error during the login counts as a locked database and carries the store's
            // own message.
            ok = main.Login(password);
        } catch (const EDmsError& e) {
            throw TStop{TCommandLine::exLocked, e.Message()};
        }
        if (!ok)
            throw TStop{TCommandLine::exLocked, TCommandLine::tr("The password is not correct.")};
    }

    static QString PasswordFromFile(const QString& name) {
        // the file is judged as it is open, so it cannot be swapped between the look and the read;
        // opened without waiting, so a pipe or a device named here is refused instead of blocking
        const int fd =
            ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        // From here the QFile owns the descriptor and closes it when it goes out of scope.
        QFile file;
        struct stat info {};
        // A directory, pipe or device fails the S_ISREG test and is reported as a file that cannot
        // be read.
        if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) ||
            ::fstat(file.handle(), &info) != 0 || !S_ISREG(info.st_mode))
            throw TStop{TCommandLine::exLocked,
                        TCommandLine::tr("The password file %1 cannot be read.").arg(name)};
        // A file owned by another user, or with any group or other permission bit, even execute,
        // is refused: mode 0640 fails, while 0600 and 0400 pass.
        if (info.st_uid != ::geteuid() || (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
            throw TStop{TCommandLine::exLocked,
                        TCommandLine::tr(
                            "The password file %1 may be read by others. Make it yours alone (chmod 600).")
                            .arg(name)};
        // the first line; its line end is not part of the password
        QByteArray line = file.readLine(4096);
        // Both LF and CR are trimmed, however many there are, so a file saved with CRLF line ends
        // gives the same password; spaces and tabs are kept.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        return QString::fromUtf8(line);
    }

    // Returns false when there is no terminal to ask on, so Login reports the lock instead of
    // waiting forever for input.
    static bool PasswordFromTerminal(QString& password) {
        if (!::isatty(STDIN_FILENO))
            return false;
        // Standard input must be a terminal, but the prompt and the answer go through the
        // controlling terminal, so redirected standard output never receives the prompt.
        FILE* tty = std::fopen("/dev/tty", "r+");
        if (!tty)
            return false;
        const int fd = ::fileno(tty);
        termios before{};
        // Without the terminal's settings, echo could not be restored afterwards, so nothing is
        // asked.
        if (::tcgetattr(fd, &before) != 0) {
            std::fclose(tty);
            return false;
        }
        termios silent = before;
        // Only echo is cleared; line editing stays on, so backspace works and the input arrives as
        // a whole line.
        silent.c_lflag &= ~tcflag_t(ECHO);
        // the echo goes before the prompt shows: nothing typed after the prompt is ever echoed
        ::tcsetattr(fd, TCSAFLUSH, &silent);
        Write(tty, TCommandLine::tr("Password: "));
        QByteArray line;
        // Reads up to the line end or the end of input; the newline itself is not part of the
        // password.
        for (int c = std::fgetc(tty); c != EOF && c != '\n'; c = std::fgetc(tty))
            line.append(char(c));
        ::tcsetattr(fd, TCSAFLUSH, &before);
        Write(tty, QStringLiteral("\n"));
        std::fclose(tty);
        password = QString::fromUtf8(line);
        return true;
    }

    // ---- patients

    struct TFound {
        // The matched patient's ID and display name, as Match returns them to the commands.
        int ID = 0;
        QString Name;
    };

    static QString NameOf(const TUser& user) { return Ti18n::FullName(user.FirstName, user.LastName); }

    // An ID, or the one patient whose name is the text or holds it (letter case aside).
    std::optional<TFound> Match(const QString& text, bool mustExist) const {
        // Read anew from the database on every call.
        const std::vector<TUserSummary> all = FDB->UserSummaries();
        bool number = false;
        const int id = text.toInt(&number);
        // Any text toInt accepts is an ID: 42 is looked up as patient 42 and never as a name, so a
        // patient whose name is digits can be reached only by ID, and a missing ID stops even
        // where a new patient could be made.
        if (number) {
            for (const TUserSummary& s : all)
                if (s.User.ID == id)
                    return TFound{id, NameOf(s.User)};
            // a number is an ID, never the name of a new patient
            throw TStop{TCommandLine::exPatient, TCommandLine::tr("No patient matches %1.").arg(text)};
        }
        // Runs of inner spaces are collapsed and outer ones dropped, so a name typed with several
        // spaces between its parts compares like one with a single space.
        const QString wanted = text.simplified();
        std::vector<TFound> exact, holding;
        for (const TUserSummary& s : all) {
            // Four spellings are tried for first name A and last name B: the full name from Ti18n,
            // "A B", "B A" and "BA" run together, so the name is found in either order, with or
            // without the space.
            const QString names[] = {NameOf(s.User), s.User.FirstName + QLatin1Char(' ') + s.User.LastName,
                                     s.User.LastName + QLatin1Char(' ') + s.User.FirstName,
                                     s.User.LastName + s.User.FirstName};
            bool isExact = false, holds = false;
            for (const QString& name : names) {
                // A patient goes to exact when any spelling equals the text, otherwise to holding
                // when any spelling contains it; each patient is counted once.
                isExact = isExact || name.simplified().compare(wanted, Qt::CaseInsensitive) == 0;
                holds = holds || name.contains(wanted, Qt::CaseInsensitive);
            }
            if (isExact)
                exact.push_back({s.User.ID, NameOf(s.User)});
            else if (holds)
                holding.push_back({s.User.ID, NameOf(s.User)});
        }
        // An exact match wins over any number of partial ones: a text equal to one patient's whole
        // name and contained in two other names picks that one patient.
        const std::vector<TFound>& found = !exact.empty() ? exact : holding;
        if (found.size() == 1)
            return found.front();
        if (found.empty()) {
            // Only download passes mustExist false: there, no match means a new patient of that
            // name is to be made.
            if (mustExist)
                throw TStop{TCommandLine::exPatient, TCommandLine::tr("No patient matches %1.").arg(text)};
            return std::nullopt;
        }
        // Two or more candidates always stop the run, even with mustExist false, and the message
        // lists each ID and name so the user can pick one.
        QString message =
            TCommandLine::tr("More than one patient matches %1; give the ID or more of the name:").arg(text);
        for (const TFound& candidate : found)
            message += QStringLiteral("\n  %1  %2").arg(candidate.ID).arg(candidate.Name);
        throw TStop{TCommandLine::exPatient, message};
    }

    // Opens the patient as the window does when it is chosen in the list.
    void Select(int userID) { MsgRouter().Notify(ev::enUserSelect, userID); }

    // The period of --from/--to/--days around the open patient's readings; without any, all
    // readings (defaultDays 0) or the chart's page, the last defaultDays days up to the newest.
    std::pair<QDate, QDate> Period(int defaultDays) const {
        // The bounds come from the chart's view-model, so Select must already have opened the
        // patient; first and last are the dates of the readings at the two ends of its time order.
        const TvmGlucoseChart& chart = vmOf<TvmGlucoseChart>();
        QDate first, last;
        if (!chart.TimeOrder().empty()) {
            first = chart.GetReadingTime(chart.TimeOrder().front()).Date();
            last = chart.GetReadingTime(chart.TimeOrder().back()).Date();
        } else {
            // A patient with no readings gets today as both ends.
            first = last = TClock::Now().date();
        }
        // --days counts back from today, not from the newest reading: --days 7 gives today and the
        // six days before it, even when the newest reading is older.
        if (IsSet("days")) {
            if (IsSet("from") || IsSet("to"))
                Usage(TCommandLine::tr("Give either --days or --from and --to."));
            const int days = Positive(QStringLiteral("days"), Option("days"), 36500);
            const QDate today = TClock::Now().date();
            return {today.addDays(1 - days), today};
        }
        QDate from = IsSet("from") ? DateOption(Option("from")) : first;
        QDate to = IsSet("to") ? DateOption(Option("to")) : last;
        // defaultDays applies only when neither --from nor --to is given: with defaultDays 14 the
        // period is the newest reading's day and the 13 days before it.
        if (!IsSet("from") && !IsSet("to") && defaultDays > 0)
            from = last.addDays(1 - defaultDays);
        // --from alone, later than the newest reading, would end before it begins; to is moved up
        // to that day instead, giving a one-day period rather than an error.
        if (IsSet("from") && !IsSet("to") && to < from)
            to = from;
        // What is left to refuse: both dates given in the wrong order, or --to alone earlier than
        // the first reading.
        if (to < from)
            Usage(TCommandLine::tr("The period ends before it begins."));
        return {from, to};
    }

    // The chart's period, which the statistics and the insight follow, as the window's navigator
    // sets it; the statistics then count that period as they do for a report.
    void SetPeriod(const std::pair<QDate, QDate>& period) {
        // From the first day's midnight to the last millisecond of the last day, so the readings
        // of the last day are counted.
        vmOf<TvmGlucoseChart>().SetPeriod(
            TPeriod{QDateTime(period.first, QTime(0, 0)), QDateTime(period.second, QTime(23, 59, 59, 999))});
        vmOf<TvmGlucoseAnalyser>().SetPeriodType(awChart);
        vmOf<TvmGlucoseInsight>().SetPeriodType(awChart);
    }

    // ---- commands

    int Command() {
        // check is tested first and, like migrate, never calls Open; download is the only key of
        // CommandOptions not named here, and it reaches Download at the end.
        if (FCommand == QLatin1String("check"))
            return Check();
        if (FCommand == QLatin1String("list"))
            return List();
        if (FCommand == QLatin1String("show"))
            return Show();
        if (FCommand == QLatin1String("report"))
            return Report();
        if (FCommand == QLatin1String("export"))
            return Export();
        if (FCommand == QLatin1String("backup"))
            return Backup();
        if (FCommand == QLatin1String("restore"))
            return Restore();
        if (FCommand == QLatin1String("migrate"))
            return Migrate();
        return Download();
    }

    // Works on the file alone, without loading the program or asking for the password, so a
    // damaged database can still be checked.
    int Check() {
        NoPositional();
        const QString file = Place().File;
        if (!Place().Exists())
            throw TStop{TCommandLine::exStore,
                        TCommandLine::tr("There is no database at %1.").arg(QDir::toNativeSeparators(file))};
        const TDatabaseCheck check = TDBBackups::Check(file);
        if (FJson) {
            // The answer is one JSON object; trimmed drops the line end that the indented form
            // ends with, since Out adds its own. The other JSON answers do the same.
            Out(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("database"), file},
                                                            {QStringLiteral("ok"), check.Ok},
                                                            {QStringLiteral("detail"), check.Detail}})
                                      .toJson(QJsonDocument::Indented))
                    .trimmed());
        } else if (check.Ok) {
            Out(TCommandLine::tr("The database %1 is sound.").arg(QDir::toNativeSeparators(file)));
        } else {
            Out(TCommandLine::tr("The database %1 is damaged:").arg(QDir::toNativeSeparators(file)));
            Out(check.Detail);
        }
        // A damaged file gives its own exit code even though the result has already been printed.
        return check.Ok ? TCommandLine::exOk : TCommandLine::exDamaged;
    }

    int List() {
        NoPositional();
        // stStore: no view-models are needed, since everything is read from the database directly.
        Open(TStart::stStore);
        QJsonArray patients;
        for (const TUserSummary& s : FDB->UserSummaries()) {
            // All of a patient's readings are loaded to count them and to find the earliest and
            // latest, which are found by comparing each reading, not taken from the order.
            const TUserReadings readings = FDB->UserReadings(s.User.ID);
            std::optional<TReadingTime> first, last;
            for (const TCompactReading& r : readings.Readings) {
                // first and last stay empty for a patient without readings, which prints "-" in
                // text and null in JSON.
                if (!first || r.At < *first)
                    first = r.At;
                if (!last || *last < r.At)
                    last = r.At;
            }
            const std::vector<TDevice> meters = FDB->UserDevices(s.User.ID);
            if (FJson) {
                QJsonArray meterList;
                for (const TDevice& m : meters)
                    meterList.append(QJsonObject{{QStringLiteral("serial"), m.SerialNo},
                                                 {QStringLiteral("identity"), m.DeviceIDCode},
                                                 {QStringLiteral("last_download"), m.SyncDate}});
                patients.append(QJsonObject{
                    {QStringLiteral("id"), s.User.ID},
                    {QStringLiteral("name"), NameOf(s.User)},
                    {QStringLiteral("meters"), meterList},
                    {QStringLiteral("readings"), int(readings.Readings.size())},
                    {QStringLiteral("first_reading"), first ? IsoTime(first->DateTime()) : QJsonValue()},
                    {QStringLiteral("last_reading"), last ? IsoTime(last->DateTime()) : QJsonValue()}});
                // In JSON nothing is printed per patient; the whole array goes out once after the
                // loop.
                continue;
            }
            QStringList serials;
            for (const TDevice& m : meters)
                serials << (m.SerialNo.isEmpty() ? m.DeviceIDCode : m.SerialNo);
            Out(QStringLiteral("%1  %2").arg(s.User.ID).arg(NameOf(s.User)));
            Out(QStringLiteral("    ") +
                TCommandLine::tr("Meters: %1")
                    .arg(serials.isEmpty() ? QStringLiteral("-") : serials.join(QStringLiteral(", "))));
            Out(QStringLiteral("    ") + TCommandLine::tr("Readings: %1 (%2 ~ %3)")
                                             .arg(readings.Readings.size())
                                             .arg(first ? IsoTime(first->DateTime()) : QStringLiteral("-"),
                                                  last ? IsoTime(last->DateTime()) : QStringLiteral("-")));
        }
        if (FJson)
            Out(QString::fromUtf8(QJsonDocument(patients).toJson(QJsonDocument::Indented)).trimmed());
        return TCommandLine::exOk;
    }

    int Show() {
        const QString who = Single(TCommandLine::tr("a patient"));
        // stViews: the chart, analyser and insight view-models must be loaded before Select can
        // fill them with the patient's readings.
        Open(TStart::stViews);
        // Match with mustExist true either returns one patient or throws, so the optional is never
        // empty here.
        const TFound patient = *Match(who, true);
        Select(patient.ID);
        // With no date option the period is the whole span of the patient's readings.
        const auto period = Period(0);
        SetPeriod(period);
        const TvmGlucoseChart& chart = vmOf<TvmGlucoseChart>();
        const TvmGlucoseAnalyser& analyser = vmOf<TvmGlucoseAnalyser>();
        const TvmGlucoseInsight& insight = vmOf<TvmGlucoseInsight>();
        // The period's ends as day-time values, compared below with each reading's DayTimeOf so
        // only the period's readings are printed.
        const double from = TDayTime::FromFields(period.first, QTime(0, 0));
        const double to = TDayTime::FromFields(period.second, QTime(23, 59, 59, 999));

        // These keys are indexed directly by the enum values of rows, columns and ranges, so their
        // order must follow the enums' order.
        static const char* const rowKeys[] = {"pre-meal", "post-meal", "other", "total"};
        static const char* const colKeys[] = {"kind", "avg",      "min",   "max",  "sd",
                                              "hypo", "in-range", "hyper", "count"};
        static const char* const rangeKeys[] = {"very-low", "low", "in-range", "high", "very-high"};
        if (FJson) {
            QJsonArray readings;
            for (int index : chart.TimeOrder()) {
                const double at = chart.DayTimeOf(index);
                if (at < from || at > to)
                    continue;
                const TReadingTime moment = chart.GetReadingTime(index);
                readings.append(
                    QJsonObject{{QStringLiteral("date"), Iso(moment.Date())},
                                {QStringLiteral("time"), moment.Time().toString(QStringLiteral("HH:mm"))},
                                {QStringLiteral("value"), chart.GetValueStr(index)},
                                {QStringLiteral("mgdl"), chart.GetValue(index)},
                                {QStringLiteral("marker"), MarkerKey(chart.GetEvent(index))}});
            }
            QJsonObject statistics;
            // Columns start at acAvg, leaving out the kind column: in JSON the row's key already
            // says which kind it is.
            for (int row = arPreMeal; row <= arTotal; ++row) {
                QJsonObject cells;
                for (int col = acAvg; col <= acCount; ++col)
                    cells.insert(QLatin1String(colKeys[col]),
                                 analyser.GetCells(TAnalyserRow(row), TAnalyserCol(col)));
                statistics.insert(QLatin1String(rowKeys[row]), cells);
            }
            QJsonObject ranges;
            for (int r = rrVeryLow; r <= rrVeryHigh; ++r)
                ranges.insert(
                    QLatin1String(rangeKeys[r]),
                    QJsonObject{{QStringLiteral("count"), insight.Insight().RangeCount(TReadingRange(r))},
                                {QStringLiteral("percent"),
                                 insight.PercentStr(insight.Insight().RangePercent(TReadingRange(r)))},
                                {QStringLiteral("bounds"), insight.RangeBoundsStr(TReadingRange(r))}});
            const QJsonObject answer{
                {QStringLiteral("patient"),
                 QJsonObject{{QStringLiteral("id"), patient.ID}, {QStringLiteral("name"), patient.Name}}},
                {QStringLiteral("from"), Iso(period.first)},
                {QStringLiteral("to"), Iso(period.second)},
                {QStringLiteral("unit"), chart.GlucoseUnitStr()},
                {QStringLiteral("readings"), readings},
                {QStringLiteral("statistics"), statistics},
                {QStringLiteral("ranges"), ranges},
                {QStringLiteral("mean"), insight.MeanStr()},
                {QStringLiteral("sd"), insight.SDStr()},
                {QStringLiteral("cv"), insight.CVStr()}};
            Out(QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Indented)).trimmed());
            return TCommandLine::exOk;
        }
        Out(TCommandLine::tr("%1 (ID %2), %3 ~ %4, %5")
                .arg(patient.Name)
                .arg(patient.ID)
                .arg(Iso(period.first), Iso(period.second), chart.GlucoseUnitStr()));
        for (int index : chart.TimeOrder()) {
            const double at = chart.DayTimeOf(index);
            if (at < from || at > to)
                continue;
            const TReadingTime moment = chart.GetReadingTime(index);
            // The value is padded to six characters on the left so the values line up; trimmed
            // then removes the trailing space when a reading has no event text.
            Out(QStringLiteral("%1 %2 %3 %4")
                    .arg(Iso(moment.Date()), moment.Time().toString(QStringLiteral("HH:mm")))
                    .arg(chart.GetValueStr(index), 6)
                    .arg(chart.GetEventStr(index))
                    .trimmed());
        }
        Out(QString());
        // The header starts with an empty cell above the kind column, then one name per column
        // from acAvg.
        QStringList header{QString()};
        for (int col = acAvg; col <= acCount; ++col)
            header << TvmGlucoseAnalyser::GetColStrs(TAnalyserCol(col));
        Out(header.join(QLatin1Char('\t')));
        for (int row = arPreMeal; row <= arTotal; ++row) {
            QStringList cells;
            // Rows start at acKind, so each row's first cell is its kind, under the header's empty
            // cell.
            for (int col = acKind; col <= acCount; ++col)
                cells << analyser.GetCells(TAnalyserRow(row), TAnalyserCol(col));
            Out(cells.join(QLatin1Char('\t')));
        }
        Out(QString());
        for (int r = rrVeryLow; r <= rrVeryHigh; ++r)
            Out(QStringLiteral("%1 (%2)\t%3\t%4")
                    .arg(TvmGlucoseInsight::RangeName(TReadingRange(r)),
                         insight.RangeBoundsStr(TReadingRange(r)),
                         insight.PercentStr(insight.Insight().RangePercent(TReadingRange(r))))
                    .arg(insight.Insight().RangeCount(TReadingRange(r))));
        Out(TCommandLine::tr("Mean %1, SD %2, CV %3")
                .arg(insight.MeanStr(), insight.SDStr(), insight.CVStr()));
        return TCommandLine::exOk;
    }

    // The file of --out with one of the extensions; its lower-case extension.
    QString OutFile(const QStringList& extensions) const {
        if (!IsSet("out"))
            Usage(TCommandLine::tr("The command %1 needs --out FILE.").arg(FCommand));
        const QString file = Option("out");
        // The extension is compared in lower case: an out file ending in .PDF is accepted and
        // returns pdf.
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (!extensions.contains(suffix))
            Usage(TCommandLine::tr("The file %1 must end in .%2.")
                      .arg(file, extensions.join(QStringLiteral(", ."))));
        return suffix;
    }

    int Report() {
        // Every argument is checked before Open, so a bad --out or --language fails without
        // touching the database.
        const QString who = Single(TCommandLine::tr("a patient"));
        const QString kind = OutFile({QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("jpeg")});
        int language = -1;
        if (IsSet("language")) {
            // Each code in the TLanguage range is compared without letter case; language stays -1
            // when none matches.
            for (int index = TLanguage::Korean; index <= TLanguage::Italian; ++index)
                if (Ti18n::CatalogCode(index).compare(Option("language"), Qt::CaseInsensitive) == 0)
                    language = index;
            if (language < 0)
                Usage(TCommandLine::tr("Unknown language %1; the languages are ko, en, zh_CN, fi, sv and it.")
                          .arg(Option("language")));
        }
        Open(TStart::stViews);
        const TFound patient = *Match(who, true);
        if (language >= 0) {
            // for this report only: the options row is not saved
            FDB->Option().Language = language;
            // Set before the patient is selected and the report is built, so everything made after
            // this uses the chosen language.
            FI18n->SetCulture(language);
            FI18n->LocalInfosAssign();
            MsgRouter().Notify(ev::enLanguageChanged);
            MsgRouter().Notify(ev::enPreferencesChanged);
        }
        Select(patient.ID);
        // Without a date option the period is the chart's page length in days, up to the newest
        // reading, as the help describes.
        SetPeriod(Period(vmOf<TvmGlucoseChart>().PagePariod()));

        // what the report dialog does when it opens
        MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
        TvmGlucoseReportDlg& values = vmOf<TvmGlucoseReportDlg>();
        vmOf<TvmBgImgDlg>().HeadFootDataAssign(values.GetLabels(QStringLiteral("Addr")));
        TReportPage page(values);
        page.SetInsightPage(IsSet("insight"));
        page.SetRemark(Option("note"));
        // The insight page and the note are set before Prepare; PageCount and the save calls come
        // after it.
        page.Prepare();
        const QString file = Option("out");
        QStringList written;
        bool ok = true;
        if (kind == QLatin1String("pdf")) {
            ok = page.SavePdf(file);
            written << file;
        } else {
            // JPEG writes one file per page, named by PageFileName, and stops at the first page
            // that fails; written then ends with that page's name for the error message.
            for (int p = 0; ok && p < page.PageCount(); ++p) {
                const QString name = TvmGlucoseReportDlg::PageFileName(file, p);
                ok = page.SaveJpeg(name, values.ExportJpegQuality(), p);
                written << name;
            }
        }
        // The dialog's end notice is sent even when saving failed, before the failure is thrown.
        MsgRouter().Notify(ev::enGlucoseReportDlgEnd);
        if (!ok)
            throw TStop{TCommandLine::exFile,
                        TCommandLine::tr("The report could not be written to %1.").arg(written.last())};
        // Each file written is printed on its own line, so a script can collect every page's file.
        for (const QString& name : written)
            Out(name);
        return TCommandLine::exOk;
    }

    int Export() {
        const bool all = IsSet("all");
        // With --all a patient named as well is too many arguments.
        if (all)
            NoPositional();
        const QString who = all ? QString() : Single(TCommandLine::tr("a patient or --all"));
        const QString kind = OutFile({QStringLiteral("csv"), QStringLiteral("xls")});
        if (all && (IsSet("from") || IsSet("to")))
            Usage(TCommandLine::tr("The export of all patients holds every reading; it takes no period."));
        if (all && kind != QLatin1String("xls"))
            Usage(TCommandLine::tr("The export of all patients is a spreadsheet (.xls)."));
        // stStore: the export writers read the database themselves, so no view-models are loaded.
        Open(TStart::stStore);
        const QString file = Option("out");
        try {
            if (all) {
                // Writes every patient's readings to one spreadsheet; the returned row count picks
                // the plural form of the message through %n.
                const int rows = TExcelExportWriter().Save(*FDB, file);
                Out(TCommandLine::tr("%1: %n readings", nullptr, rows).arg(file));
                return TCommandLine::exOk;
            }
            const TFound patient = *Match(who, true);
            std::optional<TPeriod> period;
            if (IsSet("from") || IsSet("to")) {
                // A missing end is left open with far bounds: --from alone gives everything from
                // that day on, --to alone everything up to that day.
                const QDate from = IsSet("from") ? DateOption(Option("from")) : QDate(1900, 1, 1);
                const QDate to = IsSet("to") ? DateOption(Option("to")) : QDate(9999, 12, 31);
                if (to < from)
                    Usage(TCommandLine::tr("The period ends before it begins."));
                period = TPeriod{QDateTime(from, QTime(0, 0)), QDateTime(to, QTime(23, 59, 59, 999))};
            }
            const TGlucoseDbAdater source(patient.ID);
            TGlucoseExportWriter(source).Save(kind == QLatin1String("xls") ? ofExcel : ofCsv, file, period);
            Out(file);
        } catch (const EExportError& e) {
            throw TStop{TCommandLine::exFile, e.Message()};
        }
        return TCommandLine::exOk;
    }

    int Backup() {
        NoPositional();
        Open(TStart::stStore);
        QString made;
        try {
            // --out copies the database file to the named place; without it a daily backup is made
            // among the database's own backups and its name is printed.
            if (IsSet("out")) {
                made = Option("out");
                TDBBackups::Copy(FDB->FileName(), made);
            } else {
                made = FDB->Backups().Make(TBackupKind::bkDaily);
            }
        } catch (const EDmsError& e) {
            // Store errors go back up unchanged and Go words them as store failures; any other
            // EDmsError here is a problem with the copy's file.
            if (TStoreFailure::IsStoreError(e))
                throw;
            throw TStop{TCommandLine::exFile, e.Message()};
        }
        Out(made);
        return TCommandLine::exOk;
    }

    int Restore() {
        const QString file = Single(TCommandLine::tr("the backup file"));
        // The backup is tested before Open, so a missing or damaged backup leaves the database
        // unopened and unchanged.
        if (!QFileInfo(file).isFile())
            throw TStop{TCommandLine::exFile, TCommandLine::tr("The backup %1 cannot be read.").arg(file)};
        const TDatabaseCheck check = TDBBackups::Check(file);
        if (!check.Ok)
            throw TStop{
                TCommandLine::exDamaged,
                TCommandLine::tr("The backup %1 is damaged; the database was not changed.").arg(file) +
                    QLatin1Char('\n') + check.Detail};
        Open(TStart::stStore);
        // The returned name is where the content before the restore was kept, printed so the user
        // can go back to it.
        const QString kept = FDB->Backups().Restore(QFileInfo(file).absoluteFilePath());
        Out(TCommandLine::tr("Restored. The content before the restore is kept in %1.").arg(kept));
        return TCommandLine::exOk;
    }

    // ---- moving a clinic's database file to its server

    int Migrate() {
        // Never calls Open: the source file and the --database target are handed to
        // TDBMigration::Run directly, without the password or the program's parts.
        const QString file =
            QFileInfo(Single(TCommandLine::tr("the database file to copy"))).absoluteFilePath();
        const QString target = Place().File;
        if (!QFileInfo(file).isFile())
            throw TStop{TCommandLine::exFile,
                        TCommandLine::tr("There is no database at %1.").arg(QDir::toNativeSeparators(file))};
        TDatabaseTally tally;
        try {
            tally = TDBMigration::Run(file, target);
        } catch (const EMigrationTargetNotEmpty&) {
            throw TStop{TCommandLine::exStore,
                        TCommandLine::tr("The database %1 already holds data: migrate copies a database file "
                                         "only into an empty database. Nothing was changed.")
                            .arg(target)};
        } catch (const EDatabaseDamaged& e) {
            throw TStop{TCommandLine::exDamaged,
                        TCommandLine::tr("The database %1 is damaged:").arg(QDir::toNativeSeparators(file)) +
                            QLatin1Char('\n') + e.Detail};
        }
        if (FJson) {
            Out(QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("database"), target},
                                                            {QStringLiteral("from"), file},
                                                            {QStringLiteral("patients"), tally.Patients},
                                                            {QStringLiteral("meters"), tally.Meters},
                                                            {QStringLiteral("readings"), tally.Readings},
                                                            {QStringLiteral("checksum"), tally.Checksum}})
                                      .toJson(QJsonDocument::Indented))
                    .trimmed());
        } else {
            // The text gives the same tally as the JSON form, apart from the checksum itself.
            Out(TCommandLine::tr(
                    "Copied %1 patients, %2 meters and %3 readings into %4; the counts per patient "
                    "and per meter and the checksum of the readings agree with the file.")
                    .arg(tally.Patients)
                    .arg(tally.Meters)
                    .arg(tally.Readings)
                    .arg(target));
        }
        return TCommandLine::exOk;
    }

    // ---- download

    int Download() {
        // Holds the window's single-instance lock, opens with the meter search, hooks the patient
        // dialogs and the notices, waits in an event loop for the first settling notice or the
        // deadline, then unhooks everything and reports what the patient gained.
        NoPositional();
        // 30 seconds by default; a given wait must be a whole number from 1 to 86400.
        const int wait = IsSet("wait") ? Positive(QStringLiteral("wait"), Option("wait"), 86400) : 30;
        // a window that runs has the meter: it downloads it itself
        QLockFile window(TSingleInstance(QStringLiteral("veltra-dms")).LockFileName());
        // A stale time of 0 makes the lock never count as stale, and tryLock(0) tries once without
        // waiting. The lock is held until Download returns.
        window.setStaleLockTime(0);
        if (!window.tryLock(0)) {
            throw TStop{TCommandLine::exMeterBusy,
                        TCommandLine::tr(
                            "The program's window is running and downloads the meter itself. Close it, or "
                            "download in the window.")};
        }
        // stMeters: the only start that may create a missing database file.
        Open(TStart::stMeters);
        std::optional<TFound> target;
        QString newName;
        if (IsSet("patient")) {
            // A --patient that matches no one gives newName, the name of the patient to create;
            // more than one match still stops the run here.
            target = Match(Option("patient"), false);
            if (!target)
                newName = Option("patient").simplified();
        }
        std::map<int, int> before;
        // The counts before the download, compared at the end to tell how many readings were
        // stored and whether the patient is new.
        for (const TUserSummary& s : FDB->UserSummaries())
            before[s.User.ID] = s.GlucoseCnt;

        // the patient dialogs answered as the user would: the download's meter joins the patient
        // named by --patient, or a new patient of that name
        vmOf<TvmUserListSelectDlg>().OnShowModal = [&target] {
            // Returns true only after selecting the row of the patient from --patient; false when
            // none matched or the list lacks it. It captures target by reference, so it is cleared
            // before Download returns.
            TvmUserListSelectDlg& list = vmOf<TvmUserListSelectDlg>();
            list.LoadList();
            for (int i = 0; i < list.Count(); ++i)
                if (target && list.GetID(i) == target->ID) {
                    list.UserSelect(i);
                    return true;
                }
            return false;
        };
        vmOf<TvmUserEditDlg>().OnDlgOpen = [&newName](TUserEditDlgKind) {
            // Always answers the dialog as confirmed; the first name is set only when a new name
            // was given. It captures newName by reference and is cleared before Download returns.
            TvmUserEditDlg& dialog = vmOf<TvmUserEditDlg>();
            dialog.Apply([&] {
                if (!newName.isEmpty())
                    dialog.SetFirstName(newName);
            });
            return true;
        };

        QEventLoop loop;
        std::optional<TStop> outcome;
        int userID = 0;
        bool seen = false;
        // Only the first outcome counts: a later notice cannot overwrite it, and quit is called
        // once.
        const auto finish = [&](TStop stop) {
            if (!outcome) {
                outcome = std::move(stop);
                loop.quit();
            }
        };
        // Progress is written only when standard error is a terminal, so logs and pipes get no
        // carriage-return lines.
        const bool progressShown = ::isatty(STDERR_FILENO);
        std::vector<std::pair<const char*, TNotifyProc>> handlers;
        // Each handler is kept with its notice's name so that all of them can be removed after the
        // loop.
        const auto on = [&handlers](const char* name, std::function<void()> handler) {
            handlers.emplace_back(name, MsgRouter().On(name, std::move(handler)));
        };
        on(ev::enDeviceDownloadMeasure, [&] {
            seen = true;
            if (!progressShown)
                return;
            // A notice with Total set carries the total, kept in the static total, which outlives
            // the call; the others carry the count so far and rewrite the progress line in place
            // with a carriage return.
            static qint64 total = 0;
            const TProgressInfo progress = vmOf<TvmMain>().Progress();
            if (progress.Total)
                total = progress.Value;
            else
                Write(stderr,
                      QLatin1Char('\r') +
                          TCommandLine::tr("Downloading: %1 of %2 readings").arg(progress.Value).arg(total));
        });
        // The patient the download was filed under, read at the end to count its readings.
        on(ev::enUserAssigned, [&] { userID = MsgRouter().Value<int>(); });
        on(ev::enGlucoseFromUser, [&] {
            // only a stored download brings the patient's readings during the wait
            finish(TStop{TCommandLine::exOk, QString()});
        });
        on(ev::enGlucoseFromDevice, [&] {
            seen = true;
            // Without a patient or a name from --patient, a download whose meter has no patient is
            // refused and nothing is stored.
            if (!target && newName.isEmpty()) {
                finish(TStop{TCommandLine::exNoOwner,
                             TCommandLine::tr(
                                 "The meter belongs to no patient. Nothing was stored; name the patient with "
                                 "--patient PATIENT.")});
                return;
            }
            // filed once the meter's conversation has returned, as the window's buttons do
            QTimer::singleShot(0, &loop, [&] {
                TvmUserGlucose& page = vmOf<TvmUserGlucose>();
                // A patient matched by --patient is added to; otherwise a new patient is created.
                // Only a failure settles the outcome here; success waits for the later readings
                // notice.
                const bool filed = target ? page.AddToExistsUser() : page.CreateNewUser();
                if (!filed)
                    finish(TStop{TCommandLine::exStore,
                                 TCommandLine::tr("The download could not be filed under the patient.")});
            });
        });
        on(ev::enDeviceStoreFailed, [&] {
            // Each failure notice settles the run with its own exit code; the value the notice
            // carries is read as the type that code expects.
            finish(TStop{TCommandLine::exStore, StoreTextOf(MsgRouter().Value<TStoreFailure>())});
        });
        on(ev::enDeviceDownloadCut, [&] {
            finish(
                TStop{TCommandLine::exDownloadCut,
                      TCommandLine::tr(
                          "The meter went away before the end of its download. Nothing was stored; plug it "
                          "in again.")});
        });
        on(ev::enDeviceWriteIDDlgOpen, [&] {
            finish(TStop{TCommandLine::exNoOwner,
                         TCommandLine::tr(
                             "The meter has no identity yet. Download it once in the window, which gives it "
                             "one.")});
        });
        on(ev::enDevicePortDenied, [&] {
            finish(TStop{TCommandLine::exNoMeter, MsgRouter().Value<QString>()});
        });

        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
            // a transfer under way is not cut by the wait
            if (vmOf<TvmMain>().Busy() || seen) {
                // While the program is busy, or once any download notice came, the deadline is
                // pushed back a second at a time, so only a wait with no meter at all runs out.
                deadline.start(1000);
                return;
            }
            finish(TStop{TCommandLine::exNoMeter,
                         TCommandLine::tr("No meter came within %n seconds.", nullptr, wait)});
        });
        // In milliseconds: --wait 5 fires after 5000 ms, and the default after 30000.
        deadline.start(wait * 1000);
        TvmMain& main = vmOf<TvmMain>();
        // Meters are released only after every hook and handler is in place, so no early notice is
        // missed; DeviceFind may settle the outcome at once, and then the loop is not entered.
        main.HoldDevices(false);
        main.DeviceFind();
        if (!outcome)
            loop.exec();
        // Everything is undone before the outcome is looked at, so a thrown stop leaves no handler
        // or hook bound to this function's locals.
        main.HoldDevices(true);
        for (const auto& [name, handler] : handlers)
            MsgRouter().RemoveHandler(name, handler);
        vmOf<TvmUserListSelectDlg>().OnShowModal = nullptr;
        vmOf<TvmUserEditDlg>().OnDlgOpen = nullptr;
        if (progressShown && seen)
            Write(stderr, QStringLiteral("\n"));
        // outcome is always set here: the loop ends only through finish.
        if (outcome->Code != TCommandLine::exOk)
            throw *outcome;

        // Looked up by the ID from the assignment notice; if none came, userID stays 0 and name
        // stays empty.
        int total = 0;
        QString name;
        for (const TUserSummary& s : FDB->UserSummaries())
            if (s.User.ID == userID) {
                total = s.GlucoseCnt;
                name = NameOf(s.User);
            }
        // New readings are the count now minus the count before; a patient missing before counts
        // from zero and is reported as new. Example: 120 before and 150 now give 30 stored.
        const int stored = total - (before.count(userID) ? before[userID] : 0);
        // The serial number as the socket's info gives it, printed only in the JSON answer.
        const QString meter = Socket().Info().Value(QStringLiteral("SerialNo"));
        if (FJson) {
            Out(QString::fromUtf8(
                    QJsonDocument(
                        QJsonObject{{QStringLiteral("patient"), QJsonObject{{QStringLiteral("id"), userID},
                                                                            {QStringLiteral("name"), name}}},
                                    {QStringLiteral("new_patient"), before.count(userID) == 0},
                                    {QStringLiteral("meter"), meter},
                                    {QStringLiteral("stored"), stored},
                                    {QStringLiteral("readings"), total}})
                        .toJson(QJsonDocument::Indented))
                    .trimmed());
        } else {
            // %n takes stored and picks the plural form of the message.
            Out(TCommandLine::tr("%n new readings stored for %1 (ID %2); the patient has %3 readings.",
                                 nullptr, stored)
                    .arg(name)
                    .arg(userID)
                    .arg(total));
        }
        return TCommandLine::exOk;
    }

    static TDeviceSocket& Socket() { return modelOf<TDeviceSocket>(); }

    static QString StoreTextOf(const TStoreFailure& failure) {
        // Each kind gets a plain message with the store's detail on the next line; every kind
        // other than locked and read-only shares the general one.
        switch (failure.Kind) {
        case TStoreFailure::sfLocked:
            return TCommandLine::tr(
                       "The database is busy in another program and did not become free in time. Try "
                       "again when that program has finished.") +
                   QLatin1Char('\n') + failure.Detail;
        case TStoreFailure::sfReadOnly:
            return TCommandLine::tr("The database cannot be written: the file or its folder is read-only.") +
                   QLatin1Char('\n') + failure.Detail;
        default:
            return TCommandLine::tr("The database could not be used. Nothing was changed.") +
                   QLatin1Char('\n') + failure.Detail;
        }
    }

    // The arguments without the program's name, which Parse puts in front.
    QStringList FArguments;
    // Kept for the whole run, so Option and IsSet can read it after Parse.
    QCommandLineParser FParser;
    // The words after the command word, counted by Single and NoPositional.
    QStringList FPositional;
    QString FCommand;
    // Set by Parse from --json; every command that prints a result checks it.
    bool FJson = false;
    // True once TProgram::Load has run; Close unloads only then.
    bool FLoaded = false;
    // Set only while the system-language catalog is installed; Open removes it once the database
    // is open.
    std::unique_ptr<QTranslator> FSystemCatalog;
    // Empty until Open; check and migrate never fill it.
    std::unique_ptr<TDB> FDB;
    // Made by Open after the system catalog is removed; Report changes its culture for a chosen
    // --language.
    std::unique_ptr<Ti18n> FI18n;
};

} // namespace

// The command's exit code; the TRun and everything it opened are released before this returns.
int TCommandLine::Run(const QStringList& arguments) {
    TRun run(arguments);
    return run.Go();
}

bool TCommandLine::Paints(const QStringList& arguments) {
    // True when any argument is exactly the word report, wherever it stands, including as an
    // option's value such as --note report.
    return arguments.contains(QStringLiteral("report"));
}

QString TCommandLine::HelpText() {
    // The whole help, answered through a TStop by --help; the part about a server database and
    // migrate is a second translatable text, added after a blank line.
    return tr("Usage: veltra-dms-cli COMMAND [ARGUMENTS] [OPTIONS]\n"
              "\n"
              "Commands:\n"
              "  list                     patients with their meters, readings, first and last reading\n"
              "  show PATIENT             the readings of a patient, the statistics and the ranges\n"
              "       [--from DATE --to DATE | --days N]\n"
              "  download [--wait SECONDS] [--patient PATIENT]\n"
              "                           waits for a meter on the cable or the NFC reader (30 s by\n"
              "                           default) and stores its new readings under its patient; a meter\n"
              "                           of no patient is stored under --patient (a new patient of that\n"
              "                           name when none matches)\n"
              "  report PATIENT --out FILE.pdf|FILE.jpg [--from DATE --to DATE | --days N]\n"
              "       [--language ko|en|zh_CN|fi|sv|it] [--insight] [--note TEXT]\n"
              "                           the report page of the report dialog; without a period the\n"
              "                           chart's page: its number of days up to the newest reading\n"
              "  export PATIENT|--all --out FILE.csv|FILE.xls [--from DATE --to DATE]\n"
              "                           the files of the export dialogs (all patients: .xls only)\n"
              "  backup [--out FILE]      a backup of the database (without --out, among its backups)\n"
              "  restore FILE             puts a backup's content into the database, keeping the\n"
              "                           current content as a backup first\n"
              "  check                    the quick check of the database file\n"
              "\n"
              "PATIENT is an ID or a name, or part of one, that only one patient matches.\n"
              "Dates are written YYYY-MM-DD; --days N is the N days up to today.\n"
              "\n"
              "Options of every command:\n"
              "  --database FILE          the database file or clinic server address (default: the\n"
              "                           server chosen in Preferences, else db.s3db in the program's\n"
              "                           data folder)\n"
              "  --password-file FILE     the password of a locked database, from a file only you may\n"
              "                           read (mode 0600); without it the password is asked on the\n"
              "                           terminal\n"
              "  --json                   the answer as JSON with English keys\n"
              "  --help, --version\n"
              "\n"
              "Exit codes:\n"
              "  0  done\n"
              "  1  a file named on the command line could not be read or written\n"
              "  2  unknown command or option, missing or malformed argument\n"
              "  3  no patient matches, or more than one\n"
              "  4  the database is locked: no password, a wrong one, or a password file others may read\n"
              "  5  the database cannot be used (missing, busy in another program, read-only)\n"
              "  6  no meter came within the wait\n"
              "  7  the meter belongs to no patient and none was named (nothing stored), or it has no\n"
              "     identity yet\n"
              "  8  the program's window is running and downloads the meter itself\n"
              "  9  the database, or the backup to restore, is damaged\n"
              "  10 the meter went away before the end of its download (nothing stored)") +
           QStringLiteral("\n\n") +
           tr("A clinic's server: --database postgresql://HOST/DATABASE (a libpq address; the password\n"
              "comes from ~/.pgpass, PGPASSFILE or a service file, never from the address).\n"
              "  migrate FILE             copies the database file FILE into the empty database named by\n"
              "                           --database and checks the copy (patients, meters and readings\n"
              "                           counted, the readings' checksum); refuses a database that holds\n"
              "                           data");
}
