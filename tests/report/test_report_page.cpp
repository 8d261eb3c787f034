// The one-page report written as PDF and JPEG: what a reader of the file sees (pdftotext), the fonts
// it carries (pdffonts), Korean glyphs on the rendered page (pdftoppm), and the report's values for a
// patient, a download and no readings, against the statistics view-model's own figures.
#include "report/ReportFixture.h"
#include "view/session/vm.Glucose.Insight.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <csignal>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int PreMeal = 0x10;

// Text runs of a pdftotext output with all white space as one blank.
QString Flat(const QString& text) {
    return text.simplified();
}

QString ScreenshotPath(const QString& name) {
    QDir().mkpath(QStringLiteral(DMS_SCREENSHOT_DIR));
    return QStringLiteral(DMS_SCREENSHOT_DIR "/%1.png").arg(name);
}

// A folder on a file system that fills up during the next write: Room bytes go in, then writes
// fail. Where the test may mount (root), a small tmpfs of its own, filled with a filler file after
// the older report is in place and then given Room bytes back; elsewhere a file size limit of Room
// on this process (SIGXFSZ ignored), under which a write past it fails with EFBIG as a write to a
// full disk fails with ENOSPC. Either way the new file is cut short, not refused at once.
class TFullDisk {
public:
    static constexpr qint64 Room = 16384;

    TFullDisk(const QString& folder, const QString& olderFile, const QByteArray& olderBytes)
        : FFolder(QFile::encodeName(folder)) {
        QDir().mkpath(folder);
        FMounted = geteuid() == 0 && mount("tmpfs", FFolder.constData(), "tmpfs", 0, "size=4m") == 0;
        QFile older(olderFile);
        if (!older.open(QIODevice::WriteOnly) || older.write(olderBytes) != olderBytes.size() ||
            !older.flush())
            return;
        older.close();
        if (FMounted) {
            QFile filler(folder + QStringLiteral("/filler"));
            if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return;
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size())
                ;
            FFull = filler.resize(filler.size() - Room);
        } else {
            FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &FOldLimit);
            rlimit small = FOldLimit;
            small.rlim_cur = Room;
            FFull = setrlimit(RLIMIT_FSIZE, &small) == 0;
        }
    }
    ~TFullDisk() {
        if (FMounted)
            umount2(FFolder.constData(), MNT_DETACH);
        else if (FFull) {
            setrlimit(RLIMIT_FSIZE, &FOldLimit);
            std::signal(SIGXFSZ, FOldHandler);
        }
    }
    bool Full() const { return FFull; }
    const char* How() const { return FMounted ? "a full tmpfs" : "a file size limit"; }

private:
    QByteArray FFolder;
    bool FMounted = false;
    bool FFull = false;
    rlimit FOldLimit{};
    void (*FOldHandler)(int) = SIG_DFL;
};

} // namespace

