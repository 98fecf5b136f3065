// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The program by finger on a touch screen: the chart's gestures (one finger zooms and
// restores, two move the curves, a finger held still asks for the menu), a date set
// through the platform's date entry with the checks a typed one gets, and the status
// bar's hint naming the touch gestures. With a mouse none of it is there.
#include "chartview.h"
#include "desktopspy.h"
#include "help.h"
#include "main.h"

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QLineSeries>
#include <QPointingDevice>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScroller>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QValueAxis>

#include <memory>

namespace {

const QDate Born2000(2000, 1, 1);

// A personal standard test of the month, in a window of 1280 x 800.
void ShowAndRun(DesktopSpy &spy, TfrmMain &w)
{
    w.resize(1280, 800);
    QVERIFY(spy.showActiveAndGreeted(w));
    w.SpeedBnMonth->setChecked(true);
    w.SpeedBnNew->click();
    w.RadioBnOne->click();
    w.SpeedBnBiaoZhun->click();
    TfrmMain::SetPickerDate(w.ShengRiDTPicker1, Born2000);
    w.BnCeShi->click();
    QCoreApplication::processEvents();
    QVERIFY(w.DayCount > 0);
}

// A window on a touch screen, with a personal test of the month run in it (ShowAndRun).
struct TouchRun
{
    TouchRun()
    {
        spy.touchScreen = true;
        window = std::make_unique<TfrmMain>();
        ShowAndRun(spy, *window);
    }
    DesktopSpy spy;
    std::unique_ptr<TfrmMain> window;
};

// Viewport position of a fraction of the plot area (0,0 its top left, 1,1 its bottom right).
QPoint InPlot(const TfrmMain &w, const QPointF &fraction)
{
    const QRectF area = w.Chart1->chart()->plotArea();
    const QPointF inChart(area.left() + fraction.x() * area.width(), area.top() + fraction.y() * area.height());
    return w.Chart1->mapFromScene(w.Chart1->chart()->mapToScene(inChart));
}

QPointingDevice *TouchScreen()
{
    static QPointingDevice *device = QTest::createTouchDevice();
    return device;
}

// Fingers put down at `from`, moved in four steps to `to` and lifted (one finger a pair).
void Fingers(TfrmMain &w, const QList<QPair<QPointF, QPointF>> &moves)
{
    QWidget *viewport = w.Chart1->viewport();
    auto press = QTest::touchEvent(viewport, TouchScreen());
    for (int id = 0; id < moves.size(); ++id)
        press.press(id, InPlot(w, moves[id].first));
    press.commit();
    for (int step = 1; step <= 4; ++step) {
        auto move = QTest::touchEvent(viewport, TouchScreen());
        for (int id = 0; id < moves.size(); ++id)
            move.move(id, InPlot(w, moves[id].first + (moves[id].second - moves[id].first) * step / 4));
        move.commit();
    }
    auto release = QTest::touchEvent(viewport, TouchScreen());
    for (int id = 0; id < moves.size(); ++id)
        release.release(id, InPlot(w, moves[id].second));
    release.commit();
    QCoreApplication::processEvents();
}

// A finger swiped up over `view` at a phone's pace and lifted while moving.
void Swipe(QWidget *view)
{
    const int x = view->width() / 2;
    QPoint at(x, view->height() * 3 / 4);
    QTest::touchEvent(view, TouchScreen()).press(0, at).commit();
    for (int step = 0; step < 8; ++step) {
        QTest::qWait(10);
        at.ry() -= view->height() / 16;
        QTest::touchEvent(view, TouchScreen()).move(0, at).commit();
    }
    QTest::touchEvent(view, TouchScreen()).release(0, at).commit();
}

// A view that takes a finger's touch itself, as the scrolled text views do.
class TouchTaker : public QWidget
{
public:
    explicit TouchTaker(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_AcceptTouchEvents); }

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            event->accept();
            return true;
        default:
            return QWidget::event(event);
        }
    }
};

} // namespace

class TestTouch : public QObject
{
    Q_OBJECT

private slots:
    void chartGestures_data();
    void chartGestures();
    void heldStillAsksForTheMenu();
    void tapShowsTheDaysTip();
    void pinchZooms();
    void dateByTheDateEntry_data();
    void dateByTheDateEntry();
    void gestureHint();
    void legendBoxByItsWholeTarget();
    void swipeScrollsText_data();
    void swipeScrollsText();
};

