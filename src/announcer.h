// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

// Speaks what the program shows by itself (a test's result, a step's new period, a
// warning) through the screen reader, wherever the keyboard focus is. Nothing is shown.
//
// Qt 6.8 and later send an announcement, which screen readers present as it comes.
// Older Qt has no announcement, and its AT-SPI bridge drops alerts and sends name and
// description changes without their text; what every screen reader over AT-SPI does
// present there is a notification being shown, so each message is shown as an
// invisible notification named by it.
class Announcer : public QObject
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    // The announcer of the window that `widget` lies in; null if it has none.
    static Announcer *Of(const QWidget *widget);

    // Queues a message, its lines trimmed and blank ones left out. It goes out once the
    // pass of the event loop is over, after the focus has settled, so that a screen
    // reader presents it after the control that the action left focused. Of what one pass
    // says, the last message is spoken (keys faster than the program get the state they
    // left, not every state on the way).
    void Say(const QString &line);
    void Say(const QStringList &lines);
    // A warning, spoken urgently after what earlier actions of this pass said; what the
    // pass says after it (the refused action's own message) is dropped.
    void Warn(const QString &line);

    // The message last spoken.
    QString Message() const { return m_message; }

private:
    void Send();

    QWidget *m_window;
    QStringList m_pending;
    bool m_warned = false;
    bool m_queued = false;
    QString m_message;
    QList<QObject *> m_notices;  // the notifications of older Qt, used in turn
    int m_nextNotice = 0;
};
