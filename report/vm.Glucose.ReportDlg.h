#pragma once

#include "view/vm.Glucose.h"

#include <QImage>
#include <QSize>

class TvmBgImgDlg;
class TvmGlucoseAnalyser;
class TvmGlucoseChart;
class TvmGlucoseReportDlgChart;
class TvmUserGlucose;

// The report's values: every text and picture that fills the one-page report of the readings shown,
// answered by variable name. The page painter asks it; the report dialog drives it. The view-models
// it reads are looked up again at every "enGlucoseReportDlgBegin".
class TvmGlucoseReportDlg : public TvmGlucose {
public:
    TvmGlucoseReportDlg();

    // Pictures of the given size in report units (1/96 inch), scale pixels to the unit (0: the
    // screen's density); the caller owns them. A null image when no view renders them.
    QImage ChartBmp(const QSize& size, qreal scale = 0);
    QImage MealBmp(const QSize& size, qreal scale = 0);
    QImage TotalBmp(const QSize& size, qreal scale = 0);
    // The hyper pie (the template's crossed name), and HyperBmp the hypo pie.
    QImage HypoBmp(const QSize& size, qreal scale = 0);
    QImage HyperBmp(const QSize& size, qreal scale = 0);
    // The composed header and footer bands.
    QImage ImgHeader() const;
    QImage ImgFooter() const;

    QString GetLabels(const QString& name) const;
    // A pie legend line: "%3d" and the slice format, e.g. "  5(12.5%)Pre-meal"; name itself when it
    // is no legend variable.
    QString GetChartLabel(const QString& name) const;
    // Rows 0-3 the meal-marker rows, 4-10 the weekdays, columns 0-8 as the statistics table.
    QString GetAnalyserCells(int row, int column) const;

    QString PeriodMinStr() const;
    QString PeriodMaxStr() const;
    QString Name() const;
    QString BirthDateStr() const;
    QString GenderStr() const;
    int DeviceCnt() const;
    QString DeviceSerialNoCommaStr() const;
    QString DayOfTreatmentStr() const;
    QString PDFFontName() const;

    // The value of one report variable (the name between the brackets).
    QString GetVariable(const QString& name) const;
    // A memo's text with every bracketed variable replaced by its value.
    QString Resolve(const QString& text) const;

    // The view-models it reads; null before the first "enGlucoseReportDlgBegin".
    TvmGlucoseAnalyser* Analyser() const { return FGlucoseAnalyser; }
    TvmGlucoseReportDlgChart* ChartExport() const { return FGlucoseChartExport; }

private:
    void ResolveViewModels();
    QImage PieBmp(const std::function<QImage()>& render, const QSize& size, qreal scale);

    TvmUserGlucose* FUserGlucose = nullptr;
    TvmGlucoseReportDlgChart* FGlucoseChartExport = nullptr;
    TvmGlucoseAnalyser* FGlucoseAnalyser = nullptr;
    TvmGlucoseChart* FGlucoseChart = nullptr;
    TvmBgImgDlg* FBgImgDlg = nullptr;
};
