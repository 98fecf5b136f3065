// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// The set-up panel, the checks of its dates and values, and the test run.
#include "main.h"

#include "convert.h"
#include "desktop.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>

#include <exception>

namespace {

// The mode whose toolbar button is down: 1 标准, 2 定值, 3 日期.
int ToolbarMode(const TfrmMain &w)
{
    if (w.SpeedBnBiaoZhun->isChecked())
        return 1;
    if (w.SpeedBnDingZhi->isChecked())
        return 2;
    return 3;
}

QToolButton *ModeButton(const TfrmMain &w, int mode)
{
    switch (mode) {
    case 1:
        return w.SpeedBnBiaoZhun;
    case 2:
        return w.SpeedBnDingZhi;
    default:
        return w.SpeedBnRiQi;
    }
}

// Leaves only the button of `mode` usable among the three mode buttons.
void EnableOnlyMode(const TfrmMain &w, int mode)
{
    for (int k = 1; k <= 3; ++k)
        ModeButton(w, k)->setEnabled(k == mode);
}

void SplitDate(const QDate &date, quint16 &year, quint16 &month, quint16 &day)
{
    year = static_cast<quint16>(date.year());
    month = static_cast<quint16>(date.month());
    day = static_cast<quint16>(date.day());
}

// Runs every mode-button click, also on the button already down.
void PickMode(TfrmMain &w, int mode)
{
    w.Persons = w.RadioBnOne->isChecked() ? 1 : 2;
    w.ArrangeInputs(w.Persons, mode);
    // With the panel hidden the toolbar shows the mode of the run, so the pick is the run's.
    if (w.PanelLR.IsHidden())
        w.RunMode = mode;
    w.PickedMode = mode;
}

} // namespace

void TfrmMain::BnCeShiClick()
{
    PanelLR->hide();
    PanelGG->hide();

    RunMode = ToolbarMode(*this);
    EnableOnlyMode(*this, RunMode);

    // Days from the period's base day (index 0) up to today; both persons' start ages
    // subtract the same count.
    int daysSinceBase = 0;
    if (SetupPending) {
        Tested = true;
        TestMonth = CurMonth;
        TestYear = CurYear;
        SplitDate(ShengRiDTPicker1->date(), BirthY1, BirthM1, BirthD1);
        Calendar.CountDays(BirthY1, BirthM1, BirthD1, CurYear, CurMonth, CurDay, 1);
        int length;
        if (YearSpan()) {
            length = Calendar.YearDays(CurYear);
            Calendar.CountDays(CurYear, 1, 1, CurYear, CurMonth, CurDay, 3);
            daysSinceBase = Calendar.Days3;
        } else {
            daysSinceBase = CurDay;
            Calendar.SetMonthDays(TestMonth, TestYear);
            length = Calendar.MonthDays;
        }
        StartAge1 = Calendar.Days1 - daysSinceBase;
        DayCount = length;
        Calendar.AllocTable(DayCount + 2, 1);
    }
    FillTable(StartAge1, BirthY1, BirthM1, BirthD1, 1);

    // Person 2 exists only when a set-up run prepared it: a plain run keeps to the persons
    // of the last set-up run, whatever the radio buttons say after a cancel.
    if (SetupPending)
        SetupPersons = RadioBnTwo->isChecked() ? 2 : 1;
    if (CombinedTest()) {
        if (SetupPending) {
            SplitDate(ShengRiDTPicker2->date(), BirthY2, BirthM2, BirthD2);
            Calendar.CountDays(BirthY2, BirthM2, BirthD2, CurYear, CurMonth, CurDay, 2);
            StartAge2 = Calendar.Days2 - daysSinceBase;
            Calendar.AllocTable(DayCount + 2, 2);
        }
        FillTable(StartAge2, BirthY2, BirthM2, BirthD2, 2);
    }

    // A minimum box left empty makes the listing throw; the chart of the new period is
    // still drawn before the error is shown.
    std::exception_ptr listError;
    if (PanelMemo.IsHidden() && AutoList && (PickedMode == 2 || PickedMode == 3)) {
        try {
            SpeedBnLieBiaoClick();
        } catch (...) {
            listError = std::current_exception();
        }
    }
    PlotCurves();
    if (listError)
        std::rethrow_exception(listError);
}

void TfrmMain::SpeedBnYearClick()
{
    if (!Tested)
        return;
    SpeedBnYear->setChecked(true);
    SetupPending = true;
    BnCeShiClick();
}

void TfrmMain::SpeedBnMonthClick()
{
    if (!Tested)
        return;
    SpeedBnMonth->setChecked(true);
    SetupPending = true;
    BnCeShiClick();
}

void TfrmMain::ArrangeInputs(int persons, int mode)
{
    struct State
    {
        int persons, mode;
        const char *caption;
        bool date, group2, picker2, boxes1, boxes2;
    };
    static const State states[] = {
        {1, 1, "个人按标准测试", false, false, false, false, false},
        {2, 1, "二人组合按标准测试", false, true, true, false, false},
        {1, 2, "个人按指定值测试", false, false, false, true, false},
        {2, 2, "二人按指定值测试", false, true, true, true, true},
        {1, 3, "个人按指定日期测试", true, false, false, false, false},
        {2, 3, "二人按指定日期测试", true, true, true, false, false},
    };
    for (const State &s : states) {
        if (s.persons != persons || s.mode != mode)
            continue;
        setWindowTitle(QString::fromUtf8(s.caption));
        auto use = [](QWidget *input, bool on) {
            input->setEnabled(on);
            SetInputColour(input, on);
        };
        use(ZhiDingDTPicker, s.date);
        GroupBox2->setEnabled(s.group2);
        use(ShengRiDTPicker2, s.picker2);
        for (QLineEdit *box : {EdZongHe1, EdZhiLi1, EdTiLi1, EdQingXu1})
            use(box, s.boxes1);
        for (QLineEdit *box : {EdZongHe2, EdZhiLi2, EdTiLi2, EdQingXu2})
            use(box, s.boxes2);
        return;
    }
}

