// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Status-bar hints, the banner's mail link, closing the program, dragging the floating panels.
#include "chartview.h"
#include "desktop.h"
#include "desktopspy.h"
#include "main.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

namespace {

// Drives a real main window with simulated mouse input and checks the status texts, opened links,
// cursor and panel positions that follow. Each test builds its own Shown, which waits until the
// window is ready, and looks up controls by object name through find(). The functions ending in
// _data fill rows that the test of the same name fetches column by column, and these setup values
// tell hints() what to disable, hide or show before the pointer moves. The cursor outlives a
// single window, so it is reset after each test.
enum Setup { Plain, Disabled, NoBanner, SetupPanel, ResultPanel };

// hints() writes this into panel 2 before the pointer moves, so a row that expects it back proves
// that panel 2 was left alone.
const QString Warning = QStringLiteral("  警告提示：无法退到上一月！");

// A shown main window with the greeting answered.
struct Shown
{
    // Declared before the window, so it is constructed first and destroyed last, and is in place
    // for the window's whole life.
    DesktopSpy spy;
    TfrmMain w;
    Shown()
    {
        w.show();
        // qFatal ends the whole run, not just the current test: without an exposed window no mouse
        // test means anything.
        if (!QTest::qWaitForWindowExposed(&w))
            qFatal("main window not exposed");
        // Keeps the event loop running for up to five seconds until the message arrives.
        // closeEndsProgramAtOnce() later relies on this count of one.
        QTRY_COMPARE_WITH_TIMEOUT(spy.messages.size(), 1, 5000);
    }
    // Returns the widget that must receive the mouse events, or null when no child has that name.
    QWidget *find(const QString &name)
    {
        // Returns before the panels are made, so the chart rows run without them.
        if (name == QLatin1String("Chart1"))
            return w.Chart1->viewport();
        // The floating panels are made at their first use (test_firstuse); made here, their
        // controls are found by name.
        w.SetupPart.Ensure();
        w.ListPart.Ensure();
        auto *widget = w.findChild<QWidget *>(name);
        // A scroll area takes mouse input on its viewport, so events sent to the area itself would
        // miss the real path. The cast also accepts a null widget and then yields null.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
            return area->viewport();
        return widget;
    }
};

} // namespace

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot of this name after every data row, also after a failed one.
    void cleanup();
    void hints_data();
    void hints();
    void bannerClick_data();
    void bannerClick();
    void closeEndsProgramAtOnce();
    void drag_data();
    void drag();
    void draggedPanelKeepsItsPlace();
};

void TestShell::cleanup()
{
    // A failed drag must not leave its cursor to the next test.
    Desktop::SetScreenCursor(Qt::ArrowCursor);
}

