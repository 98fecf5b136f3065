// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// What assistive tools read and do through Qt's accessibility interfaces.
#include "chartview.h"
#include "a11yfixture.h"
#include "desktopspy.h"
#include "main.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>


using namespace A11yFixture;

// Works the main window through its accessible objects and checks that what they report and do
// agrees with the widgets themselves. Each test makes a DesktopSpy and then its own window, so the
// spy outlives the window. Functions ending in _data fill a table, and QTest runs the matching
// test once per row, with init() clearing the fixture's state before each run. Actions are sent
// with Act, and their effects are awaited with QTRY macros because they may arrive only when the
// event loop runs.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { Clear(); }
    void everyControlIsReachedFromTheWindow();
    void chartListsTheControlsOverIt_data();
    void chartListsTheControlsOverIt();
    void hitTestFindsTheControlOverTheChart();
    void buttonsExposeRoleAndState_data();
    void buttonsExposeRoleAndState();
    void actionsRunTheClickHandlers_data();
    void actionsRunTheClickHandlers();
    void seriesBoxActionRunsItsHandler();
    void disabledButtonsDoNothing_data();
    void disabledButtonsDoNothing();
    void actionReturnsBeforeAModalWindowOpens_data();
    void actionReturnsBeforeAModalWindowOpens();
    void labelsExposeTheirCurrentText_data();
    void labelsExposeTheirCurrentText();
    void refusedStepIsAnnouncedAsAlert();
    void chartDescribesTheDayInFocus_data();
    void chartDescribesTheDayInFocus();
    void chartKeysBeforeAnyTestPassThrough();
    void shortcutsPutTheFocusWhereThePanelIsWorked_data();
    void shortcutsPutTheFocusWhereThePanelIsWorked();
};

void TestAccessibility::initTestCase()
{
    SwitchOn();
}

