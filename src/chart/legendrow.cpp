// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "legendrow.h"

#include <algorithm>
#include <cmath>

namespace LegendRow {

int Shift(int chartWidth)
{
    // The legend keeps its width, so every pixel the chart gains is free width: half of
    // it goes left of the centred legend, and 15 % of it moves the legend further right.
    const double gained = chartWidth - DesignChartWidth;
    return static_cast<int>(std::lround(gained * (0.5 + 0.15)));
}

int BoxX(int index, int chartWidth)
{
    return DesignBoxX[index] + Shift(chartWidth);
}

int SwatchWidth(int widestTitleWidth)
{
    return static_cast<int>(std::lround(widestTitleWidth * 0.3)) + 4;
}

int FittingSwatchWidth(int widestTitleWidth)
{
    int pitch = DesignBoxX[1] - DesignBoxX[0];
    for (int i = 1; i + 1 < 9; ++i)
        pitch = std::min(pitch, DesignBoxX[i + 1] - DesignBoxX[i]);
    const int room = pitch - EntryOffset - 1 - SwatchGap - widestTitleWidth;
    return std::max(4, std::min(SwatchWidth(widestTitleWidth), room));
}

} // namespace LegendRow
