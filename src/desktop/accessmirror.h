// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QJsonArray>
#include <QJsonObject>

class QAccessibleInterface;
class QWidget;

// What a page mirrors of the program's windows for a browser's screen reader: each shown
// window's accessible tree as nodes of the web's own roles (button, checkbox, radio in a
// radiogroup of its own, spinbutton with the text it shows, textbox with its value, a
// read-only multi-line text as a listbox of its lines with the caret's line active,
// plain text for labels), with names, states and places, and which node has the focus.
// Built from QAccessible alone, the same on every platform.
namespace AccessMirror {

// Every shown top-level window: [{ id, win, role, name, x, y, width, height, kids: [...] }].
QJsonArray Windows();
// One accessible object and what lies under it, or an empty object where it is not shown.
QJsonObject Node(QAccessibleInterface *iface);
// The node id of what has the keyboard focus (0 for none).
quint32 FocusId();
// The node id of an accessible object: its unique id for the mirror.
quint32 IdOf(QAccessibleInterface *iface);

} // namespace AccessMirror
