/*
 * Edits glucose bounds and unit, language, date format, password, chart options and the database
 * location through TvmPreferencesDlg. FormCreate fills the controls and wires them, and each edit
 * runs Validate, which shows the error labels and enables OK. FOldFmt holds the shown language's
 * formats for reading and writing bound texts, while each TBound keeps its exact mg/dL value
 * beside the text. OkClick tests a changed database first, stores each setting and calls Update,
 * then records the server choice; reject restores the stored language. Server tests and copies run
 * on a worker thread through Aside while the dialog keeps handling events.
 */
#include "view/widgets/v.PreferencesDlg.h"

#include "core/widgets/mvw.MessageDlg.h"
#include "glucose/m.Measurements.Glucose.Common.h"
#include "glucose/mLanguage.h"
#include "i18n/svc.i18n.h"
#include "view/widgets/mvw.GlucoseKeyFilter.h"
#include "view/widgets/v.BackupsDlg.h"

#include "ui_v.PreferencesDlg.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>
#include <atomic>
#include <exception>
#include <thread>

namespace {

// mmol/L text with '.' as its separator: digits with at most one point, at least one digit
const QRegularExpression& MmolLText() {
    // Accepts for example 5, 5., 5.6 and .6, and rejects an empty text, a lone point and 5.6.7.
    // Plain digits match too.
    static const QRegularExpression re(QStringLiteral("^([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    return re;
}

const QRegularExpression& MgdLText() {
    // Whole digits only: no sign, separator or space.
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re;
}

// Default formats with '.' as the decimal separator, for texts that Normalized has already turned
// to '.'.
TFormatSettings PointFmt() {
    TFormatSettings fmt;
    fmt.DecimalSeparator = QLatin1Char('.');
    return fmt;
}

} // namespace

// AFocusHypo is kept so FormCreate can put the cursor in the hypo field. The context help button
// is removed from the title bar.
TvPreferencesDlg::TvPreferencesDlg(bool AFocusHypo, QWidget* parent)
    : TvDlg<TvmPreferencesDlg>(parent), ui(std::make_unique<Ui::TvPreferencesDlg>()), FFocusHypo(AFocusHypo) {
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FormCreate();
}

TvPreferencesDlg::~TvPreferencesDlg() = default;

// Both openers make the active window the parent; they differ only in AFocusHypo.
bool TvPreferencesDlg::Open() {
    return OpenModal<TvPreferencesDlg>(false, QApplication::activeWindow());
}

bool TvPreferencesDlg::OpenForTargetGlucose() {
    return OpenModal<TvPreferencesDlg>(true, QApplication::activeWindow());
}

// Lets the view model open the dialog without knowing this class: focusHypo picks the opener.
void TvPreferencesDlg::Bind() {
    vmOf<TvmPreferencesDlg>().OnDlgOpen = [](bool focusHypo) {
        return focusHypo ? OpenForTargetGlucose() : Open();
    };
}

// Each catalog language is named in its own language; any other index falls back to English.
QString TvPreferencesDlg::NativeName(int languageIndex) {
    switch (languageIndex) {
    case TLanguage::Korean:
        return QStringLiteral(u"한국어");
    case TLanguage::Chinese:
        return QStringLiteral(u"简体中文");
    case TLanguage::Finnish:
        return QStringLiteral(u"Suomi");
    case TLanguage::Swedish:
        return QStringLiteral(u"Svenska");
    case TLanguage::Italian:
        return QStringLiteral(u"Italiano");
    default:
        return QStringLiteral(u"English");
    }
}

// The flag resource is named by the language's catalog code.
QString TvPreferencesDlg::FlagIcon(int languageIndex) {
    return QStringLiteral(":/icons/flag-%1.svg").arg(Ti18n::CatalogCode(languageIndex));
}

void TvPreferencesDlg::FormCreate() {
    TvmPreferencesDlg& m = vm();
    m.Remember();
    // FFilling is set while the controls are filled. FillDateFormats keeps its value, and the
    // culture box handler ignores changes while it is set.
    FFilling = true;
    // the formats of the language the interface shows
    const int shown = Ti18n::Instance() ? Ti18n::Instance()->Culture() : m.LanguageIndex();
    *FOldFmt = Ti18n::FormatSettingsOf(shown, m.DateFmt());

    // 1. every page's tab in sight: the dialog is as wide as its tabs
    ui->PageControl->setUsesScrollButtons(false);
    // Opens on the glucose page, so the hypo field can take the focus below.
    ui->PageControl->setCurrentWidget(ui->TabSheetGlucose);
    // 2. the bounds in the stored unit
    ui->ComboBoxGlucoseUnit->addItems({TGlucoseUnitHelper::Text(guMgdL), TGlucoseUnitHelper::Text(guMmolL)});
    // Any stored unit but mmol/L is shown as mg/dL. The items are added mg/dL first and mmol/L
    // second, so the unit serves as the combo index.
    FUnit = m.GlucoseUnit() == guMmolL ? guMmolL : guMgdL;
    ui->ComboBoxGlucoseUnit->setCurrentIndex(FUnit);
    FHypo.Edit = ui->EditHypo;
    FHyper.Edit = ui->EditHyper;
    // Each bound keeps its stored mg/dL. In mmol/L the field shows a conversion, and Converted
    // holds its normalized text, so a field left as shown saves the original mg/dL rather than a
    // value converted back from its text.
    for (auto [bound, mgdL] : {std::pair{&FHypo, m.Hypo()}, std::pair{&FHyper, m.Hyper()}}) {
        bound->MgdL = mgdL;
        bound->Edit->setText(FUnit == guMgdL ? TmgdL::Value(mgdL)
                                             : TmgdL::ToMmolL(mgdL, FOldFmt->DecimalSeparator));
        if (FUnit == guMmolL)
            bound->Converted = Normalized(bound->Edit->text());
    }
    // 3.
    InstallKeyFilters();
    // 4.
    FillDateFormats();
    // Only indexes 0 to 2 exist; any other stored format shows the first one.
    ui->ComboBoxDateFmt->setCurrentIndex(m.DateFmt() >= 0 && m.DateFmt() <= 2 ? m.DateFmt() : 0);
    ui->ComboBoxTimeFormat->addItems({QStringLiteral("AMPM h:mm"), QStringLiteral("AMPM hh:mm"),
                                      QStringLiteral("H:mm"), QStringLiteral("HH:mm")});
    // 5.
    // the password is never read back: empty fields keep the one that is set
    ui->CheckBoxPass->setChecked(m.PasswordUse());
    // FHasPassword lets Validate accept both fields empty, which keeps the set password unchanged.
    FHasPassword = m.PasswordUse() && m.HasPassword();
    ui->EditPw->setEnabled(m.PasswordUse());
    ui->EditPwRe->setEnabled(m.PasswordUse());
    // on a clinic's server its login is the lock: the program's own is shown off and cannot be set
    FOnServer = m.OnServer();
    // On a server the password controls stay off, and OkClick stores none of them.
    if (FOnServer) {
        ui->CheckBoxPass->setChecked(false);
        FHasPassword = false;
        for (QWidget* w : std::initializer_list<QWidget*>{ui->LabelOption, ui->CheckBoxPass, ui->LabelPw,
                                                          ui->EditPw, ui->LabelPwRe, ui->EditPwRe})
            w->setEnabled(false);
        ui->LabelLockNote->hide();
        ui->LabelLockServer->show();
    }
    // 7.
    ui->CheckBoxChartXAutoRange->setChecked(m.XAxisAutorange());
    (m.ChartLayout() == clTab ? ui->RadioButtonTabView : ui->RadioButtonSingleView)->setChecked(true);
    // The pixmaps are drawn at the screen's pixel ratio so the 64×48 images stay sharp on
    // high-density displays.
    const qreal ratio = devicePixelRatioF();
    ui->ImageSingleView->setPixmap(
        QIcon(QStringLiteral(":/icons/layout-single.svg")).pixmap(QSize(64, 48), ratio));
    ui->ImageTabView->setPixmap(QIcon(QStringLiteral(":/icons/layout-tab.svg")).pixmap(QSize(64, 48), ratio));

    // 6.
    DatabaseCreate();

    // the picker: every catalog language by its own name
    for (int index : {TLanguage::Korean, TLanguage::English, TLanguage::Chinese, TLanguage::Finnish,
                      TLanguage::Swedish, TLanguage::Italian})
        ui->CultureBox->addItem(QIcon(FlagIcon(index)), NativeName(index), index);
    // The item data is the language index. findData gives -1 for a language not listed, which
    // leaves no current item.
    ui->CultureBox->setCurrentIndex(ui->CultureBox->findData(shown));
    FFilling = false;

    // This is not guarded by FFilling. UnitChange returns itself when the unit is unchanged, and
    // the change made by ApplyLanguageRules below must convert the bounds.
    connect(ui->ComboBoxGlucoseUnit, &QComboBox::currentIndexChanged, this, [this] { UnitChange(); });
    connect(ui->CultureBox, &QComboBox::currentIndexChanged, this, [this] {
        if (!FFilling)
            CultureBoxSelect();
    });
    connect(ui->CheckBoxPass, &QCheckBox::clicked, this, [this] { PassClick(); });
    connect(ui->CheckBoxChartXAutoRange, &QCheckBox::clicked, this, [this] { AutoRangeClick(); });
    // Every keystroke revalidates without switching pages.
    for (QLineEdit* edit : {ui->EditHypo, ui->EditHyper, ui->EditPw, ui->EditPwRe})
        connect(edit, &QLineEdit::textChanged, this, [this] { Validate(false); });
    connect(ui->ButtonOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(ui->Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->ButtonBackups, &QPushButton::clicked, this, [this] { TvBackupsDlg::Open(this); });
    // Enter in these fields and clicks on the two layout images go through eventFilter.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->EditHypo, ui->EditHyper, ui->ComboBoxGlucoseUnit, ui->CultureBox,
                                         ui->EditPw, ui->EditPwRe, ui->ImageSingleView, ui->ImageTabView})
        w->installEventFilter(this);

    // 8.
    Validate();
    // Validation has just run with every control filled, so the labels and OK match the stored
    // values. ApplyLanguageRules may then switch to mmol/L, which converts the bounds through
    // UnitChange.
    ApplyLanguageRules();
    // Validate can have moved to another page for invalid stored values, so the hypo field is
    // focused only when its page is shown.
    if (FFocusHypo && ui->PageControl->currentWidget() == ui->TabSheetGlucose) {
        ui->EditHypo->setFocus();
        ui->EditHypo->selectAll();
    }
    // Sized here and again in showEvent, once the style's fonts are known.
    FitSize();
}

// The item data, not the row, holds the language index; with no current item the result is 0.
int TvPreferencesDlg::PickedLanguage() const {
    return ui->CultureBox->currentData().toInt();
}

// Trims the text and turns the shown language's decimal separator into '.'. With ',' as separator,
// " 5,6 " becomes "5.6".
QString TvPreferencesDlg::Normalized(const QString& text) const {
    QString result = text.trimmed();
    result.replace(FOldFmt->DecimalSeparator, QLatin1Char('.'));
    return result;
}

void TvPreferencesDlg::FillDateFormats() {
    // the patterns as the picked language writes them, with its date separator
    const QString items[] = {tr("yyyy/mm/dd"), tr("mm/dd/yyyy"), tr("dd/mm/yyyy")};
    // FFilling is saved and restored, so a call during FormCreate leaves it set and a later call
    // leaves it clear.
    const bool filling = FFilling;
    FFilling = true;
    // The chosen row survives the clear and refill; only the texts change.
    const int picked = ui->ComboBoxDateFmt->currentIndex();
    ui->ComboBoxDateFmt->clear();
    for (QString item : items) {
        // With '.' as the date separator, yyyy/mm/dd becomes yyyy.mm.dd; an empty separator keeps
        // '/'.
        if (!FOldFmt->DateSeparator.isEmpty())
            item.replace(QLatin1Char('/'), FOldFmt->DateSeparator);
        ui->ComboBoxDateFmt->addItem(item);
    }
    ui->ComboBoxDateFmt->setCurrentIndex(picked);
    FFilling = filling;
}

// Called again whenever the unit changes, so the filters check keys for the unit now shown. The
// lambda dereferences FOldFmt when it is called, so a later language change, which assigns through
// it, is seen without reinstalling.
void TvPreferencesDlg::InstallKeyFilters() {
    // the separator that the fields are validated with: the picked language's (shared, as the
    // fields may still ask while the dialog is taken down)
    for (QLineEdit* edit : {ui->EditHypo, ui->EditHyper})
        TGlucoseKeyFilter::Install(edit, TGlucoseUnit(FUnit), [fmt = FOldFmt] { return *fmt; });
}

bool TvPreferencesDlg::LimitValid(int AUnit, const QString& AText, QChar ASeparator) {
    // mg/dL needs at least two digits: 7 fails and 70 passes.
    if (AUnit == guMgdL)
        return AText.size() >= 2 && MgdLText().match(AText).hasMatch();
    if (AText.isEmpty())
        return false;
    QString text = AText;
    // A mmol/L text without the separator is read as a whole number, so 5 becomes 5.0 and passes.
    // With ',' as separator, 5.6 becomes 5.6.0 and fails, so a point typed in a comma language is
    // refused.
    if (!text.contains(ASeparator))
        text += ASeparator + QStringLiteral("0");
    text.replace(ASeparator, QLatin1Char('.'));
    // The length check refuses a lone separator, while .5 still passes.
    return text.size() >= 2 && MmolLText().match(text).hasMatch();
}

bool TvPreferencesDlg::Validate(bool AShowTab) {
    // The set password is kept when both fields are empty. Otherwise a checked box needs a
    // non-empty password typed the same twice.
    const bool keepsPassword = FHasPassword && ui->EditPw->text().isEmpty() && ui->EditPwRe->text().isEmpty();
    const bool passwordValid = !ui->CheckBoxPass->isChecked() || keepsPassword ||
                               (!ui->EditPw->text().isEmpty() && ui->EditPw->text() == ui->EditPwRe->text());
    const QChar s = FOldFmt->DecimalSeparator;
    const bool limitValid =
        LimitValid(FUnit, ui->EditHyper->text(), s) && LimitValid(FUnit, ui->EditHypo->text(), s);
    ui->LabelPwNotValid->setVisible(!passwordValid);
    ui->LabelTargetGlucoseInvaild->setVisible(!limitValid);
    // OK also stays off while Aside runs.
    ui->ButtonOk->setEnabled(passwordValid && limitValid && !FBusy);
    // When both are wrong, the account page is shown.
    if (AShowTab) {
        if (!passwordValid)
            ui->PageControl->setCurrentWidget(ui->TabSheetAccount);
        else if (!limitValid)
            ui->PageControl->setCurrentWidget(ui->TabSheetGlucose);
    }
    return passwordValid && limitValid;
}

// Converts one bound's text in place when the unit changes.
void TvPreferencesDlg::ConvertBound(TBound& bound, int unit) {
    QLineEdit* edit = bound.Edit;
    if (unit == guMgdL) {
        const QString text = Normalized(edit->text());
        // Going to mg/dL, an untouched conversion restores the original value exactly.
        if (!bound.Converted.isEmpty() && text == bound.Converted) {
            // untouched since it was converted: the value it came from
            edit->setText(QString::number(bound.MgdL));
        } else if (MmolLText().match(text).hasMatch()) {
            // An edited text that matches the mmol/L pattern, plain digits included, is read as
            // mmol/L with '.' formats. Any other text is cleared.
            bound.MgdL = TmmolL::ToMgdLInt(text, PointFmt());
            edit->setText(QString::number(bound.MgdL));
        } else if (!MgdLText().match(text).hasMatch()) {
            edit->clear();
        }
        // The field now holds mg/dL, so it no longer counts as a conversion.
        bound.Converted.clear();
    } else {
        const QString text = edit->text().trimmed();
        // Going to mmol/L, digit text is taken as mg/dL, kept in MgdL and shown converted with the
        // language's separator. A valid mmol/L text is left as it is, and anything else is
        // cleared.
        if (MgdLText().match(text).hasMatch()) {
            bound.MgdL = text.toInt();
            edit->setText(TmgdL::ToMmolL(bound.MgdL, FOldFmt->DecimalSeparator));
            bound.Converted = Normalized(edit->text());
        } else if (!MmolLText().match(Normalized(text)).hasMatch()) {
            edit->clear();
        }
    }
}

void TvPreferencesDlg::UnitChange() {
    // Any index but mmol/L counts as mg/dL.
    const int unit = ui->ComboBoxGlucoseUnit->currentIndex() == guMmolL ? guMmolL : guMgdL;
    // Returns on a repeated signal or when ApplyLanguageRules sets the same unit, so the bounds
    // are never converted twice.
    if (unit == FUnit)
        return;
    FUnit = unit;
    ConvertBound(FHypo, unit);
    ConvertBound(FHyper, unit);
    // The key filters follow the new unit.
    InstallKeyFilters();
    Validate(false);
}

void TvPreferencesDlg::CultureBoxSelect() {
    // Runs only after filling, for a language the user picked.
    const int language = PickedLanguage();
    // the whole interface changes language now; the formats follow once it is saved
    if (Ti18n* i18n = Ti18n::Instance())
        i18n->SetCulture(language);
    // New formats for the picked language and date format.
    const TFormatSettings fmt = Ti18n::FormatSettingsOf(language, ui->ComboBoxDateFmt->currentIndex());
    for (QLineEdit* edit : {ui->EditHypo, ui->EditHyper}) {
        QString text = edit->text();
        // Bound texts switch separator with the language, so 5.6 becomes 5,6 when ',' replaces
        // '.'. Normalized and LimitValid can then still read them.
        text.replace(FOldFmt->DecimalSeparator, fmt.DecimalSeparator);
        edit->setText(text);
    }
    *FOldFmt = fmt;
    // FOldFmt is updated first, so the date patterns use the new separator.
    FillDateFormats();
    ApplyLanguageRules();
    Validate(false);
}

void TvPreferencesDlg::ApplyLanguageRules() {
    // Finnish and Swedish clinics read glucose in mmol/L only
    const int language = PickedLanguage();
    const bool mmolOnly = language == TLanguage::Finnish || language == TLanguage::Swedish;
    if (mmolOnly)
        ui->ComboBoxGlucoseUnit->setCurrentIndex(guMmolL);
    // The box is locked on mmol/L for those languages and unlocked again for any other. Setting
    // the index goes through UnitChange.
    ui->ComboBoxGlucoseUnit->setEnabled(!mmolOnly);
}

void TvPreferencesDlg::PassClick() {
    const bool on = ui->CheckBoxPass->isChecked();
    ui->EditPw->setEnabled(on);
    ui->EditPwRe->setEnabled(on);
    // Switching the password off empties both fields, so an unchecked box never keeps a typed
    // password.
    if (!on) {
        ui->EditPw->clear();
        ui->EditPwRe->clear();
    }
    Validate(false);
}

void TvPreferencesDlg::AutoRangeClick() {
    // stored at once, whatever becomes of the dialog; a refused save leaves the box as it was
    const bool on = ui->CheckBoxChartXAutoRange->isChecked();
    if (!vm().SetXAxisAutorange(on))
        ui->CheckBoxChartXAutoRange->setChecked(!on);
}

void TvPreferencesDlg::DatabaseCreate() {
    FChosenServer = TvmPreferencesDlg::ChosenServer();
    (FChosenServer.isEmpty() ? ui->RadioButtonThisComputer : ui->RadioButtonClinicServer)->setChecked(true);
    ui->EditServerAddress->setText(FChosenServer);
    // The status shows only after a test and is hidden again by any address edit.
    ui->LabelServerStatus->hide();
    connect(ui->RadioButtonClinicServer, &QRadioButton::toggled, this, [this] { DatabaseStates(); });
    connect(ui->EditServerAddress, &QLineEdit::textChanged, this, [this] {
        ui->LabelServerStatus->hide();
        DatabaseStates();
    });
    connect(ui->ButtonTestConnection, &QPushButton::clicked, this, [this] { TestServer(); });
    connect(ui->ButtonMoveToServer, &QPushButton::clicked, this, [this] { MoveToServerClick(); });
    DatabaseStates();
}

void TvPreferencesDlg::DatabaseStates() {
    const bool server = ui->RadioButtonClinicServer->isChecked();
    const bool address = !ui->EditServerAddress->text().trimmed().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->LabelServerAddress, ui->EditServerAddress})
        w->setEnabled(server && !FBusy);
    // Testing needs the server option and an address. Every database control is off while Aside
    // runs.
    ui->ButtonTestConnection->setEnabled(server && address && !FBusy);
    // what is copied is the open file: nothing to copy while a server's database is open
    ui->ButtonMoveToServer->setEnabled(server && address && !FOnServer && !FBusy);
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->RadioButtonThisComputer, ui->RadioButtonClinicServer, ui->Button1, ui->ButtonBackups})
        w->setEnabled(!FBusy);
    // Ends in Validate, so OK follows FBusy too.
    Validate(false);
}

