// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include "desktop.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>

class QWidget;

// Stands in for the desktop during a test: pins today's date, records each beep, each
// message box's text (answering it at once) and each link handed to the desktop, and
// fails the test when a real modal dialog is left open instead of hanging.
class DesktopSpy : public QObject
{
    Q_OBJECT

public:
    explicit DesktopSpy(const QDate &today = QDate(2001, 12, 25), const QTime &time = QTime(10, 0));
    ~DesktopSpy() override;

    int beeps = 0;
    QStringList messages;
    QList<QUrl> urls;
    // Runs while a message box is "open", as code run from a dialog's exec() would.
    std::function<void(const QString &text)> onMessage;
    // Every save dialog asked for; `onSaveFile` answers it (a name, or "" to cancel) and
    // may pick a filter. Without it the real dialog opens (and the guard closes it).
    QList<Desktop::SaveRequest> saveRequests;
    std::function<QString(Desktop::SaveRequest &request)> onSaveFile;
    // Every print job; `onPrint` gets the function that paints the pages. Without it the
    // real print preview opens.
    int printJobs = 0;
    std::function<void(const Desktop::PagePainter &paint)> onPrint;
    // Whether a finger is the main pointer (false: a mouse), read when a widget asks.
    bool touchScreen = false;
    // Every date entry asked for by touch (the picker, its date); `onChooseDate` answers
    // it as the platform's would: true with the chosen date handed to `then`, or false
    // for a platform without one (the default).
    QList<QDate> dateEntries;
    std::function<bool(QWidget *picker, const Desktop::DateChosen &then)> onChooseDate;
    // Real modal dialogs that the guard found open and closed.
    QStringList unexpectedDialogs;

    void clear();
    // Shows the window as the active one, so that its shortcut keys work, and waits for
    // its greeting (the first message). False when either never comes.
    bool showActiveAndGreeted(QWidget &window);
    // Lets real modal dialogs through (for tests that drive them) until the spy is destroyed.
    void allowModalDialogs(bool allow) { m_allowModal = allow; }

public slots:
    void openUrl(const QUrl &url);

private:
    void checkForModal();
    QTimer m_guard;
    bool m_allowModal = false;
};