// Walks the accessible tree down from the window and then looks for named widgets the walk did not
// meet. All the missing names are gathered before the check, so one failure shows the whole list.
void TestAccessibility::everyControlIsReachedFromTheWindow()
{
    DesktopSpy spy;
    TfrmMain w;
    RunTest(w, QDate(1990, 5, 1));
    w.SpeedBnNew->click();  // the set-up panel shown, the banner hidden

    QSet<QObject *> reached;
    Walk(Iface(&w), reached);
    QStringList missing;
    for (QWidget *widget : w.findChildren<QWidget *>()) {
        // Left out are unnamed widgets, Qt's own inner ones, whose names begin with "qt_", and
        // windows, which are children by ownership but stand on the screen by themselves.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))
            || widget->isWindow())
            continue;
        if (!reached.contains(widget))
            missing << widget->objectName();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

void TestAccessibility::chartListsTheControlsOverIt_data()
{
    QTest::addColumn<QString>("control");
    for (const char *name : {"PanelLR", "PanelMemo", "CheckZongHe1", "CheckLinJie", "PanelGG", "LegendSeries8"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Checks the link both ways: the chart gives an index for the control, gives the same object back
// for that index, and is the parent the control names. A tool may go either way through the tree,
// so the answers have to agree.
void TestAccessibility::chartListsTheControlsOverIt()
{
    QFETCH(QString, control);
    DesktopSpy spy;
    TfrmMain w;
    // The floating panels are made at their first use (test_firstuse); made here, their
    // controls are found by name.
    w.SetupPart.Ensure();
    w.ListPart.Ensure();
    auto *widget = w.findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *chart = Iface(w.Chart1);
    QAccessibleInterface *iface = Iface(widget);
    QCOMPARE(chart->role(), QAccessible::Chart);
    const int index = chart->indexOfChild(iface);
    // indexOfChild gives -1 for an object that is not a child, so this has to hold before the
    // index is used.
    QVERIFY(index >= 0);
    QCOMPARE(chart->child(index), iface);
    QCOMPARE(iface->parent(), chart);
}

void TestAccessibility::hitTestFindsTheControlOverTheChart()
{
    DesktopSpy spy;
    TfrmMain w;
    w.show();
    // Hit tests work in screen coordinates, so the window has to be on the screen before points
    // are mapped.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Opens the set-up panel, which holds two of the controls aimed at below.
    w.SpeedBnNew->click();

    // Down from the window, as a screen reader's hit test goes.
    auto hit = [&w](QWidget *target) {
        const QPoint at = target->mapToGlobal(target->rect().center());
        QAccessibleInterface *iface = Iface(&w);
        QAccessibleInterface *deepest = nullptr;
        while ((iface = iface->childAt(at.x(), at.y())))
            deepest = iface;
        return deepest ? deepest->object() : nullptr;
    };
    QCOMPARE(hit(w.BnCeShi), w.BnCeShi);
    QCOMPARE(hit(w.EdZongHe1), w.EdZongHe1);
    QCOMPARE(hit(w.Label16), w.Label16);  // the banner lies over the chart too
    // Beside the panel, on the plot: the chart itself, which carries the text alternative.
    const QPoint plot = w.Chart1->mapToGlobal(QPoint(w.Chart1->width() - 40, w.Chart1->height() / 2));
    // Null here means that no child claims the point 40 pixels from the right edge at half height,
    // so a descent like the one above would end at the chart.
    QCOMPARE(Iface(w.Chart1)->childAt(plot.x(), plot.y()), nullptr);
}

void TestAccessibility::buttonsExposeRoleAndState_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QStringList>("actions");
    const QStringList press{QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::setFocusAction()};
    // Toggle goes in front, so a checkable button is expected to offer toggle, press and set focus
    // in that order; the test compares the lists with their order.
    const QStringList toggle = QStringList{QAccessibleActionInterface::toggleAction()} + press;
    QTest::newRow("mode button down") << "SpeedBnBiaoZhun" << "标准" << int(QAccessible::RadioButton) << true << toggle;
    QTest::newRow("mode button up") << "SpeedBnRiQi" << "日期" << int(QAccessible::RadioButton) << false << toggle;
    QTest::newRow("span button") << "SpeedBnMonth" << "月" << int(QAccessible::RadioButton) << true << toggle;
    QTest::newRow("picture-only button") << "SpeedBnHelp" << "帮助" << int(QAccessible::Button) << false << press;
    QTest::newRow("push button") << "BnCeShi" << "测试" << int(QAccessible::Button) << false << press;
    QTest::newRow("series box") << "CheckZongHe1" << "显示综合（1）曲线" << int(QAccessible::CheckBox) << true << toggle;
    // A disabled box still tells its name, role and tick, but offers no action at all.
    QTest::newRow("disabled series box") << "CheckLinJie" << "临界值曲线（总是显示）" << int(QAccessible::CheckBox)
                                         << true << QStringList{};
}

void TestAccessibility::buttonsExposeRoleAndState()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(bool, checked);
    QFETCH(QStringList, actions);
    DesktopSpy spy;
    TfrmMain w;
    // The floating panels are made at their first use (test_firstuse); made here, their
    // controls are found by name.
    w.SetupPart.Ensure();
    w.ListPart.Ensure();
    QAccessibleInterface *iface = Iface(w.findChild<QAbstractButton *>(button));
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(int(iface->role()), role);
    // The state is a set of one-bit fields, and the cast makes a plain bool that QCOMPARE can
    // take.
    QCOMPARE(bool(iface->state().checked), checked);
    QCOMPARE(iface->actionInterface()->actionNames(), actions);
}

// The last three columns say what a mode opens for input: mode 3 the specified date, mode 2 the
// value boxes, mode 1 neither of them.
void TestAccessibility::actionsRunTheClickHandlers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("pickedMode");
    QTest::addColumn<bool>("dateUsable");
    QTest::addColumn<bool>("boxesUsable");
    const QString toggle = QAccessibleActionInterface::toggleAction();
    const QString press = QAccessibleActionInterface::pressAction();
    QTest::newRow("日期 by Toggle") << "SpeedBnRiQi" << toggle << 3 << true << false;
    QTest::newRow("日期 by Press") << "SpeedBnRiQi" << press << 3 << true << false;
    QTest::newRow("定值 by Toggle") << "SpeedBnDingZhi" << toggle << 2 << false << true;
    QTest::newRow("标准, already down, by Toggle") << "SpeedBnBiaoZhun" << toggle << 1 << false << false;
}

// Picks a mode by an accessible action and checks that the click handler ran, not just that the
// button went down: PickedMode changes and the right inputs are enabled. Running a test then shows
// that the picked mode is the one used.
void TestAccessibility::actionsRunTheClickHandlers()
{
    QFETCH(QString, button);
    QFETCH(QString, action);
    QFETCH(int, pickedMode);
    QFETCH(bool, dateUsable);
    QFETCH(bool, boxesUsable);
    DesktopSpy spy;
    TfrmMain w;
    w.SpeedBnNew->click();
    if (pickedMode == 1)
        w.SpeedBnDingZhi->click();  // so that going back to 标准 shows

    auto *target = w.findChild<QToolButton *>(button);
    Act(target, action);
    QTRY_COMPARE(w.PickedMode, pickedMode);
    QVERIFY(target->isChecked());  // still down, as after a click
    QCOMPARE(w.ZhiDingDTPicker->isEnabled(), dateUsable);
    QCOMPARE(w.EdZongHe1->isEnabled(), boxesUsable);
    // The first birthday is needed in each of the modes tried, so its picker stays enabled
    // whichever is picked.
    QCOMPARE(w.ShengRiDTPicker1->isEnabled(), true);

    // The test that runs is the picked one: a specified-value run lists its days.
    Act(w.BnCeShi, QAccessibleActionInterface::pressAction());
    // DayCount is 0 until a test has run, so waiting for another value waits for the run; RunMode
    // is compared only after that.
    QTRY_VERIFY(w.DayCount != 0);
    QCOMPARE(w.RunMode, pickedMode);
}

// Follows the curve's point count through hiding and showing. A drawn curve has one point more
// than there are days, 32 for a month of 31, and a hidden one has none, though the series object
// stays. Toggle and press are both used on the box and must have the same effect.
void TestAccessibility::seriesBoxActionRunsItsHandler()
{
    DesktopSpy spy;
    TfrmMain w;
    RunTest(w, QDate(1990, 5, 1));
    QCOMPARE(w.Series1->count(), w.DayCount + 1);
    Act(w.CheckZhiLi1, QAccessibleActionInterface::toggleAction());
    QTRY_VERIFY(!w.CheckZhiLi1->isChecked());
    QCOMPARE(w.Series1->count(), 0);  // the handler hid the curve
    Act(w.CheckZhiLi1, QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(w.CheckZhiLi1->isChecked());
    QCOMPARE(w.Series1->count(), w.DayCount + 1);  // and drew it again
    // Redrawing one curve must not move the tested period.
    QCOMPARE(w.TestYear, 2001);
}

void TestAccessibility::disabledButtonsDoNothing_data()
{
    QTest::addColumn<QString>("button");
    // After a run only the mode that ran stays enabled, so the row needs the test run made first.
    QTest::newRow("mode button other than the run's") << "SpeedBnRiQi";
    QTest::newRow("critical-line box") << "CheckLinJie";
}

void TestAccessibility::disabledButtonsDoNothing()
{
    QFETCH(QString, button);
    DesktopSpy spy;
    TfrmMain w;
    RunTest(w, QDate(1990, 5, 1));
    auto *target = w.findChild<QAbstractButton *>(button);
    // Without this check the test could pass for the wrong reason, on a button that was never
    // disabled.
    QVERIFY(!target->isEnabled());
    const bool wasChecked = target->isChecked();
    for (const QString &action : {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()})
        Act(target, action);
    // Gives a queued action time to arrive. Checked at once, a click that came late would go
    // unnoticed.
    QTest::qWait(20);
    QCOMPARE(target->isChecked(), wasChecked);
    QCOMPARE(w.PickedMode, 1);
    // The run's DayCount + 1 points are still there, so no handler emptied this series.
    QCOMPARE(w.Series7->count(), w.DayCount + 1);
}

void TestAccessibility::actionReturnsBeforeAModalWindowOpens_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("帮助") << "SpeedBnHelp";
    QTest::newRow("关于") << "SpeedBnAbout";
}

// An accessible action has to return before a modal window starts its own event loop, or the
// calling tool would wait until the user closes the window. The order is seen through `opened`,
// which stays empty until the timer has found a modal window.
void TestAccessibility::actionReturnsBeforeAModalWindowOpens()
{
    QFETCH(QString, button);
    DesktopSpy spy;
    spy.allowModalDialogs(true);
    TfrmMain w;
    QString opened;
    QTimer closer;
    // The timer also fires inside the modal window's loop. It notes the class name first and then
    // closes the window, which lets that loop end and the test go on; while no modal window is up
    // it does nothing.
    connect(&closer, &QTimer::timeout, this, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    closer.start(10);

    Act(w.findChild<QToolButton *>(button), QAccessibleActionInterface::pressAction());
    // No event loop has run in the test since the action was sent, so a name here would mean that
    // the window opened inside the action.
    QVERIFY(opened.isEmpty());  // the action came back before the window's loop ran
    QTRY_VERIFY(!opened.isEmpty());
    QCOMPARE(opened, button == QLatin1String("SpeedBnHelp") ? QStringLiteral("TfrmHelp") : QStringLiteral("TfrmAbout"));
}

// The rows share one course of events and give what each label reads at its end. The 731 days are
// those from 25 December 1999 to 25 December 2001, 366 + 365, and they stay although the caption
// has by then gone back to 1999.
void TestAccessibility::labelsExposeTheirCurrentText_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("text");
    QTest::newRow("period caption") << "PanelYM" << "测试期间" << " 测试：1999年12月";
    QTest::newRow("age line") << "LabelRxDay" << "日龄" << "您出生了731天";
    QTest::newRow("hint panel") << "StatusPanel1" << "操作提示" << "  操作提示：测试上一年的节律值。";
    QTest::newRow("warning panel") << "StatusPanel2" << "警告" << "  警告提示：无法退到上一年！";
}

void TestAccessibility::labelsExposeTheirCurrentText()
{
    QFETCH(QString, label);
    QFETCH(QString, role);
    QFETCH(QString, text);
    DesktopSpy spy;
    TfrmMain w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The floating panels are made at their first use (test_firstuse); made here, their
    // controls are found by name.
    w.SetupPart.Ensure();
    w.ListPart.Ensure();
    auto *widget = w.findChild<QLabel *>(label);
    QVERIFY(widget);
    QAccessibleInterface *iface = Iface(widget);
    const QString before = iface->text(QAccessible::Name);
    QCOMPARE(before, widget->text());
    // Drops what was recorded while the window and panels were made, so that the count at the end
    // covers only the changes made below.
    events.clear();

    RunTest(w, QDate(1999, 12, 25));
    w.SpeedBnLieBiao->click();
    // The hint panel's row needs the pointer over the button; the move is sent straight to it, so
    // the real pointer's place does not matter.
    QMouseEvent hover(QEvent::MouseMove, QPointF(5, 5), w.UpBnYear->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.UpBnYear, &hover);
    // The period goes from 2001 to 2000 and to 1999; the third click would pass the birth year and
    // leaves the warning instead.
    for (int i = 0; i < 3; ++i)
        w.UpBnYear->click();  // back to the birth year, and refused there

    QCOMPARE(widget->text(), text);
    QCOMPARE(iface->text(QAccessible::Name), text);
    QCOMPARE(iface->text(QAccessible::Description), role);
    // A label whose text ended as it began owes no event, so the change is asked for only where
    // there was one.
    if (before != text)
        QVERIFY(CountEvents(widget, QAccessible::NameChanged) > 0);
}

// An alert is meant for refusals alone: the count is 0 after the run and after an allowed step,
// and exactly 1 after the refused one, together with a single beep.
void TestAccessibility::refusedStepIsAnnouncedAsAlert()
{
    DesktopSpy spy;
    TfrmMain w;
    RunTest(w, QDate(1999, 12, 25));
    QCOMPARE(CountEvents(w.StatusPanels[2], QAccessible::Alert), 0);
    w.DownBnMonth->click();  // allowed: no alert
    QCOMPARE(CountEvents(w.StatusPanels[2], QAccessible::Alert), 0);
    w.SpeedBnYear->click();
    w.UpBnMonth->click();  // refused in the year span
    QCOMPARE(spy.beeps, 1);
    QCOMPARE(CountEvents(w.StatusPanels[2], QAccessible::Alert), 1);
    QCOMPARE(Iface(w.StatusPanels[2])->text(QAccessible::Name), QStringLiteral("  警告提示：无法退到上一月！"));
}

// In the month span the index is the day of the month, 1 to 31; in the year span it counts from 0,
// so 31 December of a year of 365 days is 364. In the row with End, left and Home the focus goes
// from 1 to 31, 30 and back to 1.
void TestAccessibility::chartDescribesTheDayInFocus_data()
{
    QTest::addColumn<bool>("yearSpan");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("day");  // table index of the day in focus
    using K = QList<int>;
    QTest::newRow("month: first day before any key") << false << K{} << 1;
    QTest::newRow("month: a day right") << false << K{Qt::Key_Right} << 2;
    QTest::newRow("month: left stops at the first day") << false << K{Qt::Key_Left, Qt::Key_Left} << 1;
    QTest::newRow("month: End is the last day") << false << K{Qt::Key_End} << 31;
    QTest::newRow("month: right stops at the last day") << false << K{Qt::Key_End, Qt::Key_Right} << 31;
    QTest::newRow("month: End, left, Home") << false << K{Qt::Key_End, Qt::Key_Left, Qt::Key_Home} << 1;
    QTest::newRow("year: Home is 1 January") << true << K{Qt::Key_Right, Qt::Key_Home} << 0;
    QTest::newRow("year: End is 31 December") << true << K{Qt::Key_End} << 364;
}

void TestAccessibility::chartDescribesTheDayInFocus()
{
    QFETCH(bool, yearSpan);
    QFETCH(QList<int>, keys);
    QFETCH(int, day);
    DesktopSpy spy;
    TfrmMain w;
    RunTest(w, QDate(1990, 5, 1), 1, yearSpan);
    // This click hides the first person's 体力 curve, which the tip must then leave out.
    w.CheckTiLi1->click();  // a hidden curve is not read
    QAccessibleInterface *chart = Iface(w.Chart1);
    events.clear();
    for (int key : keys)
        QTest::keyClick(w.Chart1, Qt::Key(key));

    const QString tip = w.CurveTipText(day);
    // The expected description is built from this same tip, so it is first checked by itself; an
    // empty tip could otherwise match an empty description.
    QVERIFY(!tip.isEmpty());
    QVERIFY(!tip.contains(QStringLiteral("体力（1）")));
    QCOMPARE(chart->text(QAccessible::Description), w.PanelYM->text().trimmed() + QLatin1Char('\n') + tip);
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("节律曲线图"));
    // One event is due for each key, also for one that cannot move the focus: two presses of left
    // on the first day still give two.
    QCOMPARE(CountEvents(w.Chart1, QAccessible::DescriptionChanged), int(keys.size()));
    // The keys stayed with the chart: the period did not move.
    QCOMPARE(w.TestYear, 2001);
}