QString TvPreferencesDlg::PickedServer() const {
    // Empty for this computer. OkClick compares it with FChosenServer to see whether the database
    // choice changed.
    return ui->RadioButtonClinicServer->isChecked() ? ui->EditServerAddress->text().trimmed() : QString();
}

// Runs work on a worker thread while a local event loop keeps the dialog painting and shows
// progress. It returns only after the worker has ended, so work may capture the caller's locals by
// reference.
void TvPreferencesDlg::Aside(const QString& what, const std::function<void()>& work,
                             const std::function<std::pair<qint64, qint64>()>& progress) {
    // FBusy disables OK, Cancel, Backups and the database controls, and makes reject and OkClick
    // do nothing.
    FBusy = true;
    DatabaseStates();
    // A 0 to 0 range shows a busy indicator until progress gives a total; no cancel button is
    // offered.
    QProgressDialog box(what, QString(), 0, 0, this);
    box.setObjectName(QStringLiteral("ProgressDatabase"));
    box.setWindowTitle(windowTitle());
    box.setWindowModality(Qt::WindowModal);
    box.setMinimumDuration(300);
    box.setAutoReset(false);
    box.setAutoClose(false);
    box.setValue(0); // the box shows once the work has taken its minimum duration
    // Written by the worker and read by the timer, hence atomic.
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            // An exception cannot cross threads by itself, so the worker stores it and it is
            // rethrown on this thread after join.
            failure = std::current_exception();
        }
        done = true;
    });
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (progress) {
            const auto [copied, total] = progress();
            if (total > 0) {
                // QProgressDialog takes int, so totals are capped at 2^30. For example,
                // 3,000,000,000 gives a maximum of 1,073,741,824, and the value never passes it.
                box.setMaximum(int(std::min<qint64>(total, 1 << 30)));
                box.setValue(int(std::min<qint64>(copied, box.maximum())));
            }
        }
        if (done)
            loop.quit();
    });
    // Polled every 30 ms; the loop quits on the first poll after done.
    poll.start(30);
    loop.exec();
    // The work has finished here; join also makes failure visible to this thread.
    worker.join();
    box.close();
    FBusy = false;
    DatabaseStates();
    if (failure)
        std::rethrow_exception(failure);
}

