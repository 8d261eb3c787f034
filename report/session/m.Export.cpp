/*
 * Writes the file extension and the texts of dates, times and glucose values for an export, and
 * proposes where export files go. TExportFormat::Current reads the unit and the formats once at
 * the start of an export. DateText, TimeText and ValueText then write each reading with them.
 * TExportPath gives the documents folder and a name in it that does not overwrite an existing
 * file.
 */
#include "report/session/m.Export.h"

#include "data/svc.DB.h"
#include "i18n/svc.i18n.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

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

// An empty pattern gives the default locale's short date-time text. Otherwise the stored date
// pattern is first turned into a QDateTime pattern by QtPattern.
QString TExportFormat::DateText(const QDateTime& AMoment) const {
    if (DateFmt.isEmpty())
        return QLocale().toString(AMoment, QLocale::ShortFormat);
    return AMoment.toString(Ti18n::QtPattern(DateFmt));
}

QString TExportFormat::TimeText(const QDateTime& AMoment) const {
    // The time pattern is already a QTime pattern and is used as given.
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

QString TExportPath::DocumentPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When no documents folder is known, the home folder is used instead.
    if (folder.isEmpty())
        folder = QDir::homePath();
    // A trailing "/" is added only when it is missing, so UniqueFileName can append a name
    // directly.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString TExportPath::UniqueFileName(const QString& path, const QString& name) {
    const QString first = path + name;
    if (!QFileInfo::exists(first))
        return first;
    // the number goes before the extension, so the file still opens with its program
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at position 0, as in ".profile", is not taken as an extension, so the whole name stays
    // the base.
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    // If "report.pdf" is taken, this tries "report (2).pdf", then "report (3).pdf", and so on.
    // When numbers 2 to 9999 are all taken, the first name is returned.
    for (int n = 2; n < 10000; ++n) {
        const QString candidate = QStringLiteral("%1%2 (%3)%4").arg(path, base).arg(n).arg(ext);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return first;
}
