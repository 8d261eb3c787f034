/*
 * Copies a fixed set of per-workstation option fields between a TOption row and the user's
 * QSettings under the "Workstation/" group, and between two rows. Two tables pair each settings
 * key with a pointer to an int or QString member, and all three functions walk the same two
 * tables, so a new workstation field needs only one entry in the right table. Fields not listed,
 * such as the target range, colours, unit and address, are never touched here.
 */
#include "data/m.DB.Workstation.h"

#include "data/m.db.h"

#include <QSettings>
#include <utility>

namespace {

// Only int members belong here, since Apply reads these values back with toInt.
const std::pair<const char*, int TOption::*> Numbers[] = {{"Language", &TOption::Language},
                                                          {"TimeFormat", &TOption::TimeFormat},
                                                          {"DateFormat", &TOption::DateFormat},
                                                          {"ExportKind", &TOption::ExportKind},
                                                          {"ExportJpegQuality", &TOption::ExportJpegQuality},
                                                          {"UsersSortBy", &TOption::UsersSortBy}};
const std::pair<const char*, QString TOption::*> Texts[] = {{"PrinterName", &TOption::PrinterName},
                                                            {"HeadSettings", &TOption::HeadSettings},
                                                            {"FootSettings", &TOption::FootSettings},
                                                            {"PDFSettings", &TOption::PDFSettings},
                                                            {"ChartSettings", &TOption::ChartSettings}};

// For example "Language" becomes "Workstation/Language".
QString Key(const char* name) {
    return QStringLiteral("Workstation/") + QLatin1String(name);
}

} // namespace

namespace WorkstationChoices {

void Apply(TOption& option) {
    const QSettings settings;
    // Only keys the settings file holds are applied, so a fresh settings file leaves the row's
    // values as they were; a stored text that is not a number reads as 0.
    for (const auto& [name, field] : Numbers)
        if (settings.contains(Key(name)))
            option.*field = settings.value(Key(name)).toInt();
    for (const auto& [name, field] : Texts)
        if (settings.contains(Key(name)))
            option.*field = settings.value(Key(name)).toString();
}

void Keep(const TOption& option) {
    // Every listed field is written, whether or not it differs from what the file already has.
    QSettings settings;
    for (const auto& [name, field] : Numbers)
        settings.setValue(Key(name), option.*field);
    for (const auto& [name, field] : Texts)
        settings.setValue(Key(name), option.*field);
}

// Only the listed fields are copied; the clinic-wide fields of row keep their values.
void Take(TOption& row, const TOption& from) {
    for (const auto& [name, field] : Numbers)
        row.*field = from.*field;
    for (const auto& [name, field] : Texts)
        row.*field = from.*field;
}

} // namespace WorkstationChoices
