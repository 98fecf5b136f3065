// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QObject>
#include <QPoint>

class QMenu;
class QWidget;

// Qt's own context menus of the date pickers (a spin box's edit menu with its steps) and
// of scroll bars wait for the user's choice in a nested event loop (QMenu::exec), which a
// browser does not have. These are the same menus, with the same texts and actions, made
// to be opened with popup(): the choice acts when it is made.
namespace ContextMenus {

// The menu Qt would show for a context menu event on `widget` (a spin box, the line edit
// inside one, or a scroll bar) at `pos` in the widget's coordinates; the widget owns it
// and it deletes itself once closed. nullptr for any other widget.
QMenu *StandardMenu(QWidget *widget, const QPoint &pos);

// Where a context menu asked at `pos` opens: the pointer's place for the mouse, the middle
// of the widget's height for the keyboard (the Menu key, Shift+F10), as Qt's own does.
QPoint MenuPlace(QWidget *widget, const QPoint &pos, bool fromKeyboard);

// An application-wide event filter that opens the menus above with popup() and keeps the
// context menu event from Qt's own, waiting menu. Every other event goes on unchanged.
class PopupFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace ContextMenus
