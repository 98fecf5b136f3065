// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Plotting, period navigation, the result list and its listings, series visibility.
#include "main.h"

#include "accessibility.h"
#include "chartview.h"
#include "convert.h"
#include "desktop.h"
#include "listing.h"
#include "spoken.h"

#include <QCheckBox>
#include <QCursor>
#include <QToolTip>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScopedValueRollback>
#include <QList>
#include <QPlainTextEdit>
#include <QPointF>
#include <QValueAxis>

void TfrmMain::PlotCurves()
{
    if (HoldOutput) {
        PlotHeld = true;
        return;
    }
    PlotHeld = false;
    if (YearSpan())
        PanelYM->setText(QStringLiteral("   测试：%1年").arg(TestYear));
    else
        PanelYM->setText(QStringLiteral(" 测试：%1年%2月").arg(TestYear).arg(TestMonth));

    // Each series gets its points in one replace, so the chart redraws once per series.
    const int count = DayCount + 1;
    const bool combined = CombinedTest();
    QList<QPointF> intellectual1, physical1, emotional1, composite1;
    QList<QPointF> intellectual2, physical2, emotional2, composite2, critical;
    for (int i = 0; i < count; ++i) {
        const qreal x = i;
        const RhythmDay &day1 = Calendar.Table1[static_cast<size_t>(i)];
        if (CheckZhiLi1->isChecked())
            intellectual1.append(QPointF(x, day1.Intellectual));
        if (CheckTiLi1->isChecked())
            physical1.append(QPointF(x, day1.Physical));
        if (CheckQingXu1->isChecked())
            emotional1.append(QPointF(x, day1.Emotional));
        if (CheckZongHe1->isChecked())
            composite1.append(QPointF(x, Composite(day1)));
        if (combined) {
            const RhythmDay &day2 = Calendar.Table2[static_cast<size_t>(i)];
            if (CheckZhiLi2->isChecked())
                intellectual2.append(QPointF(x, day2.Intellectual));
            if (CheckTiLi2->isChecked())
                physical2.append(QPointF(x, day2.Physical));
            if (CheckQingXu2->isChecked())
                emotional2.append(QPointF(x, day2.Emotional));
            if (CheckZongHe2->isChecked())
                composite2.append(QPointF(x, Composite(day2)));
        }
        critical.append(QPointF(x, 0));
    }

    // The axis makes its tick labels at every change: a year's range under the month's
    // one-day interval would make hundreds of them. So the interval widens before the
    // range grows, and narrows only after the range has shrunk.
    const qreal interval = YearSpan() ? 30 : 1;
    if (interval > AxisX->tickInterval()) {
        AxisX->setTickInterval(interval);
        AxisX->setRange(0, DayCount);
    } else {
        AxisX->setRange(0, DayCount);
        AxisX->setTickInterval(interval);
    }
    Series1->replace(intellectual1);
    Series2->replace(physical1);
    Series3->replace(emotional1);
    Series8->replace(composite1);
    Series4->replace(intellectual2);
    Series5->replace(physical2);
    Series6->replace(emotional2);
    Series9->replace(composite2);
    Series7->replace(critical);
    Chart1->SetPeriod({PeriodBaseDay(), DayCount, YearSpan(), DayNumber(CurYear, CurMonth, CurDay)});
    // The room above the plot for the marks' names follows the span.
    ArrangeCompactly();
}

// ---- period navigation ------------------------------------------------------------

QString TfrmMain::CurveTipText(int index) const
{
    if (DayCount == 0 || index < 0 || index > DayCount)
        return QString();
    int year = 0, month = 0, day = 0;
    DateOfDayNumber(PeriodBaseDay() + index, year, month, day);
    QStringList lines{QStringLiteral("%1-%2-%3").arg(year).arg(month).arg(day)};
    for (const QLineSeries *series : {Series8, Series1, Series2, Series3, Series9, Series4, Series5, Series6}) {
        if (series->count() > index)
            lines << QStringLiteral("%1：%2").arg(series->name()).arg(qRound(series->at(index).y()));
    }
    return lines.join(QLatin1Char('\n'));
}

void TfrmMain::ShowCurveTip(const QPointF &point, bool entering)
{
    if (!entering) {
        QToolTip::hideText();
        return;
    }
    ShowCurveTipAt(point, QCursor::pos(), -1);
}

// The tip at `at` (global) for `shownFor` milliseconds, -1 for Qt's own time.
void TfrmMain::ShowCurveTipAt(const QPointF &point, const QPoint &at, int shownFor)
{
    const QString text = CurveTipText(qRound(point.x()));
    if (!text.isEmpty())
        QToolTip::showText(at, text, Chart1, QRect(), shownFor);
}

