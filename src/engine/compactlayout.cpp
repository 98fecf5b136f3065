// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "compactlayout.h"

#include <algorithm>

namespace CompactLayout {

// Chooses the compact arrangement, enlarges controls for touch and packs item sizes into rows.
// Flow sets items at their row's top while the row's height is still growing, then centres them
// once the row is complete; FlowAt shifts the finished places.
bool Compact(const QSize &window, bool touch)
{
    return touch || window.width() < DesignSize.width() || window.height() < DesignSize.height();
}

QSize ForFinger(const QSize &size, bool touch)
{
    if (!touch)
        return size;
    return size.expandedTo(QSize(FingerSize, FingerSize));
}

Flowed Flow(const QList<QSize> &items, int width, int gap, int rowGap)
{
    Flowed out;
    out.places.reserve(items.size());
    int rowStart = 0;  // first item of the row being filled
    int x = 0, y = 0, rowHeight = 0;
    const auto finishRow = [&](int end) {
        // Centre each item of the row in the row's height.
        for (int i = rowStart; i < end; ++i)
            out.places[i].moveTop(y + (rowHeight - out.places[i].height()) / 2);
        // x has already moved past the gap after the row's last item, so that gap is taken off
        // again.
        out.size.setWidth(std::max(out.size.width(), x - gap));
        y += rowHeight;
        out.size.setHeight(y);
        ++out.rows;
    };
    for (int i = 0; i < items.size(); ++i) {
        const QSize item = items[i];
        // With width 100 and gap 10, items 40 wide start at 0 and 50; the third would end at 140
        // and wraps. The test on rowStart keeps an overwide first item from closing an empty row.
        if (i > rowStart && x + item.width() > width) {
            finishRow(i);
            y += rowGap;
            rowStart = i;
            x = 0;
            rowHeight = 0;
        }
        out.places.append(QRect(QPoint(x, y), item));
        x += item.width() + gap;
        rowHeight = std::max(rowHeight, item.height());
    }
    if (!items.isEmpty())
        finishRow(int(items.size()));
    return out;
}

Flowed FlowAt(const QList<QSize> &items, const QPoint &offset, int width, int gap, int rowGap)
{
    Flowed out = Flow(items, width, gap, rowGap);
    // Only the places move: size is still measured without the offset.
    for (QRect &place : out.places)
        place.translate(offset);
    return out;
}

} // namespace CompactLayout
