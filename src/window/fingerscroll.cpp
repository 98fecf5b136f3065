// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "fingerscroll.h"

#include "desktop.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QScroller>
#include <QScrollerProperties>

#include <algorithm>

FingerScroll::FingerScroll(QPlainTextEdit *view)
    : QObject(view->viewport())
    , m_view(view)
{
}

void FingerScroll::Attach(QPlainTextEdit *view)
{
    if (!Desktop::TouchScreen())
        return;
    QWidget *viewport = view->viewport();
    QScroller::grabGesture(viewport, QScroller::TouchGesture);
    // A bounce at the ends would move the viewport inside the view's frame.
    QScroller *scroller = QScroller::scroller(viewport);
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    scroller->setScrollerProperties(properties);
    viewport->installEventFilter(new FingerScroll(view));
}

// The scroller has seen the touch already (Qt's gestures come before event filters). It
// counts in pixels, where the view's upright scroll bar counts in lines: left to the
// scroll area, the text would move a line for each pixel the finger goes. The view is
// asked only for the scroller's own events: others (a child removed) also come while the
// view is being destroyed.
bool FingerScroll::eventFilter(QObject *watched, QEvent *event)
{
    const auto line = [this] { return qreal(std::max(1, m_view->fontMetrics().lineSpacing())); };
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        event->accept();
        return true;
    case QEvent::ScrollPrepare: {
        auto *prepare = static_cast<QScrollPrepareEvent *>(event);
        prepare->setViewportSize(m_view->viewport()->size());
        const QScrollBar *across = m_view->horizontalScrollBar();
        const QScrollBar *upright = m_view->verticalScrollBar();
        prepare->setContentPosRange(QRectF(0, 0, across->maximum(), upright->maximum() * line()));
        prepare->setContentPos(QPointF(across->value(), upright->value() * line()));
        prepare->accept();
        return true;
    }
    case QEvent::Scroll: {
        const QPointF at = static_cast<QScrollEvent *>(event)->contentPos();
        m_view->horizontalScrollBar()->setValue(qRound(at.x()));
        m_view->verticalScrollBar()->setValue(qRound(at.y() / line()));
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
