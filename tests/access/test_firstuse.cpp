// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// The parts of the main window that its first paint does not show (the set-up panel, the
// result list, the chart's menu and marks) are made when they are first asked for. Asked
// for the first time, by key or click, each must work and read as it would had it been
// made with the window: its keys, its place in the tab order and among the chart's
// controls, and what assistive tools find in it.
#include "a11yfixture.h"
#include "chartoverlay.h"
#include "chartview.h"
#include "desktopspy.h"
#include "main.h"

#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QDateEdit>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

using namespace A11yFixture;

namespace {

QString NameOf(const QWidget *widget)
{
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

// Presses each key of the list ("Ctrl+N Esc ...") in turn on the focused control.
void Press(TfrmMain &w, const QString &keys)
{
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QKeyCombination combination = QKeySequence(key)[0];
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    }
}

// The controls that Tab reaches from the focused one, `count` presses.
QStringList TabWalk(int count)
{
    QStringList reached;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << NameOf(QApplication::focusWidget());
    }
    return reached;
}

// Role, name and control of each accessible object below `root`, depth first, indented
// by depth.
void Tree(QAccessibleInterface *root, QStringList &lines, int depth = 0)
{
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child)
            continue;
        lines << QString(depth * 2, QLatin1Char(' ')) + QString::fromLatin1(roles.valueToKey(child->role()))
                     + QLatin1Char(' ') + child->text(QAccessible::Name) + QLatin1Char(' ')
                     + NameOf(qobject_cast<QWidget *>(child->object()));
        Tree(child, lines, depth + 1);
    }
}

// The chart's own named controls, bottom to top.
QStringList OverTheChart(const TfrmMain &w)
{
    QStringList names;
    for (QObject *child : w.Chart1->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow() && !widget->objectName().isEmpty()
            && !widget->objectName().startsWith(QLatin1String("qt_")))
            names << widget->objectName();
    }
    return names;
}

const QStringList Legend = {QStringLiteral("LegendSeries8"), QStringLiteral("LegendSeries1"),
                            QStringLiteral("LegendSeries2"), QStringLiteral("LegendSeries3"),
                            QStringLiteral("LegendSeries9"), QStringLiteral("LegendSeries4"),
                            QStringLiteral("LegendSeries5"), QStringLiteral("LegendSeries6"),
                            QStringLiteral("LegendSeries7")};
const QStringList SeriesBoxes = {QStringLiteral("CheckZongHe1"), QStringLiteral("CheckZhiLi1"),
                                 QStringLiteral("CheckTiLi1"),   QStringLiteral("CheckQingXu1"),
                                 QStringLiteral("CheckZongHe2"), QStringLiteral("CheckZhiLi2"),
                                 QStringLiteral("CheckTiLi2"),   QStringLiteral("CheckQingXu2")};
// From the series boxes round the toolbar to the chart: Tab's way outside the panels
// (the mode and span buttons not down are left out, as their groups are exclusive).
const QStringList AroundTheWindow = SeriesBoxes + QStringList{
    QStringLiteral("SpeedBnNew"),  QStringLiteral("SpeedBnLieBiao"), QStringLiteral("SpeedBnBiaoZhun"),
    QStringLiteral("UpBnYear"),    QStringLiteral("UpBnMonth"),      QStringLiteral("DownBnMonth"),
    QStringLiteral("DownBnYear"),  QStringLiteral("SpeedBnYear"),    QStringLiteral("SpeedBnHelp"),
    QStringLiteral("SpeedBnAbout"), QStringLiteral("SpeedBnClose"),  QStringLiteral("Chart1")};

} // namespace

class TestFirstUse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SwitchOn(); }
    void init() { Clear(); }
    void firstPaintMakesNoHiddenPart_data();
    void firstPaintMakesNoHiddenPart();
    void keysWorkTheFirstTime_data();
    void keysWorkTheFirstTime();
    void tabOrderOnFirstShow_data();
    void tabOrderOnFirstShow();
    void panelsStandWhereTheFormHasThem_data();
    void panelsStandWhereTheFormHasThem();
    void assistiveToolsFindAPanelShownFirst_data();
    void assistiveToolsFindAPanelShownFirst();
};

void TestFirstUse::firstPaintMakesNoHiddenPart_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("touch");
    QTest::newRow("design, mouse") << QSize() << false;
    // The compact arrangement, too, leaves the panels for later and places them when made.
    QTest::newRow("phone, touch") << QSize(390, 844) << true;
}

