// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// The set-up panel, its date and value checks, and the test run, on the real window.
#include "chartview.h"
#include "desktopspy.h"
#include "look.h"
#include "main.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolButton>

namespace {

// The expected ages, indices and accepted birthdays below are worked out for this day, so another
// date here means recomputing them. It is entry 25 of a December run and entry 358 of a 2001 run.
const QDate kToday(2001, 12, 25);  // DesktopSpy's default today

// The control's own flag, whatever its group says.
bool OwnEnabled(const QWidget *w)
{
    // isEnabled() would also be false when just the group box around the control is disabled.
    // Asking relative to the parent leaves the group out, so a control whose own flag was not
    // switched still shows up.
    return w->isEnabledTo(w->parentWidget());
}

QColor BaseOf(const QWidget *w)
{
    // The colour is read from the palette group the widget is in at the moment, so for a disabled
    // control it is the disabled background.
    return w->palette().color(QPalette::Base);
}

// "EE-/1": enabled ('E') or not ('-') for 标准, 定值, 日期, then the mode whose button is down.
QString ModeButtons(const TfrmMain &w)
{
    QString s;
    int down = 0;
    const QToolButton *buttons[3] = {w.SpeedBnBiaoZhun, w.SpeedBnDingZhi, w.SpeedBnRiQi};
    for (int k = 0; k < 3; ++k) {
        s += buttons[k]->isEnabled() ? QLatin1Char('E') : QLatin1Char('-');
        // With no button down the number stays 0, and with two or three down it becomes -1, so
        // both cases fail against the expected strings, which end in 1 or 2.
        if (buttons[k]->isChecked())
            down = down ? -1 : k + 1;
    }
    return s + QLatin1Char('/') + QString::number(down);
}

QList<int> Values(const RhythmDay &d)
{
    // As a plain list the three values can be compared number by number by QCOMPARE.
    return {d.Physical, d.Emotional, d.Intellectual};
}

QToolButton *ModeButton(const TfrmMain &w, int mode)
{
    // A mode other than 1 or 2 falls through to the date button, so callers must pass 1 to 3.
    return mode == 1 ? w.SpeedBnBiaoZhun : mode == 2 ? w.SpeedBnDingZhi : w.SpeedBnRiQi;
}

QList<QLineEdit *> Boxes(const TfrmMain &w, int person)
{
    // The order matters: person 1's four boxes followed by person 2's must line up with tags 0 to
    // 7, because valueBoxes picks a box by that index and compares it with TagOf. A person other
    // than 1 gives the second set.
    if (person == 1)
        return {w.EdZongHe1, w.EdZhiLi1, w.EdTiLi1, w.EdQingXu1};
    return {w.EdZongHe2, w.EdZhiLi2, w.EdTiLi2, w.EdQingXu2};
}

QList<QLineSeries *> Person2Series(const TfrmMain &w)
{
    return {w.Series4, w.Series5, w.Series6, w.Series9};
}

} // namespace

// Drives the main window through its buttons, pickers and boxes and compares the resulting state,
// one aspect per test slot. Each slot creates its own spy and window, and the spy comes first so
// that it outlives the window; it records the messages and beeps the window causes. Calendar,
// StartAge1 and StartAge2 are not members of the window, so their contents could carry over from
// one slot or row to the next, and some checks rely on a new window starting with empty tables.
class TestSetup : public QObject
{
    Q_OBJECT

private slots:
    void arrangeInputs_data();
    void arrangeInputs();
    void modeButtonsAcrossSetupAndCancel();
    void runArithmetic_data();
    void runArithmetic();
    void spanButtons();
    void cancelledCombinedChoiceDrawsNoPerson2();
    void dateChecks_data();
    void dateChecks();
    void heldArrowStopsAtRefusedDate();
    void pageKeysPageAFocusedPicker();
    void valueBoxes_data();
    void valueBoxes();
};

// The rows cover the six pairs of persons and mode. The flags follow from the pair: date is true
// for mode 3, group2 and picker2 for two persons, boxes1 for mode 2, and boxes2 for mode 2 with
// two persons.
void TestSetup::arrangeInputs_data()
{
    QTest::addColumn<int>("persons");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("date");
    QTest::addColumn<bool>("group2");
    QTest::addColumn<bool>("picker2");
    QTest::addColumn<bool>("boxes1");
    QTest::addColumn<bool>("boxes2");

    QTest::newRow("personal standard") << 1 << 1 << "个人按标准测试" << false << false << false << false << false;
    QTest::newRow("combined standard") << 2 << 1 << "二人组合按标准测试" << false << true << true << false << false;
    QTest::newRow("personal value") << 1 << 2 << "个人按指定值测试" << false << false << false << true << false;
    QTest::newRow("combined value") << 2 << 2 << "二人按指定值测试" << false << true << true << true << true;
    QTest::newRow("personal date") << 1 << 3 << "个人按指定日期测试" << true << false << false << false << false;
    QTest::newRow("combined date") << 2 << 3 << "二人按指定日期测试" << true << true << true << false << false;
}