void TestShell::hints_data()
{
    // Names and types here must match the QFETCH lines in hints().
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("at");  // null: the control's centre
    // The enum travels as a plain int: rows cast it and hints() compares the number with the
    // enumerators.
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("panel1");
    QTest::addColumn<QString>("panel2");

    const struct
    {
        // Serves both as the object name to look up and as the row's tag.
        const char *name;
        const char *hint;
    } buttons[] = {
        {"SpeedBnNew", "  操作提示：输入生日、日期等原始数据，以便进行测试。"},
        {"SpeedBnLieBiao", "  操作提示：打开列表窗口，以文本的方式显示测试结果。"},
        {"SpeedBnBiaoZhun", "  操作提示：系统默认方式进行测试。"},
        {"SpeedBnDingZhi", "  操作提示：设定预想的数值进行测试，测出该节律值是哪几天。"},
        {"SpeedBnRiQi", "  操作提示：设定具体日期进行测试，测出该日期的节律值是多少。"},
        {"UpBnYear", "  操作提示：测试上一年的节律值。"},
        {"UpBnMonth", "  操作提示：测试上一月的节律值。"},
        {"DownBnMonth", "  操作提示：测试下一月的节律值。"},
        {"DownBnYear", "  操作提示：测试下一年的节律值。"},
        {"SpeedBnYear", "  操作提示：一次测试一年的节律值。"},
        {"SpeedBnMonth", "  操作提示：一次测试一月的节律值。"},
        {"SpeedBnHelp", "  操作提示：关于使用方法、生物节律------的介绍。"},
        {"SpeedBnAbout", "  操作提示：版本、作者及其他。"},
        {"SpeedBnClose", "  操作提示：退出（关闭）该软件。"},
    };
    // Buttons write panel 1 only: a warning in panel 2 survives moves over the toolbar.
    for (const auto &b : buttons)
        QTest::newRow(b.name) << QString::fromLatin1(b.name) << QPoint() << int(Plain)
                              << QString::fromUtf8(b.hint) << Warning;

    // The chart writes both panels. The bare prefix expected in panel 2 shows that it replaces a
    // warning, where the buttons keep it.
    const QString chart = QStringLiteral("  操作提示：按左键往右下拖动放大曲线，往左拖动还原曲线；按右键拖动可移动曲线。");
    QTest::newRow("Chart1") << "Chart1" << QPoint() << int(Plain) << chart << QStringLiteral("  警告提示：");
    // Once the banner is gone, its band belongs to the chart.
    QTest::newRow("Chart1 where the banner stood") << "Chart1" << QPoint(30, 10) << int(NoBanner) << chart
                                                   << QStringLiteral("  警告提示：");

    // The banner replaces both texts, and its labels must give the same result as its bare
    // surface.
    const QString banner1 = QStringLiteral("  操作提示：请求免费赠送Korvexa。");
    const QString banner2 = QStringLiteral("  提示：超市软件，商场利器！");
    QTest::newRow("PanelGG") << "PanelGG" << QPoint(5, 5) << int(Plain) << banner1 << banner2;
    for (const char *label : {"Label15", "Label16", "Label17", "Label18", "Label19"})
        QTest::newRow(label) << QString::fromLatin1(label) << QPoint() << int(Plain) << banner1 << banner2;

    // Nothing written: the initial hint and the warning stay.
    const QString idle = QStringLiteral("  操作提示：");
    QTest::newRow("disabled SpeedBnDingZhi") << "SpeedBnDingZhi" << QPoint() << int(Disabled) << idle << Warning;
    QTest::newRow("disabled DownBnYear") << "DownBnYear" << QPoint() << int(Disabled) << idle << Warning;
    QTest::newRow("CheckZhiLi1") << "CheckZhiLi1" << QPoint() << int(NoBanner) << idle << Warning;
    QTest::newRow("PanelYM") << "PanelYM" << QPoint() << int(Plain) << idle << Warning;
    QTest::newRow("toolbar between 月 and help") << "Panel5" << QPoint(48, 11) << int(Plain) << idle << Warning;
    QTest::newRow("status bar") << "StatusPanel1" << QPoint() << int(Plain) << idle << Warning;
    // find() does not show a floating panel, so these rows need a setup value that does.
    QTest::newRow("PanelLR") << "PanelLR" << QPoint(372, 100) << int(SetupPanel) << idle << Warning;
    QTest::newRow("PanelMemo") << "PanelMemo" << QPoint(3, 100) << int(ResultPanel) << idle << Warning;
    QTest::newRow("result memo") << "Memo" << QPoint() << int(ResultPanel) << idle << Warning;
}

void TestShell::hints()
{
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    QFETCH(int, setup);
    QFETCH(QString, panel1);
    QFETCH(QString, panel2);

    Shown s;
    QWidget *control = s.find(target);
    QVERIFY(control);
    if (setup == Disabled)
        control->setEnabled(false);
    if (setup == NoBanner)
        s.w.PanelGG->hide();
    if (setup == SetupPanel)
        s.w.PanelLR->show();
    if (setup == ResultPanel)
        s.w.PanelMemo->show();
    // Set after the setup steps and just before the moves, so that only the pointer can replace
    // it.
    s.w.StatusPanels[2]->setText(Warning);

    // A real pointer move, found by the window's hit test; from a spot that writes nothing.
    QTest::mouseMove(s.w.StatusPanels[0]);
    // QPoint() equals (0, 0), so a row cannot aim at a control's top-left corner: it would get the
    // centre.
    QTest::mouseMove(control, at.isNull() ? control->rect().center() : at);
    QCOMPARE(s.w.StatusPanels[1]->text(), panel1);
    QCOMPARE(s.w.StatusPanels[2]->text(), panel2);
    // Panel 0 must keep its text whatever the pointer is over.
    QCOMPARE(s.w.StatusPanels[0]->text(), QStringLiteral("Dovrel软件开发室"));
}

