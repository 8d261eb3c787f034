#pragma once

#include "core/widgets/mvw.vForm.h"
#include "glucose/m.i18n.Common.h"
#include "view/session/vm.PreferencesDlg.h"

#include <functional>
#include <memory>

class QLineEdit;
namespace Ui {
class TvPreferencesDlg;
}

// The preferences: glucose unit and default target range, language and date format, the
// password lock, the chart layout, and the database (this computer's file or the clinic's
// server, with the copy of the file to the server). The language picker switches the interface
// at once; Ok stores and saves the rest, Cancel puts the stored language back.
class TvPreferencesDlg : public TvDlg<TvmPreferencesDlg> {
    Q_OBJECT
public:
    // With AFocusHypo the lower target bound has the focus (the chart's target range click).
    explicit TvPreferencesDlg(bool AFocusHypo = false, QWidget* parent = nullptr);
    ~TvPreferencesDlg() override;

    // Show the dialog modally and free it; true when it closed with Ok and saved.
    static bool Open();
    static bool OpenForTargetGlucose();
    // Lets the view-model open the dialog (once, after the program load).
    static void Bind();

    // The language indices in the picker's order, and each one's name in its own language.
    static QString NativeName(int languageIndex);
    static QString FlagIcon(int languageIndex);

    // Both password fields agree (or the lock is off) and both bounds can be read; shows the
    // two notices and enables Ok accordingly. With AShowTab the tab of the first problem
    // comes to the front.
    bool Validate(bool AShowTab = true);
    // Whether a bound's text reads as a value of the unit (0 mg/dL, 1 mmol/L) with the separator.
    static bool LimitValid(int AUnit, const QString& AText, QChar ASeparator);

    // Cancel and Esc: nothing is stored, and the interface goes back to the stored language.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One target bound's field, and what it showed converted from mg/dL so that converting back
    // gives the stored value again, not its one-decimal approximation.
    struct TBound {
        QLineEdit* Edit = nullptr;
        int MgdL = 0;
        QString Converted; // with '.' as separator; empty when none
    };

    void FormCreate();
    void FillDateFormats();
    void FillTexts();
    void InstallKeyFilters();
    void UnitChange();
    void ConvertBound(TBound& bound, int unit);
    void CultureBoxSelect();
    void ApplyLanguageRules();
    void PassClick();
    void AutoRangeClick();
    void OkClick();
    // The database page: the choice kept for the next start, the address field and its test, the
    // copy of this computer's file to the server.
    void DatabaseCreate();
    void DatabaseStates();
    // The address the page chooses: empty for this computer.
    QString PickedServer() const;
    // Tests the address on a worker (the window answers meanwhile); shows and returns why it
    // cannot be used, empty when it answers.
    QString TestServer();
    void MoveToServerClick();
    // Runs work on a worker thread under a progress box, the dialog's events going on; what the
    // work raised is raised here. Progress, when given, is read now and then (done, total).
    void Aside(const QString& what, const std::function<void()>& work,
               const std::function<std::pair<qint64, qint64>()>& progress = {});
    void FitSize();
    int PickedLanguage() const;
    QString Normalized(const QString& text) const;

    std::unique_ptr<Ui::TvPreferencesDlg> ui;
    // The number and date formats of the language last picked.
    std::shared_ptr<TFormatSettings> FOldFmt = std::make_shared<TFormatSettings>();
    int FUnit = 0;
    TBound FHypo, FHyper;
    bool FFocusHypo = false;
    bool FFilling = false;
    bool FHasPassword = false; // the lock is on with a password set: empty fields keep it
    bool FOnServer = false;    // the open database is a clinic's server: its login is the lock
    QString FChosenServer;     // the database choice kept in the settings file at opening
    bool FBusy = false;        // a worker runs: Ok, Cancel and Esc wait
};
