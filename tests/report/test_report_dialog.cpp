// The report dialog and the header/footer editor, driven through their widgets as a user drives them:
// preview, files under unique names, the mail hand-off (a stand-in xdg-email on the path), the note
// in the PDF, the choices kept in the options row, printing on a CUPS PDF printer when there is one.
#include "core/base/mClock.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "report/ReportFixture.h"
#include "report/session/m.BgImgSentence.h"
#include "report/session/m.Export.h"
#include "report/session/mMailHandOff.h"
#include "report/widgets/frBgImg.h"
#include "report/widgets/v.BgImgEditDlg.h"
#include "report/widgets/v.Glucose.ReportDlg.h"

#include "support/ModalAnswer.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QtTest/QTest>
#include <memory>

namespace {

// Finds a child by object name. A missing child is recorded as a failure, but null is still
// returned. A null name, as passed below for the preview's QGraphicsView, matches any object name,
// so the first child of that type is taken.
template <class T> T* Child(QObject* parent, const char* name) {
    T* child = parent->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(child) << name;
    return child;
}

// A radio button reacts only to clicks on its indicator and label, so it is clicked 8 pixels from
// its left edge; other buttons are clicked at their centre. A missing button has already been
// recorded by Child.
void Click(QWidget* parent, const char* name) {
    auto* button = Child<QAbstractButton>(parent, name);
    if (!button)
        return;
    const bool radio = qobject_cast<QRadioButton*>(button);
    QTest::mouseClick(button, Qt::LeftButton, {},
                      radio ? QPoint(8, button->height() / 2) : button->rect().center());
}

// The ASSERTs here end only this helper, not the calling test. A disabled item fails with its name
// rather than being triggered.
void Choose(QWidget* dialog, const char* menuItem) {
    auto* item = Child<QAction>(dialog, menuItem);
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->isEnabled()) << menuItem;
    item->trigger();
}

// Returns whatever SaveScreenshot returns for the settled widget.
QString Shot(QWidget* widget, const QString& name) {
    QApplication::processEvents(); // layouts settle as they do in the event loop
    return SaveScreenshot(widget, name);
}

// True once the events queued before the call have been handled: they run in the order they were
// posted, so whatever the last click started has run by then.
bool QueuedEventsHandled(QObject* receiver) {
    // The flag is shared so the lambda stays valid if the wait times out and the queued call runs
    // after this function has returned. The result is false after 10 seconds.
    auto handled = std::make_shared<bool>(false);
    const auto mark = [handled] {
        *handled = true;
    };
    QMetaObject::invokeMethod(receiver, mark, Qt::QueuedConnection);
    return QTest::qWaitFor([handled] { return *handled; }, 10000);
}

// A missing or unreadable file gives empty bytes.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Records what the program hands to the desktop instead of opening it.
struct TUrlCatcher : QObject {
    Q_OBJECT
public slots:
    // The slot's name must match the "open" string given to setUrlHandler.
    void open(const QUrl& url) { Urls << url; }

public:
    // While the catcher lives, every file URL the program opens through QDesktopServices is
    // recorded instead of being shown. The destructor restores normal opening for later tests.
    TUrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~TUrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> Urls;
};

