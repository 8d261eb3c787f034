#pragma once

#include <QFrame>
#include <functional>
#include <memory>

class TDevice;
class QTableWidget;
namespace Ui {
class TfrDeviceList;
}

// A patient's meters in two columns, product and serial number. A meter the database does not
// know yet is marked "New" in front of its product; in edit mode the serial numbers of such
// meters can be typed.
class TfrDeviceList : public QFrame {
    Q_OBJECT
public:
    explicit TfrDeviceList(QWidget* parent = nullptr);
    ~TfrDeviceList() override;

    // No highlighted row, an empty list, no repaints until EndUpdate.
    void BeginUpdate();
    void EndUpdate();
    // Appends the row AKey=AValue. A new meter's row leaves the key column empty and shows "New"
    // and AKey there instead.
    void Add(const QString& AKey, const QString& AValue, bool IsNew);
    // Appends a stored meter (its categories and identity), highlighted and selected.
    void NewDevice(const TDevice& ADevice);
    int Count() const;
    QString SerialNo(int Index) const;
    bool EditMode() const { return FEditMode; }
    // On: the serial numbers of new meters can be edited, no row selection. Off: whole rows.
    void SetEditMode(bool value);
    // Row of the last highlighted meter, -1 for none.
    int NewDeviceIdx() const { return FNewDeviceIdx; }
    QString NewDeviceText() const { return FNewDeviceText; }
    QTableWidget* DeviceList() const;

    // A serial number was edited (edit mode only).
    std::function<void()> OnChange;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    std::unique_ptr<Ui::TfrDeviceList> ui;
    int FNewDeviceIdx = -1;
    QString FNewDeviceText;
    bool FEditMode = false;
    bool FFilling = false;
};
