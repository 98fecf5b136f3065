// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// What the web page's mirror of the windows is given for a browser's screen reader: each
// radio group of its own, the date pickers with their dates, the value boxes with their
// values, the result list line by line with the caret's line, the focus.
#include "a11yfixture.h"
#include "accessmirror.h"
#include "desktopspy.h"
#include "main.h"

#include <QApplication>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace A11yFixture;

namespace {

// Every node under `node` of `role`, in the order of the tree.
QList<QJsonObject> NodesOf(const QJsonObject &node, const QString &role)
{
    QList<QJsonObject> found;
    if (node[QStringLiteral("role")].toString() == role)
        found << node;
    // A node without kids yields an empty array, which ends the recursion. A match does not stop
    // the descent, so nodes nested in a matching one are found too.
    for (const QJsonValue &kid : node[QStringLiteral("kids")].toArray())
        found << NodesOf(kid.toObject(), role);
    return found;
}

QJsonObject MainWindow()
{
    for (const QJsonValue &window : AccessMirror::Windows()) {
        // The window is recognised by having a radio group somewhere in its tree. If none has one,
        // the empty object returned makes the callers' comparisons fail.
        if (!NodesOf(window.toObject(), QStringLiteral("radiogroup")).isEmpty())
            return window.toObject();
    }
    return {};
}

QJsonObject NodeOf(QWidget *widget)
{
    // Gives a copy of the node as it is at this moment, so a test has to ask again after changing
    // the widget.
    return AccessMirror::Node(Iface(widget));
}

} // namespace

class TestAccessMirror : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SwitchOn(); }
    void radioButtonsGoInTheirOwnGroups();
    void pickersAndBoxesTellTheirValues();
    void listIsReadLineByLine_data();
    void listIsReadLineByLine();
    void focusIsTheFocusedControl();
};

void TestAccessMirror::radioButtonsGoInTheirOwnGroups()
{
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    SetUpTest(w, QDate(1990, 5, 1), 2);
    QStringList groups;
    for (const QJsonObject &group : NodesOf(MainWindow(), QStringLiteral("radiogroup"))) {
        QStringList members;
        for (const QJsonValue &radio : group[QStringLiteral("kids")].toArray()) {
            const QJsonObject r = radio.toObject();
            QCOMPARE(r[QStringLiteral("role")].toString(), QStringLiteral("radio"));
            // A star marks the checked button, so that one string per group shows both its members
            // and its choice.
            members << r[QStringLiteral("name")].toString() + (r[QStringLiteral("checked")].toBool() ? "*" : "");
        }
        groups << members.join(QLatin1Char(' '));
    }
    // The order of the groups among themselves is left open; the order of the buttons within each
    // group is still checked.
    groups.sort();
    QCOMPARE(groups, QStringList({QStringLiteral("个人测试* 组合测试"), QStringLiteral("年 月*"),
                                  QStringLiteral("标准 定值* 日期")}));
    // The groups above hold 2 + 2 + 3 buttons. Seven in the whole window means that none is left
    // outside a group.
    QVERIFY(NodesOf(MainWindow(), QStringLiteral("radio")).size() == 7);
}

void TestAccessMirror::pickersAndBoxesTellTheirValues()
{
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    SetUpTest(w, QDate(1990, 5, 1), 2);
    const QJsonObject picker = NodeOf(w.ShengRiDTPicker1);
    QCOMPARE(picker[QStringLiteral("role")].toString(), QStringLiteral("spinbutton"));
    QCOMPARE(picker[QStringLiteral("name")].toString(), QStringLiteral("被测人一生日"));
    // Compared with the widget's own text, so the test does not depend on the date format. The
    // year checked next makes sure that the text really holds the date set.
    QCOMPARE(picker[QStringLiteral("value")].toString(), w.ShengRiDTPicker1->text());
    QVERIFY2(picker[QStringLiteral("value")].toString().contains(QLatin1String("1990")), qPrintable(w.ShengRiDTPicker1->text()));
    QVERIFY(!picker.contains(QStringLiteral("kids")));  // its edit box is the picker
    // A missing key would read as false, so the node has to state that it is disabled.
    QCOMPARE(NodeOf(w.ShengRiDTPicker2)[QStringLiteral("disabled")].toBool(), true);
    w.EdZongHe1->setText(QStringLiteral("40"));
    const QJsonObject box = NodeOf(w.EdZongHe1);
    QCOMPARE(box[QStringLiteral("role")].toString(), QStringLiteral("textbox"));
    QCOMPARE(box[QStringLiteral("name")].toString(), QStringLiteral("被测人一综合定值"));
    QCOMPARE(box[QStringLiteral("value")].toString(), QStringLiteral("40"));
    // Where it lies in its window.
    const QPoint at = w.EdZongHe1->mapTo(&w, QPoint(0, 0));
    // The position counts from the window's corner, not from the screen's or from the parent
    // widget's.
    QCOMPARE(QPoint(box[QStringLiteral("x")].toInt(), box[QStringLiteral("y")].toInt()), at);
}

void TestAccessMirror::listIsReadLineByLine_data()
{
    QTest::addColumn<int>("mode");
    // The line the caret is expected on once the list is shown, counted from 0.
    QTest::addColumn<int>("firstLine");
    QTest::newRow("standard note") << 1 << 6;
    QTest::newRow("value listing") << 2 << 0;
}

void TestAccessMirror::listIsReadLineByLine()
{
    QFETCH(int, mode);
    QFETCH(int, firstLine);
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    RunTest(w, QDate(1999, 12, 25), mode);
    w.SpeedBnLieBiao->click();
    const QJsonObject list = NodeOf(w.Memo);
    QCOMPARE(list[QStringLiteral("role")].toString(), QStringLiteral("listbox"));
    QCOMPARE(list[QStringLiteral("name")].toString(), QStringLiteral("测试结果"));
    QStringList lines;
    for (const QJsonValue &line : list[QStringLiteral("lines")].toArray())
        lines << line.toString();
    // split() keeps empty parts, so blank lines must be in the mirror as well; without them the
    // index in "active" would point at the wrong line.
    QCOMPARE(lines, w.Memo->toPlainText().split(QLatin1Char('\n')));
    QCOMPARE(list[QStringLiteral("active")].toInt(), firstLine);
    // On the last line the Down key would have nowhere to go. Otherwise the caret goes one line
    // on, from 6 to 7 or from 0 to 1.
    if (firstLine + 1 < lines.size()) {
        w.Memo->setFocus();
        QTest::keyClick(w.Memo, Qt::Key_Down);
        QCOMPARE(NodeOf(w.Memo)[QStringLiteral("active")].toInt(), firstLine + 1);
    }
}

void TestAccessMirror::focusIsTheFocusedControl()
{
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    SetUpTest(w, QDate(1990, 5, 1));
    w.ShengRiDTPicker1->setFocus();
    // Focus may arrive only after events have been handled, so this waits for it before the mirror
    // is asked.
    QTRY_VERIFY(w.ShengRiDTPicker1->hasFocus());
    // FocusId() gives the id without the "n" that node ids start with. It has to be the picker's
    // own id, as its inner edit box has no node under it.
    QCOMPARE(QStringLiteral("n%1").arg(AccessMirror::FocusId()), NodeOf(w.ShengRiDTPicker1)[QStringLiteral("id")].toString());
}

QTEST_MAIN(TestAccessMirror)
#include "test_accessmirror.moc"
