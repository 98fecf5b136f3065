// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "code.h"
#include "rhythm.h"

#include <QTest>

#include <cmath>

// Checks the whole-number rhythm values of an age, their composite, and the filling of a person's
// table for a month or a year. Known values are compared first as literals, then a long double
// sine confirms RhythmOfAge over a long range of ages. The fill tests lean on that: they expect
// entry i to equal RhythmOfAge(startAge + i) from the birthday on and zeros before it. Each fill
// case builds its own TimeDate with marked entries, so whatever FillTable writes outside its range
// shows up. The period type is registered here so that it can be a column of a data table.
Q_DECLARE_METATYPE(TestedPeriod)

namespace {

// Prints in the field order of RhythmDay, physical, emotional, intellectual, which is also the
// order of the probe lists in fill_data().
QString Show(const RhythmDay &day)
{
    return QStringLiteral("(%1, %2, %3)").arg(day.Physical).arg(day.Emotional).arg(day.Intellectual);
}

bool Same(const RhythmDay &a, const RhythmDay &b)
{
    return a.Physical == b.Physical && a.Emotional == b.Emotional && a.Intellectual == b.Intellectual;
}

// The false flag selects the month layout, where index 0 is the last day of the month before and
// index n is day n of the month.
TestedPeriod MonthSpan(int year, int month, int dayCount)
{
    return TestedPeriod{year, month, dayCount, false};
}

// The true flag selects the year layout, where index 0 is 1 January itself. With 365 days the
// table therefore ends one entry past 31 December.
TestedPeriod YearSpan(int year, int dayCount)
{
    return TestedPeriod{year, 1, dayCount, true};
}

// Marks entries that FillTable must leave alone. It is not all zeros, so an entry that was zeroed
// can be told from one that was never written.
const RhythmDay Untouched{7, -7, 77};

} // namespace

class TestRhythm : public QObject
{
    Q_OBJECT

private slots:
    void knownAges_data();
    void knownAges();
    void composite_data();
    void composite();
    void agesMatchLongDouble();
    void fill_data();
    void fill();
    void fillForOtherPersons();
    void fillWithProgramStartAge();
};

void TestRhythm::knownAges_data()
{
    QTest::addColumn<int>("age");
    QTest::addColumn<int>("physical");
    QTest::addColumn<int>("emotional");
    QTest::addColumn<int>("intellectual");

    QTest::newRow("birth") << 0 << 0 << 0 << 0;
    QTest::newRow("day 1") << 1 << 26 << 22 << 18;
    QTest::newRow("day 6") << 6 << 99 << 97 << 90;
    // Day 7 is a quarter of the 28-day cycle. The sine falls a hair short of 1, and cutting off
    // the fraction gives 99, not 100.
    QTest::newRow("day 7, emotional just short of 100") << 7 << 94 << 99 << 97;
    QTest::newRow("day 12") << 12 << -13 << 43 << 75;
    QTest::newRow("day 17") << 17 << -99 << -62 << -9;
    QTest::newRow("day 21, emotional just short of -100") << 21 << -51 << -99 << -75;
    // Day 23 closes the physical cycle with a tiny negative value. Truncation toward zero makes it
    // 0, where rounding down would give -1.
    QTest::newRow("day 23, physical a hair below 0") << 23 << 0 << -90 << -94;
    QTest::newRow("day 731") << 731 << -97 << 62 << 81;
}

void TestRhythm::knownAges()
{
    QFETCH(int, age);
    QFETCH(int, physical);
    QFETCH(int, emotional);
    QFETCH(int, intellectual);

    const RhythmDay day = RhythmOfAge(age);
    QCOMPARE(day.Physical, physical);
    QCOMPARE(day.Emotional, emotional);
    QCOMPARE(day.Intellectual, intellectual);
    // The period decides which rhythm comes out: 23 days physical, 28 emotional, 33 intellectual.
    // The single value must agree with the matching field of the record.
    QCOMPARE(RhythmValue(age, 23), physical);
    QCOMPARE(RhythmValue(age, 28), emotional);
    QCOMPARE(RhythmValue(age, 33), intellectual);
}

