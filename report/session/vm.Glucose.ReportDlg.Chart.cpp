#include "report/session/vm.Glucose.ReportDlg.Chart.h"

#include "core/base/mEvents.h"
#include "core/base/mFormat.h"
#include "core/base/mProgram.h"
#include "glucose/m.i18n.Common.h"
#include "i18n/svc.i18n.h"
#include "view/session/vm.Glucose.Analyser.h"

TvmGlucoseReportDlgChart::TvmGlucoseReportDlgChart() {
    // the statistics view-model reacts first (it switches to the chart's period for the report)
    FBegin = MsgRouter().On(ev::enGlucoseReportDlgBegin, [this] {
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
    return colors[std::clamp(slice, 0, SliceCnt - 1)];
}

namespace {
QString SliceFmt(const QString& word) {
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
        s.Counts = {a.PreMealTotalCnt(), a.PostMealTotalCnt(), a.OtherTotalCnt()};
        formats = {FmtPreMeal(), FmtPostMeal(), FmtOther()};
        s.Base = a.TotalCnt();
        break;
    case pTotal:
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
