/*
 * Answers the report template's bracketed variables and pictures from the glucose view-models.
 * Resolve scans a memo's text for [name] spans and hands each name to GetVariable. GetVariable
 * sends fixed names to the user, period and device getters, "col,row" names to the analyser table,
 * "Chart..." names to the pie legends and anything else to the labels. The chart and pie pictures
 * come from their window's render callback when one is set and are painted here otherwise.
 * ResolveViewModels fills the view-model pointers on the dialog-begin event, and the getters that
 * read them return empty or placeholder values while they are null.
 */
#include "report/session/vm.Glucose.ReportDlg.h"

#include "core/base/mClock.h"
#include "core/base/mEvents.h"
#include "core/base/mFormat.h"
#include "core/base/mProgram.h"
#include "data/m.db.h"
#include "device/facade/m.DeviceSocket.h"
#include "device/mSocket.Common.h"
#include "i18n/svc.i18n.h"
#include "report/session/vm.BgImgDlg.h"
#include "report/session/vm.Glucose.ReportDlg.Chart.h"
#include "view/session/m.GlucoseChartPaint.h"
#include "view/session/vm.Glucose.Analyser.h"
#include "view/session/vm.Glucose.Chart.h"
#include "view/session/vm.User.Glucose.h"

#include <QPainter>
#include <QRegularExpression>

TvmGlucoseReportDlg::TvmGlucoseReportDlg() {
    // The view-model pointers are refreshed at each dialog begin, so values asked for before the
    // first begin event fall back to their null-pointer results.
    Subscribe(ev::enGlucoseReportDlgBegin, [this] { ResolveViewModels(); });
    Subscribe(ev::enGlucoseReportDlgOpen, [this] { DlgOpen(); });
}

void TvmGlucoseReportDlg::ResolveViewModels() {
    // The pointers are addresses of the shared view-models vmOf returns; each later getter reads
    // through them rather than looking them up again.
    FUserGlucose = &vmOf<TvmUserGlucose>();
    FGlucoseAnalyser = &vmOf<TvmGlucoseAnalyser>();
    FGlucoseChart = &vmOf<TvmGlucoseChart>();
    FGlucoseChartExport = &vmOf<TvmGlucoseReportDlgChart>();
    FBgImgDlg = &vmOf<TvmBgImgDlg>();
}

QImage TvmGlucoseReportDlg::ChartBmp(const QSize& size, qreal scale) {
    if (!FGlucoseChart)
        return {};
    // Without a render callback the chart is painted into an image of size times ratio pixels
    // whose device pixel ratio is ratio, so the painter still works in report units. Example: size
    // 400x200 and scale 2 give 800x400 pixels drawn in a 400x200 rectangle. A scale of 0 or below
    // gives ratio 1 here.
    if (!FGlucoseChart->OnChartBmp) {
        // no chart view (the command line): the chart of the period drawn here
        const qreal ratio = scale > 0 ? scale : 1;
        QImage image(size * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        // Format_RGB32 pixels start undefined, so the white fill gives the chart its background.
        image.fill(Qt::white);
        QPainter painter(&image);
        GlucoseChartPaint::Paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), *FGlucoseChart);
        return image;
    }
    // The callback takes its size and scale from the chart view-model's fields. ExportScale is put
    // back to 0 after the call, so the export scale applies to this rendering only. ExportRect
    // keeps the last requested size.
    FGlucoseChart->ExportRect = size;
    FGlucoseChart->ExportScale = scale;
    QImage image = FGlucoseChart->OnChartBmp();
    FGlucoseChart->ExportScale = 0;
    return image;
}

// render selects which of the chart-export view-model's callbacks is used, and pie is the TPie
// drawn when that callback is empty. Example: MealBmp passes OnMealBmp and pMeal. Unlike ChartBmp,
// ExportScale is left as set after the call.
QImage TvmGlucoseReportDlg::PieBmp(std::function<QImage()> TvmGlucoseReportDlgChart::*render, int pie,
                                   const QSize& size, qreal scale) {
    if (!FGlucoseChartExport)
        return {};
    FGlucoseChartExport->ExportRect = size;
    FGlucoseChartExport->ExportScale = scale;
    // without the window's chart view the pies are drawn here
    const std::function<QImage()>& view = FGlucoseChartExport->*render;
    return view ? view() : FGlucoseChartExport->PieImage(TvmGlucoseReportDlgChart::TPie(pie));
}

