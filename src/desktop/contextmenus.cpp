// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "contextmenus.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace ContextMenus {

namespace {

// What Qt's widgets keep protected, reached as their subclasses reach it.
struct SpinBoxAccess : QAbstractSpinBox
{
    using QAbstractSpinBox::lineEdit;
    using QAbstractSpinBox::stepEnabled;
};
struct ScrollBarAccess : QScrollBar
{
    using QScrollBar::initStyleOption;
};

// Takes the spin box itself or a line edit whose direct parent is one. Everything else, a
// free-standing line edit included, gives nullptr.
QAbstractSpinBox *SpinBoxOf(QWidget *widget)
{
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return spin;
    if (qobject_cast<QLineEdit *>(widget))
        return qobject_cast<QAbstractSpinBox *>(widget->parentWidget());
    return nullptr;
}

// Looks the text up in the context of Qt's own class, so Qt's translations apply; where none is
// installed, translate() returns the source text.
QString SpinText(const char *source)
{
    return QCoreApplication::translate("QAbstractSpinBox", source);
}

QString BarText(const char *source)
{
    return QCoreApplication::translate("QScrollBar", source);
}

// The line edit's own menu, its Select All selecting the spin box's text, then the steps.
QMenu *SpinBoxMenu(QAbstractSpinBox *spin)
{
    // Naming the member through SpinBoxAccess gives a pointer to a member of QAbstractSpinBox
    // itself, so it is called on any spin box without casting it to the helper struct.
    QLineEdit *edit = (spin->*&SpinBoxAccess::lineEdit)();
    QMenu *menu = edit ? edit->createStandardContextMenu() : nullptr;
    if (!menu)
        return nullptr;
    // The flags are handed over because setParent() with a parent alone clears them, and the menu
    // would become a plain child widget instead of a popup.
    menu->setParent(spin, menu->windowFlags());
    const QPointer<QAbstractSpinBox> target(spin);
    // The line edit's menu ends with its Select All (named so since Qt 6.5).
    QAction *own = menu->findChild<QAction *>(QStringLiteral("select-all"));
    if (!own && !menu->actions().isEmpty())
        own = menu->actions().constLast();
    if (own) {
        auto *selectAll = new QAction(SpinText("&Select All"), menu);
        selectAll->setShortcut(QKeySequence::SelectAll);
        // The replacement goes in before the old action is removed, as the old one marks the
        // place.
        menu->insertAction(own, selectAll);
        menu->removeAction(own);
        QObject::connect(selectAll, &QAction::triggered, spin, [target] {
            if (target)
                target->selectAll();
        });
    }
    menu->addSeparator();
    // Read once, as the menu is built: a spin box at its maximum that does not wrap gets "Step up"
    // greyed out.
    const QAbstractSpinBox::StepEnabled steps = (spin->*&SpinBoxAccess::stepEnabled)();
    QAction *up = menu->addAction(SpinText("&Step up"));
    up->setEnabled(steps.testFlag(QAbstractSpinBox::StepUpEnabled));
    QAction *down = menu->addAction(SpinText("Step &down"));
    down->setEnabled(steps.testFlag(QAbstractSpinBox::StepDownEnabled));
    menu->addSeparator();
    // stepBy() is virtual, so a date picker steps its current section.
    QObject::connect(up, &QAction::triggered, spin, [target] {
        if (target)
            target->stepBy(1);
    });
    QObject::connect(down, &QAction::triggered, spin, [target] {
        if (target)
            target->stepBy(-1);
    });
    return menu;
}

// The value the slider takes when its start is put at `pixel` along the bar.
int ValueAtPixel(QScrollBar *bar, int pixel)
{
    QStyleOptionSlider option;
    (bar->*&ScrollBarAccess::initStyleOption)(&option);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    const QRect slider = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const bool horizontal = bar->orientation() == Qt::Horizontal;
    const int length = horizontal ? slider.width() : slider.height();
    const int first = horizontal ? groove.x() : groove.y();
    // The last pixel at which the slider's start still keeps the slider inside the groove. A
    // vertical groove from 16 to 115 with a slider 20 long gives 115 - 20 + 1 = 96, a span of 80
    // from 16; with a range of 0 to 200, pixel 56 is 40 into the span and gives 100. Pixels
    // outside the span give the nearer end of the range.
    const int last = (horizontal ? groove.right() : groove.bottom()) - length + 1;
    bool upsideDown = option.upsideDown;
    // In a right-to-left layout a horizontal bar is mirrored, so its left end stands for the
    // maximum.
    if (horizontal && bar->layoutDirection() == Qt::RightToLeft)
        upsideDown = !upsideDown;
    return QStyle::sliderValueFromPosition(bar->minimum(), bar->maximum(), pixel - first, last - first, upsideDown);
}

QMenu *ScrollBarMenu(QScrollBar *bar, const QPoint &pos)
{
    const bool horizontal = bar->orientation() == Qt::Horizontal;
    auto *menu = new QMenu(bar);
    const QPointer<QScrollBar> target(bar);
    // Worked out before the menu opens, so the choice goes to the place first asked for.
    const int here = ValueAtPixel(bar, horizontal ? pos.x() : pos.y());
    QObject::connect(menu->addAction(BarText("Scroll here")), &QAction::triggered, bar, [target, here] {
        if (target)
            target->setValue(here);
    });
    // The outer lambda may capture by reference because it is used only within this call; the
    // inner one runs after it has returned and holds copies.
    const auto addStep = [&](const char *horizontalText, const char *verticalText, QAbstractSlider::SliderAction step) {
        QAction *action = menu->addAction(BarText(horizontal ? horizontalText : verticalText));
        QObject::connect(action, &QAction::triggered, bar, [target, step] {
            if (target)
                target->triggerAction(step);
        });
    };
    menu->addSeparator();
    addStep("Left edge", "Top", QAbstractSlider::SliderToMinimum);
    addStep("Right edge", "Bottom", QAbstractSlider::SliderToMaximum);
    menu->addSeparator();
    addStep("Page left", "Page up", QAbstractSlider::SliderPageStepSub);
    addStep("Page right", "Page down", QAbstractSlider::SliderPageStepAdd);
    menu->addSeparator();
    addStep("Scroll left", "Scroll up", QAbstractSlider::SliderSingleStepSub);
    addStep("Scroll right", "Scroll down", QAbstractSlider::SliderSingleStepAdd);
    return menu;
}

} // namespace

