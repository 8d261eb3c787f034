// Start-up of the database service: creating and upgrading the file, first-start defaults, old
// log files, and files that cannot be used.
#include "DataTestHelpers.h"
#include "app/session/mPreferenceStore.h"
#include "core/base/mProgram.h"
#include "data/m.DB.Schema.h"
#include "glucose/m.Preference.h"
#include "support/TestSupport.h"

#include <QDir>

namespace {

// The fixture uses scratch settings in the test's work folder and creates the log folder
// beforehand.
class StoreStart : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        FSettings = ScratchDatabaseSettings(FWorkDir);
        QDir().mkpath(FSettings.LogFolder);
    }
    QString File() const { return FSettings.FileName; }
    // The text is the CREATE statement that SQLite keeps for a table or index, or empty when there
    // is none by that name, which is how the index checks below tell an index exists.
    QString SqlOfTable(const char* table) const {
        TSqlConnection db(File(), TSqlConnection::TOpenMode::ReadWrite, 100);
        TSqlStatement q = db.Prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?1"));
        q.Bind(1, QLatin1String(table));
        return q.Step() ? q.Text(0) : QString();
    }
    // SQLite raises schema_version by one for each change to the schema, so the difference counts
    // added columns, tables and indexes.
    qint64 SchemaVersion() const { return ScalarOf(File(), QStringLiteral("PRAGMA schema_version")); }
    QStringList Columns(const char* table) const {
        TSqlConnection db(File(), TSqlConnection::TOpenMode::ReadWrite, 100);
        return TSchema::ColumnsOf(db, QLatin1String(table));
    }
    // The names come in schema order, with ID first. Comparing them with the file's columns
    // therefore checks order as well as presence.
    static QStringList DefinedColumns(const TTableDef& table) {
        QStringList names{QStringLiteral("ID")};
        for (const TColumnDef& c : table.Columns)
            names << QLatin1String(c.Name);
        return names;
    }

    TDBSettings FSettings;
};

// On a missing file every table is created with exactly its defined columns, and its CREATE text
// holds the last column in brackets.
TEST_F(StoreStart, MissingFileIsCreatedWithBracketedTablesAndNothingElseWritten) {
    TDB db(FSettings);
    for (const TTableDef* table : TSchema::Tables()) {
        EXPECT_EQ(Columns(table->Name), DefinedColumns(*table)) << table->Name;
        EXPECT_TRUE(SqlOfTable(table->Name).contains(QStringLiteral("[%1]").arg(table->Columns.back().Name)));
    }
    // The fresh options row stays in memory until it is first saved.
    EXPECT_EQ(RowCount(File(), "option"), 0);
    EXPECT_EQ(db.Option().ID, 0);
}

// A second start on a complete file changes neither the schema version nor a single byte.
TEST_F(StoreStart, CompleteFileIsNotAltered) {
    { TDB first(FSettings); }
    const qint64 version = SchemaVersion();
    const QByteArray before = FileBytes(File());
    { TDB second(FSettings); }
    EXPECT_EQ(SchemaVersion(), version);
    EXPECT_EQ(FileBytes(File()), before);
}

// The oldest fixture's rows survive the upgrade: the options row with key 1, language 3 and its
// address, and patient 1 with one meter and one reading valued 123.
TEST_F(StoreStart, OldestSchemaGetsEveryUpgradeColumnInOrderAndKeepsItsRows) {
    ExecSql(File(), Fixture(QStringLiteral("schema_oldest.sql")));
    const qint64 version = SchemaVersion();
    TDB db(FSettings);
    // steps 1-9, the four columns of step 10, and the indexes of readings by meter and by patient
    EXPECT_EQ(SchemaVersion(), version + 15);
    EXPECT_FALSE(SqlOfTable("glucosesByMeter").isEmpty());
    EXPECT_FALSE(SqlOfTable("glucosesByUser").isEmpty());
    for (const TTableDef* table : TSchema::Tables())
        EXPECT_EQ(Columns(table->Name), DefinedColumns(*table)) << table->Name;
    EXPECT_EQ(db.Option().ID, 1);
    EXPECT_EQ(db.Option().Language, 3);
    EXPECT_EQ(db.Option().Addr, QStringLiteral("Main Street 1"));
    EXPECT_EQ(db.Option().ExportJpegQuality, 90); // the new column reads 0, replaced in memory
    auto user = db.User(1, true);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->FirstName, QStringLiteral("Anna"));
    ASSERT_EQ(user->Devices.size(), 1u);
    EXPECT_EQ(user->Devices[0].DeviceIDCode, QStringLiteral("A10042"));
    ASSERT_EQ(user->Glucoses.size(), 1u);
    EXPECT_EQ(user->Glucoses[0].Value, 123);
}

