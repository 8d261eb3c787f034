#pragma once

#include "glucose/m.i18n.Common.h"

#include <QDate>
#include <QFrame>
#include <functional>
#include <memory>

class QComboBox;
namespace Ui {
class TfrDate;
}

// A date typed by picking a year (this year back to a hundred years ago), a month and a day from
// three lists, laid out in the order of the language's date pattern.
class TfrDate : public QFrame {
    Q_OBJECT
public:
    explicit TfrDate(QWidget* parent = nullptr);
    ~TfrDate() override;

    // The picked date; 1 January 100 while any list has no pick. A day the month does not have
    // (31 February) raises EConvertError.
    QDate Date() const;
    // Refills the lists and picks the date; a year outside the list picks nothing.
    void SetDate(const QDate& ADate);
    // All three lists have a pick.
    bool Validate() const;
    // Orders the lists as the short date pattern does and names the months in the language of the
    // settings (a language index, -1 for the current one).
    void SetFmtSettings(const TFormatSettings& AFmt, int languageIndex = -1);
    void SetEnabled(bool enabled);

    std::function<void()> OnChange;

protected:
    void changeEvent(QEvent* event) override;

private:
    void FillLists();
    void FillMonths();

    std::unique_ptr<Ui::TfrDate> ui;
    int FLanguage = -1;
};