// A solid colour picture as PNG bytes, for the picture files the editor is offered.
QByteArray Png(const QSize& size, const QColor& color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class ReportDialogTest : public ReportTest {
protected:
    // HOME and PATH are replaced before ReportTest::SetUp and restored only after
    // ReportTest::TearDown, so everything the base fixture does sees the scratch home and path.
    void SetUp() override {
        ASSERT_TRUE(FHome.isValid());
        // the documents folder inside the scratch folder, and a stand-in mail program first on the path
        FOldHome = qgetenv("HOME");
        FOldPath = qgetenv("PATH");
        qputenv("HOME", FHome.path().toUtf8());
        const QString bin = FHome.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        FArgs = FHome.filePath(QStringLiteral("xdg-email.args"));
        FCopy = FHome.filePath(QStringLiteral("xdg-email.attachment"));
        QFile stub(bin + QStringLiteral("/xdg-email"));
        ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
        // The script copies the file that follows --attach to FCopy and writes each argument on
        // its own line to FArgs. Both are written under a ".part" name and renamed when complete.
        // FArgs appears only after the loop, so a test that waits for it never reads half-written
        // output.
        stub.write(QStringLiteral("#!/bin/sh\n"
                                  "while [ $# -gt 0 ]; do\n"
                                  "  [ \"$1\" = --attach ] && cp \"$2\" '%1.part' && mv '%1.part' '%1'\n"
                                  "  printf '%s\\n' \"$1\" >> '%2.part'; shift\n"
                                  "done\n"
                                  "mv '%2.part' '%2'\n")
                       .arg(FCopy, FArgs)
                       .toUtf8());
        stub.close();
        // Owner execute permission lets the PATH lookup run the script.
        stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Its folder goes first on PATH, ahead of any installed xdg-email.
        qputenv("PATH", (bin + u':').toUtf8() + FOldPath);

        ReportTest::SetUp();
        // Whatever the report takes from TClock is the same on every run.
        TClock::Set(QDateTime(QDate(2024, 4, 12), QTime(10, 30)));
        TvGlucosePrintDlg::Install(nullptr);
        TvBgImgEditDlg::Install(nullptr);
        // two printers that need no spooler, unless a test asks for the real ones
        vmOf<TvmGlucoseReportDlg>().OnPrinterNames = [] {
            return QStringList{QStringLiteral("Ward &Desk"), QStringLiteral("Front office")};
        };
        vmOf<TvmGlucoseReportDlg>().OnDefaultPrinter = [] {
            return QStringLiteral("Front office");
        };
        TMessageDlg::AnswerWith();
        // The published patient's name is what the preview test expects in Memo2.
        PublishPatient(StorePatient(Weeks(), 80, 160, QStringLiteral("Anna"), QStringLiteral("Berg")));
    }
    // Undone in reverse order of SetUp, with the environment restored last.
    void TearDown() override {
        TMessageDlg::StopAnswering();
        TMailHandOff::RemoveAttachments();
        TvBgImgEditDlg::Uninstall();
        TvGlucosePrintDlg::Uninstall();
        TClock::Reset();
        ReportTest::TearDown();
        qputenv("HOME", FOldHome);
        qputenv("PATH", FOldPath);
    }

    // Opens the report as the patient page does and works the dialog; it is closed with "Close"
    // afterwards unless work closed it.
    void OpenDialog(const std::function<void(TvGlucosePrintDlg*)>& work) {
        bool ended = false;
        // The handler captures the local `ended` by reference, so it is removed before this method
        // returns.
        const auto end = MsgRouter().On(ev::enGlucoseReportDlgEnd, [&ended] { ended = true; });
        // Runs when the dialog appears: it waits until the window is exposed, does the work, and
        // then closes the dialog unless the work already did.
        TDialogAnswer<TvGlucosePrintDlg> answer([&](TvGlucosePrintDlg* dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            work(dialog);
            if (dialog->isVisible())
                Click(dialog, "ButtonClose");
        });
        // Begin and then open, in that order. The checks right after these calls expect the dialog
        // to have been shown and closed by the time they return.
        MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
        MsgRouter().Notify(ev::enGlucoseReportDlgOpen);
        EXPECT_TRUE(answer.Seen());
        EXPECT_TRUE(ended) << "\"enGlucoseReportDlgEnd\" after the dialog closed";
        MsgRouter().RemoveHandler(ev::enGlucoseReportDlgEnd, end);
    }

    // Clicks the save button, accepting the name the save dialog proposes (checked by `proposed`).
    QString SaveAccepting(TvGlucosePrintDlg* dialog, const QString& proposed) {
        QString chosen;
        TDialogAnswer<QFileDialog> save([&](QFileDialog* files) {
            // Documents() ends in '/', so a slash is added to the dialog's folder before
            // comparing.
            EXPECT_EQ(files->directory().absolutePath() + u'/', Documents());
            // The returned path is built from the given name in the dialog's folder; it is not
            // read back from the dialog.
            chosen = files->directory().absoluteFilePath(proposed);
            files->selectFile(proposed);
            // QFileDialog's accept is protected. Called through QDialog it is public and still
            // runs QFileDialog's override.
            static_cast<QDialog*>(files)->accept();
        });
        Click(dialog, "ButtonExport");
        EXPECT_TRUE(save.Seen());
        return chosen;
    }

    QString Documents() const { return TExportPath::DocumentPath(); }
    // Report files are found by the report's name prefix and sorted by name, so the expected lists
    // below are in that order.
    QStringList ReportFilesInDocuments() const {
        return QDir(Documents()).entryList({QStringLiteral("Veltra DMS*")}, QDir::Files, QDir::Name);
    }
    // True only if the last box shown is the "Done" information box.
    bool DoneShown() const {
        const auto& shown = TMessageDlg::Shown();
        return !shown.isEmpty() && shown.last().Text == QStringLiteral("Done") &&
               shown.last().Icon == QMessageBox::Information;
    }

    // The scratch folder used as HOME; it also holds the script's bin folder and its output files.
    QTemporaryDir FHome;
    QByteArray FOldHome, FOldPath;
    // FArgs receives one argument per line, and FCopy the attached file's bytes.
    QString FArgs, FCopy;
};

// The preview opens fitted to the page width. The radio buttons and the zoom slider change the
// zoom mode, and a note re-prepares the report without adding a page.
TEST_F(ReportDialogTest, PreviewShowsExactlyOnePageInEveryZoomAndAfterEveryPrepare) {
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        auto* preview = Child<QPrintPreviewWidget>(dialog, "Preview");
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Print"));
        EXPECT_EQ(preview->pageCount(), 1);
        EXPECT_TRUE(Child<QRadioButton>(dialog, "RadioButtonPageWidth")->isChecked());
        EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
        // Memo2 holds the published patient's name.
        EXPECT_EQ(dialog->Page().Text(QStringLiteral("Memo2")).trimmed(), QStringLiteral("Name: Anna Berg"));

        Click(dialog, "RadioButtonWholePage");
        EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::FitInView);
        EXPECT_FALSE(Child<QRadioButton>(dialog, "RadioButtonPageWidth")->isChecked());
        // Moving the slider selects the zoom radio button. A slider value of 4 gives a zoom factor
        // of 0.8, shown with two decimals.
        Child<QSlider>(dialog, "TrackBar")->setValue(4);
        EXPECT_TRUE(Child<QRadioButton>(dialog, "RadioButtonZoom")->isChecked());
        EXPECT_FALSE(Child<QRadioButton>(dialog, "RadioButtonWholePage")->isChecked());
        EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::CustomZoom);
        EXPECT_DOUBLE_EQ(preview->zoomFactor(), 0.8);
        EXPECT_EQ(Child<QLabel>(dialog, "LabelPageZoom")->text(), QStringLiteral("x 0.80"));

        // a note and a second preparation replace the page, they do not add one
        TDialogAnswer<TvGlucoseReportNoteDlg> note([](TvGlucoseReportNoteDlg* box) {
            Child<QPlainTextEdit>(box, "MemoRemark")->setPlainText(QStringLiteral("Seen on Friday."));
            Click(box, "ButtonOK");
        });
        // Button2 opens the note dialog, which the handler above answers.
        Click(dialog, "Button2");
        EXPECT_TRUE(note.Seen());
        EXPECT_EQ(preview->pageCount(), 1);
        Click(dialog, "RadioButtonPageWidth");
        EXPECT_EQ(preview->zoomMode(), QPrintPreviewWidget::FitToWidth);
        Shot(dialog, QStringLiteral("report_dialog_en"));
    });
}

