#pragma once

#include "core/base/mLog.h"

#include <QFile>

// The program's log sink: silent unless a log file is named, then one line per message
// ("time type text"). VELTRA_DMS_LOG names the file for the program.
class TLogFile : public TLog {
public:
    explicit TLogFile(const QString& fileName = {});
    static std::shared_ptr<TLogFile> FromEnvironment();

    bool Active() const { return FFile.isOpen(); }

protected:
    void Write(TLogKind kind, const QString& text) override;
    void ClearSink() override;

private:
    QFile FFile;
};
