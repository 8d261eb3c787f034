/*
 * Keeps name=value preference items in a TSettingsList and converts them to and from two text
 * forms: comma-separated with quoting, or one item per line. TPreferenceChart uses the comma form
 * and TPreferencePDF the line form. Update loads the stored text, and each setter changes one item
 * through SaveItem. SaveItem hands the whole list's text to the model's save callback and puts the
 * previous list back if that callback throws. Both parsers check every item before replacing the
 * list, so malformed text leaves the list as it was.
 */
#include "glucose/m.Preference.h"

#include "core/base/mEvents.h"
#include "core/base/mProgram.h"

namespace {

QString BoolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Sets one item and saves the list's text. A refused save puts the list back as it was.
void SaveItem(TSettingsList& list, const QString& name, const QString& value, const TPreferenceSave& save,
              QString (TSettingsList::*text)() const) {
    // A full copy is taken before the change, so the rollback below can restore it.
    const TSettingsList before = list;
    list.SetValue(name, value);
    // Without a save callback, the change stays in memory.
    if (!save)
        return;
    try {
        // The member pointer picks the text form: CommaText for the chart, LinesText for the PDF
        // preferences.
        save((list.*text)());
    } catch (...) {
        list = before;
        throw;
    }
}

[[noreturn]] void Malformed(const QString& text, const QString& why) {
    throw EPreferenceText(QStringLiteral("The settings text \"%1\" cannot be read: %2.").arg(text, why));
}

} // namespace

