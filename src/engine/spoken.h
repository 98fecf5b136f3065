// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QString>
#include <QStringList>

// What a screen reader is given to speak of a result, made from the texts the window
// shows, without widgets.
namespace Spoken {

// Lines of a result list spoken after a run.
constexpr int ListLinesSpoken = 5;

// The number of the first line of `text` that holds more than blanks; 0 when none does.
// The lists open with blank lines for their layout, which a reader would stop on.
int FirstTextLine(const QString &text);

// Up to `count` lines of `text` that say something, trimmed: blank lines and the rules
// of '=' between entries are layout, not content.
QStringList TextLines(const QString &text, int count);

// The age lines of a run: in a combined test each person's age, then the difference; the
// last line is the one the result list's label shows.
QStringList AgeLines(int days1, int days2, bool combined);

} // namespace Spoken
