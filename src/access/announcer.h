// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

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
    // How long the program keeps quiet after an action before it speaks. Keys pressed
    // faster than that (a burst of steps at typing pace, a held arrow key) are heard once,
    // as the state they left, when they pause: a screen reader breaks off what it is
    // saying at every key, and breaking off speech under way can take it longer than the
    // toolkit waits for its answer to the key.
    static constexpr int SettleMs = 400;

    explicit Announcer(QWidget *window);

    // The announcer of the window that `widget` lies in; null if it has none.
    static Announcer *Of(const QWidget *widget);

    // Queues a message, its lines trimmed and blank ones left out, in place of what is
    // still waiting to be spoken. It goes out once the actions settle, so that a screen
    // reader presents it after the control that the last action left focused.
    void Say(const QString &line);
    void Say(const QStringList &lines);
    // A warning, spoken urgently after what earlier actions said, in place of an earlier
    // warning; what the same action says after it (the refused action's own message) is
    // dropped.
    void Warn(const QString &line);

    // Whether a message is waiting to be spoken.
    bool Pending() const { return m_settle.isActive() || m_actionQueued; }

private:
    void EndAction();
    void Send();

    QWidget *m_window;
    QStringList m_lines;        // what is waiting to be spoken
    QString m_warning;          // and the warning after it
    bool m_actionWarned = false;
    bool m_actionQueued = false;
    QTimer m_settle;
    QList<QObject *> m_notices;  // the notifications of older Qt, used in turn
    int m_nextNotice = 0;
};