// Only the two switches and the two indexes are added, 2 + 2 = 4. The stored CREATE text shows the
// switches after [hypo].
TEST_F(StoreStart, MeterTableWithAlarmValuesGetsOnlyTheTwoSwitchesInOrder) {
    ExecSql(File(), Fixture(QStringLiteral("schema_before_alarms.sql")));
    const qint64 version = SchemaVersion();
    { TDB db(FSettings); }
    EXPECT_EQ(SchemaVersion(), version + 2 + 2); // and the indexes of readings by meter and by patient
    EXPECT_TRUE(
        SqlOfTable("devices").endsWith(QStringLiteral("[hypo] TEXT, [hypoEnable] TEXT, [hyperEnable] TEXT)")))
        << SqlOfTable("devices").toStdString();
}

// The check does not find the column, which was declared without brackets. The start adds only the
// two indexes, +2, and a phone number still saves and reads back, because the column does exist in
// the file.
TEST_F(StoreStart, ColumnsDeclaredWithoutBracketsAreMissedByTheCheckAndTheAddFailsHarmlessly) {
    ExecSql(File(), Fixture(QStringLiteral("schema_made_elsewhere.sql")));
    EXPECT_FALSE(TSqlLiteUtil::ColumnExists(File(), QStringLiteral("users"), QStringLiteral("phonenumber")));
    const qint64 version = SchemaVersion();
    TDB db(FSettings);
    EXPECT_EQ(SchemaVersion(), version + 2)
        << "only the indexes of readings by meter and by patient were added";
    TUser user;
    user.Phonenumber = QStringLiteral("555-0100");
    db.Update(user);
    EXPECT_EQ(db.User(user.ID, false)->Phonenumber, QStringLiteral("555-0100"));
}

// Only the dropped table is made again with its defined columns, and patient 1's row in another
// table is still read.
TEST_F(StoreStart, MissingTableIsCreatedBesideTheOthers) {
    ExecSql(File(), Fixture(QStringLiteral("schema_oldest.sql")) + QStringLiteral("DROP TABLE [glucoses];"));
    TDB db(FSettings);
    EXPECT_EQ(Columns("glucoses"), DefinedColumns(TSchema::Glucoses()));
    EXPECT_EQ(db.User(1, false)->FirstName, QStringLiteral("Anna"));
}

// A system language code with the language, glucose unit and date format the first start is
// expected to choose.
struct TFirstStart {
    const char* Code;
    int Language, GlucoseUnit, DateFormat;
};

// The file is deleted before each case, so every TDB is a first start. Some cases differ by
// country alone: sv_FI gets what fi_FI gets, not what sv_SE gets, while pt_BR and C get what en_US
// gets. The remaining defaults are the same for every code.
TEST_F(StoreStart, FirstStartDefaultsFollowTheSystemLanguage) {
    const TFirstStart cases[] = {{"ko_KR", 0, 0, 0}, {"en_US", 1, 0, 1}, {"zh_CN", 2, 0, 1},
                                 {"fi_FI", 3, 1, 2}, {"sv_SE", 4, 1, 2}, {"it_IT", 5, 0, 1},
                                 {"sv_FI", 3, 1, 2}, {"pt_BR", 1, 0, 1}, {"C", 1, 0, 1}};
    for (const TFirstStart& c : cases) {
        QFile::remove(File());
        FSettings.SystemLanguageCode = QLatin1String(c.Code);
        TDB db(FSettings);
        const TOption& o = db.Option();
        EXPECT_EQ(o.Language, c.Language) << c.Code;
        EXPECT_EQ(o.GlucoseUnit, c.GlucoseUnit) << c.Code;
        EXPECT_EQ(o.DateFormat, c.DateFormat) << c.Code;
        EXPECT_EQ(std::tuple(o.ID, o.PasswordUse, o.GlucoseCntPerPeriod, o.Hypo, o.Hyper, o.TimeFormat,
                             o.ExportKind, o.ExportJpegQuality),
                  std::tuple(0, 0, 7, 70, 180, 0, 0, 90))
            << c.Code;
        EXPECT_TRUE(!o.HasPassword() && o.Addr.isEmpty() && o.ChartSettings.isEmpty());
    }
}

