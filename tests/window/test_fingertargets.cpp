// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The program's windows by touch, under the style the program takes on a touch screen:
// every control a finger must hit at least CompactLayout::FingerSize square (the chart
// menu's rows, a message box's button, a list's rows and a dialog's buttons, About's links
// and button, Help's own close button), and no step arrows on the date pickers, where a
// tap would step the date. With a mouse the design's sizes stay.
#include "about.h"
#include "chartview.h"
#include "compactlayout.h"
#include "desktopspy.h"
#include "help.h"
#include "main.h"
#include "qtchinese.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

constexpr int Finger = CompactLayout::FingerSize;

// The window at a phone's size, the spy standing in for the desktop (its pointer set
// before the window is made); Open() shows it with the set-up panel open.
struct Phone
{
    explicit Phone(bool touch)
        : touch((spy.touchScreen = touch))
    {
    }

    bool Open()
    {
        w.resize(390, 844);
        if (!spy.showActiveAndGreeted(w))
            return false;
        w.SpeedBnNew->click();
        return w.PanelLR->isVisible();
    }

    DesktopSpy spy;
    bool touch;
    TfrmMain w;
};

QString Small(const QString &what, const QSize &size)
{
    return size.width() < Finger || size.height() < Finger
               ? QStringLiteral("%1 %2x%3").arg(what).arg(size.width()).arg(size.height())
               : QString();
}

} // namespace

class TestFingerTargets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chartMenu_data();
    void chartMenu();
    void boxes_data();
    void boxes();
    void aboutAndHelp_data();
    void aboutAndHelp();
    void pickerArrows_data();
    void pickerArrows();

};

void TestFingerTargets::initTestCase()
{
    QVERIFY(QtChinese::Install(qApp));
}

void TestFingerTargets::chartMenu_data()
{
    QTest::addColumn<bool>("touch");
    QTest::newRow("mouse") << false;
    QTest::newRow("touch") << true;
}

void TestFingerTargets::chartMenu()
{
    QFETCH(bool, touch);
    Phone phone(touch);
    QVERIFY(phone.Open());
    TfrmMain &w = phone.w;
    w.BnCeShi->click();
    emit w.Chart1->contextMenuRequested(w.Chart1->viewport()->rect().center());
    auto *menu = w.Chart1->findChild<QMenu *>(QStringLiteral("ChartMenu"));
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QStringList small;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            small << Small(action->text(), menu->actionGeometry(action).size());
    small.removeAll(QString());
    menu->close();
    if (touch)
        QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral(", "))));
    else
        QCOMPARE(small.size(), menu->actions().size());  // the design's rows, lower than a finger
}

void TestFingerTargets::boxes_data()
{
    chartMenu_data();
}

void TestFingerTargets::boxes()
{
    // A message box's button; a box with a list of rows to choose from (the browser's save
    // box by touch) and its buttons. The window takes the program's style.
    QFETCH(bool, touch);
    DesktopSpy spy;
    spy.touchScreen = touch;
    spy.allowModalDialogs(true);
    TfrmMain w;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Velnari测试"), QStringLiteral("不能指定未来的生日！"),
                    QMessageBox::Ok);
    QInputDialog types;
    types.setLabelText(QStringLiteral("保存类型："));
    types.setComboBoxItems({QStringLiteral("PNG 图像 (*.png)"), QStringLiteral("SVG 矢量图 (*.svg)"),
                            QStringLiteral("PDF 文档 (*.pdf)")});
    types.setOption(QInputDialog::UseListViewForComboBoxItems, true);
    box.show();
    types.show();
    QVERIFY(QTest::qWaitForWindowExposed(&types));
    QStringList small;
    for (QWidget *dialog : std::initializer_list<QWidget *>{&box, &types})
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            small << Small(button->text(), button->size());
    auto *list = types.findChild<QListView *>();
    QVERIFY(list);
    for (int row = 0; row < list->model()->rowCount(); ++row)
        small << Small(list->model()->index(row, 0).data().toString(),
                       list->visualRect(list->model()->index(row, 0)).size());
    small.removeAll(QString());
    box.close();
    types.close();
    if (touch)
        QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral(", "))));
    else
        QVERIFY(!small.isEmpty());
}

void TestFingerTargets::aboutAndHelp_data()
{
    chartMenu_data();
}

void TestFingerTargets::aboutAndHelp()
{
    // About's links and its button, by touch each a finger's size, none over another and
    // all inside the window; Help's own close button closes it. With a mouse About keeps
    // its design size and Help has the window frame's close box only.
    QFETCH(bool, touch);
    DesktopSpy spy;
    spy.touchScreen = touch;
    TfrmAbout about;
    TfrmHelp help;
    if (!touch) {
        QCOMPARE(about.size(), QSize(320, 197));
        QCOMPARE(about.Button1->size(), QSize(75, 25));
        QVERIFY(!help.BnClose);
        return;
    }
    const QList<QWidget *> targets = {about.Label5, about.Label6, about.Button1};
    QStringList faults;
    for (int i = 0; i < targets.size(); ++i) {
        faults << Small(targets[i]->objectName(), targets[i]->size());
        if (!about.rect().contains(targets[i]->geometry()))
            faults << targets[i]->objectName() + QStringLiteral(" outside");
        for (int j = i + 1; j < targets.size(); ++j)
            if (targets[i]->geometry().intersects(targets[j]->geometry()))
                faults << targets[i]->objectName() + QLatin1Char('/') + targets[j]->objectName();
    }
    for (QLabel *label : about.findChildren<QLabel *>())
        if (label != about.Label5 && label != about.Label6 && label != about.Image1
            && (label->geometry().intersects(about.Label5->geometry()) || label->geometry().intersects(about.Label6->geometry())))
            faults << label->objectName() + QStringLiteral(" under a link");
    faults.removeAll(QString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));

    spy.allowModalDialogs(true);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY(help.BnClose);
    QCOMPARE(Small(QString(), help.BnClose->size()), QString());
    QVERIFY(help.rect().contains(help.BnClose->geometry()));
    QTest::mouseClick(help.BnClose, Qt::LeftButton);
    QTRY_VERIFY(!help.isVisible());
}

void TestFingerTargets::pickerArrows_data()
{
    chartMenu_data();
}

void TestFingerTargets::pickerArrows()
{
    // A tap at a picker's right end, where a mouse finds the step up, steps no date by
    // touch (where the platform has no date entry of its own, the picker is typed in).
    QFETCH(bool, touch);
    Phone phone(touch);
    QVERIFY(phone.Open());
    TfrmMain &w = phone.w;
    QDateEdit *picker = w.ShengRiDTPicker1;
    const QDate before = picker->date();
    picker->setDate(before.addYears(-20));
    const QDate set = picker->date();
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 5, picker->height() / 4));
    QTest::qWait(20);
    if (touch)
        QCOMPARE(picker->date(), set);
    else
        QVERIFY(picker->date() != set);  // the step up, with a mouse
}

QTEST_MAIN(TestFingerTargets)
#include "test_fingertargets.moc"
