// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "code.h"

#include <QDate>
#include <QTest>

namespace {

// QDate's Julian day of 0001-01-01, where our day numbers start.
constexpr qint64 JulianDayOfDayZero = 1721426;

// Puts the numbers in as they are, without padding, so 5 March 2001 reads 2001-3-5. It takes three
// plain ints rather than a QDate because a failing calculation may yield a date that QDate can't
// hold, and the failure message still has to show it.
QString Show(int y, int m, int d)
{
    return QStringLiteral("%1-%2-%3").arg(y).arg(m).arg(d);
}

} // namespace

// Checks the calendar arithmetic in two ways: tables of hand-picked dates, where slots ending in
// _data supply rows to the slot of the same name, and sweeps that compare long date ranges with
// QDate. The tables also pin down what happens with dates that don't exist, which QDate can't
// represent. Each slot builds its own TimeDate, so no result carries over from one slot to
// another.
class TestCode : public QObject
{
    Q_OBJECT

private slots:
    void monthDays_data();
    void monthDays();
    void yearDays_data();
    void yearDays();
    void stepDays_data();
    void stepDays();
    void stepDaysMatchesQDate();
    void countDays_data();
    void countDays();
    void countDaysMatchesQDate();
    void countDaysSlots_data();
    void countDaysSlots();
    void dayNumbersMatchQDate();
    void allocTable_data();
    void allocTable();
};

void TestCode::monthDays_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("expected");  // -1: MonthDays keeps its previous value

    QTest::newRow("January") << 1 << 2001 << 31;
    QTest::newRow("April") << 4 << 2001 << 30;
    QTest::newRow("July") << 7 << 2001 << 31;
    QTest::newRow("August") << 8 << 2001 << 31;
    QTest::newRow("September") << 9 << 2001 << 30;
    QTest::newRow("November") << 11 << 2001 << 30;
    QTest::newRow("December") << 12 << 2001 << 31;
    QTest::newRow("February 2001") << 2 << 2001 << 28;
    QTest::newRow("February 2004 (every 4th)") << 2 << 2004 << 29;
    QTest::newRow("February 1900 (century)") << 2 << 1900 << 28;
    QTest::newRow("February 2100 (century)") << 2 << 2100 << 28;
    QTest::newRow("February 2000 (every 400th)") << 2 << 2000 << 29;
    // Months outside 1 to 12 must leave MonthDays alone. The -1 expected here is the marker that
    // monthDays() stores before the call, not something SetMonthDays computes.
    QTest::newRow("month 0") << 0 << 2000 << -1;
    QTest::newRow("month 13") << 13 << 2000 << -1;
    QTest::newRow("month -2") << -2 << 2000 << -1;
}

void TestCode::monthDays()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, expected);

    TimeDate calendar;
    // A marker no real month length can equal; without it, the rows for months 0, 13 and -2
    // couldn't tell an untouched field from a written one.
    calendar.MonthDays = -1;
    calendar.SetMonthDays(month, year);
    QCOMPARE(calendar.MonthDays, expected);
}

void TestCode::yearDays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("expected");

    QTest::newRow("2001") << 2001 << 365;
    QTest::newRow("2004") << 2004 << 366;
    QTest::newRow("1900") << 1900 << 365;
    QTest::newRow("2100") << 2100 << 365;
    QTest::newRow("2000") << 2000 << 366;
    QTest::newRow("1600") << 1600 << 366;
}

void TestCode::yearDays()
{
    QFETCH(int, year);
    QFETCH(int, expected);

    TimeDate calendar;
    QCOMPARE(calendar.YearDays(year), expected);
    // The leap year test must agree with the year length, so the one expected column serves both:
    // 1900 gives 365 and false, 2000 gives 366 and true.
    QCOMPARE(IsLeapYear(year), expected == 366);
}

