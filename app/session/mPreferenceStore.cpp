/*
 * Loads each preference model's text from its column of the options row and gives the model a save
 * callback that writes its text back through the database service that is current when the save
 * happens.
 */
#include "app/session/mPreferenceStore.h"

#include "core/base/mProgram.h"
#include "data/svc.DB.h"
#include "glucose/m.Preference.h"

namespace {

// A text the model rejects with EPreferenceText adds a line such as "PDF settings: <message> The
// defaults are used." and the model gets an empty text instead; any other exception leaves
// BindPreferences.
template <class TModel>
void Bind(TModel& model, QString TOption::*column, const char* what, QStringList& warnings, TDB& db) {
    try {
        model.Update(db.Option().*column);
    } catch (const EPreferenceText& e) {
        warnings << QStringLiteral("%1 %2 The defaults are used.").arg(QLatin1String(what), e.Message());
        model.Update(QString());
    }
    // the service open at the time of the change, not the one of the binding
    model.SetSave([column](const QString& text) {
        TDB& current = TDB::Instance();
        current.Option().*column = text;
        current.OptionUpdate();
    });
}

} // namespace

QStringList BindPreferences(TDB& db) {
    QStringList warnings;
    Bind(modelOf<TPreferencePDF>(), &TOption::PDFSettings, "PDF settings:", warnings, db);
    Bind(modelOf<TPreferenceChart>(), &TOption::ChartSettings, "Chart settings:", warnings, db);
    return warnings;
}