// Each format is saved in two openings. The second file gets " (2)" before the extension, and the
// first file's bytes stay as they were.
TEST_F(ReportDialogTest, SavedPdfAndJpegTakeUniqueNamesAndNeverOverwrite) {
    TUrlCatcher catcher;
    struct TCase {
        const char* Item;
        const char* First;
        const char* Second;
        QByteArray Magic;
    };
    const TCase cases[] = {
        {"MenuItemSaveAsPDF", "Veltra DMS.pdf", "Veltra DMS (2).pdf", "%PDF"},
        {"MenuItemSaveAsJPG", "Veltra DMS.jpg", "Veltra DMS (2).jpg", "\xFF\xD8"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Item);
        QByteArray first;
        OpenDialog([&](TvGlucosePrintDlg* dialog) {
            Choose(dialog, c.Item);
            EXPECT_EQ(Child<QPushButton>(dialog, "ButtonExport")->text(),
                      Child<QAction>(dialog, c.Item)->text());
            const QString one = SaveAccepting(dialog, QLatin1String(c.First));
            EXPECT_TRUE(DoneShown());
            first = FileBytes(one);
            // The saved file must start with the format's signature from the case table.
            EXPECT_TRUE(first.startsWith(c.Magic));
        });
        // the next opening proposes the next free name; the first file stays as it was
        OpenDialog([&](TvGlucosePrintDlg* dialog) {
            const QString two = SaveAccepting(dialog, QLatin1String(c.Second));
            EXPECT_TRUE(DoneShown());
            EXPECT_TRUE(FileBytes(two).startsWith(c.Magic));
        });
        // The first file is read again after the second save.
        EXPECT_EQ(FileBytes(Documents() + QLatin1String(c.First)), first);
    }
    EXPECT_EQ(ReportFilesInDocuments(),
              (QStringList{"Veltra DMS (2).jpg", "Veltra DMS (2).pdf", "Veltra DMS.jpg", "Veltra DMS.pdf"}));
    // a saved PDF is opened for the user, a picture is not
    ASSERT_EQ(catcher.Urls.size(), 2);
    // Four saves but two URLs: only the PDFs were opened, and the second URL is the second PDF.
    EXPECT_EQ(catcher.Urls[1].toLocalFile(), Documents() + QStringLiteral("Veltra DMS (2).pdf"));
    const QImage page(Documents() + QStringLiteral("Veltra DMS.jpg"));
    EXPECT_EQ(page.size(), QSize(1654, 2339)) << "A4 at 200 dpi";
}

// Cancelling the save dialog leaves the export button usable, shows no message and writes no
// report file.
TEST_F(ReportDialogTest, ACancelledSaveWritesNothingAndSaysNothing) {
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        Choose(dialog, "MenuItemSaveAsPDF");
        TDialogAnswer<QFileDialog> cancel([](QFileDialog* files) { static_cast<QDialog*>(files)->reject(); });
        Click(dialog, "ButtonExport");
        EXPECT_TRUE(cancel.Seen());
        // The export button must not stay disabled after the cancel.
        EXPECT_TRUE(Child<QPushButton>(dialog, "ButtonExport")->isEnabled());
    });
    EXPECT_TRUE(TMessageDlg::Shown().isEmpty());
    EXPECT_TRUE(ReportFilesInDocuments().isEmpty());
}

// A report already in Documents stays untouched. Each email item writes its file under the plain
// report name in TMailHandOff::Folder() and passes it to xdg-email with a subject and a body.
TEST_F(ReportDialogTest, EmailItemsHandTheFileToXdgEmailAndLeaveNoFileBehind) {
    // a report saved earlier keeps its name and its bytes
    QDir().mkpath(Documents());
    QFile earlier(Documents() + QStringLiteral("Veltra DMS.pdf"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier report");
    earlier.close();
    struct TCase {
        const char* Item;
        const char* Name;
        QByteArray Magic;
    };
    const TCase cases[] = {{"MenuItemSendToEmailPDF", "Veltra DMS.pdf", "%PDF"},
                           {"MenuItemSendToEmailJPG", "Veltra DMS.jpg", "\xFF\xD8"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Item);
        // Both output files are removed first, so a case cannot pass on the previous case's
        // results.
        QFile::remove(FArgs);
        QFile::remove(FCopy);
        OpenDialog([&](TvGlucosePrintDlg* dialog) {
            Choose(dialog, c.Item);
            Click(dialog, "ButtonExport"); // no save dialog: the file goes straight to the mail program
            EXPECT_TRUE(DoneShown());
        });
        // The test waits for the args file, which the script renames into place only after it has
        // finished, after the dialog has closed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(FArgs); }, 10000));
        const QStringList args = QString::fromUtf8(FileBytes(FArgs)).split(u'\n', Qt::SkipEmptyParts);
        // Six lines: the subject and body flags with their values, then --attach and the path.
        ASSERT_EQ(args.size(), 6) << args.join(u'|').toStdString();
        EXPECT_EQ(args.mid(0, 5), (QStringList{"--subject", "Veltra DMS Report", "--body",
                                               "Sent from Veltra DMS", "--attach"}));
        // The attachment lies inside the hand-off folder but keeps the plain name, even though
        // Documents already holds a file by that name.
        EXPECT_EQ(QFileInfo(args[5]).fileName(), QLatin1String(c.Name)) << "the name the user sees";
        EXPECT_TRUE(args[5].startsWith(TMailHandOff::Folder() + u'/'));
        EXPECT_TRUE(FileBytes(FCopy).startsWith(c.Magic));
    }
    // Documents still holds only the earlier file, with its bytes unchanged.
    EXPECT_EQ(ReportFilesInDocuments(), QStringList{"Veltra DMS.pdf"});
    EXPECT_EQ(FileBytes(Documents() + QStringLiteral("Veltra DMS.pdf")), QByteArray("earlier report"));
    // the attachments go with the program
    const QString folder = TMailHandOff::Folder();
    // RemoveAttachments deletes the hand-off folder itself, not only its files.
    TMailHandOff::RemoveAttachments();
    EXPECT_FALSE(QFileInfo::exists(folder));
}

// With PATH pointing at a folder that does not exist, xdg-email cannot be found. Both email items
// are disabled, and an export kind stored as email makes the export button warn with a text naming
// xdg-email instead of exporting.
TEST_F(ReportDialogTest, WithoutXdgEmailTheEmailItemsAreOffAndAStoredEmailKindSaysWhy) {
    qputenv("PATH", FHome.filePath(QStringLiteral("nowhere")).toUtf8());
    FDB->Option().ExportKind = TvmGlucoseReportDlg::ekSendEmailPDF; // chosen at an earlier run
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        EXPECT_FALSE(Child<QAction>(dialog, "MenuItemSendToEmailPDF")->isEnabled());
        EXPECT_FALSE(Child<QAction>(dialog, "MenuItemSendToEmailJPG")->isEnabled());
        Click(dialog, "ButtonExport");
        ASSERT_FALSE(TMessageDlg::Shown().isEmpty());
        EXPECT_EQ(TMessageDlg::Shown().last().Icon, QMessageBox::Warning);
        EXPECT_TRUE(TMessageDlg::Shown().last().Text.contains(QStringLiteral("xdg-email")));
        EXPECT_FALSE(DoneShown());
    });
    EXPECT_TRUE(ReportFilesInDocuments().isEmpty());
    const QString folder = TMailHandOff::Folder();
    // The hand-off folder may never have been made; if it exists, it must hold no files.
    if (!folder.isEmpty()) {
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name).isEmpty());
    }
}

