#pragma once

#include "glucose/m.Measurements.Glucose.Common.h"
#include "view/session/m.Glucose.ExportInfo.h"

#include <QChar>
#include <QDateTime>
#include <QString>

// The statistics view's period, all readings, or the custom date range.
enum TExportPeriod : qint32 { epGraph = 0, epComplete = 1, epCustom = 2 };
// Save to a file, or send as an e-mail attachment.
enum TExportKind : qint32 { ekFile = 0, ekEmail = 1 };

struct TOutputFmtHelper {
    // ".xls" or ".csv".
    static QString Extension(TOutputFmt AFmt);
    // The base name with the format's extension appended.
    static QString FileName(const QString& ABase, TOutputFmt AFmt);
};

// How reading texts are written into an export file: the user's unit, decimal separator and
// date and time patterns, taken once when the export starts.
struct TExportFormat {
    TGlucoseUnit Unit = guMgdL;
    QChar DecimalSeparator = QLatin1Char('.');
    // Stored form of the localization service ("yyyy/mm/dd"); empty: the default date-time text.
    QString DateFmt;
    // QTime pattern of the language's short time; empty: the default date-time text.
    QString TimeFmt;

    // The options' unit and the localization service's formats (the system's when it is absent).
    static TExportFormat Current();

    QString DateText(const QDateTime& AMoment) const;
    QString TimeText(const QDateTime& AMoment) const;
    // The display text of a stored value: the number in the unit, "Lo"/"Hi" outside the meters' range.
    QString ValueText(int AmgdL) const;
};

// Where export and report files are proposed.
struct TExportPath {
    // The user's documents folder with a trailing "/"; the home folder on a desktop without one.
    static QString DocumentPath();
    // path (with a trailing "/") plus name; when that file exists, the first free name of the form
    // "name (2).ext", "name (3).ext", ...
    static QString UniqueFileName(const QString& path, const QString& name);
};