void TestFirstUse::firstPaintMakesNoHiddenPart()
{
    QFETCH(QSize, size);
    QFETCH(bool, touch);
    DesktopSpy spy;
    spy.touchScreen = touch;
    TfrmMain w;
    if (size.isValid()) {
        w.setWindowState(Qt::WindowNoState);
        w.resize(size);
    }
    QVERIFY(spy.showActiveAndGreeted(w));
    for (const char *hidden : {"PanelLR", "RadioBnOne", "PanelMemo", "Memo", "ChartMenu"})
        QVERIFY2(!w.findChild<QWidget *>(QString::fromLatin1(hidden)), hidden);
    QVERIFY(!w.Chart1->Overlay().TodayLine());
    QVERIFY(w.Chart1->Overlay().MonthNames().isEmpty());
    QVERIFY(w.Chart1->chart()->series().isEmpty());

    // Asked for, each is there; the marks and the curves come with the first tested period.
    w.SpeedBnNew->click();
    QVERIFY(w.findChild<QWidget *>(QStringLiteral("PanelLR"))->isVisible());
    if (size.isValid()) {
        const QRect panel(w.PanelLR->mapTo(&w, QPoint()), w.PanelLR->size());
        QVERIFY2(w.rect().contains(panel), "the panel made in the small window stands outside it");
    }
    QVERIFY(!w.findChild<QWidget *>(QStringLiteral("PanelMemo")));
    w.BnCeShi->click();
    QVERIFY(w.Chart1->Overlay().TodayLine()->isVisible());
    QCOMPARE(w.Chart1->Overlay().MonthNames().size(), 12);
    const QList<QAbstractSeries *> curves = w.Chart1->chart()->series();
    QCOMPARE(curves.size(), 9);
    QCOMPARE(curves.constFirst(), w.Series8.Peek());
    QCOMPARE(w.Series1->count(), w.DayCount + 1);
    QCOMPARE(w.Series1->attachedAxes(), (QList<QAbstractAxis *>{w.AxisX, w.AxisY}));
    QTest::mouseClick(w.Chart1->viewport(), Qt::RightButton, {}, w.Chart1->viewport()->rect().center());
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(menu->objectName(), QStringLiteral("ChartMenu"));
    QCOMPARE(menu->actions().size(), 4);
    QVERIFY(menu->actions().constFirst()->isEnabled());  // a test has run: the chart can be saved
    menu->close();
}

void TestFirstUse::keysWorkTheFirstTime_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");  // the floating panel showing after them, if any
    QTest::addColumn<QString>("focus");  // the control with the focus
    QTest::addColumn<bool>("tested");
    QTest::addColumn<bool>("pickerPaged");  // the birthday's picker moved back by PgDn
    QTest::newRow("Ctrl+N: the set-up panel at the birthday")
        << "Ctrl+N" << "PanelLR" << "ShengRiDTPicker1" << false << false;
    QTest::newRow("Ctrl+L: the list at its lines") << "Ctrl+L" << "PanelMemo" << "Memo" << false << false;
    // The panel closed, the focus goes on to the control after it in the tab order.
    QTest::newRow("Ctrl+N, Return: a test runs") << "Ctrl+N Return" << "" << "CheckZongHe1" << true << false;
    QTest::newRow("Ctrl+N, Esc: cancelled") << "Ctrl+N Esc" << "" << "CheckZongHe1" << false << false;
    QTest::newRow("Ctrl+N, PgDown: the picker pages, the chart stays")
        << "Ctrl+N PgDown" << "PanelLR" << "ShengRiDTPicker1" << false << true;
    QTest::newRow("Ctrl+L, Ctrl+N: the set-up panel in the list's place")
        << "Ctrl+L Ctrl+N" << "PanelLR" << "ShengRiDTPicker1" << false << false;
}

void TestFirstUse::keysWorkTheFirstTime()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, focus);
    QFETCH(bool, tested);
    QFETCH(bool, pickerPaged);
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    spy.clear();
    Press(w, keys);

    QCOMPARE(!w.PanelLR.IsHidden() ? QStringLiteral("PanelLR") : !w.PanelMemo.IsHidden() ? QStringLiteral("PanelMemo")
                                                                                         : QString(),
             shown);
    QCOMPARE(NameOf(QApplication::focusWidget()), focus);
    QCOMPARE(w.Tested, tested);
    QCOMPARE(w.DayCount, tested ? 31 : 0);
    QCOMPARE(w.ShengRiDTPicker1->date() < QDate(2001, 12, 25), pickerPaged);
    // Nothing was refused: a step of the chart before any test would have beeped.
    QCOMPARE(spy.beeps, 0);
    QVERIFY(spy.messages.isEmpty());
}

void TestFirstUse::tabOrderOnFirstShow_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("reached");
    const QStringList setup = QStringList{QStringLiteral("ShengRiDTPicker1"), QStringLiteral("ShengRiDTPicker1"),
                                          QStringLiteral("BnCeShi"), QStringLiteral("BnQuXiao")}
                              + AroundTheWindow
                              + QStringList{QStringLiteral("RadioBnOne"), QStringLiteral("ShengRiDTPicker1")};
    const QStringList list = QStringList{QStringLiteral("Button3")} + AroundTheWindow
                             + QStringList{QStringLiteral("Memo"), QStringLiteral("Button3")};
    // From the birthday, whose three parts Tab passes first, round the window and back.
    QTest::newRow("set-up panel") << "Ctrl+N" << setup;
    QTest::newRow("list") << "Ctrl+L" << list;
    QTest::newRow("set-up panel after the list") << "Ctrl+L Ctrl+N" << setup;
    QTest::newRow("list after the set-up panel") << "Ctrl+N Esc Ctrl+L" << list;
}

