// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class TfrmMain;

// What assistive tools (screen readers over AT-SPI) get from the program beyond Qt's own
// interfaces: every control over the chart in the tree, button actions that run the
// click handlers, and the chart's text alternative with a day in focus.
namespace Accessibility {

// Puts the program's interfaces before Qt's own. Controls made before this call may
// already have Qt's interface, so it comes before the first control is made.
void InstallFactory();

// Hooks the main window's controls: the chart's day in focus and the focus that the
// Ctrl+N and Ctrl+L keys leave.
void Attach(TfrmMain &window);
// Likewise for a floating panel, once it is made: the announcement of a run from the
// set-up panel, the result list read line by line.
void AttachSetupPanel(TfrmMain &window);
void AttachListPanel(TfrmMain &window);

// Tells assistive tools that `panel` now shows a warning.
void AnnounceWarning(QLabel *panel);

} // namespace Accessibility

// The chart's day in focus: Left/Right move it a day, Home/End to the ends of the tested
// period, while the chart has the keyboard focus. Its text is the chart's description.
class ChartReader : public QObject
{
    Q_OBJECT

public:
    explicit ChartReader(TfrmMain &window);

    // The tested period and, once a test has run, the day in focus with the values of
    // the drawn curves (the hover tip's text).
    QString Text() const;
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
