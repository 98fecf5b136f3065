// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The program by finger on a touch screen: the chart's gestures (one finger zooms and
// restores, two move the curves, a finger held still asks for the menu), a date set
// through the platform's date entry with the checks a typed one gets, and the status
// bar's hint naming the touch gestures. With a mouse none of it is there.
#include "chartview.h"
#include "desktopspy.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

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

} // namespace

class TestTouch : public QObject
{
    Q_OBJECT

private slots:
    void chartGestures_data();
    void chartGestures();
    void heldStillAsksForTheMenu();
    void dateByTheDateEntry_data();
    void dateByTheDateEntry();
    void gestureHint();
    void legendBoxByItsWholeTarget();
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
    DesktopSpy spy;
    spy.touchScreen = true;
    TfrmMain w;
    ShowAndRun(spy, w);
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
    DesktopSpy spy;
    spy.touchScreen = true;
    TfrmMain w;
    ShowAndRun(spy, w);
    QSignalSpy menu(w.Chart1, &ChartView::contextMenuRequested);
    QWidget *viewport = w.Chart1->viewport();
    const QPoint at = InPlot(w, {0.5, 0.5});
    QTest::touchEvent(viewport, TouchScreen()).press(0, at).commit();
    QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 300);
    // Open only once the finger is lifted, where it was put down.
    QCOMPARE(menu.count(), 0);
    QTest::touchEvent(viewport, TouchScreen()).release(0, at).commit();
    QCOMPARE(menu.count(), 1);
    QCOMPARE(menu.first().first().toPoint(), at);
    QVERIFY(!w.Chart1->chart()->isZoomed());
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    popup->close();

    // A finger that moves is a drag, never a menu, however long it stays.
    QTest::touchEvent(viewport, TouchScreen()).press(0, at).commit();
    QTest::touchEvent(viewport, TouchScreen()).move(0, at + QPoint(60, 40)).commit();
    QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 300);
    QTest::touchEvent(viewport, TouchScreen()).release(0, at + QPoint(60, 40)).commit();
    QCOMPARE(menu.count(), 1);
    QVERIFY(w.Chart1->chart()->isZoomed());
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
            QCOMPARE(hint, QStringLiteral("  操作提示：单指往右下拖动放大曲线，往左拖动还原曲线；双指拖动可移动曲线；"
                                          "长按打开菜单（保存、复制、打印）。"));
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

QTEST_MAIN(TestTouch)
#include "test_touch.moc"
