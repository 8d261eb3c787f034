// The export dialog, the all-patients window and the completion dialog, driven offscreen through
// their widgets as a user drives them; the mail client is a stand-in xdg-email on the path.
#include "../data/DataTestHelpers.h"
#include "../view/ReadingSources.h"
#include "core/base/mClock.h"
#include "core/base/mEvents.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "i18n/svc.i18n.h"
#include "report/session/mExportWriter.h"
#include "report/session/mMailHandOff.h"
#include "report/widgets/v.ExcelExport.h"
#include "report/widgets/v.FileWorkCompleteDlg.h"
#include "report/widgets/v.Glucose.ExportDlg.h"
#include "support/ModalAnswer.h"
#include "support/TestSupport.h"
#include "view/session/vm.Glucose.Analyser.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>
#include <sys/stat.h>

namespace {

// Finds a named child at any depth. A missing child fails the test with its name and returns null.
template <class T> T* Child(QWidget* parent, const char* name) {
    T* child = parent->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(child) << name;
    return child;
}

QRadioButton* Radio(QWidget* dialog, const char* name) {
    return Child<QRadioButton>(dialog, name);
}

// A radio button takes a click only on its circle or its text: the circle is clicked.
void Click(QWidget* parent, const char* name) {
    // Does nothing when the child is missing, since Child has already recorded the failure.
    auto* button = Child<QAbstractButton>(parent, name);
    if (!button)
        return;
    const bool radio = qobject_cast<QRadioButton*>(button);
    // A radio button is clicked 8 pixels from its left edge at half its height, where its
    // indicator is. Any other button is clicked at its centre.
    QTest::mouseClick(button, Qt::LeftButton, {},
                      radio ? QPoint(8, button->height() / 2) : button->rect().center());
}

QString Shot(QWidget* widget, const QString& name) {
    QApplication::processEvents(); // layouts settle as they do in the event loop
    return SaveScreenshot(widget, name);
}

// Chooses a path in the next save dialog, after `check` has looked at what it proposes.
class TSaveAnswer : public TDialogAnswer<QFileDialog> {
public:
    // Fires when the next QFileDialog opens modally. check runs first, then the path is selected
    // and the dialog accepted, so the opener receives the path as though the user had chosen it.
    TSaveAnswer(const QString& path, std::function<void(QFileDialog*)> check = {})
        : TDialogAnswer<QFileDialog>([path, check](QFileDialog* dialog) {
              if (check)
                  check(dialog);
              dialog->selectFile(path);
              static_cast<QDialog*>(dialog)->accept();
          }) {}
};

// Records what the program hands to the desktop instead of opening it.
struct TUrlCatcher : QObject {
    Q_OBJECT
public slots:
    // The method name matches the one given to setUrlHandler, so every file URL the program opens
    // is appended here instead of reaching the desktop.
    void open(const QUrl& url) { Urls << url; }

public:
    TUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The handler is removed on destruction, so catchers must not overlap. Each test keeps one per
    // scope.
    ~TUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> Urls;
};

// The readings of one patient over ten March days, one of them control solution.
std::vector<TReading> MarchReadings() {
    std::vector<TReading> list;
    for (int day = 1; day <= 10; ++day)
        list.push_back(At(2026, 3, day, 8, 30, 90 + day * 10, day == 4 ? 2 : (day % 2 ? 16 : 32)));
    list.push_back(At(2026, 3, 10, 21, 15, 250, 32));
    return list;
}

class ExportDialogTest : public DatabaseTest {
protected:
    void SetUp() override {
        // Redirects HOME and XDG_CONFIG_HOME into a temporary home before the database is set up.
        // It then pins the clock, chooses language 1 and publishes one patient whose chart period
        // is days 3 to 5.
        ASSERT_TRUE(FHome.isValid());
        // the documents folder and the desktop's settings inside the scratch folder
        FOldHome = qgetenv("HOME");
        FOldConfig = qgetenv("XDG_CONFIG_HOME");
        FOldPath = qgetenv("PATH");
        // These variables must be set before anything computes the documents folder that the
        // default paths point into.
        qputenv("HOME", FHome.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", FHome.filePath(QStringLiteral(".config")).toUtf8());
        DatabaseTest::SetUp();
        TClock::Set(QDateTime(QDate(2026, 5, 18), QTime(14, 25, 1)));
        FI18n = std::make_unique<Ti18n>();
        Prefer(1);
        TvGlucoseExportDlg::Install(nullptr);
        TvFileWorkCompleteDlg::Install(nullptr);
        TvExcelExport::Install(nullptr);
        TMessageDlg::AnswerWith();
        // The patient is stored and published before the period notice, so the chart period
        // applies to this patient's readings.
        FPatient = StorePatient(MarchReadings());
        PublishPatient(FPatient);
        // the chart shows 3 to 5 March
        MsgRouter().Notify(ev::enGlucoseChartPeriodChange, Graph());
    }
    void TearDown() override {
        // Answering stops and mail attachments are removed before the database teardown. The saved
        // environment is restored last.
        TMessageDlg::StopAnswering();
        TMailHandOff::RemoveAttachments();
        FI18n.reset();
        TClock::Reset();
        DatabaseTest::TearDown();
        qputenv("HOME", FOldHome);
        qputenv("XDG_CONFIG_HOME", FOldConfig);
        qputenv("PATH", FOldPath);
    }
    // Sets the interface language with mg/dL and the first date format; the culture is set before
    // the local infos are assigned.
    void Prefer(int language) {
        TOption& o = FDB->Option();
        o.Language = language;
        o.GlucoseUnit = 0;
        o.DateFormat = 0;
        FI18n->SetCulture(language);
        FI18n->LocalInfosAssign();
    }
    // Runs midnight to midnight, yet the captions count all of day 5, so this period holds the
    // readings of days 3, 4 and 5.
    static TPeriod Graph() {
        return {QDateTime(QDate(2026, 3, 3), QTime(0, 0)), QDateTime(QDate(2026, 3, 5), QTime(0, 0))};
    }
    // The documents path ends with a slash, because file names are appended to it directly.
    QString Documents() const { return TExportPath::DocumentPath(); }
    QString Out(const QString& name) const { return FHome.filePath(QStringLiteral("out/") + name); }

    // What the writers make of the patient's readings for this period.
    QByteArray Expected(TOutputFmt fmt, const std::optional<TPeriod>& period) {
        // Writes the reference through the writer over the analyser's readings, reads it and
        // removes it. A nullopt period means every reading.
        const QString reference =
            FHome.filePath(QStringLiteral("reference") + TOutputFmtHelper::Extension(fmt));
        TGlucoseExportWriter(*vmOf<TvmGlucoseAnalyser>().Glucose()).Save(fmt, reference, period);
        const QByteArray bytes = FileBytes(reference);
        QFile::remove(reference);
        return bytes;
    }

    // Opens the export dialog as the reading page does; work drives it. The request's answer.
    bool OpenExport(TOutputFmt fmt, int periodType, const std::function<void(TvGlucoseExportDlg*)>& work) {
        // Runs when the export dialog opens modally. After work, a dialog that is still shown,
        // enabled and not under a message box is rejected so the modal request returns. A dialog
        // that work closed, or that shows a message box, is left as it is.
        TDialogAnswer<TvGlucoseExportDlg> answer([&](TvGlucoseExportDlg* dialog) {
            QApplication::processEvents();
            work(dialog);
            if (dialog->isVisible() && dialog->isEnabled() &&
                !QApplication::activeModalWidget()->inherits("QMessageBox"))
                dialog->reject();
        });
        TGlucoseExportInfo info;
        info.OutputFmt = fmt;
        info.PeriodType = periodType;
        // In these tests the answer is true after a completed export and false after Cancel or a
        // failed write.
        const bool ok = MsgRouter().Excute(ev::enGlucoseExportDlgOpen, info);
        EXPECT_TRUE(answer.Seen());
        return ok;
    }

    // Closes the completion dialog that follows a saved export; the path it shows.
    struct TCompletion {
        // Seen records that the completion dialog opened at all; Path records the text of its path
        // label.
        bool Seen = false;
        QString Path;
    };

    QTemporaryDir FHome;
    QByteArray FOldHome, FOldConfig, FOldPath;
    std::unique_ptr<Ti18n> FI18n;
    int FPatient = 0;
};

QString Caption(QWidget* dialog, const char* radio) {
    return Radio(dialog, radio)->text();
}

// ---------------------------------------------------------------- export dialog

TEST_F(ExportDialogTest, SavesTheChosenPeriodAsTheWritersWriteItAndOffersTheFile) {
    struct Case {
        TOutputFmt Fmt;
        // Period type 0 preselects the complete period, which is written without a period; 1
        // preselects the graph period.
        int PeriodType;   // of the statistics view
        const char* Pick; // the period radio the user ends on; null: the preselected one
        std::optional<TPeriod> Period;
        const char* Name;
    };
    const TPeriod custom{QDateTime(QDate(2026, 3, 6), QTime(0, 0)),
                         QDateTime(QDate(2026, 3, 8), QTime(0, 0))};
    const Case cases[] = {
        {ofCsv, 0, nullptr, std::nullopt, "complete.csv"},
        {ofExcel, 0, nullptr, std::nullopt, "complete.xls"},
        {ofExcel, 1, nullptr, Graph(), "graph.xls"},
        {ofCsv, 1, nullptr, Graph(), "graph.csv"},
        {ofCsv, 0, "RadioCustomPeriod", custom, "custom.csv"},
        {ofExcel, 1, "RadioCustomPeriod", custom, "custom.xls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = Out(QLatin1String(c.Name));
        TCompletion completion;
        // The completion dialog that follows each saved export is answered by reading its path
        // label and pressing Close.
        TDialogAnswer<TvFileWorkCompleteDlg> done([&](TvFileWorkCompleteDlg* dialog) {
            completion.Seen = true;
            completion.Path = Child<QLabel>(dialog, "LabelPath")->text();
            Click(dialog, "ButtonClose");
        });
        const bool ok = OpenExport(c.Fmt, c.PeriodType, [&](TvGlucoseExportDlg* dialog) {
            // preselected from the opener: the statistics' period type and the menu's format
            EXPECT_TRUE(
                Radio(dialog, c.PeriodType == 0 ? "RadioCompletePeriod" : "RadioGraphPeriod")->isChecked());
            EXPECT_TRUE(Radio(dialog, c.Fmt == ofCsv ? "RadioCsv" : "RadioExcel")->isChecked());
            // The proposed output is the default name in the documents folder with the preselected
            // format's extension.
            EXPECT_EQ(Child<QLineEdit>(dialog, "EditOutput")->text(),
                      Documents() + QStringLiteral("VeltraDMS") + TOutputFmtHelper::Extension(c.Fmt));
            if (c.Pick) {
                // the user picks the dates; the custom radio follows, its count with it
                Child<QDateEdit>(dialog, "DatePickerEnd")->setDate(custom.Max.date());
                Child<QDateEdit>(dialog, "DatePickerBegin")->setDate(custom.Min.date());
                EXPECT_TRUE(Radio(dialog, c.Pick)->isChecked());
            }
            // The output is redirected into the out folder, so nothing is written to the documents
            // folder.
            Child<QLineEdit>(dialog, "EditOutput")->setText(file);
            ASSERT_TRUE(Child<QPushButton>(dialog, "ButtonOk")->isEnabled());
            Click(dialog, "ButtonOk");
        });
        EXPECT_TRUE(ok);
        // The saved file must equal what the writer itself produces for the same period.
        EXPECT_EQ(FileBytes(file), Expected(c.Fmt, c.Period));
        EXPECT_TRUE(completion.Seen);
        EXPECT_EQ(completion.Path, file);
    }
    // nothing went into the documents folder
    EXPECT_FALSE(QFileInfo::exists(Documents() + QStringLiteral("VeltraDMS.xls")));
}

TEST_F(ExportDialogTest, PeriodCaptionsCountTheReadingsAndTheCustomRangeRecounts) {
    OpenExport(ofExcel, 0, [&](TvGlucoseExportDlg* dialog) {
        const QString d = QStringLiteral("2026/03/%1");
        // every reading of a period counts, control solution included, as the file holds them
        EXPECT_EQ(Caption(dialog, "RadioGraphPeriod"),
                  QStringLiteral("Graph Period (3, %1 ~ %2)").arg(d.arg("03"), d.arg("05")));
        EXPECT_EQ(Caption(dialog, "RadioCompletePeriod"),
                  QStringLiteral("Complete Period (11, %1 ~ %2)").arg(d.arg("01"), d.arg("10")));
        EXPECT_EQ(Caption(dialog, "RadioCustomPeriod"),
                  QStringLiteral("Custom Period (11, %1 ~ %2)").arg(d.arg("01"), d.arg("10")));
        Shot(dialog, QStringLiteral("export_dialog_en"));

        auto* begin = Child<QDateEdit>(dialog, "DatePickerBegin");
        auto* end = Child<QDateEdit>(dialog, "DatePickerEnd");
        // the dates cannot leave the readings' days
        EXPECT_EQ(begin->minimumDate(), QDate(2026, 3, 1));
        EXPECT_EQ(end->maximumDate(), QDate(2026, 3, 10));
        // Moving the begin to day 10 leaves that day's morning and evening readings, so the count
        // is 2.
        begin->setDate(QDate(2026, 3, 10));
        EXPECT_TRUE(Radio(dialog, "RadioCustomPeriod")->isChecked());
        EXPECT_EQ(Caption(dialog, "RadioCustomPeriod"),
                  QStringLiteral("Custom Period (2, %1 ~ %2)").arg(d.arg("10"), d.arg("10")));
        // a begin after the end swaps the two
        end->setDate(QDate(2026, 3, 9));
        // An end of day 9 before a begin of day 10 swaps the two, so the period becomes days 9 to
        // 10 and counts 3.
        EXPECT_EQ(begin->date(), QDate(2026, 3, 9));
        EXPECT_EQ(end->date(), QDate(2026, 3, 10));
        EXPECT_EQ(Caption(dialog, "RadioCustomPeriod"),
                  QStringLiteral("Custom Period (3, %1 ~ %2)").arg(d.arg("09"), d.arg("10")));

        // a typed path with an extension follows the format, one without is left alone
        auto* edit = Child<QLineEdit>(dialog, "EditOutput");
        // Switching the format turns .xls into .csv; a path without an extension stays as typed.
        edit->setText(QStringLiteral("/tmp/mine.xls"));
        Click(dialog, "RadioCsv");
        EXPECT_EQ(edit->text(), QStringLiteral("/tmp/mine.csv"));
        edit->setText(QStringLiteral("/tmp/mine"));
        Click(dialog, "RadioExcel");
        EXPECT_EQ(edit->text(), QStringLiteral("/tmp/mine"));
        // no path, no OK
        edit->clear();
        // An empty output disables OK.
        EXPECT_FALSE(Child<QPushButton>(dialog, "ButtonOk")->isEnabled());
        Click(dialog, "ButtonCancel");
    });
}

TEST_F(ExportDialogTest, TheSaveDialogProposesTheNameAndAddsTheExtension) {
    // an earlier export under the default name: the next one gets a free name
    QDir().mkpath(Documents());
    // The temporary QFile is closed at the end of the statement, leaving an empty file under the
    // default name.
    QFile(Documents() + QStringLiteral("VeltraDMS.csv")).open(QIODevice::WriteOnly);
    QDir().mkpath(Out(QString()));
    bool ok = OpenExport(ofCsv, 0, [&](TvGlucoseExportDlg* dialog) {
        auto* edit = Child<QLineEdit>(dialog, "EditOutput");
        EXPECT_EQ(edit->text(), Documents() + QStringLiteral("VeltraDMS (2).csv"));
        // The save dialog opens in the documents folder with the CSV filter, and the chosen name,
        // given without an extension, comes back with .csv.
        TSaveAnswer save(Out(QStringLiteral("chosen")), [&](QFileDialog* files) {
            EXPECT_EQ(files->directory().absolutePath() + u'/', Documents());
            EXPECT_EQ(files->selectedNameFilter(), QStringLiteral("CSV file (*.csv)"));
        });
        Click(dialog, "ButtonBrowse");
        EXPECT_TRUE(save.Seen());
        EXPECT_EQ(edit->text(), Out(QStringLiteral("chosen.csv")));
        Click(dialog, "ButtonCancel");
    });
    // Cancel makes the request return false and writes nothing.
    EXPECT_FALSE(ok);
    EXPECT_FALSE(QFileInfo::exists(Out(QStringLiteral("chosen.csv")))) << "Cancel writes nothing";
}

TEST_F(ExportDialogTest, AWriteIntoAReadOnlyFolderShowsWhyAndLeavesNoFile) {
    const QString locked = Out(QStringLiteral("locked"));
    QDir().mkpath(locked);
    // The folders above get 0755 so another user can reach the locked folder, which gets 0555.
    for (const QString& folder : {FWorkDir.path(), FHome.path(), Out(QString())})
        chmod(QFile::encodeName(folder).constData(), 0755);
    chmod(QFile::encodeName(locked).constData(), 0555);
    const QString file = locked + QStringLiteral("/VeltraDMS.csv");
    bool completion = false;
    TDialogAnswer<TvFileWorkCompleteDlg> done([&](TvFileWorkCompleteDlg* dialog) {
        completion = true;
        dialog->reject();
    });
    const bool ok = OpenExport(ofCsv, 0, [&](TvGlucoseExportDlg* dialog) {
        Child<QLineEdit>(dialog, "EditOutput")->setText(file);
        {
            TAsOtherUser user; // root may write anywhere
            Click(dialog, "ButtonOk");
        }
        // Exactly one critical message box was recorded. It names the file and says that nothing
        // was saved.
        ASSERT_EQ(TMessageDlg::Shown().size(), 1);
        const TMessageDlg::TShown& box = TMessageDlg::Shown().constFirst();
        EXPECT_EQ(box.Icon, QMessageBox::Critical);
        EXPECT_TRUE(box.Text.startsWith(QStringLiteral("The file %1 could not be written: ").arg(file)))
            << box.Text.toStdString();
        EXPECT_TRUE(box.Text.contains(QStringLiteral("Nothing was saved."))) << box.Text.toStdString();
        // still open with what the user chose, to try another folder
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->isEnabled());
        EXPECT_EQ(Child<QLineEdit>(dialog, "EditOutput")->text(), file);
        Click(dialog, "ButtonCancel");
    });
    EXPECT_FALSE(ok);
    // No file, hidden or not, was left in the locked folder.
    EXPECT_EQ(QDir(locked).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    StayQuiet(50, "a completion dialog opens within the export call and is answered on the next turn of the "
                  "event loop");
    // After the quiet wait the completion dialog must still not have appeared.
    EXPECT_FALSE(completion);
    // Write permission is restored so the scratch folders can be removed.
    chmod(QFile::encodeName(locked).constData(), 0755);
}

TEST_F(ExportDialogTest, TheRequestRefusesAnotherPayload) {
    // An int payload instead of a TGlucoseExportInfo makes Excute throw EInvalidCast.
    EXPECT_THROW(MsgRouter().Excute(ev::enGlucoseExportDlgOpen, 1), EInvalidCast);
}

// ---------------------------------------------------------------- e-mail

class MailTest : public ExportDialogTest {
protected:
    // The script copies the attachment to a part file and then renames it. It appends each
    // argument to a part file that is renamed only after the loop, so FArgs appears only once
    // every argument is written, and the test waits for exactly that file.
    void SetUp() override {
        ExportDialogTest::SetUp();
        // a stand-in mail program first on the path: it keeps its arguments and a copy of the attachment
        const QString bin = FHome.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        FArgs = FHome.filePath(QStringLiteral("xdg-email.args"));
        FCopy = FHome.filePath(QStringLiteral("xdg-email.attachment"));
        QFile stub(bin + QStringLiteral("/xdg-email"));
        ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
        stub.write(QStringLiteral("#!/bin/sh\n"
                                  "while [ $# -gt 0 ]; do\n"
                                  "  [ \"$1\" = --attach ] && cp \"$2\" '%1.part' && mv '%1.part' '%1'\n"
                                  "  printf '%s\\n' \"$1\" >> '%2.part'; shift\n"
                                  "done\n"
                                  "mv '%2.part' '%2'\n")
                       .arg(FCopy, FArgs)
                       .toUtf8());
        stub.close();
        // Owner read, write and execute, so the shell can run the script.
        stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The script's folder goes first on PATH, ahead of any installed xdg-email.
        qputenv("PATH", (bin + u':').toUtf8() + FOldPath);
    }
    QString FArgs, FCopy;
};

TEST_F(MailTest, TheFileGoesToTheMailProgramAndNoneStaysBehind) {
    for (TOutputFmt fmt : {ofExcel, ofCsv}) {
        SCOPED_TRACE(int(fmt));
        // The previous format's records are removed, so the wait below sees only this format's
        // call.
        QFile::remove(FArgs);
        QFile::remove(FCopy);
        bool completion = false;
        TDialogAnswer<TvFileWorkCompleteDlg> done([&](TvFileWorkCompleteDlg* dialog) {
            completion = true;
            dialog->reject();
        });
        const bool ok = OpenExport(fmt, 1, [&](TvGlucoseExportDlg* dialog) {
            auto* email = Radio(dialog, "RadioSendEmail");
            // The e-mail choice is enabled only when xdg-email is found on the path.
            ASSERT_TRUE(email->isEnabled()) << "xdg-email is on the path";
            Click(dialog, "RadioSendEmail");
            // Choosing e-mail disables the output path.
            EXPECT_FALSE(Child<QLineEdit>(dialog, "EditOutput")->isEnabled());
            Click(dialog, "ButtonOk");
        });
        EXPECT_TRUE(ok);
        // The mail program runs apart from the export call, so its record is awaited for up to ten
        // seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(FArgs); }, 10000));
        QStringList args = QString::fromUtf8(FileBytes(FArgs)).split(u'\n', Qt::SkipEmptyParts);
        const QString name = QStringLiteral("VeltraDMS") + TOutputFmtHelper::Extension(fmt);
        // Six arguments: subject and its text, body and its text, attach and the attachment's
        // path.
        ASSERT_EQ(args.size(), 6) << args.join(u'|').toStdString();
        EXPECT_EQ(args.mid(0, 5),
                  (QStringList{QStringLiteral("--subject"), QStringLiteral("Veltra DMS Export Data"),
                               QStringLiteral("--body"), QStringLiteral("Sent from Veltra DMS"),
                               QStringLiteral("--attach")}));
        const QFileInfo attachment(args[5]);
        EXPECT_EQ(attachment.fileName(), name) << "the name the user sees in the message";
        // The attachment lies in the mail hand-off folder, not in the documents folder.
        EXPECT_TRUE(attachment.absoluteFilePath().startsWith(TMailHandOff::Folder() + u'/'));
        // The copy the script made equals the writer's output for the graph period that period
        // type 1 selects.
        EXPECT_EQ(FileBytes(FCopy), Expected(fmt, Graph()));
        StayQuiet(50, "a completion dialog opens within the export call and is answered on the next turn of "
                      "the event loop");
        EXPECT_FALSE(completion) << "no completion dialog after an e-mail";
        EXPECT_FALSE(QFileInfo::exists(Documents() + name));
    }
    // the program's mail folder goes with the program
    const QString folder = TMailHandOff::Folder();
    ASSERT_FALSE(folder.isEmpty());
    // RemoveAttachments removes the folder itself, not only the files in it.
    TMailHandOff::RemoveAttachments();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(MailTest, WithoutTheMailProgramTheEmailChoiceIsOff) {
    // A PATH made of one missing folder leaves no xdg-email to find.
    qputenv("PATH", FHome.filePath(QStringLiteral("nowhere")).toUtf8());
    EXPECT_FALSE(TMailHandOff::Available());
    OpenExport(ofCsv, 0, [&](TvGlucoseExportDlg* dialog) {
        EXPECT_FALSE(Radio(dialog, "RadioSendEmail")->isEnabled());
        Click(dialog, "ButtonCancel");
    });
    // a hand-off asked for all the same says why and removes its file
    const QString file = TMailHandOff::AttachmentPath(QStringLiteral("VeltraDMS.csv"));
    QFile(file).open(QIODevice::WriteOnly);
    // Asked to send without the program, Send throws EMailHandOff and deletes the file it was
    // given.
    EXPECT_THROW(TMailHandOff::Send(file, QStringLiteral("s"), QStringLiteral("b")), EMailHandOff);
    EXPECT_FALSE(QFileInfo::exists(file));
}

// ---------------------------------------------------------------- completion dialog

TEST_F(ExportDialogTest, CompletionDialogHandsTheFileOrItsFolderToTheDesktop) {
    // The path is long enough that the completion dialog's label must elide it.
    const QString file = Out(QStringLiteral("a folder with a rather long name/and another one below it/"
                                            "VeltraDMS export of March.xls"));
    struct Case {
        const char* Button;
        QUrl Url;
    };
    // Open hands over the file's URL, Open Folder the URL of its folder, and Close hands over
    // nothing.
    const Case cases[] = {{"ButtonOpen", QUrl::fromLocalFile(file)},
                          {"ButtonOpenFolder", QUrl::fromLocalFile(QFileInfo(file).absolutePath())},
                          {"ButtonClose", QUrl()}};
    // Languages 1 and 3 both run, and the screenshots are named by their catalog codes.
    for (int language : {1, 3}) {
        Prefer(language);
        for (const Case& c : cases) {
            TUrlCatcher catcher;
            TDialogAnswer<TvFileWorkCompleteDlg> answer([&](TvFileWorkCompleteDlg* dialog) {
                auto* path = Child<QLabel>(dialog, "LabelPath");
                QApplication::processEvents();
                // too long for the line: the middle goes, the file name stays
                EXPECT_TRUE(path->text().endsWith(QStringLiteral("March.xls"))) << path->text().toStdString();
                // The shown text fits within the label's width.
                EXPECT_LE(path->fontMetrics().horizontalAdvance(path->text()), path->width());
                EXPECT_TRUE(Child<QPushButton>(dialog, "ButtonClose")->hasFocus());
                if (c.Url.isEmpty())
                    Shot(dialog, QStringLiteral("completion_dialog_%1").arg(Ti18n::CatalogCode(language)));
                Click(dialog, c.Button);
            });
            // The notice opens the completion dialog modally, and the answer above drives it.
            MsgRouter().Notify(ev::enFileWorkCompleteDlgOpen, file);
            EXPECT_TRUE(answer.Seen());
            // the folder opens once the bus has said that no file manager is there
            if (!c.Url.isEmpty()) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !catcher.Urls.isEmpty(); }, 5000));
            }
            EXPECT_EQ(catcher.Urls, c.Url.isEmpty() ? QList<QUrl>() : QList<QUrl>{c.Url}) << c.Button;
            // No dialog is left as the active modal widget after any of the buttons.
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "closed and freed";
        }
    }
}