void TestCode::stepDays_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("start");
    QTest::addColumn<QList<int>>("expected");

    using D = QList<int>;
    QTest::newRow("within a month") << 5 << D{2001, 3, 10} << D{2001, 3, 15};
    QTest::newRow("across a month end") << 1 << D{2001, 1, 31} << D{2001, 2, 1};
    QTest::newRow("onto 29 February") << 1 << D{2000, 2, 28} << D{2000, 2, 29};
    QTest::newRow("past 29 February") << 2 << D{2000, 2, 28} << D{2000, 3, 1};
    QTest::newRow("28 February, common year") << 1 << D{2001, 2, 28} << D{2001, 3, 1};
    QTest::newRow("28 February 1900") << 1 << D{1900, 2, 28} << D{1900, 3, 1};
    QTest::newRow("year end") << 1 << D{2001, 12, 31} << D{2002, 1, 1};
    QTest::newRow("a leap year") << 366 << D{2000, 1, 1} << D{2001, 1, 1};
    QTest::newRow("count 0") << 0 << D{2001, 5, 17} << D{2001, 5, 17};
    // A count of zero or less takes no step: the start comes back as given, even when it is an
    // unreal date such as 30 February two rows below.
    QTest::newRow("negative count") << -40 << D{2001, 5, 17} << D{2001, 5, 17};
    QTest::newRow("count 0 keeps an unreal date") << 0 << D{2001, 2, 30} << D{2001, 2, 30};
    // A day past the month's end counts as its last day once a step is taken, so the first step
    // lands on the 1st of the next month.
    QTest::newRow("day beyond the month end") << 1 << D{2001, 2, 30} << D{2001, 3, 1};
    QTest::newRow("day 31 in April") << 1 << D{2001, 4, 31} << D{2001, 5, 1};
    // The first step goes from 99 February to 1 March 2001. The other 39999 days are 39811 to 1
    // March 2110 (109 years with 26 leap days, as 2100 has none) and 188 more to 5 September.
    QTest::newRow("day far beyond, big count") << 40000 << D{2001, 2, 99} << D{2110, 9, 5};
    // A month outside the year is pulled to the nearest real one before stepping: 13 becomes 12
    // and 0 becomes 1, while the year stays the same.
    QTest::newRow("month 13") << 1 << D{2001, 13, 5} << D{2001, 12, 6};
    QTest::newRow("month 0") << 1 << D{2001, 0, 5} << D{2001, 1, 6};
}

void TestCode::stepDays()
{
    QFETCH(int, count);
    QFETCH(QList<int>, start);
    QFETCH(QList<int>, expected);

    TimeDate calendar;
    calendar.StepDays(count, start[0], start[1], start[2]);
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    QCOMPARE((QList<int>{calendar.Year, calendar.Month, calendar.Day}), expected);
}

// Day by day, each step asks for the length of the month it leaves, so MonthDays ends
// on the month of the day before the cursor.
void TestCode::stepDaysMatchesQDate()
{
    // All counts are at least 1, because the check of MonthDays below relies on a step having been
    // taken. 1461 is four years with one leap day, and 146098 is one day more than the 400-year
    // Gregorian cycle of 146097 days.
    const int counts[] = {1, 2, 27, 59, 365, 1461, 40000, 146098};
    const QDate last(2104, 12, 31);
    TimeDate calendar;
    int compared = 0;
    // The range takes in 1900 and 2100, which have no 29 February, and 2000, which has one.
    // Starting every 5 days keeps the run short while still reaching different days of the month.
    for (QDate start(1896, 1, 1); start <= last; start = start.addDays(5)) {
        for (int count : counts) {
            calendar.StepDays(count, start.year(), start.month(), start.day());
            const QDate end = start.addDays(count);
            // The last step leaves this day, so its month is the one whose length remains in
            // MonthDays. From 28 February 2000 with count 2, the end is 1 March, the day before is
            // 29 February, and 29 is expected.
            const QDate before = end.addDays(-1);
            if (calendar.Year != end.year() || calendar.Month != end.month() || calendar.Day != end.day()
                || calendar.MonthDays != before.daysInMonth()) {
                QFAIL(qPrintable(QStringLiteral("%1 + %2: got %3 (month of %4 days), expected %5 (%6)")
                                     .arg(start.toString(Qt::ISODate)).arg(count)
                                     .arg(Show(calendar.Year, calendar.Month, calendar.Day))
                                     .arg(calendar.MonthDays)
                                     .arg(end.toString(Qt::ISODate)).arg(before.daysInMonth())));
            }
            ++compared;
        }
    }
    // Guards against a loop that ends early or never runs and so passes without checking. The
    // range holds 15268 start dates, which with 8 counts makes 122144 comparisons.
    QVERIFY(compared > 100000);
}