void TestSetup::arrangeInputs()
{
    QFETCH(int, persons);
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(bool, date);
    QFETCH(bool, group2);
    QFETCH(bool, picker2);
    QFETCH(bool, boxes1);
    QFETCH(bool, boxes2);

    DesktopSpy spy;
    TfrmMain w;
    // Person 2's picker and boxes are disabled in several rows. These two values are compared
    // again at the end, to show that disabling and enabling an input does not reset it.
    TfrmMain::SetPickerDate(w.ShengRiDTPicker2, QDate(1980, 5, 1));
    w.EdZongHe2->setText(QStringLiteral("-7"));

    auto verify = [&](const char *how) {
        const QByteArray where = QByteArray("after ") + how;
        // The flag and the background must change together: Aqua for an input that is enabled,
        // InfoBk for one that is not. The control's object name goes into the failure text,
        // because the same check serves many controls.
        const auto input = [&](QWidget *control, bool on) {
            const QByteArray what = where + " " + control->objectName().toLatin1();
            QVERIFY2(OwnEnabled(control) == on, what.constData());
            QVERIFY2(BaseOf(control) == (on ? Look::Aqua() : Look::InfoBk()), what.constData());
        };
        QCOMPARE(w.windowTitle(), caption);
        input(w.ZhiDingDTPicker, date);
        QVERIFY2(w.GroupBox2->isEnabled() == group2, where.constData());
        input(w.ShengRiDTPicker2, picker2);
        for (QLineEdit *box : Boxes(w, 1))
            input(box, boxes1);
        for (QLineEdit *box : Boxes(w, 2))
            input(box, boxes2);
        // Person 1's birthday stays open for input in every row, whatever the mode.
        input(w.ShengRiDTPicker1, true);
        QCOMPARE(w.Persons, persons);
        QCOMPARE(w.PickedMode, mode);
        // The panel is hidden, so the pick is also the mode of the coming run.
        QCOMPARE(w.RunMode, mode);
    };

    // Every prior state has the opposite value of some control, so nothing that the
    // target state leaves untouched can pass.
    const int priors[][2] = {{1, 1}, {2, 2}, {1, 3}};
    for (const auto &prior : priors) {
        // ArrangeInputs is called directly to put the controls into the prior state; the radio
        // button and mode button that follow must then bring them to the row's state.
        w.ArrangeInputs(prior[0], prior[1]);
        (persons == 2 ? w.RadioBnTwo : w.RadioBnOne)->setChecked(true);
        ModeButton(w, mode)->click();
        verify("mode button");
        // A failed QVERIFY or QCOMPARE inside a lambda returns from that lambda alone, so the test
        // has to ask for the failure and stop here by itself.
        if (QTest::currentTestFailed())
            return;

        // Switching the persons back and forth ends in the same state.
        w.ArrangeInputs(prior[0], prior[1]);
        (persons == 2 ? w.RadioBnOne : w.RadioBnTwo)->setChecked(true);
        (persons == 2 ? w.RadioBnTwo : w.RadioBnOne)->setChecked(true);
        // ArrangeInputs was just given the prior's mode and no mode button was clicked since, so
        // the row's mode must come back from the earlier pick through the radio buttons. The
        // detour over the other radio button is needed because checking one that is already
        // checked emits no signal.
        verify("radio buttons");
        if (QTest::currentTestFailed())
            return;
    }

    // Other pairs change nothing.
    w.ArrangeInputs(3, 1);
    w.ArrangeInputs(1, 0);
    // Three persons and mode 0 lie outside 1 to 2 and 1 to 3, so the state from the last loop pass
    // must still stand in full.
    verify("pairs out of range");

    // The inputs keep their values while idle.
    QCOMPARE(w.ShengRiDTPicker2->date(), QDate(1980, 5, 1));
    QCOMPARE(w.EdZongHe2->text(), QStringLiteral("-7"));
    QVERIFY(spy.messages.isEmpty());
}