void TestRhythm::composite_data()
{
    QTest::addColumn<int>("physical");
    QTest::addColumn<int>("emotional");
    QTest::addColumn<int>("intellectual");
    QTest::addColumn<int>("expected");

    QTest::newRow("zero") << 0 << 0 << 0 << 0;
    QTest::newRow("day 1") << 26 << 22 << 18 << 22;
    QTest::newRow("positive, truncated") << 50 << 51 << -2 << 33;
    // The sum is -38 and -38 / 3 is -12.67, so the result is -12. The rows with negative sums pin
    // down C++ integer division, which drops the fraction toward zero.
    QTest::newRow("negative, truncated toward zero") << -13 << -12 << -13 << -12;
    QTest::newRow("day 17") << -99 << -62 << -9 << -56;
    // The sum is -101, which gives -33; a floored division would give -34.
    QTest::newRow("negative, not floored") << -50 << -51 << 0 << -33;
    QTest::newRow("day 731") << -97 << 62 << 81 << 15;
    QTest::newRow("all at the top") << 100 << 100 << 100 << 100;
}

void TestRhythm::composite()
{
    QFETCH(int, physical);
    QFETCH(int, emotional);
    QFETCH(int, intellectual);
    QFETCH(int, expected);

    QCOMPARE(Composite(RhythmDay{physical, emotional, intellectual}), expected);
}

// The reference is worked in long double. An exact match is sound here: off the peaks
// no value in this range comes within 1e-6 of a whole number, far more than a double's
// rounding can move it; at the peaks (values a hair short of +-100, as on day 7) the
// sine is flat, so argument rounding hardly moves the value and both forms land on 99.
void TestRhythm::agesMatchLongDouble()
{
    // The order of the periods must match the order of the fields in got below, as both are
    // indexed by k.
    const int periods[] = {23, 28, 33};
    for (int age = 0; age <= 40000; ++age) {
        const RhythmDay day = RhythmOfAge(age);
        const int got[] = {day.Physical, day.Emotional, day.Intellectual};
        for (int k = 0; k < 3; ++k) {
            // The constant is slightly less than a full turn of 6.28318530..., so a completed
            // cycle ends just below zero. A more exact constant would change how values at the
            // peaks and zero crossings are truncated.
            const long double angle = static_cast<long double>(age) * 6.2831852L / periods[k];
            const int expected = static_cast<int>(std::trunc(100.0L * std::sin(angle)));
            if (got[k] != expected) {
                // QFAIL returns from the test, so only the first mismatch is reported.
                QFAIL(qPrintable(QStringLiteral("age %1, period %2: got %3, expected %4")
                                     .arg(age).arg(periods[k]).arg(got[k]).arg(expected)));
            }
        }
    }
}