// Returns the problem text, which is empty when the server answers. The result is also shown in
// the status label.
QString TvPreferencesDlg::TestServer() {
    const QString address = ui->EditServerAddress->text().trimmed();
    QString problem;
    // An address with another scheme is refused without connecting.
    if (!address.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) &&
        !address.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive)) {
        problem = tr("The server address begins with postgresql://, for example "
                     "postgresql://server/database?sslmode=verify-full.");
    } else {
        QString reason;
        // The timeout is read from the view model on this thread before the worker starts; the
        // worker only calls ServerProblem.
        Aside(tr("Connecting to the clinic server..."), [&, timeout = vm().BusyTimeoutMs()] {
            reason = TvmPreferencesDlg::ServerProblem(address, timeout);
        });
        if (!reason.isEmpty())
            problem = tr("The clinic server cannot be used: %1").arg(reason);
    }
    ui->LabelServerStatus->setText(problem.isEmpty() ? tr("The clinic server answers: the connection works.")
                                                     : problem);
    // Red only for a problem.
    ui->LabelServerStatus->setStyleSheet(problem.isEmpty() ? QString() : QStringLiteral("color: #d00000;"));
    ui->LabelServerStatus->show();
    FitSize();
    return problem;
}

void TvPreferencesDlg::MoveToServerClick() {
    // The copy starts only after a successful test.
    if (!TestServer().isEmpty())
        return;
    const QString file = vm().OpenDatabase();
    const QString address = ui->EditServerAddress->text().trimmed();
    // Set by the copy's callback on the worker and read by the poll.
    std::atomic<qint64> copied{0}, total{0};
    TDatabaseTally tally;
    QString message;
    // Stays Critical until Aside returns without an exception; succeeded is derived from it below.
    QMessageBox::Icon icon = QMessageBox::Critical;
    try {
        Aside(
            tr("Copying this computer's database to the clinic server..."),
            [&, timeout = vm().BusyTimeoutMs()] {
                tally = TvmPreferencesDlg::MoveToServer(file, address, timeout, [&](qint64 done, qint64 all) {
                    copied = done;
                    total = all;
                });
            },
            [&] { return std::pair<qint64, qint64>(copied, total); });
        icon = QMessageBox::Information;
        message =
            tr("Copied to the clinic server – patients: %1, blood glucose meters: %2, readings: %3. The "
               "readings per patient and per meter and their checksum agree with this computer's "
               "database, which is kept as it is.")
                .arg(tally.Patients)
                .arg(tally.Meters)
                .arg(tally.Readings) +
            QStringLiteral("\n\n") +
            tr("Press OK to use the clinic server from the next start. Readings downloaded on this "
               "computer before then are not on the server.");
    } catch (const EMigrationTargetNotEmpty&) {
        message = tr("The database on the clinic server already holds data, so nothing was copied: this "
                     "computer's database goes only into an empty one.");
    } catch (const EDmsError& e) {
        message =
            tr("This computer's database was not copied to the clinic server; nothing was kept there.") +
            QStringLiteral("\n\n") + e.Message();
    }
    const bool succeeded = icon == QMessageBox::Information;
    ui->LabelServerStatus->setText(succeeded ? tr("Copied to the clinic server.") : tr("Not copied."));
    ui->LabelServerStatus->setStyleSheet(succeeded ? QString() : QStringLiteral("color: #d00000;"));
    TMessageDlg::Show(this, icon, windowTitle(), message, QMessageBox::Ok, QMessageBox::Ok);
}