// The name is the text before the first '=', or the whole line when it has none. It is compared
// case-insensitively, and the first matching line wins.
int TSettingsList::IndexOf(const QString& name) const {
    for (int i = 0; i < FLines.size(); ++i) {
        const QStringView line = FLines[i];
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (line.left(eq < 0 ? line.size() : eq).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TSettingsList::Value(const QString& name) const {
    const int i = IndexOf(name);
    return i < 0 ? QString() : FLines[i].mid(FLines[i].indexOf(QLatin1Char('=')) + 1);
}

bool TSettingsList::Contains(const QString& name) const {
    return IndexOf(name) >= 0;
}

void TSettingsList::SetValue(const QString& name, const QString& value) {
    // An existing item keeps its position in the list, and the name is replaced by the spelling
    // passed here. A new item is added at the end.
    const QString line = name + QLatin1Char('=') + value;
    const int i = IndexOf(name);
    if (i < 0)
        FLines << line;
    else
        FLines[i] = line;
}

void TSettingsList::CheckItems(const QStringList& items, const QString& text) {
    // indexOf <= 0 rejects both an item without '=' and an item whose '=' comes first, meaning its
    // name is empty.
    for (const QString& item : items)
        if (item.indexOf(QLatin1Char('=')) <= 0)
            Malformed(text, QStringLiteral("the item \"%1\" is not a name=value pair").arg(item));
}

QString TSettingsList::CommaText() const {
    QStringList out;
    for (const QString& line : FLines) {
        // reading trims any white space (a no-break space too) off an item without quotes
        bool quote = line.isEmpty();
        for (QChar c : line)
            quote = quote || c <= QLatin1Char(' ') || c.isSpace() || c == QLatin1Char(',') ||
                    c == QLatin1Char('"');
        // Inner quotes are doubled: a="b" becomes "a=""b""".
        out << (quote ? QLatin1Char('"') + QString(line).replace(QLatin1String("\""), QLatin1String("\"\"")) +
                            QLatin1Char('"')
                      : line);
    }
    return out.join(QLatin1Char(','));
}

void TSettingsList::SetCommaText(const QString& text) {
    QStringList items;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        // Every character at or below a space counts as blank, which includes control characters.
        while (i < n && text[i] <= QLatin1Char(' '))
            ++i;
    };
    while (true) {
        skipBlanks();
        if (i >= n)
            break;
        QString item;
        if (text[i] == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    // A doubled quote inside a quoted item stands for one literal quote.
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                item += text[i++];
            }
            if (!closed)
                Malformed(text, QStringLiteral("a quoted item is not closed"));
            // After the closing quote, only blanks and then a comma or the end of the text may
            // follow.
            skipBlanks();
            if (i < n && text[i] != QLatin1Char(','))
                Malformed(text, QStringLiteral("text follows the quoted item \"%1\"").arg(item));
        } else {
            const qsizetype end = text.indexOf(QLatin1Char(','), i);
            // An unquoted item runs up to the next comma and is trimmed, so it can never contain a
            // comma.
            item = text.mid(i, (end < 0 ? n : end) - i).trimmed();
            i = end < 0 ? n : end;
        }
        // Empty items are dropped, so "a=1,,b=2" reads as two items.
        if (!item.isEmpty())
            items << item;
        if (i < n) // the comma
            ++i;
    }
    // Checking happens before assignment, so an exception leaves FLines unchanged.
    CheckItems(items, text);
    FLines = items;
}

QString TSettingsList::LinesText() const {
    QString out;
    for (const QString& line : FLines)
        out += line + QLatin1String("\r\n");
    return out;
}

void TSettingsList::SetLinesText(const QString& text) {
    QStringList items;
    // Lines may end in LF or CR LF. Empty lines are skipped.
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (const QString item = line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line; !item.isEmpty())
            items << item;
    CheckItems(items, text);
    FLines = items;
}

QString ChartLayoutName(TChartLayout layout) {
    return layout == clTab ? QStringLiteral("clTab") : QStringLiteral("clSingle");
}

void TPreferenceChart::Update(const QString& text) {
    // Text that is not empty replaces the whole list. A malformed text raises and keeps the old
    // list.
    if (!text.isEmpty()) {
        FList.SetCommaText(text);
        return;
    }
    // The defaults are only set in memory: no save callback is called here.
    FList.SetValue(QStringLiteral("AutoRangeX"), BoolText(false));
    FList.SetValue(QStringLiteral("ChartLayout"), ChartLayoutName(clSingle));
}

bool TPreferenceChart::XAxisAutoRange() const {
    return FList.Value(QStringLiteral("AutoRangeX")) == BoolText(true);
}

void TPreferenceChart::SetXAxisAutoRange(bool value) {
    SaveItem(FList, QStringLiteral("AutoRangeX"), BoolText(value), FSave, &TSettingsList::CommaText);
}

TChartLayout TPreferenceChart::Layout() const {
    if (!FList.Contains(QStringLiteral("ChartLayout")))
        return clSingle;
    const QString stored = FList.Value(QStringLiteral("ChartLayout"));
    // The stored value only has to be contained in a layout name, checked in this order. "Tab"
    // matches "clTab", an empty value matches clSingle, and anything else falls back to clSingle.
    for (TChartLayout layout : {clSingle, clTab})
        if (ChartLayoutName(layout).contains(stored, Qt::CaseInsensitive))
            return layout;
    return clSingle;
}

void TPreferenceChart::SetLayout(TChartLayout layout) {
    const QString name = ChartLayoutName(layout);
    // Comparing with the stored value avoids both a save and a notification when nothing changes.
    if (FList.Value(QStringLiteral("ChartLayout")) == name)
        return;
    SaveItem(FList, QStringLiteral("ChartLayout"), name, FSave, &TSettingsList::CommaText);
    // The notification is sent only after SaveItem returns. A save that throws leaves the list
    // restored and publishes nothing.
    MsgRouter().Notify(ev::enChartLayoutChanged);
}

void TPreferencePDF::Update(const QString& text) {
    // Empty text sets the default in memory and keeps any other items already in the list.
    if (text.isEmpty())
        FList.SetValue(QStringLiteral("EmbeddedFont"), BoolText(false));
    else
        FList.SetLinesText(text);
}

bool TPreferencePDF::EmbeddedFont() const {
    return FList.Value(QStringLiteral("EmbeddedFont")) == BoolText(true);
}

void TPreferencePDF::SetEmbeddedFont(bool value) {
    SaveItem(FList, QStringLiteral("EmbeddedFont"), BoolText(value), FSave, &TSettingsList::LinesText);
}
