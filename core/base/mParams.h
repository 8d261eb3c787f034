#pragma once

#include <QString>

// Where the program lives.
class TParams {
public:
    // Folder of the running executable, with a trailing separator.
    static QString ExePath();
    // Folder for files the program writes (logs, edited report images), created on demand.
    static QString DataPath();
};
