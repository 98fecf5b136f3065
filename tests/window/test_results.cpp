// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Period navigation, the result list and its listings, and the series boxes, driven
// through the real window and its test runs.
#include "chartview.h"
#include "desktopspy.h"
#include "main.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

const QString NoWarning = QStringLiteral("  警告：");  // status panel 2 as loaded
// Closes the block of one listed day, so the number of these lines in a specified-value list is
// the number of days that passed.
const QString Rule = QStringLiteral("========================");
// Ends a specified-value list even when no day passed, so finding it last shows that the listing
// ran through to its end.
const QString Closing = QStringLiteral("  以下没有符合条件的数据");
const QString Notice1 = QStringLiteral("  提示：超市广告1年，稍后再见！");
const QString Notice10 = QStringLiteral("  提示：超市广告10年，稍后再见！");
// These two birthdays lie 200 days apart, the age difference that the combined rows of
// resultPanel_data() expect.
const QDate Born2000(2000, 1, 1);
const QDate Born1999(1999, 6, 15);

// Takes 1, 2 or 3, the values of RunMode; anything other than 1 and 2 gives the date button.
QToolButton *ModeButton(const TfrmMain &w, int mode)
{
    return mode == 1 ? w.SpeedBnBiaoZhun : mode == 2 ? w.SpeedBnDingZhi : w.SpeedBnRiQi;
}

// A set-up run as the user makes one: 开始, persons, mode, birthdays, 测试. Without
// birth2 the test is personal.
void SetUpRun(TfrmMain &w, bool yearSpan, const QDate &birth1, const QDate &birth2, int mode)
{
    (yearSpan ? w.SpeedBnYear : w.SpeedBnMonth)->setChecked(true);
    // Opens the set-up panel, in which the clicks below choose persons and mode. The run itself
    // starts with the last click, so the birthdays have to be in the pickers by then.
    w.SpeedBnNew->click();
    (birth2.isValid() ? w.RadioBnTwo : w.RadioBnOne)->click();
    // Has to be a click: setChecked() would put the button down without running its handler, and
    // PickedMode would keep its old value.
    ModeButton(w, mode)->click();
    TfrmMain::SetPickerDate(w.ShengRiDTPicker1, birth1);
    if (birth2.isValid())
        TfrmMain::SetPickerDate(w.ShengRiDTPicker2, birth2);
    w.BnCeShi->click();
}

// Clicks the navigation buttons named by the letters: y/Y a year back/forward, m/M a month.
void Press(TfrmMain &w, const QString &steps)
{
    // An empty string presses nothing. QFAIL leaves only this helper, so after an unknown letter
    // the failure is recorded but the calling test goes on.
    for (const QChar c : steps) {
        switch (c.toLatin1()) {
        case 'y': w.UpBnYear->click(); break;
        case 'Y': w.DownBnYear->click(); break;
        case 'm': w.UpBnMonth->click(); break;
        case 'M': w.DownBnMonth->click(); break;
        default: QFAIL("unknown step");
        }
    }
}

long long DayOf(const QDate &date)
{
    return DayNumber(date.year(), date.month(), date.day());
}

// Record 0 of the tables: the day before the tested month, or 1 January of the tested year.
long long BaseDay(const TfrmMain &w)
{
    // Needs a run to have set TestYear and TestMonth. For December 2001 this is 30 November, so
    // index 25 is 25 December; for the year 2001 it is 1 January, so index 365 is 1 January 2002.
    return w.YearSpan() ? DayNumber(w.TestYear, 1, 1) : DayNumber(w.TestYear, w.TestMonth, 1) - 1;
}

// Where a person's table or start age differs from the values counted afresh from the
// birthday for the period the fields hold; empty when they agree.
QString TableMismatch(const TfrmMain &w, const std::vector<RhythmDay> &table, int startAge, const QDate &birth)
{
    // The expected age comes from the dates alone, not from the start age the window has been
    // shifting from step to step, so an error that builds up over several steps shows here. Born
    // 2000-01-01 and tested in December 2001 gives 699.
    const long long age0 = BaseDay(w) - DayOf(birth);
    if (startAge != age0)
        return QStringLiteral("start age %1, counted afresh %2").arg(startAge).arg(age0);
    // Guards the indexing below. A longer table is accepted; only records 0 to DayCount belong to
    // the period.
    if (table.size() < size_t(w.DayCount) + 1)
        return QStringLiteral("table of %1 records").arg(table.size());
    for (int i = 0; i <= w.DayCount; ++i) {
        const long long age = age0 + i;
        // Days before the birth must hold an empty record. Someone born on 2001-11-10 has age -10
        // at record 0 of November 2001, so records 0 to 9 are empty and record 10 is age 0.
        const RhythmDay want = age < 0 ? RhythmDay{} : RhythmOfAge(int(age));
        const RhythmDay &got = table[size_t(i)];
        if (got.Physical != want.Physical || got.Emotional != want.Emotional
            || got.Intellectual != want.Intellectual)
            return QStringLiteral("record %1 (age %2)").arg(i).arg(age);
    }
    return {};
}

// Where the caption or the chart differs from the period the fields hold and its
// tables counted afresh; empty when they agree.
QString DrawnMismatch(const TfrmMain &w, const QDate &birth1, const QDate &birth2)
{
    // Caption, tables and chart are checked in that order, and the first difference is returned.
    // The chart is compared with the tables, so the tables have to be proved right before it.
    const QString caption = w.YearSpan() ? QStringLiteral("   测试：%1年").arg(w.TestYear)
                                         : QStringLiteral(" 测试：%1年%2月").arg(w.TestYear).arg(w.TestMonth);
    if (w.PanelYM->text() != caption)
        return QStringLiteral("caption ") + w.PanelYM->text();
    QString table = TableMismatch(w, Calendar.Table1, StartAge1, birth1);
    // The second table counts only in a combined test; after a personal run it may still hold an
    // earlier test's records.
    if (table.isEmpty() && birth2.isValid())
        table = TableMismatch(w, Calendar.Table2, StartAge2, birth2);
    if (!table.isEmpty())
        return table;
    // The critical line is drawn whatever the boxes say, which makes its point count the one that
    // can be checked after any run.
    if (w.Series7->count() != w.DayCount + 1)
        return QStringLiteral("critical line of %1 points").arg(w.Series7->count());
    // With the box cleared the series is empty, and reading its points by index would go out of
    // range.
    if (w.CheckZhiLi1->isChecked()) {
        for (int i = 0; i <= w.DayCount; ++i) {
            if (w.Series1->at(i).y() != Calendar.Table1[size_t(i)].Intellectual)
                return QStringLiteral("point %1 of 智力（1）").arg(i);
        }
    }
    return {};
}