void TvPreferencesDlg::OkClick() {
    // Enter and OK both arrive here. Nothing is saved while busy or invalid.
    if (FBusy || !Validate())
        return;
    TvmPreferencesDlg& m = vm();
    // a new database choice is tested before anything is saved; one that cannot be used saves nothing
    const QString server = PickedServer();
    const bool databaseChanged = server != FChosenServer;
    // Only a change to a server is tested; going back to this computer needs no test.
    if (databaseChanged && ui->RadioButtonClinicServer->isChecked()) {
        if (const QString problem = TestServer(); !problem.isEmpty()) {
            ui->PageControl->setCurrentWidget(ui->TabSheetDatabase);
            TMessageDlg::Show(this, QMessageBox::Warning, windowTitle(),
                              tr("Nothing was saved.") + QStringLiteral("\n\n") + problem, QMessageBox::Ok,
                              QMessageBox::Ok);
            return;
        }
    }
    // a refused save was told to the user and keeps the stored values; the dialog stays open
    if (!m.SetLanguage(TLanguage::IdentifierOf(PickedLanguage())))
        return;
    m.SetDateFmt(ui->ComboBoxDateFmt->currentIndex());
    m.SetGlucoseUnit(FUnit);
    // Bounds are stored in mg/dL whatever unit is shown.
    for (auto [bound, set] :
         {std::pair{&FHypo, &TvmPreferencesDlg::SetHypo}, std::pair{&FHyper, &TvmPreferencesDlg::SetHyper}}) {
        QString text = Normalized(bound->Edit->text());
        // An mmol/L field left as converted stores the original mg/dL exactly.
        if (FUnit == guMmolL && !bound->Converted.isEmpty() && text == bound->Converted) {
            (m.*set)(bound->MgdL);
        } else if (FUnit == guMmolL) {
            // Edited mmol/L text is completed before conversion: .5 becomes 0.5 and 5. becomes
            // 5.0.
            if (text.startsWith(QLatin1Char('.')))
                text.prepend(QLatin1Char('0'));
            if (text.endsWith(QLatin1Char('.')))
                text.append(QLatin1Char('0'));
            (m.*set)(TmmolL::ToMgdLInt(text, PointFmt()));
        } else {
            (m.*set)(TmgdL::Value(text));
        }
    }
    // on a server the lock is its login: the clinic's row keeps what it holds
    if (!FOnServer) {
        // A checked box with empty fields keeps the stored password, while unchecking clears it.
        m.SetPasswordUse(ui->CheckBoxPass->isChecked());
        if (!ui->CheckBoxPass->isChecked())
            m.SetPassword(QString());
        else if (!ui->EditPw->text().isEmpty())
            m.SetPassword(ui->EditPw->text());
    }
    if (!m.SetChartLayout(ui->RadioButtonSingleView->isChecked() ? clSingle : clTab))
        return;
    // Update stores the settings; a refusal leaves the dialog open.
    if (!m.Update())
        return;
    if (databaseChanged) {
        try {
            // The server choice is recorded only after the settings are saved. If it fails, the
            // settings stay saved and the next start opens the same database.
            TvmPreferencesDlg::ChooseServer(server);
        } catch (const EDmsError& e) {
            TMessageDlg::Show(this, QMessageBox::Warning, windowTitle(),
                              tr("The database choice could not be kept, so the next start opens the same "
                                 "database as this one.") +
                                  QStringLiteral("\n\n") + e.Message(),
                              QMessageBox::Ok, QMessageBox::Ok);
            return;
        }
        // the window can start again on it now (as after a restore), or it is opened next time
        if (m.OnReopen) {
            const bool now = TMessageDlg::Confirm(
                this, windowTitle(),
                server.isEmpty()
                    ? tr("Open this computer's database now? The window closes and opens again on it.")
                    : tr("Open the clinic server now? The window closes and opens again on it."));
            // The dialog is closed before OnReopen runs, whatever the answer.
            accept();
            if (now)
                m.OnReopen();
            return;
        }
        TMessageDlg::Show(this, QMessageBox::Information, windowTitle(),
                          server.isEmpty() ? tr("This computer's database is opened from the next start.")
                                           : tr("The clinic server is opened from the next start."),
                          QMessageBox::Ok, QMessageBox::Ok);
    }
    accept();
}

