#pragma once

#include "core/widgets/mvw.vForm.h"
#include "view/session/vm.User.Glucose.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolBar;
class QToolButton;

// The page the main window shows while readings are on screen: on its first tab the logbook on the
// left, the chart and statistics in the chosen layout on the right; on its second the readings in the
// consensus ranges and the daily profile; above them the patient's name and facts or, for a download
// no patient owns, the buttons that file it.
class TvUserGlucose : public Tv<TvmUserGlucose> {
    Q_OBJECT
public:
    static constexpr int LogBookWidth = 373;

    explicit TvUserGlucose(QWidget* parent = nullptr);
    ~TvUserGlucose() override;

    // Puts the logbook, the host of the current chart layout and the insight view into the page.
    void PlaceViews();

    enum TTab { tbLogbook, tbInsight };
    QTabWidget* Tabs() const { return TabPages; }

    static QString DeleteDataQuestion();

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControlPanel();
    QWidget* BuildLoadingStrip();
    QWidget* BuildNewDeviceButtons();
    QWidget* BuildUserLabels();
    void BuildToolBars(QHBoxLayout* top);
    void BuildTabs();
    void ConnectButtons();
    void BindModel();
    void Retranslate();
    void Refresh();
    void PlaceLayout(TChartLayout layout);
    void DeleteData();
    void FitLogBook();
    // The busy strip while a long record is read; the store failure box when it could not be.
    void RefreshLoading();
    void ReadFailed(const std::exception& error);

    QFrame* PanelControl = nullptr;
    QWidget* ButtonGroupNewDevice = nullptr;
    QPushButton* ButtonNewUser = nullptr;
    QPushButton* ButtonExistsUser = nullptr;
    QWidget* PanelUserLabels = nullptr;
    QLabel* LabelUserName = nullptr;
    QLabel* LabelUserInfos = nullptr;
    QToolBar* ToolBarExport = nullptr;
    QToolButton* ButtonExportReport = nullptr;
    QToolButton* ButtonExportExcel = nullptr;
    QToolButton* ButtonExportCSV = nullptr;
    QToolBar* ToolBarDeleteData = nullptr;
    QToolButton* ButtonDeleteData = nullptr;
    QToolBar* ToolBarUserList = nullptr;
    QToolButton* ButtonPrevious = nullptr;
    QFrame* PanelLoading = nullptr;
    QProgressBar* ProgressReadings = nullptr;
    QLabel* LabelReadingsLoading = nullptr;
    QTabWidget* TabPages = nullptr;
    QWidget* PanelInsight = nullptr;
    QSplitter* Splitter = nullptr;
    QWidget* PanelLogBook = nullptr;
    QWidget* PanelView = nullptr;
    bool FSplitMoved = false; // the user's split is kept
};
