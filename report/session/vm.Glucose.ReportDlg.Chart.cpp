/*
 * Supplies the report's chart page. When the report dialog begins, it copies the statistics
 * view-model's analysis and asks its view to refill the pies. Pie turns that copy into three
 * counts, a base and percent captions for each pie. PieImage draws the same slices into an image
 * where no chart view exists. LabelTable holds the page's translated captions, and DefaultLabel
 * looks them up one key at a time.
 */
#include "report/session/vm.Glucose.ReportDlg.Chart.h"

#include "core/base/mEvents.h"
#include "core/base/mFormat.h"
#include "core/base/mProgram.h"
#include "glucose/m.i18n.Common.h"
#include "i18n/svc.i18n.h"
#include "view/session/vm.Glucose.Analyser.h"

#include <QCoreApplication>
#include <QPainter>

TvmGlucoseReportDlgChart::TvmGlucoseReportDlgChart() {
    // the statistics view-model reacts first (it switches to the chart's period for the report)
    FBegin = MsgRouter().On(ev::enGlucoseReportDlgBegin, [this] {
        // A copy, so later changes in the statistics view do not reach an open report.
        FLogAnalysis = vmOf<TvmGlucoseAnalyser>().LogAnalysis();
        if (OnExportBeing)
            OnExportBeing();
    });
}

TvmGlucoseReportDlgChart::~TvmGlucoseReportDlgChart() {
    if (TProgram::Loaded())
        MsgRouter().RemoveHandler(ev::enGlucoseReportDlgBegin, FBegin);
}

QColor TvmGlucoseReportDlgChart::SliceColor(int slice) {
    static const QColor colors[SliceCnt] = {QColor(26, 108, 210), QColor(250, 85, 53), QColor(227, 227, 227)};
    // An index outside 0 to 2 gets the nearest end colour instead of reading past the array.
    return colors[std::clamp(slice, 0, SliceCnt - 1)];
}

namespace {
QString SliceFmt(const QString& word) {
    // Two-pass format: "%%s" and "%%%%" come out as "%s" and "%%" around the word, so Pie's later
    // Format can insert the percentage. For the word Hypo this gives "(%s%%)Hypo", then
    // "(12.5%)Hypo".
    return Format(QStringLiteral("(%%s%%%%)%s"), word);
}
} // namespace

QString TvmGlucoseReportDlgChart::FmtPreMeal() const {
    return SliceFmt(Ti18n::EventPreMealStr());
}

QString TvmGlucoseReportDlgChart::FmtPostMeal() const {
    return SliceFmt(Ti18n::EventPostMealStr());
}

QString TvmGlucoseReportDlgChart::FmtOther() const {
    return SliceFmt(Ti18n::OtherStr());
}

QString TvmGlucoseReportDlgChart::FmtTarget() const {
    return SliceFmt(Ti18n::TargetStr());
}

QString TvmGlucoseReportDlgChart::FmtHypo() const {
    return SliceFmt(Ti18n::HypoStr());
}

QString TvmGlucoseReportDlgChart::FmtHyper() const {
    return SliceFmt(Ti18n::HyperStr());
}

QString TvmGlucoseReportDlgChart::PercentStr(int count, int base) {
    // Example: 3 of 8 gives 37.5, shown as "37,5" where the decimal separator is a comma. A count
    // or base below 1 gives 0.0.
    const double share = count >= 1 && base >= 1 ? double(count) / double(base) * 100.0 : 0.0;
    QString text = QString::number(share, 'f', 1);
    text.replace(QLatin1Char('.'), CurrentFmtSettings().DecimalSeparator);
    return text;
}

TvmGlucoseReportDlgChart::TPieSlices TvmGlucoseReportDlgChart::Pie(TPie pie) const {
    const TLogAnalysis& a = FLogAnalysis;
    TPieSlices s;
    std::array<QString, SliceCnt> formats;
    switch (pie) {
    case pMeal:
        // The meal and integrated pies divide by all readings; the hyper and hypo pies divide by
        // that range's readings alone.
        s.Counts = {a.PreMealTotalCnt(), a.PostMealTotalCnt(), a.OtherTotalCnt()};
        formats = {FmtPreMeal(), FmtPostMeal(), FmtOther()};
        s.Base = a.TotalCnt();
        break;
    case pTotal:
        // The third slice holds the readings in neither range, labelled as target.
        s.Counts = {a.Hypo.TotalCnt(), a.Hyper.TotalCnt(), a.Others.TotalCnt()};
        formats = {FmtHypo(), FmtHyper(), FmtTarget()};
        s.Base = a.TotalCnt();
        break;
    case pHyper:
        s.Counts = {a.Hyper.PreMealCnt, a.Hyper.PostMealCnt, a.Hyper.OtherCnt};
        formats = {FmtPreMeal(), FmtPostMeal(), FmtOther()};
        s.Base = a.Hyper.TotalCnt();
        break;
    case pHypo:
        s.Counts = {a.Hypo.PreMealCnt, a.Hypo.PostMealCnt, a.Hypo.OtherCnt};
        formats = {FmtPreMeal(), FmtPostMeal(), FmtOther()};
        s.Base = a.Hypo.TotalCnt();
        break;
    }
    for (int i = 0; i < SliceCnt; ++i)
        s.Texts[size_t(i)] = Format(formats[size_t(i)], PercentStr(s.Counts[size_t(i)], s.Base));
    return s;
}