// A note typed in the note dialog appears on the page and in the saved PDF. Cancel in a second
// edit keeps the first note, and a click on the note box in the preview opens the same dialog.
TEST_F(ReportDialogTest, TheNoteIsPrintedInThePdfAndCancelKeepsIt) {
    const QString note = QStringLiteral("Insulin dose raised on 2 April; recheck fasting values.");
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        TDialogAnswer<TvGlucoseReportNoteDlg> type([&](TvGlucoseReportNoteDlg* box) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("<Note>"));
            Child<QPlainTextEdit>(box, "MemoRemark")->setPlainText(note);
            Click(box, "ButtonOK");
        });
        Click(dialog, "Button2");
        ASSERT_TRUE(type.Seen());
        // a second edit starts from the note and Cancel leaves it
        TDialogAnswer<TvGlucoseReportNoteDlg> cancel([&](TvGlucoseReportNoteDlg* box) {
            EXPECT_EQ(Child<QPlainTextEdit>(box, "MemoRemark")->toPlainText(), note);
            Child<QPlainTextEdit>(box, "MemoRemark")->setPlainText(QStringLiteral("discarded"));
            Click(box, "ButtonCancel");
        });
        Click(dialog, "Button2");
        ASSERT_TRUE(cancel.Seen());
        EXPECT_EQ(dialog->Page().Text(QStringLiteral("MemoRemark")), note);
        // a click on the note box in the preview edits it as well
        Click(dialog, "RadioButtonWholePage");
        auto* view = Child<QGraphicsView>(Child<QPrintPreviewWidget>(dialog, "Preview"), nullptr);
        ASSERT_TRUE(view);
        QGraphicsItem* page = view->items().value(0);
        ASSERT_TRUE(page);
        // the page item draws its paper from its origin, inside an equal border on every side
        const QRectF bounds = page->boundingRect();
        // The bounds include the border on each side, so their left and top are negative; adding
        // twice those back leaves the paper. With a 5 unit border around 100 units of paper, the
        // bounds start at -5 and are 110 wide, and 110 + 2 * -5 = 100.
        const QRectF paper(0, 0, bounds.width() + 2 * bounds.left(), bounds.height() + 2 * bounds.top());
        // Scales report units to the paper by PageSize, then maps from the page item to the scene
        // and on to viewport pixels.
        const auto at = [&](double x, double y) { // report units on the page
            const QSizeF size = TReportPage::PageSize();
            return view->mapFromScene(page->mapToScene(paper.left() + x * paper.width() / size.width(),
                                                       paper.top() + y * paper.height() / size.height()));
        };
        {
            // The enclosing block ends this answer's life before the next one is set up.
            TDialogAnswer<TvGlucoseReportNoteDlg> none([](TvGlucoseReportNoteDlg* box) { box->reject(); });
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(300, 300)); // the chart: nothing
            // Anything the click queued has run before the test checks that no note dialog
            // appeared.
            ASSERT_TRUE(QueuedEventsHandled(dialog));
            EXPECT_FALSE(none.Seen());
        }
        EXPECT_EQ(dialog->Page().Text(QStringLiteral("MemoRemark")), note);
        TDialogAnswer<TvGlucoseReportNoteDlg> click([&](TvGlucoseReportNoteDlg* box) {
            auto* memo = Child<QPlainTextEdit>(box, "MemoRemark");
            memo->setPlainText(memo->toPlainText() + QStringLiteral(" Next visit in May."));
            Click(box, "ButtonOK");
        });
        // (400, 980) in report units lands on the note box. The dialog may open from a queued
        // event, so the test waits for it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(400, 980));
        ASSERT_TRUE(QTest::qWaitFor([&] { return click.Seen(); }, 10000));
        // QTRY_COMPARE polls until the page takes the edited text.
        QTRY_COMPARE(dialog->Page().Text(QStringLiteral("MemoRemark")),
                     note + QStringLiteral(" Next visit in May."));
        EXPECT_EQ(Child<QPrintPreviewWidget>(dialog, "Preview")->pageCount(), 1);
        Choose(dialog, "MenuItemSaveAsPDF");
        // Catches the URL the save opens, so no viewer starts.
        TUrlCatcher catcher;
        SaveAccepting(dialog, QStringLiteral("Veltra DMS.pdf"));
    });
    // pdftotext reads the text back. simplified() keeps line breaks and repeated spaces from the
    // PDF's layout from splitting the note.
    const QString text = Run(QStringLiteral("pdftotext"),
                             {Documents() + QStringLiteral("Veltra DMS.pdf"), QStringLiteral("-")});
    EXPECT_TRUE(text.simplified().contains(note + QStringLiteral(" Next visit in May.")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("discarded")));
}