QImage TvmGlucoseReportDlg::MealBmp(const QSize& size, qreal scale) {
    return PieBmp(&TvmGlucoseReportDlgChart::OnMealBmp, TvmGlucoseReportDlgChart::pMeal, size, scale);
}

QImage TvmGlucoseReportDlg::TotalBmp(const QSize& size, qreal scale) {
    return PieBmp(&TvmGlucoseReportDlgChart::OnTotalBmp, TvmGlucoseReportDlgChart::pTotal, size, scale);
}

// the template's crossed names: its hypo picture is the hyper pie
QImage TvmGlucoseReportDlg::HypoBmp(const QSize& size, qreal scale) {
    return PieBmp(&TvmGlucoseReportDlgChart::OnHypoBmp, TvmGlucoseReportDlgChart::pHyper, size, scale);
}

QImage TvmGlucoseReportDlg::HyperBmp(const QSize& size, qreal scale) {
    return PieBmp(&TvmGlucoseReportDlgChart::OnHyperBmp, TvmGlucoseReportDlgChart::pHypo, size, scale);
}

QImage TvmGlucoseReportDlg::ImgHeader() const {
    return FBgImgDlg ? FBgImgDlg->HeadImg() : QImage();
}

QImage TvmGlucoseReportDlg::ImgFooter() const {
    return FBgImgDlg ? FBgImgDlg->FootImg() : QImage();
}

// The window's label callback wins when set; otherwise the chart-export view-model's default label
// text for the name is returned.
QString TvmGlucoseReportDlg::GetLabels(const QString& name) const {
    if (FGlucoseChartExport && FGlucoseChartExport->OnLabel)
        return FGlucoseChartExport->OnLabel(name);
    return TvmGlucoseReportDlgChart::DefaultLabel(name);
}

// A linear search over twelve legend names, each tied to one pie and a slice 0..2. The total pie
// takes the hypo, hyper and target formats by slice; the meal, hyper and hypo pies all take the
// pre-meal, post-meal and other formats.
QString TvmGlucoseReportDlg::GetChartLabel(const QString& name) const {
    if (!FGlucoseChartExport)
        return name;
    using TChart = TvmGlucoseReportDlgChart;
    struct TLegend {
        const char* Name;
        TChart::TPie Pie;
        int Slice;
    };
    static const TLegend legends[] = {
        {"ChartMealAnalysisPreValue", TChart::pMeal, 0},
        {"ChartMealAnalysisPostValue", TChart::pMeal, 1},
        {"ChartMealAnalysisEtcValue", TChart::pMeal, 2},
        {"ChartTotalAnalysisHypoValue", TChart::pTotal, 0},
        {"ChartTotalAnalysisHyperValue", TChart::pTotal, 1},
        {"ChartTotalAnalysisTargetValue", TChart::pTotal, 2},
        {"ChartHyperAnalysisPreValue", TChart::pHyper, 0},
        {"ChartHyperAnalysisPostValue", TChart::pHyper, 1},
        {"ChartHyperAnalysisEtcValue", TChart::pHyper, 2},
        {"ChartHypoAnalysisPreValue", TChart::pHypo, 0},
        {"ChartHypoAnalysisPostValue", TChart::pHypo, 1},
        {"ChartHypoAnalysisEtcValue", TChart::pHypo, 2},
    };
    for (const TLegend& legend : legends) {
        if (name != QLatin1String(legend.Name))
            continue;
        const TChart::TPieSlices pie = FGlucoseChartExport->Pie(legend.Pie);
        // Counts is indexed by the slice number, 0 to 2, from the table.
        const int count = pie.Counts[size_t(legend.Slice)];
        const QString formats[] = {legend.Pie == TChart::pTotal ? FGlucoseChartExport->FmtHypo()
                                                                : FGlucoseChartExport->FmtPreMeal(),
                                   legend.Pie == TChart::pTotal ? FGlucoseChartExport->FmtHyper()
                                                                : FGlucoseChartExport->FmtPostMeal(),
                                   legend.Pie == TChart::pTotal ? FGlucoseChartExport->FmtTarget()
                                                                : FGlucoseChartExport->FmtOther()};
        // The count is right-aligned in three places (5 gives "  5"), and the percent string of
        // count over the pie's base is passed as the next argument for the slice's format.
        return Format(QStringLiteral("%3d") + formats[legend.Slice], count,
                      TChart::PercentStr(count, pie.Base));
    }
    return name;
}

