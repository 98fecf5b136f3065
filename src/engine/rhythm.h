// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

class TimeDate;

// One day of a person's rhythm table, in this field order.
struct RhythmDay
{
    int Physical = 0;      // 23 days
    int Emotional = 0;     // 28 days
    int Intellectual = 0;  // 33 days
};

// 100 * sin(age * 6.2831852 / period), truncated toward zero. The constant is a little
// short of 2*pi on purpose: the program's values have always been computed with it.
int RhythmValue(int age, int period);

// Integer mean of the three values, truncated toward zero.
int Composite(const RhythmDay &day);

// The three values of a person aged `age` days.
RhythmDay RhythmOfAge(int age);

// What a table fill needs to know of the tested period.
struct TestedPeriod
{
    int Year = 0;       // TestYear
    int Month = 0;      // TestMonth (1..12)
    int DayCount = 0;   // days in the period: 28..31 (month span), 365/366 (year span)
    bool YearSpan = false;
};

// Fills person's table (1 or 2) of `calendar` for indexes 0..DayCount inclusive.
// Index 0 is the last day of the month before the tested month (month span) or
// 1 January of the tested year (year span); the age at index i is startAge + i.
// Days before the birthday are 0 in all three fields. The table is grown first when it
// has fewer than DayCount + 1 entries. Leaves the birthday's day of its year (counted
// from 0) in calendar.Days3.
void FillTable(TimeDate &calendar, const TestedPeriod &period, int startAge,
               int birthYear, int birthMonth, int birthDay, int person);