// With no test run there is no day to move to: the key changes nothing in the description, which
// holds the caption alone, without the line of values that follows it after a run.
void TestAccessibility::chartKeysBeforeAnyTestPassThrough()
{
    DesktopSpy spy;
    TfrmMain w;
    QAccessibleInterface *chart = Iface(w.Chart1);
    QTest::keyClick(w.Chart1, Qt::Key_Right);
    QCOMPARE(CountEvents(w.Chart1, QAccessible::DescriptionChanged), 0);
    QCOMPARE(chart->text(QAccessible::Description), QStringLiteral("测试：2001年12月"));
}

void TestAccessibility::shortcutsPutTheFocusWhereThePanelIsWorked_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("focus");
    QTest::newRow("Ctrl+N: person 1's birthday") << QKeySequence(Qt::CTRL | Qt::Key_N) << "ShengRiDTPicker1";
    QTest::newRow("Ctrl+L: the result list") << QKeySequence(Qt::CTRL | Qt::Key_L) << "Memo";
}

void TestAccessibility::shortcutsPutTheFocusWhereThePanelIsWorked()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, focus);
    DesktopSpy spy;
    TfrmMain w;
    // Focus and shortcuts depend on the window being the active one, so the test cannot go on
    // without this.
    QVERIFY(spy.showActiveAndGreeted(w));
    // Starts from the chart, so that the focus found afterwards was put there by the shortcut.
    w.Chart1->setFocus();
    QTest::keySequence(&w, keys);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);

    // With the set-up panel open, the list does not show and the focus stays.
    if (focus == QLatin1String("Memo")) {
        w.SpeedBnNew->click();
        w.Chart1->setFocus();
        // The focus is back on the chart while the set-up panel is open, so a shortcut that took
        // effect would show as a change of focus.
        QTest::keySequence(&w, keys);
        QCOMPARE(QApplication::focusWidget(), w.Chart1);
    }
}

// The class is declared in a source file, so its generated meta-object code has to be included
// below; without it the Q_OBJECT members would have no definitions.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