// The printer, the export kind and the JPEG quality are kept in the options row as soon as they
// are chosen, and read back after the database is reopened. A remembered printer that is gone
// falls back to the default.
TEST_F(ReportDialogTest, ChoicesAreStoredAtOnceAndSurviveReopening) {
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        // "&" (a menu's accelerator mark) is dropped from the name shown and stored
        EXPECT_TRUE(Child<QAction>(dialog, "MenuItemPrinter1")->isChecked()) << "the system default";
        EXPECT_EQ(Child<QAction>(dialog, "MenuItemPrinter0")->text(), QStringLiteral("Ward Desk"));
        Choose(dialog, "MenuItemPrinter0");
        Choose(dialog, "MenuItemSaveAsJPG");
        // The JPEG row replaces the PDF row.
        EXPECT_TRUE(Child<QWidget>(dialog, "PanelExportJPEG")->isVisible());
        EXPECT_FALSE(Child<QWidget>(dialog, "PanelExportPDF")->isVisible());
        // the quality row takes the whole place of the options, its slider at full length
        auto* quality = Child<QWidget>(dialog, "PanelExportJPEG");
        auto* options = Child<QWidget>(dialog, "PanelExportOptions");
        // The panel sizes settle later in the event loop, so the test waits for them up to 10
        // seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return quality->size() == options->size(); }, 10000))
            << quality->width() << "x" << quality->height();
        // The label follows the slider at once.
        Child<QSlider>(dialog, "TrackBarJpegQuality")->setValue(60);
        EXPECT_EQ(Child<QLabel>(dialog, "LabelJpegQuality")->text(), QStringLiteral("60"));
        Choose(dialog, "MenuItemSaveAsPDF");
        // the fonts always travel with a PDF: the box says so and is not a choice
        Click(dialog, "CheckBoxPDFEmbeddeFont");
        EXPECT_TRUE(Child<QCheckBox>(dialog, "CheckBoxPDFEmbeddeFont")->isChecked());
        Choose(dialog, "MenuItemSaveAsJPG");
    });
    // what the next start reads from the file
    CloseDatabase();
    TDB& db = OpenDatabase();
    EXPECT_EQ(db.Option().PrinterName, QStringLiteral("Ward Desk"));
    // Kind 1 is how the last choice, save as JPG, is stored.
    EXPECT_EQ(db.Option().ExportKind, 1);
    EXPECT_EQ(db.Option().ExportJpegQuality, 60);
    EXPECT_FALSE(db.Option().PDFSettings.contains(QStringLiteral("EmbeddedFont=True"))) << "nothing to store";
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        EXPECT_TRUE(Child<QAction>(dialog, "MenuItemPrinter0")->isChecked());
        EXPECT_TRUE(Child<QAction>(dialog, "MenuItemSaveAsJPG")->isChecked());
        // The export button takes the chosen item's text.
        EXPECT_EQ(Child<QPushButton>(dialog, "ButtonExport")->text(), QStringLiteral("Save as JPG"));
        EXPECT_TRUE(Child<QWidget>(dialog, "PanelExportJPEG")->isVisible());
        EXPECT_EQ(Child<QSlider>(dialog, "TrackBarJpegQuality")->value(), 60);
        EXPECT_TRUE(Child<QCheckBox>(dialog, "CheckBoxPDFEmbeddeFont")->isChecked());
    });
    // a printer that was removed falls back to the system default
    vmOf<TvmGlucoseReportDlg>().OnPrinterNames = [] {
        return QStringList{"Front office", "Lab"};
    };
    EXPECT_EQ(vmOf<TvmGlucoseReportDlg>().PrinterLastUsed(), QStringLiteral("Front office"));
    EXPECT_EQ(vmOf<TvmGlucoseReportDlg>().PrinterIdxLastUsed(), 0);
}

// Printing with no printers shows exactly one message and keeps both the dialog and its print
// button.
TEST_F(ReportDialogTest, WithoutAPrinterPrintingSaysSoAndKeepsTheDialog) {
    vmOf<TvmGlucoseReportDlg>().OnPrinterNames = [] {
        return QStringList();
    };
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        Click(dialog, "ButtonPrint");
        ASSERT_EQ(TMessageDlg::Shown().size(), 1);
        EXPECT_EQ(TMessageDlg::Shown().last().Text, QStringLiteral("No printer is installed."));
        EXPECT_TRUE(Child<QPushButton>(dialog, "ButtonPrint")->isEnabled());
        EXPECT_TRUE(dialog->isVisible());
    });
}

// Printing goes through the spooler; only a CUPS PDF printer lets a test see the page.
TEST_F(ReportDialogTest, PrintsOnePageOnACupsPdfPrinter) {
    // The test is skipped unless lpstat runs and lists a printer with "PDF" in its line.
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-p")});
    if (!lpstat.waitForFinished(10000) || lpstat.exitCode() != 0)
        GTEST_SKIP() << "lpstat is not available: no CUPS printer to print on";
    QString pdfPrinter;
    // The matching lines start with "printer ", and the second word is taken as the printer's
    // name. If several lines match, the last one wins.
    for (const QString& line : QString::fromUtf8(lpstat.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QStringLiteral("printer ")) &&
            line.contains(QStringLiteral("PDF"), Qt::CaseInsensitive))
            pdfPrinter = line.section(u' ', 1, 1);
    if (pdfPrinter.isEmpty())
        GTEST_SKIP() << "lpstat -p lists no CUPS PDF printer";
    TvGlucosePrintDlg::Install(nullptr); // the real printers
    // The stored printer name makes the dialog use the PDF printer.
    FDB->Option().PrinterName = pdfPrinter;
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        // One copy.
        Child<QSpinBox>(dialog, "EditCopy")->setValue(1);
        Click(dialog, "ButtonPrint");
        EXPECT_TRUE(TMessageDlg::Shown().isEmpty()) << TMessageDlg::Shown().last().Text.toStdString();
    });
    QProcess jobs;
    // "-W all" lists completed jobs too, so a job that has already finished still counts.
    jobs.start(QStringLiteral("lpstat"),
               {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), pdfPrinter});
    ASSERT_TRUE(jobs.waitForFinished(10000));
    EXPECT_FALSE(jobs.readAllStandardOutput().isEmpty()) << "a job went to " << pdfPrinter.toStdString();
}

