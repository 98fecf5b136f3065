// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include "rhythm.h"

#include <QString>

#include <functional>
#include <vector>

// The text of the two listings of the result memo, built from the rhythm tables and
// dates alone so that they need no window. Both append lines to a text: '\n' goes
// between two lines, so a text that already holds lines goes on with a new one.
namespace Listing {

// A plain calendar date.
struct Date
{
    int Year = 0;
    int Month = 0;
    int Day = 0;
};

// The minimum typed into a value box, by the box's tag: 0 to 3 person 1's composite,
// intellectual, physical and emotional minimum, 4 to 7 person 2's. It may throw (a box
// holding no number); it is asked only when a test first reaches that box, once in
// a listing.
using MinimumOf = std::function<int(int tag)>;

// The line that ends every specified-value listing.
QString ClosingLine();

// Appends the specified-value listing: one entry for each record 0..dayCount on which
// person 1 (and, with table2, person 2 too) reaches all four minimums, then the
// closing line. Record i is the day baseDay + i (a day number, see DayNumber). Without
// table2 the listing is personal. When `minimum` throws, the entries appended before
// stay in `text` and the exception goes on to the caller.
void AppendValueListing(QString &text, const std::vector<RhythmDay> &table1,
                        const std::vector<RhythmDay> *table2, int dayCount, long long baseDay,
                        const MinimumOf &minimum);

// Appends the specified-date listing: the values of `date` for person 1 and, when
// birth2 is given, person 2. A person born after `date` is listed with zeros, as the
// chart draws the days before a birthday.
void AppendDateListing(QString &text, const Date &date, const Date &birth1, const Date *birth2);

} // namespace Listing
