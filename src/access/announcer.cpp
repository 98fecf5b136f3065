// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QTimer>
#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#define VELNARI_QT_ANNOUNCES 1
#else
#define VELNARI_QT_ANNOUNCES 0
#endif

namespace {

#if !VELNARI_QT_ANNOUNCES
// One message as an invisible notification. It is not among the window's children, so
// walking the tree or reviewing the screen never meets it; it is reached only by the
// event that shows it. A screen reader reads the name when it comes to the event, which
// may be after later messages, so each message keeps a notice of its own for a while.
class NotificationAccessible : public QAccessibleObject
{
public:
    explicit NotificationAccessible(QObject *notice)
        : QAccessibleObject(notice)
    {
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent()->parent());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? object()->property("message").toString() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QObject") && qobject_cast<Announcer *>(object->parent()))
        return new NotificationAccessible(object);
    return nullptr;
}

// Notices in turn: more than a screen reader falls behind by at typing pace.
constexpr int NoticeCount = 16;
#endif

} // namespace

Announcer::Announcer(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("Announcer"));
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &Announcer::Send);
#if !VELNARI_QT_ANNOUNCES
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
    for (int i = 0; i < NoticeCount; ++i)
        m_notices << new QObject(this);
#endif
}

Announcer *Announcer::Of(const QWidget *widget)
{
    const QWidget *window = widget ? widget->window() : nullptr;
    return window ? window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void Announcer::Say(const QString &line)
{
    Say(QStringList{line});
}

void Announcer::Say(const QStringList &lines)
{
    if (m_actionWarned)
        return;
    QStringList kept;
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            kept << line.trimmed();
    }
    if (kept.isEmpty())
        return;
    m_lines = kept;
    m_warning.clear();
    EndAction();
}

void Announcer::Warn(const QString &line)
{
    if (line.trimmed().isEmpty())
        return;
    m_warning = line.trimmed();
    m_actionWarned = true;
    EndAction();
}

// An action's messages end with the pass of the event loop that ran it; the quiet time
// starts again from there.
void Announcer::EndAction()
{
    if (m_actionQueued)
        return;
    m_actionQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_actionQueued = false;
        m_actionWarned = false;
        m_settle.start();
    });
}

void Announcer::Send()
{
    const bool urgent = !m_warning.isEmpty();
    if (urgent)
        m_lines << m_warning;
    const QString message = m_lines.join(QLatin1Char('\n'));
    m_lines.clear();
    m_warning.clear();
    // Empty when an action's quiet time started after the one before it had been spoken.
    if (message.isEmpty())
        return;
#if VELNARI_QT_ANNOUNCES
    QAccessibleAnnouncementEvent event(m_window, message);
    event.setPoliteness(urgent ? QAccessible::AnnouncementPoliteness::Assertive
                               : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(urgent);
    QObject *notice = m_notices[m_nextNotice];
    m_nextNotice = (m_nextNotice + 1) % int(m_notices.size());
    notice->setProperty("message", message);
    QAccessibleEvent event(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
#endif
}
