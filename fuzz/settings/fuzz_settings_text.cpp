// The texts the options row keeps and the start reads back: the chart and PDF settings (name=value
// items, comma-separated or one a line), a meter's last values, stored dates and numbers and the
// stored password. A settings text either applies whole or raises and changes nothing, and what
// a list writes reads again to the same items; the other texts either read or give their clear error.
#include "data/m.db.h"
#include "data/mHash.h"
#include "glucose/m.Preference.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool condition, const char* what, const QString& text) {
    if (!condition) {
        std::fprintf(stderr, "settings text: %s: \"%s\"\n", what, qUtf8Printable(text));
        std::abort();
    }
}

void Items(const QStringList& lines, const QString& text) {
    for (const QString& line : lines)
        Check(line.indexOf(QLatin1Char('=')) > 0, "an item without a name was taken", text);
}

// One way of writing a list (comma text or lines): read, refuse whole, write, read again.
void List(const QString& text, void (TSettingsList::*read)(const QString&),
          QString (TSettingsList::*write)() const) {
    TSettingsList list;
    list.SetValue(QStringLiteral("Kept"), QStringLiteral("1"));
    const QStringList before = list.Lines();
    try {
        (list.*read)(text);
    } catch (const EPreferenceText&) {
        Check(list.Lines() == before, "a refused text changed the list", text);
        return;
    }
    Items(list.Lines(), text);
    const QString written = (list.*write)();
    TSettingsList again;
    try {
        (again.*read)(written);
    } catch (const EPreferenceText&) {
        Check(false, "what the list wrote is refused", written);
    }
    Check(again.Lines() == list.Lines(), "what the list wrote reads back to other items", written);
}

// What a model's settings mean to the program.
QString Meaning(const TPreferenceChart& chart) {
    return QStringLiteral("%1 %2").arg(chart.XAxisAutoRange()).arg(int(chart.Layout()));
}
QString Meaning(const TPreferencePDF& pdf) {
    return QString::number(pdf.EmbeddedFont());
}

template <class TModel>
void Model(const QString& text, bool (TModel::*get)() const, void (TModel::*set)(bool)) {
    TModel model;
    model.Update(QString());
    const QString defaults = model.Text();
    try {
        model.Update(text);
    } catch (const EPreferenceText&) {
        Check(model.Text() == defaults, "a refused settings text changed the model", text);
        return;
    }
    // what the model writes reads back to the same text (a text of no items: to the same meaning)
    const QString written = model.Text();
    TModel again;
    again.Update(written);
    Check(Meaning(again) == Meaning(model), "a model's text reads back to other settings", written);
    Check(written.isEmpty() || again.Text() == written, "a model's text reads back to another text", written);
    // a change without a place to save stays in memory and reads back
    for (bool value : {true, false}) {
        (model.*set)(value);
        Check((model.*get)() == value, "a changed setting does not read back", text);
    }
}

void LastValues(const QString& text) {
    TDevice meter;
    meter.LastValues = text;
    for (int i = 0; i < meter.LastValuesCount(); ++i) {
        try {
            const TLastValue item = meter.LastValue(i);
            Check(item.DateTime.size() == 12, "a last value without its time", text);
            (void)StoredTime::MinuteKey(item.DateTime);
        } catch (const ELastValues&) {
        }
    }
}

void Password(const QString& text) {
    try {
        (void)TSHA256::Decrypt(TSHA256::DefaultPassPhrase(), text);
    } catch (const ECipherError&) {
    }
    // a verifier is checked only where its iteration count is small: the count is the file's
    if (PasswordVerifier::IsVerifier(text)) {
        if (text.section(QLatin1Char('$'), 1, 1).toInt() <= 2000)
            Check(!PasswordVerifier::Matches(text, QString()), "the empty password matches", text);
        return;
    }
    TOption option;
    option.SetStoredPassword(text);
    try {
        bool converted = false;
        if (option.PasswordMatches(QStringLiteral("secret"), &converted))
            Check(converted == !text.isEmpty() && PasswordVerifier::IsVerifier(option.StoredPassword()),
                  "an older password that matched was not converted", text);
    } catch (const ECipherError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    List(text, &TSettingsList::SetCommaText, &TSettingsList::CommaText);
    List(text, &TSettingsList::SetLinesText, &TSettingsList::LinesText);
    Model<TPreferenceChart>(text, &TPreferenceChart::XAxisAutoRange, &TPreferenceChart::SetXAxisAutoRange);
    Model<TPreferencePDF>(text, &TPreferencePDF::EmbeddedFont, &TPreferencePDF::SetEmbeddedFont);
    LastValues(text);
    if (const std::optional<qint64> key = StoredTime::Key(text))
        Check(StoredTime::Parse(text).has_value(), "a stored date with a key does not read", text);
    (void)IntOrZero(text);
    Password(text);
    return 0;
}
