// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// What assistive tools read and do through Qt's accessibility interfaces.
#include "accessibility.h"
#include "announcer.h"
#include "chartview.h"
#include "desktopspy.h"
#include "listing.h"
#include "main.h"
#include "spoken.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

// Qt's own accessibility tests switch the platform's accessibility on the same way.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

namespace {

// The interface is made on first request and then kept by Qt, so callers must not delete it, and
// asking twice for the same object gives the same pointer. The pointer comparisons in
// chartListsTheControlsOverIt rest on that. The result can be null, for example for a null object.
QAccessibleInterface *Iface(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A Qt accessibility event lives only as long as the handler call, so the two values a test needs
// are copied out. The object pointer may outlive its widget; it is compared in CountEvents and not
// followed.
struct Recorded
{
    QObject *object;
    QAccessible::Event type;
};
// Kept at file level because the update handler is a plain function with no context to carry a
// list. init() empties both lists before each test row.
QList<Recorded> events;
// What a screen reader is given to speak: announcements, or on older Qt the names of the
// notifications shown.
QStringList spoken;

// Runs inside Qt's notification call, on the way from the widget to the platform. It stores the
// event first, then picks out what would be spoken, so a message leaves a trace in both lists.
void Record(QAccessibleEvent *event)
{
    events.append({event->object(), event->type()});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The event type decides the cast: Announcement events are carried by this class. The version
    // guard is needed because the class and the type arrived with Qt 6.8.
    if (event->type() == QAccessible::Announcement)
        spoken << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    // The text has to be read now, while the notification holds it. Other widgets send ObjectShow
    // too, so the role filters them out; without it each shown control's name would count as
    // speech.
    if (event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface *iface = event->accessibleInterface();
        if (iface && iface->role() == QAccessible::Notification)
            spoken << iface->text(QAccessible::Name);
    }
}

// The messages spoken once the pending events have run.
QStringList SpokenNow()
{
    // Two passes, because handlers run in the first may queue more work, and the second gives that
    // work its turn.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // The list is returned as it has grown since the last clear and is not emptied here. A test
    // that wants just the next message clears `spoken` itself before acting.
    return spoken;
}

// Both object and type must match, and the count covers what came in since `events` was last
// cleared.
int CountEvents(QObject *object, QAccessible::Event type)
{
    int n = 0;
    for (const Recorded &e : events)
        n += e.object == object && e.type == type;
    return n;
}

// Every object reached by walking the children down from `root`.
void Walk(QAccessibleInterface *root, QSet<QObject *> &reached)
{
    // Depth first, and `root` itself is not entered in the set. Children are asked for by index at
    // each step, as an assistive tool would do it.
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        // A null child is passed over. The check against the set also ends the walk if the tree
        // leads back to an object already seen. Interfaces with no object behind them share the
        // null entry, so just the first of them is followed.
        if (!child || reached.contains(child->object()))
            continue;
        reached.insert(child->object());
        Walk(child, reached);
    }
}

// A personal month test of a person born on `birth` (today is 2001-12-25).
void RunTest(TfrmMain &w, const QDate &birth, int mode = 1, bool yearSpan = false)
{
    (yearSpan ? w.SpeedBnYear : w.SpeedBnMonth)->setChecked(true);
    // The panel must be opened before the mode is clicked: after a run the mode buttons other than
    // the run's own are disabled, and click() on a disabled button does nothing. The span was set
    // with setChecked, which emits no clicked signal, so it does not start a run of its own.
    w.SpeedBnNew->click();
    (mode == 1 ? w.SpeedBnBiaoZhun : mode == 2 ? w.SpeedBnDingZhi : w.SpeedBnRiQi)->click();
    // The birthday goes in before the run is started, since the age and the curves come from it.
    // Born 1999-12-25 gives 731 days on 2001-12-25.
    TfrmMain::SetPickerDate(w.ShengRiDTPicker1, birth);
    w.BnCeShi->click();
}

// Works a control as an assistive tool does, by the action's name and without mouse or key. The
// handler may not have run yet when this returns, so callers wait with QTRY_ macros. A failed
// QVERIFY here marks the test as failed but returns just from this helper, not from the test that
// called it.
void Act(QObject *control, const QString &action)
{
    QAccessibleInterface *iface = Iface(control);
    QVERIFY(iface && iface->actionInterface());
    iface->actionInterface()->doAction(action);
}

} // namespace