// Copies the points in the order of the series' numbers, so Series1 is at index 0 and Series9 at
// 8. This is not the chart's own order. Because they are copies, a test can compare the curves
// from before and after a click.
QList<QList<QPointF>> Curves(const TfrmMain &w)
{
    QList<QList<QPointF>> curves;
    for (QLineSeries *s : {w.Series1, w.Series2, w.Series3, w.Series4, w.Series5, w.Series6, w.Series7,
                           w.Series8, w.Series9})
        curves.append(s->points());
    return curves;
}

QStringList MemoLines(const TfrmMain &w)
{
    // Empty lines are kept, since the leading blank lines are part of the expected listings.
    return w.Memo->toPlainText().split(QLatin1Char('\n'));
}

QStringList StandardNoteLines()
{
    return {"", "", "", "", "", "", "    按标准测试无列表项"};
}

QStringList DateListing(const QString &date, const QStringList &values)
{
    // A specified date's listing has a single block and, unlike the specified-value list, no
    // closing line.
    return QStringList{"", "", "", QStringLiteral(" 指定日期") + date + QStringLiteral("的数据"), Rule} + values;
}

} // namespace

// Works the window through its own buttons: SetUpRun() makes a test run, Press() steps the period,
// and DrawnMismatch() then recounts tables, caption and chart from the birthdays. The result list
// is checked as text. To see whether a list was rebuilt, tests write "stale" into the memo first.
// The tables and start ages are globals shared by the windows of all tests, so they are compared
// with a copy or recounted, not expected to start at zero.
class TestResults : public QObject
{
    Q_OBJECT

private slots:
    void navigation_data();
    void navigation();
    void pathsToOneMonth_data();
    void pathsToOneMonth();
    void stepsFollowTheLastSetUpRun();
    void resultPanel_data();
    void resultPanel();
    void closedListStaysClosedOnSteps();
    void listButtonWithSetUpPanelOpen();
    void stepRefreshByMode_data();
    void stepRefreshByMode();
    void unreadableBoxShownOnce_data();
    void unreadableBoxShownOnce();
    void seriesBoxes_data();
    void seriesBoxes();
    void seriesBoxBeforeFirstTest();
    void seriesBoxOpensTheDateList();
    void seriesBoxShowsThePassingYearsError_data();
    void seriesBoxShowsThePassingYearsError();
    void pageKeysScrollAFocusedList();
};