void TestSetup::modeButtonsAcrossSetupAndCancel()
{
    DesktopSpy spy;
    TfrmMain w;
    const QString formCaption = w.windowTitle();
    QCOMPARE(ModeButtons(w), QStringLiteral("EEE/1"));

    // Opening the panel saves the caption for a later cancel and marks the next run as a set-up
    // run. The button that is down still belongs to the last run's mode.
    w.SpeedBnNew->click();
    QVERIFY(!w.PanelLR->isHidden());
    QVERIFY(w.SetupPending);
    QVERIFY(w.AutoList);
    QCOMPARE(ModeButtons(w), QStringLiteral("EEE/1"));

    // Picked on the open panel: the run's mode stays until the run.
    w.SpeedBnDingZhi->click();
    QCOMPARE(w.PickedMode, 2);
    QCOMPARE(w.RunMode, 1);
    QCOMPARE(w.windowTitle(), QStringLiteral("个人按指定值测试"));

    w.BnQuXiao->click();
    QVERIFY(w.PanelLR->isHidden());
    QVERIFY(!w.SetupPending);
    // With the panel closed, the button of the run's mode and the 标准 button are the ones checked
    // as enabled here: RunMode is still 1, so 定值 and 日期 are off. The pick of mode 2 survives the
    // cancel, but does not move the button that is down.
    QCOMPARE(ModeButtons(w), QStringLiteral("E--/1"));
    QCOMPARE(w.windowTitle(), formCaption);
    QCOMPARE(w.PickedMode, 2);

    // Opened again, the panel still shows the specified-value state.
    w.SpeedBnNew->click();
    // The button down shows RunMode, still 1, while the inputs follow PickedMode, which is 2. The
    // two may differ for as long as no run has taken over the pick.
    QCOMPARE(ModeButtons(w), QStringLiteral("EEE/1"));
    QVERIFY(OwnEnabled(w.EdZongHe1));
    QCOMPARE(BaseOf(w.EdZongHe1), Look::Aqua());

    w.SpeedBnDingZhi->click();
    w.BnCeShi->click();
    QVERIFY(w.PanelLR->isHidden());
    QVERIFY(w.PanelGG->isHidden());
    QCOMPARE(w.RunMode, 2);
    // After the run RunMode is 2, so the enabled button and the one that is down both move to 定值.
    QCOMPARE(ModeButtons(w), QStringLiteral("-E-/2"));
    QCOMPARE(w.windowTitle(), QStringLiteral("个人按指定值测试"));

    // A second 开始 on the open panel saves the caption shown at that moment.
    w.SpeedBnNew->click();
    QCOMPARE(ModeButtons(w), QStringLiteral("EEE/2"));
    w.SpeedBnRiQi->click();
    w.SpeedBnNew->click();
    w.SpeedBnBiaoZhun->click();
    QCOMPARE(w.windowTitle(), QStringLiteral("个人按标准测试"));
    w.BnQuXiao->click();
    QCOMPARE(ModeButtons(w), QStringLiteral("-E-/2"));
    // The caption restored is the date one, shown when 开始 was clicked the second time, and not the
    // value caption from the first opening. PickedMode keeps the last click, 1, and RunMode keeps
    // the last run, 2.
    QCOMPARE(w.windowTitle(), QStringLiteral("个人按指定日期测试"));
    QCOMPARE(w.PickedMode, 1);
    QCOMPARE(w.RunMode, 2);
    QVERIFY(spy.messages.isEmpty());
}

// In each row startAge plus todayIndex equals the person's age in days today: 699 + 25 = 724 for
// the month and 366 + 358 = 724 for the year. Keep this relation when adding a row.
void TestSetup::runArithmetic_data()
{
    QTest::addColumn<bool>("yearSpan");
    QTest::addColumn<QDate>("birth1");
    QTest::addColumn<QDate>("birth2");  // invalid: personal test
    QTest::addColumn<int>("dayCount");
    QTest::addColumn<int>("days1");
    QTest::addColumn<int>("startAge1");
    QTest::addColumn<int>("days2");
    QTest::addColumn<int>("startAge2");
    QTest::addColumn<int>("todayIndex");

    const QDate born2000(2000, 1, 1), born1999(1999, 6, 15);
    // From 2000-01-01 to 2001-12-25 there are 366 days of the leap year 2000 plus 358 days of
    // 2001, which gives 724. Entry 0 of the month table is the day before the 1st, so its age is
    // 724 - 25 = 699.
    QTest::newRow("month, personal") << false << born2000 << QDate() << 31 << 724 << 699 << 0 << 0 << 25;
    QTest::newRow("year, personal") << true << born2000 << QDate() << 365 << 724 << 366 << 0 << 0 << 358;
    QTest::newRow("month, combined") << false << born2000 << born1999 << 31 << 724 << 699 << 924 << 899 << 25;
    QTest::newRow("year, combined") << true << born2000 << born1999 << 365 << 724 << 366 << 924 << 566 << 358;
    // Age 0 today makes the start age 0 - 25 = -25: the table begins before the birth, and a
    // negative start age is a normal value here.
    QTest::newRow("month, born today") << false << kToday << QDate() << 31 << 0 << -25 << 0 << 0 << 25;
    QTest::newRow("year, combined, person 1 born today")
        << true << kToday << born1999 << 365 << 0 << -358 << 924 << 566 << 358;
}