// A row with key 5 is put beside the options. The next start does not load it, so ID stays 0, the
// first save takes key 1, and a later start reads row 1 with its address.
TEST_F(StoreStart, FirstOptionsSaveTakesKeyOneEvenBesideAStrayRow) {
    { TDB db(FSettings); }
    ExecSql(File(), QStringLiteral("INSERT INTO [option] ([ID], [Language]) VALUES (5, 4)"));
    {
        TDB db(FSettings);
        EXPECT_EQ(db.Option().ID, 0);
        db.Option().Addr = QStringLiteral("Clinic");
        db.OptionUpdate();
        EXPECT_EQ(db.Option().ID, 1);
    }
    TDB again(FSettings);
    EXPECT_EQ(again.Option().ID, 1);
    EXPECT_EQ(again.Option().Addr, QStringLiteral("Clinic"));
}

// Only .log files lying directly in the folder go: notes.txt and sub/c.log are kept.
TEST_F(StoreStart, OldLogFilesDirectlyInTheLogFolderAreDeleted) {
    const QDir logs(FSettings.LogFolder);
    QDir().mkpath(logs.filePath(QStringLiteral("sub")));
    for (const char* name : {"a.log", "b.log", "notes.txt", "sub/c.log"}) {
        QFile file(logs.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    TDB db(FSettings);
    EXPECT_EQ(logs.entryList(QDir::Files), QStringList{QStringLiteral("notes.txt")});
    EXPECT_TRUE(QFile::exists(logs.filePath(QStringLiteral("sub/c.log"))));
}

// Well-formed texts, the PDF one ending in CRLF, reach their models without any warning from
// binding or from start-up.
TEST_F(StoreStart, PreferenceTextsReachTheirModels) {
    { TDB db(FSettings); }
    ExecSql(File(), QStringLiteral("INSERT INTO [option] ([ID], [PDFSettings], [ChartSettings]) VALUES "
                                   "(1, 'EmbeddedFont=True\r\n', 'AutoRangeX=True,ChartLayout=clTab')"));
    TDB db(FSettings);
    EXPECT_TRUE(BindPreferences(db).isEmpty());
    EXPECT_TRUE(modelOf<TPreferencePDF>().EmbeddedFont());
    EXPECT_TRUE(modelOf<TPreferenceChart>().XAxisAutoRange());
    EXPECT_EQ(modelOf<TPreferenceChart>().Layout(), clTab);
    EXPECT_TRUE(db.StartWarnings().isEmpty());
}

// An unclosed quote in the chart text gives exactly one warning, and the chart model keeps its
// defaults: no auto range, clSingle. The PDF text without its CRLF is still read, and the file's
// bytes are left unchanged.
TEST_F(StoreStart, MalformedPreferenceTextIsReportedDefaultedAndLeftInTheFile) {
    { TDB db(FSettings); }
    ExecSql(File(), QStringLiteral("INSERT INTO [option] ([ID], [PDFSettings], [ChartSettings]) VALUES "
                                   "(1, 'EmbeddedFont=True', 'AutoRangeX=True,\"ChartLayout=clTab')"));
    const QByteArray before = FileBytes(File());
    TDB db(FSettings);
    const QStringList warnings = BindPreferences(db);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Chart settings:")));
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("not closed")));
    EXPECT_FALSE(modelOf<TPreferenceChart>().XAxisAutoRange());
    EXPECT_EQ(modelOf<TPreferenceChart>().Layout(), clSingle);
    EXPECT_TRUE(modelOf<TPreferencePDF>().EmbeddedFont());
    EXPECT_EQ(FileBytes(File()), before);
}