void TestTouch::chartGestures_data()
{
    QTest::addColumn<bool>("zoomFirst");
    QTest::addColumn<int>("fingers");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("zoomed");
    QTest::addColumn<int>("minMoves");  // -1 the day axis starts earlier, 0 unchanged, 1 later
    QTest::newRow("one finger to the lower right zooms") << false << 1 << QPointF(0.2, 0.2) << QPointF(0.6, 0.7) << true << 1;
    QTest::newRow("one finger to the left restores") << true << 1 << QPointF(0.7, 0.5) << QPointF(0.2, 0.5) << false << 0;
    QTest::newRow("a tap that slips to the lower right does not zoom") << false << 1 << QPointF(0.5, 0.5) << QPointF(0.503, 0.505) << false << 0;
    QTest::newRow("one finger to the upper right does nothing") << false << 1 << QPointF(0.2, 0.7) << QPointF(0.6, 0.2) << false << 0;
    QTest::newRow("two fingers to the right move the curves") << false << 2 << QPointF(0.3, 0.4) << QPointF(0.6, 0.4) << false << -1;
    QTest::newRow("two fingers to the left move them back") << false << 2 << QPointF(0.6, 0.4) << QPointF(0.3, 0.4) << false << 1;
}

void TestTouch::chartGestures()
{
    QFETCH(bool, zoomFirst);
    QFETCH(int, fingers);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, zoomed);
    QFETCH(int, minMoves);
    TouchRun run;
    TfrmMain &w = *run.window;
    QSignalSpy menu(w.Chart1, &ChartView::contextMenuRequested);
    if (zoomFirst) {
        Fingers(w, {{{0.2, 0.2}, {0.6, 0.7}}});
        QVERIFY(w.Chart1->chart()->isZoomed());
    }
    const qreal before = w.AxisX->min();
    QList<QPair<QPointF, QPointF>> moves;
    for (int k = 0; k < fingers; ++k)
        moves.append({from + QPointF(0, 0.2 * k), to + QPointF(0, 0.2 * k)});
    Fingers(w, moves);
    QCOMPARE(w.Chart1->chart()->isZoomed(), zoomed);
    const qreal after = w.AxisX->min();
    if (minMoves == 0 && !zoomFirst)
        QCOMPARE(after, before);
    if (zoomFirst) {
        QCOMPARE(w.AxisX->min(), 0.0);
        QCOMPARE(w.AxisX->max(), double(w.DayCount));
    }
    if (minMoves > 0)
        QVERIFY2(after > before + 1, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
    if (minMoves < 0)
        QVERIFY2(after < before - 1, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
    QCOMPARE(menu.count(), 0);
}

void TestTouch::heldStillAsksForTheMenu()
{
    TouchRun run;
    TfrmMain &w = *run.window;
    QSignalSpy menu(w.Chart1, &ChartView::contextMenuRequested);
    QWidget *viewport = w.Chart1->viewport();
    const QPoint at = InPlot(w, {0.5, 0.5});
    const auto *hold = w.Chart1->findChild<QTimer *>(QStringLiteral("holdTimer"));
    QVERIFY(hold);
    QTest::touchEvent(viewport, TouchScreen()).press(0, at).commit();
    // Within about half a second, whatever the platform's press-and-hold takes.
    QVERIFY(hold->isActive());
    QVERIFY2(hold->interval() <= 500, qPrintable(QString::number(hold->interval())));
    // The menu opens while the finger is down, where it was put down.
    QTRY_COMPARE(menu.count(), 1);
    QCOMPARE(menu.first().first().toPoint(), at);
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QSignalSpy chosen(qobject_cast<QMenu *>(popup), &QMenu::triggered);
    // The finger's lift under the open menu runs none of its commands.
    QTest::touchEvent(viewport, TouchScreen()).release(0, at).commit();
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activePopupWidget(), popup);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(menu.count(), 1);
    QVERIFY(!w.Chart1->chart()->isZoomed());
    popup->close();

    // A finger that moves is a drag, never a menu, however long it stays.
    QTest::touchEvent(viewport, TouchScreen()).press(0, at).commit();
    QTest::touchEvent(viewport, TouchScreen()).move(0, at + QPoint(60, 40)).commit();
    QVERIFY(!hold->isActive());
    QTest::qWait(hold->interval() + 100);
    QTest::touchEvent(viewport, TouchScreen()).release(0, at + QPoint(60, 40)).commit();
    QCOMPARE(menu.count(), 1);
    QVERIFY(w.Chart1->chart()->isZoomed());
}