// A row gives a start, the steps that lead to the situation and the one step under test, followed
// by the state expected after it. The shift is the distance between the old and the new record 0,
// which is what a start age must move by.
void TestResults::navigation_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("yearSpan");
    QTest::addColumn<QDate>("birth1");  // none: no test has run
    QTest::addColumn<QDate>("birth2");  // none: a personal test
    QTest::addColumn<QString>("before");  // steps taken first
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("dayCount");
    QTest::addColumn<int>("shift");  // of each tested person's start age
    QTest::addColumn<QString>("warning");  // panel 2 afterwards; empty: as before the step
    QTest::addColumn<bool>("refused");  // beep, and nothing run or listed
    QTest::addColumn<bool>("banner");
    QTest::addColumn<bool>("listed");  // the memo rebuilt

    const QDate today(2001, 12, 25);
    const QDate none;
    const QString backMonth = QStringLiteral("  警告提示：无法退到上一月！");
    const QString nextMonth = QStringLiteral("  警告提示：无法退到下一月！");
    const QString backYear = QStringLiteral("  警告提示：无法退到上一年！");
    const QString nextYear = QStringLiteral("  警告提示：无法退到下一年！");
    // Nine steps, from month 12 to month 3.
    const QString toMarch = QString(9, QLatin1Char('m'));  // December 2001 back to March 2001
    const auto forward = [](int years) { return QString(years, QLatin1Char('Y')); };

    // today, year span, birth1, birth2, before, step -> year, month, DayCount, shift, warning, refused, banner, listed
    QTest::newRow("month: December to January")
        << today << false << Born2000 << none << "" << "M" << 2002 << 1 << 31 << 31 << "" << false << false << true;
    // Record 0 moves from 28 February to 31 January, 28 days back: the length of the month
    // entered, not of the one left.
    QTest::newRow("month: March to February")
        << today << false << Born2000 << none << toMarch << "m" << 2001 << 2 << 28 << -28 << "" << false << false
        << true;
    // In a year span record 0 moves from 1 January to 1 January, so going forward out of the leap
    // year 2000 adds 366. The reference month stays 12.
    QTest::newRow("year span: 2000 to 2001")
        << today << true << Born2000 << none << "y" << "Y" << 2001 << 12 << 365 << 366 << "" << false << false << true;
    QTest::newRow("year span: 2001 to 2000")
        << today << true << Born2000 << none << "" << "y" << 2000 << 12 << 366 << -366 << "" << false << false << true;
    // Base days 28 February 2001 and 29 February 2000 lie 365 days apart.
    QTest::newRow("month: a year back over 29 February")
        << today << false << Born2000 << none << toMarch << "y" << 2000 << 3 << 31 << -365 << "" << false << false
        << true;
    QTest::newRow("month: a year forward over 29 February")
        << today << false << Born2000 << none << toMarch + "y" << "Y" << 2001 << 3 << 31 << 365 << "" << false
        << false << true;
    // The month of birth may still be entered, although its first days lie before the birthday;
    // the step after it is the one refused.
    QTest::newRow("month: back into the birth month")
        << today << false << QDate(2001, 11, 10) << none << "" << "m" << 2001 << 11 << 30 << -30 << "" << false
        << false << true;
    QTest::newRow("month: refused at the birth month")
        << today << false << QDate(2001, 11, 10) << none << "m" << "m" << 2001 << 11 << 30 << 0 << backMonth << true
        << false << false;
    // A year span has no month to step, so the period stays, the warning appears and the window
    // beeps once.
    QTest::newRow("year span refuses a month back")
        << today << true << Born2000 << none << "" << "m" << 2001 << 12 << 365 << 0 << backMonth << true << false
        << false;
    QTest::newRow("year span refuses a month forward")
        << today << true << Born2000 << none << "" << "M" << 2001 << 12 << 365 << 0 << nextMonth << true << false
        << false;
    QTest::newRow("year: refused in the birth year")
        << today << false << QDate(2001, 3, 1) << none << "" << "y" << 2001 << 12 << 31 << 0 << backYear << true
        << false << false;
    // The bound is the earlier of the two birth months. Two steps reach October, where person 1
    // was born; the third is allowed because person 2 was born in September.
    QTest::newRow("combined: the older person 2 sets the bound")
        << today << false << QDate(2001, 10, 15) << QDate(2001, 9, 20) << "mm" << "m" << 2001 << 9 << 30 << -30
        << "" << false << false << true;
    QTest::newRow("combined: the older person 1 sets the bound")
        << today << false << QDate(2001, 9, 20) << QDate(2001, 10, 15) << "mmm" << "m" << 2001 << 9 << 30 << 0
        << backMonth << true << false << false;
    QTest::newRow("combined: both born on one day")
        << today << false << QDate(2001, 10, 15) << QDate(2001, 10, 15) << "mm" << "m" << 2001 << 10 << 31 << 0
        << backMonth << true << false << false;
    QTest::newRow("combined: a year back over 29 February")
        << today << false << Born2000 << Born1999 << "" << "y" << 2000 << 12 << 31 << -365 << "" << false << false
        << true;
    // Person 1 born in October of the year before, reference month March.
    QTest::newRow("year: the silent case")
        << QDate(2001, 3, 15) << true << QDate(1990, 10, 10) << none << QString(10, QLatin1Char('y')) << "y" << 1991
        << 3 << 365 << 0 << "" << false << false << true;
    // The current year is 2001. Four years forward give December 2005, and the month step lands in
    // 2006, the fifth year ahead. The rows that follow try both edges: a month step shows the
    // notice in 2006 but not in 2007, a year step from 2041 to 2051 but not in 2040 or 2052.
    QTest::newRow("banner: month step into CurYear+5")
        << today << false << Born2000 << none << forward(4) << "M" << 2006 << 1 << 31 << 31 << Notice1 << false
        << true << true;
    QTest::newRow("banner: month step within CurYear+5")
        << today << false << Born2000 << none << forward(5) + "mm" << "M" << 2006 << 11 << 30 << 31 << Notice1
        << false << true << true;
    QTest::newRow("banner: month step into CurYear+6")
        << today << false << Born2000 << none << forward(5) << "M" << 2007 << 1 << 31 << 31 << "" << false << false
        << true;
    QTest::newRow("banner: year step to CurYear+39")
        << today << false << Born2000 << none << forward(38) << "Y" << 2040 << 12 << 31 << 366 << "" << false
        << false << true;
    QTest::newRow("banner: year step to CurYear+40")
        << today << false << Born2000 << none << forward(39) << "Y" << 2041 << 12 << 31 << 365 << Notice10 << false
        << true << true;
    QTest::newRow("banner: year step to CurYear+50")
        << today << false << Born2000 << none << forward(49) << "Y" << 2051 << 12 << 31 << 365 << Notice10 << false
        << true << true;
    QTest::newRow("banner: year step to CurYear+51")
        << today << false << Born2000 << none << forward(50) << "Y" << 2052 << 12 << 31 << 366 << "" << false
        << false << true;
    // The same years as the month row for CurYear+40, but the shift is 366: from 1 January 2040 to
    // 1 January 2041 includes 29 February 2040, while from 30 November to 30 November does not.
    QTest::newRow("banner: year span to CurYear+40")
        << today << true << Born2000 << Born1999 << forward(39) << "Y" << 2041 << 12 << 365 << 366 << Notice10
        << false << true << true;
    // The banner shows from start-up until the first run.
    QTest::newRow("before any test: year back")
        << today << false << none << none << "" << "y" << 0 << 0 << 0 << 0 << backYear << true << true << false;
    // Without a run the fields stay 0, and any of the four steps is refused with the warning for
    // its own direction.
    QTest::newRow("before any test: month back")
        << today << false << none << none << "" << "m" << 0 << 0 << 0 << 0 << backMonth << true << true << false;
    QTest::newRow("before any test: month forward")
        << today << false << none << none << "" << "M" << 0 << 0 << 0 << 0 << nextMonth << true << true << false;
    QTest::newRow("before any test: year forward")
        << today << false << none << none << "" << "Y" << 0 << 0 << 0 << 0 << nextYear << true << true << false;
}

