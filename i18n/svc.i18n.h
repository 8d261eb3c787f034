#pragma once

#include "glucose/m.Measurements.Glucose.Analyser.h"
#include "glucose/m.i18n.Common.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QTranslator>
#include <memory>

// The interface language: the translation catalog in use, the number and date formats every
// view uses, and the texts view-models build at run time. Created by the main routine right
// after the database service; follows "enLanguageChanged".
class Ti18n : public QObject {
    Q_OBJECT
public:
    // Reads the stored language, installs its catalog and derives the formats.
    Ti18n();
    ~Ti18n() override;

    static Ti18n* Instance() { return FInstance; }
    // The last language index applied, program-wide (English before any was applied).
    static int CurrentLanguageIndex() { return FCurrentLanguage; }

    // Switches the catalog at once; every open window re-translates. The formats follow
    // with LocalInfosAssign once the choice is stored.
    void SetCulture(int languageIndex);
    int Culture() const { return FCulture; }
    // Re-derives the current language index and the formats from the options row.
    void LocalInfosAssign();

    // The language of the user's session, as an index; also becomes the current index.
    static int SystemI18nLocalCode();

    const TFormatSettings& FmtSettings() const { return FFmtSettings; }
    // Short date pattern in the stored form ("yyyy/mm/dd" with the language's separator).
    QString DateFmt() const { return FFmtSettings.ShortDateFormat; }
    void SetDateFmt(const QString& pattern) { FFmtSettings.ShortDateFormat = pattern; }
    QString TimeFmt() const { return FFmtSettings.ShortTimeFormat; }
    QChar DecimalSeparator() const { return FFmtSettings.DecimalSeparator; }

    static QString HypoStr() { return tr("Hypo"); }
    static QString HyperStr() { return tr("Hyper"); }
    static QString HypoFilterFmt();
    static QString HyperFilterFmt();
    static QString EventPreMealStr();
    static QString EventPostMealStr();
    static QString EventCsStr() { return QStringLiteral("CS"); }
    static QString GlucoseEventStr(int eventWord);
    static QString LastUpdateStr() { return tr("Last update"); }
    // "Other" as a meal marker (neither before nor after a meal); the diabetes type has its own.
    static QString OtherStr() { return tr("Other", "meal marker"); }
    static QString TargetStr() { return tr("Target"); }
    static QString GenderLabel() { return tr("Gender"); }
    // 0 female, 1 male; any other value leaves the text as it was.
    static void GenderStr(int gender, QString& text);
    static QString DiabetesTypeStr(int type);
    static QString GetAnalyserRowStr(TAnalyserRow row);
    static QString GetPeriodTypeStr(TPeriodType type);
    // A person's full name as the interface language writes it: Korean and Chinese put the family
    // name first, without a space when both names are in Hangul or Han; the other languages the
    // given name first with a space. An empty part is left out.
    static QString FullName(const QString& first, const QString& last);
    static QString FullName(const QString& first, const QString& last, int languageIndex);
    // The report font of the language, by the family name the report asks for.
    static QString PDFExportFontName();
    // Families that stand in for the report fonts on this system.
    static void InstallFontSubstitutes();

    // A stored date-time text as a date; empty stays empty.
    QString DateStr(const QString& stored) const;
    QString DateStr(const QDateTime& value) const;

    // The date pattern of a format code (0..2, else 0) with the given separator.
    static QString DatePatternOf(int dateFormatCode, const QString& separator);
    // The language's own format settings with the pattern of the date format code.
    static TFormatSettings FormatSettingsOf(int languageIndex, int dateFormatCode);
    // A stored-form pattern ("yyyy/mm/dd", "hh:nn") as a QDateTime pattern.
    static QString QtPattern(const QString& pattern);
    static QString CatalogCode(int languageIndex);
    // The culture of a language index (an unknown index is English's): month names, formats.
    static QLocale CultureLocale(int languageIndex);

private:
    static Ti18n* FInstance;
    static int FCurrentLanguage;

    std::unique_ptr<QTranslator> FTranslator;
    int FCulture = -1;
    TFormatSettings FFmtSettings;
};