// PageFileName(name, 0) is the name itself. Index 1 inserts "-2" before the extension, and a dot
// in a folder name is not taken for one: "/docs.old/report" becomes "/docs.old/report-2".
TEST(ReportFileNames, EachPageOfAPictureReportIsAFileBesideTheFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"/docs/Veltra DMS.jpg", "/docs/Veltra DMS-2.jpg"},
        {"/docs/Veltra DMS (3).jpg", "/docs/Veltra DMS (3)-2.jpg"},
        {"/docs.old/report", "/docs.old/report-2"},
        {"report.jpeg", "report-2.jpeg"},
    };
    for (const auto& [first, second] : cases) {
        EXPECT_EQ(TvmGlucoseReportDlg::PageFileName(QLatin1String(first), 0), QLatin1String(first));
        EXPECT_EQ(TvmGlucoseReportDlg::PageFileName(QLatin1String(first), 1), QLatin1String(second));
    }
}

// The second page choice is stored at once in QSettings under its key, not in the options row, and
// survives reopening. A note keeps both pages, and unchecking returns the report to one page.
TEST_F(ReportDialogTest, TheSecondPageIsChosenInTheDialogAndRemembered) {
    const QString key = QStringLiteral("Report/InsightPage");
    // The settings file must start without the key.
    EXPECT_FALSE(QSettings().contains(key)) << "a fresh settings file for the test";
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        auto* check = Child<QCheckBox>(dialog, "CheckBoxInsightPage");
        auto* preview = Child<QPrintPreviewWidget>(dialog, "Preview");
        EXPECT_FALSE(check->isChecked()) << "off until chosen";
        EXPECT_EQ(preview->pageCount(), 1);
        Click(dialog, "CheckBoxInsightPage");
        EXPECT_TRUE(check->isChecked());
        EXPECT_EQ(preview->pageCount(), 2);
        EXPECT_EQ(dialog->Page().PageCount(), 2);
        EXPECT_TRUE(QSettings().value(key).toBool()) << "stored at once";
        Shot(dialog, QStringLiteral("report_dialog_two_pages_en"));
    });
    // The choice lives only in QSettings.
    EXPECT_FALSE(FDB->Option().PDFSettings.contains(QStringLiteral("Insight"))) << "not in the options row";
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        EXPECT_TRUE(Child<QCheckBox>(dialog, "CheckBoxInsightPage")->isChecked());
        EXPECT_EQ(Child<QPrintPreviewWidget>(dialog, "Preview")->pageCount(), 2);
        // a note typed after the choice keeps both pages
        TDialogAnswer<TvGlucoseReportNoteDlg> note([](TvGlucoseReportNoteDlg* box) {
            Child<QPlainTextEdit>(box, "MemoRemark")->setPlainText(QStringLiteral("Two pages."));
            Click(box, "ButtonOK");
        });
        Click(dialog, "Button2");
        EXPECT_TRUE(note.Seen());
        EXPECT_EQ(Child<QPrintPreviewWidget>(dialog, "Preview")->pageCount(), 2);
        Click(dialog, "CheckBoxInsightPage");
        EXPECT_EQ(Child<QPrintPreviewWidget>(dialog, "Preview")->pageCount(), 1);
    });
    // The default passed here is true, so a false result shows that unchecking stored false.
    EXPECT_FALSE(QSettings().value(key, true).toBool());
}

// In each of six languages, the checkbox's full text width must end at least 10 pixels inside the
// scroll area's viewport. Only language 1 may show the English text.
TEST_F(ReportDialogTest, TheSecondPageChoiceIsReadableInEveryLanguage) {
    for (int language = 0; language < 6; ++language) {
        SCOPED_TRACE(language);
        Prefer(language);
        OpenDialog([&](TvGlucosePrintDlg* dialog) {
            QApplication::processEvents();
            auto* check = Child<QCheckBox>(dialog, "CheckBoxInsightPage");
            auto* scroll = Child<QScrollArea>(dialog, "ScrollBox");
            // the panel does not scroll sideways: the whole text stands inside it, clear of its edge
            const int right = check->mapTo(scroll->viewport(), QPoint(check->sizeHint().width(), 0)).x();
            EXPECT_LE(right, scroll->viewport()->width() - 10) << check->text().toStdString();
            if (language != 1) {
                EXPECT_NE(check->text(), QStringLiteral("Page 2: ranges and daily profile"));
            }
            if (language == 0)
                Shot(dialog, QStringLiteral("report_dialog_two_pages_choice_ko"));
        });
    }
}

