// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Two fingers on the chart told apart, without widgets: moved together they move the
// curves, spread or closed they zoom; small moves decide nothing, and the first decision
// holds until the fingers change.
#include "twofingers.h"

#include <QTest>

using Fingers = QList<QPointF>;
// The columns and QFETCH carry each value in a QVariant, so Qt's meta-type system has to know
// Kind.
Q_DECLARE_METATYPE(TwoFingers::Kind)

class TestTwoFingers : public QObject
{
    Q_OBJECT

private slots:
    void told_data();
    void told();
    void decisionHolds();
};

void TestTwoFingers::told_data()
{
    QTest::addColumn<Fingers>("down");
    // Each inner list is one step and holds the positions of all the fingers that are down.
    QTest::addColumn<QList<Fingers>>("moves");  // the last is the step checked
    QTest::addColumn<TwoFingers::Kind>("kind");
    QTest::addColumn<QPointF>("moved");
    QTest::addColumn<qreal>("scale");
    using K = TwoFingers::Kind;
    // The fingers start 100 apart, so a pinch row's scale is the new distance over 100: 50 to 250
    // gives 200 / 100 = 2.
    const Fingers pair{{100, 100}, {200, 100}};
    QTest::newRow("together to the right") << pair << QList<Fingers>{{{130, 100}, {230, 100}}} << K::Move
                                           << QPointF(30, 0) << 1.0;
    // The fingers go 28 and 33, so their middle goes from 150 to 180.5, the 30.5 expected. Their
    // distance grows to 105, yet a move keeps the scale at 1.
    QTest::newRow("together, a little apart on the way") << pair << QList<Fingers>{{{128, 100}, {233, 100}}}
                                                         << K::Move << QPointF(30.5, 0) << 1.0;
    QTest::newRow("spread to twice") << pair << QList<Fingers>{{{50, 100}, {250, 100}}} << K::Pinch << QPointF()
                                     << 2.0;
    QTest::newRow("closed to half") << pair << QList<Fingers>{{{125, 100}, {175, 100}}} << K::Pinch << QPointF()
                                    << 0.5;
    // The middle shifts by 50 here, but a pinch reports no movement.
    QTest::newRow("one finger still, one spreading") << pair << QList<Fingers>{{{100, 100}, {300, 100}}}
                                                     << K::Pinch << QPointF() << 2.0;
    QTest::newRow("a tremble decides nothing") << pair << QList<Fingers>{{{102, 101}, {199, 100}}} << K::Undecided
                                               << QPointF() << 1.0;
    // The second step is measured from the first, not from the touch: (10, 10) rather than (50,
    // 10).
    QTest::newRow("decided, each step counts from the last")
        << pair << QList<Fingers>{{{140, 100}, {240, 100}}, {{150, 110}, {250, 110}}} << K::Move << QPointF(10, 10)
        << 1.0;
    QTest::newRow("a lone finger moves") << Fingers{{100, 100}} << QList<Fingers>{{{100, 140}}} << K::Move
                                         << QPointF(0, 40) << 1.0;
}

void TestTwoFingers::told()
{
    QFETCH(Fingers, down);
    QFETCH(QList<Fingers>, moves);
    QFETCH(TwoFingers::Kind, kind);
    QFETCH(QPointF, moved);
    QFETCH(qreal, scale);
    TwoFingers fingers(10);
    fingers.Begin(down);
    TwoFingers::Step step;
    // Only the last step's result is kept; the earlier ones just bring the state there. A row
    // needs at least one step, since constLast() below reads it.
    for (const Fingers &move : moves)
        step = fingers.Move(move);
    QCOMPARE(step.kind, kind);
    QCOMPARE(step.moved, moved);
    QCOMPARE(step.scale, scale);
    QCOMPARE(step.middle, TwoFingers::Middle(moves.constLast()));
}

// A pinch stays a pinch when the fingers then go together, and a new touch decides anew.
void TestTwoFingers::decisionHolds()
{
    TwoFingers fingers(10);
    fingers.Begin({{100, 100}, {200, 100}});
    QCOMPARE(fingers.Move({{50, 100}, {250, 100}}).kind, TwoFingers::Kind::Pinch);
    // Both fingers go 30 to the right and stay 200 apart, so the scale is 200 / 200 = 1; counted
    // from the touch it would be 2.
    const TwoFingers::Step along = fingers.Move({{80, 100}, {280, 100}});
    QCOMPARE(along.kind, TwoFingers::Kind::Pinch);
    QCOMPARE(along.scale, 1.0);
    QCOMPARE(along.moved, QPointF());
    // Begin on the same object must drop the pinch, or the shift below would still be told as one.
    fingers.Begin({{80, 100}, {280, 100}});
    QCOMPARE(fingers.Decided(), TwoFingers::Kind::Undecided);
    QCOMPARE(fingers.Move({{120, 100}, {320, 100}}).kind, TwoFingers::Kind::Move);
}

QTEST_GUILESS_MAIN(TestTwoFingers)
#include "test_twofingers.moc"
