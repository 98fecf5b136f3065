// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// The main window as it starts, the chart's curves, and the error display.
#include "chartview.h"
#include "convert.h"
#include "desktopspy.h"
#include "main.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QStatusBar>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QToolButton>
#include <QValueAxis>

// Drives a real TfrmMain and compares its public fields and widgets with literal values. A test
// builds a DesktopSpy first and the window after it, so messages and beeps are recorded from
// construction on, and the window is destroyed before the spy. Slots ending in _data supply the
// rows for the slot of the same name. Calendar, StartAge1 and StartAge2 are globals that outlive a
// window, so the plotting tests fill them through fillFor() before they call PlotCurves().
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startUpState();
    void greetingShownOnceAfterFirstPaint();
    void controlsCarryTheirNamesAndTags();
    void plotCurves_data();
    void plotCurves();
    void plotCurvesHonoursCheckBoxesAndPersons();
    void handlerExceptionIsShownAndWindowGoesOn();
    void curveTipNamesTheDayAndDrawnValues();
    void everyControlHasAnAccessibleName();
    void shortcuts_data();
    void shortcuts();
};

void TestMainWindow::startUpState()
{
    // The spy has to exist before the window, because the window takes its current day and the
    // dates in its pickers from the spy's day while it is being built.
    DesktopSpy spy(QDate(2026, 3, 7));
    TfrmMain w;

    QCOMPARE(w.CurYear, 2026);
    QCOMPARE(w.CurMonth, 3);
    QCOMPARE(w.CurDay, 7);
    QCOMPARE(w.Today.date(), QDate(2026, 3, 7));
    for (QDateEdit *picker : {w.ZhiDingDTPicker, w.ShengRiDTPicker1, w.ShengRiDTPicker2})
        QCOMPARE(picker->date(), QDate(2026, 3, 7));
    // Putting today into the pickers ran none of their handlers.
    QCOMPARE(spy.beeps, 0);
    QVERIFY(spy.messages.isEmpty());

    QCOMPARE(w.windowTitle(), QStringLiteral("生命科学之------Velnari（2.01测试版）"));
    // The caption names December 2001 although the spy's day lies in 2026: until a run has plotted
    // something it is fixed text, not derived from the date.
    QCOMPARE(w.PanelYM->text(), QStringLiteral(" 测试：2001年12月"));
    QCOMPARE(w.RunMode, 1);
    QCOMPARE(w.SavedMode, 1);
    QCOMPARE(w.PickedMode, 1);
    QCOMPARE(w.Persons, 1);
    // Zero here and in TestYear means that no run has taken place. After a run DayCount is the
    // last index of the plotted records, not their number.
    QCOMPARE(w.DayCount, 0);
    QCOMPARE(w.TestYear, 0);
    QVERIFY(!w.Tested);
    QVERIFY(!w.SetupPending);
    QVERIFY(!w.AutoList);
    QVERIFY(w.windowState() & Qt::WindowMaximized);

    // The window is not shown at this point, so isVisible() would be false for its children.
    // isVisibleTo() asks whether a child would appear if the window did.
    QVERIFY(!w.PanelLR->isVisibleTo(&w));
    QVERIFY(!w.PanelMemo->isVisibleTo(&w));
    QVERIFY(w.PanelGG->isVisibleTo(&w));
    QVERIFY(w.SpeedBnBiaoZhun->isChecked());
    QVERIFY(!w.SpeedBnDingZhi->isChecked() && !w.SpeedBnRiQi->isChecked());
    QVERIFY(w.SpeedBnMonth->isChecked());
    QVERIFY(!w.SpeedBnYear->isChecked());
    for (QLineSeries *s : {w.Series1, w.Series2, w.Series3, w.Series4, w.Series5, w.Series6, w.Series7,
                           w.Series8, w.Series9})
        QCOMPARE(s->count(), 0);
    QCOMPARE(w.StatusPanels[0]->text(), QStringLiteral("Dovrel软件开发室"));
    QCOMPARE(w.StatusPanels[1]->text(), QStringLiteral("  操作提示："));
    QCOMPARE(w.StatusPanels[2]->text(), QStringLiteral("  警告："));
    QCOMPARE(w.Memo->toPlainText(), QStringLiteral("\n\n\n\n\n\n    按标准测试无列表项"));
    QCOMPARE(w.LabelRxDay->text(), QStringLiteral("您尚未进行测试"));
    // The critical line's box is on and locked, in step with PlotCurves(), which draws Series7
    // whatever the other boxes say.
    QVERIFY(w.CheckLinJie->isChecked() && !w.CheckLinJie->isEnabled());
    QVERIFY(w.Memo->isReadOnly());

    // The design size, for when the window is restored.
    w.setWindowState(Qt::WindowNoState);
    QCOMPARE(w.size(), QSize(790, 443));
}