// A tap marks the day under the finger and shows its tip there, kept until the next touch;
// a tap beside it shows the next day's, and a drag hides it.
void TestTouch::tapShowsTheDaysTip()
{
    TouchRun run;
    TfrmMain &w = *run.window;
    QWidget *viewport = w.Chart1->viewport();
    QSignalSpy tapped(w.Chart1, &ChartView::dayTapped);
    QSignalSpy menu(w.Chart1, &ChartView::contextMenuRequested);
    const auto tap = [&](const QPoint &at) {
        QTest::touchEvent(viewport, TouchScreen()).press(0, at).commit();
        QTest::touchEvent(viewport, TouchScreen()).move(0, at + QPoint(2, 3)).commit();  // a finger slips
        QTest::touchEvent(viewport, TouchScreen()).release(0, at + QPoint(2, 3)).commit();
        QCoreApplication::processEvents();
    };
    const auto atDay = [&](int day) {
        return InPlot(w, {(day - w.AxisX->min()) / (w.AxisX->max() - w.AxisX->min()), 0.5});
    };
    const int day = 10;
    tap(atDay(day));
    QCOMPARE(tapped.count(), 1);
    QCOMPARE(tapped.first().at(0).toInt(), day);
    QCOMPARE(w.Chart1->Overlay().GuideDay(), day);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), w.CurveTipText(day));
    QVERIFY(!w.Chart1->chart()->isZoomed());
    // The tip lies where the finger touched.
    const QPoint global = viewport->mapToGlobal(atDay(day));
    const QWidget *tip = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::ToolTip && window->isVisible())
            tip = window;
    QVERIFY(tip);
    QVERIFY2(QLineF(tip->geometry().topLeft(), global).length() < 40,
             qPrintable(QStringLiteral("tip at %1,%2, tap at %3,%4").arg(tip->x()).arg(tip->y()).arg(global.x()).arg(global.y())));

    tap(atDay(day + 1));
    QCOMPARE(w.Chart1->Overlay().GuideDay(), day + 1);
    QTRY_COMPARE(QToolTip::text(), w.CurveTipText(day + 1));
    // The same day again: its tip, shown anew and kept, not the last one going.
    tap(atDay(day + 1));
    QTest::qWait(500);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), w.CurveTipText(day + 1));

    Fingers(w, {{{0.2, 0.2}, {0.6, 0.7}}});
    QCOMPARE(w.Chart1->Overlay().GuideDay(), -1);
    QTRY_VERIFY(!QToolTip::isVisible());
    QCOMPARE(tapped.count(), 3);
    QCOMPARE(menu.count(), 0);

    // A touch of another view that takes the finger itself (no mouse press for Qt to
    // end the tip by) ends it at once.
    TouchTaker other(&w);
    other.setGeometry(0, 0, 100, 100);
    other.show();
    other.raise();
    tap(atDay(day));
    QTRY_VERIFY(QToolTip::isVisible());
    QTest::qWait(500);
    QVERIFY(QToolTip::isVisible());
    QTest::touchEvent(&other, TouchScreen()).press(0, QPoint(50, 50)).commit();
    QVERIFY(!QToolTip::isVisible());
    QTest::touchEvent(&other, TouchScreen()).release(0, QPoint(50, 50)).commit();
}

