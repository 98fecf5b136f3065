// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include "rhythm.h"

#include <vector>

// The program's calendar: month and year lengths, stepping a date forward and counting
// the days between two dates, on plain (year, month 1..12, day 1..31) triples with the
// Gregorian leap rule. Results are left in the members, where the callers pick them up.
// It also owns the two per-day rhythm tables.
class TimeDate
{
public:
    int Days1 = 0;  // result slot 1 of CountDays
    int Days2 = 0;  // result slot 2 of CountDays
    int Days3 = 0;  // result slot 3 of CountDays (scratch)
    int Year = 0;   // stepping cursor, set by StepDays
    int Month = 0;
    int Day = 0;
    int MonthDays = 0;  // length of the month last asked for (also scratch of CountDays)
    std::vector<RhythmDay> Table1;  // person 1's rhythm table, empty until allocated
    std::vector<RhythmDay> Table2;  // person 2's rhythm table

    // MonthDays := length of the month; a month outside 1..12 leaves it unchanged.
    void SetMonthDays(int month, int year);
    // 366 in a leap year, else 365.
    int YearDays(int year) const;
    // Cursor := the given date moved count days forward. A count of 0 or less leaves the
    // cursor on the given date. A start day beyond its month's end is first clamped to
    // the month's last day (and a month outside 1..12 to the nearest valid one), so
    // every call ends. MonthDays is left holding the length of the last month stepped
    // through, the month of the day before the cursor.
    void StepDays(int count, int year, int month, int day);
    // Stores the number of days from the first date to the second in Days1, Days2 or
    // Days3 (slot 1, 2, 3; any other slot drops the count). Equal dates give 0, a date
    // and the next day 1. When the first date lies after the second the count is
    // negative (the days from the second to the first, negated). Dates that are not real
    // calendar dates are counted by their day numbers as if day and month ran on past
    // the month's end (2001-02-30 counts as 2001-03-02); no input loops.
    // MonthDays is left holding the length of the second date's month.
    void CountDays(int y1, int m1, int d1, int y2, int m2, int d2, int slot);
    // Gives person 1 or 2 a new table of count entries (all zero); other persons: nothing.
    void AllocTable(int count, int person);
};

// Day number of a date: days since 0001-01-01 in the proleptic Gregorian calendar
// (0001-01-01 is 0). Months outside 1..12 and days beyond the month's end run on.
long long DayNumber(int year, int month, int day);
// The date of a day number.
void DateOfDayNumber(long long dayNumber, int &year, int &month, int &day);
bool IsLeapYear(int year);