// The hook repaints the window from inside the spy's message call, so a greeting started by
// painting would come a second time if nothing guarded it. paintsWhileOpen then proves that the
// hook really ran, and ran once.
void TestMainWindow::greetingShownOnceAfterFirstPaint()
{
    DesktopSpy spy;
    int paintsWhileOpen = 0;
    // The hook needs the window, but the spy must be built first, so the address is filled in
    // after construction. No message may arrive before that, since the hook dereferences the
    // pointer.
    TfrmMain *window = nullptr;
    // A repaint while the greeting is "open" must not show it again.
    spy.onMessage = [&](const QString &) {
        window->repaint();
        ++paintsWhileOpen;
    };
    TfrmMain w;
    window = &w;
    QVERIFY(spy.messages.isEmpty());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The greeting need not be finished when the window is exposed, so this keeps the event loop
    // running until the message arrives or the time limit ends.
    QTRY_COMPARE(spy.messages.size(), 1);
    QCOMPARE(spy.messages.first(), QStringLiteral("该测试版，有许多错误及不足\n\n希望您提出宝贵意见\n\n"
                                                  "只要您的意见被采纳\n\n您将免费获得该软件的正式版"));
    QVERIFY(w.Greeted);
    QCOMPARE(paintsWhileOpen, 1);

    w.showMinimized();
    w.showNormal();
    w.repaint();
    // Gives a second greeting, queued by the paints just caused, the chance to arrive before the
    // count is taken.
    QTest::qWait(50);
    QCOMPARE(spy.messages.size(), 1);
}