// QTest runs the private slots in the order declared and pairs each slot with the _data slot of
// the same name, calling init() before every row. Tests that need a window build a fresh one, with
// the DesktopSpy declared first so that it outlives the window. State therefore passes between
// rows only through the file-level lists, which init() clears.
class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Entries left from the row before would point to widgets that are gone. A new widget can get
    // the same address, and its count would then start too high.
    void init()
    {
        events.clear();
        spoken.clear();
    }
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
    void spokenListLinesSkipTheLayout_data();
    void spokenListLinesSkipTheLayout();
    void runIsSpoken_data();
    void runIsSpoken();
    void stepIsSpoken_data();
    void stepIsSpoken();
    void warningFollowsTheStepsBeforeIt();
    void announcerIsNotInTheTree();
    void chartDayIsSpoken();
    void listCaretReadsLineByLine_data();
    void listCaretReadsLineByLine();
    void panelKeysRunAndCancel_data();
    void panelKeysRunAndCancel();
    void pageKeysFromTheListAndPickers_data();
    void pageKeysFromTheListAndPickers();
};

void TestAccessibility::initTestCase()
{
    // Events reach the handler only while accessibility is active, as it is when a
    // screen reader is listening.
    QAccessible::installUpdateHandler(Record);
    // This reaches into Qt's private headers, as there is no public way to the platform object.
    // The pointer is null on a platform plugin built without accessibility. A failure here makes
    // QTest skip the tests that follow, which could not record an event anyway.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY2(platform, "the platform has no accessibility");
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void TestAccessibility::everyControlIsReachedFromTheWindow()
{
    DesktopSpy spy;
    TfrmMain w;
    RunTest(w, QDate(1990, 5, 1));
    // The run closed the set-up panel, so it is opened again before the walk.
    w.SpeedBnNew->click();  // the set-up panel shown, the banner hidden

    QSet<QObject *> reached;
    Walk(Iface(&w), reached);
    QStringList missing;
    for (QWidget *widget : w.findChildren<QWidget *>()) {
        // Left out are widgets without a name, Qt's own inner parts, whose names start with qt_,
        // and widgets that are windows themselves and so head a tree of their own.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))
            || widget->isWindow())
            continue;
        if (!reached.contains(widget))
            missing << widget->objectName();
    }
    // The missing names are gathered first and reported together, so one failing run shows the
    // whole gap instead of its first item.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

void TestAccessibility::chartListsTheControlsOverIt_data()
{
    QTest::addColumn<QString>("control");
    for (const char *name : {"PanelLR", "PanelMemo", "CheckZongHe1", "CheckLinJie", "PanelGG", "LegendSeries8"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestAccessibility::chartListsTheControlsOverIt()
{
    QFETCH(QString, control);
    DesktopSpy spy;
    TfrmMain w;
    auto *widget = w.findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *chart = Iface(w.Chart1);
    QAccessibleInterface *iface = Iface(widget);
    QCOMPARE(chart->role(), QAccessible::Chart);
    // The link is checked both ways: the chart must find the control, give the same interface back
    // at that index, and be named by the control as its parent. A reader that goes up and then
    // down again would get lost if the two disagreed. The index is -1 for an interface the chart
    // does not list.
    const int index = chart->indexOfChild(iface);
    QVERIFY(index >= 0);
    QCOMPARE(chart->child(index), iface);
    QCOMPARE(iface->parent(), chart);
}

void TestAccessibility::hitTestFindsTheControlOverTheChart()
{
    DesktopSpy spy;
    TfrmMain w;
    w.show();
    // Hit tests work in screen coordinates, so the window has to be placed and exposed before they
    // mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.SpeedBnNew->click();

    // Down from the window, as a screen reader's hit test goes.
    auto hit = [&w](QWidget *target) {
        const QPoint at = target->mapToGlobal(target->rect().center());
        QAccessibleInterface *iface = Iface(&w);
        QAccessibleInterface *deepest = nullptr;
        // childAt goes down one level at a time and returns null when no child lies at the point.
        // The last interface before the null is the answer; if the window has no child there,
        // `deepest` stays null.
        while ((iface = iface->childAt(at.x(), at.y())))
            deepest = iface;
        return deepest ? deepest->object() : nullptr;
    };
    QCOMPARE(hit(w.BnCeShi), w.BnCeShi);
    QCOMPARE(hit(w.EdZongHe1), w.EdZongHe1);
    QCOMPARE(hit(w.Label16), w.Label16);  // the banner lies over the chart too
    // Beside the panel, on the plot: the chart itself, which carries the text alternative.
    const QPoint plot = w.Chart1->mapToGlobal(QPoint(w.Chart1->width() - 40, w.Chart1->height() / 2));
    // The point is 40 px in from the right edge at half height: a chart of 600 by 400 is asked at
    // (560, 200). Null from childAt means that the chart itself is the hit.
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
    // The names are compared as ordered lists, so the order counts: Toggle, Press, SetFocus for a
    // button that can be checked, and the last two for a plain one.
    const QStringList toggle = QStringList{QAccessibleActionInterface::toggleAction()} + press;
    QTest::newRow("mode button down") << "SpeedBnBiaoZhun" << "标准" << int(QAccessible::RadioButton) << true << toggle;
    QTest::newRow("mode button up") << "SpeedBnRiQi" << "日期" << int(QAccessible::RadioButton) << false << toggle;
    QTest::newRow("span button") << "SpeedBnMonth" << "月" << int(QAccessible::RadioButton) << true << toggle;
    QTest::newRow("picture-only button") << "SpeedBnHelp" << "帮助" << int(QAccessible::Button) << false << press;
    QTest::newRow("push button") << "BnCeShi" << "测试" << int(QAccessible::Button) << false << press;
    QTest::newRow("series box") << "CheckZongHe1" << "显示综合（1）曲线" << int(QAccessible::CheckBox) << true << toggle;
    // A disabled box still tells its role and that it is checked, but offers no action.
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
    QAccessibleInterface *iface = Iface(w.findChild<QAbstractButton *>(button));
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // The role is compared as int because the column holds int. The checked flag is a bit field,
    // which cannot bind to the reference QCOMPARE takes, hence the bool() around it.
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(bool(iface->state().checked), checked);
    QCOMPARE(iface->actionInterface()->actionNames(), actions);
}

void TestAccessibility::actionsRunTheClickHandlers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("action");
    // Modes are 1 for 标准, 2 for 定值 and 3 for 日期. The date picker is usable in mode 3 alone and the
    // value boxes in mode 2 alone, which shows that the click handler ran and not just that the
    // button changed its look.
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
    // The action returns before the handler runs, so the mode is polled and not read once.
    QTRY_COMPARE(w.PickedMode, pickedMode);
    // Toggle on a button of an exclusive choice must not release it, or no mode would be down.
    QVERIFY(target->isChecked());  // still down, as after a click
    QCOMPARE(w.ZhiDingDTPicker->isEnabled(), dateUsable);
    QCOMPARE(w.EdZongHe1->isEnabled(), boxesUsable);
    QCOMPARE(w.ShengRiDTPicker1->isEnabled(), true);

    // The test that runs is the picked one: a specified-value run lists its days.
    Act(w.BnCeShi, QAccessibleActionInterface::pressAction());
    // DayCount is 0 until a run has been made, so a value other than 0 is the sign that the test
    // ran.
    QTRY_VERIFY(w.DayCount != 0);
    QCOMPARE(w.RunMode, pickedMode);
}

void TestAccessibility::seriesBoxActionRunsItsHandler()
{
    DesktopSpy spy;
    TfrmMain w;
    RunTest(w, QDate(1990, 5, 1));
    // A drawn curve has DayCount + 1 points and a hidden one has 0, so the point count tells
    // whether the handler ran, apart from the state of the box.
    QCOMPARE(w.Series1->count(), w.DayCount + 1);
    Act(w.CheckZhiLi1, QAccessibleActionInterface::toggleAction());
    QTRY_VERIFY(!w.CheckZhiLi1->isChecked());
    QCOMPARE(w.Series1->count(), 0);  // the handler hid the curve
    // Press and Toggle have the same effect on a check box. Using one to hide and the other to
    // show covers both.
    Act(w.CheckZhiLi1, QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(w.CheckZhiLi1->isChecked());
    QCOMPARE(w.Series1->count(), w.DayCount + 1);  // and drew it again
    QCOMPARE(w.TestYear, 2001);
}

void TestAccessibility::disabledButtonsDoNothing_data()
{
    QTest::addColumn<QString>("button");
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
    QVERIFY(!target->isEnabled());
    const bool wasChecked = target->isChecked();
    // The actions are sent although a disabled button may not list them, since a client can still
    // call doAction with a name it knows.
    for (const QString &action : {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()})
        Act(target, action);
    // A fixed wait, because the expected result is that nothing changes. A QTRY_ check would pass
    // at once, before a delayed click had its chance to arrive.
    QTest::qWait(20);
    QCOMPARE(target->isChecked(), wasChecked);
    QCOMPARE(w.PickedMode, 1);
    QCOMPARE(w.Series7->count(), w.DayCount + 1);
}

void TestAccessibility::actionReturnsBeforeAModalWindowOpens_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("帮助") << "SpeedBnHelp";
    QTest::newRow("关于") << "SpeedBnAbout";
}

void TestAccessibility::actionReturnsBeforeAModalWindowOpens()
{
    QFETCH(QString, button);
    DesktopSpy spy;
    spy.allowModalDialogs(true);
    TfrmMain w;
    QString opened;
    QTimer closer;
    // The modal window runs its own event loop, and the lines after the wait do not go on until it
    // closes. The timer fires inside that loop and closes the window from there. It repeats
    // because the window may not be up at the first tick. It is declared after `opened`, so it is
    // destroyed first and cannot write to a dead string.
    connect(&closer, &QTimer::timeout, this, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    closer.start(10);

    Act(w.findChild<QToolButton *>(button), QAccessibleActionInterface::pressAction());
    // If doAction called the handler directly, Act would sit in the dialog's loop until the timer
    // closed it, and `opened` would already be filled here.
    QVERIFY(opened.isEmpty());  // the action came back before the window's loop ran
    QTRY_VERIFY(!opened.isEmpty());
    QCOMPARE(opened, button == QLatin1String("SpeedBnHelp") ? QStringLiteral("TfrmHelp") : QStringLiteral("TfrmAbout"));
}

void TestAccessibility::labelsExposeTheirCurrentText_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("text");
    QTest::newRow("period caption") << "PanelYM" << "测试期间" << " 测试：1999年12月";
    // From 1999-12-25 to 2001-12-25 is 366 + 365 = 731 days, as the first of the two years
    // includes 29 February 2000.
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
    auto *widget = w.findChild<QLabel *>(label);
    QVERIFY(widget);
    QAccessibleInterface *iface = Iface(widget);
    const QString before = iface->text(QAccessible::Name);
    QCOMPARE(before, widget->text());
    // Drops what building and showing the window sent, so that the NameChanged count at the end
    // belongs to the steps below.
    events.clear();

    RunTest(w, QDate(1999, 12, 25));
    w.SpeedBnLieBiao->click();
    // The hover is sent straight to the button, so the test does not depend on where the real
    // pointer is. It gives the hint panel its text, which must still stand after the clicks.
    QMouseEvent hover(QEvent::MouseMove, QPointF(5, 5), w.UpBnYear->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.UpBnYear, &hover);
    // The run is in 2001, so the clicks go to 2000, then to 1999, and the third is refused. That
    // gives the period caption of December 1999 and the warning.
    for (int i = 0; i < 3; ++i)
        w.UpBnYear->click();  // back to the birth year, and refused there

    QCOMPARE(widget->text(), text);
    QCOMPARE(iface->text(QAccessible::Name), text);
    QCOMPARE(iface->text(QAccessible::Description), role);
    // A label whose text did not change owes no event, so the count is asked for only when the
    // text is a different one.
    if (before != text)
        QVERIFY(CountEvents(widget, QAccessible::NameChanged) > 0);
}

void TestAccessibility::refusedStepIsAnnouncedAsAlert()
{
    DesktopSpy spy;
    TfrmMain w;
    RunTest(w, QDate(1999, 12, 25));
    QCOMPARE(CountEvents(w.StatusPanels[2], QAccessible::Alert), 0);
    // December 2001 goes on to January 2002, so there is nothing to warn about.
    w.DownBnMonth->click();  // allowed: no alert
    QCOMPARE(CountEvents(w.StatusPanels[2], QAccessible::Alert), 0);
    w.SpeedBnYear->click();
    w.UpBnMonth->click();  // refused in the year span
    QCOMPARE(spy.beeps, 1);
    // One refused step gives one beep and one alert. The alert comes from the warning panel, whose
    // name already holds the warning text.
    QCOMPARE(CountEvents(w.StatusPanels[2], QAccessible::Alert), 1);
    QCOMPARE(Iface(w.StatusPanels[2])->text(QAccessible::Name), QStringLiteral("  警告提示：无法退到上一月！"));
}

void TestAccessibility::chartDescribesTheDayInFocus_data()
{
    QTest::addColumn<bool>("yearSpan");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("day");  // table index of the day in focus
    using K = QList<int>;
    // In the month span the index is the day of the month, 1 to 31 for December. In the year span
    // it counts from 0, so 1 January is 0 and 31 December 2001 is 364.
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
    // Clicked and not set by setChecked, so that the box's click handler hides the curve.
    w.CheckTiLi1->click();  // a hidden curve is not read
    QAccessibleInterface *chart = Iface(w.Chart1);
    events.clear();
    for (int key : keys)
        QTest::keyClick(w.Chart1, Qt::Key(key));

    const QString tip = w.CurveTipText(day);
    QVERIFY(!tip.isEmpty());
    QVERIFY(!tip.contains(QStringLiteral("体力（1）")));
    // The description is the period caption without its leading blank, a line break, and the same
    // text the curve tip shows for that day. Building it from CurveTipText keeps the two from
    // drifting apart.
    QCOMPARE(chart->text(QAccessible::Description), w.PanelYM->text().trimmed() + QLatin1Char('\n') + tip);
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("节律曲线图"));
    // One change is expected for each key, also where the day cannot move: Left twice on the first
    // day still counts 2, and no key counts 0.
    QCOMPARE(CountEvents(w.Chart1, QAccessible::DescriptionChanged), int(keys.size()));
    // The keys stayed with the chart: the period did not move.
    QCOMPARE(w.TestYear, 2001);
}

void TestAccessibility::chartKeysBeforeAnyTestPassThrough()
{
    DesktopSpy spy;
    TfrmMain w;
    QAccessibleInterface *chart = Iface(w.Chart1);
    QTest::keyClick(w.Chart1, Qt::Key_Right);
    QCOMPARE(CountEvents(w.Chart1, QAccessible::DescriptionChanged), 0);
    // With no run there is no day to describe, so the description is the period alone.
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
    // QApplication::focusWidget() is null while no window of the program is active, so the window
    // is made active before the keys are sent.
    QVERIFY(spy.showActiveAndGreeted(w));
    // The focus starts on a widget that is neither target, so finding it on the target proves that
    // the shortcut moved it.
    w.Chart1->setFocus();
    QTest::keySequence(&w, keys);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);

    // With the set-up panel open, the list does not show and the focus stays.
    if (focus == QLatin1String("Memo")) {
        w.SpeedBnNew->click();
        w.Chart1->setFocus();
        QTest::keySequence(&w, keys);
        QCOMPARE(QApplication::focusWidget(), w.Chart1);
    }
}

void TestAccessibility::spokenListLinesSkipTheLayout_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("firstLine");
    QTest::addColumn<QStringList>("lines");  // the first three spoken
    const QString date = QStringLiteral("\n\n\n 指定日期2001-12-25的数据\n========================\n"
                                        "        综合1=15\n        智力1=-76");
    QTest::newRow("standard note") << TfrmMain::StandardNote() << 6 << QStringList{"按标准测试无列表项"};
    QTest::newRow("date listing: blank lines, heading, rule")
        << date << 3 << QStringList{"指定日期2001-12-25的数据", "综合1=15", "智力1=-76"};
    QTest::newRow("value entries: rules between")
        << "1:2001-12-3综合1=45\n        智力1=9\n========================\n2:2001-12-4综合1=50" << 0
        << QStringList{"1:2001-12-3综合1=45", "智力1=9", "2:2001-12-4综合1=50"};
    QTest::newRow("only the closing line") << Listing::ClosingLine() << 0 << QStringList{"以下没有符合条件的数据"};
    // Where no line has text the index falls back to 0, which is still a line the caret can be put
    // on.
    QTest::newRow("blank lines only") << "\n  \n" << 0 << QStringList{};
    QTest::newRow("empty") << QString() << 0 << QStringList{};
}