// Two fingers spread zoom about their middle, closed they zoom out as far as the full view.
void TestTouch::pinchZooms()
{
    TouchRun run;
    TfrmMain &w = *run.window;
    const qreal fullSpan = w.AxisX->max() - w.AxisX->min();
    QCOMPARE(fullSpan, double(w.DayCount));
    const qreal middleDay = (w.AxisX->min() + w.AxisX->max()) / 2;
    Fingers(w, {{{0.4, 0.5}, {0.2, 0.5}}, {{0.6, 0.5}, {0.8, 0.5}}});
    QVERIFY(w.Chart1->chart()->isZoomed());
    const qreal span = w.AxisX->max() - w.AxisX->min();
    QVERIFY2(span < fullSpan / 2, qPrintable(QString::number(span)));
    // The day under the fingers' middle stays there.
    QVERIFY2(qAbs((w.AxisX->min() + w.AxisX->max()) / 2 - middleDay) < 1,
             qPrintable(QStringLiteral("%1 .. %2").arg(w.AxisX->min()).arg(w.AxisX->max())));
    // Closed a little: out a little; closed past the full view: the full view.
    Fingers(w, {{{0.3, 0.5}, {0.35, 0.5}}, {{0.7, 0.5}, {0.65, 0.5}}});
    const qreal wider = w.AxisX->max() - w.AxisX->min();
    QVERIFY2(wider > span && wider < fullSpan, qPrintable(QStringLiteral("%1 -> %2").arg(span).arg(wider)));
    Fingers(w, {{{0.2, 0.5}, {0.45, 0.5}}, {{0.8, 0.5}, {0.55, 0.5}}});
    QVERIFY(!w.Chart1->chart()->isZoomed());
    QCOMPARE(w.AxisX->min(), 0.0);
    QCOMPARE(w.AxisX->max(), double(w.DayCount));
}

void TestTouch::dateByTheDateEntry_data()
{
    QTest::addColumn<bool>("touch");
    QTest::addColumn<QDate>("entered");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QStringList>("messages");
    const QDate today(2001, 12, 25);
    QTest::newRow("a birthday") << true << QDate(1990, 5, 17) << QDate(1990, 5, 17) << 0 << QStringList();
    QTest::newRow("a future birthday is refused")
        << true << QDate(2002, 1, 1) << today << 1 << QStringList{QStringLiteral("不能指定未来的生日！")};
    QTest::newRow("a mouse keeps the sections") << false << QDate(1990, 5, 17) << today << 0 << QStringList();
}

void TestTouch::dateByTheDateEntry()
{
    QFETCH(bool, touch);
    QFETCH(QDate, entered);
    QFETCH(QDate, shown);
    QFETCH(int, beeps);
    QFETCH(QStringList, messages);
    DesktopSpy spy;
    spy.touchScreen = touch;
    TfrmMain w;
    w.resize(1280, 800);
    QVERIFY(spy.showActiveAndGreeted(w));
    w.SpeedBnNew->click();
    spy.clear();
    QWidget *picker = nullptr;
    spy.onChooseDate = [&](QWidget *asked, const Desktop::DateChosen &then) {
        picker = asked;
        then(entered);
        return true;
    };
    QLineEdit *edit = w.ShengRiDTPicker1->findChild<QLineEdit *>();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    QCoreApplication::processEvents();
    QCOMPARE(spy.dateEntries.size(), touch ? 1 : 0);
    if (touch) {
        QCOMPARE(picker, static_cast<QWidget *>(w.ShengRiDTPicker1));
        QCOMPARE(spy.dateEntries.first(), QDate(2001, 12, 25));
    } else {
        // The click selected the year, as on the desktop.
        QCOMPARE(edit->selectedText(), QStringLiteral("2001"));
    }
    QCOMPARE(w.ShengRiDTPicker1->date(), shown);
    QCOMPARE(spy.beeps, beeps);
    QCOMPARE(spy.messages, messages);
}

