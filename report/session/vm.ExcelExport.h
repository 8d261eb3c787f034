#pragma once

#include "core/session/vm.Common.h"
#include "data/m.db.h"
#include "report/session/mExportWriter.h"

#include <QAbstractTableModel>
#include <QString>
#include <functional>
#include <vector>

// The all-patients spreadsheet: on "enExcelExportDlgOpen" loads every patient with meters and
// readings and opens its window, which previews the rows of the file; saveXLSData writes the file
// from a fresh read of the database. Neither the window nor the file is translated.
class TvmExcelExport : public TvmHasOption {
public:
    // The preview leaves out the file's diabetes onset column.
    static constexpr int GridColumnCount = TExcelExportWriter::ColumnCount - 1;

    TvmExcelExport();
    ~TvmExcelExport() override;

    // Opens a new window, not modal. Set by the widgets layer.
    std::function<void()> OnDlgOpen;

    // Loads the patients anew.
    void LoadList();
    // Patients.
    int Count() const { return int(FList.size()); }
    // Readings of a patient.
    int GetGlucoseCnt(int AIdx) const;
    // Rows of the preview: one per reading of every patient, patients in list order.
    int GridRowCount() const { return int(FRows.size()); }
    static const QString& GridTitle(int AColumn);
    // The preview's text of a cell: numbers from 1, range marks "1" or empty.
    QString GridText(int ARow, int AColumn) const;

    // Writes the all-patients file; returns it. Raises EExportError (and the database's errors).
    QString saveXLSData(const QString& AFileName);
    // "DMS_" with the current local time (yyyyMMddhhmmss) and ".xls", in the documents folder.
    static QString ProposedFileName();
    // Opens a written file with the desktop's program for it.
    static void OpenFile(const QString& AFileName);

private:
    struct TRow {
        int User;
        int Reading;
    };

    std::vector<TUser> FList;
    std::vector<TRow> FRows;
    TExcelExportWriter FWriter;
    TNotifyProc FHandler;
};

// The preview grid's rows as a table model, centred cells under the Korean titles.
class TExcelExportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TExcelExportModel(const TvmExcelExport& source, QObject* parent = nullptr)
        : QAbstractTableModel(parent), FSource(source) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TvmExcelExport& FSource;
};