void TestFirstUse::tabOrderOnFirstShow()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, reached);
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    Press(w, keys);
    const QStringList walked = TabWalk(int(reached.size()));
    QVERIFY2(walked == reached, qPrintable(walked.join(QLatin1Char(' '))));
}

void TestFirstUse::panelsStandWhereTheFormHasThem_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("set-up panel first") << "Ctrl+N Esc Ctrl+L";
    QTest::newRow("list first") << "Ctrl+L Ctrl+N";
}

// Over the legend entries and under the series boxes and the banner: a panel dragged up
// passes under those, as in the form.
void TestFirstUse::panelsStandWhereTheFormHasThem()
{
    QFETCH(QString, keys);
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    Press(w, keys);
    const QStringList expected = Legend + QStringList{QStringLiteral("PanelLR"), QStringLiteral("PanelMemo")}
                                 + SeriesBoxes + QStringList{QStringLiteral("CheckLinJie"), QStringLiteral("PanelGG")};
    QCOMPARE(OverTheChart(w), expected);
}

void TestFirstUse::assistiveToolsFindAPanelShownFirst_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("tree");
    QStringList setup{QStringLiteral("RadioButton 个人测试 RadioBnOne"), QStringLiteral("RadioButton 组合测试 RadioBnTwo")};
    const char *groups[2][2] = {{"一", "1"}, {"二", "2"}};
    const char *labels[2][6] = {{"Label1", "Label3", "Label7", "Label4", "Label5", "Label6"},
                                {"Label8", "Label10", "Label11", "Label12", "Label13", "Label14"}};
    const char *rhythms[4][2] = {{"综合", "EdZongHe"}, {"智力", "EdZhiLi"}, {"体力", "EdTiLi"}, {"情绪", "EdQingXu"}};
    for (int g = 0; g < 2; ++g) {
        const QString person = QStringLiteral("被测人") + QString::fromUtf8(groups[g][0]);
        const QString n = QString::fromLatin1(groups[g][1]);
        setup << QStringLiteral("Grouping %1 GroupBox%2").arg(person, n)
              << QStringLiteral("  SpinBox %1生日 ShengRiDTPicker%2").arg(person, n)
              << QStringLiteral("  StaticText 生日： %1").arg(QLatin1String(labels[g][0]))
              << QStringLiteral("  StaticText 定值： %1").arg(QLatin1String(labels[g][1]));
        for (int k = 0; k < 4; ++k) {
            const QString rhythm = QString::fromUtf8(rhythms[k][0]);
            setup << QStringLiteral("  StaticText %1 %2").arg(rhythm, QLatin1String(labels[g][2 + k]))
                  << QStringLiteral("  EditableText %1%2定值 %3%4").arg(person, rhythm, QLatin1String(rhythms[k][1]), n);
        }
    }
    setup << QStringLiteral("SpinBox 指定日期 ZhiDingDTPicker") << QStringLiteral("Button 测试 BnCeShi")
          << QStringLiteral("Button 取消 BnQuXiao") << QStringLiteral("StaticText 指定日期： Label2")
          << QStringLiteral("StaticText 提示：请在兰色框内输入数据 LabelTiShi");
    QTest::newRow("set-up panel") << "Ctrl+N" << "PanelLR" << setup;
    // The age line is read by its text; the list's scroll bars are the memo's own.
    const QStringList list{QStringLiteral("EditableText 测试结果 Memo"),
                           QStringLiteral("  Client  qt_scrollarea_viewport"),
                           QStringLiteral("  Client  qt_scrollarea_hcontainer"),
                           QStringLiteral("    ScrollBar  "),
                           QStringLiteral("  Client  qt_scrollarea_vcontainer"),
                           QStringLiteral("    ScrollBar  "),
                           QStringLiteral("StaticText 您尚未进行测试 LabelRxDay"),
                           QStringLiteral("Button 关闭 Button3")};
    QTest::newRow("list") << "Ctrl+L" << "PanelMemo" << list;
}

void TestFirstUse::assistiveToolsFindAPanelShownFirst()
{
    QFETCH(QString, keys);
    QFETCH(QString, panel);
    QFETCH(QStringList, tree);
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    Press(w, keys);
    auto *shown = w.findChild<QWidget *>(panel);
    QVERIFY(shown && shown->isVisible());

    // The panel is one of the chart's children, under its role's name, with all its controls.
    QAccessibleInterface *chart = Iface(w.Chart1);
    QAccessibleInterface *iface = Iface(shown);
    QVERIFY(chart->indexOfChild(iface) >= 0);
    QCOMPARE(iface->parent(), chart);
    QCOMPARE(iface->text(QAccessible::Name), panel == QLatin1String("PanelLR") ? QStringLiteral("测试设定")
                                                                                : QStringLiteral("测试结果列表"));
    QStringList lines;
    Tree(iface, lines);
    QVERIFY2(lines == tree, qPrintable(lines.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFirstUse)
#include "test_firstuse.moc"