// Brings the window to the row's starting point, takes the state, makes one step and compares.
// Rows without a birthday skip the set-up and the recount, because there are no tables to count
// for them.
void TestResults::navigation()
{
    QFETCH(QDate, today);
    QFETCH(bool, yearSpan);
    QFETCH(QDate, birth1);
    QFETCH(QDate, birth2);
    QFETCH(QString, before);
    QFETCH(QString, step);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, dayCount);
    QFETCH(int, shift);
    QFETCH(QString, warning);
    QFETCH(bool, refused);
    QFETCH(bool, banner);
    QFETCH(bool, listed);

    DesktopSpy spy(today);
    TfrmMain w;
    if (birth1.isValid()) {
        // The specified-value test, so that every step that reaches the refresh lists.
        SetUpRun(w, yearSpan, birth1, birth2, 2);
        Press(w, before);
    }
    // The preparation must have been silent; otherwise a beep or message counted below could not
    // be put down to the step under test.
    QCOMPARE(spy.beeps, 0);
    QCOMPARE(spy.messages, QStringList());
    // The start ages are globals and may hold values from an earlier row, so only their change
    // says anything.
    const int age1 = StartAge1, age2 = StartAge2;
    const QString panel2 = w.StatusPanels[2]->text();
    // A marker no listing can produce, so a rebuilt memo is noticed even when its new text equals
    // the old one.
    w.Memo->setPlainText(QStringLiteral("stale"));

    Press(w, step);

    QCOMPARE(w.TestYear, year);
    QCOMPARE(w.TestMonth, month);
    QCOMPARE(w.DayCount, dayCount);
    QCOMPARE(StartAge1 - age1, shift);
    // In a personal test the second person's age must not move along.
    QCOMPARE(StartAge2 - age2, birth2.isValid() ? shift : 0);
    QCOMPARE(spy.beeps, refused ? 1 : 0);
    QCOMPARE(w.StatusPanels[2]->text(), warning.isEmpty() ? panel2 : warning);
    // The window is never shown here, so isHidden() is used: it tells whether the panel itself was
    // hidden, not whether it is on screen.
    QCOMPARE(!w.PanelGG->isHidden(), banner);
    QCOMPARE(w.Memo->toPlainText() != QLatin1String("stale"), listed);
    if (listed)
        QCOMPARE(MemoLines(w).last(), Closing);
    QCOMPARE(spy.messages, QStringList());
    if (birth1.isValid()) {
        const QString drawn = DrawnMismatch(w, birth1, birth2);
        QVERIFY2(drawn.isEmpty(), qPrintable(drawn));
    }
}

void TestResults::pathsToOneMonth_data()
{
    QTest::addColumn<QString>("steps");  // from December 2001, all ending in March 2000

    QTest::newRow("months only") << QString(21, QLatin1Char('m'));
    QTest::newRow("a year back, then months") << QStringLiteral("y") + QString(9, QLatin1Char('m'));
    QTest::newRow("months, then a year back") << QString(9, QLatin1Char('m')) + QStringLiteral("y");
    // Two years back is December 1999, and three months forward is March 2000, so the path
    // overshoots and comes back across a year's end.
    QTest::newRow("two years back, then months forward") << QStringLiteral("yyMMM");
    // Changes between March 1999, 2000 and 2001. The start age must move by 366 days between the
    // first two and by 365 between the last two; a fixed 365 would leave the ages off after a few
    // steps.
    QTest::newRow("to and fro over 29 February") << QString(9, QLatin1Char('m')) + QStringLiteral("yyYyYyYmM");
}

// Any way of reaching a month gives the curves and the list of a set-up run in that month.
void TestResults::pathsToOneMonth()
{
    QFETCH(QString, steps);
    const QDate birth1(1998, 5, 1), birth2(1999, 1, 28);

    // Copies are needed because the second window's run overwrites the global tables.
    std::vector<RhythmDay> fresh1, fresh2;
    QString freshList;
    {
        // The block gives this run its own spy and window, both gone before the next pair is
        // built. With the day set in March 2000, the set-up run lands directly in the month that
        // the stepped run has to reach.
        DesktopSpy spy(QDate(2000, 3, 15));
        TfrmMain w;
        SetUpRun(w, false, birth1, birth2, 2);
        fresh1 = Calendar.Table1;
        fresh2 = Calendar.Table2;
        freshList = w.Memo->toPlainText();
        QCOMPARE(w.DayCount, 31);
        // Both pass on 3, 4 and 5 March.
        QVERIFY(freshList.startsWith(QStringLiteral("1:2000-3-3俩人的数据\n")));
        QCOMPARE(freshList.count(Rule), 3);
    }

    DesktopSpy spy;
    TfrmMain w;
    SetUpRun(w, false, birth1, birth2, 2);
    Press(w, steps);
    QCOMPARE(w.TestYear, 2000);
    QCOMPARE(w.TestMonth, 3);
    QCOMPARE(w.DayCount, 31);
    QCOMPARE(spy.beeps, 0);
    // Compares the 32 records of the period only; what a table may hold beyond them depends on the
    // months passed on the way.
    for (int i = 0; i <= 31; ++i) {
        const RhythmDay &a = Calendar.Table1[size_t(i)], &b = Calendar.Table2[size_t(i)];
        const RhythmDay &fa = fresh1[size_t(i)], &fb = fresh2[size_t(i)];
        QVERIFY2(a.Physical == fa.Physical && a.Emotional == fa.Emotional && a.Intellectual == fa.Intellectual
                     && b.Physical == fb.Physical && b.Emotional == fb.Emotional && b.Intellectual == fb.Intellectual,
                 qPrintable(QStringLiteral("record %1").arg(i)));
    }
    QCOMPARE(w.Memo->toPlainText(), freshList);
    const QString drawn = DrawnMismatch(w, birth1, birth2);
    QVERIFY2(drawn.isEmpty(), qPrintable(drawn));
}