// "Open Folder" asks the desktop's file manager on the session bus to show the file selected; while
// none owns the name the folder opens instead. The file manager is a stand-in on the test's own bus.
TEST_F(ExportDialogTest, OpenFolderSelectsTheFileInTheFileManagerOrOpensTheFolder) {
    // The test needs a session bus of its own, such as the one dbus-run-session provides.
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    const QString name = QStringLiteral("org.freedesktop.FileManager1");
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    // A folder name with a non-ASCII letter, a percent sign, spaces and an ampersand tests the URI
    // escaping.
    const QString file = Out(QStringLiteral("März 50% & more/VeltraDMS.xls"));
    const QString record = FHome.filePath(QStringLiteral("show-items.txt"));
    // Each call opens the completion dialog and presses Open Folder.
    const auto openFolder = [&] {
        TDialogAnswer<TvFileWorkCompleteDlg> answer(
            [](TvFileWorkCompleteDlg* dialog) { Click(dialog, "ButtonOpenFolder"); });
        MsgRouter().Notify(ev::enFileWorkCompleteDlgOpen, file);
        EXPECT_TRUE(answer.Seen());
    };

    QProcess manager;
    // DMS_FILE_MANAGER_STUB is the program started here, and the record file is its only argument.
    manager.start(QStringLiteral(DMS_FILE_MANAGER_STUB), {record});
    ASSERT_TRUE(manager.waitForReadyRead(10000)) << manager.readAllStandardError().constData();
    // The stub prints ready only once it owns the bus name, so its first line must be exactly
    // that.
    ASSERT_EQ(manager.readLine(), QByteArray("ready\n"));
    ASSERT_TRUE(bus->isServiceRegistered(name));
    {
        TUrlCatcher catcher;
        openFolder();
        // A line holding only a dot is written after a ShowItems call is complete, so waiting for
        // it waits for the whole call.
        ASSERT_TRUE(QTest::qWaitFor([&] { return FileBytes(record).endsWith(".\n"); }, 10000));
        // one item, the file's URI with the name's characters escaped as a URI wants them
        EXPECT_EQ(QString::fromUtf8(FileBytes(record)),
                  QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) +
                      QStringLiteral("\nstartup id []\n.\n"));
        // ä is written as %C3%A4, a space as %20 and the percent sign as %25, while & stays as it
        // is. The startup id arrives empty.
        EXPECT_TRUE(FileBytes(record).contains("/M%C3%A4rz%2050%25%20&%20more/VeltraDMS.xls"));
        // The wait gives a late folder opening a chance to reach the catcher.
        StayQuiet(200, "the folder would open when the reply arrives, which came with the call");
        EXPECT_TRUE(catcher.Urls.isEmpty()) << "the file manager showed it: no folder opened besides";
    }

    manager.terminate();
    ASSERT_TRUE(manager.waitForFinished(5000));
    // After the stub ends, the test waits until the bus reports the name free, so the next call
    // finds no file manager.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bus->isServiceRegistered(name); }, 5000));
    QFile::remove(record);
    TUrlCatcher catcher;
    openFolder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !catcher.Urls.isEmpty(); }, 5000)) << "the folder opens instead";
    EXPECT_EQ(catcher.Urls, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(file).absolutePath())});
    // No ShowItems call was recorded once the stub had ended.
    EXPECT_FALSE(QFileInfo::exists(record));
}

