// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

// Where the chart's legend row (each series' check box with its entry) stands at a
// given chart width. The row is the legend: at the design width its boxes stand at their
// design places, and as the chart widens the row follows the legend's rule, centred and
// then moved right by 15 % of the width the legend leaves free.
namespace LegendRow {

constexpr int DesignChartWidth = 790;
// x of each series check box at the design width, in the legend's order.
constexpr int DesignBoxX[9] = {83, 162, 242, 320, 400, 480, 558, 638, 716};
constexpr int BoxY = 29;
constexpr int BoxWidth = 13;
constexpr int BoxHeight = 17;
// From a box's x to its entry's x.
constexpr int EntryOffset = 15;

// How far the whole row lies right of its design place at the chart width.
int Shift(int chartWidth);
// x of check box `index` (0 to 8) at the chart width.
int BoxX(int index, int chartWidth);
// From the swatch to the title.
constexpr int SwatchGap = 3;
// Width of an entry's colour swatch by the legend's rule: 30 % of the widest title's text
// width plus 4 px.
int SwatchWidth(int widestTitleWidth);
// The swatch as wide as the rule says, but no wider than leaves the widest title whole
// before the next check box (the boxes keep their design spacing); at least 4 px.
int FittingSwatchWidth(int widestTitleWidth);

} // namespace LegendRow