void TestMainWindow::controlsCarryTheirNamesAndTags()
{
    DesktopSpy spy;
    TfrmMain w;
    // The floating panels are made at their first use (test_firstuse); made here, their
    // controls are found by name.
    w.SetupPart.Ensure();
    w.ListPart.Ensure();
    // Tags are unique only within one kind of control. The edit and check boxes both use 0 to 7,
    // the second person's tag being the first person's plus 4 (EdTiLi1 is 2, EdTiLi2 is 6), and
    // CheckLinJie has 0 again. The buttons and the chart use 8 to 22.
    const struct
    {
        const char *name;
        int tag;
    } tagged[] = {{"SpeedBnNew", 8},      {"SpeedBnLieBiao", 9}, {"SpeedBnBiaoZhun", 10}, {"SpeedBnDingZhi", 11},
                  {"SpeedBnRiQi", 12},    {"UpBnYear", 13},      {"UpBnMonth", 14},       {"DownBnMonth", 15},
                  {"DownBnYear", 16},     {"SpeedBnYear", 17},   {"SpeedBnMonth", 18},    {"SpeedBnHelp", 19},
                  {"SpeedBnAbout", 20},   {"SpeedBnClose", 21},  {"Chart1", 22},          {"EdZongHe1", 0},
                  {"EdZhiLi1", 1},        {"EdTiLi1", 2},        {"EdQingXu1", 3},        {"EdZongHe2", 4},
                  {"EdZhiLi2", 5},        {"EdTiLi2", 6},        {"EdQingXu2", 7},        {"CheckZongHe1", 0},
                  {"CheckQingXu2", 7},    {"CheckLinJie", 0}};
    for (const auto &t : tagged) {
        // Other tests look controls up by these object names as well, shortcuts() for one, so a
        // renamed control has to be renamed in their tables too.
        QWidget *control = w.findChild<QWidget *>(QString::fromLatin1(t.name));
        QVERIFY2(control, t.name);
        QCOMPARE(TagOf(control), t.tag);
    }
    for (const char *name : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "PanelYM", "PanelLR", "PanelMemo",
                             "PanelGG", "GroupBox1", "GroupBox2", "RadioBnOne", "RadioBnTwo", "BnCeShi",
                             "BnQuXiao", "Button3", "Memo", "LabelRxDay", "LabelTiShi", "Label2", "Label14",
                             "Label19", "ZhiDingDTPicker", "ShengRiDTPicker1", "ShengRiDTPicker2", "StatusBar"})
        QVERIFY2(w.findChild<QWidget *>(QString::fromLatin1(name)), name);

    QCOMPARE(w.SpeedBnNew->toolTip(), QStringLiteral("设定测试依据"));
    QCOMPARE(w.SpeedBnAbout->toolTip(), QStringLiteral("关于------"));
    QCOMPARE(w.UpBnYear->text(), QStringLiteral("前年"));
    QCOMPARE(w.EdZongHe1->text(), QStringLiteral("35"));
    QCOMPARE(w.EdQingXu2->text(), QStringLiteral("0"));
    // Three characters make -99 the lowest minimum that can be typed; -100 would need a fourth.
    QCOMPARE(w.EdZongHe1->maxLength(), 3);
    QVERIFY(!w.ZhiDingDTPicker->calendarPopup());

    // Legend order, titles and colours of the nine series (made at their first use).
    w.CurvesPart.Ensure();
    const QList<QAbstractSeries *> order = w.Chart1->chart()->series();
    const QStringList titles = {"综合（1）", "智力（1）", "体力（1）", "情绪（1）", "综合（2）",
                                "智力（2）", "体力（2）", "情绪（2）", "临界值"};
    // A series' place in the chart does not follow its number: the composite curve comes first for
    // either person, so Series8 leads and Series9 is fifth. Code that needs a given curve must go
    // by the member, not by the index.
    const QStringList names = {"Series8", "Series1", "Series2", "Series3", "Series9",
                               "Series4", "Series5", "Series6", "Series7"};
    QCOMPARE(order.size(), 9);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(order[i]->name(), titles[i]);
        QCOMPARE(order[i]->objectName(), names[i]);
    }
    QCOMPARE(w.Series7->color(), QColor(255, 0, 255));
    QCOMPARE(w.Series8->color(), QColor(0, 128, 128));
    QCOMPARE(w.AxisY->min(), -100.0);
    QCOMPARE(w.AxisY->max(), 100.0);
    // The legend row: one entry per series in the chart's order, right of its check box.
    QCOMPARE(w.LegendEntries.size(), 9);
    const QList<QCheckBox *> boxes = {w.CheckZongHe1, w.CheckZhiLi1, w.CheckTiLi1, w.CheckQingXu1, w.CheckZongHe2,
                                      w.CheckZhiLi2, w.CheckTiLi2, w.CheckQingXu2, w.CheckLinJie};
    for (int i = 0; i < 9; ++i) {
        QVERIFY(w.LegendEntries[i]->text().contains(titles[i]));
        QCOMPARE(w.LegendEntries[i]->y(), boxes[i]->y());
        QVERIFY(w.LegendEntries[i]->x() > boxes[i]->geometry().right());
        // The ninth entry has no box to its right; boxes[i + 1] would be past the end of the list.
        if (i < 8)
            QVERIFY(w.LegendEntries[i]->geometry().right() < boxes[i + 1]->x());
    }

    // Putting a mode button down from the program runs no handler and keeps the group exclusive.
    w.SpeedBnRiQi->setChecked(true);
    QVERIFY(!w.SpeedBnBiaoZhun->isChecked());
    QCOMPARE(w.PickedMode, 1);
}