void TestAccessibility::spokenListLinesSkipTheLayout()
{
    QFETCH(QString, text);
    QFETCH(int, firstLine);
    QFETCH(QStringList, lines);
    QCOMPARE(Spoken::FirstTextLine(text), firstLine);
    // The limit of 3 counts spoken lines and not lines of the text: the value entries have four
    // lines, one of them a rule, and all three others are returned.
    QCOMPARE(Spoken::TextLines(text, 3), lines);
}

void TestAccessibility::runIsSpoken_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("combined");
    QTest::addColumn<bool>("yearSpan");
    QTest::addColumn<QStringList>("message");  // its lines
    const QStringList dateList{"指定日期2001-12-25的数据", "综合1=15", "智力1=81", "体力1=-97", "情绪1=62"};
    QTest::newRow("standard, month") << 1 << false << false << QStringList{"测试：2001年12月", "您出生了731天"};
    QTest::newRow("standard, year") << 1 << false << true << QStringList{"测试：2001年", "您出生了731天"};
    QTest::newRow("date test: the list's first lines")
        << 3 << false << false << (QStringList{"测试：2001年12月", "您出生了731天"} + dateList);
    // The second person is born 2000-12-25 and so is 365 days old; 731 - 365 = 366 is the
    // difference spoken last.
    QTest::newRow("combined: each person's age")
        << 1 << true << false
        << QStringList{"测试：2001年12月", "被测人一出生了731天", "被测人二出生了365天", "俩人日龄差:366天"};
}