long long TfrmMain::PeriodBaseDay() const
{
    if (YearSpan())
        return DayNumber(TestYear, 1, 1);
    return DayNumber(TestYear, TestMonth, 1) - 1;
}

void TfrmMain::SetPeriodLength()
{
    if (YearSpan()) {
        DayCount = Calendar.YearDays(TestYear);
    } else {
        Calendar.SetMonthDays(TestMonth, TestYear);
        DayCount = Calendar.MonthDays;
    }
}

// Every step moves the start ages by the exact distance between the two base days, so
// that a month reached by any mix of month and year steps gets the same curves as a
// fresh set-up of that month (a year step in the month span is not always the length
// of the earlier year: March 2000 to March 2001 is 365 days).
void TfrmMain::ShiftStartAges(long long oldBaseDay)
{
    const int shift = static_cast<int>(PeriodBaseDay() - oldBaseDay);
    StartAge1 += shift;
    if (CombinedTest())
        StartAge2 += shift;
}

std::exception_ptr TfrmMain::RunAndRefresh(bool run)
{
    // A run that failed while it opened the list has shown that list's lines already;
    // listing again would only show the same error a second time.
    try {
        if (run)
            BnCeShiClick();
        if (PickedMode != 3)
            BuildList(ListPersons(), PickedMode);
    } catch (...) {
        return std::current_exception();
    }
    return {};
}

void TfrmMain::RefuseStep(const QString &warning)
{
    Desktop::Beep();
    StatusPanels[2]->setText(warning);
    Accessibility::AnnounceWarning(StatusPanels[2]);
}

void TfrmMain::ShowBannerNotice(const QString &notice)
{
    PanelGG->show();
    StatusPanels[2]->setText(notice);
}

namespace {

// The birth year and month that the backward steps stop at: the older person's.
struct Bound
{
    int Year;
    int Month;
};

Bound BackwardBound(const TfrmMain &w)
{
    if (w.CombinedTest() && Calendar.Days1 <= Calendar.Days2)
        return {w.BirthY2, w.BirthM2};
    return {w.BirthY1, w.BirthM1};
}

} // namespace

void TfrmMain::UpBnMonthClick()
{
    const Bound bound = BackwardBound(*this);
    const bool allowed = !YearSpan() && DayCount != 0
                         && (TestYear > bound.Year || (TestYear == bound.Year && TestMonth > bound.Month));
    if (!allowed) {
        RefuseStep(QStringLiteral("  警告提示：无法退到上一月！"));
        return;
    }
    SetupPending = false;
    const long long oldBase = PeriodBaseDay();
    if (--TestMonth == 0) {
        TestMonth = 12;
        --TestYear;
    }
    SetPeriodLength();
    ShiftStartAges(oldBase);
    if (const std::exception_ptr error = RunAndRefresh(true))
        std::rethrow_exception(error);
}

void TfrmMain::DownBnMonthClick()
{
    if (YearSpan() || DayCount == 0) {
        RefuseStep(QStringLiteral("  警告提示：无法退到下一月！"));
        return;
    }
    SetupPending = false;
    const long long oldBase = PeriodBaseDay();
    if (++TestMonth == 13) {
        TestMonth = 1;
        ++TestYear;
    }
    SetPeriodLength();
    ShiftStartAges(oldBase);
    const std::exception_ptr error = RunAndRefresh(true);
    if (TestYear == CurYear + 5)
        ShowBannerNotice(QStringLiteral("  提示：超市广告1年，稍后再见！"));
    if (error)
        std::rethrow_exception(error);
}

void TfrmMain::UpBnYearClick()
{
    const Bound bound = BackwardBound(*this);
    if (DayCount == 0 || TestYear <= bound.Year) {
        RefuseStep(QStringLiteral("  警告提示：无法退到上一年！"));
        return;
    }
    // Person 1 born late in the year before: the period stays where it is, without a
    // word, and only the list is refreshed.
    const bool stays = BirthY1 == TestYear - 1 && BirthM1 > TestMonth;
    if (!stays) {
        SetupPending = false;
        const long long oldBase = PeriodBaseDay();
        --TestYear;
        SetPeriodLength();
        ShiftStartAges(oldBase);
    }
    if (const std::exception_ptr error = RunAndRefresh(!stays))
        std::rethrow_exception(error);
}

void TfrmMain::DownBnYearClick()
{
    if (DayCount == 0) {
        RefuseStep(QStringLiteral("  警告提示：无法退到下一年！"));
        return;
    }
    SetupPending = false;
    const long long oldBase = PeriodBaseDay();
    ++TestYear;
    SetPeriodLength();
    ShiftStartAges(oldBase);
    const std::exception_ptr error = RunAndRefresh(true);
    if (TestYear >= CurYear + 40 && TestYear <= CurYear + 50)
        ShowBannerNotice(QStringLiteral("  提示：超市广告10年，稍后再见！"));
    if (error)
        std::rethrow_exception(error);
}