// Files that cannot be used: a clear error, the file as it was, and no service left open.
class StoreStartRefused : public StoreStart {
protected:
    static constexpr QFile::Permissions ReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    static constexpr QFile::Permissions AllowAll = ReadOnly | QFile::WriteOwner | QFile::WriteGroup |
                                                   QFile::WriteOther | QFile::ExeOwner | QFile::ExeGroup |
                                                   QFile::ExeOther;

    // Each call checks everything afresh: the start throws with the expected text, no service
    // exists, the file's bytes are unchanged, and SQLite's rollback journal beside it is absent.
    void ExpectRefused(const QString& expected) {
        const QByteArray before = FileBytes(File());
        try {
            TDB db(FSettings);
            ADD_FAILURE() << "the start did not fail";
        } catch (const EDmsError& e) {
            EXPECT_TRUE(e.Message().contains(expected)) << e.what();
        }
        EXPECT_FALSE(TDB::Exists());
        EXPECT_EQ(FileBytes(File()), before);
        EXPECT_FALSE(QFile::exists(File() + QStringLiteral("-journal")));
    }
};

// Two hundred copies of a plain text line make a non-empty file that is not a database.
TEST_F(StoreStartRefused, FileThatIsNotADatabase) {
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("Patient list exported as plain text, not a database.\n").repeated(200));
    file.close();
    ExpectRefused(QStringLiteral("is not a database"));
}

// The folder is opened to all, so only the file's read-only permission stands in the way while
// `other` is alive.
TEST_F(StoreStartRefused, ReadOnlyFile) {
    { TDB db(FSettings); }
    ASSERT_TRUE(QFile::setPermissions(FWorkDir.path(), AllowAll));
    ASSERT_TRUE(QFile::setPermissions(File(), ReadOnly));
    TAsOtherUser other;
    ExpectRefused(QStringLiteral("is read-only"));
}

// The file is writable, but the folder allows only reading and entering, so nothing new can be
// made in it.
TEST_F(StoreStartRefused, ReadOnlyFolder) {
    { TDB db(FSettings); }
    ASSERT_TRUE(QFile::setPermissions(File(), AllowAll));
    ASSERT_TRUE(QFile::setPermissions(FWorkDir.path(),
                                      ReadOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    TAsOtherUser other;
    ExpectRefused(QStringLiteral("folder of the database"));
}

// The other connection's exclusive transaction, with a 100 ms busy timeout, makes the start fail
// as locked. The lock is released only after the check.
TEST_F(StoreStartRefused, DatabaseLockedByAnotherProgram) {
    ExecSql(File(), Fixture(QStringLiteral("schema_oldest.sql")));
    TSqlConnection other(File(), TSqlConnection::TOpenMode::ReadWrite, 100);
    other.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
    ExpectRefused(QStringLiteral("is locked by another program"));
    other.Exec(QStringLiteral("ROLLBACK"));
}

// The table has [reading] where [value] is defined. Both calls get one refusal whose message names
// the table and the missing column.
TEST_F(StoreStartRefused, TableWithUnexpectedColumns) {
    ExecSql(File(), QStringLiteral("CREATE TABLE [glucoses] ([ID] INTEGER PRIMARY KEY, [userID] INTEGER, "
                                   "[deviceID] INTEGER, [reading] INTEGER, [event] INTEGER, [date] TEXT)"));
    ExpectRefused(QStringLiteral("The table [glucoses] of the database"));
    ExpectRefused(QStringLiteral("lacks the columns value"));
}

// No TDB is constructed in this test, so none exists and Instance throws with this exact message.
TEST(StoreWithoutStart, InstanceWithoutADatabaseIsAClearError) {
    EXPECT_FALSE(TDB::Exists());
    try {
        TDB::Instance();
        ADD_FAILURE() << "no error";
    } catch (const EDmsError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No database is open"));
    }
}

} // namespace