void TestAccessibility::runIsSpoken()
{
    QFETCH(int, mode);
    QFETCH(bool, combined);
    QFETCH(bool, yearSpan);
    QFETCH(QStringList, message);
    DesktopSpy spy;
    TfrmMain w;
    (yearSpan ? w.SpeedBnYear : w.SpeedBnMonth)->setChecked(true);
    // The steps of RunTest are written out here, as the second birthday and the check for silence
    // have to come before the run.
    w.SpeedBnNew->click();
    (mode == 1 ? w.SpeedBnBiaoZhun : mode == 2 ? w.SpeedBnDingZhi : w.SpeedBnRiQi)->click();
    if (combined) {
        w.RadioBnTwo->setChecked(true);
        TfrmMain::SetPickerDate(w.ShengRiDTPicker2, QDate(2000, 12, 25));
    }
    TfrmMain::SetPickerDate(w.ShengRiDTPicker1, QDate(1999, 12, 25));
    QVERIFY(SpokenNow().isEmpty());  // opening the panel and picking say nothing
    w.BnCeShi->click();
    // The list must hold exactly one message with its lines joined by line breaks. Separate
    // messages could cut each other off in a screen reader.
    QCOMPARE(SpokenNow(), QStringList{message.join(QLatin1Char('\n'))});

    // The span buttons run the test again, and say so.
    spoken.clear();
    (yearSpan ? w.SpeedBnMonth : w.SpeedBnYear)->click();
    const QStringList again = SpokenNow();
    QCOMPARE(again.size(), 1);
    // Only the period line is compared. The click went to the other span, so a year run is
    // followed by the month caption and a month run by the year caption.
    QCOMPARE(again.first().section(QLatin1Char('\n'), 0, 0), yearSpan ? "测试：2001年12月" : "测试：2001年");
}