class ReportPageTest : public ReportTest {
protected:
    static int PdfPages(const QString& pdf) {
        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    static QString PdfText(const QString& pdf, int page, bool layout = true) {
        QStringList args{QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                         QString::number(page)};
        if (layout)
            args << QStringLiteral("-layout");
        return Run(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-"));
    }
};

TEST_F(ReportPageTest, PdfShowsTheNameThePeriodAndTheFiguresOfTheStatisticsViewModel) {
    PublishPatient(StorePatient(Weeks(), 80, 160, QStringLiteral("Anna"), QStringLiteral("Berg")));
    auto page = OpenReport(QStringLiteral("Fasting values were stable this week."));
    const QString pdf = FWorkDir.filePath(QStringLiteral("Veltra DMS.pdf"));
    ASSERT_TRUE(page->SavePdf(pdf));
    const QString text =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const QString flat = Flat(text);

    const TvmGlucoseChart& chart = vmOf<TvmGlucoseChart>();
    const TvmGlucoseAnalyser& analyser = vmOf<TvmGlucoseAnalyser>();
    // the report shows the chart's page, and the statistics of that page
    ASSERT_EQ(analyser.PeriodType(), awChart);
    ASSERT_GT(analyser.LogAnalysis().TotalCnt(), 0);
    EXPECT_TRUE(flat.contains(QStringLiteral("Anna Berg"))) << text.toStdString();
    EXPECT_TRUE(flat.contains(chart.PeriodMinStr() + QStringLiteral(" ~ ") + chart.PeriodMaxStr()));
    EXPECT_TRUE(flat.contains(QStringLiteral("Fasting values were stable this week.")));
    EXPECT_TRUE(flat.contains(QStringLiteral("Hypo: 80")));
    EXPECT_TRUE(flat.contains(QStringLiteral("Hyper: 160")));

    // every row of the table, marker rows and weekdays, reads as the statistics view-model gives it
    for (int r = 0; r < TvmGlucoseAnalyser::RowCnt; ++r) {
        QStringList cells;
        for (int c = 0; c < TvmGlucoseAnalyser::ColAnalyserCnt; ++c)
            cells << (r < TvmGlucoseAnalyser::RowAnalyserCnt
                          ? analyser.GetCells(TAnalyserRow(r), TAnalyserCol(c))
                          : analyser.GetCellDayStrs(r - TvmGlucoseAnalyser::RowAnalyserCnt, TAnalyserCol(c)));
        const QString row = cells.join(QLatin1Char(' '));
        EXPECT_TRUE(flat.contains(row)) << "row " << r << ": " << row.toStdString() << "\n"
                                        << text.toStdString();
    }

    // the legend percentages: the statistics view-model's own shares and words
    const TLogAnalysis& a = analyser.LogAnalysis();
    const auto legend = [&](const QString& fmt, int count, int base) {
        return QString::number(count) + TvmGlucoseAnalyser::SliceStr(fmt, analyser.PercentStr(count, base));
    };
    const QString expected[] = {
        legend(analyser.FmtPreMeal(), a.PreMealTotalCnt(), a.TotalCnt()),
        legend(analyser.FmtPostMeal(), a.PostMealTotalCnt(), a.TotalCnt()),
        legend(analyser.FmtOther(), a.OtherTotalCnt(), a.TotalCnt()),
        legend(analyser.FmtHypo(), a.Hypo.TotalCnt(), a.TotalCnt()),
        legend(analyser.FmtHyper(), a.Hyper.TotalCnt(), a.TotalCnt()),
        legend(analyser.FmtTarget(), a.Others.TotalCnt(), a.TotalCnt()),
        legend(analyser.FmtPreMeal(), a.Hyper.PreMealCnt, a.Hyper.TotalCnt()),
        legend(analyser.FmtPostMeal(), a.Hyper.PostMealCnt, a.Hyper.TotalCnt()),
        legend(analyser.FmtPreMeal(), a.Hypo.PreMealCnt, a.Hypo.TotalCnt()),
        legend(analyser.FmtOther(), a.Hypo.OtherCnt, a.Hypo.TotalCnt()),
    };
    for (const QString& line : expected)
        EXPECT_TRUE(flat.contains(line)) << line.toStdString() << "\n" << text.toStdString();
    CloseReport();
    EXPECT_EQ(analyser.PeriodType(), awTotal) << "the statistics view goes back to its own period";

    // the fonts the text uses travel with the file
    const QString fonts = Run(QStringLiteral("pdffonts"), {pdf});
    const QStringList rows = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(rows.isEmpty()) << fonts.toStdString();
    for (const QString& row : rows) {
        // name type encoding emb sub uni object ID
        const QStringList columns = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 7) << row.toStdString();
        EXPECT_EQ(columns.at(columns.size() - 5), QStringLiteral("yes"))
            << "not embedded: " << row.toStdString();
    }
}

TEST_F(ReportPageTest, KoreanPdfCarriesHangulAsTextAndDrawsRealGlyphs) {
    Prefer(0);
    PublishPatient(StorePatient(Weeks(14), 80, 160, QStringLiteral("민준"), QStringLiteral("김")));
    auto page = OpenReport(QStringLiteral("식후 혈당이 높습니다."));
    const QString pdf = FWorkDir.filePath(QStringLiteral("report-ko.pdf"));
    ASSERT_TRUE(page->SavePdf(pdf));
    const QString flat = Flat(Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    const TvmGlucoseReportDlg& values = vmOf<TvmGlucoseReportDlg>();
    const QString name = Ti18n::FullName(QStringLiteral("민준"), QStringLiteral("김"));
    EXPECT_TRUE(flat.contains(values.GetLabels(QStringLiteral("Name")) + QStringLiteral(": ") + name))
        << flat.toStdString();
    const TvmGlucoseChart& chart = vmOf<TvmGlucoseChart>();
    EXPECT_TRUE(flat.contains(chart.PeriodMinStr() + QStringLiteral(" ~ ") + chart.PeriodMaxStr()));
    EXPECT_TRUE(flat.contains(QStringLiteral(": 80")));
    EXPECT_TRUE(flat.contains(values.GetLabels(QStringLiteral("AnalysisMatrix")))) << flat.toStdString();
    EXPECT_TRUE(flat.contains(QStringLiteral("식후 혈당이 높습니다.")));
    const auto hangul =
        std::count_if(flat.begin(), flat.end(), [](QChar c) { return c.script() == QChar::Script_Hangul; });
    EXPECT_GT(hangul, 30);

    const QString fonts = Run(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("CJK"))) << "no font of the CJK family carries the text:\n"
                                                       << fonts.toStdString();

    // On the rendered page the three syllables of the name are three different ink shapes: a font
    // without Hangul would draw the same empty box three times.
    const QString prefix = FWorkDir.filePath(QStringLiteral("ko"));
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("192"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, prefix});
    QImage rendered(prefix + QStringLiteral(".png"));
    ASSERT_FALSE(rendered.isNull());
    rendered.save(ScreenshotPath(QStringLiteral("report_page_ko_pdf")));
    // the name follows "이름: " in the name line (units x2 at 192 dpi)
    const QRect nameLine(int(74.02 * 2), int(177.61 * 2), int(317.48 * 2), int(26.46 * 2));
    const QImage line = rendered.copy(nameLine).convertToFormat(QImage::Format_Grayscale8);
    std::vector<std::pair<int, int>> glyphs; // ink column runs
    int start = -1;
    for (int x = 0; x <= line.width(); ++x) {
        bool ink = false;
        for (int y = 0; x < line.width() && y < line.height() && !ink; ++y)
            ink = qGray(line.pixel(x, y)) < 128;
        if (ink && start < 0)
            start = x;
        if (!ink && start >= 0) {
            glyphs.emplace_back(start, x);
            start = -1;
        }
    }
    // the label, a colon and the name's three syllables: the last three runs are the name
    ASSERT_GE(glyphs.size(), 6u);
    const auto shape = [&](std::pair<int, int> run) {
        return line.copy(run.first, 0, run.second - run.first, line.height());
    };
    const QImage first = shape(glyphs[glyphs.size() - 3]), second = shape(glyphs[glyphs.size() - 2]),
                 third = shape(glyphs[glyphs.size() - 1]);
    const auto differ = [](const QImage& x, const QImage& y) {
        if (x.size() != y.size())
            return true;
        int changed = 0;
        for (int yy = 0; yy < x.height(); ++yy)
            for (int xx = 0; xx < x.width(); ++xx)
                changed += std::abs(qGray(x.pixel(xx, yy)) - qGray(y.pixel(xx, yy))) > 100;
        return changed > x.width() * x.height() / 20;
    };
    EXPECT_TRUE(differ(first, second));
    EXPECT_TRUE(differ(second, third));
    EXPECT_TRUE(differ(first, third));
    CloseReport();
}

