// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "code.h"

#include <algorithm>

namespace {

// Floor division: the day-number arithmetic must stay exact for dates before year 1
// and for months and days that run backwards.
long long FloorDiv(long long a, long long b)
{
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

int LengthOfMonth(int month, int year)
{
    switch (month) {
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return IsLeapYear(year) ? 29 : 28;
    default:
        return 31;
    }
}

constexpr long long DaysPer400Years = 146097;
constexpr long long DaysPer100Years = 36524;
constexpr long long DaysPer4Years = 1461;

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

long long DayNumber(int year, int month, int day)
{
    // Bring the month into 1..12 by moving whole years.
    const long long monthsFromJanuary = static_cast<long long>(month) - 1;
    const long long yearsMoved = FloorDiv(monthsFromJanuary, 12);
    const long long y = year + yearsMoved;
    const int m = static_cast<int>(monthsFromJanuary - yearsMoved * 12) + 1;

    const long long before = y - 1;  // whole years before year y
    long long n = before * 365 + FloorDiv(before, 4) - FloorDiv(before, 100) + FloorDiv(before, 400);
    // The leap rule only needs y mod 400, which keeps IsLeapYear inside int.
    const int yearInCycle = static_cast<int>(y - FloorDiv(y, 400) * 400);
    for (int i = 1; i < m; ++i)
        n += LengthOfMonth(i, yearInCycle == 0 ? 400 : yearInCycle);
    return n + day - 1;
}

void DateOfDayNumber(long long dayNumber, int &year, int &month, int &day)
{
    const long long cycles = FloorDiv(dayNumber, DaysPer400Years);
    long long rest = dayNumber - cycles * DaysPer400Years;  // 0..146096

    // The last day of a 400-year cycle (and of a 4-year cycle) belongs to the leap year
    // that ends it, hence the caps at 3.
    const long long centuries = std::min<long long>(rest / DaysPer100Years, 3);
    rest -= centuries * DaysPer100Years;
    const long long quads = rest / DaysPer4Years;
    rest -= quads * DaysPer4Years;
    const long long years = std::min<long long>(rest / 365, 3);
    rest -= years * 365;

    year = static_cast<int>(1 + cycles * 400 + centuries * 100 + quads * 4 + years);
    int m = 1;
    while (rest >= LengthOfMonth(m, year)) {
        rest -= LengthOfMonth(m, year);
        ++m;
    }
    month = m;
    day = static_cast<int>(rest) + 1;
}

void TimeDate::SetMonthDays(int month, int year)
{
    if (month >= 1 && month <= 12)
        MonthDays = LengthOfMonth(month, year);
}

int TimeDate::YearDays(int year) const
{
    return IsLeapYear(year) ? 366 : 365;
}

void TimeDate::StepDays(int count, int year, int month, int day)
{
    Year = year;
    Month = month;
    Day = day;
    if (count <= 0)
        return;

    month = std::clamp(month, 1, 12);
    day = std::min(day, LengthOfMonth(month, year));
    const long long target = DayNumber(year, month, day) + count;
    DateOfDayNumber(target, Year, Month, Day);

    // Stepping one day at a time asks for the length of each month it leaves; the last
    // month asked for is the one holding the day before the cursor.
    int y = 0, m = 0, d = 0;
    DateOfDayNumber(target - 1, y, m, d);
    SetMonthDays(m, y);
}

void TimeDate::CountDays(int y1, int m1, int d1, int y2, int m2, int d2, int slot)
{
    const int days = static_cast<int>(DayNumber(y2, m2, d2) - DayNumber(y1, m1, d1));
    SetMonthDays(m2, y2);
    switch (slot) {
    case 1: Days1 = days; break;
    case 2: Days2 = days; break;
    case 3: Days3 = days; break;
    default: break;
    }
}

void TimeDate::AllocTable(int count, int person)
{
    const std::size_t size = count > 0 ? static_cast<std::size_t>(count) : 0;
    if (person == 1)
        Table1.assign(size, RhythmDay{});
    else if (person == 2)
        Table2.assign(size, RhythmDay{});
}