void TestAccessibility::stepIsSpoken_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("message");
    QTest::newRow("month forward") << "DownBnMonth" << 1 << "测试：2002年1月";
    QTest::newRow("year back") << "UpBnYear" << 1 << "测试：2000年12月";
    // 2001 + 40 = 2041. The banner's notice comes in the same message as the period, on a second
    // line.
    QTest::newRow("forty years on: with the banner's notice")
        << "DownBnYear" << 40 << "测试：2041年12月\n提示：超市广告10年，稍后再见！";
    QTest::newRow("refused: the warning alone") << "UpBnYear" << 3 << "警告提示：无法退到上一年！";
    // 0 means that no run is made first. The loop in stepIsSpoken still clicks once, through
    // std::max(0, 1).
    QTest::newRow("refused before any run") << "DownBnMonth" << 0 << "警告提示：无法退到下一月！";
}

void TestAccessibility::stepIsSpoken()
{
    QFETCH(QString, button);
    QFETCH(int, times);
    QFETCH(QString, message);
    DesktopSpy spy;
    TfrmMain w;
    if (times > 0)
        RunTest(w, QDate(1999, 12, 25));
    SpokenNow();
    auto *step = w.findChild<QToolButton *>(button);
    for (int i = 0; i < std::max(times, 1); ++i) {
        // Cleared before each click, so the size check covers one step and, after the loop,
        // `spoken` holds the last step's message.
        spoken.clear();
        step->click();
        QCOMPARE(SpokenNow().size(), 1);  // one message a step
    }
    QCOMPARE(spoken.first(), message);
}

