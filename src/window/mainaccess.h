// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include "accessibility.h"

class TfrmMain;

// What the main window gives assistive tools of its own, through the access layer's
// pieces (accessibility.h, announcer.h): runs and steps spoken, the chart's day in focus,
// and the focus that the Ctrl+N and Ctrl+L keys leave.
namespace MainAccess {

// Hooks the main window's controls: the chart's day in focus and the focus that the
// Ctrl+N and Ctrl+L keys leave.
void Attach(TfrmMain &window);
// Likewise for a floating panel, once it is made: the announcement of a run from the
// set-up panel, the result list read line by line.
void AttachSetupPanel(TfrmMain &window);
void AttachListPanel(TfrmMain &window);

} // namespace MainAccess

// The chart's day in focus: Left/Right move it a day, Home/End to the ends of the tested
// period, while the chart has the keyboard focus. Its text is the chart's description.
class ChartReader : public ChartDescription
{
    Q_OBJECT

public:
    explicit ChartReader(TfrmMain &window);

    // The tested period and, once a test has run, the day in focus with the values of
    // the drawn curves (the hover tip's text).
    QString Text() const override;
    // Index of the day in focus in the rhythm tables; -1 before the first run.
    int Day() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The tables' indexes of the tested period's first and last day.
    int FirstDay() const;
    int LastDay() const;
    void MoveTo(int day);

    TfrmMain &m_window;
    int m_day = -1;  // as chosen by the keys; kept within the period when read
};