// ---------------------------------------------------------------- screenshots in another language

TEST_F(ExportDialogTest, ExportDialogInOtherLanguagesShowsWholeCaptions) {
    // Languages 3, 0, 4 and 2 in turn. Each listed radio must be at least as wide as its size
    // hint, so no caption is clipped.
    for (int language : {3, 0, 4, 2}) {
        Prefer(language);
        OpenExport(ofExcel, 1, [&](TvGlucoseExportDlg* dialog) {
            for (const char* name : {"RadioGraphPeriod", "RadioCompletePeriod", "RadioCustomPeriod",
                                     "RadioSaveToFile", "RadioSendEmail", "RadioExcel"}) {
                QRadioButton* radio = Radio(dialog, name);
                EXPECT_GE(radio->width(), radio->sizeHint().width()) << name << " is cut";
            }
            Shot(dialog, QStringLiteral("export_dialog_%1").arg(Ti18n::CatalogCode(language)));
            Click(dialog, "ButtonCancel");
        });
    }
}

// ---------------------------------------------------------------- all patients

TEST_F(ExportDialogTest, AllPatientsWindowPreviewsTheRowsAndSavesTheFile) {
    // a second patient with a meter, one reading on each target bound
    TUser kim;
    // A second patient with one meter and two readings on its target bounds joins the eleven March
    // readings.
    kim.FirstName = QStringLiteral("Kim");
    kim.LastName = QStringLiteral("Lee & Co");
    kim.Gender = 1;
    kim.Hypo = 70;
    kim.Hyper = 180;
    TDevice meter;
    meter.Model = 0x30;
    meter.DeviceIDCode = QStringLiteral("0B0C0FA1B2C3D4E5F60718293A4B5C6D7E8F90");
    meter.SerialNo = QStringLiteral("GD30-004711");
    kim.Devices = {meter};
    for (const TReading& r : {At(2026, 4, 1, 7, 0, 70, 16), At(2026, 4, 1, 12, 0, 180, 32)}) {
        TGlucose& g = kim.Glucoses.emplace_back();
        g.Value = r.Value;
        g.Event = r.Event;
        g.Date = StoredTime::Text(r.When);
    }
    FDB->UserUpdate(kim);

    // The notice opens a window that is not modal; it is found among the visible top-level
    // widgets.
    MsgRouter().Notify(ev::enExcelExportDlgOpen);
    TvExcelExport* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TvExcelExport*>(top); found && found->isVisible())
            window = found;
    ASSERT_TRUE(window);
    // The QPointer becomes null once the window is deleted, which the end of the test waits for.
    QPointer<TvExcelExport> alive = window;
    // The tester checks the model's consistency and aborts the test on any violation.
    QAbstractItemModelTester tester(window->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto* grid = Child<QTableView>(window, "Userlist_Grid");
    const QAbstractItemModel* model = grid->model();
    // Thirteen rows: the eleven March readings and the second patient's two. Twenty columns, the
    // last titled as a device list.
    ASSERT_EQ(model->rowCount(), 13);
    ASSERT_EQ(model->columnCount(), 20);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("구분번호"));
    EXPECT_EQ(model->headerData(19, Qt::Horizontal).toString(), QStringLiteral("장치목록"));
    // Kim's rows come last; numbers from 1, range marks "1" or empty
    const auto row = [&](int r) {
        QStringList cells;
        for (int c = 0; c < 20; ++c)
            cells << model->index(r, c).data().toString();
        return cells;
    };
    // Row numbers start at 1 in the grid, unlike the file's 0. Gender 1 writes 1, the reading of
    // 70 on the hypo bound is pre-meal and marks low with 1, and the time cell follows the current
    // time format.
    EXPECT_EQ(row(11),
              (QStringList{
                  "12",         "Kim Lee & Co",
                  "",           "",
                  "1",          "",
                  "",           "",
                  "",           "1",
                  "180",        "70",
                  "2026/04/01", TExportFormat::Current().TimeText(QDateTime(QDate(2026, 4, 1), QTime(7, 0))),
                  "1",          "70",
                  "1",          "",
                  "",           "GD30-004711"}));
    // The second reading is post-meal, 180 on the hyper bound, so only the high mark is 1.
    EXPECT_EQ(row(12).mid(14, 6), (QStringList{"2", "180", "", "", "1", "GD30-004711"}));
    EXPECT_EQ(model->index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    Shot(window, QStringLiteral("all_patients_window"));

    TUrlCatcher catcher;
    const QString file = Out(QStringLiteral("all.xls"));
    QDir().mkpath(Out(QString()));
    TSaveAnswer save(file, [&](QFileDialog* dialog) {
        // The save dialog proposes a name built from the pinned clock, in the documents folder.
        EXPECT_EQ(dialog->selectedFiles().value(0), Documents() + QStringLiteral("DMS_20260518142501.xls"));
    });
    Click(window, "btn_SavetoExcel");
    EXPECT_TRUE(save.Seen());
    const QString reference = FHome.filePath(QStringLiteral("reference.xls"));
    // The saved file must equal a direct save by the writer with the default format, which also
    // counts 13 rows.
    EXPECT_EQ(TExcelExportWriter().Save(*FDB, reference), 13);
    EXPECT_EQ(FileBytes(file), FileBytes(reference));
    // After saving, the file is handed to the desktop exactly once.
    EXPECT_EQ(catcher.Urls, QList<QUrl>{QUrl::fromLocalFile(file)}) << "opened with its program";

    // a window for each opening, freed when closed
    window->close();
    // QTRY_VERIFY keeps running events until the closed window has been deleted.
    QTRY_VERIFY(alive.isNull());
}

} // namespace

#include "test_export_dialogs.moc"
