/*
 * Limits a QLineEdit to glucose text. Typed keys go through eventFilter and whole strings through
 * the validator. Both allow digits and, in mmol/L only, one decimal separator, read from the
 * format source at each call. The filter is a direct child of the field, so Install finds it there
 * and only retunes the unit and the source instead of adding a second filter.
 */
#include "view/widgets/mvw.GlucoseKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Only ASCII 0 to 9 count. An empty string passes, so the validator accepts an emptied field.
bool AllDigits(const QString& AText) {
    for (QChar c : AText)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

TGlucoseKeyFilter::TGlucoseKeyFilter(QLineEdit* AEdit, TGlucoseUnit AUnit, TFmtSettingsSource AFmt)
    : QObject(AEdit), FEdit(AEdit), FUnit(AUnit), FFmt(std::move(AFmt)) {
    AEdit->installEventFilter(this);
    AEdit->setValidator(new TGlucoseTextValidator(this, this));
}

TGlucoseKeyFilter* TGlucoseKeyFilter::Install(QLineEdit* AEdit, TGlucoseUnit AUnit, TFmtSettingsSource AFmt) {
    if (auto* filter = AEdit->findChild<TGlucoseKeyFilter*>(QString(), Qt::FindDirectChildrenOnly)) {
        filter->FUnit = AUnit;
        filter->FFmt = std::move(AFmt);
        return filter;
    }
    return new TGlucoseKeyFilter(AEdit, AUnit, std::move(AFmt));
}

bool TGlucoseKeyFilter::Accepts(TGlucoseUnit AUnit, QChar ADecimalSeparator, const QString& AFieldText,
                                const QString& AKeyText) {
    if (AKeyText.isEmpty())
        return false;
    if (AllDigits(AKeyText))
        return true;
    // Example with separator ',' in mmol/L: field "5" takes ',', but field "5,4" refuses a second
    // one. In mg/dL every separator is refused.
    return AUnit == guMmolL && AKeyText == ADecimalSeparator && !AFieldText.contains(ADecimalSeparator);
}

bool TGlucoseKeyFilter::eventFilter(QObject* AWatched, QEvent* AEvent) {
    // Returning false lets the event reach the field; true swallows the key.
    if (AWatched != FEdit || AEvent->type() != QEvent::KeyPress)
        return false;
    const QString text = static_cast<QKeyEvent*>(AEvent)->text();
    // Backspace, Delete, arrows and shortcuts carry no printable text; the validator still
    // guards what a paste brings in.
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    return !Accepts(FUnit, DecimalSeparator(), FEdit->text(), text);
}

QValidator::State TGlucoseTextValidator::validate(QString& AInput, int&) const {
    const QChar separator = FFilter->DecimalSeparator();
    QString digits = AInput;
    if (FFilter->Unit() == guMmolL) {
        // Only the first separator is removed: "5,4" becomes "54" and is Acceptable, while "5,4,1"
        // keeps a comma and is Invalid. Intermediate is never returned.
        const qsizetype at = digits.indexOf(separator);
        if (at >= 0)
            digits.remove(at, 1);
    }
    return AllDigits(digits) ? Acceptable : Invalid;
}
