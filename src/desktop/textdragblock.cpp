// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "textdragblock.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTextEdit>

#include <limits>

// A left press on a text view saves Qt's start-drag distance and raises it out of reach; any other
// press, or the release of the last button, puts it back. The filter only observes, so every event
// still reaches its widget. Destruction restores the distance as well, since the setting belongs
// to the whole application and would outlive this object.
TextDragBlock::~TextDragBlock()
{
    Release();
}

bool TextDragBlock::IsTextView(const QObject *widget)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->dragEnabled();
    const QObject *view = widget ? widget->parent() : nullptr;
    if (const auto *text = qobject_cast<const QTextEdit *>(view))
        return text->viewport() == widget;
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(view))
        return plain->viewport() == widget;
    return false;
}

bool TextDragBlock::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Only the left button drags text. A press elsewhere also ends a hold whose release
        // went astray.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && IsTextView(watched))
            Hold();
        else
            Release();
        break;
    case QEvent::MouseButtonRelease:
        // buttons() lists what is still down after this release, so letting go of one button while
        // the left stays pressed keeps the hold.
        if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
            Release();
        break;
    default:
        break;
    }
    return false;
}

void TextDragBlock::Hold()
{
    // A second left press may come with no release between; saving again would record the raised
    // distance as Qt's own.
    if (m_ownDistance >= 0)
        return;
    QStyleHints *hints = QGuiApplication::styleHints();
    m_ownDistance = hints->startDragDistance();
    hints->setStartDragDistance(std::numeric_limits<int>::max() / 2);
}

void TextDragBlock::Release()
{
    if (m_ownDistance < 0)
        return;
    QGuiApplication::styleHints()->setStartDragDistance(m_ownDistance);
    m_ownDistance = -1;
}
