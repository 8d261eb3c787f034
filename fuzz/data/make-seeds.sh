#!/usr/bin/env bash
# Makes the database start target's seed files from the store tests' schema fixtures, plus a
# complete file with rows and files of odd forms. Needs the sqlite3 shell; run it again when a
# fixture or the schema changes; what the target found (the find_* files) stays as it is.
#   fuzz/data/make-seeds.sh
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
fixtures="$top/tests/data/fixtures"
out="$top/fuzz/data/corpus"
mkdir -p "$out"

# page size 1024 keeps the seeds small; the file is made anew each time
make() { # name, SQL on stdin
  rm -f "$out/$1"
  { echo "PRAGMA page_size=1024;"; cat; } | sqlite3 "$out/$1" > /dev/null
}

for f in schema_oldest schema_before_alarms schema_made_elsewhere; do
  make "$f" < "$fixtures/$f.sql"
done

complete="
CREATE TABLE [users] ([ID] INTEGER PRIMARY KEY, [firstName] TEXT, [lastName] TEXT, [email] TEXT, [gender] INTEGER,
  [birthdate] TEXT, [height] TEXT, [heightUnit] INTEGER, [weight] TEXT, [weightUnit] INTEGER, [diabeticSince] TEXT,
  [diabetesType] INTEGER, [hypo] INTEGER, [hyper] INTEGER, [phonenumber] TEXT);
CREATE TABLE [devices] ([ID] INTEGER PRIMARY KEY, [userID] INTEGER, [kind] INTEGER, [model] INTEGER,
  [deviceIDCode] TEXT, [lastValues] TEXT, [syncDate] TEXT, [serialNo] TEXT, [hyper] TEXT, [hypo] TEXT,
  [hypoEnable] TEXT, [hyperEnable] TEXT);
CREATE TABLE [glucoses] ([ID] INTEGER PRIMARY KEY, [userID] INTEGER, [deviceID] INTEGER, [value] INTEGER,
  [event] INTEGER, [date] TEXT);
CREATE TABLE [option] ([ID] INTEGER PRIMARY KEY, [Language] INTEGER, [TimeFormat] INTEGER, [DateFormat] INTEGER,
  [PrinterName] TEXT, [Hypo] INTEGER, [Hyper] INTEGER, [HypoColor] TEXT, [HyperColor] TEXT, [GlucoseUnit] INTEGER,
  [Password] TEXT, [GlucoseCntPerPeriod] INTEGER, [Addr] TEXT, [PasswordUse] INTEGER, [usersSortBy] INTEGER,
  [ExportKind] INTEGER, [ExportJpegQuality] INTEGER, [HeadSettings] TEXT, [FootSettings] TEXT, [PDFSettings] TEXT,
  [ChartSettings] TEXT);
CREATE INDEX [glucosesByDevice] ON [glucoses] ([deviceID]);
CREATE INDEX [glucosesByUser] ON [glucoses] ([userID]);"
rows="
INSERT INTO [users] VALUES (1, 'Anna', 'Berg', 'anna@example.org', 0, '1980-04-02 00:00:00.000', '170', 0, '60', 0,
  '2001-01-01 00:00:00.000', 1, 72, 170, '+358 40 123');
INSERT INTO [devices] VALUES (1, 1, 1, 13, 'A10042', '202003050741123016,202003051210180032', '2020-03-05 12:30:00.000',
  'SN-1', '180', '70', 'True', 'False');
INSERT INTO [glucoses] VALUES (1, 1, 1, 123, 16, '2020-03-05 07:41:00.000');
INSERT INTO [glucoses] VALUES (2, 1, 1, 180, 32, '2020-03-05 12:10:00.000');
INSERT INTO [option] VALUES (1, 3, 0, 2, 'Office', 72, 160, '\$000000FF', '\$00FF0000', 1, '', 14, 'Main Street 1', 0,
  1, 0, 90, 'Margin=10' || char(13, 10) || 'Value=Ward 3', '', 'EmbeddedFont=True' || char(13, 10),
  'AutoRangeX=True,ChartLayout=clTab');"
make complete <<<"$complete$rows"

# A file of the wrong kind, an empty file (a new database) and the complete one in WAL mode.
printf 'Patient list exported as plain text, not a database.\n' > "$out/not_a_database"
: > "$out/empty"
make complete_wal <<<"PRAGMA journal_mode=WAL;$complete$rows"

# Odd values: text where numbers belong, NULLs, numbers beyond 32 bits, a blob, a second options
# row that is not row 1, and settings texts the models refuse.
make odd_values <<<"$complete
INSERT INTO [users] VALUES (7, NULL, x'00FF', NULL, 'male', 'yesterday', 1e308, 99999999999, NULL, -1, '', 'two',
  NULL, NULL, NULL);
INSERT INTO [devices] VALUES (3, 7, 'usb', NULL, NULL, '2020,,x,20200305074112301', 'not a date', NULL, 'high', NULL,
  NULL, 'yes');
INSERT INTO [devices] VALUES (4, 99, 1, 13, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO [glucoses] VALUES (5, 7, 3, 'hi', NULL, '2020-02-30 25:61:00.000');
INSERT INTO [glucoses] VALUES (6, 99, 99, -5, 4294967297, NULL);
INSERT INTO [option] VALUES (2, 77, 9, -1, NULL, 'low', NULL, NULL, NULL, 5, 'pbkdf2-sha256\$1000\$\$', NULL, NULL, 1,
  NULL, NULL, 0, 'Margin=abc', 'garbage', 'no items here', '\"AutoRangeX=True');"

# A schema the store did not make: an extra column, a table it does not know, a trigger.
make extra_schema <<<"$complete$rows
ALTER TABLE [users] ADD COLUMN [nickname] TEXT DEFAULT 'x';
CREATE TABLE [notes] ([ID] INTEGER PRIMARY KEY, [text] TEXT);
CREATE TRIGGER [keep] AFTER INSERT ON [glucoses] BEGIN INSERT INTO [notes] ([text]) VALUES ('reading'); END;"