// Fills person tables the way a run does, for the given period.
static void fillFor(TfrmMain &w, int year, int month, bool yearSpan, int persons)
{
    // Sets the fields a run would leave behind, without clicking anything, so no handler
    // interferes. It only prepares data: PlotCurves() has to be called afterwards. With persons ==
    // 1 StartAge2 is still set, but the second table is left as it was.
    w.SpeedBnYear->setChecked(yearSpan);
    w.SpeedBnMonth->setChecked(!yearSpan);
    w.TestYear = year;
    w.TestMonth = month;
    // Must come before the next line, which reads the MonthDays it sets for a month span.
    Calendar.SetMonthDays(month, year);
    w.DayCount = yearSpan ? Calendar.YearDays(year) : Calendar.MonthDays;
    w.SetupPersons = persons;
    // Person 1 born 2000-01-01, person 2 born 1999-06-15 (ages on the period's base day).
    Calendar.CountDays(2000, 1, 1, year, yearSpan ? 1 : month, 1, 1);
    // Record 0 of a month is the day before the 1st, hence the 1 taken off. From 2000-01-01 to
    // 2001-12-01 is 700 days, so December 2001 starts at age 699. Record 0 of a year is 1 January
    // itself, so nothing is taken off.
    StartAge1 = Calendar.Days1 - (yearSpan ? 0 : 1);
    Calendar.CountDays(1999, 6, 15, year, yearSpan ? 1 : month, 1, 2);
    StartAge2 = Calendar.Days2 - (yearSpan ? 0 : 1);
    w.FillTable(StartAge1, 2000, 1, 1, 1);
    if (persons == 2)
        w.FillTable(StartAge2, 1999, 6, 15, 2);
}

void TestMainWindow::plotCurves_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("yearSpan");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("points");

    // The last column is the number of days plus one, for the extra record: 31 + 1 = 32 for
    // December, 29 + 1 = 30 for February 2000, 366 + 1 = 367 for the year 2004.
    QTest::newRow("December 2001") << 2001 << 12 << false << QStringLiteral(" 测试：2001年12月") << 32;
    QTest::newRow("March 2002") << 2002 << 3 << false << QStringLiteral(" 测试：2002年3月") << 32;
    QTest::newRow("February 2000") << 2000 << 2 << false << QStringLiteral(" 测试：2000年2月") << 30;
    // The month is not in a year's caption, but it is still needed: plotCurves() ends by plotting
    // the other span, here December 2001.
    QTest::newRow("year 2001") << 2001 << 12 << true << QStringLiteral("   测试：2001年") << 366;
    QTest::newRow("leap year 2004") << 2004 << 5 << true << QStringLiteral("   测试：2004年") << 367;
}

void TestMainWindow::plotCurves()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(bool, yearSpan);
    QFETCH(QString, caption);
    QFETCH(int, points);

    DesktopSpy spy;
    TfrmMain w;
    fillFor(w, year, month, yearSpan, 2);
    w.PlotCurves();

    QCOMPARE(w.PanelYM->text(), caption);
    // No box is touched in this test, so the counts also require that the curves are all switched
    // on from start-up.
    for (QLineSeries *s : {w.Series1, w.Series2, w.Series3, w.Series4, w.Series5, w.Series6, w.Series7,
                           w.Series8, w.Series9})
        QCOMPARE(s->count(), points);
    // One point per index, x = index, each series from its own field.
    for (int i = 0; i < points; ++i) {
        const RhythmDay &d1 = Calendar.Table1[size_t(i)];
        const RhythmDay &d2 = Calendar.Table2[size_t(i)];
        // The x value is compared on this series only; the others are checked by their y. The
        // composite curves have no field in the record and are computed with Composite().
        QCOMPARE(w.Series1->at(i), QPointF(i, d1.Intellectual));
        QCOMPARE(w.Series2->at(i).y(), qreal(d1.Physical));
        QCOMPARE(w.Series3->at(i).y(), qreal(d1.Emotional));
        QCOMPARE(w.Series8->at(i).y(), qreal(Composite(d1)));
        QCOMPARE(w.Series4->at(i).y(), qreal(d2.Intellectual));
        QCOMPARE(w.Series5->at(i).y(), qreal(d2.Physical));
        QCOMPARE(w.Series6->at(i).y(), qreal(d2.Emotional));
        QCOMPARE(w.Series9->at(i).y(), qreal(Composite(d2)));
        QCOMPARE(w.Series7->at(i).y(), 0.0);
    }
    QCOMPARE(w.AxisX->max(), qreal(points - 1));
    QCOMPARE(w.AxisX->tickInterval(), yearSpan ? 30.0 : 1.0);

    // Then the other span on the same chart: range and labels follow it either way.
    fillFor(w, year, month, !yearSpan, 2);
    w.PlotCurves();
    // DayCount is used instead of points here, because points belongs to the span the row began
    // with.
    QCOMPARE(w.Series1->count(), w.DayCount + 1);
    QCOMPARE(w.AxisX->min(), 0.0);
    QCOMPARE(w.AxisX->max(), qreal(w.DayCount));
    QCOMPARE(w.AxisX->tickInterval(), yearSpan ? 1.0 : 30.0);
}