void TfrmMain::RadioBnOneClick()
{
    ArrangeInputs(1, ToolbarMode(*this));
    Persons = 1;
}

void TfrmMain::RadioBnTwoClick()
{
    ArrangeInputs(2, ToolbarMode(*this));
    Persons = 2;
}

void TfrmMain::SpeedBnBiaoZhunClick()
{
    PickMode(*this, 1);
}

void TfrmMain::SpeedBnDingZhiClick()
{
    PickMode(*this, 2);
}

void TfrmMain::SpeedBnRiQiClick()
{
    PickMode(*this, 3);
}

void TfrmMain::SpeedBnNewClick()
{
    SetupPending = true;
    AutoList = true;
    PanelLR->show();
    if (!PanelMemo.IsHidden())
        PanelMemo->hide();
    for (int k = 1; k <= 3; ++k) {
        if (k != RunMode)
            ModeButton(*this, k)->setEnabled(true);
    }
    SavedMode = RunMode;
    SavedCaption = windowTitle();
}

void TfrmMain::BnQuXiaoClick()
{
    PanelLR->hide();
    SetupPending = false;
    // Putting a button down from here runs no click handler.
    ModeButton(*this, SavedMode)->setChecked(true);
    EnableOnlyMode(*this, SavedMode);
    setWindowTitle(SavedCaption);
}

void TfrmMain::CheckPickedDate(const QDate &date, quint16 refYear, quint16 refMonth,
                               quint16 refDay, int kind)
{
    quint16 year, month, day;
    SplitDate(date, year, month, day);
    const bool later = year > refYear || (year == refYear && month > refMonth)
                       || (year == refYear && month == refMonth && day > refDay);

    QDateEdit *picker = nullptr;
    QString text;
    if ((kind == 1 || kind == 2) && later) {
        picker = kind == 1 ? ShengRiDTPicker1 : ShengRiDTPicker2;
        text = QStringLiteral("不能指定未来的生日！");
    } else if (kind == 0 && !later) {
        picker = ZhiDingDTPicker;
        text = QStringLiteral("不能指定生日之前的日期！");
    } else {
        return;
    }
    // An arrow held down would go on stepping behind the box, whose window takes the
    // button's release: let it go first, so the refused date is answered once.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(picker, &release);
    Desktop::Beep();
    Desktop::ShowMessage(this, text, [this, picker] { SetPickerDate(picker, Today.date()); });
}

void TfrmMain::ShengRiDTPicker1Change()
{
    if (PickedMode == 3)
        SetPickerDate(ZhiDingDTPicker, Today.date());
    CheckPickedDate(ShengRiDTPicker1->date(), CurYear, CurMonth, CurDay, 1);
}

void TfrmMain::ShengRiDTPicker2Change()
{
    if (PickedMode == 3)
        SetPickerDate(ZhiDingDTPicker, Today.date());
    CheckPickedDate(ShengRiDTPicker2->date(), CurYear, CurMonth, CurDay, 2);
}

void TfrmMain::ZhiDingDTPickerChange()
{
    // Judged against the birthdays the pickers show, never stored: BirthY1... stay those
    // of the last set-up run, which the tables, the steps' bounds and the lists go by.
    QDate reference = ShengRiDTPicker1->date();
    if (Persons == 2) {
        // The later birthday; on the same day person 2's.
        const QDate second = ShengRiDTPicker2->date();
        if (second.daysTo(reference) < 1)
            reference = second;
    }
    quint16 year, month, day;
    SplitDate(reference, year, month, day);
    CheckPickedDate(ZhiDingDTPicker->date(), year, month, day, 0);
}

void TfrmMain::EdZongHe1Change(QObject *Sender)
{
    QLineEdit *const boxes[8] = {EdZongHe1, EdZhiLi1, EdTiLi1, EdQingXu1,
                                 EdZongHe2, EdZhiLi2, EdTiLi2, EdQingXu2};
    const int tag = TagOf(Sender);
    if (tag < 0 || tag > 7)
        return;
    QLineEdit *box = boxes[tag];
    const QString text = box->text();
    int value = 0;
    if (TryStrToInt(text, value)) {
        if (value >= -100 && value <= 100)
            return;
    } else if (text.isEmpty() || text == QLatin1String("-")) {
        // A number still being typed, or a box being cleared.
        return;
    }
    Desktop::Beep();
    // Clearing runs this handler again on the empty text, which passes.
    Desktop::ShowMessage(this, QStringLiteral("只能输入-100到100之间的整数！"), [box] { box->setText(QString()); });
}

void TfrmMain::FillTable(int startAge, int birthYear, int birthMonth, int birthDay, int person)
{
    TestedPeriod period;
    period.Year = TestYear;
    period.Month = TestMonth;
    period.DayCount = DayCount;
    period.YearSpan = YearSpan();
    ::FillTable(Calendar, period, startAge, birthYear, birthMonth, birthDay, person);
}