void TestShell::bannerClick_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("PanelGG") << "PanelGG" << QPoint(5, 5);
    for (const char *label : {"Label15", "Label16", "Label17", "Label18", "Label19"})
        QTest::newRow(label) << QString::fromLatin1(label) << QPoint();
}

void TestShell::bannerClick()
{
    QFETCH(QString, target);
    QFETCH(QPoint, at);

    Shown s;
    // The null point of the label rows needs no conversion: QTest::mouseClick takes the centre for
    // it.
    QWidget *control = s.find(target);
    // Only a left click is a click.
    QTest::mouseClick(control, Qt::RightButton, {}, at);
    QVERIFY(s.spy.urls.isEmpty());
    QTest::mouseClick(control, Qt::LeftButton, {}, at);
    // Exactly one: a click on a label must not be counted again by the panel beneath it.
    QCOMPARE(s.spy.urls.size(), 1);

    const QUrl url = s.spy.urls.first();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), QStringLiteral("feedback@velnari.example"));
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("请求免费赠送Korvexa"));
    // The decoded subject alone would not show how the link is written. The characters must go out
    // as percent-encoded UTF-8, for example 请 as %E8%AF%B7.
    QCOMPARE(url.toEncoded(), QByteArray("mailto:feedback@velnari.example?subject="
                                         "%E8%AF%B7%E6%B1%82%E5%85%8D%E8%B4%B9%E8%B5%A0%E9%80%81Korvexa"));
    // The banner itself does not change.
    QVERIFY(s.w.PanelGG->isVisible());
    QCOMPARE(s.w.Label16->text(), QStringLiteral("Korvexa"));
}