void TestMainWindow::plotCurvesHonoursCheckBoxesAndPersons()
{
    DesktopSpy spy;
    TfrmMain w;
    // December 2001, person 1 born 2000-01-01: index 25 is 2001-12-25, age 724.
    fillFor(w, 2001, 12, false, 1);
    QCOMPARE(StartAge1, 699);
    w.CheckZhiLi1->setChecked(false);
    // Switched on explicitly, so that the empty Series9 below can only come from the number of
    // persons.
    w.CheckZongHe2->setChecked(true);
    w.PlotCurves();

    QCOMPARE(w.Series1->count(), 0);
    // Computed straight from the age, 699 + 25 = 724, so the curves are checked against values
    // that do not pass through the table.
    const RhythmDay age724 = RhythmOfAge(724);
    QCOMPARE(w.Series2->at(25).y(), qreal(age724.Physical));
    QCOMPARE(w.Series3->at(25).y(), qreal(age724.Emotional));
    QCOMPARE(w.Series8->at(25).y(), qreal(Composite(age724)));
    // A personal test draws nothing for person 2, whatever the boxes say.
    for (QLineSeries *s : {w.Series4, w.Series5, w.Series6, w.Series9})
        QCOMPARE(s->count(), 0);
    QCOMPARE(w.Series7->count(), 32);

    // All eight boxes clear: only the critical line is drawn.
    for (QCheckBox *box : {w.CheckZongHe1, w.CheckTiLi1, w.CheckQingXu1})
        box->setChecked(false);
    w.PlotCurves();
    for (QLineSeries *s : {w.Series1, w.Series2, w.Series3, w.Series8})
        QCOMPARE(s->count(), 0);
    QCOMPARE(w.Series7->count(), 32);
}

// The tip is made from the index of a point: the date first, then one line per drawn curve. An
// index without a record, or a chart without a run, gives an empty text. Months and days carry no
// leading zero.
void TestMainWindow::curveTipNamesTheDayAndDrawnValues()
{
    DesktopSpy spy;
    TfrmMain w;
    QCOMPARE(w.CurveTipText(0), QString());  // nothing before the first run

    fillFor(w, 2001, 12, false, 1);
    w.CheckTiLi1->setChecked(false);
    w.PlotCurves();
    const RhythmDay day = RhythmOfAge(724);
    QCOMPARE(w.CurveTipText(25), QStringLiteral("2001-12-25\n综合（1）：%1\n智力（1）：%2\n情绪（1）：%3")
                                      .arg(Composite(day))
                                      .arg(day.Intellectual)
                                      .arg(day.Emotional));
    // Index 0 of December is the day before the month, and index 31 is its last day, so 32 has no
    // tip.
    QVERIFY(w.CurveTipText(0).startsWith(QStringLiteral("2001-11-30\n")));
    QVERIFY(w.CurveTipText(32).isEmpty());

    // Year span: index 365 is 1 January of the next year.
    fillFor(w, 2001, 12, true, 2);
    w.PlotCurves();
    QVERIFY(w.CurveTipText(365).startsWith(QStringLiteral("2002-1-1\n")));
    QVERIFY(w.CurveTipText(365).contains(QStringLiteral("综合（2）：")));

    // Resting the mouse on a drawn curve shows that tip.
    fillFor(w, 2001, 12, false, 1);
    w.PlotCurves();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Takes the data point to chart coordinates and from there to view coordinates, which is where
    // the mouse event is sent.
    const QPointF onCurve = w.Chart1->chart()->mapToPosition(w.Series1->at(18), w.Series1);
    const QPoint at = w.Chart1->mapFromScene(onCurve);
    // Starting eight pixels below makes the second call a real movement onto the curve.
    QTest::mouseMove(w.Chart1->viewport(), at + QPoint(0, 8));
    QTest::mouseMove(w.Chart1->viewport(), at);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().startsWith(QStringLiteral("2001-12-18\n")));
}

