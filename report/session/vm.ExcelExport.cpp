/*
 * Backs the all-patients spreadsheet window. When the open event arrives, it reads every patient
 * from the database, flattens their readings into one list of patient and reading index pairs, and
 * opens the window through OnDlgOpen. TExcelExportModel asks GridText for each cell, and every
 * cell comes from the same writer that formats the file, so the preview and the file agree on
 * text. Saving does not use the loaded list; it writes from the database again with a fresh
 * writer.
 */
#include "report/session/vm.ExcelExport.h"

#include "core/base/mClock.h"
#include "core/base/mEvents.h"
#include "core/base/mProgram.h"
#include "data/svc.DB.h"
#include "report/session/m.Export.h"

#include <QDesktopServices>
#include <QUrl>

TvmExcelExport::TvmExcelExport() {
    // The list is reloaded before the window opens, so each opening shows the patients as the
    // database holds them now. Without a view, the event only logs an error.
    FHandler = MsgRouter().On(ev::enExcelExportDlgOpen, [this] {
        LoadList();
        if (OnDlgOpen)
            OnDlgOpen();
        else
            Log().Error(QStringLiteral("No spreadsheet export window to open"));
    });
}

TvmExcelExport::~TvmExcelExport() {
    if (TProgram::Loaded())
        MsgRouter().RemoveHandler(ev::enExcelExportDlgOpen, FHandler);
}

void TvmExcelExport::LoadList() {
    FRows.clear();
    FList = TDB::Instance().Users(true);
    FWriter = TExcelExportWriter(); // the formats of the language now in use
    // Example: two patients with 2 and 3 readings give five rows, (0,0), (0,1), (1,0), (1,1) and
    // (1,2). A patient with no readings adds no row.
    for (int u = 0; u < int(FList.size()); ++u)
        for (int r = 0; r < int(FList[size_t(u)].Glucoses.size()); ++r)
            FRows.push_back({u, r});
}

int TvmExcelExport::GetGlucoseCnt(int AIdx) const {
    return int(FList.at(size_t(AIdx)).Glucoses.size());
}

const QString& TvmExcelExport::GridTitle(int AColumn) {
    static const QString titles[GridColumnCount] = {
        QStringLiteral("구분번호"),         QStringLiteral("성명"),
        QStringLiteral("이메일"),           QStringLiteral("전화번호"),
        QStringLiteral("성별(남:1,여:2)"),  QStringLiteral("생년월일"),
        QStringLiteral("만 나이"),          QStringLiteral("키(cm)"),
        QStringLiteral("몸무게(kg)"),       QStringLiteral("당뇨병유형"),
        QStringLiteral("목표혈당(고)"),     QStringLiteral("목표혈당(저)"),
        QStringLiteral("측정일"),           QStringLiteral("측정시간"),
        QStringLiteral("식전:1,식후:2"),    QStringLiteral("측정값"),
        QStringLiteral("저혈당(발생시:1)"), QStringLiteral("목표혈당"),
        QStringLiteral("고혈당(발생시:1)"), QStringLiteral("장치목록")};
    return titles[AColumn];
}

QString TvmExcelExport::GridText(int ARow, int AColumn) const {
    const TRow& row = FRows.at(size_t(ARow));
    const TUser& user = FList[size_t(row.User)];
    // Only the first meter's serial number appears; a patient with no meters gets an empty cell.
    const QString serial = user.Devices.empty() ? QString() : user.Devices.front().SerialNo;
    QString cells[TExcelExportWriter::ColumnCount];
    // ARow + 1 becomes the row's running number, so the first row is numbered 1.
    FWriter.RowTexts(ARow + 1, user, serial, user.Glucoses[size_t(row.Reading)], cells);
    // the file's column 11 (diabetes onset) is not shown
    const int file = AColumn < 10 ? AColumn : AColumn + 1;
    // Preview columns 16 to 18 map to file columns 17 to 19, the three range marks, and anything
    // but "1" there shows blank. Example: preview column 12 maps to file column 13.
    if (file >= 17 && file <= 19)
        return cells[file] == u"1" ? cells[file] : QString();
    return cells[file];
}

QString TvmExcelExport::saveXLSData(const QString& AFileName) {
    // The file comes from a fresh database read, so it can hold rows that the earlier loaded
    // preview lacks.
    TExcelExportWriter().Save(TDB::Instance(), AFileName);
    return AFileName;
}

QString TvmExcelExport::ProposedFileName() {
    return TExportPath::DocumentPath() + QStringLiteral("DMS_") +
           TClock::Now().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".xls");
}

void TvmExcelExport::OpenFile(const QString& AFileName) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(AFileName));
}

int TExcelExportModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows.
    return parent.isValid() ? 0 : FSource.GridRowCount();
}

int TExcelExportModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : TvmExcelExport::GridColumnCount;
}

QVariant TExcelExportModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return FSource.GridText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

QVariant TExcelExportModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections outside the columns get no data.
    if (orientation != Qt::Horizontal || section < 0 || section >= TvmExcelExport::GridColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return TvmExcelExport::GridTitle(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}
