// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "accessibility.h"

#include "announcer.h"
#include "spoken.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QToolButton>

namespace {

// Buttons as Qt exposes them, except that every action is a click: Qt's Toggle only
// flips the checked state (the click handlers never run), and its tool buttons click
// inside the action, so a modal window opened by the click would hold the caller until
// it closed. The click is queued, so the action returns at once.
class ButtonAccessible : public QAccessibleWidget
{
public:
    explicit ButtonAccessible(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QAccessible::Role role() const override
    {
        const QAbstractButton *b = button();
        if (qobject_cast<const QRadioButton *>(b))
            return QAccessible::RadioButton;
        if (qobject_cast<const QCheckBox *>(b))
            return QAccessible::CheckBox;
        if (b->isCheckable()) {
            // The toolbar's mode and span groups: exactly one of each is down.
            if (b->autoExclusive() || (b->group() && b->group()->exclusive()))
                return QAccessible::RadioButton;
            return QAccessible::CheckBox;
        }
        return QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QAbstractButton *b = button();
        if (b->isCheckable()) {
            s.checkable = true;
            s.checked = b->isChecked();
        }
        if (b->isDown())
            s.pressed = true;
        if (const auto *push = qobject_cast<const QPushButton *>(b);
            push && (push->isDefault() || push->property("DefaultButton").toBool()))
            s.defaultButton = true;
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty()) {
            text = button()->text();
            text.remove(QLatin1Char('&'));
        }
        return text;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) {
            if (button()->isCheckable())
                names << toggleAction();
            names << pressAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name != pressAction() && name != toggleAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (!widget()->isEnabled())
            return;
        QAbstractButton *b = button();
        QMetaObject::invokeMethod(b, [b] { b->click(); }, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// The chart with the controls that lie over it. Qt's scroll-area interface lists only
// its viewport and scroll bars, so the set-up panel, the result list, the series boxes
// and the banner would not be found by walking the tree.
class ChartAccessible : public QAccessibleWidget
{
public:
    explicit ChartAccessible(QWidget *chart)
        : QAccessibleWidget(chart, QAccessible::Chart)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            if (const auto *description = widget()->findChild<ChartDescription *>(QString(), Qt::FindDirectChildrenOnly))
                return description->Text();
        }
        return QAccessibleWidget::text(t);
    }

    // The topmost shown control at the point; on the plot itself, the chart.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const auto *view = static_cast<const QAbstractScrollArea *>(widget());
        const QObjectList &children = view->children();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            auto *child = qobject_cast<QWidget *>(*it);
            if (!child || child->isWindow() || !child->isVisible() || child == view->viewport())
                continue;
            if (QRect(child->mapToGlobal(QPoint(0, 0)), child->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(child);
        }
        return nullptr;
    }
};

QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("ChartView"))
        return new ChartAccessible(widget);
    // The plain button classes only; Qt's inner buttons (calendar, tab bars) keep theirs.
    static const char *const buttons[] = {"QToolButton", "QPushButton", "QCheckBox", "QRadioButton"};
    for (const char *name : buttons) {
        if (className == QLatin1String(name))
            return new ButtonAccessible(static_cast<QAbstractButton *>(widget));
    }
    return nullptr;
}

} // namespace

namespace Accessibility {

void InstallFactory()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

// Each new list puts the caret on its first line with text, past the blank lines of its
// layout.
void MakeListReadable(QPlainTextEdit *memo)
{
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setCursorWidth(0);
    const auto toFirstTextLine = [memo] {
        const int line = Spoken::FirstTextLine(memo->toPlainText());
        memo->setTextCursor(QTextCursor(memo->document()->findBlockByNumber(line)));
    };
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, toFirstTextLine);
    toFirstTextLine();
}

void AnnounceWarning(QLabel *panel)
{
    QAccessibleEvent event(panel, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
    if (Announcer *announcer = Announcer::Of(panel))
        announcer->Warn(panel->text());
}

} // namespace Accessibility
