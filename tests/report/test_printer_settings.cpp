// Printer Properties on a real spooler: a CUPS daemon of the test's own, started as the test's
// user, with two printers whose backend keeps every job it is sent (the document and the job's
// options), worked through the report dialog and Qt's print dialog as a user works them.
#include "../data/DataTestHelpers.h"
#include "core/base/mClock.h"
#include "core/widgets/mvw.MessageDlg.h"
#include "report/ReportFixture.h"
#include "report/widgets/v.Glucose.ReportDlg.h"
#include "support/ModalAnswer.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <memory>

namespace {

template <class T> T* Child(QObject* parent, const char* name) {
    T* child = parent->findChild<T*>(QLatin1String(name));
    EXPECT_TRUE(child) << name;
    return child;
}

void Click(QWidget* parent, const char* name) {
    if (auto* button = Child<QAbstractButton>(parent, name))
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// cupsd in the foreground over a folder of its own: its socket, spool and logs there, printers that
// need no driver (raw queues) on a backend that writes each job into the folder "out".
class TSpooler {
public:
    static constexpr const char* Printers[] = {"Veltra_Ward", "Veltra_Desk"};

    // Empty when the daemon answers with both printers; otherwise why not.
    QString Start() {
        if (!FDir.isValid())
            return QStringLiteral("no scratch folder");
        const QString cupsd = QStringLiteral("/usr/sbin/cupsd");
        if (!QFileInfo(cupsd).isExecutable())
            return QStringLiteral("%1 is missing: scripts/dms.sh installs cups-daemon").arg(cupsd);
        const QString root = FDir.path();
        // a daemon started by root runs the backend as the spooler's user, who writes into "out"
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther);
        for (const char* folder : {"spool", "cache", "state", "log", "out", "bin/backend"})
            QDir(root).mkpath(QLatin1String(folder));
        QFile::setPermissions(Out(), QFile::Permissions(0x7777));
        for (const char* folder : {"filter", "daemon", "cgi-bin", "monitor", "notifier", "driver"})
            QFile::link(QStringLiteral("/usr/lib/cups/") + QLatin1String(folder),
                        root + QStringLiteral("/bin/") + QLatin1String(folder));
        Write(QStringLiteral("bin/backend/veltra"),
              "#!/bin/sh\n"
              "# no arguments: the spooler asks which printers this backend finds\n"
              "[ $# -eq 0 ] && { echo 'direct veltra \"Unknown\" \"Veltra test printer\"'; exit 0; }\n"
              "out=\"${DEVICE_URI#veltra:}/$PRINTER-$1\"\n"
              "if [ -n \"$6\" ]; then cat \"$6\" > \"$out.part\"; else cat > \"$out.part\"; fi\n"
              "printf 'copies=%s %s\\n' \"$4\" \"$5\" > \"$out.options\"\n"
              "mv \"$out.part\" \"$out.pdf\"\n");
        QFile::setPermissions(root + QStringLiteral("/bin/backend/veltra"),
                              QFile::Permissions(0x7755)); // run by the spooler: not writable by it
        Write(QStringLiteral("cupsd.conf"), QStringLiteral("Listen %1\n"
                                                           "LogLevel info\n"
                                                           "<Location />\n  Order allow,deny\n  Allow all\n"
                                                           "</Location>\n"
                                                           "<Policy default>\n  <Limit All>\n    Order "
                                                           "deny,allow\n  </Limit>\n</Policy>\n")
                                                .arg(Socket())
                                                .toUtf8());
        Write(QStringLiteral("cups-files.conf"),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool\nCacheDir %1/cache\n"
                             "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\nServerBin %1/bin\nDataDir /usr/share/cups\n")
                  .arg(root)
                  .toUtf8());
        QByteArray printers;
        for (const char* name : Printers)
            printers += QStringLiteral("<Printer %1>\nInfo %1\nDeviceURI veltra:%2\nState Idle\n"
                                       "Accepting Yes\nShared No\n</Printer>\n")
                            .arg(QLatin1String(name), Out())
                            .toUtf8();
        Write(QStringLiteral("printers.conf"), printers);
        // a driver that takes the PDF as it is, and says what the printer can: both sides, colour,
        // two paper trays
        QDir(root).mkpath(QStringLiteral("ppd"));
        for (const char* name : Printers)
            Write(QStringLiteral("ppd/%1.ppd").arg(QLatin1String(name)), Ppd());

        FDaemon.start(cupsd,
                      {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                       QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
        if (!FDaemon.waitForStarted(5000))
            return QStringLiteral("cupsd does not start: ") + FDaemon.errorString();
        const bool answers = QTest::qWaitFor(
            [&] {
                QLocalSocket probe;
                probe.connectToServer(Socket());
                return FDaemon.state() == QProcess::Running && probe.waitForConnected(100);
            },
            10000);
        if (!answers)
            return QStringLiteral("cupsd does not answer: ") +
                   QString::fromUtf8(FDaemon.readAllStandardError()) + Log();
        // the program's print support asks this daemon from now on
        qputenv("CUPS_SERVER", Socket().toUtf8());
        const bool listed = QTest::qWaitFor(
            [] {
                const QStringList names = QPrinterInfo::availablePrinterNames();
                return names.contains(QLatin1String(Printers[0])) &&
                       names.contains(QLatin1String(Printers[1]));
            },
            10000);
        return listed ? QString() : QStringLiteral("the printers are not listed: ") + Log();
    }
    void Stop() {
        if (FDaemon.state() == QProcess::NotRunning)
            return;
        FDaemon.terminate();
        if (!FDaemon.waitForFinished(5000))
            FDaemon.kill();
    }
    ~TSpooler() { Stop(); }

    QString Socket() const { return FDir.filePath(QStringLiteral("cups.sock")); }
    QString Out() const { return FDir.filePath(QStringLiteral("out")); }
    QString Log() const {
        return QString::fromUtf8(FileBytes(FDir.filePath(QStringLiteral("log/error_log"))));
    }
    // The jobs a printer has finished: their document files, oldest first.
    QStringList Jobs(const char* printer) const {
        QStringList jobs;
        for (const QFileInfo& file : QDir(Out()).entryInfoList(
                 {QLatin1String(printer) + QStringLiteral("-*.pdf")}, QDir::Files, QDir::Time))
            jobs.prepend(file.absoluteFilePath());
        return jobs;
    }
    // The options a job was sent with, as name=value.
    static QStringList Options(const QString& job) {
        QString file = job;
        file.replace(QStringLiteral(".pdf"), QStringLiteral(".options"));
        return QString::fromUtf8(FileBytes(file)).trimmed().split(u' ', Qt::SkipEmptyParts);
    }

private:
    static QByteArray Ppd() {
        QByteArray ppd =
            "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
            "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"VELTRA.PPD\"\n"
            "*Manufacturer: \"Veltra\"\n*Product: \"(Veltra test printer)\"\n"
            "*ModelName: \"Veltra test printer\"\n*ShortNickName: \"Veltra test printer\"\n"
            "*NickName: \"Veltra test printer\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
            "*ColorDevice: True\n*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n"
            "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
            "*cupsFilter: \"application/pdf 0 -\"\n";
        // name, default, then choice and text in turn
        const std::vector<std::vector<const char*>> options = {
            {"Duplex", "None", "None", "Off", "DuplexNoTumble", "Long Edge", "DuplexTumble", "Short Edge"},
            {"ColorModel", "RGB", "Gray", "Grayscale", "RGB", "Color"},
            {"InputSlot", "Tray1", "Tray1", "Tray 1", "Tray2", "Tray 2"}};
        for (const auto& o : options) {
            ppd += QStringLiteral("*OpenUI *%1: PickOne\n*OrderDependency: 10 AnySetup *%1\n*Default%1: %2\n")
                       .arg(QLatin1String(o[0]), QLatin1String(o[1]))
                       .toLatin1();
            for (size_t c = 2; c + 1 < o.size(); c += 2)
                ppd += QStringLiteral("*%1 %2/%3: \"\"\n")
                           .arg(QLatin1String(o[0]), QLatin1String(o[c]), QLatin1String(o[c + 1]))
                           .toLatin1();
            ppd += QStringLiteral("*CloseUI: *%1\n").arg(QLatin1String(o[0])).toLatin1();
        }
        for (const char* key : {"PageSize", "PageRegion"})
            ppd += QStringLiteral("*OpenUI *%1: PickOne\n*OrderDependency: 10 AnySetup *%1\n*Default%1: A4\n"
                                  "*%1 A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *%1\n")
                       .arg(QLatin1String(key))
                       .toLatin1();
        ppd += "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"0 0 595 842\"\n"
               "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n"
               "*DefaultFont: Courier\n*Font Courier: Standard \"(002.004S)\" Standard ROM\n";
        return ppd;
    }
    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(FDir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    QTemporaryDir FDir{QStringLiteral("/tmp/veltra-cups-XXXXXX")}; // a socket's path must be short
    QProcess FDaemon;
};

class PrinterSettingsTest : public ReportTest {
protected:
    static void SetUpTestSuite() {
        FSpooler = new TSpooler;
        FWhyNot = FSpooler->Start();
    }
    static void TearDownTestSuite() {
        delete FSpooler;
        FSpooler = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(FWhyNot.isEmpty()) << FWhyNot.toStdString();
        ASSERT_TRUE(FHome.isValid());
        FOldHome = qgetenv("HOME");
        qputenv("HOME", FHome.path().toUtf8()); // the spooler's per-user options (~/.cups) too
        ReportTest::SetUp();
        TClock::Set(QDateTime(QDate(2024, 4, 12), QTime(10, 30)));
        TvGlucosePrintDlg::Install(nullptr); // the printers of the spooler above
        TMessageDlg::AnswerWith();
        FDB->Option().PrinterName = QLatin1String(TSpooler::Printers[0]);
        PublishPatient(StorePatient(Weeks(14), 80, 160, QStringLiteral("Anna"), QStringLiteral("Berg")));
    }
    void TearDown() override {
        TMessageDlg::StopAnswering();
        TvGlucosePrintDlg::Uninstall();
        TClock::Reset();
        ReportTest::TearDown();
        qputenv("HOME", FOldHome);
    }

    // Opens the report as the patient page does and works the dialog; "Close" afterwards.
    void OpenDialog(const std::function<void(TvGlucosePrintDlg*)>& work) {
        TDialogAnswer<TvGlucosePrintDlg> answer([&](TvGlucosePrintDlg* dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
            work(dialog);
            if (dialog->isVisible())
                Click(dialog, "ButtonClose");
        });
        MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
        MsgRouter().Notify(ev::enGlucoseReportDlgOpen);
        EXPECT_TRUE(answer.Seen());
    }
    // Clicks "Printer Properties" and works Qt's print dialog.
    void Properties(TvGlucosePrintDlg* dialog, const std::function<void(QPrintDialog*)>& work) {
        TDialogAnswer<QPrintDialog> answer([&](QPrintDialog* properties) {
            QApplication::processEvents();
            work(properties);
        });
        Click(dialog, "LabelPrinterProperties");
        EXPECT_TRUE(answer.Seen());
    }

    static inline TSpooler* FSpooler = nullptr;
    static inline QString FWhyNot;
    QTemporaryDir FHome;
    QByteArray FOldHome;
};

// The driver's option that offers choice on the advanced page of the printer's properties, set to it.
bool ChooseDriverOption(QWidget* properties, const char* choice) {
    for (QComboBox* option : Child<QWidget>(properties, "cupsPropertiesPage")->findChildren<QComboBox*>()) {
        const int index = option->findText(QLatin1String(choice));
        if (index >= 0) {
            option->setCurrentIndex(index);
            return true;
        }
    }
    return false;
}
// Sets what a user sets on the print dialog: another printer, copies, both sides, odd pages only
// (one of the spooler's own job options), and in the printer's properties grey and the second tray
// (options of its driver: a printer of the spooler takes its colour from there, not from the
// first page's colour choice).
void ChooseOnPrintDialog(QPrintDialog* properties) {
    auto* printers = Child<QComboBox>(properties, "printers");
    ASSERT_TRUE(printers);
    printers->setCurrentIndex(printers->findText(QLatin1String(TSpooler::Printers[1])));
    ASSERT_EQ(printers->currentText(), QLatin1String(TSpooler::Printers[1]));
    Child<QSpinBox>(properties, "copies")->setValue(3);
    Child<QAbstractButton>(properties, "duplexLong")->click();
    // the driver's own options are on the advanced page of the printer's properties
    TModalAnswer driver([](QWidget* advanced) {
        ASSERT_TRUE(ChooseDriverOption(advanced, "Grayscale"));
        ASSERT_TRUE(ChooseDriverOption(advanced, "Tray 2"));
        static_cast<QDialog*>(advanced)->accept();
    });
    Child<QAbstractButton>(properties, "properties")->click();
    EXPECT_TRUE(driver.Seen());
    auto* pageSet = Child<QComboBox>(properties, "pageSetCombo");
    ASSERT_TRUE(pageSet);
    pageSet->setCurrentIndex(1); // all, odd, even
    SaveScreenshot(properties, QStringLiteral("printer_properties_chosen"));
    properties->accept();
}

// The choices of Printer Properties outlive the report dialog, name the printer Print prints on,
// and reach that printer with the job; the printer not picked gets nothing.
TEST_F(PrinterSettingsTest, PrinterPropertiesAreKeptWithThePrinterAndPrintedWith) {
    const QString desk = QLatin1String(TSpooler::Printers[1]);
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        EXPECT_EQ(Child<QSpinBox>(dialog, "EditCopy")->value(), 1);
        // a PDF always carries its fonts (the job below shows it): the box says so and cannot be cleared
        auto* fonts = Child<QCheckBox>(dialog, "CheckBoxPDFEmbeddeFont");
        EXPECT_TRUE(fonts->isChecked());
        EXPECT_FALSE(fonts->isEnabled());
        EXPECT_FALSE(fonts->toolTip().isEmpty());
        Properties(dialog, ChooseOnPrintDialog);
        // the dialog follows at once: the printer picked and its copies
        EXPECT_EQ(Child<QSpinBox>(dialog, "EditCopy")->value(), 3);
        for (QAction* item : dialog->findChildren<QAction*>())
            if (item->objectName().startsWith(QLatin1String("MenuItemPrinter"))) {
                EXPECT_EQ(item->isChecked(), item->text() == desk) << item->text().toStdString();
            }
    });
    EXPECT_EQ(FDB->Option().PrinterName, desk) << "stored at once, as a choice in the printer menu is";

    // a new report dialog: the same printer with the same settings, and Print uses them
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        EXPECT_EQ(Child<QSpinBox>(dialog, "EditCopy")->value(), 3);
        // Qt's print dialog shows the printer's own settings kept on the printer object; the
        // spooler's job options and the driver's options it shows as the printer's defaults, while
        // Print sends the kept ones (below), and Cancel here keeps them
        Properties(dialog, [&](QPrintDialog* properties) {
            EXPECT_EQ(Child<QComboBox>(properties, "printers")->currentText(), desk);
            EXPECT_EQ(Child<QSpinBox>(properties, "copies")->value(), 3);
            EXPECT_TRUE(Child<QAbstractButton>(properties, "duplexLong")->isChecked());
            properties->reject();
        });
        Click(dialog, "ButtonPrint");
        EXPECT_TRUE(TMessageDlg::Shown().isEmpty()) << TMessageDlg::Shown().last().Text.toStdString();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FSpooler->Jobs(TSpooler::Printers[1]).isEmpty(); }, 20000))
        << FSpooler->Log().toStdString();
    const QString job = FSpooler->Jobs(TSpooler::Printers[1]).constLast();
    const QStringList options = TSpooler::Options(job);
    for (const char* sent :
         {"sides=two-sided-long-edge", "copies=3", "page-set=odd", "ColorModel=Gray", "InputSlot=Tray2"})
        EXPECT_TRUE(options.contains(QLatin1String(sent)))
            << sent << " not in " << options.join(u' ').toStdString();
    EXPECT_TRUE(FSpooler->Jobs(TSpooler::Printers[0]).isEmpty())
        << "the stored printer did not replace the pick";
    // what the printer got is the report, its fonts in it
    EXPECT_TRUE(FileBytes(job).startsWith("%PDF-"));
    const QString fonts = Run(QStringLiteral("pdffonts"), {job});
    const QStringList rows = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(rows.isEmpty()) << fonts.toStdString();
    for (const QString& row : rows) {
        // name type encoding emb sub uni object ID
        const QStringList columns = row.split(u' ', Qt::SkipEmptyParts);
        EXPECT_EQ(columns.value(columns.size() - 5), QStringLiteral("yes"))
            << "not embedded: " << row.toStdString();
    }

    // the other printer keeps its own settings: none of the first one's reach it
    OpenDialog([&](TvGlucosePrintDlg* dialog) {
        for (QAction* item : dialog->findChildren<QAction*>())
            if (item->text() == QLatin1String(TSpooler::Printers[0]))
                item->trigger();
        Click(dialog, "ButtonPrint");
        EXPECT_TRUE(TMessageDlg::Shown().isEmpty()) << TMessageDlg::Shown().last().Text.toStdString();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FSpooler->Jobs(TSpooler::Printers[0]).isEmpty(); }, 20000))
        << FSpooler->Log().toStdString();
    const QStringList ward = TSpooler::Options(FSpooler->Jobs(TSpooler::Printers[0]).constLast());
    EXPECT_TRUE(ward.contains(QStringLiteral("sides=one-sided"))) << ward.join(u' ').toStdString();
    for (const char* notSent : {"page-set=odd", "ColorModel=Gray", "InputSlot=Tray2"})
        EXPECT_FALSE(ward.contains(QLatin1String(notSent))) << notSent;
    EXPECT_EQ(FSpooler->Jobs(TSpooler::Printers[1]).size(), 1);
}

} // namespace
