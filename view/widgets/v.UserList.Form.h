#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.UserList.Form.h"

#include <QKeySequence>
#include <QPersistentModelIndex>
#include <memory>

class QAction;
class QActionGroup;
class QMenu;
class QStandardItemModel;
namespace Ui {
class TvUserListForm;
}

// The patient list: one row per patient with its number of readings and last synchronisation, and
// per-row icons to open the readings, make a report, edit or delete the patient. A search box
// selects the first patient whose name contains the text; the sort menu's choice is kept in the
// options. PanelUserInfo, shown while ButtonUserInfo is down, hosts the patient details view.
// ButtonExcelExport and its key open the all-patients spreadsheet window.
class TvUserListForm : public Tv<TvmUserListForm> {
    Q_OBJECT
public:
    // Grid columns.
    enum TColumn { colIdx, colOpen, colReport, colEdit, colDelete, colID, colName, colCount, colLastUpdate };
    // Sort roles of the columns.
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit TvUserListForm(QWidget* parent = nullptr);
    ~TvUserListForm() override;

    // Loads the patients and fills the grid; AReload when the main window places the list.
    void Load(bool AReload);
    // Loads them again after another workstation's change, keeping the selected patient (and the
    // cell), the patient at the top of the grid and the order.
    void Reload();

    QWidget* PanelUserInfo() const;
    QStandardItemModel* Model() const { return FModel; }
    // The grid column that a sort key sorts by.
    static int SortColumn(int AKey);
    // The cell under the mouse (invalid when none).
    const QPersistentModelIndex& Hovered() const { return FHover; }
    // The key that opens the all-patients spreadsheet window while the list is in front.
    static QKeySequence ExcelExportShortcut();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FillRow(int row, int AIdx);
    void Retranslate();
    void SortBy(int AKey);
    void SortMenuPopup();
    void CellClick(const QModelIndex& index);
    void Search();
    void HoverAt(const QModelIndex& index);
    void ExcelExportClick();
    // Whether no other page of the main window covers the list.
    bool IsFrontPage() const;
    // The patient's position in the list, as column 0 of the grid row holds it.
    int IdxOfRow(int row) const;

    std::unique_ptr<Ui::TvUserListForm> ui;
    QStandardItemModel* FModel = nullptr;
    QMenu* FSortMenu = nullptr;
    QActionGroup* FSortGroup = nullptr;
    QAction* FExcelExportKey = nullptr;
    QPersistentModelIndex FHover;
};
