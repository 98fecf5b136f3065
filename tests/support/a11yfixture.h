// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// What the accessibility tests share: switching the platform's accessibility on, recording
// the events a screen reader would get, and running a test on the real window.
#pragma once

#include "announcer.h"
#include "main.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QList>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QToolButton>

// Qt's own accessibility tests switch the platform's accessibility on the same way.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace A11yFixture {

inline QAccessibleInterface *Iface(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

struct Recorded
{
    QObject *object;
    QAccessible::Event type;
};
inline QList<Recorded> events;
// What a screen reader is given to speak: announcements, or on older Qt the names of the
// notifications shown.
inline QStringList spoken;

inline void Record(QAccessibleEvent *event)
{
    events.append({event->object(), event->type()});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        spoken << static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    if (event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface *iface = event->accessibleInterface();
        if (iface && iface->role() == QAccessible::Notification)
            spoken << iface->text(QAccessible::Name);
    }
}

// The messages spoken once the pending events have run and the windows' announcers
// have said what was waiting.
inline QStringList SpokenNow()
{
    QCoreApplication::processEvents();
    const auto waiting = [] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            const Announcer *announcer = Announcer::Of(window);
            if (announcer && announcer->Pending())
                return true;
        }
        return false;
    };
    if (!QTest::qWaitFor([&] { return !waiting(); }, 10 * Announcer::SettleMs))
        qWarning("an announcer still has a message waiting");
    return spoken;
}

inline int CountEvents(QObject *object, QAccessible::Event type)
{
    int n = 0;
    for (const Recorded &e : events)
        n += e.object == object && e.type == type;
    return n;
}

// Every object reached by walking the children down from `root`.
inline void Walk(QAccessibleInterface *root, QSet<QObject *> &reached)
{
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child || reached.contains(child->object()))
            continue;
        reached.insert(child->object());
        Walk(child, reached);
    }
}

// The set-up panel open and filled in for a personal test of a person born on `birth`
// (today is 2001-12-25), in the month span unless told.
inline void SetUpTest(TfrmMain &w, const QDate &birth, int mode = 1, bool yearSpan = false)
{
    (yearSpan ? w.SpeedBnYear : w.SpeedBnMonth)->setChecked(true);
    w.SpeedBnNew->click();
    (mode == 1 ? w.SpeedBnBiaoZhun : mode == 2 ? w.SpeedBnDingZhi : w.SpeedBnRiQi)->click();
    TfrmMain::SetPickerDate(w.ShengRiDTPicker1, birth);
}

// That test run.
inline void RunTest(TfrmMain &w, const QDate &birth, int mode = 1, bool yearSpan = false)
{
    SetUpTest(w, birth, mode, yearSpan);
    w.BnCeShi->click();
}

inline void Act(QObject *control, const QString &action)
{
    QAccessibleInterface *iface = Iface(control);
    QVERIFY(iface && iface->actionInterface());
    iface->actionInterface()->doAction(action);
}
// Events reach the handler only while accessibility is active, as it is when a screen
// reader is listening.
inline void SwitchOn()
{
    QAccessible::installUpdateHandler(Record);
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY2(platform, "the platform has no accessibility");
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

inline void Clear()
{
    events.clear();
    spoken.clear();
}

} // namespace A11yFixture
