// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QObject>

class QPlainTextEdit;

// A text view (the result list, Help) scrolled by a finger on a touch screen, as on a
// phone: a swipe moves the text with the finger and, lifted while moving, lets it run on
// and slow down (Qt's QScroller), stopping at the ends without a bounce. The finger
// selects no text and places no cursor: the view takes the touch itself, so that Qt makes
// no mouse press of it. The scroll bars answer a finger as before. With a mouse nothing
// changes: a drag selects text.
class FingerScroll : public QObject
{
public:
    // Sets `view` up for fingers when the user points with one (Desktop::TouchScreen),
    // and does nothing otherwise.
    static void Attach(QPlainTextEdit *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FingerScroll(QPlainTextEdit *view);

    QPlainTextEdit *m_view;
};
