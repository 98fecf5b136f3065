// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Round tick steps of a zoomed axis, without widgets.
#include "roundstep.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

namespace {

// 1, 2, 2.5 or 5 times a power of ten.
bool IsRound(qreal step)
{
    // The power is the largest power of ten not above the step, which leaves a mantissa from 1 up
    // to 10. For 25 it is 10 and the mantissa 2.5; for 0.5 it is 0.1 and the mantissa 5. The step
    // must be above zero for the logarithm to exist.
    const qreal power = std::pow(10.0, std::floor(std::log10(step)));
    const qreal mantissa = step / power;
    for (const qreal m : {1.0, 2.0, 2.5, 5.0}) {
        // Powers such as 0.1 have no exact binary form, so the mantissa is compared with a small
        // tolerance.
        if (std::abs(mantissa - m) < 1e-9)
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data.
class TestRoundStep : public QObject
{
    Q_OBJECT

private slots:
    void step_data();
    void step();
    void smallestThatFits();
    void spacingFor_data();
    void spacingFor();
    void mostLabels_data();
    void mostLabels();
    void multiple_data();
    void multiple();
    void labelFormat_data();
    void labelFormat();
};

void TestRoundStep::step_data()
{
    QTest::addColumn<qreal>("span");
    QTest::addColumn<qreal>("length");
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<qreal>("expected");

    // needed step = span * spacing / length
    QTest::newRow("needs exactly 10") << 200.0 << 400.0 << 20.0 << false << 10.0;
    // 200 * 20.2 / 400 is 10.1, so 10 no longer fits and the next round step is 20. The row before
    // needs exactly 10 and keeps it.
    QTest::newRow("needs a bit over 10") << 200.0 << 400.0 << 20.2 << false << 20.0;
    QTest::newRow("needs 2.1: 2.5") << 21.0 << 100.0 << 10.0 << false << 2.5;
    // With whole set, 2.5 is passed over and 5 is the next choice. Larger steps such as 25 are
    // whole already and stay allowed, as the next row shows.
    QTest::newRow("needs 2.1 in whole days: 5") << 21.0 << 100.0 << 10.0 << true << 5.0;
    QTest::newRow("needs 21: 25 for either") << 210.0 << 100.0 << 10.0 << true << 25.0;
    QTest::newRow("needs 1.01: 2") << 101.0 << 1000.0 << 10.0 << false << 2.0;
    QTest::newRow("needs 3: 5") << 30.0 << 100.0 << 10.0 << false << 5.0;
    QTest::newRow("needs 260: 500") << 2600.0 << 100.0 << 10.0 << false << 500.0;
    QTest::newRow("needs 2501: 5000") << 25010.0 << 100.0 << 10.0 << true << 5000.0;
    // Only 0.01 is needed, but steps never go below 0.5, or below 1 in whole units.
    QTest::newRow("tiny span: half a unit") << 0.2 << 400.0 << 20.0 << false << 0.5;
    QTest::newRow("needs 0.3: half a unit") << 3.0 << 100.0 << 10.0 << false << 0.5;
    QTest::newRow("needs 0.6: one") << 6.0 << 100.0 << 10.0 << false << 1.0;
    QTest::newRow("tiny span in days: one day") << 0.2 << 400.0 << 20.0 << true << 1.0;
    // 366 * 24 / 300 is 29.28. That is above 25, so the step becomes 50.
    QTest::newRow("a year over a narrow plot") << 366.0 << 300.0 << 24.0 << true << 50.0;
    QTest::newRow("no length yet") << 200.0 << 0.0 << 20.0 << false << 0.5;
    QTest::newRow("empty span") << 0.0 << 400.0 << 20.0 << true << 1.0;
    // 200 * 20 / 1e-310 overflows to infinity. The smallest step comes back, as it does for a
    // length of zero.
    QTest::newRow("a length too small to fit anything") << 200.0 << 1e-310 << 20.0 << false << 0.5;
}

void TestRoundStep::step()
{
    QFETCH(qreal, span);
    QFETCH(qreal, length);
    QFETCH(qreal, spacing);
    QFETCH(bool, whole);
    QFETCH(qreal, expected);
    QCOMPARE(RoundStep::For(span, length, spacing, whole), expected);
}

// Over many random axes: the step is round, keeps the labels apart, and the next smaller
// round step would not.
void TestRoundStep::smallestThatFits()
{
    // The fixed seed gives the same axes on every run, so a failure can be repeated.
    QRandomGenerator random(20011225);
    QList<qreal> candidates;
    // The list comes out in ascending order, because 5 times a power is below the next power. The
    // loop that breaks at the chosen step relies on this.
    for (qreal power = 0.1; power < 1e8; power *= 10) {
        for (const qreal m : {1.0, 2.0, 2.5, 5.0})
            candidates.append(m * power);
    }
    for (int i = 0; i < 5000; ++i) {
        // Spans run from 0.01 to just under 100000, evenly spread over the powers of ten, so small
        // axes are tried as often as large ones.
        const qreal span = std::pow(10.0, -2 + random.bounded(7.0));
        const qreal length = 50 + random.bounded(1500.0);
        const qreal spacing = 5 + random.bounded(60.0);
        const bool whole = random.bounded(2) == 1;
        const qreal step = RoundStep::For(span, length, spacing, whole);
        const QByteArray where = QByteArray::number(span) + " over " + QByteArray::number(length) + " px, spacing "
                                 + QByteArray::number(spacing) + (whole ? " (whole)" : "");
        QVERIFY2(IsRound(step), where);
        QVERIFY2(step >= (whole ? 1 : 0.5), where);
        if (whole)
            QVERIFY2(step == std::floor(step), where);
        // step * length / span is the distance in pixels between two labels. The slack allows for
        // rounding when a step fits exactly.
        QVERIFY2(step * length / span >= spacing * (1 - 1e-6), where);
        for (const qreal smaller : std::as_const(candidates)) {
            if (smaller >= step)
                break;
            // Leaves out steps this axis may not use, such as 0.25, or 2.5 in whole units. They
            // could fit without making the chosen step wrong.
            if (smaller < (whole ? 1 : 0.5) || (whole && smaller != std::floor(smaller)))
                continue;
            QVERIFY2(smaller * length / span < spacing, where + " also fits " + QByteArray::number(smaller));
        }
    }
}

void TestRoundStep::spacingFor_data()
{
    QTest::addColumn<qreal>("extent");
    QTest::addColumn<qreal>("length");
    QTest::addColumn<qreal>("expected");

    // A spacing of 21 splits 420 pixels into 20 intervals with 21 labels, which leaves 420 / 21 =
    // 20 for each. The extra label at the end is why the spacing exceeds the extent; the rows
    // follow extent * length / (length - extent).
    QTest::newRow("a label of 20 on 420 pixels") << 20.0 << 420.0 << 21.0;
    QTest::newRow("a label of 30 on 60 pixels") << 30.0 << 60.0 << 60.0;
    // Two labels cannot share this axis, and the formula would divide by zero. The answer is 0,
    // meaning that no spacing will do.
    QTest::newRow("a label as long as the axis") << 50.0 << 50.0 << 0.0;
    QTest::newRow("no axis yet") << 20.0 << 0.0 << 0.0;
}

// Whatever the span, labels a step of that spacing apart each get their extent.
void TestRoundStep::spacingFor()
{
    QFETCH(qreal, extent);
    QFETCH(qreal, length);
    QFETCH(qreal, expected);
    const qreal spacing = RoundStep::SpacingFor(extent, length);
    QCOMPARE(spacing, expected);
    // A spacing of 0 promises nothing about room, so only real spacings are tried with actual
    // steps.
    if (spacing > 0) {
        for (const qreal span : {0.7, 3.0, 31.0, 200.0, 366.0}) {
            const qreal step = RoundStep::For(span, length, spacing, false);
            // Takes the worst case, where a label falls on the very start of the span. For 20 on
            // 420 pixels and a span of 200 the step is 10, giving 21 labels of 20 pixels each.
            const int labels = RoundStep::MostLabels(span, step);
            QVERIFY2(length / labels >= extent * (1 - 1e-9), qPrintable(QString::number(span)));
        }
    }
}

void TestRoundStep::mostLabels_data()
{
    QTest::addColumn<qreal>("span");
    QTest::addColumn<qreal>("step");
    QTest::addColumn<int>("expected");

    QTest::newRow("-100 to 100 by 20") << 200.0 << 20.0 << 11;
    QTest::newRow("a span just short of a step") << 19.9 << 20.0 << 1;
    // Two labels 20 apart fit in 39.999; a third would need the full 40. The count is the number
    // of whole steps in the span, plus one.
    QTest::newRow("a span of a step less a hair") << 39.999 << 20.0 << 2;
    QTest::newRow("half units over 3") << 3.0 << 0.5 << 7;
}

void TestRoundStep::mostLabels()
{
    QFETCH(qreal, span);
    QFETCH(qreal, step);
    QFETCH(int, expected);
    QCOMPARE(RoundStep::MostLabels(span, step), expected);
}

void TestRoundStep::multiple_data()
{
    QTest::addColumn<qreal>("base");
    QTest::addColumn<qreal>("span");
    QTest::addColumn<qreal>("length");
    QTest::addColumn<qreal>("spacing");
    QTest::addColumn<qreal>("expected");

    // A month's days (base 1) and a year's (base 30): px per unit = length / span.
    QTest::newRow("every day has room") << 1.0 << 31.0 << 720.0 << 20.0 << 1.0;  // 23.2 px a day
    QTest::newRow("every second day") << 1.0 << 31.0 << 310.0 << 20.0 << 2.0;     // 10 px a day
    QTest::newRow("a day just fits") << 1.0 << 31.0 << 620.0 << 20.0 << 1.0;      // exactly 20
    QTest::newRow("every fifth day") << 1.0 << 31.0 << 150.0 << 20.0 << 5.0;      // 4.8 px a day
    // 62 pixels over 31 days is 2 a day, so 5 days give 10 pixels and 10 days give exactly the 20
    // wanted.
    QTest::newRow("every tenth day") << 1.0 << 31.0 << 62.0 << 20.0 << 10.0;
    QTest::newRow("a year by 30 days") << 30.0 << 365.0 << 700.0 << 40.0 << 30.0;
    QTest::newRow("a year by 60 days") << 30.0 << 365.0 << 300.0 << 40.0 << 60.0;
    // At 0.274 pixels a day, 60 days give 16.4 and 150 days 41.1, the first to reach 40.
    QTest::newRow("a year by 150 days") << 30.0 << 365.0 << 100.0 << 40.0 << 150.0;
    QTest::newRow("never more than the span") << 1.0 << 31.0 << 40.0 << 39.0 << 50.0;
    // A spacing of 0 is what SpacingFor returns when labels have no room, so here it must not be
    // read as "anything fits".
    QTest::newRow("no label fits: the span") << 1.0 << 31.0 << 10.0 << 0.0 << 31.0;
    QTest::newRow("no length yet: the base") << 1.0 << 31.0 << 0.0 << 20.0 << 1.0;
}

void TestRoundStep::multiple()
{
    QFETCH(qreal, base);
    QFETCH(qreal, span);
    QFETCH(qreal, length);
    QFETCH(qreal, spacing);
    QFETCH(qreal, expected);
    QCOMPARE(RoundStep::Multiple(base, span, length, spacing), expected);
}

void TestRoundStep::labelFormat_data()
{
    QTest::addColumn<qreal>("step");
    QTest::addColumn<QString>("format");

    // Of the steps that For can return, only 0.5 and 2.5 have a fraction, and one decimal shows
    // both exactly.
    QTest::newRow("half") << 0.5 << "%.1f";
    QTest::newRow("two and a half") << 2.5 << "%.1f";
    QTest::newRow("one") << 1.0 << "%d";
    QTest::newRow("twenty-five") << 25.0 << "%d";
}

void TestRoundStep::labelFormat()
{
    QFETCH(qreal, step);
    QFETCH(QString, format);
    QCOMPARE(RoundStep::LabelFormat(step), format);
}

QTEST_GUILESS_MAIN(TestRoundStep)
#include "test_roundstep.moc"