TEST_F(ReportPageTest, JpegAndScreenshotsOfThePageInEnglishAndKorean) {
    const int id = StorePatient(Weeks(), 80, 160);
    for (const auto& [language, name] : {std::pair{1, "en"}, std::pair{0, "ko"}, std::pair{2, "zh"},
                                         std::pair{3, "fi"}, std::pair{4, "sv"}}) {
        Prefer(language);
        PublishPatient(id);
        auto page = OpenReport(QStringLiteral("Note: take the evening reading before the meal."));
        const QString jpeg = FWorkDir.filePath(QStringLiteral("Veltra DMS %1.jpg").arg(QLatin1String(name)));
        ASSERT_TRUE(page->SaveJpeg(jpeg, 90));
        QImage image(jpeg);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(1654, 2339)) << "A4 at 200 dpi";
        // the footer band is dark, the paper around the statistics table white
        EXPECT_LT(qGray(image.pixel(image.width() / 2, int(1075 * 200 / 96.0))), 100);
        EXPECT_GT(qGray(image.pixel(20, image.height() / 2)), 240);
        EXPECT_TRUE(
            page->Image(150).save(ScreenshotPath(QStringLiteral("report_page_%1").arg(QLatin1String(name)))));
        CloseReport();
    }
}

TEST_F(ReportPageTest, ValuesOfADownloadWithoutPatientAndOfAPatientWithoutMeters) {
    PublishDownload({At(2024, 3, 4, 7, 0, 100, PreMeal), At(2024, 3, 4, 9, 0, 200)});
    MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
    TvmGlucoseReportDlg& values = vmOf<TvmGlucoseReportDlg>();
    EXPECT_EQ(values.GetVariable(QStringLiteral("UserName")), QString());
    EXPECT_EQ(values.GetVariable(QStringLiteral("UserBirthdate")), QString(12, QLatin1Char(' ')));
    EXPECT_EQ(values.GetVariable(QStringLiteral("UserGender")), QStringLiteral("Gender:       "));
    EXPECT_EQ(values.GetVariable(QStringLiteral("DeviceCnt")), QStringLiteral("1"));
    EXPECT_EQ(values.GetVariable(QStringLiteral("UserHypo")), QStringLiteral("70"));
    // a name with a comma is always a statistics cell: column 8, row 3 is the total count
    EXPECT_EQ(values.GetVariable(QStringLiteral("8,3")), QStringLiteral("2"));
    EXPECT_EQ(values.GetVariable(QStringLiteral("1,2")), vmOf<TvmGlucoseAnalyser>().GetCells(arOther, acAvg));
    EXPECT_EQ(values.GetVariable(QStringLiteral("0,4")),
              vmOf<TvmGlucoseAnalyser>().GetCellDayStrs(0, acKind));
    EXPECT_EQ(values.Resolve(QStringLiteral("[Hypo]: [UserHypo] <[Remark]> [NoSuchKey].")),
              QStringLiteral("Hypo: 70 <Note> ."));
    EXPECT_EQ(values.GetVariable(QStringLiteral("ChartMealAnalysisPreValue")),
              QStringLiteral("  1(50.0%)Pre-meal"));
    EXPECT_EQ(values.GetVariable(QStringLiteral("ChartNoSuchValue")), QStringLiteral("ChartNoSuchValue"));
    CloseReport();

    TUser user;
    user.FirstName = QStringLiteral("Eva");
    user.LastName = QStringLiteral("Lund");
    user.Gender = 0;
    user.Birthdate = QStringLiteral("1980-05-17 00:00:00.000");
    TDB::Instance().UserUpdate(user);
    PublishPatient(user.ID);
    MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
    EXPECT_EQ(values.GetVariable(QStringLiteral("UserName")), QStringLiteral("Eva Lund"));
    EXPECT_EQ(values.GetVariable(QStringLiteral("UserBirthdate")), QStringLiteral("1980/05/17"));
    EXPECT_EQ(values.GetVariable(QStringLiteral("UserGender")), QStringLiteral("Female"));
    EXPECT_EQ(values.GetVariable(QStringLiteral("DeviceCnt")), QStringLiteral("0"));
    EXPECT_EQ(values.GetVariable(QStringLiteral("DeviceCommaStr")), QString());
    // no readings: every legend line is a count of 0 and 0.0 per cent, and every pie plain white
    EXPECT_EQ(values.GetVariable(QStringLiteral("ChartHypoAnalysisEtcValue")),
              QStringLiteral("  0(0.0%)Other"));
    const QImage pie = values.MealBmp(QSize(159, 130), 1);
    ASSERT_EQ(pie.size(), QSize(159, 130));
    for (int y = 0; y < pie.height(); ++y)
        for (int x = 0; x < pie.width(); ++x)
            ASSERT_EQ(pie.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    CloseReport();
}

TEST_F(ReportPageTest, PiesDrawTheirSlicesInTheSliceColoursUnderTheirOwnTitles) {
    // two highs after meals: the hyper pie is one post-meal slice (the second colour), the hypo
    // pie is empty
    PublishDownload({At(2024, 3, 4, 9, 0, 250, 0x20), At(2024, 3, 4, 13, 0, 260, 0x20)});
    MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
    TvmGlucoseReportDlg& values = vmOf<TvmGlucoseReportDlg>();
    const QImage hyper = values.HypoBmp(QSize(159, 130), 1); // the template's crossed name
    const QImage hypo = values.HyperBmp(QSize(159, 130), 1);
    // inside the circle, away from the slice's edge through the centre
    const QRgb inside = hyper.pixel(hyper.width() / 2 + 20, hyper.height() / 2 + 15);
    EXPECT_EQ(QColor(inside), TvmGlucoseReportDlgChart::SliceColor(1));
    EXPECT_EQ(hypo.pixel(hypo.width() / 2, hypo.height() / 2), qRgb(255, 255, 255));
    CloseReport();
}

TEST_F(ReportPageTest, AFileThatCannotBeWrittenIsReportedAsFailure) {
    PublishPatient(StorePatient(Weeks(7)));
    auto page = OpenReport();
    const QString missing = FWorkDir.filePath(QStringLiteral("no/such/folder/report"));
    EXPECT_FALSE(page->SavePdf(missing + QStringLiteral(".pdf")));
    EXPECT_FALSE(page->SaveJpeg(missing + QStringLiteral(".jpg"), 90));
    EXPECT_FALSE(QFile::exists(missing + QStringLiteral(".pdf")));
    CloseReport();
}

// The user chose to overwrite an older report, and the disk is full: the save fails, and the older
// file is there as it was, with no half-written file beside it.
TEST_F(ReportPageTest, AReportWrittenOntoAFullDiskLeavesTheOlderFileAsItWas) {
    PublishPatient(StorePatient(Weeks(14)));
    auto page = OpenReport(QStringLiteral("Written onto a full disk."));
    struct TCase {
        const char* Name;
        std::function<bool(const QString&)> Save;
    };
    const TCase cases[] = {
        {"report.pdf",
         [&](const QString& path) {
             return page->SavePdf(path);
         }},
        {"report.jpg",
         [&](const QString& path) {
             return page->SaveJpeg(path, 90);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // the older file: a real report of the same kind, as the user wrote it last time
        const QString elsewhere = FWorkDir.filePath(QStringLiteral("older-") + QLatin1String(c.Name));
        ASSERT_TRUE(c.Save(elsewhere));
        QFile olderFile(elsewhere);
        ASSERT_TRUE(olderFile.open(QIODevice::ReadOnly));
        const QByteArray older = olderFile.readAll();
        ASSERT_GT(older.size(), TFullDisk::Room) << "bigger than the room, so the new one cannot fit either";

        const QString folder = FWorkDir.filePath(QStringLiteral("full-") + QLatin1String(c.Name));
        const QString file = folder + QLatin1Char('/') + QLatin1String(c.Name);
        bool saved = true;
        QStringList left;
        QByteArray after;
        {
            TFullDisk disk(folder, file, older);
            ASSERT_TRUE(disk.Full()) << disk.How();
            saved = c.Save(file);
            QFile again(file);
            if (again.open(QIODevice::ReadOnly))
                after = again.readAll();
            left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            SCOPED_TRACE(disk.How());
            EXPECT_FALSE(saved);
            EXPECT_EQ(after, older) << "the older file is whole";
            left.removeAll(QStringLiteral("filler"));
            EXPECT_EQ(left, QStringList({QLatin1String(c.Name)})) << "nothing half-written beside it";
        }
    }
    CloseReport();
}

TEST_F(ReportPageTest, ALongNoteIsClippedByItsBox) {
    PublishPatient(StorePatient(Weeks(7)));
    QStringList lines;
    for (int i = 1; i <= 30; ++i)
        lines << QStringLiteral("Line %1 of a note far longer than the box holds.").arg(i);
    auto page = OpenReport(lines.join(QLatin1Char('\n')));
    EXPECT_EQ(page->Text(QStringLiteral("MemoRemark")).count(QChar(QChar::LineSeparator)), 29);
    const QImage image = page->Image(96);
    // between the box's bottom (1036.46) and the serial line (1043.40) the paper stays white
    int ink = 0;
    for (int y = 1038; y <= 1042; ++y)
        for (int x = 80; x < 720; ++x)
            ink += qGray(image.pixel(x, y)) < 200;
    EXPECT_EQ(ink, 0);
    // and the box's first line is there
    int noteInk = 0;
    for (int y = 940; y <= 955; ++y)
        for (int x = 80; x < 300; ++x)
            noteInk += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(noteInk, 50);
    CloseReport();
}

TEST_F(ReportPageTest, APrinterGetsTheSamePageAsThePdfFile) {
    PublishPatient(StorePatient(Weeks(14), 80, 160, QStringLiteral("Anna"), QStringLiteral("Berg")));
    auto page = OpenReport(QStringLiteral("Printed copy."));
    const QString file = FWorkDir.filePath(QStringLiteral("file.pdf"));
    ASSERT_TRUE(page->SavePdf(file));
    // a printer that writes PDF stands in for a real one: no print system is needed
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = FWorkDir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(printed);
    ASSERT_TRUE(page->Print(printer));
    const auto layout = [](const QString& pdf) {
        return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    };
    const QString text = layout(printed);
    EXPECT_TRUE(text.contains(QStringLiteral("Anna Berg")));
    EXPECT_TRUE(text.contains(QStringLiteral("Printed copy.")));
    // the whole sheet, no printer margins: every text stands where the file has it
    EXPECT_EQ(text, layout(file));
    EXPECT_EQ(printer.pageLayout().fullRectPoints().size(), QPageSize(QPageSize::A4).sizePoints());
    CloseReport();
}

// ---------------------------------------------------------------- the second page

namespace {

// Three days of readings with every range known by hand: 1 very low, 2 low, 12 in range, 3 high and
// 2 very high (5%, 10%, 60%, 15%, 10% of 20), seven of them in the hour after 8:00, and a
// control-solution test that counts nowhere.
std::vector<TReading> KnownReadings() {
    return {
        At(2024, 3, 4, 7, 10, 45),        At(2024, 3, 4, 8, 0, 60),    At(2024, 3, 4, 8, 30, 110),
        At(2024, 3, 4, 12, 0, 150),       At(2024, 3, 4, 18, 0, 200),  At(2024, 3, 4, 22, 0, 300),
        At(2024, 3, 5, 7, 20, 66),        At(2024, 3, 5, 8, 10, 95),   At(2024, 3, 5, 8, 40, 120),
        At(2024, 3, 5, 10, 0, 115, 0x02), At(2024, 3, 5, 12, 30, 160), At(2024, 3, 5, 18, 30, 220),
        At(2024, 3, 5, 22, 30, 320),      At(2024, 3, 6, 8, 5, 100),   At(2024, 3, 6, 8, 20, 130),
        At(2024, 3, 6, 8, 50, 140),       At(2024, 3, 6, 12, 15, 170), At(2024, 3, 6, 18, 15, 240),
        At(2024, 3, 6, 21, 0, 90),        At(2024, 3, 6, 21, 30, 105), At(2024, 3, 6, 23, 0, 125),
    };
}

} // namespace

TEST_F(ReportPageTest, TheSecondPageIsOffByDefaultAndLeavesTheFirstPageAsItWas) {
    PublishPatient(StorePatient(Weeks(14), 80, 160, QStringLiteral("Anna"), QStringLiteral("Berg")));
    auto one = OpenReport(QStringLiteral("Same note on both."));
    EXPECT_FALSE(one->InsightPage());
    EXPECT_EQ(one->PageCount(), 1);
    const QString onePdf = FWorkDir.filePath(QStringLiteral("one.pdf"));
    ASSERT_TRUE(one->SavePdf(onePdf));
    EXPECT_EQ(PdfPages(onePdf), 1);

    TReportPage two;
    two.SetRemark(QStringLiteral("Same note on both."));
    two.SetInsightPage(true);
    two.Prepare();
    EXPECT_EQ(two.PageCount(), 2);
    const QString twoPdf = FWorkDir.filePath(QStringLiteral("two.pdf"));
    ASSERT_TRUE(two.SavePdf(twoPdf));
    EXPECT_EQ(PdfPages(twoPdf), 2);
    // the first page: the same text at the same places, the same picture
    EXPECT_EQ(PdfText(twoPdf, 1), PdfText(onePdf, 1));
    EXPECT_TRUE(two.Image(96, 0) == one->Image(96)) << "the first page differs with the second page on";
    EXPECT_FALSE(two.Image(96, 1) == two.Image(96, 0));

    // a printer gets both pages, one sheet each
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString printed = FWorkDir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(printed);
    ASSERT_TRUE(two.Print(printer));
    EXPECT_EQ(PdfPages(printed), 2);
    EXPECT_EQ(PdfText(printed, 2), PdfText(twoPdf, 2));

    // the second page as a picture of its own; a page the report lacks is no file
    const QString jpeg = FWorkDir.filePath(QStringLiteral("page2.jpg"));
    ASSERT_TRUE(two.SaveJpeg(jpeg, 90, 1));
    EXPECT_EQ(QImage(jpeg).size(), QSize(1654, 2339));
    EXPECT_FALSE(one->SaveJpeg(FWorkDir.filePath(QStringLiteral("none.jpg")), 90, 1));
    EXPECT_FALSE(QFile::exists(FWorkDir.filePath(QStringLiteral("none.jpg"))));

    // turned off again, the report is one page
    two.SetInsightPage(false);
    two.Prepare();
    EXPECT_EQ(two.PageCount(), 1);
    ASSERT_TRUE(two.SavePdf(twoPdf));
    EXPECT_EQ(PdfPages(twoPdf), 1);
    CloseReport();
}

TEST_F(ReportPageTest, SecondPageShowsTheFiguresOfTheInsightViewModelForKnownReadings) {
    const std::vector<TReading> readings = KnownReadings();
    PublishPatient(StorePatient(readings, 80, 160, QStringLiteral("Anna"), QStringLiteral("Berg")));
    MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
    vmOf<TvmBgImgDlg>().HeadFootDataAssign(vmOf<TvmGlucoseReportDlg>().GetLabels(QStringLiteral("Addr")));
    TReportPage page;
    page.SetInsightPage(true);
    page.Prepare();
    const QString pdf = FWorkDir.filePath(QStringLiteral("insight.pdf"));
    ASSERT_TRUE(page.SavePdf(pdf));
    // a reader's search folds the "fi" ligature of the Latin face: so does the comparison
    const QString text = PdfText(pdf, 2).normalized(QString::NormalizationForm_KC);
    const QString flat = Flat(text);

    // the view-model's figures are the hand-counted ones
    const TvmGlucoseInsight& vm = vmOf<TvmGlucoseInsight>();
    const TGlucoseInsight& g = vm.Insight();
    ASSERT_EQ(g.Count(), 20) << "the control-solution test is left out";
    const int counts[ReadingRangeCnt] = {1, 2, 12, 3, 2};
    const double shares[ReadingRangeCnt] = {5, 10, 60, 15, 10};
    std::vector<double> values;
    for (const TReading& r : readings)
        if (r.Event != 0x02)
            values.push_back(r.Value);
    double sum = 0, squares = 0;
    for (double v : values)
        sum += v;
    const double mean = sum / double(values.size());
    for (double v : values)
        squares += (v - mean) * (v - mean);
    const double sd = std::sqrt(squares / double(values.size() - 1));
    ASSERT_NEAR(*g.Mean(), 147.3, 1e-9);
    ASSERT_NEAR(*g.SD(), sd, 1e-9);
    ASSERT_NEAR(*g.CV(), 100 * sd / mean, 1e-9);
    ASSERT_EQ(g.DaysWithReadings(), 3);
    ASSERT_GE(g.PeriodDays(), 3);

    // and the page shows them, as text
    EXPECT_TRUE(flat.contains(QStringLiteral("Glucose ranges and daily profile"))) << text.toStdString();
    EXPECT_TRUE(flat.contains(QStringLiteral("Name: Anna Berg")));
    ASSERT_FALSE(vm.PeriodStr().isEmpty());
    EXPECT_TRUE(flat.contains(vm.PeriodStr())) << vm.PeriodStr().toStdString();
    for (int r = 0; r < ReadingRangeCnt; ++r) {
        const auto range = TReadingRange(r);
        ASSERT_EQ(g.RangeCount(range), counts[r]) << r;
        ASSERT_DOUBLE_EQ(g.RangePercent(range), shares[r]) << r;
        EXPECT_TRUE(flat.contains(vm.RangeName(range))) << r;
        EXPECT_TRUE(flat.contains(vm.RangeBoundsStr(range))) << r;
        EXPECT_TRUE(flat.contains(vm.PercentStr(shares[r]))) << vm.PercentStr(shares[r]).toStdString();
    }
    for (int r = 0; r < RangeGoalCnt; ++r)
        EXPECT_TRUE(flat.contains(vm.GoalLimitStr(TRangeGoal(r))))
            << vm.GoalLimitStr(TRangeGoal(r)).toStdString();
    EXPECT_FALSE(flat.contains(QChar(0x2026))) << "no text of the page is cut short";
    EXPECT_TRUE(flat.contains(vm.MeanStr())) << vm.MeanStr().toStdString();
    EXPECT_TRUE(flat.contains(vm.SDStr())) << vm.SDStr().toStdString();
    EXPECT_TRUE(flat.contains(vm.CVStr())) << vm.CVStr().toStdString();
    EXPECT_TRUE(flat.contains(vm.ReadingsPerDayStr())) << vm.ReadingsPerDayStr().toStdString();
    // the count of readings and the days with readings, as the figures block words them
    EXPECT_TRUE(flat.contains(QStringLiteral("Readings 20"))) << text.toStdString();
    EXPECT_TRUE(flat.contains(
        QStringLiteral("Days with readings ") +
        QCoreApplication::translate("GlucoseInsightPaint", "%1 of %2").arg(3).arg(g.PeriodDays())));
    // the notes on what the figures are and how the bands are computed
    EXPECT_TRUE(
        flat.contains(QStringLiteral("Fingerstick readings: shares of readings, not time in range.")));
    EXPECT_TRUE(flat.contains(QStringLiteral("Percentiles: linear interpolation between order statistics")));
    // the first page's statistics table is not repeated there
    EXPECT_FALSE(flat.contains(vmOf<TvmGlucoseReportDlg>().GetLabels(QStringLiteral("AnalysisMatrix"))));
    CloseReport();
}

TEST_F(ReportPageTest, SecondPageInEveryScriptAndUnitWithScreenshots) {
    const int id = StorePatient(KnownReadings(), 80, 160, QStringLiteral("민준"), QStringLiteral("김"));
    struct TCase {
        int Language;
        int Unit;
        const char* Name;
    };
    // Finnish in mmol/L: decimal commas in the shares and in the ranges' bounds
    for (const TCase& c : {TCase{1, 0, "en"}, TCase{0, 0, "ko"}, TCase{2, 0, "zh"}, TCase{3, 1, "fi_mmol"},
                           TCase{4, 1, "sv_mmol"}}) {
        const int language = c.Language;
        const QLatin1String name(c.Name);
        SCOPED_TRACE(c.Name);
        Prefer(language, c.Unit);
        PublishPatient(id);
        MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
        vmOf<TvmBgImgDlg>().HeadFootDataAssign(vmOf<TvmGlucoseReportDlg>().GetLabels(QStringLiteral("Addr")));
        TReportPage page;
        page.SetInsightPage(true);
        page.Prepare();
        const QString pdf = FWorkDir.filePath(QStringLiteral("insight-%1.pdf").arg(name));
        ASSERT_TRUE(page.SavePdf(pdf));
        const QString flat = Flat(PdfText(pdf, 2, false)).normalized(QString::NormalizationForm_KC);
        const TvmGlucoseInsight& vm = vmOf<TvmGlucoseInsight>();
        const QString title = QCoreApplication::translate("TReportPage", "Glucose ranges and daily profile");
        EXPECT_TRUE(flat.contains(title)) << flat.toStdString();
        // every range and goal in full: nothing of the table is cut short in any language
        EXPECT_FALSE(flat.contains(QChar(0x2026))) << flat.toStdString();
        for (int r = 0; r < ReadingRangeCnt; ++r) {
            EXPECT_TRUE(flat.contains(vm.RangeName(TReadingRange(r)))) << r << flat.toStdString();
            EXPECT_TRUE(flat.contains(vm.RangeBoundsStr(TReadingRange(r)))) << r << flat.toStdString();
            EXPECT_TRUE(flat.contains(vm.GoalName(TRangeGoal(r)))) << r << flat.toStdString();
            EXPECT_TRUE(flat.contains(vm.GoalLimitStr(TRangeGoal(r)))) << r << flat.toStdString();
        }
        EXPECT_TRUE(flat.contains(vm.PercentStr(60))) << flat.toStdString();
        EXPECT_TRUE(flat.contains(vm.MeanStr())) << flat.toStdString();
        if (c.Unit == 1) {
            EXPECT_EQ(vm.RangeBoundsStr(rrTarget), QStringLiteral("3,9-10,0"));
            EXPECT_EQ(vm.PercentStr(60), QStringLiteral("60,0%"));
        }
        const auto script = [&](QChar::Script s) {
            return std::count_if(flat.begin(), flat.end(), [s](QChar c) { return c.script() == s; });
        };
        if (language == 0) {
            EXPECT_NE(title, QStringLiteral("Glucose ranges and daily profile"));
            EXPECT_GT(script(QChar::Script_Hangul), 30) << flat.toStdString();
        } else if (language == 2) {
            EXPECT_GT(script(QChar::Script_Han), 20) << flat.toStdString();
        }
        // page 2 as the reader shows it, and as the program draws it
        const QString prefix = FWorkDir.filePath(QStringLiteral("page2-%1").arg(name));
        Run(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                         QStringLiteral("2"), QStringLiteral("-r"), QStringLiteral("110"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
        const QImage rendered(prefix + QStringLiteral(".png"));
        ASSERT_FALSE(rendered.isNull());
        EXPECT_TRUE(rendered.save(ScreenshotPath(QStringLiteral("report_page2_%1_pdf").arg(name))));
        EXPECT_TRUE(page.Image(110, 1).save(ScreenshotPath(QStringLiteral("report_page2_%1").arg(name))));
        CloseReport();
    }
}

TEST_F(ReportPageTest, SecondPageOfAPatientWithoutReadingsSaysSo) {
    PublishPatient(StorePatient({}, 80, 160, QStringLiteral("Eva"), QStringLiteral("Lund")));
    MsgRouter().Notify(ev::enGlucoseReportDlgBegin);
    TReportPage page;
    page.SetInsightPage(true);
    page.Prepare();
    const QString pdf = FWorkDir.filePath(QStringLiteral("empty.pdf"));
    ASSERT_TRUE(page.SavePdf(pdf));
    EXPECT_EQ(PdfPages(pdf), 2);
    const QString flat = Flat(PdfText(pdf, 2)).normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(flat.contains(QStringLiteral("Name: Eva Lund"))) << flat.toStdString();
    EXPECT_TRUE(flat.contains(QStringLiteral("Glucose ranges and daily profile")));
    EXPECT_TRUE(flat.contains(QStringLiteral("No readings in this period"))) << flat.toStdString();
    EXPECT_FALSE(flat.contains(QStringLiteral("%")));
    CloseReport();
}
