// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QCheckBox>

// A series box of the legend row. It has no text of its own (the entry beside it names
// the series), so a plain check box answers a click on its indicator alone; on a touch
// screen the box is made a finger's size and reaches under its entry, and all of it is
// the target.
class LegendBox : public QCheckBox
{
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint &pos) const override;
};