void TestSetup::runArithmetic()
{
    QFETCH(bool, yearSpan);
    QFETCH(QDate, birth1);
    QFETCH(QDate, birth2);
    QFETCH(int, dayCount);
    QFETCH(int, days1);
    QFETCH(int, startAge1);
    QFETCH(int, days2);
    QFETCH(int, startAge2);
    QFETCH(int, todayIndex);
    const bool combined = birth2.isValid();

    DesktopSpy spy;
    // Each row needs a new window. The personal row with a birth today follows combined rows that
    // filled Calendar.Table2, and it still expects that table to be empty.
    TfrmMain w;
    if (yearSpan)
        w.SpeedBnYear->click();
    w.SpeedBnNew->click();
    w.ShengRiDTPicker1->setDate(birth1);
    if (combined) {
        w.RadioBnTwo->setChecked(true);
        w.ShengRiDTPicker2->setDate(birth2);
    }
    w.BnCeShi->click();

    QVERIFY(w.Tested);
    QCOMPARE(w.TestYear, 2001);
    QCOMPARE(w.TestMonth, 12);
    QCOMPARE(w.DayCount, dayCount);
    QCOMPARE(Calendar.Days1, days1);
    QCOMPARE(StartAge1, startAge1);
    QCOMPARE(QDate(w.BirthY1, w.BirthM1, w.BirthD1), birth1);
    // The entries run from 0 to dayCount + 1, one more than the dayCount + 1 points drawn. For
    // December that is 33 entries and 32 points.
    QVERIFY(Calendar.Table1.size() >= size_t(dayCount + 2));
    // Today's index holds today's age; a birthday of today leaves the day before empty.
    const auto &t1 = Calendar.Table1;
    QCOMPARE(Values(t1[size_t(todayIndex)]), Values(RhythmOfAge(days1)));
    QCOMPARE(Values(t1[size_t(todayIndex) + 1]), Values(RhythmOfAge(days1 + 1)));
    QCOMPARE(Values(t1[size_t(todayIndex) - 1]), Values(days1 ? RhythmOfAge(days1 - 1) : RhythmDay{}));
    // The entry at index i holds the rhythm of age startAge + i, so the last December entry of the
    // first row is that of 699 + 31 = 730 days.
    QCOMPARE(Values(t1[size_t(dayCount)]), Values(RhythmOfAge(startAge1 + dayCount)));
    QCOMPARE(w.Series1->count(), dayCount + 1);

    QCOMPARE(w.SetupPersons, combined ? 2 : 1);
    if (combined) {
        QCOMPARE(Calendar.Days2, days2);
        QCOMPARE(StartAge2, startAge2);
        QCOMPARE(QDate(w.BirthY2, w.BirthM2, w.BirthD2), birth2);
        QVERIFY(Calendar.Table2.size() >= size_t(dayCount + 2));
        QCOMPARE(Values(Calendar.Table2[size_t(todayIndex)]), Values(RhythmOfAge(days2)));
        QCOMPARE(Values(Calendar.Table2[0]), Values(RhythmOfAge(startAge2)));
    } else {
        // Person 2 was never prepared.
        QVERIFY(Calendar.Table2.empty());
        QCOMPARE(w.BirthY2, 0);
    }
    // Person 2's four series must be empty in a personal test, and as long as person 1's in a
    // combined one.
    for (QLineSeries *s : Person2Series(w))
        QCOMPARE(s->count(), combined ? dayCount + 1 : 0);
    QVERIFY(spy.messages.isEmpty());
}

