// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "desktopspy.h"

#include "desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTest>
#include <QWidget>

// Routes the program's desktop calls to this object through hooks that capture `this`, so the spy
// must outlive any use of them. Requests are recorded before a test's callback runs.
DesktopSpy::DesktopSpy(const QDate &today, const QTime &time)
{
    Desktop::Hooks hooks;
    hooks.beep = [this] { ++beeps; };
    hooks.message = [this](QWidget *, const QString &text) {
        messages.append(text);
        if (onMessage)
            onMessage(text);
    };
    // Copied into the hook, so the clock stands still for the whole test.
    const QDateTime now(today, time);
    hooks.now = [now] { return now; };
    hooks.saveFileName = [this](QWidget *parent, Desktop::SaveRequest &request) {
        // Stores a copy before the callback can pick a filter, so the list shows the request as it
        // was asked.
        saveRequests.append(request);
        return onSaveFile ? onSaveFile(request) : Desktop::SaveFileDialog(parent, request);
    };
    hooks.print = [this](QWidget *parent, const QString &name, const Desktop::PagePainter &paint) {
        ++printJobs;
        if (onPrint)
            onPrint(paint);
        else
            Desktop::PrintPreview(parent, name, paint);
    };
    hooks.touchScreen = [this] { return touchScreen; };
    hooks.chooseDate = [this](QWidget *picker, const QDate &date, const Desktop::DateChosen &then) {
        dateEntries.append(date);
        return onChooseDate && onChooseDate(picker, then);
    };
    Desktop::SetHooks(hooks);
    // Qt calls the handler by its name, so `openUrl` must remain a slot.
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");

    // The timer also fires inside a dialog's own event loop, which is how a blocked test gets
    // free.
    m_guard.setInterval(200);
    connect(&m_guard, &QTimer::timeout, this, &DesktopSpy::checkForModal);
    m_guard.start();
}

// Handlers and hooks point at this object and must go before it does.
DesktopSpy::~DesktopSpy()
{
    for (const char *scheme : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    Desktop::ResetHooks();
}

// Callbacks stay set, so a test can clear between steps.
void DesktopSpy::clear()
{
    beeps = 0;
    messages.clear();
    urls.clear();
    saveRequests.clear();
    printJobs = 0;
}

void DesktopSpy::openUrl(const QUrl &url)
{
    urls.append(url);
}

void DesktopSpy::checkForModal()
{
    if (m_allowModal)
        return;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        unexpectedDialogs.append(modal->windowTitle());
        modal->close();
        QTest::qFail("an unexpected modal dialog was left open", __FILE__, __LINE__);
    }
}

// Any message already recorded counts as the greeting.
bool DesktopSpy::showActiveAndGreeted(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window) && QTest::qWaitFor([this] { return !messages.isEmpty(); });
}
