#pragma once

#include "core/base/mException.h"

#include <QString>
#include <QStringList>
#include <functional>

// A settings text that cannot be read as name=value items.
class EPreferenceText : public EDmsError {
public:
    using EDmsError::EDmsError;
};

// Name=value lines of a settings text; names compare without regard to case.
class TSettingsList {
public:
    QString Value(const QString& name) const;
    bool Contains(const QString& name) const;
    void SetValue(const QString& name, const QString& value);
    void Clear() { FLines.clear(); }
    const QStringList& Lines() const { return FLines; }

    // Comma-separated items; an item with a blank, a comma or a double quote is quoted, inner
    // quotes doubled. Reading rejects an unterminated quote and an item without a name.
    QString CommaText() const;
    void SetCommaText(const QString& text);
    // One item per line, each ended by CR LF.
    QString LinesText() const;
    void SetLinesText(const QString& text);

private:
    int IndexOf(const QString& name) const;
    static void CheckItems(const QStringList& items, const QString& text);

    QStringList FLines;
};

// Keeps a preference model's settings text: saves it, or raises and keeps what it had.
using TPreferenceSave = std::function<void(const QString& text)>;

enum TChartLayout { clSingle = 0, clTab = 1 };

QString ChartLayoutName(TChartLayout layout);

// Chart preferences, kept in the options row's ChartSettings as comma-separated items.
class TPreferenceChart {
public:
    // Empty text: the defaults, in memory only. Raises EPreferenceText for a malformed text and
    // keeps what it had.
    void Update(const QString& text);
    // Where changes are saved; without it they stay in memory.
    void SetSave(TPreferenceSave save) { FSave = std::move(save); }

    bool XAxisAutoRange() const;
    // Always saves, also when unchanged.
    void SetXAxisAutoRange(bool value);
    TChartLayout Layout() const;
    // Saves and publishes "enChartLayoutChanged" only when the layout changes.
    void SetLayout(TChartLayout layout);

    QString Text() const { return FList.CommaText(); }

private:
    TSettingsList FList;
    TPreferenceSave FSave;
};

// PDF preferences, kept in the options row's PDFSettings as lines.
class TPreferencePDF {
public:
    void Update(const QString& text);
    void SetSave(TPreferenceSave save) { FSave = std::move(save); }

    bool EmbeddedFont() const;
    void SetEmbeddedFont(bool value);

    QString Text() const { return FList.LinesText(); }

private:
    TSettingsList FList;
    TPreferenceSave FSave;
};