// A combined run with an older person 2, then a personal run, then the combined test
// chosen again and cancelled: the steps still treat the test as personal, and person 2's
// birthday and age from the earlier run set no bound.
void TestResults::stepsFollowTheLastSetUpRun()
{
    DesktopSpy spy;
    TfrmMain w;
    const QDate birth1(2001, 10, 15);
    // Leaves person 2's birthday of 1990 and start age behind, for the personal run that follows
    // to ignore.
    SetUpRun(w, false, birth1, QDate(1990, 1, 1), 2);
    SetUpRun(w, false, birth1, QDate(), 2);
    w.SpeedBnNew->click();
    w.RadioBnTwo->click();
    TfrmMain::SetPickerDate(w.ShengRiDTPicker2, QDate(1990, 1, 1));
    w.BnQuXiao->click();
    // The cancelled panel still shows the combined test, so the steps cannot be going by this
    // button.
    QVERIFY(w.RadioBnTwo->isChecked());
    const int age2 = StartAge2;

    Press(w, QStringLiteral("mm"));
    QCOMPARE(w.TestMonth, 10);
    QCOMPARE(spy.beeps, 0);
    Press(w, QStringLiteral("m"));  // person 1's birth month bounds the step
    QCOMPARE(w.TestMonth, 10);
    QCOMPARE(spy.beeps, 1);
    // The first step is refused, since 2001 is person 1's birth year, and the second leads to
    // 2002. Had the birth year 1990 counted, the pair would have gone to 2000 and back to 2001.
    Press(w, QStringLiteral("yY"));
    QCOMPARE(w.TestYear, 2002);
    QCOMPARE(StartAge2, age2);
    for (QLineSeries *s : {w.Series4, w.Series5, w.Series6, w.Series9})
        QCOMPARE(s->count(), 0);

    w.SpeedBnLieBiao->click();
    // Counted from 2001-10-15 to the current day, 2001-12-25: 16 + 30 + 25 = 71. The period on the
    // chart, by now October 2002, has no part in it.
    QCOMPARE(w.LabelRxDay->text(), QStringLiteral("您出生了71天"));
    const QString list = w.Memo->toPlainText();
    QVERIFY(list.endsWith(Closing));
    QVERIFY(!list.contains(QStringLiteral("俩人")));
    QCOMPARE(spy.messages, QStringList());
    const QString drawn = DrawnMismatch(w, birth1, QDate());
    QVERIFY2(drawn.isEmpty(), qPrintable(drawn));
}

void TestResults::resultPanel_data()
{
    QTest::addColumn<QDate>("birth1");  // none: no test has run
    QTest::addColumn<QDate>("birth2");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("memo");

    const QDate none;
    const QDate born1999Dec(1999, 12, 25);  // 731 days before today
    // Person 1 born 2000-01-01 passes the start-up minimums (35, 0, 0, 0) in December 2001
    // on the 1st and the 2nd only; person 2 (1999-06-15) passes on both days.
    const QStringList personalValues = {"1:2001-12-1综合1=45", "        智力1=97", "        体力1=39",
                                        "        情绪1=0", Rule, "2:2001-12-2综合1=44", "        智力1=99",
                                        "        体力1=13", "        情绪1=22", Rule, Closing};
    // The composite figure is the mean of the other three with its fraction dropped: for person 2
    // on the 2nd, (94 + 88 + 90) / 3 = 90.67 is listed as 90.
    const QStringList combinedValues = {"1:2001-12-1俩人的数据", "   综合1=45   综合2=83", "   智力1=97   智力2=98",
                                        "   体力1=39   体力2=73", "   情绪1=0   情绪2=78", Rule,
                                        "2:2001-12-2俩人的数据", "   综合1=44   综合2=90", "   智力1=99   智力2=94",
                                        "   体力1=13   体力2=88", "   情绪1=22   情绪2=90", Rule, Closing};

    QTest::newRow("before any test") << none << none << 1 << "您尚未进行测试" << StandardNoteLines();
    QTest::newRow("standard, personal") << born1999Dec << none << 1 << "您出生了731天" << StandardNoteLines();
    QTest::newRow("standard, combined, one birthday")
        << born1999Dec << born1999Dec << 1 << "俩人日龄差:0天" << StandardNoteLines();
    // The ages are 724 and 924 days; the label gives the difference without a sign although person
    // 2 is the older.
    QTest::newRow("standard, combined, person 2 older")
        << Born2000 << Born1999 << 1 << "俩人日龄差:200天" << StandardNoteLines();
    QTest::newRow("value, personal") << Born2000 << none << 2 << "您出生了724天" << personalValues;
    QTest::newRow("value, combined") << Born2000 << Born1999 << 2 << "俩人日龄差:200天" << combinedValues;
    // SetUpRun() does not touch the date picker, so the listed date is the current day. The
    // minimums do not apply in this mode: 15 and -97 are listed although the boxes ask for 35 and
    // 0.
    QTest::newRow("date, personal, 731 days")
        << born1999Dec << none << 3 << "您出生了731天"
        << DateListing("2001-12-25", {"        综合1=15", "        智力1=81", "        体力1=-97", "        情绪1=62"});
    QTest::newRow("date, combined, 1 and 731 days")
        << QDate(2001, 12, 24) << born1999Dec << 3 << "俩人日龄差:730天"
        << DateListing("2001-12-25", {"   综合1=22   综合2=15", "   智力1=18   智力2=81", "   体力1=26   体力2=-97",
                                      "   情绪1=22   情绪2=62"});
}

void TestResults::resultPanel()
{
    QFETCH(QDate, birth1);
    QFETCH(QDate, birth2);
    QFETCH(int, mode);
    QFETCH(QString, label);
    QFETCH(QStringList, memo);

    DesktopSpy spy;
    TfrmMain w;
    if (birth1.isValid())
        SetUpRun(w, false, birth1, birth2, mode);
    // The specified-value and specified-date runs open the list by themselves.
    QCOMPARE(!w.PanelMemo->isHidden(), mode != 1);
    // The standard test leaves the list closed, so the button opens it here. The button may only
    // list: day count and caption are held to show that the period is not run again with other
    // values.
    if (mode == 1) {
        // Before any test the note loaded with the window has to stay as it is, so it is not
        // overwritten in that row.
        if (birth1.isValid())
            w.Memo->setPlainText(QStringLiteral("stale"));
        const int days = w.DayCount;
        const QString caption = w.PanelYM->text();
        w.SpeedBnLieBiao->click();
        QCOMPARE(w.DayCount, days);
        QCOMPARE(w.PanelYM->text(), caption);
    }
    QVERIFY(!w.PanelMemo->isHidden());
    QVERIFY(w.AutoList);
    QCOMPARE(w.LabelRxDay->text(), label);
    QCOMPARE(MemoLines(w), memo);
    QCOMPARE(spy.messages, QStringList());
    QCOMPARE(spy.beeps, 0);
}

