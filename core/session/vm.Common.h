#pragma once

#include "core/base/mMsgRouter.h"
#include "glucose/m.Preference.h"
#include "glucose/m.i18n.Common.h"

#include <QString>
#include <functional>

using TProc = std::function<void()>;
class TOption;

// Root of the view-models. Only view-models that want to follow the interface language
// call HookLanguage (the main view-model does).
class Tvm {
public:
    Tvm() = default;
    virtual ~Tvm() = default;
    Tvm(const Tvm&) = delete;
    Tvm& operator=(const Tvm&) = delete;

    TProc OnLangChange;

protected:
    // Raises OnLangChange after each "enLanguageChanged".
    void HookLanguage();
};

// Base of the view-models that read or change options. The properties read and write the
// database service's options row and the chart preferences in place; they keep no copy.
// Setters store without saving unless said otherwise: the caller saves with TDB::OptionUpdate.
class TvmHasOption : public Tvm {
public:
    TvmHasOption();

    TProc OnPreferencesChanged;

    int GlucoseUnit() const;
    void SetGlucoseUnit(int unit);
    // "mg/dL" for 0, "mmol/L" for 1, empty for anything else.
    QString GlucoseUnitStr() const;
    // The stored target bounds (mg/dL) as text in the display unit.
    QString HypoStr() const;
    QString HyperStr() const;
    // Typed text in the display unit, stored as mg/dL; an unknown unit stores 70 / 180.
    void SetHypoStr(const QString& text);
    void SetHyperStr(const QString& text);
    // The number and date formats of the interface language.
    TFormatSettings FmtSettings() const;
    // Language identifier (1042, 1033, 2052, 1035, 1053, 1040) of the stored language.
    int Language() const;
    // Stores the language of the identifier, saves and publishes "enLanguageChanged" when it differs.
    // False when the save was refused: the old language stays and "enOptionNotSaved" tells why.
    bool SetLanguage(int identifier);
    int DateFmt() const;
    void SetDateFmt(int code);
    int GlucoseCntPerPeriod() const;
    void SetGlucoseCntPerPeriod(int days);
    // Whether a password is kept; the password itself is never read back.
    bool HasPassword() const;
    void SetPassword(const QString& plain);
    bool PasswordUse() const;
    void SetPasswordUse(bool use);
    QString Addr() const;
    void SetAddr(const QString& addr);
    int UsersSortBy() const;
    void SetUsersSortBy(int key);
    // Chart preferences; their setters save, and return false (old value kept, "enOptionNotSaved"
    // published) when the save was refused.
    bool XAxisAutorange() const;
    bool SetXAxisAutorange(bool value);
    TChartLayout ChartLayout() const;
    bool SetChartLayout(TChartLayout layout);

protected:
    static TOption& Options();
    // Runs a change that saves the options row; a refused save is published, not thrown.
    static bool Saved(const std::function<void()>& change);
};