void TestRhythm::fill_data()
{
    QTest::addColumn<TestedPeriod>("period");
    QTest::addColumn<int>("startAge");
    QTest::addColumn<QList<int>>("birth");
    QTest::addColumn<int>("person");
    QTest::addColumn<int>("sizeBefore");
    QTest::addColumn<int>("sizeAfter");
    // An index equal to firstLive is the birthday, already filled by age. A value of DayCount + 1
    // means that the whole period lies before the birth.
    QTest::addColumn<int>("firstLive");   // indexes below it are zero, the rest filled by age
    // Counted from 0 for 1 January: 10 March 2001 is 31 + 28 + 9 = 68.
    QTest::addColumn<int>("birthDayOfYear");
    QTest::addColumn<int>("probeIndex");  // an entry checked against known values, or -1
    QTest::addColumn<QList<int>>("probe");

    using D = QList<int>;
    QTest::newRow("month span, birthday on day 10")
        << MonthSpan(2001, 3, 31) << -10 << D{2001, 3, 10} << 1 << 32 << 32 << 10 << 68
        << 11 << D{26, 22, 18};
    // A start age that does not put age 0 on the birthday shows the birthday itself is
    // filled by age, not zeroed.
    QTest::newRow("month span, birthday entry filled")
        << MonthSpan(2001, 3, 31) << 100 << D{2001, 3, 10} << 2 << 32 << 32 << 10 << 68
        << 10 << D{-97, -43, 86};
    // Index 0 is 31 March, 21 days after the birthday on 10 March, so the start age is 21 and
    // nothing is zeroed.
    QTest::newRow("month span, month after the birthday")
        << MonthSpan(2001, 4, 30) << 21 << D{2001, 3, 10} << 1 << 31 << 31 << 0 << 68 << -1 << D{};
    QTest::newRow("month span, later year, earlier month")
        << MonthSpan(2002, 1, 31) << 296 << D{2001, 3, 10} << 1 << 32 << 32 << 0 << 68 << -1 << D{};
    QTest::newRow("month span, month before the birthday")
        << MonthSpan(2001, 2, 28) << -40 << D{2001, 3, 10} << 2 << 29 << 29 << 29 << 68 << -1 << D{};
    QTest::newRow("month span, before the birth year")
        << MonthSpan(1999, 12, 31) << -31 << D{2000, 1, 1} << 1 << 32 << 32 << 32 << 0 << -1 << D{};
    QTest::newRow("year span from the birthday")
        << YearSpan(2001, 365) << 0 << D{2001, 1, 1} << 1 << 366 << 366 << 0 << 0 << 1 << D{26, 22, 18};
    // The birthday has day-of-year 68, the same as its index in a year span. Entry 68 has age -68
    // + 68 = 0, and the probe at 69 sees the values of day 1.
    QTest::newRow("year span, birthday inside")
        << YearSpan(2001, 365) << -68 << D{2001, 3, 10} << 2 << 366 << 366 << 68 << 68
        << 69 << D{26, 22, 18};
    QTest::newRow("year span, birthday entry filled")
        << YearSpan(2001, 365) << 500 << D{2001, 3, 10} << 1 << 366 << 366 << 68 << 68 << -1 << D{};
    QTest::newRow("year span, before the birth year")
        << YearSpan(1999, 365) << -365 << D{2000, 1, 1} << 1 << 366 << 366 << 366 << 0 << -1 << D{};
    // From 5 May 1990 to 1 January 2000 is 3528 days. The 366 days of 2000 plus the extra entry
    // make 367.
    QTest::newRow("year span, leap year fills 367 entries")
        << YearSpan(2000, 366) << 3528 << D{1990, 5, 5} << 1 << 367 << 367 << 0 << 124 << -1 << D{};
    // A month of 31 days needs indexes 0 to 31, so 30 entries must grow to 32.
    QTest::newRow("table too small is grown")
        << MonthSpan(2001, 1, 31) << 213 << D{2000, 6, 1} << 2 << 30 << 32 << 0 << 152 << -1 << D{};
    QTest::newRow("empty table is grown")
        << MonthSpan(2001, 1, 31) << 213 << D{2000, 6, 1} << 1 << 0 << 32 << 0 << 152 << -1 << D{};
    // A table longer than needed keeps its size, and entries 32 to 399 keep their old content.
    QTest::newRow("entries beyond the period untouched")
        << MonthSpan(2001, 1, 31) << 213 << D{2000, 6, 1} << 1 << 400 << 400 << 0 << 152 << -1 << D{};
}

