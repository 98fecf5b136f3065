// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "rhythm.h"

#include "code.h"

#include <algorithm>
#include <cmath>

// Age 1 in a 23-day period is 100 * sin(0.2732) = 26.98 and gives 26; age 22 gives -26, because
// the cast drops the fraction on both sides of zero.
int RhythmValue(int age, int period)
{
    return static_cast<int>(100.0 * std::sin(age * 6.2831852 / period));
}

int Composite(const RhythmDay &day)
{
    return (day.Intellectual + day.Physical + day.Emotional) / 3;
}

RhythmDay RhythmOfAge(int age)
{
    RhythmDay day;
    day.Physical = RhythmValue(age, 23);
    day.Emotional = RhythmValue(age, 28);
    day.Intellectual = RhythmValue(age, 33);
    return day;
}

void FillTable(TimeDate &calendar, const TestedPeriod &period, int startAge,
               int birthYear, int birthMonth, int birthDay, int person)
{
    // Runs ahead of the early return, so Days3 is set even when no table is filled.
    calendar.CountDays(birthYear, 1, 1, birthYear, birthMonth, birthDay, 3);
    std::vector<RhythmDay> *table = person == 1 ? &calendar.Table1
                                  : person == 2 ? &calendar.Table2
                                                : nullptr;
    if (table == nullptr || period.DayCount < 0)
        return;

    const std::size_t needed = static_cast<std::size_t>(period.DayCount) + 1;
    // The table grows but does not shrink here, so entries past DayCount can remain from a longer
    // period: readers must go by DayCount, not size().
    if (table->size() < needed)
        table->resize(needed);

    const int birthDayOfYear = calendar.Days3;
    for (int i = 0; i <= period.DayCount; ++i) {
        bool beforeBirth;
        if (period.YearSpan) {
            // A birthday on 1 March 2001 has Days3 = 59, so in 2001 indexes 0 to 58 are zeros.
            beforeBirth = period.Year < birthYear
                       || (period.Year == birthYear && i < birthDayOfYear);
        } else {
            beforeBirth = period.Year < birthYear
                       || (period.Year == birthYear && period.Month < birthMonth)
                       || (period.Year == birthYear && period.Month == birthMonth && i < birthDay);
        }
        (*table)[static_cast<std::size_t>(i)] = beforeBirth ? RhythmDay{} : RhythmOfAge(startAge + i);
    }
}
