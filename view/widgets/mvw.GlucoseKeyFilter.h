#pragma once

#include "glucose/m.Measurements.Glucose.Common.h"

#include <QObject>
#include <QValidator>
#include <functional>

class QKeyEvent;
class QLineEdit;

using TFmtSettingsSource = std::function<TFormatSettings()>;

// Keeps a glucose entry field to what the unit can parse: in mg/dL digits only, in mmol/L digits
// and one decimal separator of the current language. Editing and navigation keys pass; pasted or
// dropped text is held to the same rule by a validator.
class TGlucoseKeyFilter : public QObject {
    Q_OBJECT
public:
    // Installs the filter on the field, or retunes the one already there. The field owns it.
    static TGlucoseKeyFilter* Install(QLineEdit* AEdit, TGlucoseUnit AUnit,
                                      TFmtSettingsSource AFmt = &CurrentFmtSettings);

    // Whether a typed character key may reach a field that holds AFieldText.
    static bool Accepts(TGlucoseUnit AUnit, QChar ADecimalSeparator, const QString& AFieldText,
                        const QString& AKeyText);

    void SetUnit(TGlucoseUnit AUnit) { FUnit = AUnit; }
    TGlucoseUnit Unit() const { return FUnit; }
    QChar DecimalSeparator() const { return FFmt().DecimalSeparator; }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    TGlucoseKeyFilter(QLineEdit* AEdit, TGlucoseUnit AUnit, TFmtSettingsSource AFmt);

    QLineEdit* FEdit;
    TGlucoseUnit FUnit;
    TFmtSettingsSource FFmt;
};

// The same rule for text that arrives all at once.
class TGlucoseTextValidator : public QValidator {
    Q_OBJECT
public:
    explicit TGlucoseTextValidator(const TGlucoseKeyFilter* AFilter, QObject* AParent = nullptr)
        : QValidator(AParent), FFilter(AFilter) {}

    State validate(QString& AInput, int& APos) const override;

private:
    const TGlucoseKeyFilter* FFilter;
};
