// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QProxyStyle>

// The application's style on a touch screen: the style it wraps, with the rows of menus
// and lists (a combo box's list too), push buttons and combo boxes at least
// CompactLayout::FingerSize high (push buttons as wide), wherever a layout or a menu asks
// for their size. Controls placed by hand are made a finger's size by the compact
// arrangement.
class TouchStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
};