// ---- result list ------------------------------------------------------------------

void TfrmMain::SpeedBnLieBiaoClick()
{
    if (PanelLR.IsHidden())
        PanelMemo->show();
    std::exception_ptr error;
    if (DayCount != 0) {
        // The label shows the last of the age lines that a screen reader hears.
        LabelRxDay->setText(Spoken::AgeLines(Calendar.Days1, Calendar.Days2, CombinedTest()).constLast());
        LabelRxDay->adjustSize();
        try {
            BuildList(ListPersons(), PickedMode);
        } catch (...) {
            error = std::current_exception();
        }
    }
    // The panel is showing now whether or not the list could be completed.
    AutoList = true;
    if (PickedMode == 1 && DayCount != 0)
        Memo->setPlainText(StandardNote());
    if (error)
        std::rethrow_exception(error);
}

void TfrmMain::Button3Click()
{
    PanelMemo->hide();
    AutoList = false;
}

void TfrmMain::BuildList(int persons, int mode)
{
    // Before the first run there are no tables and no birthdays to list from.
    if ((persons != 1 && persons != 2) || (mode != 2 && mode != 3) || DayCount == 0)
        return;
    // A held list is not shown, but a specified-value listing is still made, so that a
    // minimum box that only this period's days reach raises its error.
    const bool shown = !HoldOutput;
    ListHeld = HoldOutput;
    if (!shown && mode == 3)
        return;
    // Person 2's table and birthday belong to a combined set-up run only.
    const bool combined = persons == 2 && CombinedTest();

    QString text;
    if (mode == 3) {
        const QDate date = ZhiDingDTPicker->date();
        const Listing::Date birth2{BirthY2, BirthM2, BirthD2};
        Listing::AppendDateListing(text, {date.year(), date.month(), date.day()},
                                   {BirthY1, BirthM1, BirthD1}, combined ? &birth2 : nullptr);
        Memo->setPlainText(text);
        return;
    }

    const QLineEdit *const boxes[8] = {EdZongHe1, EdZhiLi1, EdTiLi1, EdQingXu1,
                                       EdZongHe2, EdZhiLi2, EdTiLi2, EdQingXu2};
    const auto minimum = [&boxes](int tag) { return StrToInt(boxes[tag]->text()); };
    try {
        Listing::AppendValueListing(text, Calendar.Table1, combined ? &Calendar.Table2 : nullptr, DayCount,
                                    PeriodBaseDay(), minimum);
    } catch (...) {
        // Whatever was listed before the unreadable box is shown (every box is read
        // before a first day is listed, so in practice the memo is left empty).
        if (shown)
            Memo->setPlainText(text);
        throw;
    }
    if (shown)
        Memo->setPlainText(text);
}

// ---- series visibility ------------------------------------------------------------

void TfrmMain::CheckZongHe1Click(QObject *Sender)
{
    if (DayCount == 0)
        return;
    auto *box = qobject_cast<QCheckBox *>(Sender);
    QLineSeries *const series[8] = {Series8, Series1, Series2, Series3, Series9, Series4, Series5, Series6};
    const int tag = TagOf(Sender);
    if (!box || tag < 0 || tag > 7)
        return;
    if (!box->isChecked()) {
        series[tag]->clear();
        return;
    }

    // The plotting fills only checked series, so a redraw through a year forward and
    // back brings the curve back.
    const int year = TestYear, month = TestMonth, days = DayCount;
    const int age1 = StartAge1, age2 = StartAge2;
    std::exception_ptr error;
    try {
        // The year after is only the way to the redraw: its chart and list would be
        // replaced before they were ever painted, so they are not made.
        const QScopedValueRollback hold(HoldOutput, true);
        DownBnYearClick();
    } catch (...) {
        error = std::current_exception();
    }
    try {
        UpBnYearClick();
    } catch (...) {
        if (!error)
            error = std::current_exception();
    }
    // The way back can stay put without a word (person 1 born late in the year before);
    // showing a curve must not move the period.
    if (TestYear != year || TestMonth != month || DayCount != days || StartAge1 != age1 || StartAge2 != age2) {
        TestYear = year;
        TestMonth = month;
        DayCount = days;
        StartAge1 = age1;
        StartAge2 = age2;
        SetupPending = false;
        const std::exception_ptr again = RunAndRefresh(true);
        if (!error)
            error = again;
    }
    // Whatever the way back did not make again is made now, for the period shown.
    try {
        if (PlotHeld)
            PlotCurves();
        if (ListHeld)  // asked, as every list refresh is, for the persons and mode in force
            BuildList(ListPersons(), PickedMode);
    } catch (...) {
        if (!error)
            error = std::current_exception();
    }
    if (error)
        std::rethrow_exception(error);
}