void TestSetup::spanButtons()
{
    DesktopSpy spy;
    TfrmMain w;

    // Before the first test a span button only chooses the span.
    w.SpeedBnYear->click();
    // Choosing the span must not start a run: no table, no points and no pending set-up, and the
    // panel PanelGG stays.
    QVERIFY(w.SpeedBnYear->isChecked());
    QVERIFY(!w.Tested);
    QVERIFY(!w.SetupPending);
    QCOMPARE(w.DayCount, 0);
    QVERIFY(Calendar.Table1.empty());
    QCOMPARE(w.Series7->count(), 0);
    QVERIFY(w.PanelGG->isVisibleTo(&w));

    w.SpeedBnNew->click();
    w.ShengRiDTPicker1->setDate(QDate(2000, 1, 1));
    w.BnCeShi->click();
    QCOMPARE(w.DayCount, 365);
    QCOMPARE(StartAge1, 366);

    // A step to 2003, as navigation takes it.
    w.SetupPending = false;
    // With SetupPending false the run takes the year and start age as they stand and does not go
    // back to today. The skipped years 2001 and 2002 have 365 days each, and 2003 has 365 too, so
    // DayCount needs no change.
    w.TestYear = 2003;
    StartAge1 += 365 + 365;
    w.BnCeShiClick();
    QCOMPARE(w.TestYear, 2003);

    // "月" with the panel open: a set-up run from today with the birthday shown now.
    w.SpeedBnNew->click();
    w.ShengRiDTPicker1->setDate(QDate(1999, 12, 25));
    w.SpeedBnMonth->click();
    QVERIFY(w.SpeedBnMonth->isChecked());
    QVERIFY(w.PanelLR->isHidden());
    QVERIFY(w.SetupPending);
    QCOMPARE(w.TestYear, 2001);
    QCOMPARE(w.TestMonth, 12);
    QCOMPARE(w.DayCount, 31);
    // From 1999-12-25 to 2001-12-25 there are 731 days, one of them 29 February 2000, and 731 - 25
    // gives the start age 706. TestYear also returns from 2003 to 2001, since this is a set-up
    // run.
    QCOMPARE(Calendar.Days1, 731);
    QCOMPARE(StartAge1, 706);
    QCOMPARE(w.BirthY1, 1999);

    // The button already down runs its span again.
    w.SetupPending = false;
    w.TestMonth = 11;
    w.DayCount = 30;
    // November has 30 days, so its entry 0 lies 30 days before December's: the start age drops
    // from 706 to 676 and the run draws 30 + 1 points. The click on 月 must bring back December,
    // 706 and 32 points.
    StartAge1 -= 30;
    w.BnCeShiClick();
    QCOMPARE(w.Series7->count(), 31);
    w.SpeedBnMonth->click();
    QVERIFY(w.SpeedBnMonth->isChecked());
    QCOMPARE(w.TestMonth, 12);
    QCOMPARE(w.DayCount, 31);
    QCOMPARE(StartAge1, 706);
    QCOMPARE(w.Series7->count(), 32);
    QVERIFY(spy.messages.isEmpty());
}

void TestSetup::cancelledCombinedChoiceDrawsNoPerson2()
{
    DesktopSpy spy;
    TfrmMain w;
    // Steps back one month as a run without set-up. Call it just after a December run, because it
    // subtracts November's 30 days from whatever the start ages hold.
    auto plainRunToNovember = [&] {
        w.SetupPending = false;
        w.TestMonth = 11;
        w.DayCount = 30;
        StartAge1 -= 30;
        StartAge2 -= 30;
        w.BnCeShiClick();
    };

    w.SpeedBnNew->click();
    w.ShengRiDTPicker1->setDate(QDate(2000, 1, 1));
    w.BnCeShi->click();
    QCOMPARE(w.SetupPersons, 1);

    w.SpeedBnNew->click();
    w.RadioBnTwo->setChecked(true);
    w.ShengRiDTPicker2->setDate(QDate(1999, 6, 15));
    w.BnQuXiao->click();
    QCOMPARE(w.Persons, 2);  // cancel keeps the choice
    QVERIFY(w.RadioBnTwo->isChecked());

    // Persons is now 2, but the last set-up run was for one person. SetupPersons decides what a
    // plain run draws, so person 2, whose birthday was never taken over, must stay out.
    plainRunToNovember();
    QCOMPARE(w.Series1->count(), 31);
    for (QLineSeries *s : Person2Series(w))
        QCOMPARE(s->count(), 0);
    QVERIFY(Calendar.Table2.empty());
    QCOMPARE(w.BirthY2, 0);

    // A combined set-up run prepares and draws person 2.
    w.SpeedBnNew->click();
    w.BnCeShi->click();
    QCOMPARE(w.SetupPersons, 2);
    // Person 2 is 924 days old today, and 924 - 25 = 899. The 30 days subtracted from StartAge2
    // above leave no trace, because a set-up run computes it afresh.
    QCOMPARE(StartAge2, 899);
    for (QLineSeries *s : Person2Series(w))
        QCOMPARE(s->count(), 32);

    // Back to personal; combined chosen and cancelled again: person 2's old table stays unused.
    w.SpeedBnNew->click();
    w.RadioBnOne->setChecked(true);
    w.BnCeShi->click();
    w.SpeedBnNew->click();
    w.RadioBnTwo->setChecked(true);
    w.BnQuXiao->click();
    // This time Calendar.Table2 may still hold the earlier combined run, so an empty table no
    // longer protects the chart. The empty series must come from SetupPersons being 1.
    plainRunToNovember();
    QCOMPARE(w.SetupPersons, 1);
    QCOMPARE(w.Series1->count(), 31);
    for (QLineSeries *s : Person2Series(w))
        QCOMPARE(s->count(), 0);
    QVERIFY(spy.messages.isEmpty());
}