void TestAccessibility::warningFollowsTheStepsBeforeIt()
{
    DesktopSpy spy;
    TfrmMain w;
    RunTest(w, QDate(1999, 12, 25));
    SpokenNow();
    spoken.clear();
    // Keys faster than the program: three steps back in one pass, the last one refused.
    for (int i = 0; i < 3; ++i)
        w.UpBnYear->click();
    // The clicks are made without running events between them, so what they have to say is
    // gathered. The year 2000 passed on the way is not spoken; the last period reached and the
    // warning make one message.
    QCOMPARE(SpokenNow(), QStringList{QStringLiteral("测试：1999年12月\n警告提示：无法退到上一年！")});
}

void TestAccessibility::announcerIsNotInTheTree()
{
    DesktopSpy spy;
    TfrmMain w;
    RunTest(w, QDate(1999, 12, 25));
    // A message is spoken first, so the tree is looked at after the announcer has been used and
    // not just when it is idle.
    QVERIFY(!SpokenNow().isEmpty());
    QSet<QObject *> reached;
    Walk(Iface(&w), reached);
    QVERIFY(!reached.contains(w.findChild<Announcer *>()));
    // Nothing that a screen reader reviews shows the message.
    for (QObject *object : std::as_const(reached)) {
        QAccessibleInterface *iface = Iface(object);
        QVERIFY(!iface || iface->role() != QAccessible::Notification);
    }
}