QImage TvmGlucoseReportDlgChart::PieImage(TPie pie) const {
    // Without a set size the image is 150 by 213 units; a scale of 0 or below draws one pixel per
    // unit.
    const QSize size = ExportRect.isEmpty() ? QSize(150, 213) : ExportRect;
    const qreal ratio = ExportScale > 0 ? ExportScale : 1;
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    const TPieSlices slices = Pie(pie);
    int total = 0;
    for (int count : slices.Counts)
        total += std::max(count, 0);
    if (total <= 0)
        return image;
    // as the window's chart draws it: a one-unit margin, the pie at 96% of the square, the first
    // slice from twelve o'clock clockwise, light grey edges
    const double diameter = 0.96 * (std::min(size.width(), size.height()) - 2);
    const QRectF disc(QPointF((size.width() - diameter) / 2, (size.height() - diameter) / 2),
                      QSizeF(diameter, diameter));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    double start = 90.0;
    for (int s = 0; s < SliceCnt; ++s) {
        const int count = slices.Counts[size_t(s)];
        if (count <= 0)
            continue;
        // QPainter measures angles in sixteenths of a degree, counter-clockwise from three
        // o'clock, so starting at 90 with negative spans runs clockwise from twelve. Example:
        // counts 1, 3 and 0 give spans of −90 and −270 degrees, and the empty slice is skipped.
        const double span = -360.0 * count / total;
        painter.setPen(QPen(QColor(Qt::lightGray), 1));
        painter.setBrush(SliceColor(s));
        painter.drawPie(disc, int(std::lround(start * 16)), int(std::lround(span * 16)));
        start += span;
    }
    return image;
}

std::vector<std::pair<QString, QString>> TvmGlucoseReportDlgChart::LabelTable() {
    // the texts belong to the report's chart page, where the window's translators find them
    const auto label = [](const char* text, const char* comment = nullptr) {
        return QCoreApplication::translate("TvGlucoseReportDlgChart", text, comment);
    };
    // The two Target texts differ only in their disambiguating comment, so each can be translated
    // on its own.
    return {
        {QStringLiteral("Name"), label("Name")},
        {QStringLiteral("BirthDate"), label("Birthdate")},
        {QStringLiteral("DateOfService"), label("Date of service")},
        {QStringLiteral("GlucoseGraph"), label("Glucose graph")},
        {QStringLiteral("Legend"), label("Target", "target range, heading of the legend")},
        {QStringLiteral("Hypo"), label("Hypo")},
        {QStringLiteral("Hyper"), label("Hyper")},
        {QStringLiteral("AnalysisMatrix"), label("Analysis matrix")},
        {QStringLiteral("Avg"), label("Avg")},
        {QStringLiteral("Min"), label("Min")},
        {QStringLiteral("Max"), label("Max")},
        {QStringLiteral("SD"), label("SD")},
        {QStringLiteral("MeasurementCnt"), label("Measurement count")},
        {QStringLiteral("Target"), label("Target", "count of readings in the target range")},
        {QStringLiteral("Sum"), label("Sum")},
        {QStringLiteral("Remark"), label("Note")},
        {QStringLiteral("Addr"),
         label("Orvane, Inc. | 2100 Lakeside Drive, Suite 300 | Bellevue, WA 98004 | USA")},
        {QStringLiteral("DeviceList"), label("Device serial-no")},
        {QStringLiteral("Meal Analysis"), label("Meal Analysis")},
        {QStringLiteral("Integrated Analysis"), label("Integrated Analysis")},
        {QStringLiteral("Hypo Analysis"), label("Hypo Analysis")},
        {QStringLiteral("Hyper Analysis"), label("Hyper Analysis")},
    };
}

QString TvmGlucoseReportDlgChart::DefaultLabel(const QString& name) {
    // The table is built and translated anew on each call, and the first matching key wins.
    for (const auto& [key, value] : LabelTable())
        if (key == name)
            return value;
    return {};
}