// A birthday may be today but not later. A specified date must be later than the birthday, and
// than both birthdays in a combined test; the same day is refused. A refused date is replaced by
// today, not by the date before it. In date mode a birthday change also sets the specified date to
// today. A new row's date must differ from the picker's starting date, since setting an equal date
// signals no change.
void TestSetup::dateChecks_data()
{
    QTest::addColumn<int>("persons");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QDate>("birth1");
    QTest::addColumn<QDate>("birth2");
    QTest::addColumn<QDate>("specified");
    QTest::addColumn<int>("changed");  // 0 the specified date, 1 or 2 a birthday
    QTest::addColumn<QDate>("date");   // invalid: the user presses Up on the year
    QTest::addColumn<QString>("message");
    QTest::addColumn<QDate>("after1");
    QTest::addColumn<QDate>("after2");
    QTest::addColumn<QDate>("afterSpecified");

    const QString future = QStringLiteral("不能指定未来的生日！");
    const QString early = QStringLiteral("不能指定生日之前的日期！");
    const QDate d70(1970, 5, 1), d80(1980, 5, 1), d75(1975, 1, 1), d90(1990, 3, 10), spec(1995, 6, 1);
    const QDate none;

    QTest::newRow("birthday today accepted")
        << 1 << 1 << d90 << kToday << kToday << 1 << kToday << QString() << kToday << kToday << kToday;
    QTest::newRow("birthday tomorrow refused")
        << 1 << 1 << d90 << kToday << kToday << 1 << kToday.addDays(1) << future << kToday << kToday << kToday;
    QTest::newRow("person 2 a year ahead by key refused")
        << 2 << 1 << d90 << kToday << kToday << 2 << none << future << d90 << kToday << kToday;
    QTest::newRow("specified on birthday refused")
        << 1 << 3 << d90 << kToday << kToday << 0 << d90 << early << d90 << kToday << kToday;
    QTest::newRow("specified day after birthday accepted")
        << 1 << 3 << d90 << kToday << kToday << 0 << d90.addDays(1) << QString() << d90 << kToday << d90.addDays(1);
    // 1975 is after person 1's birth in 1970 but before person 2's in 1980. It passes here with
    // one person and is refused in the next row with two.
    QTest::newRow("personal ignores person 2")
        << 1 << 3 << d70 << d80 << kToday << 0 << d75 << QString() << d70 << d80 << d75;
    QTest::newRow("combined, before person 2 refused")
        << 2 << 3 << d70 << d80 << kToday << 0 << d75 << early << d70 << d80 << kToday;
    QTest::newRow("combined, after both accepted")
        << 2 << 3 << d70 << d80 << kToday << 0 << d80.addDays(1) << QString() << d70 << d80 << d80.addDays(1);
    QTest::newRow("combined, person 1 later refused")
        << 2 << 3 << d80 << d70 << kToday << 0 << d75 << early << d80 << d70 << kToday;
    QTest::newRow("combined, same day refused")
        << 2 << 3 << d80 << d80 << kToday << 0 << d80 << early << d80 << d80 << kToday;
    QTest::newRow("birthday change resets specified date")
        << 1 << 3 << d90 << kToday << spec << 1 << d70 << QString() << d70 << kToday << kToday;
    // The picker ends on today and not on the 1980 date it held before. The specified date goes
    // from 1995 to today as well, although the birthday was refused.
    QTest::newRow("refused birthday resets specified date too")
        << 2 << 3 << d90 << d80 << spec << 2 << kToday.addDays(7) << future << d90 << kToday << kToday;
    QTest::newRow("birthday change in value test keeps specified date")
        << 1 << 2 << d90 << kToday << spec << 1 << d70 << QString() << d70 << kToday << spec;
}

