#pragma once

#include <QString>

// The six interface languages by index (0 Korean, 1 English, 2 Chinese simplified, 3 Finnish,
// 4 Swedish, 5 Italian), their language identifiers, and the first-start defaults that follow
// from the system language.
class TLanguage {
public:
    enum : int { Korean = 0, English = 1, Chinese = 2, Finnish = 3, Swedish = 4, Italian = 5 };

    // Index to identifier; an unknown index gives English's 1033.
    static int IdentifierOf(int index);
    // Identifier to index; an unknown identifier gives English.
    static int IndexOfIdentifier(int identifier);
    // A language code such as "sv_FI" or "zh-TW" to an index; anything unknown gives English.
    static int IndexOfCode(const QString& code);
    // The index of the user's system language.
    static int SystemIndex();
    static QString SystemCode();

    // Defaults of a fresh options row for a language index.
    static int DefaultGlucoseUnit(int index); // 0 mg/dL, 1 mmol/L
    static int DefaultDateFormat(int index);  // 0 yyyy/mm/dd, 1 mm/dd/yyyy, 2 dd/mm/yyyy
};