// With the second page on, the PDF has two pages, a JPG save writes one numbered picture per page,
// and the email attaches both pictures.
TEST_F(ReportDialogTest, WithTheSecondPageEveryOutputCarriesIt) {
    TUrlCatcher catcher;
    QSettings().setValue(QStringLiteral("Report/InsightPage"), true);
    // an earlier second picture takes its name: the pair moves on to the next number together
    QDir().mkpath(Documents());
    QFile earlier(Documents() + QStringLiteral("Veltra DMS-2.jpg"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier picture");
    earlier.close();
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        Choose(dialog, "MenuItemSaveAsPDF");
        SaveAccepting(dialog, QStringLiteral("Veltra DMS.pdf"));
        EXPECT_TRUE(DoneShown());
        Choose(dialog, "MenuItemSaveAsJPG");
        // "Veltra DMS-2.jpg" already exists, so the JPG save is proposed as " (2)", which keeps
        // its second page "(2)-2.jpg" free as well.
        TDialogAnswer<QFileDialog> save([&](QFileDialog* files) {
            EXPECT_EQ(QFileInfo(files->selectedFiles().value(0)).fileName(),
                      QStringLiteral("Veltra DMS (2).jpg"));
            static_cast<QDialog*>(files)->accept();
        });
        Click(dialog, "ButtonExport");
        EXPECT_TRUE(save.Seen());
        EXPECT_TRUE(DoneShown());
    });
    const QString pdf = Documents() + QStringLiteral("Veltra DMS.pdf");
    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    // pdfinfo must report two pages.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();
    // NFKC folds compatibility characters, such as ligatures, into plain letters, so the heading
    // is found as typed.
    const QString second =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                          QStringLiteral("2"), pdf, QStringLiteral("-")})
            .normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(second.contains(QStringLiteral("Glucose ranges and daily profile"))) << second.toStdString();
    // Sorted listing: the earlier picture stays untouched beside the new pair.
    EXPECT_EQ(ReportFilesInDocuments(), (QStringList{"Veltra DMS (2)-2.jpg", "Veltra DMS (2).jpg",
                                                     "Veltra DMS-2.jpg", "Veltra DMS.pdf"}));
    EXPECT_EQ(FileBytes(Documents() + QStringLiteral("Veltra DMS-2.jpg")), QByteArray("earlier picture"));
    const QImage one(Documents() + QStringLiteral("Veltra DMS (2).jpg"));
    const QImage two(Documents() + QStringLiteral("Veltra DMS (2)-2.jpg"));
    EXPECT_EQ(one.size(), QSize(1654, 2339));
    EXPECT_EQ(two.size(), QSize(1654, 2339));
    // The two pages differ.
    EXPECT_NE(one, two);

    // the mail gets both pictures in one message, under the names the user would see
    QFile::remove(FArgs);
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        Choose(dialog, "MenuItemSendToEmailJPG");
        Click(dialog, "ButtonExport");
        EXPECT_TRUE(DoneShown());
    });
    // Only the args file was removed before this opening, so its appearance marks this run of the
    // script.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(FArgs); }, 10000));
    const QStringList args = QString::fromUtf8(FileBytes(FArgs)).split(u'\n', Qt::SkipEmptyParts);
    // Eight lines: the subject and body pairs, then two --attach pairs.
    ASSERT_EQ(args.size(), 8) << args.join(u'|').toStdString();
    EXPECT_EQ(args[4], QStringLiteral("--attach"));
    EXPECT_EQ(args[6], QStringLiteral("--attach"));
    // Both attachments lie in one folder under the plain names, although Documents holds a file
    // named like the second.
    EXPECT_EQ(QFileInfo(args[5]).fileName(), QStringLiteral("Veltra DMS.jpg"));
    EXPECT_EQ(QFileInfo(args[7]).fileName(), QStringLiteral("Veltra DMS-2.jpg"));
    EXPECT_EQ(QFileInfo(args[5]).path(), QFileInfo(args[7]).path());
    EXPECT_TRUE(args[5].startsWith(TMailHandOff::Folder() + u'/'));
    EXPECT_EQ(QImage(args[7]).size(), QSize(1654, 2339));

    // a click on the second page where the first has its note box edits nothing
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        Click(dialog, "RadioButtonWholePage");
        auto* view = Child<QGraphicsView>(Child<QPrintPreviewWidget>(dialog, "Preview"), nullptr);
        ASSERT_TRUE(view);
        QList<QGraphicsItem*> pages = view->items();
        ASSERT_EQ(pages.size(), 2);
        // The pages are sorted top to bottom, so pages[1] is the second page.
        std::sort(pages.begin(), pages.end(),
                  [](QGraphicsItem* a, QGraphicsItem* b) { return a->scenePos().y() < b->scenePos().y(); });
        QGraphicsItem* page = pages[1];
        // Scrolled into view; the next assertion checks that the point is inside the viewport.
        view->ensureVisible(page);
        const QRectF bounds = page->boundingRect();
        const QRectF paper(0, 0, bounds.width() + 2 * bounds.left(), bounds.height() + 2 * bounds.top());
        const QSizeF size = TReportPage::PageSize();
        // The same report position that hits the note box on the first page.
        const QPoint at =
            view->mapFromScene(page->mapToScene(paper.left() + 400 * paper.width() / size.width(),
                                                paper.top() + 980 * paper.height() / size.height()));
        ASSERT_TRUE(view->viewport()->rect().contains(at));
        TDialogAnswer<TvGlucoseReportNoteDlg> none([](TvGlucoseReportNoteDlg* box) { box->reject(); });
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(QueuedEventsHandled(dialog));
        EXPECT_FALSE(none.Seen());
    });
}

// ---------------------------------------------------------------- header/footer editor

