// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The browser: what a screen reader reads and hears of the program. Qt draws the windows
// on canvases, which a browser's screen reader cannot read; the page keeps a mirror of
// them in its own elements (velnari-page.js, velnariAccess): each window's controls by
// their web roles, names, states and values (AccessMirror), laid out under the window's
// canvas, with the browser's focus on the control that has the program's focus, so that
// the screen reader follows it and every key still reaches the program. What the program
// announces goes to the page's live regions, a warning to the assertive one. The mirror
// is made anew after each pass of the event loop in which something changed that a
// screen reader would be told of. Qt's own mirror, which waits for a hidden English
// button, stays off.
#include "desktop_webaccess.h"

#include "accessmirror.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten/val.h>

namespace {

using emscripten::val;

bool mirrorPending = false;

val Page()
{
    return val::global("window")["velnariAccess"];
}

void SendMirror()
{
    mirrorPending = false;
    val page = Page();
    if (page.isUndefined() || page.isNull())
        return;
    const QJsonObject all{{QStringLiteral("windows"), AccessMirror::Windows()},
                          {QStringLiteral("focus"), QStringLiteral("n%1").arg(AccessMirror::FocusId())}};
    page.call<void>("mirror", val(QJsonDocument(all).toJson(QJsonDocument::Compact).toStdString()));
}

void MirrorSoon()
{
    if (mirrorPending)
        return;
    mirrorPending = true;
    QTimer::singleShot(0, qApp, &SendMirror);
}

void Announce(const QString &message, bool urgent)
{
    val page = Page();
    if (!page.isUndefined() && !page.isNull())
        page.call<void>("announce", val(message.toStdString()), val(urgent));
}

void Update(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::Announcement: {
        const auto *announcement = static_cast<QAccessibleAnnouncementEvent *>(event);
        Announce(announcement->message(),
                 announcement->politeness() == QAccessible::AnnouncementPoliteness::Assertive);
        return;
    }
    default:
        break;
    }
    MirrorSoon();
}

// Once the program has made its first windows: from then on Qt tells of every change.
void Activate()
{
    QAccessible::installUpdateHandler(&Update);
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
    MirrorSoon();
}

} // namespace

namespace Desktop {

void StartScreenReaderMirror()
{
    val page = Page();
    if (page.isUndefined() || page.isNull() || !page["on"].as<bool>())
        return;
    QTimer::singleShot(0, qApp, &Activate);
}

} // namespace Desktop