// Connect() has to catch what the handler throws, because an exception must not travel through
// Qt's event delivery. StrToInt() throws on text that is no number, and its message reaches the
// spy once per click.
void TestMainWindow::handlerExceptionIsShownAndWindowGoesOn()
{
    DesktopSpy spy;
    TfrmMain w;
    auto *trigger = new QPushButton(&w);
    int calls = 0;
    w.Connect(trigger, &QPushButton::clicked, [&] {
        ++calls;
        StrToInt(QString());
    });
    trigger->click();
    QCOMPARE(calls, 1);
    QCOMPARE(spy.messages, QStringList{QStringLiteral("'' is not a valid integer value")});

    // The next event is handled as usual.
    trigger->click();
    QCOMPARE(calls, 2);
    QCOMPARE(spy.messages.size(), 2);
    w.SpeedBnYear->click();
    QVERIFY(w.SpeedBnYear->isChecked());
}

void TestMainWindow::everyControlHasAnAccessibleName()
{
    DesktopSpy spy;
    TfrmMain w;
    // Names are collected and reported together, so one failing run lists all the controls that
    // need a name.
    QStringList unnamed;
    for (QWidget *widget : w.findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        // Qt's own inner parts (spin box editors, scroll bars, viewports) are named by Qt.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        // What a screen reader gets: the set name, or the text of a label read by its text.
        const QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        // A widget for which Qt supplies no accessible interface counts as unnamed too.
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << name;
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
    // Accessible name and hint are separate texts: this button is read as 开始 while its tooltip is
    // 设定测试依据.
    QCOMPARE(w.SpeedBnNew->accessibleName(), QStringLiteral("开始"));
    QCOMPARE(w.SpeedBnClose->accessibleName(), QStringLiteral("退出"));
    QCOMPARE(w.EdTiLi2->accessibleName(), QStringLiteral("被测人二体力定值"));
    // Naming for screen readers leaves the hints alone.
    QCOMPARE(w.SpeedBnClose->toolTip(), QStringLiteral("退出"));
    QCOMPARE(w.UpBnYear->toolTip(), QStringLiteral("上一年"));
}

// The second column is the object name of the button a key must click. Page Up goes back and Page
// Down forward, by a month alone and by a year with Ctrl.
void TestMainWindow::shortcuts_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("button");
    QTest::newRow("PgUp") << QKeySequence(Qt::Key_PageUp) << "UpBnMonth";
    QTest::newRow("PgDn") << QKeySequence(Qt::Key_PageDown) << "DownBnMonth";
    QTest::newRow("Ctrl+PgUp") << QKeySequence(Qt::CTRL | Qt::Key_PageUp) << "UpBnYear";
    QTest::newRow("Ctrl+PgDn") << QKeySequence(Qt::CTRL | Qt::Key_PageDown) << "DownBnYear";
    QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N) << "SpeedBnNew";
    QTest::newRow("Ctrl+L") << QKeySequence(Qt::CTRL | Qt::Key_L) << "SpeedBnLieBiao";
    QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << "SpeedBnHelp";
    QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "SpeedBnClose";
}

void TestMainWindow::shortcuts()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, button);

    DesktopSpy spy;
    spy.allowModalDialogs(true);
    TfrmMain w;
    // Qt runs a window's shortcuts only while that window is active, and the greeting has to be
    // out of the way before the keys are sent.
    QVERIFY(spy.showActiveAndGreeted(w));
    QCOMPARE(spy.messages.size(), 1);  // the greeting

    auto *target = w.findChild<QToolButton *>(button);
    QVERIFY(target);
    // The key runs the button's own click (a Help window it opens is closed again).
    QSignalSpy clicks(target, &QToolButton::clicked);
    // Queued before the key is sent, because a modal window runs its own event loop and
    // keySequence() would not return until it is closed. For keys that open nothing the callback
    // finds no modal window and does nothing.
    QTimer::singleShot(0, &w, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    QTest::keySequence(&w, keys);
    QCOMPARE(clicks.size(), 1);
}

// The class is declared in a .cpp file, so its moc output has to be included here, after the class
// definition.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