void TestTouch::gestureHint()
{
    for (const bool touch : {false, true}) {
        DesktopSpy spy;
        spy.touchScreen = touch;
        TfrmMain w;
        ShowAndRun(spy, w);
        QWidget *viewport = w.Chart1->viewport();
        const QPoint at = InPlot(w, {0.5, 0.5});
        if (touch) {
            QTest::touchEvent(viewport, TouchScreen()).press(0, at).commit();
            QTest::touchEvent(viewport, TouchScreen()).release(0, at).commit();
        } else {
            QTest::mouseMove(viewport, at);
            QMouseEvent move(QEvent::MouseMove, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
        }
        const QString hint = w.StatusPanels[1]->text();
        if (touch)
            QCOMPARE(hint, QStringLiteral("  操作提示：单指轻点显示当天数值；单指往右下拖动放大曲线，往左拖动还原曲线；"
                                          "双指拖动可移动曲线；双指张合可缩放曲线；长按打开菜单（保存、复制、打印）。"));
        else
            QCOMPARE(hint, QStringLiteral("  操作提示：按左键往右下拖动放大曲线，往左拖动还原曲线；按右键拖动可移动曲线。"));
    }
}

// A series box answers a tap anywhere on its finger-sized target, under its entry too; with
// a mouse the box keeps its design size and answers a click as before.
void TestTouch::legendBoxByItsWholeTarget()
{
    for (const bool touch : {false, true}) {
        DesktopSpy spy;
        spy.touchScreen = touch;
        TfrmMain w;
        ShowAndRun(spy, w);
        QCheckBox *box = w.CheckZhiLi1;
        QVERIFY(box->isChecked());
        if (!touch)
            QCOMPARE(box->size(), QSize(13, 17));
        else
            QVERIFY2(box->width() > w.LegendEntries[1]->width(), "the box does not reach under its entry");
        // Under the entry's far end by touch; on the middle of the small box with a mouse.
        const QPoint at = touch ? QPoint(box->width() - 3, box->height() / 2) : box->rect().center();
        QTest::mouseClick(box, Qt::LeftButton, {}, at);
        QVERIFY(!box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, at);
        QVERIFY(box->isChecked());
    }
}

void TestTouch::swipeScrollsText_data()
{
    QTest::addColumn<bool>("touch");
    QTest::addColumn<bool>("help");
    QTest::newRow("the result list by finger") << true << false;
    QTest::newRow("Help by finger") << true << true;
    QTest::newRow("the result list with a mouse") << false << false;
    QTest::newRow("Help with a mouse") << false << true;
}

// A swipe scrolls the text and lets it run on after the finger is lifted, selecting
// nothing; with a mouse there is no scroller, and a drag selects as on the desktop.
void TestTouch::swipeScrollsText()
{
    QFETCH(bool, touch);
    QFETCH(bool, help);
    DesktopSpy spy;
    spy.touchScreen = touch;
    TfrmMain w;
    ShowAndRun(spy, w);
    std::unique_ptr<TfrmHelp> helpWindow;
    QPlainTextEdit *text = nullptr;
    if (help) {
        helpWindow = std::make_unique<TfrmHelp>(&w);
        helpWindow->resize(390, 500);
        helpWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(helpWindow.get()));
        text = helpWindow->Memo;
    } else {
        // A listing of every day of the month: each day's values are at least -99.
        w.SpeedBnNew->click();
        w.SpeedBnDingZhi->click();
        for (QLineEdit *box : {w.EdZongHe1, w.EdZhiLi1, w.EdTiLi1, w.EdQingXu1})
            box->setText(QStringLiteral("-99"));
        w.BnCeShi->click();
        QVERIFY(!w.PanelMemo->isHidden());
        text = w.Memo;
    }
    QCoreApplication::processEvents();
    QWidget *viewport = text->viewport();
    QScrollBar *bar = text->verticalScrollBar();
    QVERIFY2(bar->maximum() > 5, "too little text to scroll");
    QCOMPARE(QScroller::hasScroller(viewport), touch);
    if (!touch) {
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(viewport, QPoint(viewport->width() / 2, viewport->height() / 2));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(viewport->width() / 2, viewport->height() / 2));
        QVERIFY(text->textCursor().hasSelection());
        return;
    }
    Swipe(viewport);
    const int lifted = bar->value();
    QVERIFY2(lifted > 0, "the swipe did not scroll");
    // The text went with the finger, a line for each line's height it moved.
    const int lines = viewport->height() / 2 / text->fontMetrics().lineSpacing();
    QVERIFY2(lifted <= lines + 2, qPrintable(QStringLiteral("%1 lines for %2").arg(lifted).arg(lines)));
    QTRY_VERIFY2(bar->value() > lifted, "the text stopped with the finger");
    QTRY_COMPARE(QScroller::scroller(viewport)->state(), QScroller::Inactive);
    QVERIFY2(!text->textCursor().hasSelection(), qPrintable(text->textCursor().selectedText().left(40)));
}

QTEST_MAIN(TestTouch)
#include "test_touch.moc"
