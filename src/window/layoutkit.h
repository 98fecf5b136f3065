// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Small helpers for placing the main window's controls at their design places.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace LayoutKit {

template <typename W>
W *Make(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

// A label sized to its text at x,y, as the form's auto-sized labels are.
inline QLabel *Caption(QWidget *parent, const char *name, int x, int y, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

inline QFrame *Bevelled(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *frame = Make<QFrame>(parent, name, x, y, w, h);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(1);
    return frame;
}

} // namespace LayoutKit
