// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "legendbox.h"

#include "desktop.h"

bool LegendBox::hitButton(const QPoint &pos) const
{
    return Desktop::TouchScreen() ? rect().contains(pos) : QCheckBox::hitButton(pos);
}