void TestRhythm::fill()
{
    QFETCH(TestedPeriod, period);
    QFETCH(int, startAge);
    QFETCH(QList<int>, birth);
    QFETCH(int, person);
    QFETCH(int, sizeBefore);
    QFETCH(int, sizeAfter);
    QFETCH(int, firstLive);
    QFETCH(int, birthDayOfYear);
    QFETCH(int, probeIndex);
    QFETCH(QList<int>, probe);

    TimeDate calendar;
    // The tested person gets the size from the row, while the other table holds 5 marked entries
    // that must survive.
    calendar.Table1.assign(person == 1 ? sizeBefore : 5, Untouched);
    calendar.Table2.assign(person == 2 ? sizeBefore : 5, Untouched);
    FillTable(calendar, period, startAge, birth[0], birth[1], birth[2], person);

    QCOMPARE(calendar.Days3, birthDayOfYear);
    const std::vector<RhythmDay> &table = person == 1 ? calendar.Table1 : calendar.Table2;
    const std::vector<RhythmDay> &other = person == 1 ? calendar.Table2 : calendar.Table1;
    // Sizes are checked before the loop, since the loop runs over the table's actual size and
    // would not notice missing entries.
    QCOMPARE(int(table.size()), sizeAfter);
    QCOMPARE(int(other.size()), 5);
    for (const RhythmDay &day : other)
        QVERIFY(Same(day, Untouched));

    for (int i = 0; i < int(table.size()); ++i) {
        // DayCount itself is a filled index, hence the > rather than >=.
        const RhythmDay expected = i > period.DayCount ? Untouched
                                 : i < firstLive       ? RhythmDay{}
                                                       : RhythmOfAge(startAge + i);
        if (!Same(table[std::size_t(i)], expected)) {
            QFAIL(qPrintable(QStringLiteral("index %1: got %2, expected %3")
                                 .arg(i).arg(Show(table[std::size_t(i)]), Show(expected))));
        }
    }
    // The loop above takes its expected values from RhythmOfAge, so a fault there would go unseen.
    // The probe compares one entry with literal numbers instead.
    if (probeIndex >= 0) {
        const RhythmDay &day = table[std::size_t(probeIndex)];
        QCOMPARE((QList<int>{day.Physical, day.Emotional, day.Intellectual}), probe);
    }
}

// A person number other than 1 or 2 changes neither table, yet Days3 is still set: 10 March of the
// leap year 2000 is 31 + 29 + 9 = 69.
void TestRhythm::fillForOtherPersons()
{
    for (int person : {0, 3}) {
        TimeDate calendar;
        calendar.Table1.assign(10, Untouched);
        calendar.Table2.assign(10, Untouched);
        FillTable(calendar, MonthSpan(2001, 3, 31), 100, 2000, 3, 10, person);
        QCOMPARE(calendar.Days3, 69);
        QCOMPARE(calendar.Table1.size(), std::size_t(10));
        QCOMPARE(calendar.Table2.size(), std::size_t(10));
        for (std::size_t i = 0; i < 10; ++i) {
            QVERIFY(Same(calendar.Table1[i], Untouched));
            QVERIFY(Same(calendar.Table2[i], Untouched));
        }
    }
}

// Today 2001-12-25, born 2000-01-01, December 2001 shown: index 0 (30 November) is 25
// days before today.
void TestRhythm::fillWithProgramStartAge()
{
    TimeDate calendar;
    calendar.CountDays(2000, 1, 1, 2001, 12, 25, 1);
    // The 366 days of 2000 plus 358 days from 1 January to 25 December 2001 make 724.
    QCOMPARE(calendar.Days1, 724);
    const int startAge = calendar.Days1 - 25;
    QCOMPARE(startAge, 699);

    // Room for index 0 plus the 31 days of December.
    calendar.AllocTable(32, 1);
    FillTable(calendar, MonthSpan(2001, 12, 31), startAge, 2000, 1, 1, 1);
    QVERIFY(Same(calendar.Table1[25], RhythmOfAge(724)));
    QVERIFY(Same(calendar.Table1[0], RhythmOfAge(699)));
    QVERIFY(Same(calendar.Table1[31], RhythmOfAge(730)));
    // Rules out that the match for today was merely between two all-zero records.
    QVERIFY(!Same(calendar.Table1[25], RhythmDay{}));
}

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestRhythm)
#include "test_rhythm.moc"
