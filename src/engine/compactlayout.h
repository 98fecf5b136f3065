// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// The arithmetic of the main window's compact arrangement, for windows smaller than the
// design size and for touch screens: controls flow in rows, each at least as large as a
// finger needs. Pure geometry, without widgets (CompactWindow applies it).
namespace CompactLayout {

// The main window's inside at its design size; at and above it, with a mouse, the design
// arrangement stands.
constexpr QSize DesignSize(790, 443);
// The smallest window the arrangement is made for (a small phone has 360 across held
// upright and 360 down held across).
constexpr QSize SmallestSize(360, 360);
// Least width and height of a control a finger must hit, on a touch screen.
constexpr int FingerSize = 40;

// Whether the window is arranged compactly: below the design width or height, or on a
// touch screen at any size.
bool Compact(const QSize &window, bool touch);

// The size grown to the least a finger needs (on a touch screen), else unchanged.
QSize ForFinger(const QSize &size, bool touch);

// Items placed left to right in rows at most `width` wide, `gap` apart across and
// `rowGap` apart down; a new row begins when the next item does not fit (an item wider
// than the row gets a row of its own). Each item is centred in the height of its row.
struct Flowed
{
    QList<QRect> places;
    QSize size{0, 0};  // the extent of all places from (0, 0)
    int rows = 0;
};
Flowed Flow(const QList<QSize> &items, int width, int gap, int rowGap);

// The same flow, with every place moved by `offset`.
Flowed FlowAt(const QList<QSize> &items, const QPoint &offset, int width, int gap, int rowGap);

} // namespace CompactLayout