void TestSetup::dateChecks()
{
    QFETCH(int, persons);
    QFETCH(int, mode);
    QFETCH(QDate, birth1);
    QFETCH(QDate, birth2);
    QFETCH(QDate, specified);
    QFETCH(int, changed);
    QFETCH(QDate, date);
    QFETCH(QString, message);
    QFETCH(QDate, after1);
    QFETCH(QDate, after2);
    QFETCH(QDate, afterSpecified);

    DesktopSpy spy;
    TfrmMain w;
    w.SpeedBnNew->click();
    (persons == 2 ? w.RadioBnTwo : w.RadioBnOne)->setChecked(true);
    ModeButton(w, mode)->click();
    TfrmMain::SetPickerDate(w.ShengRiDTPicker1, birth1);
    TfrmMain::SetPickerDate(w.ShengRiDTPicker2, birth2);
    TfrmMain::SetPickerDate(w.ZhiDingDTPicker, specified);
    // The birthdays of an earlier run, which no picker change may overwrite.
    w.BirthY1 = 1950, w.BirthM1 = 2, w.BirthD1 = 3;
    w.BirthY2 = 1960, w.BirthM2 = 4, w.BirthD2 = 5;

    QDateEdit *pickers[3] = {w.ZhiDingDTPicker, w.ShengRiDTPicker1, w.ShengRiDTPicker2};
    QDateEdit *picker = pickers[changed];
    if (date.isValid()) {
        picker->setDate(date);
    } else {
        // The Up key steps the current section, so the year has to be selected first. Starting
        // from today this gives 2002-12-25, a future birthday.
        picker->setCurrentSection(QDateTimeEdit::YearSection);
        QTest::keyClick(picker, Qt::Key_Up);
    }

    // The whole list is compared, so setting the starting dates above must not have raised a
    // message either.
    QCOMPARE(spy.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(spy.beeps, spy.messages.size());
    QCOMPARE(w.ShengRiDTPicker1->date(), after1);
    QCOMPARE(w.ShengRiDTPicker2->date(), after2);
    QCOMPARE(w.ZhiDingDTPicker->date(), afterSpecified);
    QCOMPARE(QDate(w.BirthY1, w.BirthM1, w.BirthD1), QDate(1950, 2, 3));
    QCOMPARE(QDate(w.BirthY2, w.BirthM2, w.BirthD2), QDate(1960, 4, 5));
}

// Holding the mouse on the year's up arrow spins on by itself; the first future birthday
// ends the spin with one message.
void TestSetup::heldArrowStopsAtRefusedDate()
{
    DesktopSpy spy;
    TfrmMain w;
    QDateEdit *picker = w.ShengRiDTPicker1;
    picker->setCurrentSection(QDateTimeEdit::YearSection);
    QStyleOptionSpinBox option;
    option.initFrom(picker);
    option.subControls = QStyle::SC_SpinBoxUp;
    // The style decides where the arrow lies, so its rectangle is asked for and not assumed. The
    // option needs the picker's own geometry from initFrom for this.
    const QRect up = picker->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, picker);

    QTest::mousePress(picker, Qt::LeftButton, {}, up.center());
    // The first step comes with the press itself and already leads past today, so the message is
    // there before any waiting.
    QCOMPARE(spy.messages, QStringList{QStringLiteral("不能指定未来的生日！")});
    // Past the spin's repeat threshold with the button still down.
    QTest::qWait(3 * picker->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, &option, picker));
    QTest::mouseRelease(picker, Qt::LeftButton, {}, up.center());
    QCOMPARE(spy.messages.size(), 1);
    QCOMPARE(spy.beeps, 1);
    QCOMPARE(picker->date(), kToday);
}