TEST_F(ReportDialogTest, EditorRejectsAnUnreadablePictureAndKeepsTheSettings) {
    // Two unreadable picture files each give one message naming the path and the accepted formats,
    // and leave the header's stream and settings as they were. OK then stores the installed
    // picture. A readable PNG chosen and confirmed is stored byte for byte.
    const QString pictures = FHome.filePath(QStringLiteral("pictures"));
    QDir().mkpath(pictures);
    const QByteArray png = Png(QSize(718, 111), QColor(20, 120, 60));
    struct TFile {
        const char* Name;
        QByteArray Bytes;
    };
    const TFile unreadable[] = {
        {"notes.png", QByteArray("these are not the bytes of a picture, only some text typed by hand\n")},
        {"cut.png", png.left(60)}, // announces a PNG, ends before the picture
    };
    // Each QFile closes as it goes out of scope at the end of its loop pass.
    for (const TFile& f : unreadable) {
        QFile file(pictures + u'/' + QLatin1String(f.Name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.Bytes);
    }
    QFile good(pictures + QStringLiteral("/clinic.png"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(png);
    good.close();
    // Answers the file dialog with the given path and opens it from the header frame's button.
    const auto pick = [&](TvBgImgEditDlg* editor, const QString& file) {
        TDialogAnswer<QFileDialog> open([&](QFileDialog* files) {
            files->selectFile(file);
            static_cast<QDialog*>(files)->accept();
        });
        auto* header = Child<TfrBgImg>(editor, "FrameHeader");
        Click(header, "ButtonBgBitmapOpen");
        EXPECT_TRUE(open.Seen());
    };

    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        // The header image before editing, or a null image if the page is not prepared.
        const QImage before = dialog->Page().Prepared() ? vmOf<TvmGlucoseReportDlg>().ImgHeader() : QImage();
        TDialogAnswer<TvBgImgEditDlg> edit([&](TvBgImgEditDlg* editor) {
            EXPECT_EQ(editor->windowTitle(), QStringLiteral("Edit Header / Footer"));
            TBgImgSentence& head = vmOf<TvmBgImgDlg>().Head();
            const QByteArray stream = head.BgImgStream();
            const QString settings = head.Preference();
            for (const TFile& f : unreadable) {
                SCOPED_TRACE(f.Name);
                const qsizetype boxes = TMessageDlg::Shown().size();
                pick(editor, pictures + u'/' + QLatin1String(f.Name));
                // Exactly one new message for each refused file.
                ASSERT_EQ(TMessageDlg::Shown().size(), boxes + 1);
                EXPECT_EQ(
                    TMessageDlg::Shown().last().Text,
                    QStringLiteral("The picture %1 could not be read. Choose a PNG, JPEG or BMP picture.")
                        .arg(pictures + u'/' + QLatin1String(f.Name)));
                EXPECT_EQ(head.BgImgStream(), stream) << "the band keeps its picture";
                EXPECT_EQ(head.Preference(), settings);
            }
            Shot(editor, QStringLiteral("report_header_footer_editor_en"));
            Click(editor, "ButtonOK");
        });
        Click(dialog, "LabelHeadFootSetting");
        EXPECT_TRUE(edit.Seen());
        // OK after only refused picks leaves the report's header image unchanged.
        EXPECT_EQ(vmOf<TvmGlucoseReportDlg>().ImgHeader(), before);
    });
    // nothing of the rejected files was stored: OK kept the installed picture
    EXPECT_EQ(FileBytes(FWorkDir.filePath(QStringLiteral("Header.bmp"))),
              FileBytes(BitmapHelper::HeaderDefaultPath()));

    // a readable picture chosen and confirmed is copied into the application's folder as it was read
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        TDialogAnswer<TvBgImgEditDlg> edit([&](TvBgImgEditDlg* editor) {
            pick(editor, pictures + QStringLiteral("/clinic.png"));
            Click(editor, "ButtonOK");
        });
        Click(dialog, "LabelHeadFootSetting");
        EXPECT_TRUE(edit.Seen());
        // (300, 55) lies inside the 718x111 picture, so it shows the chosen colour.
        EXPECT_EQ(vmOf<TvmGlucoseReportDlg>().ImgHeader().pixelColor(300, 55), QColor(20, 120, 60));
    });
    // The stored file holds the PNG's bytes as they were read.
    EXPECT_EQ(FileBytes(FWorkDir.filePath(QStringLiteral("Header.bmp"))), png);
    EXPECT_FALSE(FDB->Option().HeadSettings.isEmpty());
}

// Text typed into the footer frame reaches the footer band at once. Cancel restores its empty
// value, keeps the report's footer image and stores no footer settings.
TEST_F(ReportDialogTest, EditorCancelStoresNothingAndTheReportKeepsTheStoredBands) {
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        const QImage footer = vmOf<TvmGlucoseReportDlg>().ImgFooter();
        TDialogAnswer<TvBgImgEditDlg> edit([&](TvBgImgEditDlg* editor) {
            // Tab index 1 is the footer page.
            Child<QTabWidget>(editor, "PageControl")->setCurrentIndex(1);
            auto* footerFrame = Child<TfrBgImg>(editor, "FrameFooter");
            Shot(editor, QStringLiteral("report_header_footer_editor_footer_en"));
            Child<QLineEdit>(footerFrame, "EditValue")->setText(QStringLiteral("Typed, then cancelled"));
            // The band follows the field while the editor is open.
            EXPECT_EQ(vmOf<TvmBgImgDlg>().Foot().Value(), QStringLiteral("Typed, then cancelled"));
            Click(editor, "ButtonCancel");
        });
        Click(dialog, "LabelHeadFootSetting");
        EXPECT_TRUE(edit.Seen());
        // Cancel puts back the value the footer had before editing.
        EXPECT_EQ(vmOf<TvmBgImgDlg>().Foot().Value(), QString());
        EXPECT_EQ(vmOf<TvmGlucoseReportDlg>().ImgFooter(), footer);
    });
    EXPECT_TRUE(FDB->Option().FootSettings.isEmpty());
}

// With language 0 the dialog title is no longer the English one. The dialog and the editor are
// photographed, and the editor is closed with Cancel.
TEST_F(ReportDialogTest, ScreenshotsInKorean) {
    Prefer(0);
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        EXPECT_NE(dialog->windowTitle(), QStringLiteral("Print"));
        Shot(dialog, QStringLiteral("report_dialog_ko"));
        TDialogAnswer<TvBgImgEditDlg> edit([&](TvBgImgEditDlg* editor) {
            Shot(editor, QStringLiteral("report_header_footer_editor_ko"));
            Click(editor, "ButtonCancel");
        });
        Click(dialog, "LabelHeadFootSetting");
        EXPECT_TRUE(edit.Seen());
    });
}

#include "test_report_dialog.moc"