QMenu *StandardMenu(QWidget *widget, const QPoint &pos)
{
    QMenu *menu = nullptr;
    if (QAbstractSpinBox *spin = SpinBoxOf(widget))
        menu = SpinBoxMenu(spin);
    else if (auto *bar = qobject_cast<QScrollBar *>(widget))
        menu = ScrollBarMenu(bar, pos);
    if (menu)
        menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

QPoint MenuPlace(QWidget *widget, const QPoint &pos, bool fromKeyboard)
{
    if (!fromKeyboard)
        return widget->mapToGlobal(pos);
    // From the keyboard, the y of `pos` is dropped and half the size added: in a widget 100 by 24,
    // (30, 20) becomes (80, 12) before mapping to the screen.
    return widget->mapToGlobal(QPoint(pos.x(), 0)) + QPoint(widget->width() / 2, widget->height() / 2);
}

bool PopupFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    const auto *request = static_cast<QContextMenuEvent *>(event);
    // The widget asked is the spin box for its line edit too: the menu opens beside the box.
    QWidget *owner = SpinBoxOf(widget) ? SpinBoxOf(widget) : widget;
    // Under any other policy the event is left to the widget's own arrangement.
    if (owner->contextMenuPolicy() != Qt::DefaultContextMenu)
        return false;
    // mapTo() needs an ancestor, which holds here: when the two differ, the owner is the line
    // edit's parent.
    const QPoint pos = owner == widget ? request->pos() : widget->mapTo(owner, request->pos());
    QMenu *menu = StandardMenu(widget, pos);
    if (!menu)
        return false;
    menu->popup(MenuPlace(owner, pos, request->reason() == QContextMenuEvent::Keyboard));
    // Both are needed: QApplication passes a context menu event on to the parent widget unless it
    // was handled and accepted.
    event->accept();
    return true;
}

} // namespace ContextMenus
