// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "spoken.h"

#include <cstdlib>

namespace Spoken {

namespace {

// Expects a trimmed line: one blank at either end would make the count of '=' differ from the
// length.
bool IsRule(const QString &line)
{
    return !line.isEmpty() && line.count(QLatin1Char('=')) == line.size();
}

} // namespace

int FirstTextLine(const QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].trimmed().isEmpty())
            return i;
    }
    // An empty text lands here too, as it splits into one empty line.
    return 0;
}

QStringList TextLines(const QString &text, int count)
{
    QStringList spoken;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Tested before a line is added, so a count of 0 or less gives an empty list.
        if (spoken.size() >= count)
            break;
        const QString words = line.trimmed();
        if (!words.isEmpty() && !IsRule(words))
            spoken << words;
    }
    return spoken;
}

QStringList AgeLines(int days1, int days2, bool combined)
{
    if (!combined)
        return {QStringLiteral("您出生了%1天").arg(days1)};
    // Ages of 9000 and 9100 days give a difference of 100, whichever person is older.
    return {QStringLiteral("被测人一出生了%1天").arg(days1), QStringLiteral("被测人二出生了%1天").arg(days2),
            QStringLiteral("俩人日龄差:%1天").arg(std::abs(days1 - days2))};
}

} // namespace Spoken