void TestCode::countDays_data()
{
    QTest::addColumn<QList<int>>("from");
    QTest::addColumn<QList<int>>("to");
    QTest::addColumn<int>("expected");
    // What MonthDays holds after the call. In these rows it is the length of the target month, or
    // the -1 stored beforehand when that month is not a real one.
    QTest::addColumn<int>("monthDays");

    using D = QList<int>;
    QTest::newRow("to 1 March of a leap year") << D{2000, 1, 1} << D{2000, 3, 1} << 60 << 31;
    QTest::newRow("through a common year") << D{2001, 1, 1} << D{2001, 12, 31} << 364 << 31;
    QTest::newRow("same date") << D{2001, 6, 15} << D{2001, 6, 15} << 0 << 30;
    QTest::newRow("across a year end") << D{1999, 12, 31} << D{2000, 1, 1} << 1 << 31;
    QTest::newRow("1900 has no 29 February") << D{1900, 2, 28} << D{1900, 3, 1} << 1 << 31;
    QTest::newRow("reversed") << D{2000, 3, 1} << D{2000, 1, 1} << -60 << 31;
    // The result is negative when the target is earlier. 2000 contributes 366 days and 25 December
    // is 358 days after 1 January 2001, hence -724.
    QTest::newRow("reversed across years") << D{2001, 12, 25} << D{2000, 1, 1} << -724 << 31;
    // Days beyond a month's end are counted on rather than clamped, unlike in StepDays: 30
    // February is 31 + 30 = 61 days into 2001, and so is 2 March (59 + 2), which leaves a
    // difference of 0.
    QTest::newRow("30 February runs on") << D{2001, 2, 30} << D{2001, 3, 2} << 0 << 31;
    QTest::newRow("to 30 February") << D{2001, 2, 1} << D{2001, 2, 30} << 29 << 28;
    // Month 13 follows all twelve months of 2001, so its first day is 365 days after 1 January.
    QTest::newRow("to month 13") << D{2001, 1, 1} << D{2001, 13, 1} << 365 << -1;
    QTest::newRow("from month 0") << D{2001, 0, 1} << D{2001, 1, 1} << 31 << 31;
    QTest::newRow("from day 0") << D{2001, 3, 0} << D{2001, 3, 1} << 1 << 31;
}

void TestCode::countDays()
{
    QFETCH(QList<int>, from);
    QFETCH(QList<int>, to);
    QFETCH(int, expected);
    QFETCH(int, monthDays);

    TimeDate calendar;
    calendar.MonthDays = -1;
    calendar.CountDays(from[0], from[1], from[2], to[0], to[1], to[2], 1);
    QCOMPARE(calendar.Days1, expected);
    QCOMPARE(calendar.MonthDays, monthDays);
}

void TestCode::countDaysMatchesQDate()
{
    // Offsets of both signs check that reversed dates give negative counts; the largest is a full
    // 400-year cycle.
    const int offsets[] = {0, 1, -1, 28, -29, 365, -366, 1461, 40000, -40000, 146097};
    const QDate last(2104, 12, 31);
    TimeDate calendar;
    int compared = 0;
    for (QDate from(1896, 1, 1); from <= last; from = from.addDays(3)) {
        for (int offset : offsets) {
            const QDate to = from.addDays(offset);
            calendar.CountDays(from.year(), from.month(), from.day(), to.year(), to.month(), to.day(), 2);
            // daysTo is signed as well, so direction and size are compared at once.
            if (calendar.Days2 != from.daysTo(to)) {
                QFAIL(qPrintable(QStringLiteral("%1 to %2: got %3, expected %4")
                                     .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate))
                                     .arg(calendar.Days2).arg(from.daysTo(to))));
            }
            ++compared;
        }
    }
    QVERIFY(compared > 100000);
}

