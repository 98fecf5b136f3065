// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QPlainTextEdit;

// What assistive tools (screen readers over AT-SPI) get from the program beyond Qt's own
// interfaces: every control over the chart in the tree, button actions that run the
// click handlers, and the chart's text alternative. What a window in particular says and
// where its keys put the focus is that window's own, made of these pieces.
namespace Accessibility {

// Puts the program's interfaces before Qt's own. Controls made before this call may
// already have Qt's interface, so it comes before the first control is made.
void InstallFactory();

// The result list read line by line with a caret that the arrow keys move, as in any
// text; the caret is not drawn, so the list looks as before.
void MakeListReadable(QPlainTextEdit *list);

// Tells assistive tools that `panel` now shows a warning.
void AnnounceWarning(QLabel *panel);

} // namespace Accessibility

// The chart's text alternative: the window that shows a chart puts one of these on it, as
// the chart's direct child, and the chart's description is its Text().
class ChartDescription : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    virtual QString Text() const = 0;
};
