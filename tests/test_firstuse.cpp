// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// The parts of the main window that its first paint does not show (the set-up panel, the
// result list, the chart's menu) are made when they are first asked for. Asked for the
// first time, by key, click or assistive tool, each must work and read exactly as it would
// had it been there from the start: its keys, its place in the tab order and among the
// chart's controls, and what assistive tools find in it.
#include "a11yfixture.h"
#include "chartview.h"
#include "desktopspy.h"
#include "main.h"

#include <QAccessible>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace A11yFixture;

namespace {

QString NameOf(const QWidget *widget)
{
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

// The controls that Tab visits from the focused one, `count` presses.
QStringList TabWalk(TfrmMain &w, int count)
{
    QStringList visited;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << NameOf(QApplication::focusWidget());
    }
    return visited;
}

// Role and name of each accessible object below `root`, depth first, indented by depth.
void Tree(QAccessibleInterface *root, QStringList &lines, int depth = 0)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child)
            continue;
        lines << QString(depth * 2, QLatin1Char(' ')) + QString::number(child->role()) + QLatin1Char(' ')
                     + child->text(QAccessible::Name) + QLatin1Char(' ') + NameOf(qobject_cast<QWidget *>(child->object()));
        Tree(child, lines, depth + 1);
    }
}

void Dump(const char *what, const QStringList &lines)
{
    qInfo("%s:\n%s", what, qPrintable(lines.join(QLatin1Char('\n'))));
}

} // namespace

class TestFirstUse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SwitchOn(); }
    void capture();
};

void TestFirstUse::capture()
{
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    QTest::keyClick(&w, Qt::Key_N, Qt::ControlModifier);
    Dump("focus after ctrl+n", {NameOf(QApplication::focusWidget())});
    Dump("tab from set-up", TabWalk(w, 40));
    QStringList chart;
    for (QObject *child : w.Chart1->children())
        if (auto *widget = qobject_cast<QWidget *>(child))
            chart << widget->objectName();
    Dump("chart children", chart);
    QStringList lines;
    Tree(Iface(w.PanelLR), lines);
    Dump("panel tree", lines);
    QStringList chartTree;
    Tree(Iface(w.Chart1), chartTree);
    Dump("chart tree", chartTree);
    w.BnQuXiao->click();
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
    Dump("focus after ctrl+l", {NameOf(QApplication::focusWidget())});
    Dump("tab from list", TabWalk(w, 40));
    QStringList memo;
    Tree(Iface(w.PanelMemo), memo);
    Dump("memo tree", memo);
}

QTEST_MAIN(TestFirstUse)
#include "test_firstuse.moc"