void TvPreferencesDlg::reject() {
    // Cancel and Escape do nothing while Aside runs, since Aside still has to return into this
    // dialog.
    if (FBusy)
        return; // the worker's end closes nothing
    // nothing was stored: the interface goes back to the stored language
    if (Ti18n* i18n = Ti18n::Instance())
        i18n->SetCulture(vm().LanguageIndex());
    TvDlg<TvmPreferencesDlg>::reject();
}

void TvPreferencesDlg::FitSize() {
    // the designed size, grown where a language needs more room
    layout()->activate();
    // The designed 369×283 is a floor, so a layout needing 400×250 gives 400×283.
    QSize size = QSize(369, 283).expandedTo(layout()->totalMinimumSize());
    setFixedSize(size);
    // wrapped texts (the notes, a connection's reason) need the height they take at the page's
    // width: the page that needs most sets the dialog's height (every page takes the shown one's
    // place; a page not shown keeps an old size until it is)
    layout()->activate();
    // The shown page's size is the room every page gets.
    const QSize place = ui->PageControl->currentWidget()->size();
    int more = 0;
    for (int i = 0; i < ui->PageControl->count(); ++i) {
        QWidget* page = ui->PageControl->widget(i);
        // Only layouts with wrapped text report a height for width. For example, a page needing
        // 330 pixels where 280 are shown adds 50.
        if (page->layout() && page->layout()->hasHeightForWidth())
            more = std::max(more, page->layout()->totalHeightForWidth(place.width()) - place.height());
    }
    if (more > 0)
        setFixedSize(size + QSize(0, more));
}