QString TvmGlucoseReportDlg::GetAnalyserCells(int row, int column) const {
    // Any column outside 0..ColAnalyserCnt-1 or row outside 0..RowCnt-1 gives an empty string. The
    // rows past the analyser rows are day rows counted from zero, so with rows 0-3 as meal rows,
    // row 6 asks GetCellDayStrs for day 2.
    if (!FGlucoseAnalyser || column < 0 || column >= TvmGlucoseAnalyser::ColAnalyserCnt || row < 0 ||
        row >= TvmGlucoseAnalyser::RowCnt)
        return {};
    if (row < TvmGlucoseAnalyser::RowAnalyserCnt)
        return FGlucoseAnalyser->GetCells(TAnalyserRow(row), TAnalyserCol(column));
    return FGlucoseAnalyser->GetCellDayStrs(row - TvmGlucoseAnalyser::RowAnalyserCnt, TAnalyserCol(column));
}

QString TvmGlucoseReportDlg::PeriodMinStr() const {
    return FGlucoseChart ? FGlucoseChart->PeriodMinStr() : QString();
}

QString TvmGlucoseReportDlg::PeriodMaxStr() const {
    return FGlucoseChart ? FGlucoseChart->PeriodMaxStr() : QString();
}

QString TvmGlucoseReportDlg::Name() const {
    // An empty name when no user is assigned.
    if (!FUserGlucose || !FUserGlucose->UserAssgiend())
        return {};
    return Ti18n::FullName(FUserGlucose->FirstName(), FUserGlucose->LastName());
}

QString TvmGlucoseReportDlg::BirthDateStr() const {
    // Without a user, twelve spaces stand in for the date, keeping room on the printed line. The
    // stored birthdate text is localised when the i18n service exists and is used as stored
    // otherwise.
    if (!FUserGlucose || !FUserGlucose->UserAssgiend())
        return QString(12, QLatin1Char(' '));
    const QString stored = FUserGlucose->User()->Birthdate;
    if (Ti18n* i18n = Ti18n::Instance())
        return i18n->DateStr(stored);
    return stored;
}

QString TvmGlucoseReportDlg::GenderStr() const {
    // Without a user, the gender label is followed by a colon and blanks.
    if (!FUserGlucose || !FUserGlucose->UserAssgiend())
        return Format(QStringLiteral("%s:       "), Ti18n::GenderLabel());
    QString text;
    Ti18n::GenderStr(FUserGlucose->Gender(), text);
    return text;
}

int TvmGlucoseReportDlg::DeviceCnt() const {
    // With no user assigned this returns 1, not 0.
    if (!FUserGlucose || !FUserGlucose->UserAssgiend())
        return 1;
    return FUserGlucose->DevicesCount();
}

