// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "touchstyle.h"

#include "compactlayout.h"

#include <QStyleOptionMenuItem>

// Takes the wrapped style's size and raises it with expandedTo, which keeps the larger of each
// dimension, so nothing shrinks; separators and the types not listed pass through unchanged.
QSize TouchStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                   const QWidget *widget) const
{
    const QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
    constexpr int finger = CompactLayout::FingerSize;
    switch (type) {
    case CT_MenuItem: {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        // The cast gives null for another kind of option; such an item is raised like an ordinary
        // row.
        if (item && item->menuItemType == QStyleOptionMenuItem::Separator)
            return base;
        return base.expandedTo(QSize(0, finger));
    }
    case CT_ItemViewItem:
    case CT_ComboBox:
        return base.expandedTo(QSize(0, finger));
    case CT_PushButton:
        return base.expandedTo(QSize(finger, finger));
    default:
        return base;
    }
}
