// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The chart is not drawn again when its window loses or regains the focus (a message box
// opened over it, the greeting first): its picture is the same either way.
#include "chartview.h"
#include "desktopspy.h"
#include "main.h"

#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QSignalSpy>
#include <QTest>

class TestSteadyChart : public QObject
{
    Q_OBJECT
private slots:
    void noRepaintOnActivation();
};

void TestSteadyChart::noRepaintOnActivation()
{
    DesktopSpy spy;
    TfrmMain w;
    w.resize(1280, 800);
    QVERIFY(spy.showActiveAndGreeted(w));
    QCoreApplication::processEvents();
    QSignalSpy changed(w.Chart1->chart()->scene(), &QGraphicsScene::changed);
    for (const QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
        QEvent event(type);
        QApplication::sendEvent(w.Chart1, &event);
        QCoreApplication::processEvents();
        QCOMPARE(changed.count(), 0);
    }
}

QTEST_MAIN(TestSteadyChart)
#include "test_steadychart.moc"