namespace {

// A list item is quoted when it holds a blank or control character, a comma or a double quote.
QString CommaItem(const QString& value) {
    const bool quote = std::any_of(value.begin(), value.end(), [](QChar c) {
        return c.unicode() <= 0x20 || c == QLatin1Char(',') || c == QLatin1Char('"');
    });
    if (!quote)
        return value;
    QString inner = value;
    // Inner double quotes are doubled before the whole value is quoted: a"b becomes "a""b", and
    // X,2 becomes "X,2".
    inner.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

} // namespace

QString TvmGlucoseReportDlg::DeviceSerialNoCommaStr() const {
    // With readings from the user, each device gives its stored serial or, failing that, one
    // derived from its ID code. Empty results are dropped and the rest joined with commas and no
    // spaces, e.g. AB1,"X,2". Otherwise the connected device's derived serial is used, or its raw
    // ID code when none can be derived.
    if (GlucosesFromUser()) {
        if (!FUserGlucose || !FUserGlucose->UserAssgiend())
            return {};
        QStringList serials;
        for (int i = 0; i < FUserGlucose->DevicesCount(); ++i) {
            const TDevice& device = FUserGlucose->User()->Devices.at(size_t(i));
            const QString serial =
                device.SerialNo.isEmpty() ? SerialNoFromDeviceIDCode(device.DeviceIDCode) : device.SerialNo;
            if (!serial.isEmpty())
                serials << CommaItem(serial);
        }
        return serials.join(QLatin1Char(','));
    }
    const QString idCode = modelOf<TDeviceSocket>().DeviceIDCode();
    const QString serial = SerialNoFromDeviceIDCode(idCode);
    return serial.isEmpty() ? idCode : serial;
}

QString TvmGlucoseReportDlg::DayOfTreatmentStr() const {
    // Today's date as the i18n service formats it, or the plain date string when that service is
    // missing.
    if (Ti18n* i18n = Ti18n::Instance())
        return i18n->DateStr(TClock::Now());
    return DateStr(TClock::Now().date());
}

QString TvmGlucoseReportDlg::PDFFontName() const {
    return Ti18n::PDFExportFontName();
}

// The order of tests matters. Fixed names come first, then any name holding a comma, then the
// "Chart" prefix, then the labels. So "ChartFoo" returns "ChartFoo" itself, and a chart name with
// a comma would go to the analyser.
QString TvmGlucoseReportDlg::GetVariable(const QString& name) const {
    if (name == QLatin1String("StartPeriod"))
        return PeriodMinStr();
    if (name == QLatin1String("EndPeriod"))
        return PeriodMaxStr();
    if (name == QLatin1String("UserHypo"))
        return HypoStr();
    if (name == QLatin1String("UserHyper"))
        return HyperStr();
    if (name == QLatin1String("DayOfTreatment"))
        return DayOfTreatmentStr();
    if (name == QLatin1String("UserName"))
        return Name();
    if (name == QLatin1String("UserBirthdate"))
        return BirthDateStr();
    if (name == QLatin1String("UserGender"))
        return GenderStr();
    if (name == QLatin1String("DeviceCnt"))
        return QString::number(DeviceCnt());
    if (name == QLatin1String("DeviceCommaStr"))
        return DeviceSerialNoCommaStr();
    if (name.contains(QLatin1Char(','))) {
        // The first part is the column and the second the row, so "3, 5" asks row 5, column 3. A
        // part that is missing or not a number reads as 0 through toInt.
        const QStringList parts = name.split(QLatin1Char(','));
        return GetAnalyserCells(parts.value(1).trimmed().toInt(), parts.value(0).trimmed().toInt());
    }
    if (name.startsWith(QLatin1String("Chart")))
        return GetChartLabel(name);
    return GetLabels(name);
}

QString TvmGlucoseReportDlg::Resolve(const QString& text) const {
    // The pattern matches a bracket pair with no bracket inside. In "[a[b]]" only "[b]" is
    // replaced, leaving "[a" and "]" around its value. A lone "[" stays as text, and "[]" asks
    // GetVariable for the empty name. The expression is static, so it is compiled once.
    static const QRegularExpression variable(QStringLiteral("\\[([^\\[\\]]*)\\]"));
    QString out;
    qsizetype from = 0;
    for (auto it = variable.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // from marks the end of the last match. The text between matches is copied unchanged, and
        // the tail after the last match is added after the loop.
        out += text.mid(from, m.capturedStart() - from);
        out += GetVariable(m.captured(1));
        from = m.capturedEnd();
    }
    out += text.mid(from);
    return out;
}
