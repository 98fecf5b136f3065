// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QObject>

// Keeps selected text from being dragged out of a text view (Help, the result list) where
// a drag would wait for its drop in a nested event loop (QDrag::exec), which a browser
// does not have. An application-wide event filter: while a button pressed on a text view
// is held, Qt's start-drag distance is out of reach, so no drag starts however far the
// pointer goes; a press in a selection and a release still place the cursor, and a drag
// outside a selection still selects. At every other moment the distance is Qt's own, as
// the rest needs it: a menu of Qt 6.8 closes instead of acting on a press no further than
// the distance from where the pointer was when it opened (a finger's tap on an entry
// moves no pointer before it), and the chart tells a finger that moves from one held
// still by it.
class TextDragBlock : public QObject
{
public:
    using QObject::QObject;
    ~TextDragBlock() override;

    // Whether a press on `widget` could start a drag of its selected text: a text edit's
    // or a plain text edit's viewport, or a line edit that drags.
    static bool IsTextView(const QObject *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Hold();
    void Release();

    int m_ownDistance = -1;  // Qt's distance while held out of reach, else -1
};