void TestShell::closeEndsProgramAtOnce()
{
    Shown s;
    // Closing is tried with the setup panel open, so unfinished input must not hold it up.
    s.w.SpeedBnNew->click();
    QVERIFY(s.w.PanelLR->isVisible());
    s.w.SpeedBnClose->click();
    QVERIFY(!s.w.isVisible());
    // No question first.
    QCOMPARE(s.spy.messages.size(), 1);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestShell::drag_data()
{
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QPoint>("at");  // null: the control's centre
    // Also decides which panel drag() expects to stay where it is.
    QTest::addColumn<bool>("memo");  // PanelMemo shown instead of PanelLR
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("drags");

    QTest::newRow("PanelLR surface, left") << "PanelLR" << QPoint(372, 100) << false << Qt::LeftButton << true;
    QTest::newRow("PanelLR surface, right") << "PanelLR" << QPoint(180, 5) << false << Qt::RightButton << true;
    QTest::newRow("GroupBox1 frame") << "GroupBox1" << QPoint(4, 60) << false << Qt::LeftButton << true;
    QTest::newRow("GroupBox1 title") << "GroupBox1" << QPoint(30, 4) << false << Qt::LeftButton << true;
    // drag() disables nothing itself, so the rows named disabled rely on the state the window
    // gives these controls.
    QTest::newRow("disabled GroupBox2 frame, middle")
        << "GroupBox2" << QPoint(4, 60) << false << Qt::MiddleButton << true;
    QTest::newRow("LabelRxDay") << "LabelRxDay" << QPoint() << true << Qt::LeftButton << true;
    QTest::newRow("PanelMemo surface, right") << "PanelMemo" << QPoint(3, 100) << true << Qt::RightButton << true;

    // From here on the press belongs to the control, and the panel must not move.
    QTest::newRow("BnCeShi") << "BnCeShi" << QPoint() << false << Qt::LeftButton << false;
    QTest::newRow("BnQuXiao, right") << "BnQuXiao" << QPoint() << false << Qt::RightButton << false;
    QTest::newRow("RadioBnOne") << "RadioBnOne" << QPoint() << false << Qt::LeftButton << false;
    QTest::newRow("ShengRiDTPicker1") << "ShengRiDTPicker1" << QPoint(10, 10) << false << Qt::LeftButton << false;
    QTest::newRow("disabled ShengRiDTPicker2")
        << "ShengRiDTPicker2" << QPoint(10, 10) << false << Qt::LeftButton << false;
    QTest::newRow("disabled EdZongHe1") << "EdZongHe1" << QPoint() << false << Qt::LeftButton << false;
    // Unlike LabelRxDay above, these labels do not drag their panel.
    QTest::newRow("Label2") << "Label2" << QPoint() << false << Qt::LeftButton << false;
    QTest::newRow("Label1 in GroupBox1") << "Label1" << QPoint() << false << Qt::RightButton << false;
    QTest::newRow("Memo") << "Memo" << QPoint() << true << Qt::LeftButton << false;
    QTest::newRow("Button3") << "Button3" << QPoint() << true << Qt::LeftButton << false;
}

void TestShell::drag()
{
    QFETCH(QString, pressed);
    QFETCH(QPoint, at);
    QFETCH(bool, memo);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, drags);

    Shown s;
    QWidget *panel = memo ? s.w.PanelMemo : s.w.PanelLR;
    QWidget *other = memo ? s.w.PanelLR : s.w.PanelMemo;
    panel->show();
    QWidget *control = s.find(pressed);
    QVERIFY(control);
    // Resolved here because mapToGlobal() below needs the actual point.
    if (at.isNull())
        at = control->rect().center();
    const QPoint start = panel->pos();
    // Both panels start at this spot; the last check uses the same numbers for the one not
    // dragged.
    QCOMPARE(start, QPoint(40, 50));

    // Kept in screen coordinates, since the control's own coordinates shift as the panel moves.
    QPoint pointer = control->mapToGlobal(at);
    QTest::mousePress(control, button, {}, at);
    // Whatever fails below, the button goes up again before the next test.
    bool released = false;
    // Runs when a failing check returns early. It captures by reference, so it sees the latest
    // pointer, and being declared after the window it runs while the control still exists.
    const auto release = qScopeGuard([&] {
        if (!released)
            QTest::mouseRelease(control, button, {}, control->mapFromGlobal(pointer));
    });
    // The cursor changes on the press alone, before any movement.
    QCOMPARE(Desktop::ScreenCursor(), drags ? Qt::SizeAllCursor : Qt::ArrowCursor);

    // The pointer travels in steps; each move is reported where the pointer now lies
    // over the pressed control, which has moved along with its panel.
    QPoint travelled;
    // The totals are (7, -5), (-5, 4) and (25, 35), so a dragged panel stands at (47, 45), (35,
    // 54) and (65, 85).
    for (const QPoint step : {QPoint(7, -5), QPoint(-12, 9), QPoint(30, 40)}) {
        pointer += step;
        travelled += step;
        // Must be mapped anew at each step. Under a drag the panel has caught up with the last
        // step, so the local point is the pressed point plus this step only.
        QTest::mouseMove(control, control->mapFromGlobal(pointer));
        QCOMPARE(panel->pos(), drags ? start + travelled : start);
    }
    if (drags) {
        // The move arrow stands for the whole application, not just the panel.
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
    }
    QTest::mouseRelease(control, button, {}, control->mapFromGlobal(pointer));
    // Stops the guard from sending a second release.
    released = true;
    QCOMPARE(Desktop::ScreenCursor(), Qt::ArrowCursor);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(other->pos(), QPoint(40, 50));
}

void TestShell::draggedPanelKeepsItsPlace()
{
    Shown s;
    s.w.SpeedBnNew->click();
    QVERIFY(s.w.PanelLR->isVisible());
    QTest::mousePress(s.w.PanelLR, Qt::LeftButton, {}, QPoint(372, 100));
    // A move of (150, -45) takes the panel from (40, 50) to (190, 5).
    QTest::mouseMove(s.w.PanelLR, QPoint(372 + 150, 100 - 45));
    // The same local point as the press, because the panel has moved along under the pointer.
    QTest::mouseRelease(s.w.PanelLR, Qt::LeftButton, {}, QPoint(372, 100));
    QCOMPARE(s.w.PanelLR->pos(), QPoint(190, 5));

    // Hiding and reopening must keep the dragged position and not go back to (40, 50).
    s.w.BnQuXiao->click();
    QVERIFY(!s.w.PanelLR->isVisible());
    s.w.SpeedBnNew->click();
    QVERIFY(s.w.PanelLR->isVisible());
    QCOMPARE(s.w.PanelLR->pos(), QPoint(190, 5));
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestShell)
#include "test_shell.moc"