void TestCode::countDaysSlots_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<int>>("expected");  // Days1, Days2, Days3 afterwards

    QTest::newRow("slot 1") << 1 << QList<int>{10, -7, -7};
    QTest::newRow("slot 2") << 2 << QList<int>{-7, 10, -7};
    QTest::newRow("slot 3") << 3 << QList<int>{-7, -7, 10};
    // A slot outside 1 to 3 is no error: the result goes nowhere and all three fields keep their
    // values.
    QTest::newRow("slot 0 drops it") << 0 << QList<int>{-7, -7, -7};
    QTest::newRow("slot 4 drops it") << 4 << QList<int>{-7, -7, -7};
}

void TestCode::countDaysSlots()
{
    QFETCH(int, slot);
    QFETCH(QList<int>, expected);

    TimeDate calendar;
    // -7 differs from the expected 10, so a write to the wrong field shows up.
    calendar.Days1 = calendar.Days2 = calendar.Days3 = -7;
    calendar.CountDays(2000, 1, 1, 2000, 1, 11, slot);
    QCOMPARE((QList<int>{calendar.Days1, calendar.Days2, calendar.Days3}), expected);
}

void TestCode::dayNumbersMatchQDate()
{
    QCOMPARE(DayNumber(1, 1, 1), 0LL);
    const QDate last(2500, 12, 31);
    // Starting every 11 days takes about 83000 dates through five centuries past 2000, with all
    // the century rules on the way.
    for (QDate date(1, 1, 1); date <= last; date = date.addDays(11)) {
        const long long expected = date.toJulianDay() - JulianDayOfDayZero;
        const long long number = DayNumber(date.year(), date.month(), date.day());
        int y = 0, m = 0, d = 0;
        // Converts back from QDate's number, not from the one DayNumber returned, so that two
        // errors cancelling each other out can't pass as a correct round trip.
        DateOfDayNumber(expected, y, m, d);
        if (number != expected || y != date.year() || m != date.month() || d != date.day()) {
            QFAIL(qPrintable(QStringLiteral("%1: day number %2 (expected %3), back to %4")
                                 .arg(date.toString(Qt::ISODate)).arg(number).arg(expected)
                                 .arg(Show(y, m, d))));
        }
    }
}

void TestCode::allocTable_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("person");
    QTest::addColumn<int>("size1");  // -1: table left as it was
    QTest::addColumn<int>("size2");

    QTest::newRow("person 1") << 40 << 1 << 40 << -1;
    QTest::newRow("person 2") << 40 << 2 << -1 << 40;
    QTest::newRow("person 1, empty") << 0 << 1 << 0 << -1;
    // A negative count acts like 0: the table is still replaced, by an empty one. That differs
    // from -1 in the size columns, which means the table isn't touched.
    QTest::newRow("person 2, negative count") << -5 << 2 << -1 << 0;
    QTest::newRow("person 3") << 40 << 3 << -1 << -1;
    QTest::newRow("person 0") << 40 << 0 << -1 << -1;
}

void TestCode::allocTable()
{
    QFETCH(int, count);
    QFETCH(int, person);
    QFETCH(int, size1);
    QFETCH(int, size2);

    // Nonzero in every field, so an old entry surviving in a replaced table can't be mistaken for
    // a fresh one.
    const RhythmDay old{5, -6, 7};
    TimeDate calendar;
    calendar.Table1.assign(3, old);
    calendar.Table2.assign(3, old);
    calendar.AllocTable(count, person);

    const std::vector<RhythmDay> *tables[] = {&calendar.Table1, &calendar.Table2};
    const int sizes[] = {size1, size2};
    for (int t = 0; t < 2; ++t) {
        const std::vector<RhythmDay> &table = *tables[t];
        // Zero counts as replaced too. There are then no entries to compare, and the size check
        // alone tells an emptied table from the 3 old entries.
        const bool replaced = sizes[t] >= 0;
        QCOMPARE(int(table.size()), replaced ? sizes[t] : 3);
        const RhythmDay want = replaced ? RhythmDay{} : old;
        for (const RhythmDay &day : table) {
            QCOMPARE(day.Physical, want.Physical);
            QCOMPARE(day.Emotional, want.Emotional);
            QCOMPARE(day.Intellectual, want.Intellectual);
        }
    }
}

QTEST_GUILESS_MAIN(TestCode)
#include "test_code.moc"
