// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QChart>

// The program's chart. Its picture is the same whether its window is active or not (the
// program's palette has one colour a role for both), so it is not drawn again when the
// window gains or loses the focus: opening a message box over the window, the greeting
// first of all, costs no new picture of the whole chart.
class SteadyChart : public QChart
{
public:
    using QChart::QChart;

protected:
    bool event(QEvent *event) override;
};
