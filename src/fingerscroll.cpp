// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "fingerscroll.h"

#include "desktop.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScroller>
#include <QScrollerProperties>

void FingerScroll::Attach(QAbstractScrollArea *area)
{
    if (!Desktop::TouchScreen())
        return;
    QWidget *viewport = area->viewport();
    QScroller::grabGesture(viewport, QScroller::TouchGesture);
    // A bounce at the ends would move the viewport inside the view's frame.
    QScroller *scroller = QScroller::scroller(viewport);
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    scroller->setScrollerProperties(properties);
    viewport->installEventFilter(new FingerScroll(viewport));
}

// The scroller has seen the touch already (Qt's gestures come before event filters).
bool FingerScroll::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        event->accept();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