// PgUp/PgDn are the period keys of the window, but a focused date picker pages itself
// with them: the period stays, and so does the panel the picker is on.
void TestSetup::pageKeysPageAFocusedPicker()
{
    DesktopSpy spy;
    TfrmMain w;
    // A widget has the keyboard focus only in an active window, so this test has to show and
    // activate it.
    QVERIFY(spy.showActiveAndGreeted(w));
    QCOMPARE(spy.messages.size(), 1);  // the greeting
    // A run first gives the window a period that the keys could step; the panel is then opened
    // again to have a picker to focus.
    w.SpeedBnNew->click();
    w.BnCeShi->click();
    w.SpeedBnNew->click();
    QVERIFY(w.PanelLR->isVisible());
    QVERIFY(w.TestYear > 0);

    const int year = w.TestYear, month = w.TestMonth;
    QDateEdit *picker = w.ShengRiDTPicker1;
    picker->setFocus();
    QVERIFY(picker->hasFocus());
    picker->setCurrentSection(QDateTimeEdit::YearSection);
    const QDate before = picker->date();

    // PgDn comes first and moves the year back by ten, so the PgUp after it just returns to the
    // starting date. PgUp first could lead to a future birthday and its message.
    QTest::keyClick(picker, Qt::Key_PageDown);
    QCOMPARE(picker->date(), before.addYears(-10));
    QTest::keyClick(picker, Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(picker->date(), before);
    QCOMPARE(w.TestYear, year);
    QCOMPARE(w.TestMonth, month);
    QVERIFY(w.PanelLR->isVisible());
    QCOMPARE(spy.messages.size(), 1);

    // Anywhere else the keys step the period.
    w.Chart1->setFocus();
    QTest::keyClick(w.Chart1, Qt::Key_PageDown);
    // Counting in months lets the step cross the year: December 2001 is 24024 and January 2002 is
    // 24025.
    QCOMPARE(w.TestYear * 12 + w.TestMonth, year * 12 + month + 1);
}

// The allowed numbers run from -100 to 100. A refused text empties the box and gives one message.
// The column boxes holds the number of messages, which is also the number of beeps.
void TestSetup::valueBoxes_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("how");  // type: key by key; paste: one change; erase: select all, Backspace
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("boxes");

    // Typed key by key, the text passes through "-" and "-5", so a lone minus must be let through
    // as the start of a number. A lone plus is refused.
    QTest::newRow("minus, -5, -50") << 0 << "type" << "-50" << "-50" << 0;
    QTest::newRow("100") << 1 << "type" << "100" << "100" << 0;
    QTest::newRow("-99") << 2 << "type" << "-99" << "-99" << 0;
    QTest::newRow("101") << 3 << "type" << "101" << "" << 1;
    QTest::newRow("plus alone") << 4 << "type" << "+" << "" << 1;
    QTest::newRow("digit and letter") << 5 << "type" << "5a" << "" << 1;
    QTest::newRow("two minus signs") << 6 << "type" << "--" << "" << 1;
    QTest::newRow("minus, blank, digit") << 7 << "paste" << "- 1" << "" << 1;
    QTest::newRow("blank, digit") << 0 << "paste" << " 5" << " 5" << 0;
    // A leading $ marks a hexadecimal number: $64 is 100 and just fits, $65 is 101 and is refused.
    // An accepted text stays as entered, like the blank in the row above.
    QTest::newRow("hex 64") << 5 << "paste" << "$64" << "$64" << 0;
    QTest::newRow("hex 65") << 4 << "paste" << "$65" << "" << 1;
    QTest::newRow("delete all") << 4 << "erase" << "" << "" << 0;
}

void TestSetup::valueBoxes()
{
    QFETCH(int, tag);
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, result);
    QFETCH(int, boxes);

    DesktopSpy spy;
    TfrmMain w;
    w.SpeedBnNew->click();
    // Two persons and the value mode are both needed, or person 2's boxes, tags 4 to 7, would be
    // disabled and could not take keys.
    w.RadioBnTwo->setChecked(true);
    w.SpeedBnDingZhi->click();
    const QList<QLineEdit *> all = Boxes(w, 1) + Boxes(w, 2);
    QLineEdit *box = all[tag];
    QVERIFY(box->isEnabled());
    QCOMPARE(TagOf(box), tag);
    QStringList others;
    // The other seven texts are noted before the input and compared afterwards, so a refusal that
    // empties the wrong box is noticed. The box under test is left blank in both lists.
    for (QLineEdit *b : all)
        others << (b == box ? QString() : b->text());

    if (how == QLatin1String("erase")) {
        // Were the box empty already, deleting would change nothing and the row would prove
        // nothing.
        QVERIFY(!box->text().isEmpty());
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        // Clearing changes the text too, and it must stay silent, because the message count at the
        // end includes it.
        box->clear();
        if (how == QLatin1String("type"))
            QTest::keyClicks(box, input);
        else
            box->insert(input);
    }

    QCOMPARE(box->text(), result);
    QCOMPARE(spy.messages.size(), boxes);
    QCOMPARE(spy.beeps, boxes);
    if (boxes)
        QCOMPARE(spy.messages.first(), QStringLiteral("只能输入-100到100之间的整数！"));
    QStringList othersAfter;
    for (QLineEdit *b : all)
        othersAfter << (b == box ? QString() : b->text());
    QCOMPARE(othersAfter, others);
}

// Supplies main() with the application object the widgets need and runs the slots in the order of
// their declaration. The moc file is included below because a class with Q_OBJECT is defined in
// this source file and not in a header.
QTEST_MAIN(TestSetup)
#include "test_setup.moc"