void TestAccessibility::chartDayIsSpoken()
{
    DesktopSpy spy;
    TfrmMain w;
    RunTest(w, QDate(1990, 5, 1));
    SpokenNow();
    spoken.clear();
    events.clear();
    QTest::keyClick(w.Chart1, Qt::Key_Right);
    QCOMPARE(CountEvents(w.Chart1, QAccessible::DescriptionChanged), 1);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The description change carries the text; a second message would repeat it.
    QCOMPARE(SpokenNow(), QStringList{});
#else
    // On older Qt the day is spoken as a message of its own. Right moves from the first day to the
    // second, hence the tip for index 2.
    QCOMPARE(SpokenNow(), QStringList{w.CurveTipText(2)});
    QVERIFY(spoken.first().startsWith(QLatin1String("2001-12-2\n")));
    spoken.clear();
    QTest::keyClick(w.Chart1, Qt::Key_End);
    QTest::keyClick(w.Chart1, Qt::Key_Left);
    // Keys faster than the event loop give one message, the day the keys left.
    QCOMPARE(SpokenNow(), QStringList{w.CurveTipText(30)});
#endif
}

void TestAccessibility::listCaretReadsLineByLine_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("firstLine");
    QTest::addColumn<QString>("firstText");
    QTest::newRow("standard note") << 1 << 6 << "    按标准测试无列表项";
    QTest::newRow("date listing") << 3 << 3 << " 指定日期2001-12-25的数据";
    // Just the start of the first entry is given, since the day it falls on depends on the values
    // looked for.
    QTest::newRow("value listing") << 2 << 0 << "1:2001-12-";
}

void TestAccessibility::listCaretReadsLineByLine()
{
    QFETCH(int, mode);
    QFETCH(int, firstLine);
    QFETCH(QString, firstText);
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    RunTest(w, QDate(1999, 12, 25), mode);
    w.SpeedBnLieBiao->click();
    const QString text = w.Memo->toPlainText();
    if (mode == 1)
        QCOMPARE(text, TfrmMain::StandardNote());  // the text is as it was
    QVERIFY(w.Memo->hasFocus() || (w.Memo->setFocus(), true));

    QAccessibleTextInterface *reader = Iface(w.Memo)->textInterface();
    QVERIFY(reader);
    auto lineAtCaret = [reader] {
        int start = 0, end = 0;
        // The reader is asked for the line around the caret as it is laid out, so a wrapped line
        // comes in parts. `start` and `end` are filled because the call needs somewhere to put
        // them; the test does not use them.
        return reader->textAtOffset(reader->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    };
    QCOMPARE(w.Memo->textCursor().blockNumber(), firstLine);
    QVERIFY2(lineAtCaret().remove(QLatin1Char('\n')).startsWith(firstText), qPrintable(lineAtCaret()));

    // Down moves the caret a line and tells the reader; Up comes back.
    events.clear();
    QTest::keyClick(w.Memo, Qt::Key_Down);
    const bool hasNext = firstLine + 1 < w.Memo->document()->blockCount();
    QCOMPARE(w.Memo->textCursor().blockNumber(), hasNext ? firstLine + 1 : firstLine);
    if (hasNext) {
        QVERIFY(CountEvents(w.Memo, QAccessible::TextCaretMoved) > 0);
        // The line as shown: a long one is read in its wrapped parts.
        const QString next = lineAtCaret().remove(QLatin1Char('\n'));
        QVERIFY(!next.isEmpty());
        // startsWith and not equality, because `next` may be the first wrapped part of the block.
        QVERIFY(w.Memo->document()->findBlockByNumber(firstLine + 1).text().startsWith(next));
        QTest::keyClick(w.Memo, Qt::Key_Up);
        QCOMPARE(w.Memo->textCursor().blockNumber(), firstLine);
    }
    // Moving through the list must leave its text as it was.
    QCOMPARE(w.Memo->toPlainText(), text);
    QCOMPARE(w.Memo->cursorWidth(), 0);  // no caret is drawn
}

void TestAccessibility::panelKeysRunAndCancel_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("runs");
    QTest::newRow("Return in a birthday") << "ShengRiDTPicker1" << int(Qt::Key_Return) << true;
    QTest::newRow("Enter in a value box") << "EdZongHe1" << int(Qt::Key_Enter) << true;
    QTest::newRow("Return on a radio button") << "RadioBnOne" << int(Qt::Key_Return) << true;
    QTest::newRow("Return on 测试") << "BnCeShi" << int(Qt::Key_Return) << true;
    QTest::newRow("Return on 取消") << "BnQuXiao" << int(Qt::Key_Return) << false;
    QTest::newRow("Escape in a birthday") << "ShengRiDTPicker1" << int(Qt::Key_Escape) << false;
    QTest::newRow("Escape on 测试") << "BnCeShi" << int(Qt::Key_Escape) << false;
}