// Closing the list with Button3 also clears AutoList, which keeps later runs from opening it. The
// hidden memo is still rebuilt by a step, so its text fits the period when the user opens it
// again. The label is not touched by the step.
void TestResults::closedListStaysClosedOnSteps()
{
    DesktopSpy spy;
    TfrmMain w;
    SetUpRun(w, false, Born2000, QDate(), 2);
    QVERIFY(!w.PanelMemo->isHidden());
    w.Button3->click();
    QVERIFY(w.PanelMemo->isHidden());
    QVERIFY(!w.AutoList);
    QCOMPARE(w.LabelRxDay->text(), QStringLiteral("您出生了724天"));
    QCOMPARE(MemoLines(w).first(), QStringLiteral("1:2001-12-1综合1=45"));

    w.DownBnMonth->click();
    QVERIFY(w.PanelMemo->isHidden());
    QVERIFY(!w.AutoList);
    // January 2002: the days 6 to 12, 30 and 31 pass.
    const QStringList lines = MemoLines(w);
    QCOMPARE(lines.size(), 9 * 5 + 1);
    QCOMPARE(lines.first(), QStringLiteral("1:2002-1-6综合1=63"));
    QCOMPARE(lines.mid(40), (QStringList{"9:2002-1-31综合1=59", "        智力1=37", "        体力1=51",
                                         "        情绪1=90", Rule, Closing}));
    QCOMPARE(w.LabelRxDay->text(), QStringLiteral("您出生了724天"));
}

void TestResults::listButtonWithSetUpPanelOpen()
{
    DesktopSpy spy;
    TfrmMain w;
    SetUpRun(w, false, Born2000, QDate(), 2);
    w.SpeedBnNew->click();
    QVERIFY(!w.PanelLR->isHidden());
    QVERIFY(w.PanelMemo->isHidden());
    w.LabelRxDay->setText(QStringLiteral("stale"));
    w.Memo->setPlainText(QStringLiteral("stale"));
    // Cleared by hand, so that finding it set afterwards can only be the button's doing.
    w.AutoList = false;

    w.SpeedBnLieBiao->click();
    // The list stays hidden while the set-up panel is open, but its text and label are renewed and
    // it is marked to open with the next run.
    QVERIFY(w.PanelMemo->isHidden());
    QVERIFY(w.AutoList);
    QCOMPARE(w.LabelRxDay->text(), QStringLiteral("您出生了724天"));
    QCOMPARE(MemoLines(w).first(), QStringLiteral("1:2001-12-1综合1=45"));
    // Two days of five lines and the closing line.
    QCOMPARE(MemoLines(w).size(), 11);
}

void TestResults::stepRefreshByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("rebuilt");

    // Steps rebuild the memo only in the mode whose list depends on the period. The standard test
    // has just its note, and a specified date's values are the same whatever period is on the
    // chart.
    QTest::newRow("standard: nothing to list") << 1 << false;
    QTest::newRow("specified value") << 2 << true;
    QTest::newRow("specified date: not period-bound") << 3 << false;
}

void TestResults::stepRefreshByMode()
{
    QFETCH(int, mode);
    QFETCH(bool, rebuilt);

    DesktopSpy spy;
    TfrmMain w;
    SetUpRun(w, false, Born2000, QDate(), mode);
    // The four steps lead back to the starting month, and the marker is set again before each, so
    // one step's rebuild cannot hide another's omission.
    for (const char *step : {"M", "m", "Y", "y"}) {
        w.Memo->setPlainText(QStringLiteral("stale"));
        Press(w, QString::fromLatin1(step));
        QCOMPARE(w.Memo->toPlainText() != QLatin1String("stale"), rebuilt);
    }
    QCOMPARE(spy.beeps, 0);
}

void TestResults::unreadableBoxShownOnce_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");

    for (const char *text : {"", "-"}) {
        // Returns the row itself, so that the calls below can append the expected year and month
        // to it.
        const auto row = [text](const char *action) -> QTestData & {
            return QTest::addRow("%s, '%s'", action, text) << QString::fromLatin1(text) << QString::fromLatin1(action);
        };
        row("list button") << 2001 << 12;
        row("month step") << 2002 << 1;
        row("year step") << 2002 << 12;
        row("month step opening the list") << 2002 << 1;
        row("series box") << 2001 << 12;
    }
}

// A minimum box left without a number: its message once per action, the list cleared,
// and the chart drawn for the period the fields hold.
void TestResults::unreadableBoxShownOnce()
{
    QFETCH(QString, text);
    QFETCH(QString, action);
    QFETCH(int, year);
    QFETCH(int, month);

    DesktopSpy spy;
    TfrmMain w;
    // The run is made while the boxes still hold numbers; the text goes in later, so the first
    // failure belongs to the action under test.
    SetUpRun(w, false, Born2000, QDate(), 2);
    if (action == QLatin1String("month step opening the list")) {
        // Set-up opened and cancelled: the list is hidden and the next run opens it.
        w.SpeedBnNew->click();
        w.BnQuXiao->click();
        QVERIFY(w.PanelMemo->isHidden());
        QVERIFY(w.AutoList);
    }
    // This click only hides the curve. The click below shows it again, and that is the one that
    // redraws and reads the boxes.
    if (action == QLatin1String("series box"))
        w.CheckZhiLi1->click();
    w.EdTiLi1->setText(text);
    QCOMPARE(spy.messages, QStringList());

    if (action == QLatin1String("list button"))
        w.SpeedBnLieBiao->click();
    else if (action == QLatin1String("year step"))
        w.DownBnYear->click();
    else if (action == QLatin1String("series box"))
        w.CheckZhiLi1->click();
    else
        w.DownBnMonth->click();

    // One message exactly, even where an action runs the listing more than once on its way.
    QCOMPARE(spy.messages, QStringList{QStringLiteral("'%1' is not a valid integer value").arg(text)});
    QCOMPARE(w.TestYear, year);
    QCOMPARE(w.TestMonth, month);
    QVERIFY(!w.PanelMemo->isHidden());
    // Every listed day reads all four boxes, so nothing was listed before the failure.
    QCOMPARE(w.Memo->toPlainText(), QString());
    // A failed listing must not stop the step: period, tables and chart still have to agree with
    // each other.
    const QString drawn = DrawnMismatch(w, Born2000, QDate());
    QVERIFY2(drawn.isEmpty(), qPrintable(drawn));
    QCOMPARE(w.Series1->count(), w.DayCount + 1);
}

