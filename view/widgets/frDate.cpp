/*
 * A date picker of three combo boxes whose items carry year, month and day numbers as data.
 * FillLists rebuilds all three with no pick. FillMonths renames the months in a chosen language
 * and keeps the month picked. SetFmtSettings reorders the boxes after the short date pattern. Date
 * reads the data back, Validate tells whether all three have a pick, and any change of pick calls
 * OnChange.
 */
#include "view/widgets/frDate.h"

#include "glucose/m.Measurements.Glucose.Common.h"
#include "i18n/svc.i18n.h"

#include "ui_frDate.h"

#include <QLocale>

namespace {
constexpr int YearsBack = 100;
} // namespace

TfrDate::TfrDate(QWidget* parent) : QFrame(parent), ui(std::make_unique<Ui::TfrDate>()) {
    ui->setupUi(this);
    FillLists();
    for (QComboBox* list : {ui->ComboBoxYear, ui->ComboBoxMonth, ui->ComboBoxDay})
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            if (OnChange)
                OnChange();
        });
}

TfrDate::~TfrDate() = default;

void TfrDate::FillLists() {
    const int thisYear = QDate::currentDate().year();
    ui->ComboBoxYear->clear();
    // Newest year first: the current year sits at index 0, with 101 items in all.
    for (int year = thisYear; year >= thisYear - YearsBack; --year)
        ui->ComboBoxYear->addItem(QString::number(year), year);
    FillMonths();
    ui->ComboBoxDay->clear();
    // Days run 1 to 31 whatever the month; a day the month lacks is caught only in Date.
    for (int day = 1; day <= 31; ++day)
        ui->ComboBoxDay->addItem(QString::number(day), day);
    // Index -1 leaves every box without a pick, so Validate stays false until all three are
    // chosen.
    for (QComboBox* list : {ui->ComboBoxYear, ui->ComboBoxMonth, ui->ComboBoxDay})
        list->setCurrentIndex(-1);
}

void TfrDate::FillMonths() {
    // The index is kept across the clear so that renaming keeps the pick; -1 stays -1.
    const int picked = ui->ComboBoxMonth->currentIndex();
    // Language order: FLanguage when set, else the i18n instance's current culture, else index 1.
    const QLocale locale = Ti18n::CultureLocale(FLanguage >= 0      ? FLanguage
                                                : Ti18n::Instance() ? Ti18n::Instance()->Culture()
                                                                    : 1);
    ui->ComboBoxMonth->clear();
    for (int month = 1; month <= 12; ++month)
        ui->ComboBoxMonth->addItem(locale.standaloneMonthName(month, QLocale::LongFormat), month);
    ui->ComboBoxMonth->setCurrentIndex(picked);
}

QDate TfrDate::Date() const {
    // Without a pick in every box, the result is 1 January 100 and no data is read.
    if (!Validate())
        return QDate(100, 1, 1);
    const int year = ui->ComboBoxYear->currentData().toInt();
    const int month = ui->ComboBoxMonth->currentData().toInt();
    const int day = ui->ComboBoxDay->currentData().toInt();
    if (!QDate::isValid(year, month, day))
        throw EConvertError(QStringLiteral("%1-%2-%3 is not a valid date").arg(year).arg(month).arg(day));
    return QDate(year, month, day);
}

void TfrDate::SetDate(const QDate& ADate) {
    // Refilling first resets every pick. A year not in the list, such as one older than a hundred
    // years, leaves all three boxes unpicked.
    FillLists();
    const int year = ui->ComboBoxYear->findData(ADate.year());
    ui->ComboBoxYear->setCurrentIndex(year);
    if (year < 0)
        return;
    // The lists start at 1, so the index is the number minus one.
    ui->ComboBoxMonth->setCurrentIndex(ADate.month() - 1);
    ui->ComboBoxDay->setCurrentIndex(ADate.day() - 1);
}

bool TfrDate::Validate() const {
    return ui->ComboBoxYear->currentIndex() >= 0 && ui->ComboBoxMonth->currentIndex() >= 0 &&
           ui->ComboBoxDay->currentIndex() >= 0;
}

void TfrDate::SetFmtSettings(const TFormatSettings& AFmt, int languageIndex) {
    FLanguage = languageIndex;
    // For example "dd.mm.yyyy" with separator "." gives dd, mm and yyyy, which places the day,
    // month and year boxes in that order. A pattern that does not split into three parts keeps the
    // current order.
    const QStringList parts = AFmt.ShortDateFormat.split(AFmt.DateSeparator);
    if (parts.size() == 3) {
        auto* layout = static_cast<QBoxLayout*>(this->layout());
        for (QComboBox* list : {ui->ComboBoxYear, ui->ComboBoxMonth, ui->ComboBoxDay})
            layout->removeWidget(list);
        for (const QString& part : parts) {
            // The "yyyy" test comes first. "mm" is matched in any case, and any other part places
            // the day box.
            QComboBox* list = part.contains(QLatin1String("yyyy"), Qt::CaseInsensitive) ? ui->ComboBoxYear
                              : part.contains(QLatin1String("mm"), Qt::CaseInsensitive) ? ui->ComboBoxMonth
                                                                                        : ui->ComboBoxDay;
            layout->addWidget(list);
        }
    }
    // Month names are refreshed even when the order is unchanged, since the language may have
    // changed.
    FillMonths();
}

void TfrDate::SetEnabled(bool enabled) {
    // The frame and each box are disabled explicitly.
    setEnabled(enabled);
    for (QComboBox* list : {ui->ComboBoxYear, ui->ComboBoxMonth, ui->ComboBoxDay})
        list->setEnabled(enabled);
}

void TfrDate::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QFrame::changeEvent(event);
}
