/*
 * Writes the file extension and the texts of dates, times and glucose values for an export.
 * Current gathers the unit and the formats once, and DateText, TimeText and ValueText then write
 * each reading with them.
 */
#include "report/m.Export.h"

#include "data/svc.DB.h"
#include "i18n/svc.i18n.h"

#include <QLocale>

QString TOutputFmtHelper::Extension(TOutputFmt AFmt) {
    return AFmt == ofCsv ? QStringLiteral(".csv") : QStringLiteral(".xls");
}

QString TOutputFmtHelper::FileName(const QString& ABase, TOutputFmt AFmt) {
    return ABase + Extension(AFmt);
}

TExportFormat TExportFormat::Current() {
    TExportFormat fmt;
    // Without the database the unit stays at mg/dL.
    if (TDB::Exists())
        fmt.Unit = TGlucoseUnit(TDB::Instance().Option().GlucoseUnit);
    if (const Ti18n* i18n = Ti18n::Instance()) {
        fmt.DecimalSeparator = i18n->DecimalSeparator();
        fmt.DateFmt = i18n->DateFmt();
        fmt.TimeFmt = i18n->TimeFmt();
    } else {
        const TFormatSettings settings = CurrentFmtSettings();
        fmt.DecimalSeparator = settings.DecimalSeparator;
        fmt.DateFmt = settings.ShortDateFormat;
        fmt.TimeFmt = settings.ShortTimeFormat;
    }
    return fmt;
}

// An empty pattern falls back to the default locale's short date-time text. A stored date pattern
// goes through QtPattern first; the time pattern is used as given.
QString TExportFormat::DateText(const QDateTime& AMoment) const {
    if (DateFmt.isEmpty())
        return QLocale().toString(AMoment, QLocale::ShortFormat);
    return AMoment.toString(Ti18n::QtPattern(DateFmt));
}

QString TExportFormat::TimeText(const QDateTime& AMoment) const {
    if (TimeFmt.isEmpty())
        return QLocale().toString(AMoment, QLocale::ShortFormat);
    return AMoment.toString(TimeFmt);
}

QString TExportFormat::ValueText(int AmgdL) const {
    switch (Unit) {
    case guMgdL:
        return TmgdL::ValueStr(AmgdL);
    case guMmolL:
        return TmgdL::ToMmolLStr(AmgdL, DecimalSeparator);
    }
    // Reached only for a Unit value outside both cases, and the text is then empty.
    return {};
}