void TestResults::seriesBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("series");  // index into Curves()
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("yearSpan");
    QTest::addColumn<QDate>("birth1");
    QTest::addColumn<QDate>("birth2");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("warning");  // panel 2 afterwards; empty: as before

    const QDate today(2001, 12, 25);
    // The index is the series' number less one, as Curves() orders them: CheckZongHe1 belongs to
    // Series8, so it has 7.
    const struct
    {
        const char *box;
        int series;
    } boxes[] = {{"CheckZongHe1", 7}, {"CheckZhiLi1", 0}, {"CheckTiLi1", 1}, {"CheckQingXu1", 2},
                 {"CheckZongHe2", 8}, {"CheckZhiLi2", 3}, {"CheckTiLi2", 4}, {"CheckQingXu2", 5}};
    for (const auto &b : boxes) {
        QTest::addRow("%s, combined month", b.box)
            << QString::fromLatin1(b.box) << b.series << today << false << Born2000 << Born1999 << "mm" << "";
    }
    QTest::newRow("CheckQingXu1, year span")
        << "CheckQingXu1" << 2 << today << true << Born2000 << Born1999 << "" << "";
    // Switching a second person's box off and on in a personal test must not make a curve appear.
    QTest::newRow("person 2's box in a personal test")
        << "CheckTiLi2" << 4 << today << false << Born2000 << QDate() << "" << "";
    // August of person 1's birth year (October), reached through the older person 2's
    // bound: the way back from August 2002 stays put without a word.
    QTest::newRow("way back stays put: the period is kept")
        << "CheckZhiLi1" << 0 << today << false << QDate(2001, 10, 10) << Born2000 << "mmmm" << "";
    // Thirty-nine years forward show 2040. Showing the curve again passes through 2041, the
    // fortieth year ahead, and the notice set there stays in the panel although the chart is back
    // at 2040.
    QTest::newRow("way forward reaches CurYear+40: the notice stays")
        << "CheckZongHe1" << 7 << today << false << Born2000 << QDate() << QString(39, QLatin1Char('Y')) << Notice10;
}

void TestResults::seriesBoxes()
{
    QFETCH(QString, box);
    QFETCH(int, series);
    QFETCH(QDate, today);
    QFETCH(bool, yearSpan);
    QFETCH(QDate, birth1);
    QFETCH(QDate, birth2);
    QFETCH(QString, before);
    QFETCH(QString, warning);

    DesktopSpy spy(today);
    TfrmMain w;
    SetUpRun(w, yearSpan, birth1, birth2, 2);
    Press(w, before);
    auto *check = w.findChild<QCheckBox *>(box);
    QVERIFY(check);
    const QList<QList<QPointF>> curves = Curves(w);
    const int year = w.TestYear, month = w.TestMonth, days = w.DayCount, age1 = StartAge1, age2 = StartAge2;
    const QString list = w.Memo->toPlainText();
    const QString panel2 = w.StatusPanels[2]->text();
    // Indexes 3, 4, 5 and 8 are the second person's curves, which are empty in a personal test; 6
    // and 7 are the critical line and the first person's composite.
    QCOMPARE(curves[series].isEmpty(), !birth2.isValid() && series >= 3 && series != 6 && series != 7);
    QCOMPARE(curves[6].size(), days + 1);

    check->click();  // hide
    QVERIFY(!check->isChecked());
    // The expected picture is the earlier one with a single curve emptied, so any other curve that
    // changed fails the comparison as well.
    QList<QList<QPointF>> hidden = curves;
    hidden[series].clear();
    QCOMPARE(Curves(w), hidden);
    QCOMPARE(w.Memo->toPlainText(), list);

    // Showing a curve again runs the test anew by way of a neighbouring year, so everything such a
    // detour could leave changed is compared with the state before: period, ages, curves and list.
    check->click();  // show again
    QVERIFY(check->isChecked());
    QCOMPARE(w.TestYear, year);
    QCOMPARE(w.TestMonth, month);
    QCOMPARE(w.DayCount, days);
    QCOMPARE(StartAge1, age1);
    QCOMPARE(StartAge2, age2);
    QCOMPARE(Curves(w), curves);
    QCOMPARE(w.Memo->toPlainText(), list);
    QCOMPARE(w.StatusPanels[2]->text(), warning.isEmpty() ? panel2 : warning);
    // The banner must be down again at the end, also when the detour passed a year that shows it.
    QVERIFY(w.PanelGG->isHidden());
    const QString drawn = DrawnMismatch(w, birth1, birth2);
    QVERIFY2(drawn.isEmpty(), qPrintable(drawn));
    QCOMPARE(spy.beeps, 0);
    QCOMPARE(spy.messages, QStringList());
}

void TestResults::seriesBoxBeforeFirstTest()
{
    DesktopSpy spy;
    TfrmMain w;
    const QString caption = w.PanelYM->text();
    // With no tables to draw from, the box only changes its own state; it must neither start a run
    // nor give a warning.
    w.CheckZhiLi1->click();
    QVERIFY(!w.CheckZhiLi1->isChecked());
    QCOMPARE(w.DayCount, 0);
    QCOMPARE(w.PanelYM->text(), caption);
    QCOMPARE(w.StatusPanels[2]->text(), NoWarning);
    QCOMPARE(spy.beeps, 0);
    for (const QList<QPointF> &curve : Curves(w))
        QVERIFY(curve.isEmpty());

    // The first run honours the box.
    SetUpRun(w, false, Born2000, QDate(), 1);
    QCOMPARE(w.Series1->count(), 0);
    QCOMPARE(w.Series2->count(), 32);
    QCOMPARE(w.Series8->count(), 32);
}