void TestAccessibility::panelKeysRunAndCancel()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, runs);
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    w.SpeedBnNew->click();
    // The value boxes are enabled in this mode, and a disabled box could not take the focus that
    // the EdZongHe1 row needs.
    w.SpeedBnDingZhi->click();
    TfrmMain::SetPickerDate(w.ShengRiDTPicker1, QDate(1999, 12, 25));
    auto *target = w.findChild<QWidget *>(focus);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key(key));

    // The panel closes both after a run and after a cancel, so DayCount is what tells the two
    // apart.
    QVERIFY(w.PanelLR->isHidden());
    QCOMPARE(w.DayCount != 0, runs);
    QCOMPARE(w.SetupPending, runs);  // a cancel drops the set-up, a run keeps it for steps
    // value(0) gives an empty string when nothing was spoken, so the comparison fails cleanly
    // where first() would read past the list. The first two lines are enough here, as a value run
    // may add lines from its list.
    if (runs)
        QCOMPARE(SpokenNow().value(0).section(QLatin1Char('\n'), 0, 1), QStringLiteral("测试：2001年12月\n您出生了731天"));
    // 测试 is the panel's default button, in its state but not in its look.
    QVERIFY(Iface(w.BnCeShi)->state().defaultButton);
    QVERIFY(!Iface(w.BnQuXiao)->state().defaultButton);
    QVERIFY(!w.BnCeShi->isDefault());
}

void TestAccessibility::pageKeysFromTheListAndPickers_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    // The run is in December 2001. A year back or on keeps month 12, a month on gives January
    // 2002, and the plain PgDn in the list leaves the period alone.
    QTest::newRow("list, Ctrl+PgUp: a year back") << "Memo" << QKeySequence(Qt::CTRL | Qt::Key_PageUp) << 2000 << 12;
    QTest::newRow("list, Ctrl+PgDn: a year on") << "Memo" << QKeySequence(Qt::CTRL | Qt::Key_PageDown) << 2002 << 12;
    QTest::newRow("list, PgDn pages the list") << "Memo" << QKeySequence(Qt::Key_PageDown) << 2001 << 12;
    QTest::newRow("chart, PgDn: a month on") << "Chart1" << QKeySequence(Qt::Key_PageDown) << 2002 << 1;
    QTest::newRow("chart, Ctrl+PgUp: a year back") << "Chart1" << QKeySequence(Qt::CTRL | Qt::Key_PageUp) << 2000 << 12;
}

void TestAccessibility::pageKeysFromTheListAndPickers()
{
    QFETCH(QString, focus);
    QFETCH(QKeySequence, keys);
    QFETCH(int, year);
    QFETCH(int, month);
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    RunTest(w, QDate(1999, 12, 25), 2);  // the value list opens by itself
    QVERIFY(!w.PanelMemo->isHidden());
    auto *target = w.findChild<QWidget *>(focus);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    const int firstLine = w.Memo->textCursor().blockNumber();
    // A key sequence packs key and modifiers together, while keyClick takes them apart, so both
    // are drawn from its first entry.
    QTest::keyClick(target, Qt::Key(keys[0].key()), keys[0].keyboardModifiers());
    QCOMPARE(w.TestYear, year);
    QCOMPARE(w.TestMonth, month);
    // The row where the period stays must show that the key did something, and it does so by the
    // caret having moved down.
    if (focus == QLatin1String("Memo") && year == 2001)
        QVERIFY(w.Memo->textCursor().blockNumber() > firstLine);  // paged inside the list

    // In the set-up panel's picker the keys stay with the picker, also with Ctrl: the
    // period stays, and so does the panel.
    w.SpeedBnNew->click();
    w.ShengRiDTPicker1->setFocus();
    // The same key goes to the picker, and the expected period is still the one reached above: a
    // second step would show as a wrong year or month.
    QTest::keyClick(w.ShengRiDTPicker1, Qt::Key(keys[0].key()), keys[0].keyboardModifiers());
    QCOMPARE(w.TestYear, year);
    QCOMPARE(w.TestMonth, month);
    QVERIFY(!w.PanelLR->isHidden());
}

// Builds the application object and runs the slots. The moc output is included below it because
// the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
