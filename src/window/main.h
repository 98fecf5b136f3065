// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include "code.h"
#include "deferred.h"

#include <QDateTime>
#include <QList>
#include <QMainWindow>
#include <QString>

#include <exception>
#include <initializer_list>
#include <utility>

class ChartView;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QMouseEvent;
class QPlainTextEdit;
class QPointF;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QToolButton;
class QVBoxLayout;
class QValueAxis;

// The main window. Its controls and state are plain public fields that the handlers
// share; the member definitions are spread over a few files by concern:
//   main.cpp          start-up state, first paint, the error display at handler boundaries
//   main_layout.cpp   building the controls and wiring their events
//   main_shell.cpp    status-bar hints, the banner, About/Help, dragging the floating panels
//   main_setup.cpp    the set-up panel, date and value checks, the test run
//   main_results.cpp  plotting, period navigation, the result list, series visibility
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // ---- controls -------------------------------------------------------------------
    // Toolbar
    QFrame *Panel1 = nullptr;
    QFrame *Panel2 = nullptr;
    QFrame *Panel3 = nullptr;
    QFrame *Panel4 = nullptr;
    QFrame *Panel5 = nullptr;
    QLabel *PanelYM = nullptr;
    QToolButton *SpeedBnNew = nullptr;
    QToolButton *SpeedBnLieBiao = nullptr;
    QToolButton *SpeedBnBiaoZhun = nullptr;
    QToolButton *SpeedBnDingZhi = nullptr;
    QToolButton *SpeedBnRiQi = nullptr;
    QToolButton *UpBnYear = nullptr;
    QToolButton *UpBnMonth = nullptr;
    QToolButton *DownBnMonth = nullptr;
    QToolButton *DownBnYear = nullptr;
    QToolButton *SpeedBnYear = nullptr;
    QToolButton *SpeedBnMonth = nullptr;
    QToolButton *SpeedBnHelp = nullptr;
    QToolButton *SpeedBnAbout = nullptr;
    QToolButton *SpeedBnClose = nullptr;
    QButtonGroup *ModeGroup = nullptr;  // 标准 / 定值 / 日期
    QButtonGroup *SpanGroup = nullptr;  // 年 / 月

    // Chart
    ChartView *Chart1 = nullptr;
    QValueAxis *AxisX = nullptr;
    QValueAxis *AxisY = nullptr;
    // The curves, made at their first use (the first test, as a rule; see deferred.h): the
    // first paint shows the chart without any.
    DeferredPart CurvesPart;
    Deferred<QLineSeries> Series1{CurvesPart};  // 智力（1）
    Deferred<QLineSeries> Series2{CurvesPart};  // 体力（1）
    Deferred<QLineSeries> Series3{CurvesPart};  // 情绪（1）
    Deferred<QLineSeries> Series4{CurvesPart};  // 智力（2）
    Deferred<QLineSeries> Series5{CurvesPart};  // 体力（2）
    Deferred<QLineSeries> Series6{CurvesPart};  // 情绪（2）
    Deferred<QLineSeries> Series7{CurvesPart};  // 临界值
    Deferred<QLineSeries> Series8{CurvesPart};  // 综合（1）
    Deferred<QLineSeries> Series9{CurvesPart};  // 综合（2）
    QCheckBox *CheckZongHe1 = nullptr;
    QCheckBox *CheckZhiLi1 = nullptr;
    QCheckBox *CheckTiLi1 = nullptr;
    QCheckBox *CheckQingXu1 = nullptr;
    QCheckBox *CheckZongHe2 = nullptr;
    QCheckBox *CheckZhiLi2 = nullptr;
    QCheckBox *CheckTiLi2 = nullptr;
    QCheckBox *CheckQingXu2 = nullptr;
    QCheckBox *CheckLinJie = nullptr;
    QList<QLabel *> LegendEntries;  // the legend: one entry per series, beside its check box

    // Set-up panel, made when first asked for (see deferred.h)
    DeferredPart SetupPart;
    Deferred<QFrame> PanelLR{SetupPart};
    Deferred<QRadioButton> RadioBnOne{SetupPart};
    Deferred<QRadioButton> RadioBnTwo{SetupPart};
    Deferred<QGroupBox> GroupBox1{SetupPart};
    Deferred<QGroupBox> GroupBox2{SetupPart};
    Deferred<QDateEdit> ZhiDingDTPicker{SetupPart};
    Deferred<QDateEdit> ShengRiDTPicker1{SetupPart};
    Deferred<QDateEdit> ShengRiDTPicker2{SetupPart};
    Deferred<QPushButton> BnCeShi{SetupPart};
    Deferred<QPushButton> BnQuXiao{SetupPart};
    Deferred<QLabel> Label1{SetupPart};
    Deferred<QLabel> Label2{SetupPart};
    Deferred<QLabel> Label3{SetupPart};
    Deferred<QLabel> Label4{SetupPart};
    Deferred<QLabel> Label5{SetupPart};
    Deferred<QLabel> Label6{SetupPart};
    Deferred<QLabel> Label7{SetupPart};
    Deferred<QLabel> Label8{SetupPart};
    Deferred<QLabel> Label10{SetupPart};
    Deferred<QLabel> Label11{SetupPart};
    Deferred<QLabel> Label12{SetupPart};
    Deferred<QLabel> Label13{SetupPart};
    Deferred<QLabel> Label14{SetupPart};
    Deferred<QLabel> LabelTiShi{SetupPart};
    Deferred<QLineEdit> EdZongHe1{SetupPart};
    Deferred<QLineEdit> EdZhiLi1{SetupPart};
    Deferred<QLineEdit> EdTiLi1{SetupPart};
    Deferred<QLineEdit> EdQingXu1{SetupPart};
    Deferred<QLineEdit> EdZongHe2{SetupPart};
    Deferred<QLineEdit> EdZhiLi2{SetupPart};
    Deferred<QLineEdit> EdTiLi2{SetupPart};
    Deferred<QLineEdit> EdQingXu2{SetupPart};

    // Result-list panel, likewise
    DeferredPart ListPart;
    Deferred<QFrame> PanelMemo{ListPart};
    Deferred<QPlainTextEdit> Memo{ListPart};
    Deferred<QLabel> LabelRxDay{ListPart};
    Deferred<QPushButton> Button3{ListPart};

    // Banner
    QFrame *PanelGG = nullptr;
    QLabel *Label15 = nullptr;
    QLabel *Label16 = nullptr;
    QLabel *Label17 = nullptr;
    QLabel *Label18 = nullptr;
    QLabel *Label19 = nullptr;

    // Status bar: panel 0 the studio, 1 operation hints, 2 warnings and notices
    QStatusBar *StatusBar = nullptr;
    QLabel *StatusPanels[3] = {};

    // ---- state ----------------------------------------------------------------------
    QDateTime Today;
    quint16 BirthY1 = 0, BirthM1 = 0, BirthD1 = 0;  // birthdays of the last set-up run
    quint16 BirthY2 = 0, BirthM2 = 0, BirthD2 = 0;
    quint16 CurYear = 0, CurMonth = 0, CurDay = 0;  // the start-up date
    int TestYear = 0;
    int TestMonth = 0;
    int DayCount = 0;  // days in the tested period; 0 until the first run
    int RunMode = 1;
    int SavedMode = 1;
    int PickedMode = 1;
    int Persons = 1;
    QString SavedCaption;
    bool SetupPending = false;
    bool Tested = false;
    bool Greeted = false;
    bool AutoList = false;
    int DragX = 0;
    int DragY = 0;
    // Persons of the last set-up run (0 before the first). Person 2's table, start age
    // and birthday exist only after a combined set-up run, so plain runs, plots, steps,
    // listings and labels go by this rather than by the radio buttons.
    int SetupPersons = 0;
    // While set, PlotCurves and BuildList only note that they were asked (the re-check of
    // a series box passes through a period that is never painted; see CheckZongHe1Click).
    bool HoldOutput = false;
    bool PlotHeld = false;
    bool ListHeld = false;

    // ---- start-up (main.cpp) ---------------------------------------------------------
    void FormCreate();
    // The set-up panel's three dates: today (once the panel is made).
    void ResetPickerDates();
    void FormPaint();
    // True when the last set-up run was a combined test.
    bool CombinedTest() const { return SetupPersons == 2; }
    // The month span while "月" is down, else the year span.
    bool YearSpan() const;
    // Puts a date into a picker without running its change handler.
    static void SetPickerDate(QDateEdit *picker, const QDate &date);
    // Aqua for a usable input, the panel's pale yellow for an idle one.
    static void SetInputColour(QWidget *input, bool usable);
    // The result memo's note for the standard test: six empty lines and one line of text.
    static QString StandardNote();

    // ---- hints, banner, About/Help, dragging (main_shell.cpp) -------------------------
    void SpeedBnNewMouseMove(QObject *Sender);
    // The status bar's hint for the chart on a touch screen, naming the finger's gestures.
    static QString TouchChartHint();
    void PanelGGMouseMove();
    void PanelGGClick();
    void SpeedBnHelpClick();
    void SpeedBnAboutClick();
    void SpeedBnCloseClick();
    void PanelLRMouseDown(QObject *Sender, QMouseEvent *event);
    void PanelLRMouseMove(QObject *Sender, QMouseEvent *event);
    void PanelLRMouseUp(QObject *Sender, QMouseEvent *event);

    // ---- set-up panel and test run (main_setup.cpp) ----------------------------------
    void BnCeShiClick();
    void SpeedBnYearClick();
    void SpeedBnMonthClick();
    void ArrangeInputs(int persons, int mode);
    void RadioBnOneClick();
    void RadioBnTwoClick();
    void SpeedBnBiaoZhunClick();
    void SpeedBnDingZhiClick();
    void SpeedBnRiQiClick();
    void SpeedBnNewClick();
    void BnQuXiaoClick();
    void CheckPickedDate(const QDate &date, quint16 refYear, quint16 refMonth,
                         quint16 refDay, int kind);
    void ShengRiDTPicker1Change();
    void ShengRiDTPicker2Change();
    void ZhiDingDTPickerChange();
    void EdZongHe1Change(QObject *Sender);
    void FillTable(int startAge, int birthYear, int birthMonth, int birthDay, int person);

    // ---- chart and results (main_results.cpp) -----------------------------------------
    void PlotCurves();
    void UpBnYearClick();
    void UpBnMonthClick();
    void DownBnMonthClick();
    void DownBnYearClick();
    void SpeedBnLieBiaoClick();
    void Button3Click();
    void BuildList(int persons, int mode);
    void CheckZongHe1Click(QObject *Sender);
    // The hover tip of the curves: the date of a table index and the values of the drawn
    // curves on it ("" outside the period or before the first run).
    QString CurveTipText(int index) const;
    void ShowCurveTip(const QPointF &point, bool entering);
    void ShowCurveTipAt(const QPointF &point, const QPoint &at, int shownFor);
    // The persons argument of BuildList: 2 only when the last set-up run was combined.
    int ListPersons() const { return CombinedTest() ? 2 : 1; }
    // Day number of record 0 of the tables: the last day of the month before the tested
    // month (month span), or 1 January of the tested year (year span).
    long long PeriodBaseDay() const;
    // DayCount := the length of the tested month or year.
    void SetPeriodLength();
    // Moves the start ages by the days from the old base day to the current one.
    void ShiftStartAges(long long oldBaseDay);
    // A step's plain run (when `run`) and the list refresh; returns the first error
    // instead of throwing, so that the step can finish before it is shown.
    std::exception_ptr RunAndRefresh(bool run);
    void RefuseStep(const QString &warning);
    void ShowBannerNotice(const QString &notice);

    // ---- event wiring (main.cpp) ------------------------------------------------------
    // Connects a signal to a handler through the error display: an exception that
    // escapes the handler is shown in a message box and goes no further, so none ever
    // crosses Qt's event dispatch.
    template <typename Sender, typename Signal, typename Handler>
    void Connect(Sender *sender, Signal signal, Handler handler)
    {
        connect(sender, signal, this, [this, handler = std::move(handler)](auto &&...) {
            Guarded(handler);
        });
    }
    template <typename Sender, typename Signal, typename Handler>
    void Connect(const Deferred<Sender> &sender, Signal signal, Handler handler)
    {
        Connect(sender.get(), signal, std::move(handler));
    }
    template <typename Handler>
    void Guarded(const Handler &handler)
    {
        try {
            handler();
        } catch (...) {
            ShowException(std::current_exception());
        }
    }
    // The standard error display: a message box with the exception's message.
    void ShowException(std::exception_ptr error);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // main_layout.cpp: the window, toolbar, chart and legend row
    void BuildLayout();
    void BuildToolbar(QVBoxLayout *column);
    void BuildChart(QVBoxLayout *column);
    void MakeCurves();  // the nine series, on the chart's axes
    void BuildSeriesBoxes();
    void PlaceLegendRow();  // the legend row at the chart's width
    // main_panels.cpp: floating panels, banner, status bar. A panel is made at its first
    // use: built, wired, named, and put in the chart's stacking and tab order where it
    // would stand had it been made with the window.
    void MakeSetupPanel();
    void MakeListPanel();
    void ArrangeCompactly();
    void BuildSetupPanel();
    void SetTabOrderSetupPanel();
    void BuildListPanel();
    void BuildBanner();
    void BuildStatusBar();
    // main_events.cpp
    void WireEvents();
    void WireSetupPanel();
    void WireListPanel();
    // Names for assistive tools: `roles` by their role, the rest under `root` by caption.
    void NameForAssistiveTools(QWidget *root, std::initializer_list<std::pair<QWidget *, const char *>> roles);
    void NameWindow();
    void NameSetupPanel();
    void NameListPanel();
    void AddShortcuts();
};

extern TfrmMain *frmMain;
extern TimeDate Calendar;
extern int StartAge1;
extern int StartAge2;

// The Tag of a control (the number its family's handler tells it apart by); -1 if none.
int TagOf(const QObject *object);