// A series box re-checked while the list is closed but due to open: the run on the way
// opens it, and it holds the specified date's values, not what it held before.
void TestResults::seriesBoxOpensTheDateList()
{
    DesktopSpy spy;
    TfrmMain w;
    SetUpRun(w, false, Born2000, QDate(), 3);
    const QString list = w.Memo->toPlainText();
    QVERIFY(list.contains(QStringLiteral("指定日期")));
    w.SpeedBnNew->click();
    // Cancelling hides the list without clearing AutoList, so the next run is due to open it.
    w.BnQuXiao->click();
    QVERIFY(w.PanelMemo->isHidden());
    QVERIFY(w.AutoList);
    w.Memo->setPlainText(QStringLiteral("stale"));

    w.CheckTiLi1->click();
    // The first click hides the curve and the second shows it, with the run that opens the list.
    // Period steps leave the memo alone in this mode, so it is the opening that has to replace the
    // marker.
    w.CheckTiLi1->click();
    QVERIFY(!w.PanelMemo->isHidden());
    QCOMPARE(w.Memo->toPlainText(), list);
    const QString drawn = DrawnMismatch(w, Born2000, QDate());
    QVERIFY2(drawn.isEmpty(), qPrintable(drawn));
    QCOMPARE(spy.messages, QStringList());
}

void TestResults::seriesBoxShowsThePassingYearsError_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("a lone minus") << "-";
}

// Only the year passed through on the way to the redraw has a day that reaches the
// unreadable box: its listing is not shown, but its error is, once, and the memo keeps
// the listing of the period shown.
void TestResults::seriesBoxShowsThePassingYearsError()
{
    QFETCH(QString, text);

    DesktopSpy spy;
    TfrmMain w;
    w.SpeedBnMonth->setChecked(true);
    w.SpeedBnNew->click();
    w.SpeedBnDingZhi->click();
    TfrmMain::SetPickerDate(w.ShengRiDTPicker1, QDate(1970, 1, 8));
    // The composite minimum is tested before the 体力 one. At 60 it turns away the days of December
    // 2001 before the unreadable box is read, so the first run ends without an error.
    w.EdZongHe1->setText(QStringLiteral("60"));
    w.EdTiLi1->setText(text);
    w.BnCeShi->click();
    QCOMPARE(spy.messages, QStringList());  // no day of December 2001 reaches the box
    const QString list = w.Memo->toPlainText();
    QVERIFY(list.endsWith(Closing));
    const QList<QList<QPointF>> curves = Curves(w);

    // Hiding the curve runs no listing, so it cannot meet the error either.
    w.CheckZhiLi1->click();
    QCOMPARE(spy.messages, QStringList());
    w.CheckZhiLi1->click();
    const QString error = QStringLiteral("'%1' is not a valid integer value").arg(text);
    QCOMPARE(spy.messages, QStringList{error});
    QCOMPARE(w.TestYear, 2001);
    QCOMPARE(w.TestMonth, 12);
    // The detour's failed listing must not clear or replace the list that belongs to December
    // 2001.
    QCOMPARE(w.Memo->toPlainText(), list);
    QCOMPARE(Curves(w), curves);
    QVERIFY(!w.PanelMemo->isHidden());

    // The error is December 2002's: stepping there shows it again.
    spy.clear();
    // The messages were cleared just before, so the one expected here comes from this step alone.
    w.DownBnYear->click();
    QCOMPARE(spy.messages, QStringList{error});
}

// PgUp/PgDn step the period, but the focused result list pages through its lines with
// them and keeps its period; once the chart has focus again they step.
void TestResults::pageKeysScrollAFocusedList()
{
    DesktopSpy spy;
    TfrmMain w;
    // The focus checks below work only in a window that is shown and active.
    QVERIFY(spy.showActiveAndGreeted(w));
    QCOMPARE(spy.messages.size(), 1);  // the greeting
    w.SpeedBnNew->click();
    w.SpeedBnDingZhi->click();
    // Minimums this low let each record through, which makes the list long enough to scroll.
    for (QLineEdit *box : {w.EdZongHe1, w.EdZhiLi1, w.EdTiLi1, w.EdQingXu1})
        box->setText(QStringLiteral("-99"));
    TfrmMain::SetPickerDate(w.ShengRiDTPicker1, Born2000);
    w.BnCeShi->click();
    QVERIFY(!w.PanelMemo->isHidden());
    const QString list = w.Memo->toPlainText();
    // Five lines for each of the 32 records of the period, and the closing line: 161.
    QCOMPARE(w.Memo->blockCount(), 32 * 5 + 1);  // every day of December listed
    const int year = w.TestYear, month = w.TestMonth;

    w.Memo->setFocus();
    QVERIFY(w.Memo->hasFocus());
    QScrollBar *scroll = w.Memo->verticalScrollBar();
    // The list has to start at its top, or the later value above 0 would not prove that the key
    // scrolled it.
    QCOMPARE(scroll->value(), 0);
    QTest::keyClick(w.Memo, Qt::Key_PageDown);
    QVERIFY(scroll->value() > 0);
    QCOMPARE(w.TestYear, year);
    QCOMPARE(w.TestMonth, month);
    QCOMPARE(w.Memo->toPlainText(), list);

    w.Chart1->setFocus();
    QTest::keyClick(w.Chart1, Qt::Key_PageDown);
    // Counting in months carries the step over the end of the year: December 2001 is 2001 * 12 +
    // 12 = 24024, and January 2002 is 2002 * 12 + 1 = 24025.
    QCOMPARE(w.TestYear * 12 + w.TestMonth, year * 12 + month + 1);
    QCOMPARE(spy.messages.size(), 1);
}

QTEST_MAIN(TestResults)
#include "test_results.moc"