bool TvPreferencesDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter are always consumed. OK is clicked only when Validate passes, so an
        // invalid form never closes by Enter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (Validate())
                ui->ButtonOk->click();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        // A click on a layout image picks its radio button, and the press still goes on to the
        // base filter.
        if (watched == ui->ImageSingleView)
            ui->RadioButtonSingleView->setChecked(true);
        else if (watched == ui->ImageTabView)
            ui->RadioButtonTabView->setChecked(true);
    }
    return TvDlg<TvmPreferencesDlg>::eventFilter(watched, event);
}

void TvPreferencesDlg::showEvent(QShowEvent* event) {
    TvDlg<TvmPreferencesDlg>::showEvent(event);
    // the wrapped texts measure with the style's fonts, which a shown dialog has
    FitSize();
}

void TvPreferencesDlg::changeEvent(QEvent* event) {
    // The PageControl check skips a language change that arrives before setupUi has made the
    // controls.
    if (event->type() == QEvent::LanguageChange && ui->PageControl) {
        ui->retranslateUi(this);
        ui->LabelServerStatus->hide(); // told in the language of its test
        // The date patterns are translated again with the chosen row kept, and the size is refit
        // for the new texts.
        FillDateFormats();
        FitSize();
    }
    TvDlg<TvmPreferencesDlg>::changeEvent(event);
}
