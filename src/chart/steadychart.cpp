// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "steadychart.h"

#include <QEvent>

bool SteadyChart::event(QEvent *event)
{
    // A graphics widget repaints itself on these, and does nothing else with them.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        return true;
    return QChart::event(event);
}
